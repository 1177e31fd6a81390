#include "engine/platform/FolderSnapshots.h"

#include "engine/core/Log.h"
#include "engine/store/SaveFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace ocels {

namespace {

constexpr const char* kSuffix = ".snapshot.json";

enum class Found { Missing, Damaged, Ok };

struct Stored {
    Found found = Found::Missing;
    std::string why;
    Snapshot snapshot;
};

Stored Read(const std::filesystem::path& file, const std::string& name) {
    Stored out;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return out;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    out.found = Found::Damaged;
    const auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object() || !j.contains("data") || !j["data"].is_string() || !j.contains("version") ||
        !j["version"].is_number_integer() || j["version"].get<int64_t>() < 1) {
        out.why = "the snapshot file " + file.string() + " is damaged";
        return out;
    }
    Snapshot& s = out.snapshot;
    s.name = name;
    s.data = j["data"].get<std::string>();
    s.version = j["version"].get<int64_t>();
    s.metadata.description = j.value("description", "");
    s.metadata.playedTimeMillis = j.value("playedTimeMillis", int64_t{0});
    s.metadata.progressValue = j.value("progressValue", int64_t{0});
    out.found = Found::Ok;
    return out;
}

// The file's text; false when the snapshot's bytes are not UTF-8.
bool Dump(const nlohmann::json& j, std::string& text) {
    try {
        text = j.dump(2);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

void FolderSnapshots::Open(const std::string& name, bool createIfMissing, SnapshotConflictPolicy, OpenDone done) {
    SnapshotOpenResult r;
    if (!IsValidName(name)) {
        r.status.error = "'" + name + "' cannot name a snapshot";
    } else {
        Stored stored = Read(FileOf(name), name);
        if (stored.found == Found::Ok) {
            r.snapshot = std::move(stored.snapshot);
        } else if (createIfMissing) {
            // A damaged file is replaced by the next commit, as a missing one would be.
            if (stored.found == Found::Damaged) Log::Warn(stored.why + "; a new one replaces it");
            r.snapshot.name = name;
        } else {
            r.status.error = stored.found == Found::Damaged ? stored.why : "there is no snapshot '" + name + "'";
        }
    }
    answers_.Add([r = std::move(r), done = std::move(done)] { done(r); });
}

void FolderSnapshots::Commit(const Snapshot& opened, std::string data, SnapshotMetadata metadata, CommitDone done) {
    SnapshotStatus status;
    const Stored now = IsValidName(opened.name) ? Read(FileOf(opened.name), opened.name) : Stored{};
    const int64_t storedVersion = now.found == Found::Ok ? now.snapshot.version : 0;
    nlohmann::json j = {{"version", storedVersion + 1},
                        {"description", metadata.description},
                        {"playedTimeMillis", metadata.playedTimeMillis},
                        {"progressValue", metadata.progressValue},
                        {"data", data}};
    std::string text;
    if (!IsValidName(opened.name)) {
        status.error = "'" + opened.name + "' cannot name a snapshot";
    } else if (storedVersion != opened.version) {
        status.conflict = true;
        status.error = "the snapshot was saved elsewhere in the meantime; that save is kept";
    } else if (!Dump(j, text)) {
        // The file holds text: bytes that are not UTF-8 would not come back as they went.
        status.error = "the snapshot is not text";
    } else {
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        std::string why;
        if (!SaveFile::WriteText(FileOf(opened.name), text, &why)) status.error = "the snapshot cannot be written: " + why;
    }
    answers_.Add([status = std::move(status), done = std::move(done)] { done(status); });
}

void FolderSnapshots::List(ListDone done) {
    SnapshotListResult r;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= std::string_view(kSuffix).size() || !file.ends_with(kSuffix)) continue;
        const std::string name = file.substr(0, file.size() - std::string_view(kSuffix).size());
        if (!IsValidName(name)) continue;
        Stored stored = Read(entry.path(), name);
        if (stored.found == Found::Ok) r.snapshots.push_back(std::move(stored.snapshot));
    }
    answers_.Add([r = std::move(r), done = std::move(done)] { done(r); });
}

}  // namespace ocels
