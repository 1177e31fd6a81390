#include "rules/MKCleaner.h"

#include "engine/core/MessageBus.h"

namespace ocels {

void MKCleaner::OnDestroy() { MessageBus::Clear(); }

}  // namespace ocels
