#include "app/runner/GameBoot.h"

#include "app/runner/AgentSteps.h"
#include "app/runner/FlowSteps.h"
#include "app/runner/GameStart.h"
#include "app/runner/MenuSteps.h"
#include "app/runner/MonsterSteps.h"
#include "app/runner/PlayerSteps.h"
#include "app/runner/TouchSteps.h"
#include "app/runner/PotionSteps.h"
#include "app/runner/MechanismSteps.h"
#include "app/runner/PropSteps.h"
#include "app/runner/ScenarioRunner.h"
#include "app/runner/StoreSteps.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/level/LevelScenes.h"
#include "engine/nav/NavMesh.h"
#include "engine/bundle/BuiltInBundleKey.h"
#include "engine/bundle/ContentBundles.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/JsonlAnalytics.h"
#include "engine/platform/Toast.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefsDatabase.h"
#include "engine/store/SecurePrefs.h"
#include "game/RegisterGame.h"
#include "rules/DesktopSettings.h"
#include "rules/GlobalState.h"

namespace ocels {

namespace {
std::vector<std::pair<std::string, GameBoot::DumpSection>>& sections() {
    static std::vector<std::pair<std::string, GameBoot::DumpSection>> s;
    return s;
}

// "select level=Mansion monster=Rizuzi mode=STANDARD difficulty=Normal"
std::optional<std::string> selectStep(const ScenarioStep& s, StepContext&) {
    for (const auto& arg : s.args) {
        auto eq = arg.find('=');
        if (eq == std::string::npos) return "'" + arg + "' is not key=value";
        std::string key = arg.substr(0, eq), value = arg.substr(eq + 1);
        auto bad = [&] { return std::optional<std::string>("unknown " + key + " '" + value + "'"); };
        if (key == "level") {
            auto l = ParseEnum<Level>(value);
            if (!l) return bad();
            GlobalState::level = *l;
            GlobalState::level2 = static_cast<Level2>(*l);
        } else if (key == "monster" || key == "enemy") {
            auto e = ParseEnum<Enemy>(value);
            if (!e) return bad();
            GlobalState::enemy = *e;
        } else if (key == "mode") {
            auto m = ParseEnum<Mode>(value);
            if (!m) return bad();
            GlobalState::mode = *m;
        } else if (key == "difficulty") {
            auto d = ParseEnum<Difficulty>(value);
            if (!d) return bad();
            GlobalState::difficulty = *d;
        } else {
            return "unknown selection key '" + key + "' (level, monster, mode, difficulty)";
        }
    }
    return std::nullopt;
}

void registerScenes() {
    RegisterGame();
    // A plain scene so that a start with nothing else built still has somewhere to go.
    if (!Engine::HasScene(GameBoot::kFirstScene)) Engine::RegisterScene(GameBoot::kFirstScene, [](Scene&) {});
}

void registerSteps() {
    ScenarioRunner::RegisterCoreSteps();
    RegisterGameSteps();
    ScenarioSteps::Register("select", {"select level=L monster=M mode=MODE difficulty=D", 1, 4, selectStep});
    RegisterMonsterSteps();
    RegisterAgentSteps();
    RegisterPlayerSteps();
    RegisterTouchSteps();
    RegisterPropSteps();
    RegisterMechanismSteps();
    RegisterFlowSteps();
    RegisterStoreSteps();
    RegisterPotionSteps();
    RegisterMenuSteps();
}

// Events go to the data folder's log, and are kept for the dump of this run.
class RecordingAnalytics : public AnalyticsService {
public:
    void SendEvent(std::string_view name, const AnalyticsParams& params) override {
        log.SendEvent(name, params);
        nlohmann::json p = nlohmann::json::object();
        for (auto& param : params) std::visit([&](auto& x) { p[param.first] = x; }, param.second);
        sent.push_back({{"event", name}, {"params", p}});
    }
    JsonlAnalytics log;
    nlohmann::json sent = nlohmann::json::array();
};

RecordingAnalytics* s_analytics = nullptr;
}  // namespace

struct GameBoot::Impl {
    std::unique_ptr<PrefsDatabase> prefs;
    std::unique_ptr<RecordingAnalytics> analytics;
};

GameBoot::GameBoot(const Options& options) : impl_(std::make_unique<Impl>()) {
    if (!options.dataDir.empty()) DataFolder::SetOverride(options.dataDir);
    NavMesh::SetCacheFolder(DataFolder::CacheFolder() / "navmesh");
    // Level bundles are checked against the key this program was built with.
    ContentBundles::SetPublicKey(BuiltInBundleKey());
    Random::InitState(options.seed);
    impl_->prefs = PrefsDatabase::Open(DataFolder::Path());
    impl_->analytics = std::make_unique<RecordingAnalytics>();
    // The game's services, installed once: the stores on disk and the recorded analytics.
    // Ads, the network check and the clock stay as they are (a test may have put fakes
    // there; otherwise the placeholder ads, the interface check and the system clock).
    EngineServices services = EngineServices::Installed();
    services.plainPrefs = &impl_->prefs->plain();
    services.securePrefs = &impl_->prefs->secure();
    services.analytics = impl_->analytics.get();
    EngineServices::Install(services);
    // Told once, at the start, when this run's progress cannot be kept, and once when coins
    // could not be stored.
    impl_->prefs->OnNotice([](const std::string& text) { Toast::Show(text); });
    s_analytics = impl_->analytics.get();
    Localization::Load(Localization::AssetsDir() + "/i18n/en.json");
    if (Engine::Exists()) Engine::Current().onLateFrame.push_back([] { Audio::Update(); });
    registerScenes();
    registerSteps();
    // The player's options: the stored ones, then the file they may have edited.
    DesktopSettings::Reset();
    DesktopSettings::Load();
}

void GameBoot::RegisterScenarioSteps() { registerSteps(); }

GameBoot::~GameBoot() {
    DesktopSettings::Reset();
    NavMesh::SetCacheFolder({});
    AnalyticsService::SetCurrent(nullptr);
    s_analytics = nullptr;
}

nlohmann::json GameBoot::StoredPreferences() {
    auto table = [](PrefsBackend& store) {
        nlohmann::json out = nlohmann::json::object();
        for (auto& key : store.Keys())
            if (auto v = store.Get(key)) std::visit([&](auto& x) { out[key] = x; }, *v);
        return out;
    };
    return {{"plain", table(PlayerPrefs::backend())}, {"protected", table(SecurePrefs::backend())}};
}
nlohmann::json GameBoot::AnalyticsEvents() { return s_analytics ? s_analytics->sent : nlohmann::json::array(); }

void GameBoot::AddDumpSection(std::string name, DumpSection maker) {
    sections().emplace_back(std::move(name), std::move(maker));
}
const std::vector<std::pair<std::string, GameBoot::DumpSection>>& GameBoot::DumpSections() { return sections(); }

}  // namespace ocels
