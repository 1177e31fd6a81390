#include "engine/platform/Alert.h"

#include "engine/core/Log.h"

namespace ocels {

namespace {
struct AlertState {
    std::vector<AlertText> shown;
    Alert::Presenter presenter;
};
AlertState& state() {
    static AlertState s;
    return s;
}
}  // namespace

void Alert::Show(AlertText alert) {
    Log::Info("alert: " + alert.title + ": " + alert.message);
    state().shown.push_back(alert);
    if (auto presenter = state().presenter) presenter(alert);
}

void Alert::SetPresenter(Presenter presenter) { state().presenter = std::move(presenter); }
const std::vector<AlertText>& Alert::Shown() { return state().shown; }
void Alert::ClearShown() { state().shown.clear(); }

}  // namespace ocels
