#pragma once
// The platform's alert: a title, a message and one button that only closes it (the phone's
// native dialog). A screen that can show alerts sets itself as the presenter while it
// lives; without one an alert is logged. Tests read what was shown.
#include <functional>
#include <string>
#include <vector>

namespace ocels {

struct AlertText {
    std::string title;
    std::string message;
    std::string button;
};

class Alert {
public:
    using Presenter = std::function<void(const AlertText&)>;

    // Shows an alert: logs it, keeps it for Shown() and hands it to the presenter.
    static void Show(AlertText alert);
    // The window that draws alerts, or none.
    static void SetPresenter(Presenter presenter);
    // Everything shown so far in this run, oldest first.
    static const std::vector<AlertText>& Shown();
    static void ClearShown();
};

}  // namespace ocels
