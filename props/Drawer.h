#pragma once
// A drawer: each tap slides it out to `endTransform` or back to where it started, over
// `totalTime`, carrying what lies in it.
#include "props/Furniture.h"

#include <glm/glm.hpp>

namespace ocels {

class Rigidbody;
class Transform;

class Drawer : public Furniture {
    OCELS_COMPONENT(Drawer)
public:
    // Set in the scene.
    Transform* endTransform = nullptr;  // the open position
    Rigidbody* rigidb = nullptr;

    glm::vec3 startPosition{0.0f};      // the world position when the level started

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }

protected:
    void Start() override;

private:
    void Place(const glm::vec3& p);
};

}  // namespace ocels
