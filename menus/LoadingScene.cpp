#include "menus/LoadingScene.h"

#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "menus/LoadProgress.h"
#include "menus/ScreenBuilder.h"
#include "rules/GameConfig.h"
#include "rules/GlobalState.h"

namespace ocels {

GameObject* LoadingScene::ObjectiveGroupFor(Enemy enemy, Mode mode, Level level) const {
    if (enemy == Enemy::Sandbox) return objectivesGroupSandbox;
    if (enemy == Enemy::Dog) return objectivesGroupDog;
    if (mode == Mode::ENDLESS) return objectivesGroupEndless;
    if (mode == Mode::HALLOWEEN) return objectivesGroupHalloween;
    if (level == Level::Hospital) return objectivesGroupHospital;
    return objectivesGroupStandard;
}

void LoadingScene::Awake() {
    using G = GlobalState;
    SetShown(objectivesPanel, false);
    // TODO: keep the screen awake once the engine has a screen-sleep setting.
    objective = Localization::Get("MoneyBagsToFind") + " " +
                std::to_string(GameConfig::GetBagsToCollect(G::difficulty).value_or(30));
    if (objectivesMoneyBags) objectivesMoneyBags->text = objective;
    for (GameObject* group : {objectivesGroupHalloween, objectivesGroupStandard, objectivesGroupEndless,
                              objectivesGroupHospital, objectivesGroupDog, objectivesGroupSandbox})
        SetShown(group, false);
    SetShown(ObjectiveGroupFor(G::enemy, G::mode, G::level), true);
    SetShown(objectivesPanel, true);
    StartCoroutine(LoadLevel());
}

Task LoadingScene::LoadLevel() {
    // The level's scene is named after its enumeration value ("FOREST").
    async = Engine::Current().LoadSceneAsync(ToString(GlobalState::level));
    if (async) async->allowSceneActivation = false;
    SetShown(continueButton, true);
    // Only the bar follows the load here; the text waits for the continue tap.
    co_await LoadProgress::Follow(async, lastProgress, image, nullptr);
}

void LoadingScene::ClickToContinue() {
    if (GlobalState::level == Level::FOREST) StartCoroutine(OpenFactoryLater());
    if (isLoading) return;
    SetShown(continueButton, false);
    isLoading = true;
    if (pleaseWait) pleaseWait->text = Localization::Get("PleaseWait");
    // A level without a scene has no load to let go: the screen stays.
    if (async) async->allowSceneActivation = true;
}

Task LoadingScene::OpenFactoryLater() {
    // Dies with this screen, so it only acts if the Forest has not replaced it by then.
    co_await Wait(3.0f);
    Engine::Current().LoadScene("Factory");
}

}  // namespace ocels
