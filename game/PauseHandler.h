#pragma once
// Serves the controller's pause value as "PauseWrapper" through the player's event
// handler. Setting it tells the rest of the game (PAUSE) and mutes or unmutes every sound.
#include "engine/core/Component.h"
#include "engine/fpc/PlayerEventListener.h"

namespace ocels {

class PlayerEventHandler;

class PauseHandler : public Component, public PlayerEventListener {
    OCELS_COMPONENT(PauseHandler)
public:
    PlayerEventHandler* m_Player = nullptr;  // set in the scene, or found at creation

    bool ServesValue(std::string_view name) const override;
    bool GetValue(std::string_view name) const override;
    void SetValue(std::string_view name, bool value) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ocels
