#include "economy/CoinsManager.h"

#include "economy/OwnedItems.h"
#include "engine/store/SecurePrefs.h"
#include "rules/Messages.h"
#include "services/CustomEvents.h"
#include "storage/StoredKeys.h"

#include <array>

namespace ocels {

namespace {
// Compared in this order; ids are exact and case-sensitive, as the store's buttons pass them.
constexpr std::array<CoinsManager::PriceEntry, 38> kPrices{{
    {"sceleton", 300, 4},         {"Demon", 400, 6},           {"Rat", 400, 7},
    {"Freak", 500, 8},            {"Ocel", 500, 9},            {"Scorpion", 300, 12},
    {"GhostW", 300, 10},          {"Scarecrow", 300, 11},      {"Lady", 500, 40},
    {"Doctor", 500, 42},          {"Witch", 300, 3},           {"Sorcerer", 300, 5},
    {"School", 500, 14},          {"v2", 300, 2},              {"forest", 300, 0},
    {"snow", 500, 1},             {"MonsterHospital", 500, 17}, {"MonsterCastle", 500, 18},
    {"DesertedForest", 500, 19},  {"OldVillage", 500, 20},     {"SkullsVillage", 500, 21},
    {"TheNewHospital", 500, 22},  {"MilitaryDistrict", 500, 23}, {"oldcity", 500, 26},
    {"garge", 500, 27},           {"sandbox", 600, 37},        {"BusinessMan", 300, 28},
    {"Girl2", 300, 29},           {"Prisoner", 300, 30},       {"Rebel", 400, 31},
    {"Soldier_Gas", 400, 32},     {"Knight", 400, 33},         {"Warrior", 600, 34},
    {"Witchcraft", 750, 36},      {"CatGirl", 400, 35},        {"Detective", 300, 38},
    {"Santa", 600, 39},           {"koarean", 300, 41},
}};
}  // namespace

const CoinsManager::PriceEntry* CoinsManager::FindPrice(std::string_view itemId) {
    for (const auto& e : kPrices)
        if (e.id == itemId) return &e;
    return nullptr;
}

void CoinsManager::Awake() { coins_.Set(SecurePrefs::GetInt(StoredKeys::COINS, 0)); }

void CoinsManager::AddCoins(int amount) {
    coins_.Set(SecurePrefs::AddInt(StoredKeys::COINS, amount));
    CustomEvents::SendEvent("Coins", {"Earned", amount});
    MessageBus::Post(Messages::COINS, coins_.Get());
}

void CoinsManager::SetCoinsFromSnapshot(int amount) {
    coins_.Set(amount);
    SecurePrefs::SetInt(StoredKeys::COINS, amount);
    MessageBus::Post(Messages::COINS, amount);
}

void CoinsManager::BuyProduct(int price) {
    // From the stored balance, in one step, so coins paid in since this scene read it stay paid.
    coins_.Set(SecurePrefs::AddInt(StoredKeys::COINS, -price, coins_.Get()));
    CustomEvents::SendEvent("Coins", {"Spent", price});
    MessageBus::Post(Messages::COINS, coins_.Get());
}

bool CoinsManager::BuyIfPossible(std::string_view itemId) {
    if (itemId.empty()) return false;
    const PriceEntry* item = FindPrice(itemId);
    if (!item || coins_.Get() < item->price) return false;
    OwnedItems::Current().MarkOwnedAndSave(item->ownedIndex);
    BuyProduct(item->price);
    return true;
}

}  // namespace ocels
