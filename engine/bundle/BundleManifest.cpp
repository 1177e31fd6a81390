#include "engine/bundle/BundleManifest.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <set>

namespace ocels {

namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsHex64(std::string_view s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

bool IsSafeBundleName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!IsNameChar(c)) return false;
    return true;
}

bool IsSafeBundlePath(std::string_view path) {
    if (path.empty() || path.size() > 128) return false;
    int parts = 0;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (!IsNameChar(c) && c != '.' && c != '-') return false;
        if (++parts > 4) return false;
        start = end + 1;
    }
    return true;
}

std::string Sha256Hex(std::string_view bytes) {
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

std::string BundleManifest::ToJson() const {
    nlohmann::json files_ = nlohmann::json::array();
    for (const auto& f : files) files_.push_back({{"path", f.path}, {"size", f.size}, {"sha256", f.sha256}});
    return nlohmann::json{{"level", level}, {"version", version}, {"files", files_}}.dump(2) + "\n";
}

const BundleFile* BundleManifest::Find(std::string_view path) const {
    for (const auto& f : files)
        if (f.path == path) return &f;
    return nullptr;
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, std::string& error) {
    if (json.size() > kMaxBytes) {
        error = "the manifest is larger than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the manifest is not a JSON object";
        return std::nullopt;
    }
    BundleManifest m;
    const auto level = doc.find("level");
    if (level == doc.end() || !level->is_string() || !IsSafeBundleName(level->get<std::string>())) {
        error = "the manifest's \"level\" is missing or not a plain name";
        return std::nullopt;
    }
    m.level = level->get<std::string>();
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<long long>() < 0 ||
        version->get<long long>() > 1000000000) {
        error = "the manifest's \"version\" is missing or not a whole number from 0";
        return std::nullopt;
    }
    m.version = static_cast<int>(version->get<long long>());
    const auto files = doc.find("files");
    if (files == doc.end() || !files->is_array() || files->empty()) {
        error = "the manifest lists no files";
        return std::nullopt;
    }
    std::set<std::string> seen;
    for (const auto& f : *files) {
        if (!f.is_object() || !f.contains("path") || !f["path"].is_string() || !f.contains("size") ||
            !f["size"].is_number_unsigned() || !f.contains("sha256") || !f["sha256"].is_string()) {
            error = "a manifest entry needs \"path\", \"size\" and \"sha256\"";
            return std::nullopt;
        }
        BundleFile bf{f["path"].get<std::string>(), f["size"].get<std::uint64_t>(), f["sha256"].get<std::string>()};
        if (!IsSafeBundlePath(bf.path) || bf.path == kFileName || bf.path == kSignatureName) {
            error = "the manifest names a file that may not be in a bundle: '" + bf.path + "'";
            return std::nullopt;
        }
        if (!IsHex64(bf.sha256)) {
            error = "the manifest's hash of '" + bf.path + "' is not 64 hex digits";
            return std::nullopt;
        }
        if (!seen.insert(bf.path).second) {
            error = "the manifest names '" + bf.path + "' twice";
            return std::nullopt;
        }
        m.files.push_back(std::move(bf));
    }
    return m;
}

}  // namespace ocels
