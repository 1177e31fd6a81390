#pragma once
// What a placed object of a given kind becomes. The level builder creates every object
// with its name, tag, layer and pose; a builder registered for its kind then adds the
// components (a money bag, a potion, a patrol node...). A kind nobody registered stays a
// plain tagged object. Game folders register their kinds from a start-up function the
// application calls (static initialisers would be dropped from static libraries).
//
// A game folder may also register checks of a whole level: rules that span objects (a
// safe needs its code pieces somewhere in the level). They run when a file has been read,
// and an error they add rejects the level like any other mistake in it.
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
    // Adds an error for each problem it finds in the level's data.
    using Check = std::function<void(const LevelData&, std::vector<LevelError>&)>;

    // Sets the builder of a kind, replacing an earlier one.
    static void Register(const std::string& kind, Builder builder);
    static void Unregister(const std::string& kind);
    // The builder of a kind, or null.
    static const Builder* Find(std::string_view kind);
    static std::vector<std::string> Kinds();

    // Sets the level check called `name`, replacing an earlier one of that name.
    static void RegisterCheck(const std::string& name, Check check);
    static void UnregisterCheck(const std::string& name);
    // Runs every check on `data` (the parser calls it once a file has been read).
    static void RunChecks(const LevelData& data, std::vector<LevelError>& errors);

    // Forgets every builder and check (tests).
    static void Clear();
};

}  // namespace ocels
