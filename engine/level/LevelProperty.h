#pragma once
// Typed readings of the key=value items a level file sets on a placed object
// (`angle=-90`, `list=3,17,40`, `reverseAngle=false`, `door=SecretDoorway`). An item that is
// not set reads as nothing; one that is set but does not read as asked is reported as
// `file:line: key=value is not <what>; ignored` and reads as nothing too, so the caller's
// default stays. Numbers read as the level file's own numbers do (LevelLine).
#include "engine/level/LevelData.h"

#include <optional>
#include <string>
#include <vector>

namespace ocels {

class GameObject;
class Scene;

class LevelProperty {
public:
    LevelProperty() = delete;

    static std::optional<float> Number(const LevelObject& o, const std::string& key);
    // A whole number of at least `min`; `expected` says what was asked for in the report.
    static std::optional<int> Integer(const LevelObject& o, const std::string& key, int min = kNoMin,
                                      const char* expected = "a whole number");
    static std::optional<bool> Bool(const LevelObject& o, const std::string& key);  // "true" or "false"
    // "3,17,40": every entry a whole number.
    static std::optional<std::vector<int>> Integers(const LevelObject& o, const std::string& key);
    // Exactly `count` numbers separated by commas ("0.1,0,0.2"); `expected` names the form.
    static std::optional<std::vector<float>> Numbers(const LevelObject& o, const std::string& key, size_t count,
                                                     const char* expected);
    // "a,b,c", without empty entries; nothing when the item is not set.
    static std::vector<std::string> List(const LevelObject& o, const std::string& key);

    static float NumberOr(const LevelObject& o, const std::string& key, float fallback) {
        return Number(o, key).value_or(fallback);
    }
    static int IntegerOr(const LevelObject& o, const std::string& key, int fallback) {
        return Integer(o, key).value_or(fallback);
    }
    static bool BoolOr(const LevelObject& o, const std::string& key, bool fallback) {
        return Bool(o, key).value_or(fallback);
    }

    // The object of `scene` that `key` names, or null (reported when named but not there).
    static GameObject* Object(Scene& scene, const LevelObject& o, const std::string& key);

    // Reports `key`=its value as not being `expected`.
    static void Complain(const LevelObject& o, const std::string& key, const std::string& expected);
    // Reports a problem as `file:line: message`.
    static void Warn(const LevelObject& o, const std::string& message);

    static constexpr int kNoMin = -2147483647 - 1;
};

}  // namespace ocels
