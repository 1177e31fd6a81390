#include "app/runner/AutoplayBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/FlowHud.h"
#include "game/MoneyBagsManager.h"
#include "game/Ocel.h"
#include "game/OcelsManager.h"
#include "game/SprintManager.h"
#include "game/Vision.h"
#include "monsters/FloorManager.h"
#include "player/PlayerManager.h"
#include "props/Door.h"
#include "props/FullscreenStoryObject.h"
#include "props/Furniture.h"
#include "props/Potion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ocels {

namespace {

float Horizontal(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

float YawTowards(const glm::vec3& from, const glm::vec3& to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

// Where to tap an object: the middle of its collider, else its origin.
glm::vec3 AimPoint(const GameObject& target) {
    if (auto* c = target.GetComponent<Collider>(); c && c->live()) return c->bounds().center();
    return target.transform.position();
}

// Whether `part` is `whole` or hangs below it.
bool IsPartOf(const GameObject& part, const GameObject& whole) {
    for (const Transform* t = &part.transform; t; t = t->parent())
        if (&t->gameObject() == &whole) return true;
    return false;
}

// How far the interaction sphere travels from the eye before it touches the target.
float SurfaceDistance(const GameObject& target, const glm::vec3& eye) {
    if (auto* c = target.GetComponent<Collider>(); c && c->live()) {
        const Bounds box = c->bounds();
        return glm::length(glm::clamp(eye, box.min, box.max) - eye);
    }
    return glm::length(target.transform.position() - eye);
}

// A bag still lying there: shown (its collider on) and not picked up.
bool Available(const GameObject& bag) {
    if (bag.destroyed() || !bag.activeInHierarchy()) return false;
    auto* c = bag.GetComponent<Collider>();
    return !c || c->isActiveAndEnabled();
}

// Shut furniture with a bag in it: tapped first, it opens and the bag can be taken.
bool HoldsABagShut(const GameObject& o) {
    auto* f = o.GetComponent<Furniture>();
    if (!f || f->isOpen || o.destroyed() || !o.activeInHierarchy()) return false;
    const Collider* inside = f->contentCollider.get();
    return inside && inside->gameObject().CompareTag("MoneyBag") && inside->gameObject().activeInHierarchy();
}

// The closest distance to `point` of the first `within` metres along `path`, sampled every half metre.
float Clearance(const NavMeshPath& path, const glm::vec3& point, float within) {
    float best = std::numeric_limits<float>::max(), walked = 0.0f;
    for (size_t i = 1; i < path.corners.size() && walked < within; ++i) {
        const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
        const float length = glm::length(b - a);
        for (float t = 0.0f; t <= length && walked + t < within; t += 0.5f)
            best = std::min(best, Horizontal(a + (b - a) * (length > 0 ? t / length : 0.0f), point));
        walked += length;
    }
    return best;
}

}  // namespace

bool AutoplayBot::ReadView(Scene& scene, View& view) {
    if (&scene != Engine::Current().activeScene()) return false;
    auto& players = PlayerManager::Instance();
    GameObject* body = players.Player();
    GameObject* eyes = players.PlayerCamera();
    if (!body || !eyes) return false;
    view.feet = body->transform.position();
    view.eye = eyes->transform.position();
    view.forward = eyes->transform.forward();
    const glm::vec3 bodyForward = body->transform.forward();
    view.yaw = glm::degrees(std::atan2(bodyForward.x, bodyForward.z));
    view.pitch = glm::degrees(-std::asin(std::clamp(view.forward.y, -1.0f, 1.0f)));
    return true;
}

void AutoplayBot::Think(Scene& scene, InputState& in, float dt) {
    in.move = glm::vec2(0.0f);
    in.turn = glm::vec2(0.0f);
    in.pointerDown = false;
    in.pointerCaptured = true;
    // A story picture holds the game still until closed: the bot closes it at once, as a
    // player taps its button.
    if (auto* story = scene.FindObjectOfType<FullscreenStoryObject>(); story && story->IsShown()) {
        story->CloseStoryObject();
        activity_ = "story";
        return;
    }
    View view;
    NavMesh* nav = scene.FindSystem<NavMesh>();
    if (!ReadView(scene, view) || !nav || !nav->built()) {
        activity_ = "wait";
        return;
    }
    const float now = Time::time();
    LookForMonsters(scene, view, now);
    if (UseMonsterView(scene, view, now)) {
        activity_ = "view";
        return;
    }

    if (Fleeing(view, now)) {
        activity_ = "flee";
        if (!fleeing_ || now - lastPlan_ >= tuning_.replanInterval) {
            PlanFlight(scene, *nav, view);
            lastPlan_ = now;
        }
        fleeing_ = true;
        PressSprint(scene);
        sense_.MaybeThrowMeat(scene, view.feet, now);
        // At the end of the run, or with nowhere to run to: it looks again shortly.
        if (!FollowPath(view, in, dt)) lastPlan_ = std::min(lastPlan_, now - tuning_.replanInterval + kLookAgain);
        CheckStuck(view, now, true);
        return;
    }
    // Behind a door that stops the monster it waits a while: the monster may still stand
    // in the doorway, where a door opened again no longer stops it. Chased back into the
    // same refuge each time it stepped out, it waits longer each time: the monster is
    // searching just outside, and only leaves the floor given time.
    if (refuge_ && flightGoal_ && Horizontal(view.feet, *flightGoal_) < 1.5f) {
        const bool again = refugeLeft_ && Horizontal(*refugeLeft_, *flightGoal_) < 1.5f &&
                           now - refugeLeftAt_ < tuning_.returnWithin;
        const float wait = tuning_.hideFor * static_cast<float>(1 + (again ? std::min(refugeReturns_, 4) : 0));
        if (now - monsterSeenAt_ < wait) {
            activity_ = "hide";
            return;
        }
    }
    if (fleeing_) {
        if (refuge_ && flightGoal_) {
            const bool again = refugeLeft_ && Horizontal(*refugeLeft_, *flightGoal_) < 1.5f &&
                               now - refugeLeftAt_ < tuning_.returnWithin;
            refugeReturns_ = again ? refugeReturns_ + 1 : 1;
            refugeLeft_ = flightGoal_;
            refugeLeftAt_ = now;
        }
        // Safe again: back to the bags by a fresh route.
        fleeing_ = false;
        flightGoal_.reset();
        refuge_ = false;
        lastPlan_ = -1e9f;
    }

    GameObject* target = ChooseTarget(scene, *nav, view, now);
    if (!target) {
        activity_ = "explore";
        if (corner_ >= path_.corners.size() || now - lastPlan_ >= 4.0f * tuning_.replanInterval) {
            Explore(scene, *nav, view);
            lastPlan_ = now;
        }
        FollowPath(view, in, dt);
        CheckStuck(view, now, true);
        return;
    }
    const glm::vec3 aim = AimPoint(*target);
    const float near = Horizontal(view.feet, aim);
    const bool inReach = SurfaceDistance(*target, view.eye) <= tuning_.tapReach;
    if (inReach && (near < tuning_.stopDistance || corner_ >= path_.corners.size())) {
        const bool aimed = Aim(view, aim, in, dt);
        if (aimed && now - lastTap_ >= tuning_.tapInterval) {
            in.pointerDown = true;
            lastTap_ = now;
            ++taps_;
            puzzle_.Tapped(*target);
            if (++targetAttempts_ >= tuning_.tapAttempts) GiveUp(now);
        }
        // A target it cannot turn its eyes to (straight under its feet, standing on it in a
        // corner) counts as being stuck, so it steps aside and in the end gives it up.
        CheckStuck(view, now, !aimed);
        return;
    }
    if (near < tuning_.stopDistance * 0.5f) {
        // Too close to tap (on top of it, or under a shelf): a step back.
        Aim(view, aim, in, dt);
        in.move.y = -1.0f;
    } else if (!FollowPath(view, in, dt)) {
        // The route ends short of the target: the last steps are straight at it.
        const float yaw = YawTowards(view.feet, aim);
        Turn(view, yaw, 15.0f, in, dt);
        if (std::abs(Wrap(yaw - view.yaw)) < tuning_.walkCone) in.move.y = near < tuning_.stopDistance ? 0.0f : 0.6f;
    }
    CheckStuck(view, now, true);
}

void AutoplayBot::LookForMonsters(Scene& scene, const View& view, float now) {
    if (now - lastLook_ < tuning_.sightInterval) return;
    lastLook_ = now;
    auto* world = scene.FindSystem<PhysicsWorld>();
    if (!world) return;
    // Walls, doors and furniture hide a monster; the player and monsters themselves do not.
    const LayerMask blockers = LayerMask::DefaultRaycastLayers() & ~LayerMask::FromLayer(Layers::LocalPlayer) &
                               ~LayerMask::FromLayer(Layers::Enemy) & ~LayerMask::FromLayer(Layers::Player);
    for (GameObject* monster : scene.FindGameObjectsWithTag("Enemy")) {
        if (!monster->activeInHierarchy()) continue;
        const glm::vec3 at = monster->transform.position();
        const float distance = glm::length(at - view.feet);
        if (distance > tuning_.sightRange) continue;
        // Any of its head, chest or sides in view is enough: round a door frame one of them shows.
        glm::vec3 side = glm::cross(glm::normalize(at - view.feet + glm::vec3(0, 1e-3f, 0)), glm::vec3(0, 1, 0)) * 0.3f;
        bool seen = false;
        for (const glm::vec3 part : {at + glm::vec3(0, 1.0f, 0), at + glm::vec3(0, 1.7f, 0), at + glm::vec3(0, 1.0f, 0) + side,
                                     at + glm::vec3(0, 1.0f, 0) - side}) {
            const glm::vec3 ray = part - view.eye;
            const float length = glm::length(ray);
            RaycastHit hit;
            if (length < 1e-3f || !world->Raycast(view.eye, ray, length, blockers, hit) || IsPartOf(*hit.gameObject, *monster)) {
                seen = true;
                break;
            }
        }
        if (!seen) continue;
        sense_.Saw(scene, *monster);
        // Whether it moved lately tells a hunter from a sleeper (a hunter pauses to look round).
        if (!monster_ || now - monsterSeenAt_ > 1.0f || Horizontal(*monster_, at) > 0.05f) monsterMovedAt_ = now;
        monster_ = at;
        monsterSeenAt_ = now;
        return;
    }
}

bool AutoplayBot::Fleeing(const View& view, float now) const {
    if (!monster_ || now - monsterSeenAt_ > tuning_.forgetAfter) return false;
    const float distance = Horizontal(view.feet, *monster_);
    // Only a monster on the player's own floor can reach it soon.
    if (std::abs(monster_->y - view.feet.y) > 2.5f) return false;
    const bool hunting = now - monsterMovedAt_ < 2.0f;
    // Once running it keeps running a little farther than it would have started.
    const float range = tuning_.fleeDistance + (fleeing_ ? 4.0f : 0.0f);
    return distance < (hunting ? range : 2.5f);
}

GameObject* AutoplayBot::ChooseTarget(Scene& scene, NavMesh& nav, const View& view, float now) {
    if (!givenUp_.empty() && now - givenUpAt_ > tuning_.retryAfter) givenUp_.clear();
    auto* bags = scene.FindObjectOfType<MoneyBagsManager>();
    GameObject* current = target_.get();

    // Enough bags: the HUD says so, and the way out is the only target left.
    if (bags && bags->CanEscape()) {
        GameObject* exit = scene.Find("ExitDoor");
        if (!exit || givenUp_.count(exit->id())) return nullptr;
        if (current != exit || now - lastPlan_ >= tuning_.replanInterval) {
            if (current != exit) {
                target_ = ObjectRef(exit);
                targetAttempts_ = targetStuck_ = 0;
            }
            // The navigation mesh stops inside the door; the route ends in front of it.
            if (!PlanTo(nav, view.feet, exit->transform.position())) GiveUp(now);
            lastPlan_ = now;
        }
        activity_ = "exit";
        return target_.get();
    }

    const bool shut = current && current->GetComponent<Furniture>();
    const bool pickup =
        current && (current->CompareTag("MoneyBag") || current->GetComponent<Ocel>() || current->GetComponent<Potion>() ||
                    BotMonsterSense::IsPickup(*current));
    const bool keep = ((pickup && Available(*current)) || (shut && HoldsABagShut(*current))) &&
                      !givenUp_.count(current->id());
    if (keep) {
        if (now - lastPlan_ >= tuning_.replanInterval) {
            if (!PlanTo(nav, view.feet, current->transform.position())) GiveUp(now);
            lastPlan_ = now;
        }
        activity_ = "bag";
        return target_.get();
    }

    // Nothing worth walking to a moment ago: none has turned up since.
    if (now - nothingAt_ < kLookAgain) {
        target_ = ObjectRef();
        return nullptr;
    }
    // The nearest bag by the walk there, keeping away from where the monster was seen.
    GameObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    NavMeshHit from;
    if (!nav.SamplePosition(view.feet, 2.0f, from)) return nullptr;
    // An ocel close by is worth the detour while the stock is low: it buys a look later.
    std::vector<GameObject*> pickups = scene.FindGameObjectsWithTag("MoneyBag");
    auto* ocels = scene.FindObjectOfType<OcelsManager>();
    const bool wantOcels = ocels && ocels->GetAvailableOcels() < tuning_.ocelsWanted;
    if (wantOcels)
        for (Ocel* ocel : scene.FindObjectsOfType<Ocel>())
            if (Horizontal(ocel->transform().position(), view.feet) < tuning_.ocelDetour) pickups.push_back(&ocel->gameObject());
    for (auto* f : scene.FindObjectsOfType<Furniture>())
        if (HoldsABagShut(f->gameObject())) pickups.push_back(&f->gameObject());
    // A potion on the way is worth a sip, whatever it turns out to do.
    for (Potion* potion : scene.FindObjectsOfType<Potion>())
        if (Horizontal(potion->transform().position(), view.feet) < tuning_.potionDetour)
            pickups.push_back(&potion->gameObject());
    sense_.AddPickups(scene, view.feet, pickups);
    // A bag behind the portrait puzzle's wardrobe is reached by turning the portraits.
    if (GameObject* portrait = puzzle_.NextPortrait(scene)) pickups.push_back(portrait);
    candidates_.clear();
    flightTargets_.clear();
    for (GameObject* bag : pickups) {
        const bool ready = bag->GetComponent<Furniture>() ? HoldsABagShut(*bag) : Available(*bag);
        if (!ready || givenUp_.count(bag->id()) || puzzle_.Hidden(scene, *bag)) continue;
        NavMeshHit to;
        if (!nav.SamplePosition(bag->transform.position(), 2.5f, to)) continue;
        candidates_.push_back(bag);
        flightTargets_.push_back(to.position);
    }
    nav.CalculatePaths(from.position, flightTargets_, mine_);
    for (size_t i = 0; i < candidates_.size(); ++i) {
        GameObject* bag = candidates_[i];
        const NavMeshPath& trial = mine_[i];
        if (trial.status == NavMeshPathStatus::PathInvalid) continue;
        if (Horizontal(trial.corners.back(), bag->transform.position()) > 1.5f) continue;
        float cost = trial.Length() + 2.0f * std::abs(flightTargets_[i].y - view.feet.y);
        if (monster_ && now - monsterSeenAt_ < tuning_.rememberFor)
            cost += std::max(0.0f, 12.0f - Clearance(trial, *monster_, 30.0f)) * 4.0f;
        cost += sense_.PathPenalty(trial);
        if (cost < bestCost) {
            bestCost = cost;
            best = bag;
        }
    }
    target_ = ObjectRef(best);
    targetAttempts_ = targetStuck_ = 0;
    if (!best) {
        nothingAt_ = now;
        return nullptr;
    }
    PlanTo(nav, view.feet, best->transform.position());
    lastPlan_ = now;
    activity_ = "bag";
    return best;
}

bool AutoplayBot::PlanTo(NavMesh& nav, const glm::vec3& from, const glm::vec3& to) {
    NavMeshHit a, b;
    path_.Clear();
    corner_ = 0;
    if (!nav.SamplePosition(from, 2.0f, a) || !nav.SamplePosition(to, 2.5f, b)) return false;
    if (!nav.CalculatePath(a.position, b.position, path_) || path_.status == NavMeshPathStatus::PathInvalid) return false;
    corner_ = 1;
    return Horizontal(path_.corners.back(), b.position) < 1.5f;
}

bool AutoplayBot::FollowPath(const View& view, InputState& in, float dt) {
    // A corner on a stair above or below is not reached by standing under or over it.
    auto reached = [&](const glm::vec3& c) {
        return Horizontal(view.feet, c) < tuning_.cornerReached && std::abs(view.feet.y - c.y) < 1.0f;
    };
    while (corner_ < path_.corners.size() && reached(path_.corners[corner_])) ++corner_;
    if (corner_ >= path_.corners.size()) return false;
    const float yaw = YawTowards(view.feet, path_.corners[corner_]);
    Turn(view, yaw, 10.0f, in, dt);
    if (std::abs(Wrap(yaw - view.yaw)) < tuning_.walkCone) in.move.y = 1.0f;
    // Unsticking: a step back, then round the obstacle on one side.
    const float left = sidestepUntil_ - Time::time();
    if (left > 0.5f) in.move = {0.0f, -1.0f};
    else if (left > 0.0f) in.move = {sidestep_, 0.5f};
    return true;
}

bool AutoplayBot::Aim(const View& view, const glm::vec3& point, InputState& in, float dt) {
    const glm::vec3 d = point - view.eye;
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(-std::asin(std::clamp(d.y / std::max(glm::length(d), 1e-4f), -1.0f, 1.0f)));
    Turn(view, yaw, pitch, in, dt);
    return std::abs(Wrap(yaw - view.yaw)) < tuning_.aimTolerance && std::abs(pitch - view.pitch) < tuning_.aimTolerance;
}

void AutoplayBot::Turn(const View& view, float yaw, float pitch, InputState& in, float dt) const {
    const float most = tuning_.turnRate * dt;
    in.turn.x = std::clamp(Wrap(yaw - view.yaw), -most, most);
    // A positive turn looks up, and pitch grows downwards.
    in.turn.y = std::clamp(view.pitch - pitch, -most, most);
}

void AutoplayBot::KnowPlaces(Scene& scene, NavMesh& nav) {
    if (placesScene_ == &scene && placesGeneration_ == nav.generation()) return;
    placesScene_ = &scene;
    placesGeneration_ = nav.generation();
    places_.clear();
    doors_.clear();
    // The patrol points and the start, and both sides of every door, out of reach of its
    // trigger (a door stays open while the player stands in it): one of them is a refuge.
    // None of them moves (a door's leaf swings, the door itself stays), so the map is
    // read once, as a player learns the house.
    std::vector<glm::vec3> at;
    for (const char* tag : {"node", "StartingPosition"})
        for (GameObject* place : scene.FindGameObjectsWithTag(tag)) at.push_back(place->transform.position());
    for (Door* door : scene.FindObjectsOfType<Door>()) {
        const Transform& t = door->transform();
        for (float side : {-2.5f, 2.5f}) at.push_back(t.position() + t.forward() * side);
        if (door->gameObject().activeInHierarchy()) doors_.push_back(t.position());
    }
    for (const glm::vec3& p : at)
        if (NavMeshHit to; nav.SamplePosition(p, 2.0f, to)) places_.push_back({p, to.position});
}

void AutoplayBot::PlanFlight(Scene& scene, NavMesh& nav, const View& view) {
    const glm::vec3 monster = *monster_;
    NavMeshHit from, hunter;
    path_.Clear();
    corner_ = 0;
    if (!nav.SamplePosition(view.feet, 2.0f, from)) return;
    const bool hunterOnMesh = nav.SamplePosition(monster, 2.0f, hunter);
    KnowPlaces(scene, nav);
    // A hinged door stops the monster: a place it can only reach through one is a refuge.
    auto throughADoor = [&](const NavMeshPath& path) {
        for (size_t i = 1; i < path.corners.size(); ++i)
            for (const glm::vec3& door : doors_) {
                const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
                glm::vec2 ab(b.x - a.x, b.z - a.z), ad(door.x - a.x, door.z - a.z);
                const float t = glm::dot(ab, ab) > 1e-6f ? std::clamp(glm::dot(ad, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
                const glm::vec3 p = a + (b - a) * t;
                if (Horizontal(p, door) < 0.7f && std::abs(p.y - door.y) < 1.5f) return true;
            }
        return false;
    };
    // Every place at once, and last the spot straight away from the monster (for when
    // nowhere mapped is safe): one search over the map from each of the two.
    glm::vec3 away = view.feet - monster;
    away.y = 0.0f;
    if (glm::length(away) < 1e-3f) away = -view.forward;
    flightTargets_.clear();
    for (const Place& p : places_) flightTargets_.push_back(p.onMesh);
    NavMeshHit awayHit;
    const bool awayOnMesh = nav.SamplePosition(view.feet + glm::normalize(away) * 6.0f, 2.0f, awayHit);
    if (awayOnMesh) flightTargets_.push_back(awayHit.position);
    const size_t count = flightTargets_.size();
    nav.CalculatePaths(from.position, flightTargets_, mine_);
    if (hunterOnMesh) nav.CalculatePaths(hunter.position, flightTargets_, theirs_);

    size_t best = count;
    bool bestShut = false;
    float bestScore = -std::numeric_limits<float>::max();
    // Strict: never past the monster on the way. When nowhere passes that, the least bad
    // place still beats standing where it will catch up.
    auto consider = [&](size_t i, bool strict) {
        const NavMeshPath& trial = mine_[i];
        if (trial.status != NavMeshPathStatus::PathComplete) return;
        const glm::vec3& to = flightTargets_[i];
        const float mine = trial.Length();
        const float clearance = Clearance(trial, monster, 10.0f);
        if (strict && clearance < 2.5f) return;
        // How much earlier it gets there than the monster would (the monster's walk is
        // known from the map), in metres of its own walking.
        float theirsLength = glm::length(to - monster);
        bool shut = false;
        if (hunterOnMesh && theirs_[i].status == NavMeshPathStatus::PathComplete) {
            theirsLength = theirs_[i].Length();
            // Its way there leads through a door that stops it.
            shut = throughADoor(theirs_[i]);
        }
        // A place a step away is no flight, unless it is behind a door the monster stops at.
        if (mine < 3.0f && !shut) return;
        const float lead = theirsLength - mine + (shut ? 30.0f : 0.0f);
        float score = lead + std::min(clearance, 6.0f) - 0.05f * mine - sense_.PathPenalty(trial);
        // Where it was already running stays the choice unless another is clearly better:
        // swapping goals each second as the monster moves leaves it dithering between two.
        const glm::vec3 place = i < places_.size() ? places_[i].at : view.feet + glm::normalize(away) * 6.0f;
        if (flightGoal_ && Horizontal(place, *flightGoal_) < 0.5f) score += kKeepGoal;
        if (score > bestScore) {
            bestScore = score;
            best = i;
            bestShut = shut;
        }
    };
    for (bool strict : {true, false}) {
        for (size_t i = 0; i < places_.size(); ++i) consider(i, strict);
        if (best < count) break;
        if (awayOnMesh) consider(count - 1, strict);
        if (best < count) break;
    }
    if (best == count) {
        flightGoal_.reset();
        refuge_ = false;
        return;
    }
    path_ = mine_[best];
    corner_ = 1;
    flightGoal_ = best < places_.size() ? places_[best].at : view.feet + glm::normalize(away) * 6.0f;
    refuge_ = bestShut;
}

void AutoplayBot::Explore(Scene& scene, NavMesh& nav, const View& view) {
    // Walks the monster's patrol points in turn: between them they cover the house.
    auto nodes = scene.FindGameObjectsWithTag("node");
    if (nodes.empty()) return;
    for (size_t tries = 0; tries < nodes.size(); ++tries) {
        GameObject* node = nodes[exploreIndex_++ % nodes.size()];
        if (Horizontal(node->transform.position(), view.feet) > 3.0f && PlanTo(nav, view.feet, node->transform.position()))
            return;
    }
}

void AutoplayBot::CheckStuck(const View& view, float now, bool walking) {
    if (now - checkAt_ < tuning_.stuckCheck) return;
    const bool stuck = walking && Horizontal(view.feet, checkFrom_) < tuning_.stuckDistance;
    checkFrom_ = view.feet;
    checkAt_ = now;
    if (!stuck) return;
    // Step aside and take a fresh route; a target that keeps blocking the way is given up.
    sidestepUntil_ = now + 0.9f;
    sidestep_ = -sidestep_;
    lastPlan_ = -1e9f;
    if (target_.get() && ++targetStuck_ >= tuning_.stuckLimit) GiveUp(now);
}

void AutoplayBot::GiveUp(float now) {
    if (GameObject* t = target_.get()) givenUp_.insert(t->id());
    givenUpAt_ = now;
    target_ = ObjectRef();
    targetAttempts_ = targetStuck_ = 0;
    path_.Clear();
    corner_ = 0;
}

bool AutoplayBot::UseMonsterView(Scene& scene, const View& view, float now) {
    auto* vision = scene.FindObjectOfType<Vision>();
    if (!vision) return false;
    if (vision->isVisionActive) {
        // The monster's own camera shows where it stands: as good as seeing it.
        float nearest = std::numeric_limits<float>::max();
        for (GameObject* monster : scene.FindGameObjectsWithTag("Enemy")) {
            if (!monster->activeInHierarchy()) continue;
            const glm::vec3 at = monster->transform.position();
            if (glm::length(at - view.feet) >= nearest) continue;
            nearest = glm::length(at - view.feet);
            if (!monster_ || Horizontal(*monster_, at) > 0.05f || now - monsterSeenAt_ > 1.0f) monsterMovedAt_ = now;
            monster_ = at;
            monsterSeenAt_ = now;
        }
        // The player cannot move while looking: coming this way, it is time to run instead.
        if (Fleeing(view, now)) {
            GameObject* o = scene.Find(FlowHud::kVisionCancel);
            if (Button* cancel = o ? o->GetComponent<Button>() : nullptr; cancel && cancel->interactable) cancel->Click();
            return vision->isVisionActive;
        }
        return true;
    }
    // Worth an ocel only when the monster is close (the player hears it) and not in sight.
    auto* ocels = scene.FindObjectOfType<OcelsManager>();
    auto* floors = scene.FindObjectOfType<FloorManager>();
    if (!ocels || ocels->GetAvailableOcels() <= 0 || !floors || !floors->IsEnemyClose()) return false;
    if (now - lastView_ < tuning_.viewInterval || (monster_ && now - monsterSeenAt_ < tuning_.forgetAfter)) return false;
    GameObject* o = scene.Find(FlowHud::kOcelButton);
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    if (!button || !button->interactable) return false;
    button->Click();
    lastView_ = now;
    if (!vision->isVisionActive) return false;
    ++views_;
    return true;
}

void AutoplayBot::PressSprint(Scene& scene) {
    auto* sprint = scene.FindObjectOfType<SprintManager>();
    if (!sprint || sprint->isActive || sprint->isCooldownActive) return;
    // Without the free sprint or a charge the button only offers an advert.
    if (sprint->firttim && !sprint->alive) return;
    if (Button* button = sprint->buttonSprint.get(); button && button->isActiveAndEnabled() && button->interactable)
        button->Click();
}

}  // namespace ocels
