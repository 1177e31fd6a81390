#pragma once
// Rizuzi, the default monster: patrols between the level's nodes, chases the player's
// root position at its patrol speed, kills face to face and comes back at the node
// farthest from the player after a revive.
#include "monsters/EnemyParent.h"

#include <vector>

namespace ocels {

class RizuziManager : public EnemyParent {
    OCELS_COMPONENT(RizuziManager)
public:
    using State = EnemyParent::State;

    // The kill's numbers.
    static constexpr float kKillFieldOfView = 40.0f;

    // The patrol nodes (objects tagged "node"), in scene order.
    const std::vector<GameObject*>& Nodes() const { return nodes; }
    // The player body this frame (tag "player"), or null.
    GameObject* Body() const { return ch; }

    void Revive() override;
    void PlayerWin() override;
    Task FollowMonsterFace() override;

protected:
    void Start() override;
    void Update() override;
    void FindNewTarget() override;
    Task DoAttack() override;

private:
    std::vector<GameObject*> nodes;
};

}  // namespace ocels
