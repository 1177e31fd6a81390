#include "engine/platform/ScreenCapture.h"

#include "engine/core/MainThread.h"
#include "engine/store/DataFolder.h"

#include <vector>

namespace ocels {

namespace {
struct CaptureState {
    bool served = false;
    std::vector<ScreenCapture::Done> waiting;
};
CaptureState& capture() {
    static CaptureState s;
    return s;
}
}  // namespace

void ScreenCapture::Request(Done done) {
    if (!capture().served) {
        MainThread::Post([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    capture().waiting.push_back(std::move(done));
}

void ScreenCapture::SetServed(bool served) { capture().served = served; }
bool ScreenCapture::Served() { return capture().served; }
bool ScreenCapture::Wanted() { return !capture().waiting.empty(); }

void ScreenCapture::Deliver(const std::optional<std::filesystem::path>& file) {
    std::vector<Done> now;
    now.swap(capture().waiting);
    for (auto& done : now) MainThread::Post([done = std::move(done), file] { done(file); });
}

std::filesystem::path ScreenCapture::Folder() { return DataFolder::Path() / "screenshots"; }

}  // namespace ocels
