#pragma once
// Sits on every object a level file placed: its kind, the key=value items the builder did
// not use itself (values "set in the scene" for the components of that kind), and the
// line it came from.
#include "engine/core/Component.h"
#include "engine/level/LevelData.h"

namespace ocels {

class LevelObjectInfo : public Component {
    OCELS_COMPONENT(LevelObjectInfo)
public:
    LevelObjectInfo() = default;
    explicit LevelObjectInfo(const LevelObject& o)
        : kind(o.kind), room(o.room), properties(o.properties), source(o.source) {}

    std::string kind;
    std::string room;  // the room it was placed in, or empty
    std::map<std::string, std::string> properties;
    LevelSource source;

    // A property, or `fallback` when it is not set.
    const std::string& Property(const std::string& key, const std::string& fallback = {}) const {
        auto it = properties.find(key);
        return it == properties.end() ? fallback : it->second;
    }
};

}  // namespace ocels
