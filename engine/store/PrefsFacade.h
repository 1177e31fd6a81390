#pragma once
// The static get/set calls the game uses, over whichever PrefsBackend is installed.
// A missing key, or one holding another type, reads as the caller's default.
// PlayerPrefs and SecurePrefs are two instances with a backend each.
#include "engine/core/Log.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/PrefsBackend.h"

#include <climits>
#include <string>
#include <string_view>

namespace ocels {

template <class Store>
class PrefsFacade {
public:
    static int GetInt(std::string_view key, int defaultValue = 0) { return Read<int>(key, defaultValue); }
    static void SetInt(std::string_view key, int value) { backend().Set(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Read<float>(key, defaultValue); }
    static void SetFloat(std::string_view key, float value) { backend().Set(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Read<std::string>(key, std::string(defaultValue));
    }
    static void SetString(std::string_view key, std::string_view value) { backend().Set(key, std::string(value)); }
    // Adds `delta` to the integer at `key` (the default when missing or of another type) as
    // one step of the store, and answers the new value; the sum stops at the int range.
    // When the store cannot keep it, the answer is still the sum the player should see.
    static int AddInt(std::string_view key, int delta, int defaultValue = 0) {
        int sum = defaultValue;
        backend().Update(key, [&](const std::optional<PrefValue>& current) -> std::optional<PrefValue> {
            const int* now = current ? std::get_if<int>(&*current) : nullptr;
            sum = SaturatingAdd(now ? *now : defaultValue, delta);
            return sum;
        });
        return sum;
    }
    static bool HasKey(std::string_view key) { return backend().HasKey(key); }
    static void DeleteKey(std::string_view key) { backend().DeleteKey(key); }
    static void DeleteAll() { backend().DeleteAll(); }

    // The application installs its database at start-up; tests install memory stores.
    static void SetBackend(PrefsBackend* backend) { backend_ = backend; }
    // What SetBackend installed (null when nothing is).
    static PrefsBackend* installed() { return backend_; }
    // The installed backend, or a memory one that lasts until the program ends.
    static PrefsBackend& backend() {
        if (backend_) return *backend_;
        static MemoryPrefs fallback;
        static bool told = false;
        if (!told) {
            told = true;
            Log::Info(std::string(Store::kName) + ": no store is open; values are kept in memory only");
        }
        return fallback;
    }

private:
    static int SaturatingAdd(int a, int b) {
        long long s = static_cast<long long>(a) + b;
        return s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : static_cast<int>(s);
    }

    template <class T>
    static T Read(std::string_view key, T defaultValue) {
        auto value = backend().Get(key);
        if (!value) return defaultValue;
        if (auto* typed = std::get_if<T>(&*value)) return std::move(*typed);
        return defaultValue;
    }

    static inline PrefsBackend* backend_ = nullptr;
};

}  // namespace ocels
