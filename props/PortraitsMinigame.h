#pragma once
// The Mansion's portrait puzzle. Four sketches hang in four slots, in an order drawn anew
// each game: sketch i shows portrait i, and the slots read from left to right give the
// order in which the portraits must be turned. The fourth portrait turned is compared:
// the right order slides the wardrobe away from the hidden passage for good (and unlocks
// `secretRoom`); any other order turns all four back.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

namespace ocels {

class GameObject;
class Transform;

class PortraitsMinigame : public Component {
    OCELS_COMPONENT(PortraitsMinigame)
public:
    static constexpr int kPortraits = 4;
    static constexpr float kWardrobeSeconds = 0.5f;

    std::vector<int> portraitsOrder;   // drawn at start
    std::vector<int> portraitsChosen;  // turned so far
    // Set in the scene.
    std::array<GameObject*, kPortraits> sketches{};
    std::array<Transform*, kPortraits> slots{};  // in reading order
    GameObject* wardrobe = nullptr;
    Transform* wardrobeEnd = nullptr;
    std::string secretRoom;            // the journal entry of the passage

    bool solved() const { return solved_; }

protected:
    void Start() override;

private:
    void Chosen(int portrait);
    Task MoveWardrobe();

    glm::vec3 wardrobeStart_{0.0f};
    bool solved_ = false;
};

}  // namespace ocels
