#pragma once
// The lift of a level file and its parts:
//   LiftCabin  stops=H1,H2,H3 (world heights of its floor at stops 1 to 3, top first); a
//              cabin of 2.4 x 2.4 m standing on its position, open towards its `rot`'s back
//              (rot 0: open to the south)
//   LiftDoor   [width=1.4] [height=2.3] a landing door that slides aside into the wall
//   Lift       cabin= door1= door2= door3= [level=K] (the stop the cabin stands at); its own
//              object is the cabin's up button, so give it parent=CABIN
//   LiftButton lift=NAME [stop=K] a landing's call button, or the cabin's down button
//              without a stop
// Registered with the other props' kinds.
namespace ocels {

class LiftKinds {
public:
    LiftKinds() = delete;

    static void Register();
};

}  // namespace ocels
