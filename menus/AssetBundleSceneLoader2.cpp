#include "menus/AssetBundleSceneLoader2.h"

#include "engine/bundle/ContentBundles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/level/LevelScenes.h"
#include "menus/LoadingScreens.h"
#include "menus/PostGameAd.h"
#include "menus/ScreenBuilder.h"
#include "rules/EnumNames.h"
#include "rules/GlobalState.h"
#include "services/CustomEvents.h"

#include <cmath>
#include <cstdio>

namespace ocels {

std::string AssetBundleSceneLoader2::ProgressText(float percent) {
    if (percent >= 100.0f) return "Loading";
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(std::floor(std::max(percent, 0.0f))));
    return std::string("Downloading Map  ") + digits + "%";
}

void AssetBundleSceneLoader2::Build(GameObject& object, Level level, int version) {
    using B = ScreenBuilder;
    auto& loader = object.AddComponent<AssetBundleSceneLoader2>();
    loader.level = level;
    loader.url = ContentBundles::UrlFor(ToString(level));
    loader.downloaded = version;
    B::AddImage(object, "DownloadBarBack", {360, 740, 1200, 30}, {0.1f, 0.1f, 0.1f, 0.8f});
    loader.progressbar = &B::AddBar(object, "DownloadBar", {360, 740, 1200, 30}, {0.55f, 0.75f, 0.9f, 1});
    loader.loading = &B::AddText(object, "DownloadText", {360, 680, 1200, 60}, 40);
    GameObject& panel = B::AddImage(object, "DownloadError", {360, 220, 1200, 420}, {0, 0, 0, 0.92f}).gameObject();
    B::AddText(panel, "Title", {0, 30, 1200, 80}, 56, Localization::Get("DownloadFailed"));
    loader.errorText = &B::AddText(panel, "Reason", {40, 120, 1120, 180}, 30);
    B::AddButton(panel, "BackToMenu", {450, 310, 300, 90}, Localization::Get("Menu"))
        .AddListener([&loader] { loader.BackToMenu(); });
    panel.SetActive(false);
    loader.errorPanel = &panel;
}

void AssetBundleSceneLoader2::RegisterLevels() {
    for (const auto& entry : PostGameAd::Entries()) {
        // The first game of a fresh install is on Prison, and the Mansion is the game's
        // own house: both come with the program and need no download.
        if (entry.level == Level::Mansion || entry.level == Level::Prison) continue;
        const Level level = entry.level;
        LoadingScreens::SetContentLoader(level, [level](GameObject& o) { Build(o, level, kBundleVersion); });
    }
}

void AssetBundleSceneLoader2::Start() { StartCoroutine(Download()); }

void AssetBundleSceneLoader2::Update() {
    if (!www) return;
    progress = www->Progress() * 100.0f;
    if (progressbar) progressbar->fillAmount = progress / 100.0f;
    if (loading) loading->text = ProgressText(progress);
}

Task AssetBundleSceneLoader2::Download() {
    while (!ContentBundles::IsCacheReady()) co_await NextFrame();
    www = ContentBundles::LoadFromCacheOrDownload(url, downloaded);
    while (!www->IsDone()) co_await NextFrame();
    Update();
    if (const std::string error = www->Error(); !error.empty()) {
        Log::Error("level " + ToString(level) + ": " + error);
        CustomEvents::SendEvent("Level download failed", {"Level", ToString(level), "Error", error});
        // The next entry of this level tries the download again instead of opening a
        // scene this run never got.
        if (const auto* entry = PostGameAd::EntryOf(level)) *entry->flag = false;
        if (errorText) errorText->text = error;
        SetShown(errorPanel, true);
        co_return;
    }
    bundle = std::make_shared<const CachedBundle>(*www->Bundle());
    const auto paths = www->ScenePaths();
    www.reset();
    if (paths.empty() || !LevelScenes::RegisterFile(paths.front())) {
        if (errorText) errorText->text = "the bundle of " + ToString(level) + " holds no level";
        SetShown(errorPanel, true);
        co_return;
    }
    // The transit screen's objective stays up long enough to be read.
    if (PostGameAd::objectiveSeconds > 0.0f)
        co_await WaitUntil([] { return Time::timeSinceLevelLoad() >= PostGameAd::objectiveSeconds; });
    Engine::Current().LoadScene(ToString(level));
}

void AssetBundleSceneLoader2::BackToMenu() {
    GlobalState::inLevel = false;
    Engine::Current().LoadScene("MenuLoader");
}

}  // namespace ocels
