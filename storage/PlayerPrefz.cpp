#include "storage/PlayerPrefz.h"

#include "engine/store/PlayerPrefs.h"

namespace ocels {

bool PlayerPrefz::GetBool(std::string_view key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefz::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool PlayerPrefz::HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }

}  // namespace ocels
