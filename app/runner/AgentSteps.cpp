/*
 * Carries out the scenario steps about portal walkers, monsters, pumpkins, meat and coins, and
 * writes the matching section of the dump. Each handler takes the step's words and a context with
 * the engine, the frame time and a way to run frames, and returns nothing on success or the
 * message that explains the failure. The waiting steps share one loop: look the awaited thing up,
 * test it, then run a single frame, until the test holds or the time is spent. Nothing here can be
 * used from a script until RegisterAgentSteps has run, and the handlers index their words
 * directly, relying on the argument counts given there.
 */
#include "app/runner/AgentSteps.h"

#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Shader.h"
#include "game/Score.h"
#include "monsters/CharlieManager.h"
#include "monsters/CharliePortal.h"
#include "monsters/EnemyManager.h"
#include "monsters/RunningPumpkinFSM.h"
#include "player/PlayerManager.h"
#include "props/Meat.h"
#include "props/MeatManager.h"
#include "props/RunningPumpkinPickup.h"
#include "rules/GlobalState.h"

#include <cmath>

namespace ocels {

namespace {

using Step = const ScenarioStep&;

nlohmann::json Vec(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// The name is optional and `nameAt` is the index where it would stand. A name that matches
// nothing, or an object without the component, gives null and does not fall back to the current
// monster, so a misspelt name in a script is reported.
CharlieManager* FindWalker(Engine& engine, const std::vector<std::string>& args, size_t nameAt) {
    Scene* scene = engine.activeScene();
    if (!scene) return nullptr;
    if (args.size() > nameAt) {
        GameObject* o = scene->FindIncludingInactive(args[nameAt]);
        return o ? o->GetComponent<CharlieManager>() : nullptr;
    }
    // The current monster may be of another kind, or there may be none; the cast turns both cases
    // into null.
    return dynamic_cast<CharlieManager*>(EnemyManager::Instance().CurrentEnemy());
}

// Inactive objects are searched too, so a pumpkin that is switched off can still be asked for its
// state.
RunningPumpkinFSM* FindPumpkin(Engine& engine, const std::string& name) {
    Scene* scene = engine.activeScene();
    GameObject* o = scene ? scene->FindIncludingInactive(name) : nullptr;
    return o ? o->GetComponent<RunningPumpkinFSM>() : nullptr;
}

// Whether the walker is in the travel phase the step waits for.
bool InPhase(const CharlieManager& m, const std::string& phase) {
    // This tests only that no trip is under way, so it also holds before one has begun. A script
    // that wants the end of a trip has to wait for "into" or "out" first.
    if (phase == "done") return !m.Travelling();
    if (!m.Travelling()) return false;
    // Out of a portal: it has been put at the portal it comes out of.
    GameObject* out = m.TeleportingPortal();
    // Distance is measured on the floor plan and height is left out. With the portal at (10, 0,
    // 4), a walker at (11, 2, 4) is 1 m away and counts as being there. While no portal to come
    // out of is set, this stays false.
    bool atOut = out && glm::length(glm::vec2(m.transform().position().x - out->transform.position().x,
                                              m.transform().position().z - out->transform.position().z)) < 1.5f;
    // A trip has just two phases here: until the walker stands at the portal it comes out of, it
    // counts as going "into" one.
    return phase == "out" ? atOut : !atOut;
}

// The phase word is checked before any frame runs, so a misspelt one fails at once and does not
// wait out the whole time.
std::optional<std::string> waitTravel(Step s, StepContext& c) {
    const std::string& phase = s.args[0];
    if (phase != "into" && phase != "out" && phase != "done") return "wait-travel takes into, out or done";
    float seconds;
    if (!ParseFloat(s.args[1], seconds) || seconds <= 0) return "wait-travel takes a time in seconds";
    int frames = FramesFor(seconds, c.frameTime);
    // The test comes before the frame, so a phase that already holds ends the step without playing
    // anything.
    for (int i = 0; i <= frames; ++i) {
        // Found again on each pass, since a frame may change the scene or the current monster and
        // a kept pointer would then be stale.
        CharlieManager* m = FindWalker(c.engine, s.args, 2);
        if (!m) return "there is no portal walker";
        if (InPhase(*m, phase)) return std::nullopt;
        c.runFrames(1);
    }
    return "after " + s.args[1] + " s the portal walker is not " + phase;
}

// The move goes through the monster's nav agent, so a monster without one is refused. No frame is
// run here: the monster reacts to its new place only when a later step plays on.
std::optional<std::string> placeMonster(Step s, StepContext& c) {
    glm::vec3 at;
    if (!ParseFloat(s.args[0], at.x) || !ParseFloat(s.args[1], at.y) || !ParseFloat(s.args[2], at.z))
        return "place-monster takes three numbers";
    Scene* scene = c.engine.activeScene();
    GameObject* o = s.args.size() > 3 && scene ? scene->FindIncludingInactive(s.args[3]) : nullptr;
    EnemyParent* m = o ? o->GetComponent<EnemyParent>() : EnemyManager::Instance().CurrentEnemy();
    if (!m || !m->agent) return "there is no such monster";
    m->agent->Warp(at);
    return std::nullopt;
}

std::optional<std::string> face(Step s, StepContext& c) {
    Scene* scene = c.engine.activeScene();
    GameObject* target = scene ? scene->Find(s.args[0]) : nullptr;
    GameObject* eyes = PlayerManager::Instance().PlayerCamera();
    if (!target || !eyes) return "no active object named '" + s.args[0] + "', or no player camera";
    glm::vec3 d = target->transform.position() - eyes->transform.position();
    // The arguments are x then z, so 0 degrees looks along +z and 90 along +x: a target 3 m along
    // each axis gives 45. The height difference is not used, and the pitch is set level below.
    float yaw = glm::degrees(std::atan2(d.x, d.z));
    auto* fpc = eyes->GetComponent<FirstPersonCamera>();
    if (!fpc) return "the player camera has no controller";
    fpc->SetAngles(yaw, 0.0f);
    // One frame is played so that the next step starts from a game that has already run with the
    // new view.
    c.runFrames(1);
    return std::nullopt;
}

std::optional<std::string> waitNear(Step s, StepContext& c) {
    float metres, seconds;
    if (!ParseFloat(s.args[1], metres) || !ParseFloat(s.args[2], seconds) || seconds <= 0)
        return "wait-near takes a distance and a time";
    GameObject* player = PlayerManager::Instance().Player();
    if (!player) return "the scene has no player";
    // The distance is tested before each frame, so an object that is already close enough ends the
    // step at once.
    for (int i = 0, frames = FramesFor(seconds, c.frameTime); i <= frames; ++i) {
        Scene* scene = c.engine.activeScene();
        GameObject* o = scene ? scene->Find(s.args[0]) : nullptr;
        if (!o) return "no active object named '" + s.args[0] + "'";
        // On the player's own level of the floor: a monster on the stairs above is not near yet.
        glm::vec3 d = o->transform.position() - player->transform.position();
        // Both limits are strict. An offset of (3, 0.2, 4) is 5 m on the floor plan, so it passes
        // for 6 metres but not for exactly 5.
        if (std::abs(d.y) < 0.5f && glm::length(glm::vec2(d.x, d.z)) < metres) return std::nullopt;
        c.runFrames(1);
    }
    return "after " + s.args[2] + " s '" + s.args[0] + "' is not within " + s.args[1] + " m of the player";
}

std::optional<RunningPumpkinFSM::State> ParsePumpkinState(const std::string& name) {
    return ParseEnum<RunningPumpkinFSM::State>(name);
}

std::optional<std::string> waitPumpkin(Step s, StepContext& c) {
    auto state = ParsePumpkinState(s.args[0]);
    float seconds;
    if (!state) return "unknown pumpkin state '" + s.args[0] + "'";
    if (!ParseFloat(s.args[1], seconds) || seconds <= 0) return "wait-pumpkin takes a time in seconds";
    for (int i = 0, frames = FramesFor(seconds, c.frameTime); i <= frames; ++i) {
        RunningPumpkinFSM* p = FindPumpkin(c.engine, s.args[2]);
        // A pumpkin that disappears during the wait ends the step with this message, and the
        // remaining time is not played.
        if (!p) return "there is no pumpkin named '" + s.args[2] + "'";
        if (p->CurrentState() == *state) return std::nullopt;
        c.runFrames(1);
    }
    return "after " + s.args[1] + " s the pumpkin is not " + s.args[0];
}

// Works as wait-pumpkin does, but moves the player before every frame, so the pumpkin is chased
// for as long as the wait lasts. The state tested is that of the named pumpkin.
std::optional<std::string> keepNear(Step s, StepContext& c) {
    auto state = ParsePumpkinState(s.args[1]);
    float seconds;
    if (!state) return "unknown pumpkin state '" + s.args[1] + "'";
    if (!ParseFloat(s.args[2], seconds) || seconds <= 0) return "keep-near takes a time in seconds";
    GameObject* player = PlayerManager::Instance().Player();
    if (!player) return "the scene has no player";
    for (int i = 0, frames = FramesFor(seconds, c.frameTime); i <= frames; ++i) {
        RunningPumpkinFSM* p = FindPumpkin(c.engine, s.args[0]);
        if (!p) return "there is no pumpkin named '" + s.args[0] + "'";
        // Tested before the player is moved, so once the state is reached the player stays where
        // the last frame left it.
        if (p->CurrentState() == *state) return std::nullopt;
        // A step behind it, as a player running after it would be.
        glm::vec3 at = p->transform().position() - p->transform().forward() * 1.0f;
        // A pumpkin at (4, 0, 6) facing (0, 0, 1) puts the player at (4, 0, 5). The player takes
        // the pumpkin's height as well, which keeps the two on one floor.
        if (auto* controller = player->GetComponent<FirstPersonController>()) controller->SetPosition(at);
        else player->transform.SetPosition(at);
        c.runFrames(1);
    }
    return "after " + s.args[2] + " s the pumpkin is not " + s.args[1];
}

// Shared by the expect steps; `what` begins both messages. A stock of 3 against "5" reads "the
// meat stock is 3, not 5", while a word that is no whole number in range is reported as a mistake
// in the script.
std::optional<std::string> expectCount(const std::string& what, const std::string& arg, int actual) {
    int n;
    if (!ParseWhole(arg, 0, 1000000, n)) return what + " takes a whole number from 0 to 1000000";
    if (n != actual) return what + " is " + std::to_string(actual) + ", not " + arg;
    return std::nullopt;
}

// With no scene the result is a null value. Otherwise the four lists are there even when empty,
// while single values and optional fields are written only when their source exists, so a reader
// must test for those keys.
nlohmann::json AgentsSection(Engine& engine) {
    nlohmann::json out;
    Scene* scene = engine.activeScene();
    if (!scene) return out;
    nlohmann::json portals = nlohmann::json::array();
    for (CharliePortal* p : scene->FindObjectsOfType<CharliePortal>(true)) {
        nlohmann::json j{{"name", p->gameObject().name},
                         {"active", p->gameObject().activeInHierarchy()},
                         {"position", Vec(p->transform().position())},
                         {"isNext", p->isNext}};
        if (p->GetEntryPoint()) j["entryPoint"] = Vec(p->GetEntryPoint()->position());
        portals.push_back(std::move(j));
    }
    out["portals"] = std::move(portals);
    nlohmann::json walkers = nlohmann::json::array();
    // Unlike portals, meat and pumpkins, walkers are searched without the flag for inactive
    // objects, and so their entries carry no "active" field.
    for (CharlieManager* m : scene->FindObjectsOfType<CharlieManager>()) {
        nlohmann::json j{{"name", m->gameObject().name}, {"travelling", m->Travelling()},
                         {"position", Vec(m->transform().position())}};
        if (m->WalkingPortal()) j["walkingPortal"] = m->WalkingPortal()->name;
        if (m->TeleportingPortal()) j["teleportingPortal"] = m->TeleportingPortal()->name;
        if (m->PreviousTeleportingPortal()) j["previousPortal"] = m->PreviousTeleportingPortal()->name;
        walkers.push_back(std::move(j));
    }
    out["portalWalkers"] = std::move(walkers);
    // Left out until the shader global has been set, so that a missing key can be told from a
    // transparency of 0.
    if (Shader::HasGlobal(CharlieManager::kTransparency))
        out["charlieTransparency"] = Shader::GetGlobalFloat(CharlieManager::kTransparency);
    if (auto* stock = scene->FindObjectOfType<MeatManager>()) out["meatStock"] = stock->GetAvailableMeat();
    nlohmann::json meat = nlohmann::json::array();
    for (Meat* m : scene->FindObjectsOfType<Meat>(true))
        meat.push_back({{"name", m->gameObject().name},
                        {"active", m->gameObject().activeInHierarchy()},
                        {"canBeCollected", m->canBeCollected},
                        {"position", Vec(m->transform().position())}});
    out["meat"] = std::move(meat);
    nlohmann::json pumpkins = nlohmann::json::array();
    for (RunningPumpkinFSM* p : scene->FindObjectsOfType<RunningPumpkinFSM>(true)) {
        nlohmann::json j{{"name", p->gameObject().name},
                         {"active", p->gameObject().activeInHierarchy()},
                         {"state", ToString(p->CurrentState())},
                         {"position", Vec(p->transform().position())}};
        if (auto* pickup = p->gameObject().GetComponent<RunningPumpkinPickup>()) j["pickups"] = pickup->num;
        if (p->TargetNode()) j["target"] = p->TargetNode()->name;
        pumpkins.push_back(std::move(j));
    }
    out["pumpkins"] = std::move(pumpkins);
    if (auto* score = scene->FindObjectOfType<Score>())
        out["results"] = {{"baseCoins", score->baseCoins}, {"earnedCoins", score->earnedCoins}};
    return out;
}

}  // namespace

// The two numbers after each usage text are the fewest and the most words the step takes. Handlers
// read that many without checking, so a change to a handler's arguments must be matched here.
void RegisterAgentSteps() {
    ScenarioSteps::Register("wait-travel", {"wait-travel into|out|done SECONDS [NAME]", 2, 3, waitTravel});
    ScenarioSteps::Register("face", {"face NAME", 1, 1, face});
    ScenarioSteps::Register("place-monster", {"place-monster X Y Z [NAME]", 3, 4, placeMonster});
    ScenarioSteps::Register("wait-near", {"wait-near NAME METRES SECONDS", 3, 3, waitNear});
    ScenarioSteps::Register("wait-pumpkin", {"wait-pumpkin STATE SECONDS NAME", 3, 3, waitPumpkin});
    ScenarioSteps::Register("keep-near", {"keep-near NAME STATE SECONDS", 3, 3, keepNear});
    // A scene without a meat stock is an error and does not count as a stock of 0, so "expect-meat
    // 0" cannot pass in the wrong level.
    ScenarioSteps::Register("expect-meat", {"expect-meat N", 1, 1, [](Step s, StepContext& c) -> std::optional<std::string> {
        Scene* scene = c.engine.activeScene();
        auto* stock = scene ? scene->FindObjectOfType<MeatManager>() : nullptr;
        if (!stock) return "the scene has no meat stock";
        return expectCount("the meat stock", s.args[0], stock->GetAvailableMeat());
    }});
    // The multiplier is a global value, so this step needs no scene.
    ScenarioSteps::Register("expect-multiplier", {"expect-multiplier N", 1, 1, [](Step s, StepContext&) {
        return expectCount("the coin multiplier", s.args[0], GlobalState::coinMultiplier);
    }});
    // A function's static is initialised once, so calling this function again does not add the
    // dump section a second time.
    static const bool sectionAdded = [] {
        GameBoot::AddDumpSection("agents", AgentsSection);
        return true;
    }();
    (void)sectionAdded;
}

}  // namespace ocels
