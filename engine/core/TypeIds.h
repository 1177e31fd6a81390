#pragma once
// Small numbers for component classes, so that "is this component a T?" is a table read
// instead of a dynamic_cast (which walks the class tree and compares type names).
// Every class that is added as a component, or asked for, gets an id the first time it
// is seen; whether a component class is a T is worked out once, by a cast on the first
// component of that class, and kept.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace ocels {

class Component;

namespace detail {
uint32_t NextTypeId();
}  // namespace detail

template <class T>
uint32_t TypeIdOf() {
    static const uint32_t id = detail::NextTypeId();
    return id;
}

// Whether the component (of the class with id `typeId`) is a T, asked once per class.
template <class T>
bool IsA(uint32_t typeId, Component* c) {
    // 0 unknown, 1 yes, 2 no; indexed by the component class's id.
    static std::vector<uint8_t> known;
    if (typeId >= known.size()) known.resize(typeId + 1, 0);
    uint8_t& k = known[typeId];
    if (k == 0) k = dynamic_cast<T*>(c) ? 1 : 2;
    return k == 1;
}

// The component as a T, once IsA said yes: a plain cast where the language allows one.
template <class T>
T* CastKnown(Component* c) {
    if constexpr (requires { static_cast<T*>(c); }) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
}

}  // namespace ocels
