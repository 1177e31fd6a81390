#include "engine/render/Shader.h"

namespace ocels {

namespace {

struct Globals {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> vectors;
    std::map<std::string, std::string, std::less<>> textures;
    std::set<std::string, std::less<>> keywords;
    uint64_t revision = 0;
};

Globals& g() {
    static Globals s;
    return s;
}

template <class Map, class V>
void Put(Map& map, std::string_view name, V&& value) {
    auto it = map.find(name);
    if (it != map.end()) it->second = std::forward<V>(value);
    else map.emplace(std::string(name), std::forward<V>(value));
    ++g().revision;
}

template <class Map, class V>
V Get(const Map& map, std::string_view name, const V& fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) { Put(g().floats, name, value); }
float Shader::GetGlobalFloat(std::string_view name, float fallback) { return Get(g().floats, name, fallback); }
void Shader::SetGlobalColor(std::string_view name, const glm::vec4& value) { Put(g().vectors, name, value); }
glm::vec4 Shader::GetGlobalColor(std::string_view name, const glm::vec4& fallback) {
    return Get(g().vectors, name, fallback);
}
void Shader::SetGlobalVector(std::string_view name, const glm::vec4& value) { Put(g().vectors, name, value); }
glm::vec4 Shader::GetGlobalVector(std::string_view name, const glm::vec4& fallback) {
    return Get(g().vectors, name, fallback);
}
void Shader::SetGlobalTexture(std::string_view name, std::string textureName) {
    Put(g().textures, name, std::move(textureName));
}
std::string Shader::GetGlobalTexture(std::string_view name) { return Get(g().textures, name, std::string()); }

bool Shader::HasGlobal(std::string_view name) {
    return g().floats.count(name) || g().vectors.count(name) || g().textures.count(name);
}

void Shader::EnableKeyword(std::string_view keyword) {
    if (g().keywords.emplace(keyword).second) ++g().revision;
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto it = g().keywords.find(keyword);
    if (it == g().keywords.end()) return;
    g().keywords.erase(it);
    ++g().revision;
}

bool Shader::IsKeywordEnabled(std::string_view keyword) { return g().keywords.count(keyword) > 0; }

const std::map<std::string, float, std::less<>>& Shader::globalFloats() { return g().floats; }
const std::map<std::string, glm::vec4, std::less<>>& Shader::globalVectors() { return g().vectors; }
const std::map<std::string, std::string, std::less<>>& Shader::globalTextures() { return g().textures; }
const std::set<std::string, std::less<>>& Shader::enabledKeywords() { return g().keywords; }
uint64_t Shader::revision() { return g().revision; }

void Shader::ResetGlobals() {
    const uint64_t revision = g().revision;
    g() = Globals{};
    g().revision = revision + 1;
}

}  // namespace ocels
