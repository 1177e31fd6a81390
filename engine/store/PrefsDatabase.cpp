#include "engine/store/PrefsDatabase.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/InstallationSecret.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>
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

// One table of keys and values; the protected one also keeps each value's signature.
class SqliteTable final : public PrefsBackend {
public:
    SqliteTable(PrefsDatabase::Impl& owner, const char* table, bool isSigned)
        : owner_(owner), table_(table), signed_(isSigned) {}
    ~SqliteTable() override { Finalize(); }

    std::string CreateSql() const {
        return "CREATE TABLE IF NOT EXISTS " + table_ + "(key TEXT PRIMARY KEY NOT NULL, value" +
               (signed_ ? ", mac BLOB NOT NULL" : "") + ") WITHOUT ROWID";
    }
    int Prepare(sqlite3* db);
    void Finalize();

    std::optional<PrefValue> Get(std::string_view key) override;
    bool Set(std::string_view key, const PrefValue& value) override;
    bool HasKey(std::string_view key) override { return Get(key).has_value(); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() override;

private:
    // Steps a bound statement to its end; on a damaged database the owner starts afresh.
    int Run(sqlite3_stmt* st, const std::string& what);
    std::optional<PrefValue> ReadValue(sqlite3_stmt* st, std::string_view key) const;

    PrefsDatabase::Impl& owner_;
    std::string table_;
    bool signed_;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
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

    ~Impl() { Close(); }

    Opened Open(std::string& why);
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
    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }
};

int SqliteTable::Prepare(sqlite3* db) {
    const std::string sets = signed_ ? "(key, value, mac) VALUES(?1, ?2, ?3)" : "(key, value) VALUES(?1, ?2)";
    const std::string sql[] = {
        "SELECT value" + std::string(signed_ ? ", mac" : "") + " FROM " + table_ + " WHERE key = ?1",
        "INSERT OR REPLACE INTO " + table_ + sets,
        "DELETE FROM " + table_ + " WHERE key = ?1",
        "DELETE FROM " + table_,
    };
    sqlite3_stmt** slots[] = {&get_, &set_, &delete_, &clear_};
    for (int i = 0; i < 4; ++i) {
        int rc = sqlite3_prepare_v3(db, sql[i].c_str(), -1, SQLITE_PREPARE_PERSISTENT, slots[i], nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

void SqliteTable::Finalize() {
    for (sqlite3_stmt** st : {&get_, &set_, &delete_, &clear_}) {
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

std::optional<PrefValue> SqliteTable::Get(std::string_view key) {
    if (!get_) return std::nullopt;
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get_);
    std::optional<PrefValue> value;
    if (rc == SQLITE_ROW) {
        value = ReadValue(get_, key);
        if (value && signed_) {
            auto* mac = static_cast<const unsigned char*>(sqlite3_column_blob(get_, 1));
            auto size = static_cast<size_t>(sqlite3_column_bytes(get_, 1));
            if (!owner_.secret.Verify(AuthMessage(key, *value), mac, size)) {
                Log::Error("protected preference " + Quote(key) +
                           " does not match its signature (edited or copied); reading the default");
                value.reset();
            }
        }
    }
    std::string why = rc == SQLITE_ROW || rc == SQLITE_DONE ? "" : "reading " + Quote(key) + ": " + owner_.Error();
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    if (!why.empty()) {
        if (IsDamage(rc)) owner_.Recover(why);
        else Log::Error("preferences: " + why);
    }
    return value;
}

bool SqliteTable::Set(std::string_view key, const PrefValue& value) {
    // A set that finds the file damaged is tried once more on the fresh database.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!set_) return false;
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
        int rc = Run(set_, "storing " + Quote(key));
        if (rc == SQLITE_OK) return true;
        if (!IsDamage(rc)) return false;
    }
    return false;
}

void SqliteTable::DeleteKey(std::string_view key) {
    if (!delete_) return;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(delete_, "deleting " + Quote(key));
}

void SqliteTable::DeleteAll() {
    if (clear_) Run(clear_, "deleting every key of " + table_);
}

std::vector<std::string> SqliteTable::Keys() {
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

PrefsDatabase::Impl::Opened PrefsDatabase::Impl::Open(std::string& why) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    auto fail = [&](int code, const std::string& what) {
        why = what + ": " + Error();
        return IsDamage(code) ? Opened::Damaged : Opened::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    // Another process (a second copy of the game) may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 2000);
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
    for (SqliteTable* table : {&plain, &secure}) {
        std::string sql = table->CreateSql();
        if ((rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc, "cannot create its tables");
        // A table of the same name in another shape means the file is not ours any more.
        if ((rc = table->Prepare(db)) != SQLITE_OK) {
            why = "unexpected tables: " + Error();
            return IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR ? Opened::Damaged : Opened::Failed;
        }
    }
    return Opened::Ok;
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

void PrefsDatabase::Impl::StartInMemory(const std::string& why) {
    Close();
    Log::Error("preferences cannot be stored in " + file.string() + " (" + why +
               "); this run keeps them in memory only");
    memory = true;
    file = ":memory:";
    std::string ignored;
    Open(ignored);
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

}  // namespace ocels
