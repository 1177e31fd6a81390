/*
 * Copies the lists that fit the current level and enemy, then feeds them bag and vision messages
 * until a list reports that it is finished. The window itself is looked up in the scene on demand.
 */
#include "menus/JournalManager.h"

#include "engine/core/Scene.h"
#include "menus/JournalWindow.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void JournalManager::Awake() {
    if (const JournalLevel* level = JournalLevel::For(GlobalState::level)) {
        journalLevel = *level;
        journalLevel->Reset();
        // The copy must be in place first, because the handler dereferences journalLevel without a
        // check.
        ObserveBags();
    }
    if (const JournalEnemy* enemy = JournalEnemy::For(GlobalState::enemy)) {
        journalEnemy = *enemy;
        journalEnemy->Reset();
        ObserveVision();
    }
}

// An id of 0 means nothing to remove: no list was found, or the handler has already dropped its
// listener.
void JournalManager::OnDestroy() {
    if (bags_) MessageBus::RemoveListener(bags_);
    if (vision_) MessageBus::RemoveListener(vision_);
}

void JournalManager::ObserveBags() {
    bags_ = MessageBus::AddListener(Messages::MONEY_BAG_FOUND, [this] {
        if (!journalLevel->OnBagFound()) {
            MessageBus::RemoveListener(bags_);
            bags_ = 0;
        }
    });
}

void JournalManager::ObserveVision() {
    vision_ = MessageBus::AddListener<bool>(Messages::GHOST_VISION, [this](bool on) {
        if (!journalEnemy->OnGhostVision(on)) {
            MessageBus::RemoveListener(vision_);
            vision_ = 0;
        }
    });
}

void JournalManager::ShowJournal() {
    if (auto* window = scene().FindObjectOfType<JournalWindow>(true)) window->Show();
}

void JournalManager::CloseJournal() {
    if (auto* window = scene().FindObjectOfType<JournalWindow>(true)) window->Close();
}

}  // namespace ocels
