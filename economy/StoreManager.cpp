#include "economy/StoreManager.h"

#include "economy/CoinsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Widgets.h"
#include "engine/store/SaveFile.h"
#include "rules/Messages.h"

namespace ocels {

namespace {
void Show(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

const std::vector<int>& StoreManager::BundleContents(int bundle) {
    // The monster bundle stops at the Ocel; the level bundle leaves out the two late levels.
    static const std::vector<int> monsters{3, 4, 5, 6, 7, 8, 9};
    static const std::vector<int> levels{0, 1, 2, 14, 17, 18, 19, 20, 21, 22, 23};
    static const std::vector<int> none;
    return bundle == kMonsterBundle ? monsters : bundle == kLevelBundle ? levels : none;
}

void StoreManager::Awake() { OwnedItems::SetCurrent(this); }

void StoreManager::OnDestroy() {
    if (&OwnedItems::Current() == this) OwnedItems::SetCurrent(nullptr);
}

void StoreManager::OnEnable() {
    if (loaded_) return;
    loaded_ = true;
    Load();
}

void StoreManager::Load() {
    if (auto saved = SaveFile::Load<std::vector<bool>>(kFile)) {
        buy = std::move(*saved);
        // A list saved by an older build may be shorter; what it lacks is not owned.
        if (buy.size() < kItems) buy.resize(kItems, false);
    }
}

void StoreManager::Save() { SaveFile::Save(kFile, buy); }

bool StoreManager::IsOwned(int index) const {
    return index >= 0 && index < static_cast<int>(buy.size()) && buy[static_cast<size_t>(index)];
}

void StoreManager::map(int t) {
    if (t < 0) {
        Log::Error("the store cannot mark item " + std::to_string(t));
        return;
    }
    if (t >= static_cast<int>(buy.size())) buy.resize(static_cast<size_t>(t) + 1, false);
    buy[static_cast<size_t>(t)] = true;
    Save();
}

void StoreManager::Update() {
    for (int bundle : {kMonsterBundle, kLevelBundle})
        if (IsOwned(bundle))
            for (int i : BundleContents(bundle)) buy[static_cast<size_t>(i)] = true;
    for (int i = 0; i < kItems; ++i) {
        const ItemSlot& s = slots[static_cast<size_t>(i)];
        const bool owned = IsOwned(i);
        Show(s.padlock, !owned);
        Show(s.buttonBuy, !owned);
        Show(s.buttonBuyWithCoins, !owned);
        Show(s.unlockedLabel, owned);
    }
}

void StoreManager::OpenStore() {
    if (closeOtherWindows) closeOtherWindows();
    Show(storeWindow, true);
}

void StoreManager::OpenStore(int page) {
    startingPage = page;
    if (storeScroll) storeScroll->SetIndex(page);
    OpenStore();
}

void StoreManager::CloseStore() {
    Show(storeWindow, false);
    startingPage = 0;
}

void StoreManager::BuyWithCoins(const std::string& itemId) {
    if (CoinsManager::Instance().BuyIfPossible(itemId))
        MessageBus::Post(Messages::PRODUCT_UNLOCKED, itemId);
    else
        error();
}

void StoreManager::error() {
    if (IsRunning(errorTask_)) StopCoroutine(errorTask_);
    errorTask_ = StartCoroutine(ShowError());
}

Task StoreManager::ShowError() {
    Show(dd, true);
    co_await Wait{3.0f};
    Show(dd, false);
}

}  // namespace ocels
