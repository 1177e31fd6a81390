#pragma once
// A preference store in memory: game tests run without disk, and the facades fall back
// on it when the application opened no database.
#include "engine/store/PrefsBackend.h"

#include <functional>
#include <map>

namespace ocels {

class MemoryPrefs : public PrefsBackend {
public:
    std::optional<PrefValue> Get(std::string_view key) override;
    bool Set(std::string_view key, const PrefValue& value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() override;

    const std::map<std::string, PrefValue, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

// Puts fresh in-memory stores behind PlayerPrefs and SecurePrefs while alive, and puts
// back whatever was there before.
class ScopedMemoryPrefs {
public:
    ScopedMemoryPrefs();
    ~ScopedMemoryPrefs();
    ScopedMemoryPrefs(const ScopedMemoryPrefs&) = delete;
    ScopedMemoryPrefs& operator=(const ScopedMemoryPrefs&) = delete;

    MemoryPrefs plain;
    MemoryPrefs secure;

private:
    PrefsBackend* previousPlain_;
    PrefsBackend* previousSecure_;
};

}  // namespace ocels
