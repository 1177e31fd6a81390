#include "app/runner/ScenarioRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Widgets.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <set>

namespace ocels {

namespace {
// Held input of the running scenario: applied before every frame it steps.
struct Held {
    std::map<std::string, int> keys;  // key -> frames left
    glm::vec2 walk{0.0f};
    int walkFrames = 0;
};
Held& held() {
    static Held h;
    return h;
}
}  // namespace

int FramesFor(float seconds, float frameTime) {
    if (!(seconds > 0) || !(frameTime > 0)) return 0;
    const double frames = std::round(std::min(seconds, kMaxRunSeconds) / static_cast<double>(frameTime));
    return std::max(1, static_cast<int>(std::min(frames, static_cast<double>(INT_MAX))));
}

bool ParseFloat(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool ParseNumber(const std::string& text, float min, float max, float& out) {
    float v = 0;
    if (!ParseFloat(text, v) || v < min || v > max) return false;
    out = v;
    return true;
}

bool ParseWhole(const std::string& text, int min, int max, int& out) {
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || stop != end || v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
}

ScenarioRunner::ScenarioRunner(Engine& engine, float frameTime, std::function<void()> printDump,
                               std::function<bool()> stepFrame)
    : engine_(engine), frameTime_(frameTime), printDump_(std::move(printDump)), stepFrame_(std::move(stepFrame)) {
    if (!stepFrame_) stepFrame_ = [this] {
        // No window here to turn keys into button clicks: the keys that went down press
        // their buttons as a window's would (Left Shift the sprint, Escape the pause).
        if (Scene* scene = engine_.activeScene()) {
            const std::set<std::string> pressed = Input::state().pressed;  // a click may change it
            for (const auto& key : pressed) ClickShortcut(*scene, key);
        }
        engine_.Step(frameTime_);
        return true;
    };
}

void ScenarioRunner::RunFrames(int frames) {
    auto& h = held();
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) {
        auto& in = Input::state();
        for (auto it = h.keys.begin(); it != h.keys.end();) {
            if (it->second-- > 0) {
                if (!in.held.count(it->first)) in.pressed.insert(it->first);
                in.held.insert(it->first);
                ++it;
            } else {
                in.held.erase(it->first);
                it = h.keys.erase(it);
            }
        }
        if (h.walkFrames > 0) {
            in.move = h.walk;
            if (--h.walkFrames == 0) h.walk = glm::vec2(0.0f);
        } else {
            in.move = glm::vec2(0.0f);
        }
        if (!stepFrame_()) break;
    }
}

std::optional<std::string> ScenarioRunner::Run(const Scenario& scenario) {
    held() = Held{};
    std::function<void(int)> frames = [this](int n) { RunFrames(n); };
    for (const auto& step : scenario.steps) {
        const auto* entry = ScenarioSteps::Find(step.verb);
        if (!entry) return scenario.file + ":" + std::to_string(step.line) + ": unknown step '" + step.verb + "'";
        StepContext ctx{engine_, frameTime_, frames, printDump_};
        if (auto err = entry->handler(step, ctx)) return scenario.file + ":" + std::to_string(step.line) + ": " + *err;
        if (engine_.quitRequested()) break;
    }
    held() = Held{};
    Input::state().held.clear();
    Input::state().move = glm::vec2(0.0f);
    return std::nullopt;
}

void ScenarioRunner::RegisterCoreSteps() {
    using Step = const ScenarioStep&;
    auto seconds = [](Step s, size_t i, float& out) -> std::optional<std::string> {
        if (!ParseNumber(s.args[i], 0, kMaxRunSeconds, out))
            return "'" + s.args[i] + "' is not a number of seconds (0 to " + std::to_string(int(kMaxRunSeconds)) + ")";
        return std::nullopt;
    };
    ScenarioSteps::Register("load", {"load SCENE", 1, 1, [](Step s, StepContext& c) -> std::optional<std::string> {
        if (!Engine::HasScene(s.args[0])) return "unknown scene '" + s.args[0] + "'";
        // At once: a script's load is the newest request, whatever the scene it leaves had
        // queued. The new scene has had no frame yet when the next step begins.
        c.engine.LoadSceneNow(s.args[0]);
        return std::nullopt;
    }});
    ScenarioSteps::Register("wait", {"wait SECONDS", 1, 1, [seconds](Step s, StepContext& c) -> std::optional<std::string> {
        float t = 0;
        if (auto e = seconds(s, 0, t)) return e;
        c.runFrames(FramesFor(t, c.frameTime));
        return std::nullopt;
    }});
    ScenarioSteps::Register("frames", {"frames N", 1, 1, [](Step s, StepContext& c) -> std::optional<std::string> {
        int n;
        if (!ParseWhole(s.args[0], 0, kMaxRunFrames, n))
            return "'" + s.args[0] + "' is not a frame count (0 to " + std::to_string(kMaxRunFrames) + ")";
        c.runFrames(n);
        return std::nullopt;
    }});
    ScenarioSteps::Register("hold", {"hold KEY SECONDS", 2, 2, [seconds](Step s, StepContext& c) -> std::optional<std::string> {
        float t = 0;
        if (auto e = seconds(s, 1, t)) return e;
        int n = FramesFor(t, c.frameTime);
        held().keys[s.args[0]] = n;
        c.runFrames(n + 1);  // the extra frame releases the key
        return std::nullopt;
    }});
    ScenarioSteps::Register("walk", {"walk X Y SECONDS", 3, 3, [seconds](Step s, StepContext& c) -> std::optional<std::string> {
        float x = 0, y = 0, t = 0;
        if (!ParseFloat(s.args[0], x) || !ParseFloat(s.args[1], y) || std::abs(x) > 1 || std::abs(y) > 1)
            return "walk axes must be numbers from -1 to 1";
        if (auto e = seconds(s, 2, t)) return e;
        held().walk = {x, y};
        held().walkFrames = FramesFor(t, c.frameTime);
        c.runFrames(held().walkFrames);
        return std::nullopt;
    }});
    ScenarioSteps::Register("look", {"look YAW PITCH", 2, 2, [](Step s, StepContext& c) -> std::optional<std::string> {
        float yaw = 0, pitch = 0;
        if (!ParseNumber(s.args[0], -kMaxDegrees, kMaxDegrees, yaw) ||
            !ParseNumber(s.args[1], -kMaxDegrees, kMaxDegrees, pitch))
            return "look takes two angles in degrees (-3600 to 3600)";
        Input::state().turn = {yaw, pitch};
        c.runFrames(1);
        return std::nullopt;
    }});
    ScenarioSteps::Register("tap", {"tap", 0, 0, [](Step, StepContext& c) -> std::optional<std::string> {
        Input::state().pointerCaptured = true;
        Input::state().pointerDown = true;
        c.runFrames(1);
        return std::nullopt;
    }});
    ScenarioSteps::Register("press", {"press WIDGET", 1, 1, [](Step s, StepContext& c) -> std::optional<std::string> {
        Scene* scene = c.engine.activeScene();
        GameObject* o = scene ? scene->Find(s.args[0]) : nullptr;
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        if (!b) return "no active button named '" + s.args[0] + "'";
        if (!b->interactable) return "button '" + s.args[0] + "' is not interactable";
        b->Click();
        c.runFrames(1);
        return std::nullopt;
    }});
    ScenarioSteps::Register("dump", {"dump", 0, 0, [](Step, StepContext& c) -> std::optional<std::string> {
        c.printDump();
        return std::nullopt;
    }});
    ScenarioSteps::Register("expect-scene", {"expect-scene NAME", 1, 1, [](Step s, StepContext& c) -> std::optional<std::string> {
        if (c.engine.activeSceneName() != s.args[0])
            return "expected scene '" + s.args[0] + "' but '" + c.engine.activeSceneName() + "' is active";
        return std::nullopt;
    }});
}

}  // namespace ocels
