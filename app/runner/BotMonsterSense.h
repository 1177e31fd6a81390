#pragma once
// What the autoplay bot knows about the monsters beyond Rizuzi, as a player learns it: the
// Dog can be fed (meat lying about is worth picking up, and a piece thrown in a chase
// stops it), Charlie comes out of portals (a portal it was seen fading into or out of is
// best given a wide berth), and in Halloween games a pumpkin sitting still can be caught.
#include <glm/glm.hpp>

#include <vector>

namespace ocels {

class GameObject;
class Scene;
struct NavMeshPath;

class BotMonsterSense {
public:
    struct Tuning {
        float meatDetour = 12.0f;      // metres it walks out of its way for a piece of meat
        float pumpkinDetour = 25.0f;   // ... for a seated pumpkin
        float throwWithin = 9.0f;      // throws when a chasing dog is this close
        float throwInterval = 4.0f;    // seconds between two throws
        float portalBerth = 3.0f;      // keeps this far from a portal seen in use
    };

    BotMonsterSense() = default;
    explicit BotMonsterSense(Tuning tuning) : tuning_(tuning) {}

    // Things to pick up near `feet`: meat while the Dog plays, seated pumpkins.
    void AddPickups(Scene& scene, const glm::vec3& feet, std::vector<GameObject*>& pickups) const;
    // Whether `o` is one of those pickups.
    static bool IsPickup(const GameObject& o);
    // A monster the bot sees: a portal walker fading in or out marks its portal.
    void Saw(Scene& scene, GameObject& monster);
    // Throws a piece of meat when the monster it flees from is a chasing Dog within
    // reach; true when it threw.
    bool MaybeThrowMeat(Scene& scene, const glm::vec3& feet, float now);
    // Extra cost of a route (metres of walking) for passing near portals seen in use.
    float PathPenalty(const NavMeshPath& path) const;

    const std::vector<glm::vec3>& UsedPortals() const { return usedPortals_; }
    int MeatThrown() const { return thrown_; }

private:
    Tuning tuning_;
    std::vector<glm::vec3> usedPortals_;
    float lastThrow_ = -1e9f;
    int thrown_ = 0;
};

}  // namespace ocels
