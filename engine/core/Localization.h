#pragma once
// Turns localisation terms into the player's text. The English table is
// assets/i18n/en.json; a missing term shows the term itself and is logged once.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ocels {

class Localization {
public:
    // The text of `term` in the current language.
    static std::string Get(std::string_view term);
    static bool Has(std::string_view term);
    // The terms asked for since the last ClearMissing that the table does not hold, so a
    // test can walk the screens and name each text that would show as its raw term.
    static std::vector<std::string> MissingTerms();
    static void ClearMissing();
    // Loads a table from a JSON object of term -> text; false (and a log line) on failure.
    static bool Load(const std::string& path);
    // Replaces the table (tests).
    static void SetTable(std::unordered_map<std::string, std::string> table);
    // Where assets live: $OCELS_ASSETS, else the source tree's assets/.
    static std::string AssetsDir();

private:
    static void EnsureLoaded();
};

}  // namespace ocels
