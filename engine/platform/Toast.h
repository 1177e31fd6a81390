#pragma once
// Short notices shown over the game for a moment (the phone's toasts). The desktop draws
// them; headless runs log them; tests read what was shown.
#include <string>
#include <vector>

namespace ocels {

class Toast {
public:
    // Shows `text` briefly.
    static void Show(const std::string& text);
    // Everything shown so far in this run, oldest first.
    static const std::vector<std::string>& Shown();
    static void ClearShown();
};

}  // namespace ocels
