#pragma once
// Names of the game's enumerations. Each enumeration gives a table of its names indexed
// by value (an empty entry marks an unused value); the names double as texts in
// analytics parameters, scene names and command-line flags, so they are spelled exactly
// as the game spells them.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ocels {

// Specialised next to each enumeration: `static constexpr std::array<std::string_view, N> names`.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

// The name of `value`; a value with no name (a gap, or a number cast in from outside)
// gives its number, so a stray value still shows up readably in logs and events.
template <NamedEnum E>
std::string ToString(E value) {
    const auto& names = EnumNames<E>::names;
    auto i = static_cast<long long>(value);
    if (i >= 0 && i < static_cast<long long>(names.size()) && !names[static_cast<size_t>(i)].empty())
        return std::string(names[static_cast<size_t>(i)]);
    return std::to_string(i);
}

// The value whose name is exactly `name` (case matters); nothing for an unknown name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    if (name.empty()) return std::nullopt;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// Whether `value` is one of the enumeration's named values.
template <NamedEnum E>
bool IsDefined(E value) {
    const auto& names = EnumNames<E>::names;
    auto i = static_cast<long long>(value);
    return i >= 0 && i < static_cast<long long>(names.size()) && !names[static_cast<size_t>(i)].empty();
}

}  // namespace ocels
