#include "services/CustomEvents.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "rules/GlobalState.h"


namespace ocels {

namespace {

std::string ActiveSceneName() {
    return Engine::Exists() ? Engine::Current().activeSceneName() : std::string();
}

}  // namespace

void CustomEvents::SendEvent(std::string_view eventName, const std::vector<AnalyticsValue>& args) {
    if (args.size() % 2 != 0) {
        Log::Error("Dict requires an even number of args");
    } else {
        for (size_t i = 0; i < args.size(); i += 2) {
            const auto* key = std::get_if<std::string>(&args[i]);
            if (!key) Log::Warn("analytics event '" + std::string(eventName) + "': a key is not a text");
            Add(key ? *key : ToText(args[i]), args[i + 1]);
        }
    }
    AddCommonParameters();
    AnalyticsService::Current().SendEvent(eventName, parameters);
    parameters.clear();
}

void CustomEvents::LevelLoaded() {
    AnalyticsService::Current().SendEvent("Scene loaded", {{"Scene name", ActiveSceneName()}});
}

void CustomEvents::Add(std::string key, AnalyticsValue value) {
    for (auto& [k, v] : parameters)
        if (k == key) {
            v = std::move(value);
            return;
        }
    parameters.emplace_back(std::move(key), std::move(value));
}

void CustomEvents::AddCommonParameters() {
    // The per-game counters only mean something in the levels that count them.
    const std::string scene = ActiveSceneName();
    if (scene == "Mansion" || scene == "Hospital") {
        Add("Collected bags", GlobalState::collectedBags);
        Add("Collected ocels", GlobalState::collectedOcels);
    }
    Add("Local time", LocalTime());
    Add("Time since the level load", Time::timeSinceLevelLoad());
    Add("Version", std::string(Application::version()));
}

std::string CustomEvents::LocalTime() { return Clock::LocalText("%d/%m/%Y %H:%M:%S"); }

}  // namespace ocels
