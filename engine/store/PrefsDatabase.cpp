#include "engine/store/PrefsDatabase.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/InstallationSecret.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <system_error>

namespace ocels {

namespace {

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Quote(std::string_view key) { return "'" + std::string(key) + "'"; }

// Key name and typed value, length-prefixed so that no two (key, value) pairs share a
// message: a value copied onto another key, or retyped, fails its check.
std::string AuthMessage(std::string_view key, const PrefValue& value) {
    std::string m = "ocels.pref.1";
    auto put32 = [&m](uint32_t v) {
        for (int i = 0; i < 4; ++i) m.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    put32(static_cast<uint32_t>(key.size()));
    m.append(key);
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                m.push_back('i');
                put32(static_cast<uint32_t>(v));
            } else if constexpr (std::is_same_v<T, float>) {
                uint32_t bits;
                std::memcpy(&bits, &v, sizeof bits);
                m.push_back('f');
                put32(bits);
            } else {
                m.push_back('s');
                m.append(v);
            }
        },
        value);
    return m;
}

std::string Timestamp() { return Clock::LocalText("%Y%m%d-%H%M%S"); }

// Where a protected row that failed its check is kept before a new value replaces it: with
// the key it was signed with (a key set aside as damaged, say) it can still be recovered.
std::string FailedTable() { return "secure_failed(key TEXT NOT NULL, value, mac BLOB, found TEXT NOT NULL)"; }

// Runs `sql` and returns the first column of its first row ("" when there is none).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st);
    out.clear();
    if (rc == SQLITE_ROW) {
        if (auto* text = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(text);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

}  // namespace

// A table's changes of this run, held in memory over what is stored.
struct Overlay {
    std::map<std::string, std::optional<PrefValue>, std::less<>> values;  // nothing: deleted this run
    bool cleared = false;
    bool readThrough = true;
};

// One table of keys and values; the protected one also keeps each value's signature.
//
// A table can be held in memory for the run (KeepInMemory): sets land in memory and the
// file is never written, while reads still see the stored rows underneath when they can be
// trusted. That is how a run whose key is only for this run, or whose database can only be
// read, leaves the stored progress as it was.
class SqliteTable final : public PrefsBackend {
public:
    SqliteTable(PrefsDatabase::Impl& owner, const char* table, bool isSigned)
        : owner_(owner), table_(table), signed_(isSigned) {}
    ~SqliteTable() override { Finalize(); }

    // The table's shape, as the database's schema records it after "CREATE TABLE ".
    std::string Definition() const {
        return table_ + "(key TEXT PRIMARY KEY NOT NULL, value" + (signed_ ? ", mac BLOB NOT NULL" : "") +
               ") WITHOUT ROWID";
    }
    const std::string& name() const { return table_; }
    int Prepare(sqlite3* db);
    void Finalize();
    // From now on this run's sets stay in memory; `readThrough`: stored rows still show beneath.
    void KeepInMemory(bool readThrough) {
        if (!overlay_) overlay_.emplace();
        overlay_->readThrough = readThrough;
    }
    bool keptInMemory() const { return overlay_.has_value(); }

    std::optional<PrefValue> Get(std::string_view key) override;
    bool Set(std::string_view key, const PrefValue& value) override;
    bool HasKey(std::string_view key) override { return Get(key).has_value(); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() override;
    std::optional<PrefValue> Update(std::string_view key, const Change& change) override;

private:
    // A row as stored: its value, and whether its signature holds (always, for plain values).
    struct Row {
        int rc = SQLITE_OK;
        std::optional<PrefValue> value;
        bool present = false;
        bool trusted = false;
    };
    Row ReadRow(std::string_view key);
    // Update's read, change and write as one transaction on the file.
    std::optional<PrefValue> UpdateStored(std::string_view key, const Change& change);
    std::optional<PrefValue> StoredValue(std::string_view key);
    // Binds and runs the insert of (key, value[, signature]).
    int Write(std::string_view key, const PrefValue& value);
    // Copies a row that failed its check to the side table before it is replaced.
    int KeepAside(std::string_view key);
    // Steps a bound statement to its end; on a damaged database the owner starts afresh.
    int Run(sqlite3_stmt* st, const std::string& what);
    std::optional<PrefValue> ReadValue(sqlite3_stmt* st, std::string_view key) const;
    std::vector<std::string> StoredKeys();

    PrefsDatabase::Impl& owner_;
    std::string table_;
    bool signed_;
    std::optional<Overlay> overlay_;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* aside_ = nullptr;
};

struct PrefsDatabase::Impl {
    enum class Opened { Ok, Damaged, Failed };

    std::filesystem::path folder;
    std::filesystem::path file;
    sqlite3* db = nullptr;
    bool memory = false;
    InstallationSecret secret = InstallationSecret::Ephemeral();
    SqliteTable plain{*this, "prefs", false};
    SqliteTable secure{*this, "secure", true};
    std::string notice;
    bool toldLostWrite = false;
    std::function<void(const std::string&)> show;
    void Show(const std::string& text) {
        if (show) show(text);
    }

    ~Impl() { Close(); }

    Opened Open(std::string& why);
    Opened CheckSchema(std::string& why);
    bool OpenReadOnly();
    void Close();
    void Start();
    void MoveAside(const std::string& why);
    // A damaged database found while running: set it aside and carry on with a fresh one.
    void Recover(const std::string& why) {
        if (memory) {
            Log::Error("preferences in memory: " + why);
            return;
        }
        Close();
        MoveAside(why);
        std::string again;
        if (Open(again) != Opened::Ok) StartInMemory(again);
    }
    void StartInMemory(const std::string& why);
    void Tell(const std::string& text) {
        if (notice.empty()) notice = text;
    }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }
    int Exec(const char* sql) { return db ? sqlite3_exec(db, sql, nullptr, nullptr, nullptr) : SQLITE_MISUSE; }
};

int SqliteTable::Prepare(sqlite3* db) {
    const std::string sets = signed_ ? "(key, value, mac) VALUES(?1, ?2, ?3)" : "(key, value) VALUES(?1, ?2)";
    const std::string sql[] = {
        "SELECT value" + std::string(signed_ ? ", mac" : "") + " FROM " + table_ + " WHERE key = ?1",
        "INSERT OR REPLACE INTO " + table_ + sets,
        "DELETE FROM " + table_ + " WHERE key = ?1",
        "DELETE FROM " + table_,
        signed_ ? "INSERT INTO " + table_ + "_failed(key, value, mac, found) SELECT key, value, mac, ?2 FROM " +
                      table_ + " WHERE key = ?1"
                : std::string(),
    };
    sqlite3_stmt** slots[] = {&get_, &set_, &delete_, &clear_, &aside_};
    for (int i = 0; i < 5; ++i) {
        if (sql[i].empty()) continue;
        int rc = sqlite3_prepare_v3(db, sql[i].c_str(), -1, SQLITE_PREPARE_PERSISTENT, slots[i], nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

void SqliteTable::Finalize() {
    for (sqlite3_stmt** st : {&get_, &set_, &delete_, &clear_, &aside_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
}

int SqliteTable::Run(sqlite3_stmt* st, const std::string& what) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc == SQLITE_DONE) return SQLITE_OK;
    std::string why = what + ": " + owner_.Error();
    if (IsDamage(rc)) owner_.Recover(why);
    else Log::Error("preferences: " + why);
    return rc;
}

std::optional<PrefValue> SqliteTable::ReadValue(sqlite3_stmt* st, std::string_view key) const {
    switch (sqlite3_column_type(st, 0)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(st, 0);
            if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
            Log::Warn("preferences: " + Quote(key) + " holds an integer out of range; reading the default");
            return std::nullopt;
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(st, 0));
        case SQLITE_TEXT:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                               static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        default: return std::nullopt;
    }
}

SqliteTable::Row SqliteTable::ReadRow(std::string_view key) {
    Row row;
    if (!get_) {
        row.rc = SQLITE_MISUSE;
        return row;
    }
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
        row.present = true;
        row.value = ReadValue(get_, key);
        row.trusted = true;
        if (row.value && signed_) {
            auto* mac = static_cast<const unsigned char*>(sqlite3_column_blob(get_, 1));
            auto size = static_cast<size_t>(sqlite3_column_bytes(get_, 1));
            row.trusted = owner_.secret.Verify(AuthMessage(key, *row.value), mac, size);
        }
        if (!row.trusted) {
            Log::Error("protected preference " + Quote(key) +
                       " does not match its signature (edited or copied); reading the default");
            row.value.reset();
        }
    }
    row.rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    std::string why = row.rc == SQLITE_OK ? "" : "reading " + Quote(key) + ": " + owner_.Error();
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    if (!why.empty()) {
        if (IsDamage(rc)) owner_.Recover(why);
        else Log::Error("preferences: " + why);
    }
    return row;
}

std::optional<PrefValue> SqliteTable::StoredValue(std::string_view key) { return ReadRow(key).value; }

std::optional<PrefValue> SqliteTable::Get(std::string_view key) {
    if (overlay_) {
        if (auto it = overlay_->values.find(key); it != overlay_->values.end()) return it->second;
        if (overlay_->cleared || !overlay_->readThrough) return std::nullopt;
    }
    return StoredValue(key);
}

int SqliteTable::Write(std::string_view key, const PrefValue& value) {
    if (!set_) return SQLITE_MISUSE;
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::visit(
        [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) sqlite3_bind_int(set_, 2, v);
            else if constexpr (std::is_same_v<T, float>) sqlite3_bind_double(set_, 2, v);
            else sqlite3_bind_text(set_, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        },
        value);
    InstallationSecret::Mac mac;
    if (signed_) {
        mac = owner_.secret.Sign(AuthMessage(key, value));
        sqlite3_bind_blob(set_, 3, mac.data(), static_cast<int>(mac.size()), SQLITE_STATIC);
    }
    return Run(set_, "storing " + Quote(key));
}

int SqliteTable::KeepAside(std::string_view key) {
    if (!aside_) return SQLITE_MISUSE;
    const std::string when = Timestamp();
    sqlite3_bind_text(aside_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(aside_, 2, when.data(), static_cast<int>(when.size()), SQLITE_STATIC);
    int rc = Run(aside_, "keeping the row of " + Quote(key) + " aside");
    if (rc == SQLITE_OK)
        Log::Error("protected preference " + Quote(key) + " failed its check; the row is kept in " + table_ +
                   "_failed before the new value replaces it");
    return rc;
}

bool SqliteTable::Set(std::string_view key, const PrefValue& value) {
    // A protected row may need keeping aside first, which takes a read in the same transaction.
    if (signed_ || overlay_) return Update(key, [&](const std::optional<PrefValue>&) { return value; }).has_value();
    // A set that finds the file damaged is tried once more on the fresh database.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int rc = Write(key, value);
        if (rc == SQLITE_OK) return true;
        if (!IsDamage(rc)) return false;
    }
    return false;
}

std::optional<PrefValue> SqliteTable::Update(std::string_view key, const Change& change) {
    if (overlay_) {
        // Kept for this run only; the stored row, if any, stays as it was.
        auto next = change(Get(key));
        if (next) overlay_->values.insert_or_assign(std::string(key), *next);
        return std::nullopt;
    }
    bool declined = false;
    auto stored = UpdateStored(key, [&](const std::optional<PrefValue>& current) {
        auto next = change(current);
        declined = !next;
        return next;
    });
    // A protected value (the coins) that could not be stored is the player's to know.
    if (!stored && !declined && signed_ && !owner_.toldLostWrite) {
        owner_.toldLostWrite = true;
        owner_.Show("Your coins could not be saved just now (the disk may be full or failing).");
    }
    return stored;
}

std::optional<PrefValue> SqliteTable::UpdateStored(std::string_view key, const Change& change) {
    // A transaction that finds the file damaged is tried once more on the fresh database.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!get_) return std::nullopt;
        // IMMEDIATE takes the write lock before the read, so no other connection can store
        // between what this one read and what it writes.
        int rc = owner_.Exec("BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) {
            std::string why = "starting a change of " + Quote(key) + ": " + owner_.Error();
            if (!IsDamage(rc)) {
                Log::Error("preferences: " + why);
                return std::nullopt;
            }
            owner_.Recover(why);
            continue;
        }
        auto rollback = [this] { owner_.Exec("ROLLBACK"); };
        Row row = ReadRow(key);
        if (row.rc != SQLITE_OK) {
            rollback();
            if (IsDamage(row.rc)) continue;
            return std::nullopt;
        }
        auto next = change(row.value);
        if (!next) {
            rollback();
            return std::nullopt;
        }
        if (signed_ && row.present && !row.trusted && (rc = KeepAside(key)) != SQLITE_OK) {
            rollback();
            if (IsDamage(rc)) continue;
            return std::nullopt;
        }
        if ((rc = Write(key, *next)) != SQLITE_OK) {
            rollback();
            if (IsDamage(rc)) continue;
            return std::nullopt;
        }
        if ((rc = owner_.Exec("COMMIT")) != SQLITE_OK) {
            std::string why = "storing " + Quote(key) + ": " + owner_.Error();
            rollback();
            if (IsDamage(rc)) {
                owner_.Recover(why);
                continue;
            }
            Log::Error("preferences: " + why);
            return std::nullopt;
        }
        return next;
    }
    return std::nullopt;
}

void SqliteTable::DeleteKey(std::string_view key) {
    if (overlay_) {
        overlay_->values.insert_or_assign(std::string(key), std::nullopt);
        return;
    }
    if (!delete_) return;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(delete_, "deleting " + Quote(key));
}

void SqliteTable::DeleteAll() {
    if (overlay_) {
        overlay_->values.clear();
        overlay_->cleared = true;
        return;
    }
    if (clear_) Run(clear_, "deleting every key of " + table_);
}

std::vector<std::string> SqliteTable::StoredKeys() {
    std::vector<std::string> keys;
    if (!owner_.db) return keys;
    std::string sql = "SELECT key FROM " + table_ + " ORDER BY key";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(owner_.db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return keys;
    while (sqlite3_step(st) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                          static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    sqlite3_finalize(st);
    return keys;
}

std::vector<std::string> SqliteTable::Keys() {
    if (!overlay_) return StoredKeys();
    std::set<std::string> keys;
    if (!overlay_->cleared && overlay_->readThrough)
        for (auto& k : StoredKeys()) keys.insert(std::move(k));
    for (auto& [k, v] : overlay_->values) {
        if (v) keys.insert(k);
        else keys.erase(k);
    }
    return {keys.begin(), keys.end()};
}

PrefsDatabase::Impl::Opened PrefsDatabase::Impl::Open(std::string& why) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    auto fail = [&](int code, const std::string& what) {
        why = what + ": " + Error();
        return IsDamage(code) ? Opened::Damaged : Opened::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    // Another process (a second copy of the game, a tool) may hold the write lock for a
    // moment; on a machine under heavy load that moment can stretch past two seconds, and
    // giving up then would drop the write.
    sqlite3_busy_timeout(db, 10000);
    std::string answer;
    if (!memory) {
        if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", answer)) != SQLITE_OK) return fail(rc, "cannot read");
        if (answer != "wal") {
            why = "the journal cannot be switched to WAL (" + answer + ")";
            return Opened::Failed;
        }
        // FULL syncs the log at every commit: a set that returned survives a power cut too.
        if ((rc = QueryText(db, "PRAGMA synchronous=FULL", answer)) != SQLITE_OK) return fail(rc, "cannot read");
        if ((rc = QueryText(db, "PRAGMA quick_check", answer)) != SQLITE_OK) return fail(rc, "cannot check");
        if (answer != "ok") {
            why = "check failed: " + answer;
            return Opened::Damaged;
        }
    }
    for (const std::string& definition : {plain.Definition(), secure.Definition(), FailedTable()}) {
        std::string sql = "CREATE TABLE IF NOT EXISTS " + definition;
        if ((rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc, "cannot create its tables");
    }
    if (Opened checked = CheckSchema(why); checked != Opened::Ok) return checked;
    for (SqliteTable* table : {&plain, &secure}) {
        // A table of the same name in another shape means the file is not ours any more.
        if ((rc = table->Prepare(db)) != SQLITE_OK) {
            why = "unexpected tables: " + Error();
            return IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? Opened::Damaged : Opened::Failed;
        }
    }
    return Opened::Ok;
}

// Only our three tables, in exactly our shape: a trigger or view added behind the game's
// back could swallow or rewrite its writes, so the file counts as damaged.
PrefsDatabase::Impl::Opened PrefsDatabase::Impl::CheckSchema(std::string& why) {
    const std::map<std::string, std::string> expected = {
        {plain.name(), "CREATE TABLE " + plain.Definition()},
        {secure.name(), "CREATE TABLE " + secure.Definition()},
        {secure.name() + "_failed", "CREATE TABLE " + FailedTable()},
    };
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        why = "cannot read its schema: " + Error();
        return IsDamage(rc) ? Opened::Damaged : Opened::Failed;
    }
    auto text = [st](int column) {
        auto* t = sqlite3_column_text(st, column);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    Opened result = Opened::Ok;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const std::string type = text(0), name = text(1), sql = text(2);
        auto it = expected.find(name);
        if (type != "table" || it == expected.end() || it->second != sql) {
            why = "unexpected " + type + " " + Quote(name) + " in its schema";
            result = Opened::Damaged;
            break;
        }
    }
    if (result == Opened::Ok && rc != SQLITE_DONE) {
        why = "cannot read its schema: " + Error();
        result = IsDamage(rc) ? Opened::Damaged : Opened::Failed;
    }
    sqlite3_finalize(st);
    return result;
}

void PrefsDatabase::Impl::Close() {
    plain.Finalize();
    secure.Finalize();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

void PrefsDatabase::Impl::MoveAside(const std::string& why) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + Timestamp();
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = file;
        aside += ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, ec);
    // The log belongs to the damaged file: replayed into a fresh one it would be garbage.
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::path from = file, to = aside;
        from += suffix;
        to += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
    }
    std::filesystem::path shm = file;
    shm += "-shm";
    std::filesystem::remove(shm, ec);
    Log::Error("the preference database " + file.string() + " is damaged (" + why + "); moved to " +
               aside.string() + " and started afresh");
}

// The stored values stay visible when the file can at least be read: the player sees the
// balance they have, and nothing of this run is written over it.
bool PrefsDatabase::Impl::OpenReadOnly() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // Read-only first (it sees the log); immutable when even the log's index cannot be made.
    const std::string uris[] = {"file:" + file.string() + "?mode=ro", "file:" + file.string() + "?immutable=1"};
    for (const auto& uri : uris) {
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                            nullptr) == SQLITE_OK) {
            std::string why, answer;
            if (QueryText(db, "SELECT count(*) FROM secure", answer) == SQLITE_OK && CheckSchema(why) == Opened::Ok &&
                plain.Prepare(db) == SQLITE_OK && secure.Prepare(db) == SQLITE_OK)
                return true;
        }
        Close();
    }
    return false;
}

void PrefsDatabase::Impl::StartInMemory(const std::string& why) {
    Close();
    const std::string stored = file.string();
    memory = true;
    if (OpenReadOnly()) {
        Log::Error("preferences cannot be stored in " + stored + " (" + why +
                   "); its values are read, and this run keeps changes in memory only");
        plain.KeepInMemory(true);
        secure.KeepInMemory(secret.persistent());
    } else {
        Log::Error("preferences cannot be stored in " + stored + " (" + why + "); this run keeps them in memory only");
        file = ":memory:";
        std::string ignored;
        Open(ignored);
    }
    Tell("Progress cannot be saved on this computer this time: the game's data folder cannot be written. "
         "Coins earned now last until the game closes.");
}

void PrefsDatabase::Impl::Start() {
    std::string why;
    Opened opened = Open(why);
    if (opened == Opened::Damaged) {
        Close();
        MoveAside(why);
        opened = Open(why);
    }
    if (opened != Opened::Ok) StartInMemory(why);
    if (!secret.persistent()) {
        // Rows signed with the real key cannot be checked, and rows signed now could never be
        // checked again: protected values live in memory for this run and the stored ones
        // wait, untouched, for a run that can read the key.
        secure.KeepInMemory(false);
        Tell("Progress cannot be saved this time: the game's key file cannot be read. Your stored coins are "
             "safe and come back once it can; coins earned now last until the game closes.");
    }
}

PrefsDatabase::PrefsDatabase() : impl_(std::make_unique<Impl>()) {}

PrefsDatabase::~PrefsDatabase() {
    if (PlayerPrefs::installed() == &impl_->plain) PlayerPrefs::SetBackend(nullptr);
    if (SecurePrefs::installed() == &impl_->secure) SecurePrefs::SetBackend(nullptr);
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& folder) {
    std::unique_ptr<PrefsDatabase> prefs(new PrefsDatabase());
    Impl& impl = *prefs->impl_;
    impl.folder = folder;
    impl.file = folder / kDatabaseFile;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    impl.secret = InstallationSecret::LoadOrCreate(folder / kKeyFile);
    impl.Start();
    return prefs;
}

PrefsBackend& PrefsDatabase::plain() { return impl_->plain; }
PrefsBackend& PrefsDatabase::secure() { return impl_->secure; }

void PrefsDatabase::Install() {
    PlayerPrefs::SetBackend(&impl_->plain);
    SecurePrefs::SetBackend(&impl_->secure);
}

const std::filesystem::path& PrefsDatabase::file() const { return impl_->file; }
bool PrefsDatabase::inMemory() const { return impl_->memory; }
bool PrefsDatabase::keepsProtectedInMemory() const { return impl_->secure.keptInMemory(); }
const std::string& PrefsDatabase::notice() const { return impl_->notice; }

void PrefsDatabase::OnNotice(std::function<void(const std::string&)> show) {
    impl_->show = std::move(show);
    if (!impl_->notice.empty()) impl_->Show(impl_->notice);
}

}  // namespace ocels
