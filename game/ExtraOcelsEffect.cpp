#include "game/ExtraOcelsEffect.h"

#include "rules/Messages.h"

namespace ocels {

Task ExtraOcelsEffect::StartEffect() {
    MessageBus::Post(Messages::EXTRA_OCELS_EFFECT);
    co_await NextFrame();
}

}  // namespace ocels
