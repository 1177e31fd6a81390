#pragma once
// A player made of code. Each frame it looks at the level as a player would (where it
// stands and looks, the bags and the exit it knows of, the map, the monster while it is
// in sight) and fills that frame's input: walk axes, an exact turn of the view and taps
// at the crosshair. It walks the navigation mesh to the nearest bag, taps it, runs away
// from a monster it sees, and once enough bags are in walks to the exit and taps it. A
// drawer or cupboard with a bag shut in it is tapped open first (doors open by themselves
// as it walks up to them; a wardrobe's door is what its first tap at the bag meets). When
// the monster is close but out of sight it spends an ocel on the monster's view, stands
// still while it lasts, and takes what the monster's camera shows as a sighting. A potion
// it passes close by, it drinks.
#include "app/runner/BotMonsterSense.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectRef.h"
#include "engine/nav/NavMeshTypes.h"

#include <glm/glm.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ocels {

class GameObject;
class NavMesh;
class Scene;

class AutoplayBot {
public:
    struct Tuning {
        float turnRate = 540.0f;       // degrees per second the view turns at most
        float walkCone = 40.0f;        // walks only while facing the way within this angle
        float cornerReached = 0.35f;   // metres from a path corner that count as there
        float tapReach = 1.6f;         // eye to the target's surface, within the interaction reach
        float stopDistance = 0.85f;    // stops this far (horizontally) from what it taps
        float aimTolerance = 1.5f;     // degrees off the aim point at which it taps
        float tapInterval = 0.4f;      // seconds between two taps (the props' debounce is 0.25)
        int tapAttempts = 5;           // taps on one target before it gives it up
        float replanInterval = 1.0f;   // seconds between two route choices
        float stuckCheck = 1.5f;       // seconds over which it must have moved ...
        float stuckDistance = 0.25f;   // ... at least this far, or it counts as stuck
        int stuckLimit = 4;            // stuck this often on one target: gives it up
        float sightRange = 25.0f;      // how far it can make out a monster
        float sightInterval = 0.1f;    // seconds between two looks around
        float fleeDistance = 11.0f;    // runs from a monster seen closer than this
        float forgetAfter = 3.0f;      // seconds a monster out of sight is still fled from
        float hideFor = 12.0f;         // seconds it stays behind a refuge's door after the last sighting
        float rememberFor = 25.0f;     // seconds its last place still steers the choice of bags
        float retryAfter = 20.0f;      // seconds before given-up bags are tried again
        float viewInterval = 20.0f;    // seconds between two looks through the monster's eyes
        int ocelsWanted = 2;           // below this stock it picks up ocels ...
        float ocelDetour = 6.0f;       // ... that lie within this many metres
        float potionDetour = 4.0f;     // drinks a potion standing this close
    };

    AutoplayBot() = default;
    explicit AutoplayBot(Tuning tuning) : tuning_(tuning) {}

    // Fills `in` for the coming frame of `scene`, which will last `dt` seconds.
    void Think(Scene& scene, InputState& in, float dt);

    // What it is doing, for logs: "bag", "exit", "flee", "hide", "explore", "view", "wait".
    const std::string& activity() const { return activity_; }
    int tapsMade() const { return taps_; }
    // Ocels spent on the monster's view.
    int viewsUsed() const { return views_; }
    // Targets it gave up on (out of reach, behind a locked door).
    size_t givenUp() const { return givenUp_.size(); }
    const BotMonsterSense& sense() const { return sense_; }

private:
    struct View {
        glm::vec3 feet, eye, forward;
        float yaw = 0, pitch = 0;
    };
    bool ReadView(Scene& scene, View& view);
    void LookForMonsters(Scene& scene, const View& view, float now);
    bool Fleeing(const View& view, float now) const;
    GameObject* ChooseTarget(Scene& scene, NavMesh& nav, const View& view, float now);
    // Walks the current path; false once at its end.
    bool FollowPath(const View& view, InputState& in, float dt);
    // Turns towards `point`; true when the crosshair is on it.
    bool Aim(const View& view, const glm::vec3& point, InputState& in, float dt);
    void Turn(const View& view, float yaw, float pitch, InputState& in, float dt) const;
    bool PlanTo(NavMesh& nav, const glm::vec3& from, const glm::vec3& to);
    void PlanFlight(Scene& scene, NavMesh& nav, const View& view);
    // Reads the places to flee to (and the doors) off the map, once per scene and mesh.
    void KnowPlaces(Scene& scene, NavMesh& nav);
    void Explore(Scene& scene, NavMesh& nav, const View& view);
    void CheckStuck(const View& view, float now, bool walking);
    void GiveUp(float now);
    void PressSprint(Scene& scene);
    // True while the monster's view runs (the bot then only watches).
    bool UseMonsterView(Scene& scene, const View& view, float now);

    Tuning tuning_;
    std::string activity_ = "wait";
    ObjectRef target_;
    int targetAttempts_ = 0;
    int targetStuck_ = 0;
    float lastTap_ = -1e9f;
    float lastPlan_ = -1e9f;
    float lastLook_ = -1e9f;
    NavMeshPath path_;
    size_t corner_ = 0;
    std::set<uint64_t> givenUp_;
    float givenUpAt_ = 0.0f;
    // The monster as last seen.
    std::optional<glm::vec3> monster_;
    float monsterSeenAt_ = -1e9f;
    float monsterMovedAt_ = -1e9f;  // a monster standing still a while is asleep or lost
    bool fleeing_ = false;
    std::optional<glm::vec3> flightGoal_;  // where the flight runs to
    bool refuge_ = false;                   // ... behind a door the monster stops at
    static constexpr float kKeepGoal = 12.0f;
    // Seconds before a choice that came to nothing is made again.
    static constexpr float kLookAgain = 0.25f;
    float nothingAt_ = -1e9f;
    // Progress check.
    glm::vec3 checkFrom_{0.0f};
    float checkAt_ = 0.0f;
    float sidestepUntil_ = 0.0f;
    float sidestep_ = 1.0f;
    int taps_ = 0;
    int views_ = 0;
    float lastView_ = -1e9f;
    size_t exploreIndex_ = 0;
    // The map's places to run to: where they stand, and the mesh point under each.
    struct Place {
        glm::vec3 at, onMesh;
    };
    std::vector<Place> places_;
    std::vector<glm::vec3> doors_;
    const Scene* placesScene_ = nullptr;
    uint64_t placesGeneration_ = 0;
    // Reused from one plan to the next.
    std::vector<glm::vec3> flightTargets_;
    std::vector<NavMeshPath> mine_, theirs_;
    std::vector<GameObject*> candidates_;
    // Meat, portals and pumpkins.
    BotMonsterSense sense_;
};

}  // namespace ocels
