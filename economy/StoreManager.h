#pragma once
// The store of the menu: the owned-items list (which levels, monsters and characters are
// bought), kept in its save file and rewritten whole on every change; the store window with
// a padlock, buy buttons and an "unlocked" label per item; and the two bundles, which own
// the items they contain. Installed as the game's owned-items list while it lives.
#include "economy/OwnedItems.h"
#include "rules/CustomSingleton.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class Carousel;
class GameObject;

class StoreManager : public CustomSingleton<StoreManager>, public OwnedItems {
    OCELS_COMPONENT(StoreManager)
public:
    static constexpr int kItems = 48;
    static constexpr const char* kFile = "/savedGame99.gd";
    static constexpr int kLevelBundle = 24, kMonsterBundle = 25;
    static constexpr int kRizuziSkullItem = 43, kCharlieSkullItem = 44;

    // What one item of the window shows; any part may be absent.
    struct ItemSlot {
        GameObject* padlock = nullptr;
        GameObject* buttonBuy = nullptr;
        GameObject* buttonBuyWithCoins = nullptr;
        GameObject* unlockedLabel = nullptr;
    };

    // Set in the scene: the list on a fresh install (nothing that must be bought is owned).
    std::vector<bool> buy = std::vector<bool>(kItems, false);
    GameObject* storeWindow = nullptr;
    Carousel* storeScroll = nullptr;  // the window's pages
    int startingPage = 0;
    std::array<ItemSlot, kItems> slots{};
    GameObject* dd = nullptr;  // "not enough coins", shown for 3 s

    // Marks item `t` owned and saves the whole list.
    void map(int t);
    void Save();
    void Load();
    // Closes the menu's other windows (through the hook the menu sets) and shows the store.
    void OpenStore();
    void OpenStore(int page);
    void CloseStore();
    // A buy-with-coins button: buys the item of the coin price table, or shows the error.
    void BuyWithCoins(const std::string& itemId);
    // Shows `dd` for 3 s.
    void error();

    // Called by OpenStore to hide the menu's other windows (the menu installs it).
    std::function<void()> closeOtherWindows;

    bool IsOwned(int index) const override;
    void MarkOwnedAndSave(int index) override { map(index); }

    // The entries a bundle owns with it.
    static const std::vector<int>& BundleContents(int bundle);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task ShowError();
    bool loaded_ = false;
    TaskHandle errorTask_{};
};

}  // namespace ocels
