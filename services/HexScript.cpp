#include "services/HexScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/Shell.h"
#include "engine/store/PlayerPrefs.h"
#include "rules/Utils.h"
#include "storage/StoredKeys.h"

#include <charconv>
#include <cstdlib>
#include <vector>

namespace ocels {

namespace {

std::string& server() {
    static std::string s;
    return s;
}

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t to; (to = text.find(at, from)) != std::string::npos; from = to + 1) parts.push_back(text.substr(from, to - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::optional<std::vector<long>> VersionParts(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::vector<long> out;
    for (const std::string& part : Split(text, '.')) {
        long n = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || n < 0) return std::nullopt;
        out.push_back(n);
    }
    return out;
}

// The version as a decimal number, as far as it reads as one ("0.1.0" reads 0.1).
float AsDecimal(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

}  // namespace

void HexScript::SetServer(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    server() = std::move(address);
}
const std::string& HexScript::Server() { return server(); }

std::optional<int> HexScript::CompareVersions(const std::string& a, const std::string& b) {
    auto x = VersionParts(a), y = VersionParts(b);
    if (!x || !y) return std::nullopt;
    x->resize(std::max(x->size(), y->size()));
    y->resize(x->size());
    return *x < *y ? -1 : *x > *y ? 1 : 0;
}

void HexScript::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    current_g_ver = std::string(Application::version());
    current_g_ver_f = AsDecimal(current_g_ver);
    CallDisplay();
}

void HexScript::CallDisplay() {
    if (Server().empty()) {
        Log::Debug("no notice server is set; the newest version is not asked for");
        return;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = Server() + kPath;
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    request.body = "id=" + std::to_string(theID);
    request.limits.connectSeconds = timeoutSeconds;
    request.limits.stallSeconds = timeoutSeconds;
    request.limits.maxBytes = kMaxReplyBytes;
    call_ = HttpClient::Send(request, [this](const HttpResponse& reply) { Answered(reply); });
}

void HexScript::Answered(const HttpResponse& reply) {
    const std::vector<std::string> fields = Split(reply.body, '\t');
    if (!reply.Ok()) {
        Log::Info("the newest version cannot be asked for: " + reply.Problem());
    } else if (reply.body.empty() || reply.body[0] != '0' || fields.size() < 3) {
        Log::Info("the notice server answered something else than a version: " + reply.body.substr(0, 80));
    } else {
        urlText = fields[1];
        verText = fields[2];
        while (!verText.empty() && (verText.back() == '\n' || verText.back() == '\r')) verText.pop_back();
        PlayerPrefs::SetString(StoredKeys::thever, verText);
        linkk = urlText;
        new_g_ver_f = AsDecimal(PlayerPrefs::GetString(StoredKeys::thever));
    }
    StartCoroutine(Decide());
}

Task HexScript::Decide() {
    co_await Utils::GetDelay(kDecideAfter);
    const std::string newest = PlayerPrefs::GetString(StoredKeys::thever);
    const auto order = CompareVersions(current_g_ver, newest);
    if (!order && !newest.empty()) Log::Info("the versions '" + current_g_ver + "' and '" + newest + "' cannot be compared");
    if (updateCanvas) updateCanvas->SetActive(order && *order < 0);
}

void HexScript::OpenToUpdate() { Shell::OpenUrl(linkk); }

void HexScript::WaitForReply() {
    if (call_) call_->Wait();
}

}  // namespace ocels
