#include "game/LoadQuitScene.h"

#include "engine/core/Engine.h"

namespace ocels {

void LoadQuitScene::Quit() { Engine::Current().Quit(); }

}  // namespace ocels
