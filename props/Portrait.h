#pragma once
// One of the four portraits of the Mansion's puzzle. A tap tells its journal entry the
// first time in any game, greys it out, takes it off the tappable layer, names it to the
// puzzle (PORTRAIT_CHOSEN) and turns it to `endRotation`; RESET_PORTRAITS turns it back
// and makes it tappable again.
#include "props/Interactable.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

namespace ocels {

class Material;
class MeshRenderer;

class Portrait : public Interactable {
    OCELS_COMPONENT(Portrait)
public:
    static constexpr float kTurnSeconds = 0.5f;

    // Set in the scene.
    std::shared_ptr<Material> interactable, nonInteractable;
    int portraitIndex = 0;           // 0 to 3
    std::string journalEntry;        // unlocked on the first tap
    Transform* endRotation = nullptr;

    MeshRenderer* mesh = nullptr;    // taken at start
    glm::quat startRotation{1, 0, 0, 0};
    bool isRotated = false;

    void Clicked() override;

protected:
    void Start() override;

private:
    void Reset();
    void Turn();
    Task Turning(glm::quat from, glm::quat to);

    TaskHandle turning_;
};

}  // namespace ocels
