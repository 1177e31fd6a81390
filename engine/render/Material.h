#pragma once
// Shader inputs as data: the shader name, the main colour and texture, and named
// properties. The well-known names "_Color" and "_MainTex" map onto the fields
// `color` and `mainTexture`/`mainTextureOffset`/`mainTextureScale`.
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace ocels {

// A texture bound to a material slot, with its uv transform.
struct TextureSlot {
    std::string texture;           // a name in TextureRegistry, a render texture's name, or empty
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

// Draw order buckets, as the usual engine numbers them.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    std::string name;
    std::string shader = "Standard";
    glm::vec4 color{1.0f};
    std::string mainTexture;
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    int renderQueue = RenderQueue::Geometry;

    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> colors;     // also vectors
    std::map<std::string, TextureSlot, std::less<>> textures; // slots other than "_MainTex"
    std::set<std::string, std::less<>> keywords;

    // Named property access; "_Color" and "_MainTex" go to the fields above.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetColor(std::string_view property, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view property) const;
    void SetVector(std::string_view property, const glm::vec4& value) { SetColor(property, value); }
    glm::vec4 GetVector(std::string_view property) const { return GetColor(property); }
    void SetTexture(std::string_view slot, std::string textureName);
    std::string GetTexture(std::string_view slot) const;
    void SetTextureOffset(std::string_view slot, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(std::string_view slot) const;
    void SetTextureScale(std::string_view slot, const glm::vec2& scale);
    glm::vec2 GetTextureScale(std::string_view slot) const;
    // True for a float, colour or texture property that was set (and for "_Color"/"_MainTex").
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.count(keyword) > 0; }

    // A separate copy (what a renderer hands out when one object's look changes alone).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
};

}  // namespace ocels
