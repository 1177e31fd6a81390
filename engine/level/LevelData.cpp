#include "engine/level/LevelData.h"

namespace ocels {

std::string LevelError::ToString() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

std::string LevelObject::Property(const std::string& key, const std::string& fallback) const {
    auto it = properties.find(key);
    return it == properties.end() ? fallback : it->second;
}

std::string LevelData::ErrorText() const {
    std::string out;
    for (const auto& e : errors) out += e.ToString() + "\n";
    return out;
}

const LevelRoom* LevelData::FindRoom(const std::string& n) const {
    for (const auto& r : rooms)
        if (r.name == n) return &r;
    return nullptr;
}

const LevelArea* LevelData::AreaAt(float x, float z) const {
    for (const auto& a : areas)
        if (a.rect.Contains(x, z)) return &a;
    return nullptr;
}

bool LevelData::InsideBoundary(float x, float z) const {
    if (boundary.size() < 3) return true;
    // Even-odd crossings of a ray towards +x.
    bool inside = false;
    for (size_t i = 0, j = boundary.size() - 1; i < boundary.size(); j = i++) {
        const glm::vec2 a = boundary[i], b = boundary[j];
        if ((a.y > z) != (b.y > z) && x < (b.x - a.x) * (z - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

const LevelObject* LevelData::FindObject(const std::string& n) const {
    for (const auto& o : objects)
        if (o.name == n) return &o;
    return nullptr;
}

const LevelStorey* LevelData::FindStorey(int index) const {
    for (const auto& s : storeys)
        if (s.index == index) return &s;
    return nullptr;
}

std::vector<const LevelObject*> LevelData::ObjectsWithTag(const std::string& t) const {
    std::vector<const LevelObject*> out;
    for (const auto& o : objects)
        if (o.tag == t) out.push_back(&o);
    return out;
}

}  // namespace ocels
