#include "game/PauseHandler.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/fpc/PlayerEventHandler.h"
#include "rules/Messages.h"

namespace ocels {

void PauseHandler::Awake() {
    if (!m_Player) m_Player = PlayerEventHandler::Find(scene());
}

void PauseHandler::OnEnable() {
    if (m_Player) m_Player->Register(*this);
}

void PauseHandler::OnDisable() {
    if (m_Player) m_Player->Unregister(*this);
}

bool PauseHandler::ServesValue(std::string_view name) const { return name == PlayerEventHandler::kPauseWrapper; }

bool PauseHandler::GetValue(std::string_view) const { return m_Player && m_Player->Pause(); }

void PauseHandler::SetValue(std::string_view, bool value) {
    if (m_Player) m_Player->SetPause(value);
    MessageBus::Post(Messages::PAUSE, value);
    if (value) Audio::MuteEverything();
    else Audio::UnmuteEverything();
}

}  // namespace ocels
