#pragma once
// The three loading scenes built in code: "PostGameAd", "Loading" and "MenuLoader".
#include "rules/Enumerations.h"

#include <functional>

namespace ocels {

class GameObject;
class Scene;

class LoadingScreens {
public:
    LoadingScreens() = delete;

    // Registers the three scenes.
    static void Register();
    static void BuildPostGameAd(Scene& scene);
    static void BuildLoading(Scene& scene);
    static void BuildMenuLoader(Scene& scene);

    // What a level's content-loader object becomes: it is built inactive into "PostGameAd"
    // and, once switched on, obtains the level's scene and opens it. A level without one
    // is opened by its scene name. Null removes the loader.
    using ContentLoader = std::function<void(GameObject&)>;
    static void SetContentLoader(Level level, ContentLoader builder);
};

}  // namespace ocels
