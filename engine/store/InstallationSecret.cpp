#include "engine/store/InstallationSecret.h"

#include "engine/core/Log.h"

#include <sodium.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

static_assert(crypto_auth_hmacsha256_BYTES == ocels::InstallationSecret::kMacSize);
static_assert(crypto_auth_hmacsha256_KEYBYTES == ocels::InstallationSecret::kKeySize);

namespace ocels {

namespace {

void InitSodium() {
    static const bool ready = [] {
        if (sodium_init() < 0) {
            // Without its random source nothing can be signed safely; this never happens on Linux.
            Log::Error("libsodium failed to initialise");
            std::abort();
        }
        return true;
    }();
    (void)ready;
}

std::string SystemError() { return std::strerror(errno); }

// Reads exactly kKeySize bytes; anything else (short, long, unreadable) is a damaged file.
bool ReadKey(int fd, unsigned char* out) {
    size_t got = 0;
    while (got < InstallationSecret::kKeySize) {
        ssize_t n = read(fd, out + got, InstallationSecret::kKeySize - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    unsigned char extra;
    return read(fd, &extra, 1) == 0;
}

bool WriteAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncKeyFolder(const std::filesystem::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

enum class Loaded { Ok, Missing, Damaged, Unreadable };

Loaded Load(const std::filesystem::path& file, unsigned char* key) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Loaded::Missing : Loaded::Unreadable;
    bool ok = ReadKey(fd, key);
    close(fd);
    return ok ? Loaded::Ok : Loaded::Damaged;
}

enum class Created { Stored, Exists, Failed };

// Writes the key beside `file` and links it into place, so a reader never sees half a key
// and two processes starting together agree on one (the second link fails and it reads the first).
Created Create(const std::filesystem::path& file, const unsigned char* key) {
    std::filesystem::path tmp = file;
    tmp += ".tmp" + std::to_string(getpid());
    unlink(tmp.c_str());
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        Log::Error("cannot create the preference key " + tmp.string() + ": " + SystemError());
        return Created::Failed;
    }
    Created result = WriteAll(fd, key, InstallationSecret::kKeySize) && fsync(fd) == 0 ? Created::Stored
                                                                                        : Created::Failed;
    close(fd);
    if (result == Created::Stored && link(tmp.c_str(), file.c_str()) != 0) {
        result = errno == EEXIST ? Created::Exists : Created::Failed;
        if (result == Created::Failed)
            Log::Error("cannot store the preference key " + file.string() + ": " + SystemError());
    }
    unlink(tmp.c_str());
    if (result == Created::Stored) SyncKeyFolder(file.parent_path());
    return result;
}

// Moves a damaged key beside itself without ever replacing an earlier one: the first is
// "<file>.damaged", later ones "<file>.damaged-2", "-3"... (a hard link cannot overwrite).
bool SetAside(const std::filesystem::path& file, std::filesystem::path& aside) {
    for (int n = 1; n < 1000; ++n) {
        aside = file;
        aside += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        if (link(file.c_str(), aside.c_str()) == 0) return unlink(file.c_str()) == 0;
        if (errno != EEXIST) {
            // A file system without hard links: rename, having looked first.
            std::error_code ec;
            if (errno == EPERM && !std::filesystem::exists(aside, ec)) return rename(file.c_str(), aside.c_str()) == 0;
            return false;
        }
    }
    errno = EEXIST;
    return false;
}

// A run killed while it wrote the key leaves "<file>.tmp<pid>" behind, secret and all;
// the next start removes those whose process is gone.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid == getpid() || (kill(pid, 0) != 0 && errno == ESRCH)) {
            std::error_code ignored;
            std::filesystem::remove(e.path(), ignored);
        }
    }
}

}  // namespace

InstallationSecret::InstallationSecret() { InitSodium(); }

InstallationSecret::~InstallationSecret() { sodium_memzero(key_.data(), key_.size()); }

InstallationSecret::InstallationSecret(InstallationSecret&& other) noexcept
    : key_(other.key_), persistent_(other.persistent_) {
    sodium_memzero(other.key_.data(), other.key_.size());
}

InstallationSecret& InstallationSecret::operator=(InstallationSecret&& other) noexcept {
    key_ = other.key_;
    persistent_ = other.persistent_;
    sodium_memzero(other.key_.data(), other.key_.size());
    return *this;
}

InstallationSecret InstallationSecret::Ephemeral() {
    InstallationSecret s;
    crypto_auth_hmacsha256_keygen(s.key_.data());
    return s;
}

InstallationSecret InstallationSecret::LoadOrCreate(const std::filesystem::path& file) {
    InstallationSecret s;
    RemoveStaleTemporaries(file);
    // Two rounds: a lost race to create the file is settled by reading the winner's key.
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (Load(file, s.key_.data())) {
            case Loaded::Ok:
                s.persistent_ = true;
                return s;
            case Loaded::Damaged: {
                std::filesystem::path aside;
                if (!SetAside(file, aside)) {
                    Log::Error("the preference key " + file.string() + " is damaged and cannot be moved aside: " +
                               SystemError());
                    return Ephemeral();
                }
                Log::Error("the preference key " + file.string() + " is damaged; moved to " + aside.string() +
                           ", protected values read as their defaults");
                break;
            }
            case Loaded::Missing: break;
            case Loaded::Unreadable:
                Log::Error("cannot read the preference key " + file.string() + ": " + SystemError());
                return Ephemeral();
        }
        crypto_auth_hmacsha256_keygen(s.key_.data());
        Created created = Create(file, s.key_.data());
        if (created == Created::Stored) {
            s.persistent_ = true;
            return s;
        }
        if (created == Created::Failed) break;
    }
    Log::Error("protected values are signed for this run only: no key could be stored at " + file.string());
    return Ephemeral();
}

InstallationSecret::Mac InstallationSecret::Sign(std::string_view message) const {
    Mac mac;
    crypto_auth_hmacsha256(mac.data(), reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                           key_.data());
    return mac;
}

bool InstallationSecret::Verify(std::string_view message, const unsigned char* mac, size_t macSize) const {
    if (!mac || macSize != kMacSize) return false;
    return crypto_auth_hmacsha256_verify(mac, reinterpret_cast<const unsigned char*>(message.data()),
                                         message.size(), key_.data()) == 0;
}

}  // namespace ocels
