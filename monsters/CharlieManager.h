#pragma once
// Charlie, the monster that travels by portals: it walks to a portal, fades into it,
// comes out of another one and walks on. It chases the player's heart at its patrol
// speed, kills face to face and comes back at the portal farthest from the player after
// a revive. The kinds that move like Charlie (Sorcerer, the white ghost, the Demon and
// the Ocel) run this behaviour too.
#include "monsters/EnemyParent.h"

#include <map>
#include <vector>

namespace ocels {

class CharliePortal;

class CharlieManager : public EnemyParent {
    OCELS_COMPONENT(CharlieManager)
public:
    using State = EnemyParent::State;

    static constexpr float kKillFieldOfView = 40.0f;
    static constexpr float kTravelDuration = 3.0f;     // seconds into a portal, and out of one
    static constexpr float kEntrySearchRadius = 2.0f;  // how far an entry point may lie off the mesh
    static constexpr const char* kTransparency = "_CharlieTransparency";

    // Set in the scene: the shader value at full visibility.
    float baseTransparency = 0.6f;
    // The active portals, gathered again every frame.
    std::vector<GameObject*> portals;

    // Draws the portal to walk into (never the one last come out of) and the one to come
    // out of (never the one walked into), and marks the latter as next.
    void GetPortalsPair(GameObject*& _walkToThePortal, GameObject*& _teleportToThePortal,
                        GameObject* _previousTeleportToPortal);
    void SetAsNextPortal(GameObject* portal);
    // The shader value becomes baseTransparency x a: 0 hidden, 1 fully shown.
    void SetCharlieTransparency(float a);
    // Moves Charlie into (or out of) the portal over `duration` seconds, fading as it goes.
    Task CharliePortalTravel(Transform& charlieT, Transform& portalT, bool intoThePortal, float duration);

    GameObject* WalkingPortal() const { return targetWalkingPortal; }
    GameObject* TeleportingPortal() const { return targetTeleportingPortal; }
    GameObject* PreviousTeleportingPortal() const { return previousTeleportingPortal; }
    // Whether it is between two portals (in, out, or in between).
    bool Travelling() const { return travelling_; }

    void Revive() override;
    void PlayerWin() override;
    Task FollowMonsterFace() override;

protected:
    void Start() override;
    void Update() override;
    Task DoPatrol() override;
    Task DoAttack() override;
    // Picks a portal pair and walks to the first one's entry point.
    void FindNewTarget() override;
    Transform* ChaseTarget() const override { return playerHeart; }
    // At the entry point: the travel comes next, not another target.
    void PatrolTargetReached() override { arrived_ = true; }

private:
    CharliePortal* PortalOf(GameObject* portal) const;
    // Fewer than two portals: nothing to travel between, so it walks the nodes.
    void FindNodeTarget();

    std::map<GameObject*, CharliePortal*> chPortals;
    std::vector<GameObject*> nodes_;
    GameObject* targetWalkingPortal = nullptr;
    GameObject* targetTeleportingPortal = nullptr;
    GameObject* previousTeleportingPortal = nullptr;
    Transform* entryPoint = nullptr;
    bool travelling_ = false;
    bool arrived_ = false;
    bool warnedFewPortals_ = false;
};

}  // namespace ocels
