#pragma once
// What the game hands to the desktop: web addresses to open with the desktop's own handler
// (the browser), and text for the clipboard. The desktop front end installs SDL's; without
// one (headless runs, tests) nothing leaves the program, and what was asked is recorded.
#include <functional>
#include <string>
#include <vector>

namespace ocels {

class Shell {
public:
    struct Handlers {
        std::function<bool(const std::string& url)> openUrl;
        std::function<bool(const std::string& text)> setClipboard;
    };

    // Opens `url` in the browser. Only http and https addresses are opened: an address from
    // a server or a file must not start a program. False (and a log line) otherwise, or
    // when the desktop refuses.
    static bool OpenUrl(const std::string& url);
    // Puts `text` on the clipboard; false when there is none to put it on.
    static bool SetClipboardText(const std::string& text);

    // The front end's handlers; empty ones go back to recording only.
    static void SetHandlers(Handlers handlers);
    // Every address opened (or asked to open) and the last clipboard text, for tests.
    static const std::vector<std::string>& OpenedUrls();
    static const std::string& ClipboardText();
    static void ClearRecord();
    // Whether `url` is an address OpenUrl would hand on.
    static bool IsWebAddress(const std::string& url);
};

}  // namespace ocels
