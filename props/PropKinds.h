#pragma once
// The placed objects of level files that this folder brings to life: the doors (see
// DoorKinds), the furniture that opens and holds things (Drawer, Cupboard, Suitcase,
// Wardrobe), the basement's key and door, the safe and its code pieces (SafeCode), the
// saw and the secret room's boarded door, the lift and the sliding door (QAParking_Door);
// and the checks that refuse a level whose safe or secret room cannot be opened.
// Registered once at start-up.
//
// Values a level may set on them:
//   Drawer        slide=0.35 (metres it comes out)
//   Cupboard, Suitcase, Wardrobe, Safe
//                 hinge=left|right|middle (left: the edge on the left seen from the front),
//                 open=DEG (how far it turns: -90 for a left hinge, 90 for a right one)
//   Suitcase      journal=SUITCASE (its journal entry); Safe journal=SAFE_CODE
//   BasementDoor  dd=NAME (an object declared above that goes with the door)
//   SecretRoomDoor door=DOORWAY (the doorway it boards up; that door works once sawn free)
//   Lift and its parts: see LiftKinds
//   QAParking_Door width= height= time= (seconds of the slide) AnimSpeed=
namespace ocels {

class PropKinds {
public:
    PropKinds() = delete;

    static void Register();
};

}  // namespace ocels
