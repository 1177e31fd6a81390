#pragma once
// Builds the menu's store window: pages of levels, monsters, characters and specials, each
// item with its picture, padlock, buy buttons (coins, gems or skulls) and "unlocked" label;
// the gem balance with its video button (shown through the scene's ads). The StoreManager
// and the gem shop it returns live on the menu's root, so the owned-items list is there
// whether the window is open or not.
#include <string_view>

namespace ocels {

class GameObject;
class StoreManager;

class StoreWindow {
public:
    StoreWindow() = delete;

    // The window (hidden), wired to a StoreManager and a Store on `root`.
    static StoreManager& Build(GameObject& root);

    // The item the store sells at `index` of the owned-items list: its window name
    // ("StoreItem<index>" and its parts) and what it costs; null for an index not sold.
    struct Item {
        int index;
        std::string_view label;
        std::string_view coinId;  // the coin price table's id; empty: not sold for coins
        int gems;                 // 0: not sold for gems
        int skullKind;            // 0 none, 1 Rizuzi skulls, 2 Charlie skulls
    };
    static const Item* Find(int index);
};

}  // namespace ocels
