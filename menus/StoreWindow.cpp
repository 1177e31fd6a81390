/*
 * Builds the whole store screen from a fixed table of pages. Build puts the store components on
 * the menu's root, makes a separate canvas, and lays out the gem shop, the page selector and one
 * tile per item. A tile registers its padlock, buttons and label in the StoreManager slot numbered
 * by its item's index, so two items must not share an index. Coin purchases go to StoreManager,
 * gem purchases to itembuy, and skull purchases to one of the two skull components. The canvas is
 * left hidden, and the StoreManager is returned.
 */
#include "menus/StoreWindow.h"

#include "economy/RewardSeams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "economy/CoinsManager.h"
#include "economy/Store.h"
#include "economy/StoreButtonBuyWithCoins.h"
#include "economy/StoreManager.h"
#include "economy/MenuTotalCoinsLabel.h"
#include "economy/itembuy.h"
#include "economy/newSkull.h"
#include "economy/Newskull2.h"
#include "engine/core/Localization.h"
#include "menus/ScreenBuilder.h"

#include <array>
#include <string>

namespace ocels {

namespace {

using B = ScreenBuilder;
using Item = StoreWindow::Item;

// The store's pages, in order; each item names its owned-items entry.
struct Page {
    // A localisation key, not display text: Build looks it up for the page selector.
    const char* term;
    std::vector<Item> items;
};

const std::array<Page, 4>& Pages() {
    // Made on the first call and kept until the program ends, so pointers to its items, such as
    // those Find returns, stay valid. The first number of an item is its slot in the store, not
    // its position on the page; the numbers have gaps and need not be in order.
    static const std::array<Page, 4> pages{{
        {"StoreLevels",
         {{0, "Forest", "forest", 0, 0},          {1, "Factory", "snow", 0, 0},
          {2, "Hospital v2", "v2", 0, 0},         {14, "School", "School", 0, 0},
          {17, "Monster Hospital", "MonsterHospital", 0, 0}, {18, "Monster Castle", "MonsterCastle", 0, 0},
          {19, "Deserted Forest", "DesertedForest", 0, 0},   {20, "Old Village", "OldVillage", 0, 0},
          {21, "Skulls Village", "SkullsVillage", 0, 0},     {22, "The New Hospital", "TheNewHospital", 0, 0},
          {23, "Military District", "MilitaryDistrict", 0, 0}, {26, "Old City", "oldcity", 0, 0},
          {27, "Garage", "garge", 0, 0}}},
        {"StoreMonsters",
         {{3, "Witch", "Witch", 0, 0},      {4, "Werewolf", "sceleton", 0, 0}, {5, "Sorcerer", "Sorcerer", 0, 0},
          {6, "Demon", "Demon", 0, 0},      {7, "Rat", "Rat", 0, 0},           {8, "Freak", "Freak", 0, 0},
          {9, "Ocel", "Ocel", 0, 0},        {10, "Ghost", "GhostW", 0, 0},     {11, "Scarecrow", "Scarecrow", 0, 0},
          {12, "Scorpion", "Scorpion", 0, 0}, {40, "Banshee", "Lady", 0, 0},   {42, "Blood Doctor", "Doctor", 0, 0},
          {37, "Sandbox", "sandbox", 0, 0}}},
        {"StoreCharacters",
         {{28, "Business Man", "BusinessMan", 5, 0}, {29, "Girl", "Girl2", 5, 0},     {30, "Prisoner", "Prisoner", 5, 0},
          {31, "Rebel", "Rebel", 7, 0},              {32, "Soldier", "Soldier_Gas", 7, 0}, {33, "Knight", "Knight", 7, 0},
          {34, "Warrior", "Warrior", 10, 0},         {35, "Cat Girl", "CatGirl", 7, 0},  {36, "Witchcraft", "Witchcraft", 12, 0},
          {38, "Detective", "Detective", 5, 0},      {39, "Santa", "Santa", 10, 0},      {41, "Korean", "koarean", 5, 0}}},
        {"StoreSpecials",
         {{24, "All levels", "", 60, 0}, {25, "Monster pack", "", 50, 0},
          {43, "Rizuzi skull hunter", "", 0, 1}, {44, "Charlie skull hunter", "", 0, 2}}},
    }};
    return pages;
}

// Five columns end at 40 + 5 * 340 + 4 * 16 = 1804, inside the page's width of 1840, and three
// rows take 3 * 200 + 2 * 16 = 632 of its 640. A page therefore holds 15 tiles, and the longest
// ones here have 13.
constexpr float kTileW = 340, kTileH = 200, kGap = 16;
constexpr int kColumns = 5;

// One item: its picture, padlock, buttons and label, registered with the store.
void BuildItem(GameObject& page, const Item& item, int slot, StoreManager& store, Store& gems, const std::string& unlocked) {
    const std::string id = std::to_string(item.index);
    // Slots run left to right, then down: slot 7 is column 2 of row 1, which gives x = 40 + 2 *
    // 356 = 752 and y = 216.
    const float x = 40 + static_cast<float>(slot % kColumns) * (kTileW + kGap);
    const float y = static_cast<float>(slot / kColumns) * (kTileH + kGap);
    GameObject& tile = B::AddImage(page, "StoreItem" + id, {x, y, kTileW, kTileH}, {0.16f, 0.12f, 0.13f, 1}).gameObject();
    // A picture per item: a colour drawn from its index until the artwork exists.
    const float hue = static_cast<float>((item.index * 37) % 100) / 100.0f;
    B::AddImage(tile, "Picture", {20, 12, kTileW - 40, 80}, {0.25f + 0.5f * hue, 0.2f, 0.55f - 0.4f * hue, 1});
    B::AddText(tile, "Name", {0, 94, kTileW, 40}, 30, std::string(item.label));
    // Nothing here makes room in slots, so it must already reach the highest index in the table.
    StoreManager::ItemSlot& s = store.slots[static_cast<size_t>(item.index)];
    s.padlock = &B::AddImage(tile, "Padlock" + id, {kTileW - 70, 18, 44, 52}, {0.85f, 0.75f, 0.3f, 1}).gameObject();
    B::AddText(*s.padlock, "Lock", {0, 0, 44, 52}, 30, "#");

    float bx = 10;
    // An item sold one way gets a button across the tile, 340 - 20 = 320 wide. One sold for both
    // coins and gems gets two of (340 - 30) / 2 = 155, with gaps of 10 at the edges and between
    // them.
    const float bw = item.coinId.empty() || item.gems == 0 ? kTileW - 20 : (kTileW - 30) / 2;
    if (!item.coinId.empty()) {
        const CoinsManager::PriceEntry* price = CoinsManager::FindPrice(item.coinId);
        Button& coins = B::AddButton(tile, "BuyWithCoins" + id, {bx, 138, bw, 52},
                                     std::to_string(price ? price->price : 0) + " " + Localization::Get("Coins"));
        auto& check = coins.gameObject().AddComponent<StoreButtonBuyWithCoins>();
        check.price = price ? price->price : 0;
        check.button = &coins;
        // The listener owns its copy of the id, so it does not depend on the item after the tile
        // is built.
        coins.AddListener([&store, coinId = std::string(item.coinId)] { store.BuyWithCoins(coinId); });
        s.buttonBuyWithCoins = &coins.gameObject();
        // Moves the gem button to the right of this one: 10 + 155 + 10 = 175, and it ends at 330.
        bx += bw + 10;
    }
    if (item.gems > 0) {
        Button& buy = B::AddButton(tile, "BuyWithGems" + id, {bx, 138, bw, 52}, {});
        buy.color = {0.45f, 0.75f, 0.95f, 1};
        B::AddText(buy.gameObject(), "Text", {0, 0, bw, 52}, 28);
        auto& offer = buy.gameObject().AddComponent<itembuy>();
        offer.store = &gems.gameObject();
        offer.price = item.gems;
        offer.b = item.index;
        buy.AddListener([&offer] { offer.trytobuy(); });
        s.buttonBuy = &buy.gameObject();
    }
    // A skull button uses the same slot field as the gem button and would replace it there, so an
    // item should have gems or a skull kind, not both. The table keeps to this.
    if (item.skullKind != 0) {
        Button& buy = B::AddButton(tile, "BuyWithSkulls" + id, {bx, 138, bw, 52}, "10 " + Localization::Get("Skulls"));
        // Ten skulls of a kind grant the item; the records live on the menu's root.
        GameObject& root = store.gameObject();
        // Kind 1 goes to Newskull2 and any other non-zero kind to newSkull. The component is
        // looked up once, while building, and the listener uses it without a null test, so Build
        // must add both before it makes any tile.
        if (item.skullKind == 1)
            buy.AddListener([r = root.GetComponent<Newskull2>()] { r->buywithskull(); });
        else
            buy.AddListener([r = root.GetComponent<newSkull>()] { r->buywithskull(); });
        s.buttonBuy = &buy.gameObject();
    }
    // Lies on the same strip as the buy buttons, so it starts hidden and should be shown only when
    // they are not.
    s.unlockedLabel = &B::AddText(tile, "Unlocked" + id, {0, 138, kTileW, 52}, 36, unlocked).gameObject();
    s.unlockedLabel->GetComponent<Text>()->color = {0.55f, 0.95f, 0.5f, 1};
    s.unlockedLabel->SetActive(false);
}

void BuildGemShop(GameObject& window, Store& gems) {
    GameObject& shop = B::AddImage(window, "GemShop", {1300, 40, 560, 110}, {0.1f, 0.14f, 0.2f, 1}).gameObject();
    gems.cnvas = &shop;
    B::AddText(shop, "GemsCaption", {10, 10, 120, 90}, 34, Localization::Get("Gems"), TextAlign::Left);
    gems.pricetext = &B::AddText(shop, "GemsBalance", {130, 10, 90, 90}, 44, "0", TextAlign::Left);
    Button& video = B::AddButton(shop, "GemVideoButton", {230, 15, 320, 80}, Localization::Get("WatchVideoGems"));
    video.AddListener([] {
        if (!RewardSeams::ShowVideo(RewardSeams::kGemVideo)) Log::Warn("no rewarded videos in this scene");
    });
    gems.buttonvideo = &video.gameObject();
    // Covers the same rectangle as the video button, so only one of the two should be visible;
    // this one starts hidden.
    gems.later = &B::AddText(shop, "GemVideoLater", {230, 15, 320, 80}, 28, Localization::Get("GemVideoTomorrow")).gameObject();
    gems.later->SetActive(false);
    // A child of the window rather than of the shop panel, placed directly beneath it: the panel
    // ends at 40 + 110 = 150.
    gems.error = &B::AddText(window, "NotEnoughGems", {1300, 150, 560, 50}, 32, Localization::Get("NotEnoughGems")).gameObject();
    gems.error->GetComponent<Text>()->color = {1, 0.3f, 0.3f, 1};
    gems.error->SetActive(false);
}

// Searches the pages in order and gives null for a number that no item uses, such as 13, so
// callers of Find must test the result.
const Item* FindIn(int index) {
    for (const auto& page : Pages())
        for (const auto& item : page.items)
            if (item.index == index) return &item;
    return nullptr;
}

}  // namespace

const Item* StoreWindow::Find(int index) { return FindIn(index); }

StoreManager& StoreWindow::Build(GameObject& root) {
    StoreManager& store = root.AddComponent<StoreManager>();
    Store& gems = root.AddComponent<Store>();
    // The root may already carry these, and a second copy would be a separate component from the
    // one GetComponent finds. Both must be there before the tiles are built, because the skull
    // buttons take pointers to them.
    if (!root.GetComponent<Newskull2>()) root.AddComponent<Newskull2>();
    if (!root.GetComponent<newSkull>()) root.AddComponent<newSkull>();
    // A canvas of its own, over the menu and the level choice.
    GameObject& window = B::AddCanvas(root.scene(), "StoreWindow", 3);
    // Click-taking is turned on because AddImage leaves it off; without it, clicks on the store's
    // bare areas could reach the screen beneath.
    B::AddImage(window, "StoreBackground", {0, 0, 1920, 1080}, {0.03f, 0.02f, 0.03f, 1}).raycastTarget = true;
    store.storeWindow = &window;
    B::AddText(window, "StoreTitle", {40, 40, 500, 100}, 80, Localization::Get("Store"), TextAlign::Left);
    B::AddText(window, "StoreCoinsCaption", {600, 60, 200, 60}, 36, Localization::Get("Coins"), TextAlign::Right);
    Text& coins = B::AddText(window, "StoreCoins", {810, 60, 200, 60}, 44, {}, TextAlign::Left);
    coins.gameObject().AddComponent<MenuTotalCoinsLabel>().label = &coins;
    BuildGemShop(window, gems);

    std::vector<std::string> pageNames;
    for (const auto& page : Pages()) pageNames.push_back(Localization::Get(page.term));
    Carousel& scroll = B::AddCarousel(window, "StorePages", {560, 170, 800, 80}, std::move(pageNames));
    store.storeScroll = &scroll;
    std::vector<GameObject*> pages;
    const std::string unlocked = Localization::Get("Unlocked");
    for (size_t p = 0; p < Pages().size(); ++p) {
        GameObject& page = B::AddChild(window, std::string("StorePage") + std::to_string(p));
        Widget& area = page.AddComponent<Widget>();
        // Tile positions are relative to this area, so the first tile, at x 40 and y 0, appears at
        // 80, 270 on the screen.
        area.rect = {40, 270, 1840, 640};
        area.raycastTarget = false;
        // Counts places on this page only and starts again for the next one; it has no connection
        // with the item's index.
        int slot = 0;
        for (const auto& item : Pages()[p].items) BuildItem(page, item, slot++, store, gems, unlocked);
        // The first page starts visible; the others wait until the selector reports their number.
        page.SetActive(p == 0);
        pages.push_back(&page);
    }
    // The list of pages is copied into the listener, because the local one ends with this
    // function. A number that matches no page hides them all.
    scroll.onItemChanged.push_back([pages](int index) {
        for (size_t p = 0; p < pages.size(); ++p) pages[p]->SetActive(static_cast<int>(p) == index);
    });

    store.dd = &B::AddText(window, "NotEnoughCoins", {560, 900, 800, 50}, 40, Localization::Get("NotEnoughCoins")).gameObject();
    store.dd->GetComponent<Text>()->color = {1, 0.3f, 0.3f, 1};
    store.dd->SetActive(false);
    B::AddButton(window, "CloseStoreButton", {810, 960, 300, 90}, Localization::Get("Back")).AddListener([&store] {
        store.CloseStore();
    });
    window.SetActive(false);
    return store;
}

}  // namespace ocels
