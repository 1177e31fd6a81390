#pragma once
// The placed objects of level files that this folder brings to life. Registered once at
// start-up.
//
//   object MonsterRoster name=MonsterRoster           the roster and floor services
//   object Rizuzi name=Enemy_Rizuzi at 6 0 8          one line per monster kind
//   object ActivateEnemy at 4 0 3 size=2,2.4,0.5      a volume that wakes the monster
//   object CharliePortal at 2 0 9 rot 90 entry=1      a portal, its entry point 1 m ahead
//
// A monster object gets its agent, animator, body collider, behaviour, voice and three
// children: "RaycastOrigin" (eyes), "FaceZoomPoint" and "EnemyCamera"; its kill's overlay
// camera is an object of its own, "<name> OverlayCamera".
// Values a level may set on it: eyes=, face= (heights in metres), sight= (the layers the
// sight ray can hit, comma-separated), shift= (its view's start with two monsters).
namespace ocels {

class MonsterKinds {
public:
    MonsterKinds() = delete;

    // Registers "MonsterRoster", "ActivateEnemy", "CharliePortal", the small agents and
    // every roster kind ("Rizuzi", ...).
    static void Register();
};

}  // namespace ocels
