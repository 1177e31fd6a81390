#pragma once
// Global shader values and keywords, process-wide: every shader of every scene reads
// them, and a value stays set across scene loads until something sets it again.
#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace ocels {

class Shader {
public:
    static void SetGlobalFloat(std::string_view name, float value);
    // The value, or `fallback` when it was never set.
    static float GetGlobalFloat(std::string_view name, float fallback = 0.0f);
    static void SetGlobalColor(std::string_view name, const glm::vec4& value);
    static glm::vec4 GetGlobalColor(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f));
    static void SetGlobalVector(std::string_view name, const glm::vec4& value);
    static glm::vec4 GetGlobalVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f));
    static void SetGlobalTexture(std::string_view name, std::string textureName);
    static std::string GetGlobalTexture(std::string_view name);
    static bool HasGlobal(std::string_view name);

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    // Everything set, for the renderer to bind once per frame.
    static const std::map<std::string, float, std::less<>>& globalFloats();
    static const std::map<std::string, glm::vec4, std::less<>>& globalVectors();  // colours too
    static const std::map<std::string, std::string, std::less<>>& globalTextures();
    static const std::set<std::string, std::less<>>& enabledKeywords();
    // Bumped at every change, so a renderer can skip unchanged frames.
    static uint64_t revision();

    // Forgets every value and keyword (tests).
    static void ResetGlobals();
};

}  // namespace ocels
