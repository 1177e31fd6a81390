#include "economy/OwnedItems.h"

namespace ocels {

namespace {
OwnedItems* s_current = nullptr;
}

OwnedItems& OwnedItems::Current() {
    if (s_current) return *s_current;
    static MemoryOwnedItems fallback;
    return fallback;
}

void OwnedItems::SetCurrent(OwnedItems* items) { s_current = items; }

}  // namespace ocels
