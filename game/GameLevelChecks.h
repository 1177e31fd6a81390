#pragma once
// What a level the game plays must hold, checked when its file is read. Only files whose
// scene name the bag manager knows (the Mansion, the hospitals, the Prison, ...) are held
// to it; test rooms and sketches are not. A level missing any of it is refused, the
// message at the line that shows where (the `level` line for what is missing altogether):
//   - bag places: on a scene whose bags are thinned per floor, each floor at least the
//     most its rules keep there on any difficulty; on a scene that keeps every bag, the
//     most bags any difficulty asks for (30); nine in the Prison;
//   - at least 20 potion places, and the legend's signs;
//   - the ocel pool the ocel manager draws from (25 pickups: indices 0 to 24);
//   - an exit; patrol points on more than one floor (more than 1 m apart in height, for
//     the pumpkins); a starting position; two portals or more;
//   - the four skulls and their placer; meat and its manager; a pumpkin, the Halloween
//     manager and something tagged Halloween.
namespace ocels {

class GameLevelChecks {
public:
    GameLevelChecks() = delete;

    static void Register();
};

}  // namespace ocels
