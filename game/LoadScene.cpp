#include "game/LoadScene.h"

#include "engine/core/Engine.h"

namespace ocels {

void LoadScene::Load() { Engine::Current().LoadScene(sceneName); }

}  // namespace ocels
