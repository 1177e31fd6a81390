#pragma once
// What the bot knows of the portrait puzzle: a bag that lies behind the puzzle's wardrobe
// cannot be reached while the wardrobe stands over the passage, so the bot leaves it be and
// turns the portraits instead, in the order the sketches on the wall read (as a player who
// has seen them would). It remembers the names of the portraits it turned.
#include <string>
#include <vector>

namespace ocels {

class GameObject;
class PortraitsMinigame;
class Scene;

class BotPuzzleSense {
public:
    // A bag behind an unmoved wardrobe.
    bool Hidden(Scene& scene, const GameObject& bag) const;
    // The portrait to turn next, while a bag waits behind the wardrobe; null otherwise.
    GameObject* NextPortrait(Scene& scene) const;
    // The bot tapped `target`: noted when it is a portrait.
    void Tapped(const GameObject& target);
    const std::vector<std::string>& turned() const { return turned_; }

private:
    std::vector<std::string> turned_;
};

}  // namespace ocels
