#pragma once
// The base of every scene singleton (managers reached through their class).
//
//   class MoneyBagsManager : public CustomSingleton<MoneyBagsManager> {
//       OCELS_COMPONENT(MoneyBagsManager)
//       ...
//   };
//   MoneyBagsManager::Instance().BagFound();
//
// Instance() answers the live component; if there is none it adopts the first active one
// in the active scene, and if the scene has none it creates an object named after the
// class with a new one. The remembered instance is forgotten when its component is
// destroyed (its scene unloading included), so the next scene gets its own.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cstdlib>
#include <string>

namespace ocels {

template <class T>
class CustomSingleton : public Component {
public:
    // The scene's instance, found or created on demand. Needs a running engine with an
    // active scene (game code only ever runs inside one; a scene builder runs before its
    // scene is active, so builders add managers themselves instead of reading this).
    static T& Instance() {
        if (!IsDestroyed()) return static_cast<T&>(*s_instance);
        if (!Engine::Exists() || !Engine::Current().activeScene()) {
            Log::Error(std::string(T::TypeName()) + "::Instance read with no active scene");
            std::abort();
        }
        Scene& scene = *Engine::Current().activeScene();
        if (T* found = scene.FindObjectOfType<T>()) {
            s_instance = found;
            return *found;
        }
        GameObject& object = scene.CreateObject(std::string(T::TypeName()));
        // AddComponent runs Awake at once in a live scene; the component is already on its
        // object by then, so an Awake that reads Instance() finds it instead of recursing.
        T& created = AddComponentTo<T>(object);
        s_instance = &created;
        return created;
    }

    // True when no instance is known or the known one was destroyed. Read this before
    // Instance() from teardown code, so a dying scene does not create a fresh manager.
    static bool IsDestroyed() { return s_instance == nullptr || s_instance->destroyed(); }
    static bool HasInstance() { return !IsDestroyed(); }

protected:
    CustomSingleton() = default;
    ~CustomSingleton() override {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    // Kept as the base type: the destructor compares against `this` after T is gone.
    static inline CustomSingleton* s_instance = nullptr;
};

}  // namespace ocels
