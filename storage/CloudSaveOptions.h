#pragma once
// Where the cloud save keeps the snapshot, as the options set it: a folder (by default the
// data folder's own; a player may pick one they sync between machines themselves) or, when
// an address is given, a snapshot server. A service installed through the engine's
// services (a test's) stands before both.
#include <string>

namespace ocels {

class SnapshotService;

class CloudSaveOptions {
public:
    CloudSaveOptions() = delete;

    static std::string Folder();
    static void SetFolder(const std::string& folder);
    static std::string Server();
    static void SetServer(const std::string& address);

    // The service the options choose (made again when they change; the calls still in
    // flight on the one before are dropped).
    static SnapshotService& Service();
};

}  // namespace ocels
