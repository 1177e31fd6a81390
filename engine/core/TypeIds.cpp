#include "engine/core/TypeIds.h"

#include <atomic>

namespace ocels::detail {

uint32_t NextTypeId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

}  // namespace ocels::detail
