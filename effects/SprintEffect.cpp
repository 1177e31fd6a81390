#include "effects/SprintEffect.h"

#include "rules/Messages.h"

namespace ocels {

Task SprintEffect::StartEffect() {
    MessageBus::Post(Messages::SPRINT_EFFECT, true);
    co_await NextFrame();
}

}  // namespace ocels
