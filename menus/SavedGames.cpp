/*
 * Stores the coin balance in a cloud snapshot and brings it back, using service calls that answer
 * through callbacks. A connection message switches the two buttons and their labels, while the
 * chooser's outcome leads to a load, a save, an error alert or nothing. The callbacks carry a weak
 * reference to alive_, which expires with the component, and test it before they touch any member.
 * Update polls the same shared service that the load and save calls go to.
 */
#include "menus/SavedGames.h"

#include "economy/CoinsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Alert.h"
#include "engine/platform/SnapshotService.h"
#include "menus/SnapshotChooser.h"
#include "rules/Messages.h"
#include "storage/CloudSaveOptions.h"

#include <climits>
#include <cmath>
#include <optional>

namespace ocels {

namespace {

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The balance a snapshot holds, or why it holds none: it must be a JSON object whose
// "coins" is a whole number a balance can be (other members are ignored).
std::optional<int> CoinsIn(const std::string& text, std::string& why) {
    std::string problem;
    // Read as 64 bits so that a number too big for int still arrives whole at the range check:
    // 3000000000 is read correctly here and then refused there, because INT_MAX is 2147483647.
    const std::optional<int64_t> coins = JsonText::IntegerMember(text, "coins", &problem);
    if (!coins) {
        why = "the snapshot cannot be read: " + problem;
        return std::nullopt;
    }
    if (*coins < 0 || *coins > INT_MAX) {
        why = "the snapshot's coins are out of range";
        return std::nullopt;
    }
    return static_cast<int>(*coins);
}

}  // namespace

void SavedGames::Awake() {
    Observe<bool>(Messages::SOCIAL_CONNECTION_STATUS, [this](bool on) { ConnectionStatus(on); });
    // Nothing is connected until the services say so.
    ConnectionStatus(false);
}

void SavedGames::Update() { CloudSaveOptions::Service().Poll(); }

// Sets the buttons and their labels together so that the colour agrees with what can be pressed.
// The four pointers are tested one by one, so a scene may leave some of them unset.
void SavedGames::ConnectionStatus(bool isActive) {
    if (loadSnapshot) loadSnapshot->interactable = isActive;
    if (saveSnapshot) saveSnapshot->interactable = isActive;
    const glm::vec4 colour = isActive ? kWhite : kGrey;
    if (labelloadSnapshot) labelloadSnapshot->color = colour;
    if (labelsaveSnapshot) labelsaveSnapshot->color = colour;
}

// This is the key both the load and the save open, so renaming the object in the scene points them
// at a different snapshot.
std::string SavedGames::Name() const { return gameObject().name; }

void SavedGames::Show(const std::string& title, const std::string& message) {
    Alert::Show({title, message, Localization::Get("OK")});
}

void SavedGames::ShowSavedGames() {
    if (!chooser) return;
    // The callback gets a weak copy. Capturing the shared pointer itself would keep the flag
    // alive, and the expired() test could then not notice that the component is gone.
    std::weak_ptr<bool> alive = alive_;
    chooser->Show(kChooserTitle, [this, alive](const SnapshotChooser::Result& r) {
        if (alive.expired()) return;
        switch (r.outcome) {
            case SnapshotChooser::Outcome::Failed: Show("Error", r.error); break;
            case SnapshotChooser::Outcome::NewSnapshot: CreateSnapshot(); break;
            case SnapshotChooser::Outcome::Picked: LoadSnapshot(); break;
            case SnapshotChooser::Outcome::Closed: break;
        }
    });
}

void SavedGames::LoadSnapshot() {
    std::weak_ptr<bool> alive = alive_;
    CloudSaveOptions::Service().Open(Name(), false, SnapshotConflictPolicy::LastKnownGood,
                                     [this, alive](const SnapshotOpenResult& r) {
                                         if (alive.expired()) return;
                                         if (!r.status.ok()) {
                                             Show("Open Snapshots Failed", r.status.error);
                                             return;
                                         }
                                         // Checked before anything changes: a snapshot that
                                         // does not read leaves the balance as it is.
                                         std::string why;
                                         const std::optional<int> coins = CoinsIn(r.snapshot.data, why);
                                         if (!coins) {
                                             Log::Warn("snapshot '" + r.snapshot.name + "' rejected: " + why);
                                             Show("Error", why);
                                             return;
                                         }
                                         CoinsManager::Instance().SetCoinsFromSnapshot(*coins);
                                         Show(Localization::Get("Success"), "Snapshot loaded");
                                     });
}

// Saves in two steps: the open answers with the stored snapshot, whose metadata the new values
// build on, and the commit then writes to that snapshot. The component may go away during either
// wait, so both callbacks make the alive test.
void SavedGames::CreateSnapshot() {
    std::weak_ptr<bool> alive = alive_;
    SnapshotService& service = CloudSaveOptions::Service();
    // The service is captured by reference for the commit, so the object that Service() returned
    // must still exist when the open answers.
    service.Open(Name(), true, SnapshotConflictPolicy::LastKnownGood, [this, alive, &service](const SnapshotOpenResult& r) {
        if (alive.expired()) return;
        if (!r.status.ok()) {
            Show("Open Snapshots Failed", r.status.error);
            return;
        }
        // The balance is read when the open answers, not when the button is pressed, so coins
        // gained or spent while waiting are counted.
        const std::string data = JsonText::Object({{"coins", CoinsManager::Instance().GetCoinsAvailable()}});
        SnapshotMetadata change;
        change.description = "Snapshot";
        const auto seconds = static_cast<int64_t>(std::floor(Time::realtimeAsDouble()));
        change.playedTimeMillis = r.snapshot.metadata.playedTimeMillis + seconds * 1000;
        // Continues from the stored value, so a snapshot at 4 is committed with 5.
        change.progressValue = r.snapshot.metadata.progressValue + 1;
        service.Commit(r.snapshot, data, change, [this, alive](const SnapshotStatus& status) {
            if (alive.expired()) return;
            if (status.ok()) Show(Localization::Get("Success"), "Snapshot saved");
            else Show("Error", status.error);
        });
    });
}

}  // namespace ocels
