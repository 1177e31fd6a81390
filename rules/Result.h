#pragma once
// The outcome of a lookup that may find no row: a value, or a KeyNotFound saying which
// table and key were missing. GCC 12's library has no std::expected, so this is the
// small stand-in; callers test it (if (r) / r.ok()) and handle the error themselves.
// Reading value() of an error is a programming fault (it throws std::bad_variant_access).
#include <string>
#include <utility>
#include <variant>

namespace ocels {

// A rule-table lookup with a key that has no row.
struct KeyNotFound {
    std::string table;  // e.g. "enemySpeed"
    std::string key;    // e.g. "Switch/Rizuzi/Normal"
    std::string message() const { return "key not found: " + table + "[" + key + "]"; }
};

template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(KeyNotFound error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    T value_or(T fallback) const { return ok() ? std::get<0>(v_) : std::move(fallback); }

    // Only on a failed lookup.
    const KeyNotFound& error() const { return std::get<1>(v_); }

private:
    std::variant<T, KeyNotFound> v_;
};

}  // namespace ocels
