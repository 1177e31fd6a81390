#pragma once
// The player's event handler: one per scene, on the player object. It holds the
// controller's pause value, which the input component reads every frame, and hands
// named values on to the listener components registered with it.
#include "engine/core/Component.h"
#include "engine/fpc/PlayerEventListener.h"

#include <string_view>
#include <vector>

namespace ocels {

class PlayerEventHandler : public Component {
    OCELS_COMPONENT(PlayerEventHandler)
public:
    static constexpr std::string_view kPauseWrapper = "PauseWrapper";

    // True: the player neither moves nor looks around (gravity still pulls).
    bool Pause() const { return pause_; }
    void SetPause(bool pause) { pause_ = pause; }

    // The value a registered listener serves under `name`; false when none serves it.
    bool GetValue(std::string_view name) const;
    // Sets it through the listener registered last that serves it; false when none does.
    bool SetValue(std::string_view name, bool value);
    bool PauseWrapper() const { return GetValue(kPauseWrapper); }
    void SetPauseWrapper(bool value) { SetValue(kPauseWrapper, value); }

    // Adds a component that is a PlayerEventListener (anything else is ignored; adding
    // one twice keeps one entry). A listener that is destroyed drops out by itself.
    void Register(Component& listener);
    void Unregister(Component& listener);
    size_t listenerCount() const;

    // The handler of the player object in `scene` (on the object tagged "Player" when
    // it has one, else the first in the scene), or null.
    static PlayerEventHandler* Find(const Scene& scene);

private:
    struct Entry {
        Component* component;
        PlayerEventListener* listener;
        uint64_t objectId;
    };
    // The live listener of an entry, or null once its component is gone.
    PlayerEventListener* Live(const Entry& e) const;

    bool pause_ = false;
    std::vector<Entry> listeners_;
};

}  // namespace ocels
