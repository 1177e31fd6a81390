#include "engine/render/Material.h"

namespace ocels {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTex = "_MainTex";
}  // namespace

void Material::SetFloat(std::string_view property, float value) {
    auto it = floats.find(property);
    if (it != floats.end()) it->second = value;
    else floats.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    if (property == kColor) {
        color = value;
        return;
    }
    auto it = colors.find(property);
    if (it != colors.end()) it->second = value;
    else colors.emplace(std::string(property), value);
}

glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == kColor) return color;
    auto it = colors.find(property);
    return it == colors.end() ? glm::vec4(0.0f) : it->second;
}

void Material::SetTexture(std::string_view slot, std::string textureName) {
    if (slot == kMainTex) mainTexture = std::move(textureName);
    else textures[std::string(slot)].texture = std::move(textureName);
}

std::string Material::GetTexture(std::string_view slot) const {
    if (slot == kMainTex) return mainTexture;
    auto it = textures.find(slot);
    return it == textures.end() ? std::string() : it->second.texture;
}

void Material::SetTextureOffset(std::string_view slot, const glm::vec2& offset) {
    if (slot == kMainTex) mainTextureOffset = offset;
    else textures[std::string(slot)].offset = offset;
}

glm::vec2 Material::GetTextureOffset(std::string_view slot) const {
    if (slot == kMainTex) return mainTextureOffset;
    auto it = textures.find(slot);
    return it == textures.end() ? glm::vec2(0.0f) : it->second.offset;
}

void Material::SetTextureScale(std::string_view slot, const glm::vec2& scale) {
    if (slot == kMainTex) mainTextureScale = scale;
    else textures[std::string(slot)].scale = scale;
}

glm::vec2 Material::GetTextureScale(std::string_view slot) const {
    if (slot == kMainTex) return mainTextureScale;
    auto it = textures.find(slot);
    return it == textures.end() ? glm::vec2(1.0f) : it->second.scale;
}

bool Material::HasProperty(std::string_view property) const {
    return property == kColor || property == kMainTex || floats.count(property) || colors.count(property) ||
           textures.count(property);
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords.find(keyword);
    if (it != keywords.end()) keywords.erase(it);
}

}  // namespace ocels
