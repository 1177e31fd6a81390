#pragma once
// Reads the `object` and `kind` lines of a level file: their key=value items, the kinds'
// defaults, parents and groups, and the object names (unique, or made up from the kind).
#include "engine/level/LevelData.h"

#include <glm/glm.hpp>

#include <map>
#include <set>
#include <string>

namespace ocels {

class LevelLine;

class LevelObjectReader {
public:
    explicit LevelObjectReader(LevelData& data) : d_(data) {}

    // `kind KIND key=value...`: defaults for later objects of that kind.
    void Kind(LevelLine& line, const LevelSource& source);
    // `object KIND ...`, with coordinates measured from `origin`; inside `room` when given.
    void Object(LevelLine& line, const LevelSource& source, const glm::vec3& origin, const LevelRoom* room);
    // Doorway markers share the object names; a doorway is never a parent or a group.
    void ClaimDoorway(const std::string& name, const LevelSource& source);

private:
    struct KindDefaults {
        LevelObject object;
        LevelSource source;
    };

    void Items(LevelLine& l, LevelObject& o, bool forKind);
    void ApplyKey(LevelObject& o, const std::string& key, const std::string& value, bool forKind);
    void Group(const std::string& name, const LevelSource& source);
    std::string AutoName(const std::string& kind);
    void ClaimName(const std::string& name, const LevelSource& source);

    LevelData& d_;
    std::map<std::string, KindDefaults> kinds_;
    std::map<std::string, LevelSource> names_;
    std::set<std::string> doorways_;
    std::map<std::string, int> autoNames_;
    bool onGround_ = false;  // the object being read was placed with `on X Z`
};

}  // namespace ocels
