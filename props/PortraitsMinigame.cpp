/*
 * Draws a secret order, hangs the sketches by it and collects PORTRAIT_CHOSEN posts until four
 * have come. Only then are the two lists compared: a match ends the puzzle, a mismatch asks the
 * portraits to turn back and starts an empty list.
 */
#include "props/PortraitsMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "props/JournalUnlock.h"
#include "rules/Messages.h"
#include "rules/Utils.h"

#include <algorithm>

namespace ocels {

void PortraitsMinigame::Start() {
    portraitsOrder = {0, 1, 2, 3};
    Utils::Shuffle(portraitsOrder);
    for (size_t i = 0; i < kPortraits; ++i) {
        // With an order of {2, 0, 3, 1}, sketch 2 hangs in slot 0, so portrait 2 has to be turned
        // first.
        GameObject* sketch = sketches[static_cast<size_t>(portraitsOrder[i])];
        if (sketch && slots[i]) {
            sketch->transform.SetPosition(slots[i]->position());
            sketch->transform.SetRotation(slots[i]->rotation());
        }
    }
    portraitsChosen.clear();
    if (wardrobe) wardrobeStart_ = wardrobe->transform.position();
    Observe<int>(Messages::PORTRAIT_CHOSEN, [this](int k) { Chosen(k); });
}

void PortraitsMinigame::Chosen(int portrait) {
    portraitsChosen.push_back(portrait);
    if (portraitsChosen.size() < kPortraits) return;
    if (portraitsChosen == portraitsOrder) {
        solved_ = true;
        StartCoroutine(MoveWardrobe());
        MessageBus::Post(Messages::PORTRAITS_MINIGAME_SOLVED);
        JournalUnlock::IfLocked(secretRoom);
        // Solved for good: a later tap (none is left to tap) would not count.
        StopObserving();
    } else {
        MessageBus::Post(Messages::RESET_PORTRAITS);
    }
    portraitsChosen.clear();
}

Task PortraitsMinigame::MoveWardrobe() {
    if (!wardrobe || !wardrobeEnd) co_return;
    const glm::vec3 end = wardrobeEnd->position();
    for (float t = 0.0f; t < kWardrobeSeconds; t += Time::deltaTime()) {
        // Doubling t completes the way at 0.5 s, matching kWardrobeSeconds; the call after the
        // loop lands exactly on the end.
        wardrobe->transform.SetPosition(glm::mix(wardrobeStart_, end, std::min(1.0f, 2.0f * t)));
        co_await NextFrame();
    }
    wardrobe->transform.SetPosition(end);
}

}  // namespace ocels
