#include "engine/physics/detail/StaticBvh.h"

#include <algorithm>
#include <numeric>

namespace ocels::detail {

void StaticBvh::Build(const std::vector<ColliderBody*>& bodies) {
    nodes_.clear();
    items_ = bodies;
    mins_.resize(items_.size());
    maxs_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i]->body->getCollisionShape()->getAabb(items_[i]->body->getWorldTransform(), mins_[i], maxs_[i]);
    if (items_.empty()) return;
    nodes_.reserve(items_.size() * 2);
    BuildRange(0, static_cast<int>(items_.size()), 0);
}

int StaticBvh::BuildRange(int first, int count, int depth) {
    int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    btVector3 mn = mins_[first], mx = maxs_[first];
    for (int i = first + 1; i < first + count; ++i) {
        mn.setMin(mins_[i]);
        mx.setMax(maxs_[i]);
    }
    Node node;
    node.min = mn;
    node.max = mx;
    node.self = index;
    // Small leaves; the depth cap keeps the walk's fixed stack safe for any input.
    if (count <= 2 || depth >= 30) {
        node.first = first;
        node.count = count;
        nodes_[index] = node;
        return index;
    }
    // Split where the surface-area cost is lowest, over all three axes: a building's
    // floors separate along y even though it is widest along x.
    int half = count / 2;
    btScalar best = BT_LARGE_FLOAT;
    std::vector<int> order(static_cast<size_t>(count)), bestOrder;
    std::vector<btScalar> leftArea(static_cast<size_t>(count));
    auto area = [](const btVector3& a, const btVector3& b) {
        btVector3 e = b - a;
        return e.x() * e.y() + e.y() * e.z() + e.z() * e.x();
    };
    for (int ax = 0; ax < 3; ++ax) {
        std::iota(order.begin(), order.end(), first);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return mins_[a][ax] + maxs_[a][ax] < mins_[b][ax] + maxs_[b][ax];
        });
        btVector3 lmn = mins_[order[0]], lmx = maxs_[order[0]];
        for (int i = 0; i < count; ++i) {
            lmn.setMin(mins_[order[i]]);
            lmx.setMax(maxs_[order[i]]);
            leftArea[i] = area(lmn, lmx);
        }
        btVector3 rmn = mins_[order[count - 1]], rmx = maxs_[order[count - 1]];
        for (int i = count - 1; i > 0; --i) {
            rmn.setMin(mins_[order[i]]);
            rmx.setMax(maxs_[order[i]]);
            btScalar cost = leftArea[i - 1] * i + area(rmn, rmx) * (count - i);
            if (cost < best) {
                best = cost;
                half = i;
                bestOrder = order;
            }
        }
    }
    order = bestOrder;
    // Put the range in that order.
    std::vector<ColliderBody*> items(static_cast<size_t>(count));
    std::vector<btVector3> mins(static_cast<size_t>(count)), maxs(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        items[i] = items_[order[i]];
        mins[i] = mins_[order[i]];
        maxs[i] = maxs_[order[i]];
    }
    std::copy(items.begin(), items.end(), items_.begin() + first);
    std::copy(mins.begin(), mins.end(), mins_.begin() + first);
    std::copy(maxs.begin(), maxs.end(), maxs_.begin() + first);
    nodes_[index] = node;
    BuildRange(first, half, depth + 1);
    int right = BuildRange(first + half, count - half, depth + 1);
    nodes_[index].right = right;
    return index;
}

}  // namespace ocels::detail
