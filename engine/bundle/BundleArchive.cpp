#include "engine/bundle/BundleArchive.h"

#include "engine/core/RuntimeLibrary.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace ocels {

namespace {

// libarchive is opened at the first bundle packed or read, not linked: with what it brings
// (libxml2, ICU, nettle and five compressors) it was ten of the libraries every start
// loaded and relocated, and a game that opens no bundle needs none of them.
#define OCELS_ARCHIVE_FUNCTIONS(X) \
    X(archive_entry_filetype) \
    X(archive_entry_free) \
    X(archive_entry_hardlink) \
    X(archive_entry_new) \
    X(archive_entry_pathname) \
    X(archive_entry_set_filetype) \
    X(archive_entry_set_mtime) \
    X(archive_entry_set_pathname) \
    X(archive_entry_set_perm) \
    X(archive_entry_set_size) \
    X(archive_entry_symlink) \
    X(archive_error_string) \
    X(archive_read_data) \
    X(archive_read_free) \
    X(archive_read_new) \
    X(archive_read_next_header) \
    X(archive_read_open_memory) \
    X(archive_read_support_filter_gzip) \
    X(archive_read_support_format_tar) \
    X(archive_write_add_filter_gzip) \
    X(archive_write_close) \
    X(archive_write_data) \
    X(archive_write_free) \
    X(archive_write_header) \
    X(archive_write_new) \
    X(archive_write_open) \
    X(archive_write_set_bytes_in_last_block) \
    X(archive_write_set_format_pax_restricted)

struct Archive {
#define OCELS_ARCHIVE_POINTER(f) decltype(&::f) f = nullptr;
    OCELS_ARCHIVE_FUNCTIONS(OCELS_ARCHIVE_POINTER)
#undef OCELS_ARCHIVE_POINTER

    // The library, looked up once, or null with the reason in `error`.
    static const Archive* Open(std::string& error) {
        static Archive a;
        static const std::string failure = a.Load();
        if (failure.empty()) return &a;
        error = failure;
        return nullptr;
    }

private:
    std::string Load() {
        static RuntimeLibrary lib("libarchive.so.13");
#define OCELS_ARCHIVE_LOOK_UP(f) lib.Get(f, #f);
        OCELS_ARCHIVE_FUNCTIONS(OCELS_ARCHIVE_LOOK_UP)
#undef OCELS_ARCHIVE_LOOK_UP
        return lib.Problem();
    }
};

// Only called once Open has succeeded.
const Archive& Lib() {
    std::string unused;
    return *Archive::Open(unused);
}

// libarchive has no message for some failures (a null string): never build text from null.
std::string ErrorOf(archive* a) {
    const char* e = Lib().archive_error_string(a);
    return e ? e : "no reason given";
}

struct ReadDeleter {
    void operator()(archive* a) const { Lib().archive_read_free(a); }
};
struct WriteDeleter {
    void operator()(archive* a) const { Lib().archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry* e) const { Lib().archive_entry_free(e); }
};

bool WriteEntry(archive* a, const std::string& path, std::string_view bytes, std::string& error) {
    std::unique_ptr<archive_entry, EntryDeleter> e(Lib().archive_entry_new());
    Lib().archive_entry_set_pathname(e.get(), path.c_str());
    Lib().archive_entry_set_size(e.get(), static_cast<la_int64_t>(bytes.size()));
    Lib().archive_entry_set_filetype(e.get(), AE_IFREG);
    Lib().archive_entry_set_perm(e.get(), 0644);
    // Fixed times, so the same level always packs to the same bytes.
    Lib().archive_entry_set_mtime(e.get(), 0, 0);
    if (Lib().archive_write_header(a, e.get()) != ARCHIVE_OK ||
        Lib().archive_write_data(a, bytes.data(), bytes.size()) != static_cast<la_ssize_t>(bytes.size())) {
        error = std::string("cannot write '") + path + "' into the bundle: " + ErrorOf(a);
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> BundleArchive::Pack(const std::string& level, int version,
                                               const std::map<std::string, std::string>& files,
                                               const BundleSigner& signer, std::string& error) {
    BundleManifest m;
    m.level = level;
    m.version = version;
    for (const auto& [path, bytes] : files) m.files.push_back({path, bytes.size(), Sha256Hex(bytes)});
    // Packing checks what reading checks, so a packer never makes a bundle the game refuses.
    const std::string json = m.ToJson();
    if (!BundleManifest::Parse(json, error)) return std::nullopt;

    if (!Archive::Open(error)) return std::nullopt;
    std::unique_ptr<archive, WriteDeleter> a(Lib().archive_write_new());
    Lib().archive_write_set_format_pax_restricted(a.get());
    Lib().archive_write_add_filter_gzip(a.get());
    // No padding of the compressed stream to tar's 10 KiB blocks: a bundle is a file, not a tape.
    Lib().archive_write_set_bytes_in_last_block(a.get(), 1);
    std::string out;
    auto append = [](archive*, void* to, const void* buf, size_t n) -> la_ssize_t {
        static_cast<std::string*>(to)->append(static_cast<const char*>(buf), n);
        return static_cast<la_ssize_t>(n);
    };
    if (Lib().archive_write_open(a.get(), &out, nullptr, append, nullptr) != ARCHIVE_OK) {
        error = std::string("cannot start the bundle: ") + ErrorOf(a.get());
        return std::nullopt;
    }
    if (!WriteEntry(a.get(), std::string(BundleManifest::kFileName), json, error) ||
        !WriteEntry(a.get(), std::string(BundleManifest::kSignatureName), signer.Sign(json), error))
        return std::nullopt;
    for (const auto& [path, bytes] : files)
        if (!WriteEntry(a.get(), path, bytes, error)) return std::nullopt;
    if (Lib().archive_write_close(a.get()) != ARCHIVE_OK) {
        error = std::string("cannot finish the bundle: ") + ErrorOf(a.get());
        return std::nullopt;
    }
    return out;
}

std::optional<VerifiedBundle> BundleArchive::Read(std::string_view bytes, const BundlePublicKey& key,
                                                  const BundleLimits& limits, std::string& error) {
    if (bytes.size() > limits.maxArchiveBytes) {
        error = "the bundle is larger than " + std::to_string(limits.maxArchiveBytes) + " bytes";
        return std::nullopt;
    }
    if (!Archive::Open(error)) return std::nullopt;
    std::unique_ptr<archive, ReadDeleter> a(Lib().archive_read_new());
    // Only what Pack writes: a gzip-compressed tar. No other format or filter is offered to
    // the outside world's bytes.
    Lib().archive_read_support_filter_gzip(a.get());
    Lib().archive_read_support_format_tar(a.get());
    if (Lib().archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        error = std::string("the bundle is not a readable archive: ") + ErrorOf(a.get());
        return std::nullopt;
    }
    const std::uint64_t ratioCap = std::max<std::uint64_t>(bytes.size(), 4096) * limits.maxRatio;
    const std::uint64_t totalCap = std::min(limits.maxTotalBytes, ratioCap);
    std::map<std::string, std::string> entries;
    std::uint64_t total = 0;
    archive_entry* e = nullptr;
    for (;;) {
        const int r = Lib().archive_read_next_header(a.get(), &e);
        if (r == ARCHIVE_EOF) break;
        if (r != ARCHIVE_OK) {
            error = std::string("the bundle is damaged: ") + ErrorOf(a.get());
            return std::nullopt;
        }
        const char* name = Lib().archive_entry_pathname(e);
        const std::string path = name ? name : "";
        if (entries.size() >= limits.maxEntries) {
            error = "the bundle has more than " + std::to_string(limits.maxEntries) + " entries";
            return std::nullopt;
        }
        if (Lib().archive_entry_filetype(e) != AE_IFREG || Lib().archive_entry_hardlink(e) || Lib().archive_entry_symlink(e)) {
            error = "the bundle's entry '" + path + "' is not a plain file (links, folders and devices are refused)";
            return std::nullopt;
        }
        if (!IsSafeBundlePath(path)) {
            error = "the bundle's entry '" + path + "' has a name that may not be unpacked";
            return std::nullopt;
        }
        if (entries.count(path)) {
            error = "the bundle holds '" + path + "' twice";
            return std::nullopt;
        }
        std::string data;
        char buf[16384];
        for (;;) {
            const la_ssize_t n = Lib().archive_read_data(a.get(), buf, sizeof buf);
            if (n < 0) {
                error = "the bundle's entry '" + path + "' is damaged: " + ErrorOf(a.get());
                return std::nullopt;
            }
            if (n == 0) break;
            total += static_cast<std::uint64_t>(n);
            if (total > totalCap) {
                error = "the bundle unpacks to more than " + std::to_string(totalCap) +
                        " bytes (too large, or compressed far beyond what a level needs)";
                return std::nullopt;
            }
            data.append(buf, static_cast<size_t>(n));
        }
        entries.emplace(path, std::move(data));
    }

    VerifiedBundle b;
    auto take = [&](std::string_view name, std::string& into) {
        auto it = entries.find(std::string(name));
        if (it == entries.end()) return false;
        into = std::move(it->second);
        entries.erase(it);
        return true;
    };
    if (!take(BundleManifest::kFileName, b.manifestJson) || !take(BundleManifest::kSignatureName, b.signature)) {
        error = "the bundle has no signed manifest";
        return std::nullopt;
    }
    b.files = std::move(entries);
    auto manifest = Check(b, key, error);
    if (!manifest) return std::nullopt;
    b.manifest = std::move(*manifest);
    return b;
}

std::optional<BundleManifest> BundleArchive::Check(const VerifiedBundle& b, const BundlePublicKey& key,
                                                   std::string& error) {
    // The signature first: nothing an unsigned manifest says is worth reading.
    if (!BundleSigner::Verify(key, b.manifestJson, b.signature)) {
        error = "the bundle's signature does not match (not made by this game's publisher, or altered)";
        return std::nullopt;
    }
    auto m = BundleManifest::Parse(b.manifestJson, error);
    if (!m) return std::nullopt;
    if (m->files.size() != b.files.size()) {
        error = "the bundle's files are not the ones its manifest lists";
        return std::nullopt;
    }
    for (const auto& f : m->files) {
        auto it = b.files.find(f.path);
        if (it == b.files.end()) {
            error = "the bundle lacks '" + f.path + "'";
            return std::nullopt;
        }
        if (it->second.size() != f.size || Sha256Hex(it->second) != f.sha256) {
            error = "the bundle's file '" + f.path + "' differs from its manifest";
            return std::nullopt;
        }
    }
    return m;
}

}  // namespace ocels
