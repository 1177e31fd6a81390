#pragma once
// The Dog: patrols the nodes, runs faster when it chases, walks to where the player is
// at fixed intervals (by difficulty), and stops to eat a thrown piece of meat it finds,
// for about 5 s. Its kill is quick and plain; it stays in Attack until a revive.
#include "engine/core/Time.h"
#include "monsters/EnemyParent.h"
#include "rules/Enumerations.h"

#include <vector>

namespace ocels {

class DogManager : public EnemyParent {
    OCELS_COMPONENT(DogManager)
public:
    using State = EnemyParent::State;

    static constexpr float kKillFieldOfView = 35.0f;

    // Seconds between two visits to the player's position, by difficulty.
    static float MaxPatrolTimeFor(Difficulty d);

    // MEAT_CONSUMED: the running task turns to eating at its next check.
    void MeatFound() { meatFound = true; }
    // Sends the dog to the piece of meat.
    void GoForTheMeatPiece(Transform& meatT);

    const std::vector<GameObject*>& Nodes() const { return nodes; }
    float MaxPatrolTime() const { return maxPatrolTime; }
    bool CheckingPlayerLocation() const { return checkPlayerLocation; }

    void Revive() override;
    void PlayerWin() override;
    Task MainLoop() override;

protected:
    void Start() override;
    void Update() override;
    void FindNewTarget() override;
    Task DoPatrol() override;
    Task DoAttack() override;
    bool Distracted() override;
    void DoorGaveUp() override { patrolTime = Time::time(); }
    void SightedOnPatrol() override { patrolTime = Time::time(); }
    bool PatrolInterrupted() override;
    void ChaseStarting() override;
    float AttackThreshold() const override { return 4.0f; }
    Task DoEat();

private:
    std::vector<GameObject*> nodes;
    bool meatFound = false;
    float maxPatrolTime = 999.0f;
    float patrolTime = 0.0f;
    bool checkPlayerLocation = false;
};

}  // namespace ocels
