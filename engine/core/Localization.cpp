/*
 * Keeps one process-wide table of term to text, filled on the first lookup unless Load or SetTable
 * has already done so. Get falls back to the term itself and records the miss in two sets, one
 * that limits logging and one that callers can read and clear.
 */
#include "engine/core/Localization.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>

#ifndef OCELS_ASSETS_DIR
#define OCELS_ASSETS_DIR "assets"
#endif

namespace ocels {
namespace {
struct State {
    std::unordered_map<std::string, std::string> table;
    // Terms already logged. Kept apart from missing, so ClearMissing can restart the collection
    // without the same warnings being logged again.
    std::set<std::string, std::less<>> reported;
    std::set<std::string, std::less<>> missing;
    bool loaded = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

std::string Localization::AssetsDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("OCELS_ASSETS"); env && *env) return env;
    return OCELS_ASSETS_DIR;
}

bool Localization::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("localisation table " + path + " cannot be read");
        return false;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("localisation table " + path + " is not a JSON object of terms");
        return false;
    }
    auto& s = state();
    // Reached only after a successful parse, so a failed load leaves the previous table in use.
    s.table.clear();
    for (auto& [k, v] : j.items())
        if (v.is_string()) s.table[k] = v.get<std::string>();
    s.loaded = true;
    return true;
}

void Localization::SetTable(std::unordered_map<std::string, std::string> table) {
    auto& s = state();
    s.table = std::move(table);
    // A new table gets fresh warnings, even for terms reported under the old one.
    s.reported.clear();
    // Keeps EnsureLoaded from replacing this table with the file's.
    s.loaded = true;
}

void Localization::EnsureLoaded() {
    auto& s = state();
    if (s.loaded) return;
    s.loaded = true;  // one attempt per run, even if the file is missing
    Load(AssetsDir() + "/i18n/en.json");
}

bool Localization::Has(std::string_view term) {
    EnsureLoaded();
    return state().table.count(std::string(term)) > 0;
}

std::string Localization::Get(std::string_view term) {
    EnsureLoaded();
    auto& s = state();
    auto it = s.table.find(std::string(term));
    if (it != s.table.end()) return it->second;
    // Recorded on each miss, while the warning below depends on insert reporting a term as new.
    s.missing.insert(std::string(term));
    if (s.reported.insert(std::string(term)).second) Log::Warn("missing localisation term '" + std::string(term) + "'");
    return std::string(term);
}

}  // namespace ocels

namespace ocels {

std::vector<std::string> Localization::MissingTerms() {
    auto& m = state().missing;
    // Sorted and free of duplicates, as it is copied from a set.
    return {m.begin(), m.end()};
}

void Localization::ClearMissing() { state().missing.clear(); }

}  // namespace ocels
