#include "storage/CloudSaveOptions.h"

#include "engine/platform/FolderSnapshots.h"
#include "engine/platform/HttpSnapshots.h"
#include "engine/store/PlayerPrefs.h"
#include "storage/StoredKeys.h"

#include <memory>

namespace ocels {

namespace {

struct Chosen {
    std::string where;  // the folder or the address the service was made for
    std::unique_ptr<SnapshotService> service;
};

Chosen& chosen() {
    static Chosen c;
    return c;
}

}  // namespace

std::string CloudSaveOptions::Folder() { return PlayerPrefs::GetString(StoredKeys::SNAPSHOT_FOLDER, ""); }
void CloudSaveOptions::SetFolder(const std::string& folder) { PlayerPrefs::SetString(StoredKeys::SNAPSHOT_FOLDER, folder); }
std::string CloudSaveOptions::Server() { return PlayerPrefs::GetString(StoredKeys::SNAPSHOT_SERVER, ""); }
void CloudSaveOptions::SetServer(const std::string& address) { PlayerPrefs::SetString(StoredKeys::SNAPSHOT_SERVER, address); }

SnapshotService& CloudSaveOptions::Service() {
    if (SnapshotService* installed = SnapshotService::installed()) return *installed;
    const std::string server = Server();
    const std::string folder = Folder();
    if (server.empty() && folder.empty()) return SnapshotService::Current();
    const std::string where = server.empty() ? "folder:" + folder : "server:" + server;
    Chosen& c = chosen();
    if (!c.service || c.where != where) {
        if (server.empty()) c.service = std::make_unique<FolderSnapshots>(folder);
        else c.service = std::make_unique<HttpSnapshots>(server);
        c.where = where;
    }
    return *c.service;
}

}  // namespace ocels
