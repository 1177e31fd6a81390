#include "app/runner/FlowSteps.h"

#include "app/runner/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/platform/PlaceholderVideo.h"
#include "game/MoneyBagsManager.h"
#include "game/OcelsManager.h"
#include "game/PauseManager.h"
#include "game/Vision.h"
#include "rules/GlobalState.h"

#include <cmath>

namespace ocels {

namespace {

using Step = const ScenarioStep&;
using Result = std::optional<std::string>;

// "on"/"yes" or "off"/"no"; nothing for anything else.
std::optional<bool> Switch(const std::string& word, const char* yes, const char* no) {
    if (word == yes) return true;
    if (word == no) return false;
    return std::nullopt;
}

template <class T>
T* Find(StepContext& c) {
    Scene* scene = c.engine.activeScene();
    return scene ? scene->FindObjectOfType<T>() : nullptr;
}

Result focus(Step s, StepContext& c) {
    auto back = Switch(s.args[0], "back", "lost");
    if (!back) return "focus takes lost or back";
    c.engine.SetApplicationFocus(*back);
    c.runFrames(1);
    return std::nullopt;
}

Result network(Step s, StepContext&) {
    auto on = Switch(s.args[0], "on", "off");
    if (!on) return "network takes on or off";
    // Installed once and kept: a scenario's network stays as it set it.
    static FakeNetwork fake;
    if (NetworkService::installed() != &fake) EngineServices::Install(EngineServices::Installed().With(&fake));
    fake.SetOnline(*on);
    return std::nullopt;
}

Result video(Step s, StepContext& c) {
    auto watch = Switch(s.args[0], "watch", "skip");
    if (!watch) return "video takes watch or skip";
    Scene* scene = c.engine.activeScene();
    GameObject* shown = scene ? scene->Find(PlaceholderVideo::kObjectName) : nullptr;
    if (!shown) return "no rewarded video is playing";
    if (!*watch) {
        shown->GetComponent<PlaceholderVideo>()->Skip();
        c.runFrames(1);
        return std::nullopt;
    }
    const int most = static_cast<int>(std::ceil(60.0f / c.frameTime));
    for (int i = 0; i < most; ++i) {
        c.runFrames(1);
        Scene* now = c.engine.activeScene();
        if (!now || !now->Find(PlaceholderVideo::kObjectName)) return std::nullopt;
    }
    return "the video did not end within a minute";
}

Result expectView(Step s, StepContext& c) {
    auto on = Switch(s.args[0], "on", "off");
    if (!on) return "expect-view takes on or off";
    auto* vision = Find<Vision>(c);
    if (!vision) return "the scene has no monster view";
    if (vision->isVisionActive != *on)
        return std::string("expected the monster's view ") + (*on ? "on" : "off") + " but it is " +
               (vision->isVisionActive ? "on" : "off");
    return std::nullopt;
}

Result expectOcels(Step s, StepContext& c) {
    int n;
    if (!ParseWhole(s.args[0], 0, 1000000, n)) return "expect-ocels takes a whole number from 0 to 1000000";
    auto* ocels = Find<OcelsManager>(c);
    if (!ocels) return "the scene has no ocel stock";
    if (ocels->GetAvailableOcels() != n)
        return "expected " + s.args[0] + " ocels but the player holds " + std::to_string(ocels->GetAvailableOcels());
    return std::nullopt;
}

Result expectBags(Step s, StepContext& c) {
    int n;
    if (!ParseWhole(s.args[0], 0, 1000000, n)) return "expect-bags takes a whole number from 0 to 1000000";
    if (!Find<MoneyBagsManager>(c)) return "the scene has no bags to find";
    if (GlobalState::collectedBags != n)
        return "expected " + s.args[0] + " bags found but the player has found " + std::to_string(GlobalState::collectedBags);
    return std::nullopt;
}

Result expectPaused(Step s, StepContext& c) {
    auto yes = Switch(s.args[0], "yes", "no");
    if (!yes) return "expect-paused takes yes or no";
    auto* pause = Find<PauseManager>(c);
    const bool paused = pause && pause->IsPaused();
    if (paused != *yes) return std::string("expected the game ") + (*yes ? "paused" : "running") + " but it is " +
                               (paused ? "paused" : "running");
    return std::nullopt;
}

}  // namespace

void RegisterFlowSteps() {
    ScenarioSteps::Register("focus", {"focus lost|back", 1, 1, focus});
    ScenarioSteps::Register("network", {"network on|off", 1, 1, network});
    ScenarioSteps::Register("video", {"video watch|skip", 1, 1, video});
    ScenarioSteps::Register("expect-view", {"expect-view on|off", 1, 1, expectView});
    ScenarioSteps::Register("expect-ocels", {"expect-ocels N", 1, 1, expectOcels});
    ScenarioSteps::Register("expect-paused", {"expect-paused yes|no", 1, 1, expectPaused});
    ScenarioSteps::Register("expect-bags", {"expect-bags N", 1, 1, expectBags});
}

}  // namespace ocels
