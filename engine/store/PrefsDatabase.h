#pragma once
// The preferences on disk: one SQLite database in the data folder (prefs.db) with a
// plain table and a protected one, plus the installation's signing key (prefs.key).
//
// Every set or update is its own transaction, synced before it returns (WAL,
// synchronous=FULL), so a value whose set returned survives the process being killed or the
// power failing. A damaged database (a foreign trigger or view included) is logged, moved
// aside and replaced by a fresh one. A folder where nothing can be written keeps this run's
// changes in memory, over the stored values when they can still be read; a key that cannot
// be read keeps protected values in memory and never writes over the stored ones. Either
// leaves a notice for the player. Nothing here throws or aborts.
#include "engine/store/PrefsBackend.h"

#include <filesystem>
#include <memory>
#include <string>

namespace ocels {

class PrefsDatabase {
public:
    static constexpr const char* kDatabaseFile = "prefs.db";
    static constexpr const char* kKeyFile = "prefs.key";

    // Opens (creating when missing) the database and key in `folder`.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& folder);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Ordinary values.
    PrefsBackend& plain();
    // Values signed with the installation key over key name and value; an edited value,
    // or one copied from another key, reads as missing and is logged.
    PrefsBackend& secure();

    // Puts plain() behind PlayerPrefs and secure() behind SecurePrefs; undone on destruction.
    void Install();

    // The database file, or ":memory:" when the folder could not hold one.
    const std::filesystem::path& file() const;
    bool inMemory() const;
    // Whether protected values of this run stay in memory (the key is for this run only).
    bool keepsProtectedInMemory() const;
    // What the player should be told once about this run's progress; empty when all is well.
    const std::string& notice() const;

    struct Impl;

private:
    PrefsDatabase();
    std::unique_ptr<Impl> impl_;
};

}  // namespace ocels
