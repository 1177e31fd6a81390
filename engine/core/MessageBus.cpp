#include "engine/core/MessageBus.h"

namespace ocels {

namespace detail {
ListenerId NextListenerId() {
    static ListenerId next = 0;
    return ++next;
}
}  // namespace detail

void MessageBus::RemoveListener(ListenerId id) {
    if (id == 0) return;
    if (s_none.Remove(id)) return;
    if (s_bool.Remove(id)) return;
    if (s_int.Remove(id)) return;
    s_text.Remove(id);
}

void MessageBus::Clear() {
    s_none.Clear();
    s_bool.Clear();
    s_int.Clear();
    s_text.Clear();
}

size_t MessageBus::ListenerCount() {
    return s_none.Count() + s_bool.Count() + s_int.Count() + s_text.Count();
}

}  // namespace ocels
