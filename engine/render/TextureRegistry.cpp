#include "engine/render/TextureRegistry.h"

#include <map>

namespace ocels {

namespace {
std::map<std::string, Texture, std::less<>>& table() {
    static std::map<std::string, Texture, std::less<>> t;
    return t;
}
}  // namespace

Texture& TextureRegistry::Register(Texture texture) {
    auto& t = table();
    auto it = t.find(texture.name);
    if (it == t.end()) return t.emplace(texture.name, std::move(texture)).first->second;
    const uint64_t revision = it->second.revision;
    it->second = std::move(texture);
    it->second.revision = revision + 1;
    return it->second;
}

Texture& TextureRegistry::Register(std::string name, int width, int height, FilterMode filter) {
    Texture t;
    t.name = std::move(name);
    t.width = width;
    t.height = height;
    t.filterMode = filter;
    return Register(std::move(t));
}

bool TextureRegistry::SetPixels(std::string_view name, int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    auto& t = table();
    auto it = t.find(name);
    if (it == t.end()) {
        Texture tex;
        tex.name = std::string(name);
        it = t.emplace(tex.name, std::move(tex)).first;
    }
    it->second.width = width;
    it->second.height = height;
    it->second.rgba = std::move(rgba);
    ++it->second.revision;
    return true;
}

const Texture* TextureRegistry::Find(std::string_view name) {
    auto& t = table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

bool TextureRegistry::Remove(std::string_view name) {
    auto& t = table();
    auto it = t.find(name);
    if (it == t.end()) return false;
    t.erase(it);
    return true;
}

std::vector<std::string> TextureRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : table()) out.push_back(k);
    return out;
}

void TextureRegistry::Clear() { table().clear(); }

}  // namespace ocels
