#include "engine/platform/ScreenCapture.h"

#include "engine/core/MainThread.h"
#include "engine/store/DataFolder.h"

#include <vector>

namespace ocels {

namespace {
struct State {
    bool served = false;
    std::vector<ScreenCapture::Done> waiting;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void ScreenCapture::Request(Done done) {
    if (!state().served) {
        MainThread::Post([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    state().waiting.push_back(std::move(done));
}

void ScreenCapture::SetServed(bool served) { state().served = served; }
bool ScreenCapture::Served() { return state().served; }
bool ScreenCapture::Wanted() { return !state().waiting.empty(); }

void ScreenCapture::Deliver(const std::optional<std::filesystem::path>& file) {
    std::vector<Done> now;
    now.swap(state().waiting);
    for (auto& done : now) MainThread::Post([done = std::move(done), file] { done(file); });
}

std::filesystem::path ScreenCapture::Folder() { return DataFolder::Path() / "screenshots"; }

}  // namespace ocels
