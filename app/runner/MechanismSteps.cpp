#include "app/runner/MechanismSteps.h"

#include "app/runner/GameBoot.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/level/LevelScenes.h"
#include "props/FullscreenStoryObject.h"
#include "props/Lamp.h"
#include "props/ShakingItem.h"
#include "props/StaticTv.h"
#include "props/LessonBreakManager.h"
#include "props/MapManager.h"
#include "props/Portrait.h"
#include "props/PortraitsMinigame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace ocels {

namespace {

using Step = const ScenarioStep&;

constexpr size_t kSoundsDumped = 400;

// The sitters in the order the sketches hang, read off the slots as a player would.
std::vector<int> SketchOrder(const PortraitsMinigame& game) {
    std::vector<int> order;
    for (const Transform* slot : game.slots)
        for (int sitter = 0; sitter < PortraitsMinigame::kPortraits && slot; ++sitter)
            if (const GameObject* s = game.sketches[static_cast<size_t>(sitter)];
                s && glm::distance(s->transform.position(), slot->position()) < 1e-3f)
                order.push_back(sitter);
    return order;
}

std::optional<std::string> turnPortraits(Step s, StepContext& c) {
    if (s.args[0] != "right" && s.args[0] != "wrong") return "turn-portraits takes right or wrong, not '" + s.args[0] + "'";
    Scene* scene = c.engine.activeScene();
    auto* game = scene ? scene->FindObjectOfType<PortraitsMinigame>() : nullptr;
    if (!game) return std::string("the scene has no portrait puzzle");
    std::vector<int> order = SketchOrder(*game);
    if (order.size() != PortraitsMinigame::kPortraits) return std::string("the sketches do not hang in their slots");
    if (s.args[0] == "wrong") std::swap(order[2], order[3]);
    const auto* tap = ScenarioSteps::Find("tap-object");
    if (!tap) return std::string("no tap-object step to tap with");
    for (int sitter : order) {
        const Portrait* portrait = nullptr;
        for (const Portrait* p : scene->FindObjectsOfType<Portrait>())
            if (p->portraitIndex == sitter) portrait = p;
        if (!portrait) return "no portrait of sitter " + std::to_string(sitter);
        ScenarioStep press{s.line, "tap-object", {portrait->gameObject().name}};
        if (auto error = tap->handler(press, c)) return error;
        c.runFrames(static_cast<int>(0.6f / c.frameTime));
    }
    return std::nullopt;
}

// A level file outside the game's levels (a test's fixture), loaded as the scene `name`.
std::optional<std::string> loadLevel(Step s, StepContext& c) {
    namespace fs = std::filesystem;
    fs::path path(s.args[0]);
    // Relative to the tree the game's levels folder stands in.
    if (path.is_relative()) path = fs::path(LevelScenes::LevelsDir()).parent_path() / path;
    std::error_code ec;
    if (path.extension() != ".level" || !fs::is_regular_file(path, ec)) return "no level file " + path.string();
    const std::string name = s.args[1], file = path.string();
    Engine::RegisterScene(name, [file](Scene& scene) { LevelScenes::Load(file, scene); });
    // At once, as `load` does: whatever the scene it leaves had queued comes after.
    c.engine.LoadSceneNow(name);
    return std::nullopt;
}

nlohmann::json MechanismsSection(Engine& engine) {
    nlohmann::json out = nlohmann::json::object();
    Scene* scene = engine.activeScene();
    if (!scene) return out;
    if (auto* game = scene->FindObjectOfType<PortraitsMinigame>(true)) {
        nlohmann::json wardrobe = nullptr;
        if (game->wardrobe) {
            const glm::vec3 at = game->wardrobe->transform.position();
            wardrobe = {at.x, at.y, at.z};
        }
        out["portraits"] = {{"order", game->portraitsOrder}, {"sketchOrder", SketchOrder(*game)},
                            {"chosen", game->portraitsChosen}, {"solved", game->solved()}, {"wardrobe", wardrobe}};
    }
    if (auto* map = scene->FindObjectOfType<MapManager>(true)) {
        // Where a shown mark sits on the screen (its centre), or null while hidden.
        auto place = [](const GameObject* o) -> nlohmann::json {
            const Widget* w = o ? o->GetComponent<Image>() : nullptr;
            if (!w || !o->activeInHierarchy()) return nullptr;
            const Rect r = w->ScreenRect();
            return {r.x + r.width / 2, r.y + r.height / 2};
        };
        nlohmann::json shadows = nlohmann::json::object();
        for (const GameObject* mark : map->shadowMarks()) shadows[mark->name] = place(mark);
        out["map"] = {{"open", map->IsOpen()}, {"floor", map->shownFloor()}, {"shadows", shadows},
                      {"player", place(map->playerMark ? &map->playerMark->gameObject() : nullptr)}};
    }
    if (auto* story = scene->FindObjectOfType<FullscreenStoryObject>(true)) out["story"] = {{"shown", story->IsShown()}};
    auto list = [](auto components, auto fields) {
        nlohmann::json items = nlohmann::json::array();
        for (auto* c : components) {
            nlohmann::json item = fields(*c);
            item["name"] = c->gameObject().name;
            items.push_back(item);
        }
        return items;
    };
    out["lamps"] = list(scene->FindObjectsOfType<Lamp>(true), [](const Lamp& l) {
        return nlohmann::json{{"flickering", l.isEnemyOnTheSameFloor}};
    });
    out["shakingItems"] = list(scene->FindObjectsOfType<ShakingItem>(true), [](const ShakingItem& i) {
        const glm::vec3 at = i.transform().position();
        const bool still = glm::abs(glm::dot(i.transform().rotation(), i.initialRotation)) > 0.99999f &&
                           glm::distance(at, i.initialPosition) < 1e-4f;
        return nlohmann::json{{"shaking", i.isShaking}, {"atRest", still}};
    });
    out["televisions"] = list(scene->FindObjectsOfType<StaticTv>(true), [](const StaticTv& t) {
        return nlohmann::json{{"static", t.isStaticOn}};
    });
    if (auto* clock = scene->FindObjectOfType<LessonBreakManager>(true))
        out["school"] = {{"lesson", clock->LessonInProgress()}, {"timeLeft", clock->TimeLeft()}};
    return out;
}

nlohmann::json SoundsSection(Engine&) {
    nlohmann::json out = nlohmann::json::array();
    const RecordingAudioBackend* recorder = Audio::recorder();
    if (!recorder) return out;
    const auto& events = recorder->events();
    size_t plays = 0;
    auto from = events.end();
    while (from != events.begin() && plays < kSoundsDumped)
        if ((--from)->kind == AudioEvent::Kind::Play) ++plays;
    for (auto it = from; it != events.end(); ++it)
        if (it->kind == AudioEvent::Kind::Play)
            out.push_back({{"group", it->group}, {"variation", it->variation}, {"time", it->time}});
    return out;
}

}  // namespace

void RegisterMechanismSteps() {
    ScenarioSteps::Register("load-level", {"load-level FILE SCENE", 2, 2, loadLevel});
    ScenarioSteps::Register("turn-portraits", {"turn-portraits right|wrong", 1, 1, turnPortraits});
    static const bool sectionsAdded = [] {
        GameBoot::AddDumpSection("mechanisms", MechanismsSection);
        GameBoot::AddDumpSection("sounds", SoundsSection);
        return true;
    }();
    (void)sectionsAdded;
}

}  // namespace ocels
