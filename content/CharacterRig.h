#pragma once
// The articulated figures of CharacterModel: a humanoid (monsters and player bodies) or a
// four-legged one (the dog), built from painted parts that hang from joints. A pose turns
// the joints; Place lays every part out in the world for the renderer.
#include "engine/render/FigureRegistry.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ocels {

class Mesh;

enum class Joint {
    Root,       // the hips (humanoid) or the body (dog)
    Spine,
    Head,
    Jaw,        // the mouth: its scale opens it
    ArmL, ElbowL, ArmR, ElbowR,   // the dog's front legs
    LegL, KneeL, LegR, KneeR,     // the dog's hind legs
    Tail,
    Count
};
constexpr int kJointCount = int(Joint::Count);

struct CharacterPose {
    std::array<glm::vec3, kJointCount> rotation{};             // euler degrees per joint
    std::array<glm::vec3, kJointCount> scale = Ones();
    glm::vec3 rootOffset{0.0f};                                // metres, in the figure's space
    glm::vec3 rootRotation{0.0f};                              // degrees about the feet
    float eyeGlow = 1.0f;                                      // scales the shine of the eyes
    glm::vec3& operator[](Joint j) { return rotation[size_t(j)]; }

private:
    static std::array<glm::vec3, kJointCount> Ones() {
        std::array<glm::vec3, kJointCount> a;
        a.fill(glm::vec3(1.0f));
        return a;
    }
};

class CharacterRig {
public:
    // The figure for a kind (built on first use, shared afterwards).
    static const CharacterRig& ForKind(const std::string& kind);

    // Every part for `pose`, under `root` (the object's world matrix, feet at its origin),
    // scaled by `scale` (1: the figure's own size).
    void Place(const CharacterPose& pose, const glm::mat4& root, float scale, std::vector<FigurePart>& out) const;

    bool quadruped = false;
    // The figure's own size against a 1.8 m person (a tall ghost is more than 1).
    float heightScale = 1.0f;
    // Alpha of the figure's own colours (a ghost is partly see-through).
    float opacity = 1.0f;

    struct Part {
        Joint joint = Joint::Root;   // the joint it moves with
        std::shared_ptr<Mesh> mesh;  // in the joint's space
        glm::vec3 emission{0.0f};
        bool faceTexture = false;
    };
    struct JointDef {
        Joint parent = Joint::Root;
        glm::vec3 offset{0.0f};      // where the joint sits in its parent's space
    };
    std::array<JointDef, kJointCount> joints{};
    std::vector<Part> parts;
};

}  // namespace ocels
