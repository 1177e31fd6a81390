#pragma once
// Work handed to the main thread by other threads (a finished download, a reply). The
// engine runs what is waiting once per frame, before the scene's Update, so a component
// sees the result in the frame after it arrived and never waits for it.
#include <functional>

namespace ocels::MainThread {

// Queues `work` to run on the main thread at the next frame. Safe from any thread.
void Post(std::function<void()> work);
// Runs everything queued so far, oldest first (the engine calls it each frame; tools and
// tests without a frame loop call it themselves). Work posted meanwhile waits for the next call.
void RunPending();

}  // namespace ocels::MainThread
