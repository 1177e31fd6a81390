#pragma once
// The player's stock of meat for the Dog: pieces taken count up, the meat button throws
// one ahead of the player. Only in games with the Dog.
#include "rules/CustomSingleton.h"

#include <glm/glm.hpp>

#include <functional>

namespace ocels {

class Scene;
class Transform;

class MeatManager : public CustomSingleton<MeatManager> {
    OCELS_COMPONENT(MeatManager)
public:
    static constexpr float kThrowForce = 150.0f;

    // Set in the scene: makes a thrown piece at a position (its rigid body is pushed).
    std::function<GameObject&(Scene&, const glm::vec3&)> meat;

    // MEAT_COLLECTED: one more piece; the first one shows how to throw.
    void CollectMeat();
    int GetAvailableMeat() const { return meatCounter; }
    // Throws a piece 1 m ahead of the player and 1 m up, when the stock has one.
    void LeaveMeat();

protected:
    void OnEnable() override;

private:
    Task PlayThrowSound();

    int meatCounter = 0;
    Transform* playerT = nullptr;
    bool firstTime = true;
    bool enabledBefore_ = false;
};

}  // namespace ocels
