#pragma once
// Engine-private: the Bullet objects behind a collider. Only engine/physics includes this.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace ocels {

class Collider;
class Rigidbody;
class Transform;

namespace detail {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A Bullet shape and whatever it points into (triangle data for meshes).
struct ShapeHandle {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    bool concave = false;
};

// How the world treats a collider's body.
enum class BodyMode {
    Static,     // level geometry: never moved since it came up, no Rigidbody
    Kinematic,  // follows its transform (moved once, or a kinematic Rigidbody)
    Dynamic,    // simulated; writes its pose back to the transform
};

// The world's record of one live collider.
struct ColliderBody {
    Collider* owner = nullptr;
    uint64_t id = 0;  // the collider's instance id
    std::unique_ptr<ShapeHandle> shape;
    std::unique_ptr<btRigidBody> body;
    BodyMode mode = BodyMode::Static;
    Rigidbody* rigidbody = nullptr;  // set when this collider is a Rigidbody's shape
    bool mobile = false;             // its transform changed since it came up
    bool trigger = false;
    int layer = 0;
    size_t index = 0;  // position in the world's list
    bool inStaticTree = false;  // the static tree points at it (it may have begun to move since)

    // The transform as last synced: the local values of it and of each parent up to the
    // root (compared without any matrix product), or for a deeper chain the world matrix.
    struct PoseLink {
        const Transform* transform;  // compared by address only
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    static constexpr int kMaxChain = 8;
    PoseLink chain[kMaxChain];
    int chainLength = 0;  // 0: deeper than kMaxChain, cachedMatrix holds the pose
    glm::mat4 cachedMatrix{1.0f};
    glm::vec3 scale{1.0f};  // world scale the shape was built for
};

}  // namespace detail
}  // namespace ocels
