#include "engine/render/VisibilityCells.h"

#include <algorithm>
#include <atomic>

namespace ocels {


bool VisibilityCells::ScreenRect(const glm::mat4& viewProj, const glm::vec3& lo, const glm::vec3& hi, glm::vec4& rect) {
    rect = {1e9f, 1e9f, -1e9f, -1e9f};
    int behind = 0;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 p{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        glm::vec4 c = viewProj * glm::vec4(p, 1.0f);
        if (c.w <= 0.01f) {
            ++behind;
            continue;
        }
        glm::vec2 n = glm::vec2(c) / c.w;
        rect = {std::min(rect.x, n.x), std::min(rect.y, n.y), std::max(rect.z, n.x), std::max(rect.w, n.y)};
    }
    if (behind == 8) return false;
    if (behind > 0) rect = {-1.0f, -1.0f, 1.0f, 1.0f};
    return true;
}

void VisibilityCells::See(const glm::mat4& viewProj, const glm::vec3& eye, std::vector<glm::vec4>& seen) const {
    const glm::vec4 whole{-1.0f, -1.0f, 1.0f, 1.0f}, none{1.0f, 1.0f, -1.0f, -1.0f};
    int start = CellAt(eye);
    seen.assign(cells.size(), start < 0 ? whole : none);
    if (start < 0) return;
    onPath_.assign(cells.size(), 0);
    int budget = 4096;
    const auto& portalsOf = PortalsOf();
    auto walk = [&](auto& self, int cell, const glm::vec4& rect, int depth) -> void {
        glm::vec4& mine = seen[size_t(cell)];
        mine = {std::min(mine.x, rect.x), std::min(mine.y, rect.y), std::max(mine.z, rect.z), std::max(mine.w, rect.w)};
        if (depth > 24) return;
        for (int index : portalsOf[size_t(cell)]) {
            if (--budget < 0) return;
            const VisibilityPortal& p = portals[size_t(index)];
            int other = p.a == cell ? p.b : p.a;
            if (other < 0 || onPath_[size_t(other)]) continue;
            glm::vec4 r;
            if (!ScreenRect(viewProj, p.min, p.max, r)) continue;
            r = {std::max(r.x, rect.x), std::max(r.y, rect.y), std::min(r.z, rect.z), std::min(r.w, rect.w)};
            if (r.x >= r.z || r.y >= r.w) continue;
            onPath_[size_t(other)] = 1;
            self(self, other, r, depth + 1);
            onPath_[size_t(other)] = 0;
        }
    };
    onPath_[size_t(start)] = 1;
    walk(walk, start, whole, 0);
    // Too many ways through for the budget: rather draw too much than miss a room.
    if (budget < 0) std::fill(seen.begin(), seen.end(), whole);
}

void VisibilityCells::MarkChanged() {
    static std::atomic<uint64_t> next{1};
    revision_ = next++;
}

int VisibilityCells::CellAt(const glm::vec3& p) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Contains(p)) return int(i);
    return -1;
}

int VisibilityCells::CellHolding(const glm::vec3& center, float radius) const {
    for (size_t i = 0; i < cells.size(); ++i) {
        const VisibilityCell& c = cells[i];
        if (glm::all(glm::greaterThanEqual(center - radius, c.min)) && glm::all(glm::lessThanEqual(center + radius, c.max)))
            return int(i);
    }
    return -1;
}

const std::vector<std::vector<int>>& VisibilityCells::PortalsOf() const {
    if (builtFor_ != revision_) {
        portalsOf_.assign(cells.size(), {});
        for (size_t i = 0; i < portals.size(); ++i) {
            const VisibilityPortal& p = portals[i];
            if (p.a >= 0 && p.a < int(cells.size())) portalsOf_[size_t(p.a)].push_back(int(i));
            if (p.b >= 0 && p.b < int(cells.size()) && p.b != p.a) portalsOf_[size_t(p.b)].push_back(int(i));
        }
        builtFor_ = revision_;
    }
    return portalsOf_;
}

}  // namespace ocels
