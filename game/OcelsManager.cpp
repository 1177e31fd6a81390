#include "game/OcelsManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Widgets.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "services/CustomEvents.h"

#include <algorithm>

namespace ocels {

void OcelsManager::Awake() {
    Observe(Messages::OCEL_FOUND, [this] { AddOcel(); });
    Observe(Messages::EXTRA_OCELS_EFFECT, [this] { ExtraOcelsEffect(); });
}

void OcelsManager::OnEnable() {
    if (placed_) return;
    placed_ = true;
    TakePool();
    StartCoroutine(ResetStock());
    spreadmoney();
    StartCoroutine(Placement());
}

void OcelsManager::TakePool() {
    if (!array.empty() || poolName.empty()) return;
    GameObject* pool = scene().FindIncludingInactive(poolName);
    if (!pool) {
        Log::Warn("OcelsManager: no pool object named '" + poolName + "'; no ocels come out");
        return;
    }
    for (Transform* child : pool->transform.children()) array.push_back(&child->gameObject());
}

Task OcelsManager::ResetStock() {
    co_await Wait{kResetDelay};
    if (EEE) EEE->text = "0";
    ocelsAvailable = 0;
}

Task OcelsManager::Placement() {
    // The second draw keeps what the first left only where it still differs.
    spreadmoney();
    co_await Wait{kPlacementDelay};
    ba(TierOf(static_cast<int>(GlobalState::difficulty)));
}

int OcelsManager::TierOf(int difficulty) { return 5 - std::clamp(difficulty, 0, 4); }

void OcelsManager::spreadmoney() {
    const int last = std::min(Lenght, static_cast<int>(list.size()));
    for (int i = 1; i < last; ++i) {
        // Uniform over the numbers the list does not hold yet: the same as drawing until
        // one differs, without the chance of drawing forever when none is left.
        std::vector<int> free;
        for (int n = 1; n <= kHighestDrawn; ++n)
            if (std::find(list.begin(), list.end(), n) == list.end()) free.push_back(n);
        if (free.empty()) {
            Log::Warn("OcelsManager: every number is already in the list; slot " + std::to_string(i) + " keeps its value");
            return;
        }
        Rand = free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
        list[static_cast<size_t>(i)] = Rand;
    }
}

void OcelsManager::ba(int i) {
    if (i < 1 || i > 5) return;
    if (list.size() < kListSize)
        Log::Warn("OcelsManager: the list has " + std::to_string(list.size()) + " slots; the tiers read " +
                  std::to_string(kListSize));
    const int lastSlot = std::min(kTierLastSlot[static_cast<size_t>(i - 1)], static_cast<int>(list.size()) - 1);
    for (int k = 0; k <= lastSlot; ++k) {
        const int index = list[static_cast<size_t>(k)];
        if (index < 0 || index >= static_cast<int>(array.size()) || !array[static_cast<size_t>(index)]) {
            Log::Warn("OcelsManager: slot " + std::to_string(k) + " names pickup " + std::to_string(index) +
                      ", which the level does not have");
            continue;
        }
        array[static_cast<size_t>(index)]->SetActive(true);
    }
}

void OcelsManager::PlayOcelSound(float volume) {
    GameObject* player = PlayerManager::Instance().Player();
    if (player) Audio::PlaySound3DAtTransform("fx", player->transform, "ocel", volume);
    else Audio::PlaySound("fx", "ocel", volume);
}

void OcelsManager::AddOcel() {
    ++ocelsAvailable;
    PlayOcelSound(kFindVolume);
    MessageBus::Post(Messages::UPDATE_OCELS_COUNTER);
    ++ocelsCollected;
    GlobalState::collectedOcels = ocelsCollected;
    CustomEvents::SendEvent("Ocel collected");
    if (ocelsCollected == ocelsToCollect) MessageBus::Post(Messages::ALL_OCELS_COLLECTED);
}

void OcelsManager::ExtraOcelsEffect() {
    ocelsAvailable += kPotionOcels;
    PlayOcelSound(1.0f);
    MessageBus::Post(Messages::UPDATE_OCELS_COUNTER);
}

void OcelsManager::UseOcel() {
    --ocelsAvailable;
    MessageBus::Post(Messages::UPDATE_OCELS_COUNTER);
    if (firstUseOfOcel) {
        firstUseOfOcel = false;
        GlobalState::ocelUsed = true;
        CustomEvents::SendEvent("First ocel used");
    }
    ++ocelsCounter;
}

}  // namespace ocels
