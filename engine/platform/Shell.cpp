#include "engine/platform/Shell.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace ocels {

namespace {
struct ShellState {
    Shell::Handlers handlers;
    std::vector<std::string> opened;
    std::string clipboard;
};
ShellState& shell() {
    static ShellState s;
    return s;
}
}  // namespace

bool Shell::IsWebAddress(const std::string& url) {
    auto starts = [&](const char* scheme) {
        const std::string s(scheme);
        if (url.size() <= s.size()) return false;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != s[i]) return false;
        return true;
    };
    if (!starts("https://") && !starts("http://")) return false;
    // No spaces or control characters: a handler might pass the address to a shell.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool Shell::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warn("not opened, not a web address: '" + url + "'");
        return false;
    }
    shell().opened.push_back(url);
    if (!shell().handlers.openUrl) {
        Log::Info("open in the browser: " + url);
        return true;
    }
    const bool ok = shell().handlers.openUrl(url);
    if (!ok) Log::Warn("the desktop could not open " + url);
    return ok;
}

bool Shell::SetClipboardText(const std::string& text) {
    shell().clipboard = text;
    if (!shell().handlers.setClipboard) return false;
    return shell().handlers.setClipboard(text);
}

void Shell::SetHandlers(Handlers handlers) { shell().handlers = std::move(handlers); }
const std::vector<std::string>& Shell::OpenedUrls() { return shell().opened; }
const std::string& Shell::ClipboardText() { return shell().clipboard; }
void Shell::ClearRecord() {
    shell().opened.clear();
    shell().clipboard.clear();
}

}  // namespace ocels
