#include "game/Quit.h"

#include "engine/core/Engine.h"

namespace ocels {

void Quit::Start() { Engine::Current().Quit(); }

}  // namespace ocels
