#pragma once
// What a placed object of a given kind becomes. The level builder creates every object
// with its name, tag, layer and pose; a builder registered for its kind then adds the
// components (a money bag, a potion, a patrol node...). A kind nobody registered stays a
// plain tagged object. Game folders register their kinds from a start-up function the
// application calls (static initialisers would be dropped from static libraries).
#include "engine/level/LevelData.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class GameObject;

class LevelKinds {
public:
    using Builder = std::function<void(GameObject&, const LevelObject&)>;

    // Sets the builder of a kind, replacing an earlier one.
    static void Register(const std::string& kind, Builder builder);
    static void Unregister(const std::string& kind);
    // The builder of a kind, or null.
    static const Builder* Find(std::string_view kind);
    static std::vector<std::string> Kinds();
    // Forgets every builder (tests).
    static void Clear();
};

}  // namespace ocels
