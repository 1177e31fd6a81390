#pragma once
// What a content bundle says it holds: the level it carries, its version, and every file
// with its size and SHA-256. The manifest is the signed part of a bundle; a file that is
// not in it, or differs from it, makes the whole bundle unusable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

struct BundleFile {
    std::string path;    // relative, '/'-separated, checked by IsSafeBundlePath
    std::uint64_t size = 0;
    std::string sha256;  // 64 lower-case hex digits
};

struct BundleManifest {
    std::string level;
    int version = 0;
    std::vector<BundleFile> files;

    std::string ToJson() const;
    // Parses and checks a manifest; on failure returns nothing and says why in `error`.
    static std::optional<BundleManifest> Parse(std::string_view json, std::string& error);
    const BundleFile* Find(std::string_view path) const;

    static constexpr std::string_view kFileName = "manifest.json";
    static constexpr std::string_view kSignatureName = "manifest.sig";
    static constexpr size_t kMaxBytes = 256u << 10;
};

// A path a bundle may hold: relative, at most four parts of letters, digits, '.', '_' and
// '-', none of them "." or "..", at most 128 characters. Anything else (absolute paths,
// "..", backslashes, control characters) could reach outside the cache or fool a reader.
bool IsSafeBundlePath(std::string_view path);
// A level name usable as a cache folder: letters, digits and '_' only, 1 to 64 of them.
bool IsSafeBundleName(std::string_view name);

// SHA-256 of `bytes` as lower-case hex.
std::string Sha256Hex(std::string_view bytes);

}  // namespace ocels
