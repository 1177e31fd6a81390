#include "effects/PotionEffect.h"

namespace ocels {

Task PotionEffect::StartEffect() { co_await NextFrame(); }

Task PotionEffect::EndEffect() { co_await NextFrame(); }

}  // namespace ocels
