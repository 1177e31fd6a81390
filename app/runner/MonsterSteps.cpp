#include "app/runner/MonsterSteps.h"

#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "monsters/CustomRizuziFace.h"
#include "monsters/EnemyManager.h"
#include "monsters/EnemyParent.h"
#include "monsters/MonsterMath.h"
#include "player/PlayerManager.h"
#include "rules/Messages.h"

#include <climits>
#include <cmath>

namespace ocels {

namespace {

using Step = const ScenarioStep&;

EnemyParent* FindMonster(Engine& engine, const std::vector<std::string>& args, size_t nameAt) {
    Scene* scene = engine.activeScene();
    if (!scene) return nullptr;
    if (args.size() > nameAt) {
        GameObject* o = scene->FindIncludingInactive(args[nameAt]);
        return o ? o->GetComponent<EnemyParent>() : nullptr;
    }
    return EnemyManager::Instance().CurrentEnemy();
}

std::string Describe(const EnemyParent& m) { return m.gameObject().name + " is " + ToString(m.CurrentState()); }

std::optional<std::string> post(Step s, StepContext&) {
    auto kind = ParseEnum<Messages>(s.args[0]);
    if (!kind) return "unknown message kind '" + s.args[0] + "'";
    if (s.args.size() == 1) {
        MessageBus::Post(*kind);
        return std::nullopt;
    }
    const std::string& v = s.args[1];
    int number;
    float any;
    if (v == "true" || v == "false") MessageBus::Post(*kind, v == "true");
    else if (ParseWhole(v, INT_MIN, INT_MAX, number)) MessageBus::Post(*kind, number);
    // A number that is no int would have been read as text without a word.
    else if (ParseFloat(v, any)) return "'" + v + "' is not a whole number the message can carry";
    else MessageBus::Post(*kind, v);
    return std::nullopt;
}

std::optional<std::string> placePlayer(Step s, StepContext&) {
    glm::vec3 at;
    for (int i = 0; i < 3; ++i)
        if (!ParseNumber(s.args[i], -kMaxMetres, kMaxMetres, at[i]))
            return "place-player takes three numbers (metres, -100000 to 100000)";
    GameObject* player = PlayerManager::Instance().Player();
    if (!player) return "the scene has no player";
    if (auto* controller = player->GetComponent<FirstPersonController>()) controller->SetPosition(at);
    else player->transform.SetPosition(at);
    return std::nullopt;
}

std::optional<EnemyParent::State> ParseState(const std::string& name) { return ParseEnum<EnemyParent::State>(name); }

std::optional<std::string> waitMonster(Step s, StepContext& c) {
    auto state = ParseState(s.args[0]);
    float seconds;
    if (!state) return "unknown monster state '" + s.args[0] + "'";
    if (!ParseNumber(s.args[1], 0, kMaxRunSeconds, seconds) || seconds <= 0)
        return "wait-monster takes a time in seconds (above 0, at most 86400)";
    int frames = FramesFor(seconds, c.frameTime);
    for (int i = 0; i <= frames; ++i) {
        EnemyParent* m = FindMonster(c.engine, s.args, 2);
        if (!m) return "there is no such monster";
        if (m->CurrentState() == *state) return std::nullopt;
        c.runFrames(1);
    }
    EnemyParent* m = FindMonster(c.engine, s.args, 2);
    return "after " + s.args[1] + " s " + (m ? Describe(*m) : std::string("the monster is gone")) + ", not " + s.args[0];
}

std::optional<std::string> expectMonster(Step s, StepContext& c) {
    auto state = ParseState(s.args[0]);
    if (!state) return "unknown monster state '" + s.args[0] + "'";
    EnemyParent* m = FindMonster(c.engine, s.args, 1);
    if (!m) return "there is no such monster";
    if (m->CurrentState() != *state) return Describe(*m) + ", not " + s.args[0];
    return std::nullopt;
}

std::optional<std::string> expectAtFarthestNode(Step s, StepContext& c) {
    EnemyParent* m = FindMonster(c.engine, s.args, 0);
    GameObject* player = PlayerManager::Instance().Player();
    if (!m || !player) return "there is no monster or no player";
    GameObject* farthest = nullptr;
    float best = 0.0f;
    for (GameObject* node : c.engine.activeScene()->FindGameObjectsWithTag("node")) {
        float d = DistanceSquared(node->transform.position(), player->transform.position());
        if (d > best) {
            best = d;
            farthest = node;
        }
    }
    if (!farthest) return "the scene has no patrol node";
    glm::vec3 at = m->transform().position(), node = farthest->transform.position();
    float apart = glm::length(glm::vec2(at.x - node.x, at.z - node.z));
    // The agent stands on the mesh nearest the node, within its stopping distance.
    if (apart > m->targetReachedDistance)
        return m->gameObject().name + " stands " + std::to_string(apart) + " m from the farthest node '" +
               farthest->name + "'";
    return std::nullopt;
}

nlohmann::json VecJson(const glm::vec3& v) { return {v.x, v.y, v.z}; }

nlohmann::json MonstersSection(Engine& engine) {
    nlohmann::json out = nlohmann::json::array();
    Scene* scene = engine.activeScene();
    if (!scene) return out;
    for (EnemyParent* m : scene->FindObjectsOfType<EnemyParent>(true)) {
        nlohmann::json j{
            {"name", m->gameObject().name},
            {"behaviour", std::string(m->typeName())},
            {"objectActive", m->gameObject().activeInHierarchy()},
            {"awake", m->active()},
            {"state", ToString(m->CurrentState())},
            {"position", VecJson(m->transform().position())},
            {"patrolSpeed", m->PatrolSpeed()},
            {"chaseSpeed", m->ChaseSpeed()},
            {"playerDead", m->IsPlayerDead()},
        };
        if (m->agent) {
            j["agentSpeed"] = m->agent->speed;
            j["remainingDistance"] = m->agent->pathPending() ? -1.0f : m->agent->remainingDistance();
            j["velocity"] = VecJson(m->agent->velocity());
            j["pathCorners"] = m->agent->path().corners.size();
        }
        if (Transform* t = m->Target()) j["target"] = t->gameObject().name;
        // Rizuzi's mask: shown for the custom monster, with the player's picture on it.
        if (auto* face = m->gameObject().GetComponent<CustomRizuziFace>(); face && face->mask) {
            const Material& mask = *face->mask;
            j["mask"] = {
                {"active", face->customMask && face->customMask->activeSelf()},
                {"texture", mask.GetTexture("_MainTex")},
                {"offset", {mask.GetTextureOffset("_MainTex").x, mask.GetTextureOffset("_MainTex").y}},
                {"scale", {mask.GetTextureScale("_MainTex").x, mask.GetTextureScale("_MainTex").y}},
            };
        }
        out.push_back(std::move(j));
    }
    return out;
}

}  // namespace

void RegisterMonsterSteps() {
    ScenarioSteps::Register("post", {"post KIND [VALUE]", 1, 2, post});
    ScenarioSteps::Register("place-player", {"place-player X Y Z", 3, 3, placePlayer});
    ScenarioSteps::Register("wait-monster", {"wait-monster STATE SECONDS [NAME]", 2, 3, waitMonster});
    ScenarioSteps::Register("expect-monster", {"expect-monster STATE [NAME]", 1, 2, expectMonster});
    ScenarioSteps::Register("expect-monster-at-farthest-node",
                            {"expect-monster-at-farthest-node [NAME]", 0, 1, expectAtFarthestNode});
    static const bool sectionAdded = [] {
        GameBoot::AddDumpSection("monsters", MonstersSection);
        return true;
    }();
    (void)sectionAdded;
}

}  // namespace ocels
