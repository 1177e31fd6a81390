#pragma once
// The doors a level hangs. Every doorway of a level file (a `door` line places a "Doorway"
// marker in the middle of the opening) gets a door: a double door when it is wide, a
// plain hinged one otherwise, or what its `hang` asks for (Door, DoorDouble, ShuttingDoor,
// broken: a leaf hanging open for good that stops nobody, none). Objects of the kinds "Door", "DoorDouble" and "ShuttingDoor" hang one where they
// stand (width=, height=). A hinged door gets:
//   the door's object   the Door, with the trigger volume that notices the player, `reach`
//                       metres (0.5) out from each face of the wall
//   "DoorCollider"      the closed door's solid, on the "Door" layer (a kinematic body)
//   "Leaf" ("Leaf2")    the leaf, its hinge at the edge of the opening
//   "DoorTrigger"       the monsters' trigger in the opening
// A scare door's leaf stays in front of a solid that never moves: nobody goes through it.
// A "DoorTrigger" object is the monsters' trigger alone (size=), for a way that is not a door.
#include <string>

namespace ocels {

class DoorKinds {
public:
    DoorKinds() = delete;

    // The layer of the doors' trigger volumes ("DoorTrigger"), which ignores the "Door" layer.
    static constexpr int kTriggerLayer = 17;
    // Doorways at least this wide get a double door.
    static constexpr float kDoubleWidth = 1.8f;
    // The yaw a broken door hangs at: swung back past square, out of the opening.
    static constexpr float kBrokenAngle = 100.0f;
    // The kinds of door a doorway may ask for with `hang`.
    static bool IsHangable(const std::string& kind);

    // Registers "Doorway", "Door", "DoorDouble", "ShuttingDoor" and "DoorTrigger".
    static void Register();
};

}  // namespace ocels
