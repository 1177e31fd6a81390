#include "engine/platform/Toast.h"

#include "engine/core/Log.h"

namespace ocels {

namespace {
std::vector<std::string>& shown() {
    static std::vector<std::string> s;
    return s;
}
}  // namespace

void Toast::Show(const std::string& text) {
    Log::Info("toast: " + text);
    shown().push_back(text);
}

const std::vector<std::string>& Toast::Shown() { return shown(); }
void Toast::ClearShown() { shown().clear(); }

}  // namespace ocels
