#pragma once
// What a level file puts inside a prop as its children (a bag in a cupboard, a potion in a
// wardrobe). Things in a drawer ride along with it; a door that swings must not carry them
// away, so cupboards, wardrobes and the safe hand them to a holder that stays put.
namespace ocels {

class Collider;
class GameObject;

class PropContents {
public:
    PropContents() = delete;

    // The collider of the first thing inside `prop` (the first child with a collider), or null.
    static Collider* Find(GameObject& prop);
    // Moves every child of `prop` under a new object "<name> contents" beside it, keeping
    // where they are in the world. Returns the holder, or null when `prop` held nothing.
    static GameObject* HandOut(GameObject& prop);
};

}  // namespace ocels
