#pragma once
// Reading the values a level file sets on a prop (`angle=-90`, `hinge=right`,
// `door=SecretDoorway`). A value that does not read as expected is logged with the file
// and line and the default is kept.
#include "engine/level/LevelData.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace ocels {

class GameObject;

class PropProperties {
public:
    PropProperties() = delete;

    static float Float(const LevelObject& o, const std::string& key, float fallback);
    static int Int(const LevelObject& o, const std::string& key, int fallback);
    static bool Bool(const LevelObject& o, const std::string& key, bool fallback);
    // Three numbers separated by commas ("0,0,1.2").
    static glm::vec3 Vec3(const LevelObject& o, const std::string& key, const glm::vec3& fallback);
    // Names separated by commas ("a,b,c"); empty when not set.
    static std::vector<std::string> List(const LevelObject& o, const std::string& key);
    // The object of the scene being built that `key` names, or null (logged when named but missing).
    static GameObject* Object(GameObject& g, const LevelObject& o, const std::string& key);
    // Logs a problem with the object's file and line.
    static void Warn(const LevelObject& o, const std::string& message);
};

}  // namespace ocels
