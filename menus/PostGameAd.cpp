#include "menus/PostGameAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "menus/LoadProgress.h"
#include "menus/ScreenBuilder.h"
#include "rules/GameConfig.h"
#include "rules/GlobalState.h"
#include "services/CustomEvents.h"
#include "services/LevelFinishedEvent.h"

#include <algorithm>

namespace ocels {

namespace {

void SetText(Text* t, std::string text) {
    if (t) t->text = std::move(text);
}

void SetFill(Image* image, float amount) {
    if (image) image->fillAmount = amount;
}

// The levels whose first entry sets `inLevel` on the way in (every level but the
// Mansion and the Prison, and the two levels that no longer have a scene).
bool EntersWithInLevel(Level l) {
    switch (l) {
        case Level::Schoolv2: case Level::garge: case Level::HOSPITALv2: case Level::Factory:
        case Level::Hospital: case Level::FOREST: case Level::MonsterHospital: case Level::MonsterCastle:
        case Level::DesertedForest: case Level::OldVillage: case Level::SkullsVillage:
        case Level::TheNewHospital: case Level::MilitaryDistrict: case Level::oldcity:
            return true;
        default:
            return false;
    }
}

}  // namespace

const std::array<PostGameAd::LevelEntry, 16>& PostGameAd::Entries() {
    static const std::array<LevelEntry, 16> rows{{
        {Level::Mansion, &map1, 0, "Mansion"},
        {Level::Hospital, &map2, 1, "Hospital"},
        {Level::HOSPITALv2, &map3, 2, "HOSPITALv2"},
        {Level::FOREST, &map4, 3, "FOREST"},
        {Level::Factory, &map5, 4, "Factory"},
        {Level::Schoolv2, &map6, 5, "Schoolv2"},
        {Level::garge, &map7, 6, "garge"},
        {Level::MonsterHospital, &map8, 7, "MonsterHospital"},
        {Level::MonsterCastle, &map9, 8, "MonsterCastle"},
        {Level::DesertedForest, &map10, 9, "DesertedForest"},
        {Level::OldVillage, &map11, 10, "OldVillage"},
        {Level::SkullsVillage, &map12, 11, "SkullsVillage"},
        {Level::TheNewHospital, &map13, 12, "TheNewHospital"},
        {Level::MilitaryDistrict, &map14, 13, "MilitaryDistrict"},
        {Level::oldcity, &map15, 14, "oldcity"},
        {Level::Prison, &map16, 15, "Prison"},
    }};
    return rows;
}

const PostGameAd::LevelEntry* PostGameAd::EntryOf(Level level) {
    for (const auto& row : Entries())
        if (row.level == level) return &row;
    return nullptr;
}

void PostGameAd::ResetFlagsForTests() {
    for (const auto& row : Entries()) *row.flag = false;
}

std::string PostGameAd::Objective(Difficulty d) {
    // Hard and Nightmare both ask for 30.
    int bags = GameConfig::GetBagsToCollect(d).value_or(30);
    return "Find " + std::to_string(bags) + " bags to win";
}

void PostGameAd::Awake() {
    // Read before the loading task runs: taking the road out clears the flag at once.
    const bool quitting = GlobalState::quitToMenu;
    CloseHouseAd();
    ShowBackgrounds();
    SetText(TEC, Objective(GlobalState::difficulty));
    SetText(pleaseWait, "10%");
    StartCoroutine(StagedBar());
    if (quitting) SendQuitEvent();
    // TODO: keep the screen awake once the engine has a screen-sleep setting.
    SetShown(continueButton, false);
    SetText(pleaseWait, Localization::Get("PleaseWait"));
    label.clear();
}

void PostGameAd::Update() {
    if (!GlobalState::inLevel && GlobalState::level == Level::Mansion) sceneToLoad = "Mansion";
}

void PostGameAd::ShowBackgrounds() {
    using G = GlobalState;
    auto showInstead = [this](GameObject* picture) {
        SetShown(picture, true);
        SetShown(sa_, false);
    };
    if (G::mode == Mode::HALLOWEEN) showInstead(an);
    if (G::mode == Mode::ENDLESS) showInstead(endless);
    if (G::enemy == Enemy::Sandbox) showInstead(sandbox);
    if (G::level == Level::Hospital) showInstead(hospital);
    if (G::level == Level::Schoolv2) SetShown(school, true);
    if (G::level == Level::FOREST) SetShown(forest, true);
    if (G::level == Level::HOSPITALv2) SetShown(hospital2, true);
    if (G::level == Level::Factory) SetShown(snow, true);
    if (G::level == Level::Mansion) SetShown(mansion, true);
    if (G::level == Level::garge) SetShown(garg, true);
    const int first = static_cast<int>(Level::MonsterHospital);
    const int i = static_cast<int>(G::level) - first;
    if (i >= 0 && i < static_cast<int>(newlevels.size())) SetShown(newlevels[static_cast<size_t>(i)], true);
}

void PostGameAd::CloseHouseAd() {
    SetShown(loadingPanel, true);
    SetShown(houseAds, false);
    AdClosedContinue();
    CustomEvents::SendEvent("House ad closed");
}

void PostGameAd::ShowHouseAds() {
    if (houseAdsAlreadyShown) return;
    houseAdsAlreadyShown = true;
    SetShown(loadingPanel, false);
    SetShown(houseAds, true);
    CustomEvents::SendEvent("House ad shown");
}

void PostGameAd::SendQuitEvent() { LevelFinishedEvent::Send("Quit to menu"); }

void PostGameAd::AdClosedContinue() {
    if (isLoading) return;
    SetShown(continueButton, false);
    isLoading = true;
    SetText(pleaseWait, "0%");
    StartCoroutine(MainLoading());
}

bool PostGameAd::ChooseRoad() {
    using G = GlobalState;
    if (!G::inLevel && EntersWithInLevel(G::level)) {
        G::inLevel = true;
        return EnterLevel(*EntryOf(G::level));
    }
    // The Prison is a way in whatever inLevel says, but not after its own game: a win or a
    // quit there leaves for the results or the menu (else the player would be sent
    // straight back into the cells).
    if (G::level == Level::Prison && !G::gameWon && !G::quitToMenu) {
        // The first-run level shows no objective and counts as a way in.
        if (TEC) TEC->gameObject().SetActive(false);
        G::inLevel = false;
        return EnterLevel(*EntryOf(Level::Prison));
    }
    if (G::inLevel || G::level != Level::Mansion || G::gameWon) {
        sceneToLoad = LeavingScene();
        return true;
    }
    // Entering the Mansion leaves inLevel clear: the way out is told by gameWon.
    return EnterLevel(*EntryOf(Level::Mansion));
}

bool PostGameAd::EnterLevel(const LevelEntry& entry) {
    GameObject* loader = alllevels[static_cast<size_t>(entry.k)];
    const bool first = !*entry.flag;
    *entry.flag = true;
    if (first && loader) {
        // The loader fetches or reads the level's content and opens the scene itself; a
        // load of the same scene beside it would build the level twice.
        loader->SetActive(true);
        return false;
    }
    // Opened by name: the background load is the opening, so the bar follows it.
    sceneToLoad = entry.scene;
    return true;
}

std::string PostGameAd::LeavingScene() {
    using G = GlobalState;
    std::string next;
    if (G::quitToMenu) {
        next = "MenuLoader";
    } else {
        next = G::gameWon || G::mode == Mode::ENDLESS ? "Win" : "Over";
    }
    G::gameWon = false;
    G::quitToMenu = false;
    return next;
}

void PostGameAd::ShowNoScene(const std::string& scene) {
    Log::Error("PostGameAd: the game has no scene '" + scene + "'; the player is offered the way back to the menu");
    noScene_ = true;
    SetShown(loadingPanel, false);
    SetShown(noScenePanel, true);
    SetText(noSceneText, Localization::Get("LevelMissing") + " (" + scene + ")");
}

void PostGameAd::BackToMenu() {
    // Nothing was entered: the next road starts from the menu again.
    GlobalState::inLevel = false;
    Engine::Current().LoadScene("MenuLoader");
}

Task PostGameAd::MainLoading() {
    const float shownAt = Time::time();
    if (ChooseRoad()) {
        async_ = Engine::Current().LoadSceneAsync(sceneToLoad);
        // A load that could never finish would leave the player on this screen for good.
        if (!async_) ShowNoScene(sceneToLoad);
        // On the way into a level the objective stays up long enough to be read, however
        // quickly the level loads (a desktop loads one in a fraction of a second).
        if (async_ && objectiveSeconds > 0.0f && GlobalState::level != Level::Prison && Engine::HasScene(sceneToLoad) &&
            sceneToLoad != "Win" && sceneToLoad != "Over" && sceneToLoad != "MenuLoader") {
            async_->allowSceneActivation = false;
            StartCoroutine(ReleaseAfter(async_, shownAt + objectiveSeconds));
        }
    }
    co_await LoadProgress::Follow(async_, lastProgress, image, pleaseWait, &label);
}

Task PostGameAd::ReleaseAfter(std::shared_ptr<AsyncOperation> load, float at) {
    co_await WaitUntil([at] { return Time::time() >= at; });
    load->allowSceneActivation = true;
}

Task PostGameAd::StagedBar() {
    // The panel stays away when the road led nowhere: its bars would never move.
    SetShown(loadingPanel, !noScene_);
    co_await Wait(0.1f);
    SetText(pleaseWait, "0%");
    co_await Wait(0.5f);
    SetFill(image2, 0.1f);
    SetText(pleaseWait, "10%");
    co_await Wait(1.0f);
    SetFill(image2, 0.3f);
    SetText(pleaseWait, "20%");
    co_await Wait(0.2f);
    SetFill(image2, 0.5f);
    SetText(pleaseWait, "50%");
    co_await Wait(3.0f);
    SetFill(image2, 1.0f);
    SetText(pleaseWait, "100%");
}

}  // namespace ocels
