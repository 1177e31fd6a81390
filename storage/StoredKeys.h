#pragma once
// Every key the game stores between launches, in one place. Each line gives the store
// (plain PlayerPrefs or protected SecurePrefs), the type and the value a missing key reads
// as. The spellings are the stored data's own: changing one loses players' values.
#include <string>
#include <string_view>

namespace ocels::StoredKeys {

// Protected store.
inline constexpr std::string_view COINS = "COINS";                            // int, 0: coin balance
inline constexpr std::string_view PLAYING_FIRST_TIME = "PLAYING_FIRST_TIME";  // int, 1: first-run marker, only read

// Options.
inline constexpr std::string_view TUTORIAL_FINISHED = "TUTORIAL_FINISHED";            // bool, false
inline constexpr std::string_view dynamicJoystickEnabled = "dynamicJoystickEnabled";  // bool, false
inline constexpr std::string_view sensitivity = "sensitivity";                        // float, 5
inline constexpr std::string_view brightness = "brightness";                          // float, 0.5
inline constexpr std::string_view musicVolume = "musicVolume";                        // float, 1 (music and sound sliders)
inline constexpr std::string_view SNAPSHOT_FOLDER = "SNAPSHOT_FOLDER";  // string, "": cloud save folder (empty: the data folder's)
inline constexpr std::string_view SNAPSHOT_SERVER = "SNAPSHOT_SERVER";  // string, "": cloud save server (empty: use the folder)

// Counters and records.
inline constexpr std::string_view PLAY_COUNTER = "PLAY_COUNTER";              // int, 0: games started
inline constexpr std::string_view ENDLESS_BEST_SCORE = "ENDLESS_BEST_SCORE";  // int, 0: best endless bag count
inline constexpr std::string_view LAST_WIN_DAY = "LAST_WIN_DAY";              // int, 0: day of the year of the last win

// Best times (float seconds, 9999) of the Sandbox monster, one per difficulty. The other
// best-time keys come from the rule tables (GameConfig::bestScorePlayerPrefsKey).
inline constexpr std::string_view MANSION_CASUAL_TIME_SANDBOX = "MANSION_CASUAL_TIME_SANDBOX";
inline constexpr std::string_view MANSION_EASY_TIME_SANDBOX = "MANSION_EASY_TIME_SANDBOX";
inline constexpr std::string_view MANSION_NORMAL_TIME_SANDBOX = "MANSION_NORMAL_TIME_SANDBOX";
inline constexpr std::string_view MANSION_HARD_TIME_SANDBOX = "MANSION_HARD_TIME_SANDBOX";
inline constexpr std::string_view MANSION_NIGHTMARE_TIME_SANDBOX = "MANSION_NIGHTMARE_TIME_SANDBOX";
inline constexpr float kBestTimeAbsent = 9999.0f;

// Daily streak.
inline constexpr std::string_view STREAK = "STREAK";                    // int, 0
inline constexpr std::string_view LAST_TIME_PLAY = "LAST_TIME_PLAY";    // string, empty: short date of the last streak day
inline constexpr std::string_view LAST_LAUNCH_DAY = "LAST_LAUNCH_DAY";  // int, 0: older form, converted and deleted

// Journal entries: "journal_" followed by the entry's name (bool, false).
inline constexpr std::string_view kJournalPrefix = "journal_";
inline std::string JournalKey(std::string_view entryName) { return std::string(kJournalPrefix).append(entryName); }

// Game services and achievements.
inline constexpr std::string_view SOCIAL_NETWORKS = "SOCIAL_NETWORKS";  // bool, true
inline constexpr std::string_view Persistent = "Persistent";            // int, 0: achievement progress, 0 to 100

// Consent and first run.
inline constexpr std::string_view GDPRfirst = "GDPRfirst";                      // int, 0: 1 once answered
inline constexpr std::string_view GDPRConsentAppodeal = "GDPRConsentAppodeal";  // int (bool), absent: its presence marks a returning player
inline constexpr std::string_view LOCATION_PERMISSION_ASKED = "LOCATION_PERMISSION_ASKED";  // bool, false
inline constexpr std::string_view COHORTDT = "COHORTDT";  // string, empty: first-run date, year-month-day unpadded
inline constexpr std::string_view COHORTID = "COHORTID";  // int, none: cohort 1 to 64 drawn at the first run
inline constexpr std::string_view firstTime = "firstTime";  // int, presence only: set by the skull records' first run

// Remote notice.
inline constexpr std::string_view thever = "thever";  // string, none: version text of the last notice

}  // namespace ocels::StoredKeys
