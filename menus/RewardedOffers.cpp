/*
 * Builds the opening button, the offers window and its controls under one canvas, then wires them
 * to a RewardedAdsManager added to the same root. The manager keeps raw pointers into this widget
 * tree, and the listeners hold references to the manager and the window, so these objects must
 * live as long as the buttons can be pressed.
 */
#include "menus/RewardedOffers.h"

#include "economy/RewardedAdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "menus/ScreenBuilder.h"

namespace ocels {

void RewardedOffers::Build(GameObject& root) {
    using B = ScreenBuilder;
    Button& open = B::AddButton(root, kOpenButton, {1500, 40, 380, 90}, Localization::Get("WatchVideo"));

    GameObject& window = B::AddImage(root, kWindow, {460, 240, 1000, 560}, {0, 0, 0, 0.9f}).gameObject();
    B::AddText(window, "Title", {0, 40, 1000, 90}, 56, Localization::Get("WatchVideo"));
    Text& next = B::AddText(window, kNextVideoTime, {0, 180, 1000, 80}, 40);
    Button& watch = B::AddButton(window, kWatchButton, {310, 300, 380, 110}, Localization::Get("WatchVideo"));
    Button& close = B::AddButton(window, kCloseButton, {310, 430, 380, 100}, Localization::Get("Back"));
    close.shortcut = "Escape";

    // The manager lives on the screen, not the window: its once-a-second check runs while
    // the screen does, and the window may be shut.
    RewardedAdsManager& ads = root.AddComponent<RewardedAdsManager>();
    ads.rewardedAdsWindow = &window;
    ads.watchVideoButton = &watch.gameObject();
    ads.nextVideoTime = &next;
    ads.adRelatedObjects = {&open.gameObject()};
    ads.winToGainCoinsNotChinaObjects = {&open.gameObject()};
    open.AddListener([&ads, &window] {
        window.SetActive(true);
        ads.ShowRewardedAdsWindow();
    });
    watch.AddListener([&ads] { ads.ShowRewardedVideo(); });
    close.AddListener([&window] { window.SetActive(false); });
    // Hidden only after its children are built and wired; the opening button is a sibling under
    // the root, so it is not hidden with the window.
    window.SetActive(false);
}

}  // namespace ocels
