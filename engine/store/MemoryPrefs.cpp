#include "engine/store/MemoryPrefs.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"

namespace ocels {

std::optional<PrefValue> MemoryPrefs::Get(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefs::Set(std::string_view key, const PrefValue& value) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
    return true;
}

bool MemoryPrefs::HasKey(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryPrefs::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryPrefs::DeleteAll() { values_.clear(); }

ScopedMemoryPrefs::ScopedMemoryPrefs()
    : previousPlain_(PlayerPrefs::installed()), previousSecure_(SecurePrefs::installed()) {
    PlayerPrefs::SetBackend(&plain);
    SecurePrefs::SetBackend(&secure);
}

ScopedMemoryPrefs::~ScopedMemoryPrefs() {
    PlayerPrefs::SetBackend(previousPlain_);
    SecurePrefs::SetBackend(previousSecure_);
}

std::vector<std::string> MemoryPrefs::Keys() {
    std::vector<std::string> keys;
    for (auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

}  // namespace ocels
