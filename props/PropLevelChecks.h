#pragma once
// Checks that refuse, when the file is read, a level whose props could never work:
//   - a Safe needs at least four objects tagged "SafeFragment" (it lays out four pieces);
//   - a SecretRoomDoor needs an object tagged "Saw", and its door= must name a doorway;
//   - a level has at most one BasementDoor (the key opens the level's one door);
//   - a doorway's `hang` names a door kind (Door, DoorDouble, ShuttingDoor, broken or none).
namespace ocels {

class PropLevelChecks {
public:
    PropLevelChecks() = delete;

    static void Register();
};

}  // namespace ocels
