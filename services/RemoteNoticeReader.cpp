#include "services/RemoteNoticeReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/RemoteDatabase.h"
#include "engine/platform/Shell.h"
#include "engine/store/DataFolder.h"
#include "rules/Utils.h"

namespace ocels {

namespace {
// Notices are a few lines; anything much larger is not one.
constexpr std::uint64_t kMaxNoticeBytes = 16 * 1024;
std::string& source() {
    static std::string s;
    return s;
}
}  // namespace

RemoteNoticeReader::RemoteNoticeReader() = default;
RemoteNoticeReader::~RemoteNoticeReader() = default;

void RemoteNoticeReader::SetSource(std::string s) { source() = std::move(s); }

std::string RemoteNoticeReader::Source() {
    return source().empty() ? DataFolder::File("notices.json").string() : source();
}

void RemoteNoticeReader::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    HttpLimits limits;
    limits.connectSeconds = timeoutSeconds;
    limits.stallSeconds = timeoutSeconds;
    limits.maxBytes = kMaxNoticeBytes;
    database_ = RemoteDatabase::Open(Source(), limits);
    database_->Watch(kNode, [this](const RemoteNode& node) { Changed(node); });
    StartCoroutine(Settle());
}

void RemoteNoticeReader::OnDestroy() { database_.reset(); }

Task RemoteNoticeReader::Settle() {
    co_await Utils::GetDelay(kSettleSeconds);
    st = true;
    for (;;) {
        co_await Utils::GetDelay(kPollSeconds);
        if (database_) database_->Poll();
    }
}

void RemoteNoticeReader::Changed(const RemoteNode& node) {
    if (!node.error.empty()) {
        Log::Info("remote notice: " + node.error);
        return;
    }
    auto child = [&](const char* key) {
        auto it = node.children.find(key);
        return it == node.children.end() ? std::string() : it->second;
    };
    onlineversion = child("Version");
    button = child("openButton") == "True";
    lnk = child("lnk");
    lnkforupdate = child("lnkupdate");
}

void RemoteNoticeReader::Update() {
    if (!st) return;
    // No version heard (no notice database, no connection) is no news, not a newer version.
    if (update) update->SetActive(!onlineversion.empty() && onlineversion != GameVersion);
    if (onlinebutton) onlinebutton->SetActive(button);
}

void RemoteNoticeReader::open() { Shell::OpenUrl(lnk); }
void RemoteNoticeReader::updatelnk() { Shell::OpenUrl(lnkforupdate); }

void RemoteNoticeReader::WaitForDatabase() {
    if (database_) database_->Wait();
}

}  // namespace ocels
