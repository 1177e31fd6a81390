#pragma once
// The storage behind PlayerPrefs and SecurePrefs: keys to integers, floats or strings.
// Implementations: PrefsDatabase's tables on disk, MemoryPrefs for tests.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ocels {

using PrefValue = std::variant<int, float, std::string>;

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    // The value at `key`, or nothing when it is missing (or, for a protected store, fails its check).
    virtual std::optional<PrefValue> Get(std::string_view key) = 0;
    // Stores `value` at `key`; true once it is stored for good (a failure is logged).
    virtual bool Set(std::string_view key, const PrefValue& value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every stored key, sorted (the headless dump lists the stores).
    virtual std::vector<std::string> Keys() = 0;

    // Reads `key`, lets `change` compute its new value from the current one (nothing when
    // missing) and stores it, with no other writer in between: two copies of the game adding
    // coins at once must both be counted. Answers the value stored, or nothing when `change`
    // declined or the value could not be stored.
    using Change = std::function<std::optional<PrefValue>(const std::optional<PrefValue>& current)>;
    virtual std::optional<PrefValue> Update(std::string_view key, const Change& change) {
        auto next = change(Get(key));
        if (!next || !Set(key, *next)) return std::nullopt;
        return next;
    }
};

}  // namespace ocels
