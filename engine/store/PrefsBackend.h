#pragma once
// The storage behind PlayerPrefs and SecurePrefs: keys to integers, floats or strings.
// Implementations: PrefsDatabase's tables on disk, MemoryPrefs for tests.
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
};

}  // namespace ocels
