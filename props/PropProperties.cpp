#include "props/PropProperties.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelLine.h"

#include <algorithm>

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

std::vector<std::string> PropProperties::List(const LevelObject& o, const std::string& key) {
    std::vector<std::string> out;
    const std::string v = o.Property(key);
    for (size_t at = 0; !v.empty() && at <= v.size();) {
        const size_t comma = std::min(v.find(',', at), v.size());
        out.push_back(v.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

glm::vec3 PropProperties::Vec3(const LevelObject& o, const std::string& key, const glm::vec3& fallback) {
    const std::vector<std::string> parts = List(o, key);
    if (parts.empty()) return fallback;
    glm::vec3 out;
    bool ok = parts.size() == 3;
    for (size_t i = 0; ok && i < 3; ++i) {
        auto n = LevelLine::ToNumber(parts[i]);
        ok = n.has_value();
        if (ok) out[static_cast<int>(i)] = *n;
    }
    if (ok) return out;
    Warn(o, key + "=" + o.Property(key) + " is not three numbers X,Y,Z; ignored");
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
