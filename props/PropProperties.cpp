#include "props/PropProperties.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelLine.h"

namespace ocels {

void PropProperties::Warn(const LevelObject& o, const std::string& message) {
    Log::Warn(o.source.file + ":" + std::to_string(o.source.line) + ": " + message);
}

float PropProperties::Float(const LevelObject& o, const std::string& key, float fallback) {
    const std::string& v = o.Property(key);
    if (v.empty()) return fallback;
    if (auto n = LevelLine::ToNumber(v)) return *n;
    Warn(o, key + "=" + v + " is not a number; " + std::to_string(fallback) + " is used");
    return fallback;
}

int PropProperties::Int(const LevelObject& o, const std::string& key, int fallback) {
    const std::string& v = o.Property(key);
    if (v.empty()) return fallback;
    if (auto n = LevelLine::ToInteger(v)) return *n;
    Warn(o, key + "=" + v + " is not a whole number; " + std::to_string(fallback) + " is used");
    return fallback;
}

bool PropProperties::Bool(const LevelObject& o, const std::string& key, bool fallback) {
    const std::string& v = o.Property(key);
    if (v.empty()) return fallback;
    if (v == "true" || v == "false") return v == "true";
    Warn(o, key + "=" + v + " is not true or false; ignored");
    return fallback;
}

GameObject* PropProperties::Object(GameObject& g, const LevelObject& o, const std::string& key) {
    const std::string& name = o.Property(key);
    if (name.empty()) return nullptr;
    GameObject* found = g.scene().FindIncludingInactive(name);
    if (!found) Warn(o, key + "=" + name + " names no object declared above; ignored");
    return found;
}

}  // namespace ocels
