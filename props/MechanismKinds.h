#pragma once
// The placed objects of the levels' own mechanisms: the Mansion's portrait puzzle
// (Portrait, Sketch, PortraitsMinigame and the wardrobe it moves), its portals (Teleport,
// PortalExit), the floor map and its fragments (MapManager, Map), the note and the photo
// shown full screen (FullscreenStoryObject), and the school's lesson and break clock
// (LessonBreakManager, LessonBreakTimer); and the checks that refuse a level whose puzzle,
// portals or map cannot work. Registered with the other props' kinds.
//
// Values a level may set on them:
//   Portrait           index=0..3 journal=ENTRY turn=DEG (how far it turns, 180)
//   Sketch             index=0..3 (the portrait it shows)
//   PortraitsMinigame  sketches=A,B,C,D (the four sketches, in the slots' reading order)
//                      wardrobe=NAME slide=X,Y,Z (how far it moves) journal=SECRET_ROOM
//   Map                shadow=NAME (shown when the fragment is found)
//   LessonBreakManager LessonTime=S BreakTime=S startWithLesson=true|false
namespace ocels {

class MechanismKinds {
public:
    MechanismKinds() = delete;

    static void Register();
};

}  // namespace ocels
