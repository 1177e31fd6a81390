#pragma once
// Engine-private: a bounding-volume tree over the colliders that never move (level
// geometry), for rays that stop at the first hit. Bullet's broadphase walks every box
// the whole ray crosses; this tree visits boxes front to back and skips everything
// beyond the nearest hit so far.
#include "engine/physics/detail/BulletBody.h"

#include <vector>

namespace ocels::detail {

class StaticBvh {
public:
    // Rebuilds the tree over these bodies (their current bounds).
    void Build(const std::vector<ColliderBody*>& bodies);
    bool empty() const { return nodes_.empty(); }
    // 1 / delta per axis, huge where delta is 0.
    static btVector3 Inverse(const btVector3& delta) {
        btVector3 inv;
        for (int i = 0; i < 3; ++i) inv[i] = delta[i] == 0 ? BT_LARGE_FLOAT : 1 / delta[i];
        return inv;
    }

    // Visits the bodies whose bounds the segment from + t * delta (t in 0..tmax) crosses,
    // nearest boxes first. `visit(body)` may lower tmax to cut the walk short.
    template <class Visit>
    void Walk(const btVector3& from, const btVector3& delta, const btScalar& tmax, Visit&& visit) const {
        if (nodes_.empty()) return;
        btVector3 inv = Inverse(delta);
        btScalar t;
        if (!Enter(nodes_[0], from, inv, tmax, t)) return;
        // Each entry remembers where the segment enters its box, so a node whose entry lies
        // beyond a hit found meanwhile is dropped without another test.
        struct Entry {
            int node;
            btScalar enter;
        };
        Entry stack[64];
        int top = 0;
        stack[top++] = {0, t};
        while (top > 0) {
            Entry e = stack[--top];
            if (e.enter > tmax) continue;
            const Node& n = nodes_[e.node];
            if (n.count > 0) {
                for (int i = 0; i < n.count; ++i) visit(items_[n.first + i]);
                continue;
            }
            // Children: the one the segment enters first goes on top.
            int nearChild = n.self + 1, farChild = n.right;
            btScalar tNear, tFar;
            bool hitNear = Enter(nodes_[nearChild], from, inv, tmax, tNear);
            bool hitFar = Enter(nodes_[farChild], from, inv, tmax, tFar);
            if (hitNear && hitFar && tFar < tNear) {
                std::swap(nearChild, farChild);
                std::swap(tNear, tFar);
            }
            if (top + 2 > 64) continue;  // deeper than any tree we build
            if (hitNear && hitFar) {
                stack[top++] = {farChild, tFar};
                stack[top++] = {nearChild, tNear};
            } else if (hitNear) {
                stack[top++] = {nearChild, tNear};
            } else if (hitFar) {
                stack[top++] = {farChild, tFar};
            }
        }
    }

    // Visits the bodies whose bounds overlap the box from `mn` to `mx`.
    template <class Visit>
    void Overlap(const btVector3& mn, const btVector3& mx, Visit&& visit) const {
        if (nodes_.empty()) return;
        int stack[64];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& n = nodes_[stack[--top]];
            if (!Touches(n.min, n.max, mn, mx)) continue;
            if (n.count > 0) {
                for (int i = 0; i < n.count; ++i)
                    if (Touches(mins_[n.first + i], maxs_[n.first + i], mn, mx)) visit(items_[n.first + i]);
                continue;
            }
            if (top + 2 > 64) continue;  // deeper than any tree we build
            stack[top++] = n.right;
            stack[top++] = n.self + 1;
        }
    }
    static bool Touches(const btVector3& amn, const btVector3& amx, const btVector3& bmn, const btVector3& bmx) {
        return amn.x() <= bmx.x() && amx.x() >= bmn.x() && amn.y() <= bmx.y() && amx.y() >= bmn.y() &&
               amn.z() <= bmx.z() && amx.z() >= bmn.z();
    }

private:
    struct Node {
        btVector3 min, max;
        int right = -1;  // second child; the first follows this node
        int first = 0;   // leaves: first item
        int count = 0;   // leaves: number of items (0 for inner nodes)
        int self = 0;    // this node's index: its first child is self + 1
    };
public:
    // Whether the segment part t in 0..tmax passes through the box.
    static bool Crosses(const btVector3& mn, const btVector3& mx, const btVector3& from, const btVector3& inv,
                        btScalar tmax) {
        btScalar t0 = 0, t1 = tmax;
        for (int i = 0; i < 3; ++i) {
            btScalar a = (mn[i] - from[i]) * inv[i], b = (mx[i] - from[i]) * inv[i];
            if (a > b) std::swap(a, b);
            t0 = a > t0 ? a : t0;
            t1 = b < t1 ? b : t1;
            if (t0 > t1) return false;
        }
        return true;
    }

private:
    // Like Crosses, with where the segment enters the node's box.
    static bool Enter(const Node& n, const btVector3& from, const btVector3& inv, btScalar tmax, btScalar& t0) {
        btScalar t1 = tmax;
        t0 = 0;
        for (int i = 0; i < 3; ++i) {
            btScalar a = (n.min[i] - from[i]) * inv[i], b = (n.max[i] - from[i]) * inv[i];
            if (a > b) std::swap(a, b);
            t0 = a > t0 ? a : t0;
            t1 = b < t1 ? b : t1;
            if (t0 > t1) return false;
        }
        return true;
    }
    int BuildRange(int first, int count, int depth);

    std::vector<Node> nodes_;
    std::vector<ColliderBody*> items_;
    std::vector<btVector3> mins_, maxs_;  // bounds per item, in items_ order while building
};

}  // namespace ocels::detail
