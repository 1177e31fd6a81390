#include "app/runner/TouchSteps.h"

#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/TouchControls.h"
#include "player/PlayerManager.h"
#include "player/TouchInputStatus.h"

#include <algorithm>

namespace ocels {

namespace {

using Step = const ScenarioStep&;

TouchPoint* Finger(int64_t id) {
    for (auto& t : Input::state().touches)
        if (t.id == id && !t.ended) return &t;
    return nullptr;
}

std::optional<std::string> ParseFinger(Step s, int64_t& id) {
    int n = 0;
    if (!ParseWhole(s.args[0], 0, 9, n)) return "'" + s.args[0] + "' is not a finger (0 to 9)";
    id = n;
    return std::nullopt;
}

std::optional<std::string> ParsePoint(Step s, size_t i, glm::vec2& p) {
    if (!ParseNumber(s.args[i], 0, 1, p.x) || !ParseNumber(s.args[i + 1], 0, 1, p.y))
        return "a touch point is two numbers from 0 to 1";
    return std::nullopt;
}

std::optional<std::string> touchDown(Step s, StepContext& c) {
    int64_t id = 0;
    glm::vec2 p{0.0f};
    if (auto e = ParseFinger(s, id)) return e;
    if (auto e = ParsePoint(s, 1, p)) return e;
    if (Finger(id)) return "finger " + s.args[0] + " is already down";
    auto& in = Input::state();
    in.touches.push_back({.position = p, .began = true, .id = id});
    in.touchUsed = true;
    c.runFrames(1);
    return std::nullopt;
}

std::optional<std::string> touchDrag(Step s, StepContext& c) {
    int64_t id = 0;
    glm::vec2 to{0.0f};
    float seconds = 0;
    if (auto e = ParseFinger(s, id)) return e;
    if (auto e = ParsePoint(s, 1, to)) return e;
    if (!ParseNumber(s.args[3], 0, kMaxRunSeconds, seconds)) return "'" + s.args[3] + "' is not a number of seconds";
    if (!Finger(id)) return "finger " + s.args[0] + " is not down";
    const glm::vec2 from = Finger(id)->position;
    const int frames = std::max(1, FramesFor(seconds, c.frameTime));
    for (int i = 1; i <= frames; ++i) {
        TouchPoint* t = Finger(id);
        if (!t) return "finger " + s.args[0] + " was lifted";
        const glm::vec2 p = from + (to - from) * (float(i) / float(frames));
        t->delta += p - t->position;
        t->position = p;
        c.runFrames(1);
    }
    return std::nullopt;
}

std::optional<std::string> touchUp(Step s, StepContext& c) {
    int64_t id = 0;
    if (auto e = ParseFinger(s, id)) return e;
    TouchPoint* t = Finger(id);
    if (!t) return "finger " + s.args[0] + " is not down";
    t->ended = true;
    c.runFrames(1);
    return std::nullopt;
}

nlohmann::json TouchSection(Engine& engine) {
    nlohmann::json out = nlohmann::json::object();
    Scene* scene = engine.activeScene();
    if (!scene) return out;
    if (auto* status = scene->FindObjectOfType<TouchInputStatus>(true))
        out["controls"] = {{"shown", status->shown()}, {"inputOn", status->inputOn()}};
    if (auto* stick = scene->FindObjectOfType<TouchJoystick>(true)) {
        glm::vec2 c = stick->Centre();
        out["joystick"] = {{"active", stick->gameObject().activeInHierarchy()},
                           {"interactable", stick->interactable},
                           {"visible", stick->visible()},
                           {"centre", {c.x, c.y}},
                           {"axes", {stick->axes().x, stick->axes().y}}};
    }
    if (auto* region = scene->FindObjectOfType<TouchRegion>(true)) out["region"] = {{"interactable", region->interactable}};
    if (auto* pad = scene->FindObjectOfType<TouchPad>(true)) out["pad"] = {{"interactable", pad->interactable}};
    auto* players = scene->FindObjectOfType<PlayerManager>();
    if (GameObject* player = players ? players->Player() : nullptr) {
        glm::vec3 p = player->transform.position();
        out["player"] = {{"position", {p.x, p.y, p.z}}, {"yaw", player->transform.eulerAngles().y}};
    }
    return out;
}

}  // namespace

void RegisterTouchSteps() {
    ScenarioSteps::Register("touch-down", {"touch-down ID X Y", 3, 3, touchDown});
    ScenarioSteps::Register("touch-drag", {"touch-drag ID X Y SECONDS", 4, 4, touchDrag});
    ScenarioSteps::Register("touch-up", {"touch-up ID", 1, 1, touchUp});
    static const bool sectionAdded = [] {
        GameBoot::AddDumpSection("touch", TouchSection);
        return true;
    }();
    (void)sectionAdded;
}

}  // namespace ocels
