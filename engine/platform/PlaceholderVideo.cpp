#include "engine/platform/PlaceholderVideo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"

#include <cmath>
#include <string>

namespace ocels {

namespace {

template <class W>
W& AddWidget(GameObject& parent, const char* name, Rect rect) {
    GameObject& o = parent.scene().CreateObject(name, &parent.transform);
    W& w = o.template AddComponent<W>();
    w.rect = rect;
    return w;
}

// The bar advances in small real-time steps; the seconds shown are whole.
constexpr float kStep = 0.1f;

}  // namespace

PlaceholderVideo& PlaceholderVideo::Play(Scene& scene, float seconds, Done done) {
    GameObject& root = scene.CreateObject(kObjectName);
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    Image& screen = AddWidget<Image>(root, "Screen", {0, 0, 1920, 1080});
    screen.color = {0.02f, 0.02f, 0.03f, 1.0f};
    Text& title = AddWidget<Text>(root, "Title", {0, 380, 1920, 120});
    title.text = "Rewarded video";
    title.fontSize = 72;
    title.raycastTarget = false;
    Text& countdown = AddWidget<Text>(root, "Countdown", {0, 520, 1920, 80});
    countdown.fontSize = 48;
    countdown.raycastTarget = false;
    Image& track = AddWidget<Image>(root, "Track", {560, 640, 800, 16});
    track.color = {0.25f, 0.25f, 0.28f, 1.0f};
    track.raycastTarget = false;
    Image& bar = AddWidget<Image>(root, "Progress", {560, 640, 800, 16});
    bar.color = {0.9f, 0.75f, 0.3f, 1.0f};
    bar.fillMethod = ImageFill::Horizontal;
    bar.fillAmount = 0.0f;
    bar.raycastTarget = false;
    Button& skip = AddWidget<Button>(root, "Skip", {1600, 940, 240, 90});
    skip.label = "Skip";
    skip.shortcut = "Escape";

    PlaceholderVideo& video = root.AddComponent<PlaceholderVideo>();
    video.done_ = std::move(done);
    video.countdown_ = &countdown;
    video.bar_ = &bar;
    skip.AddListener([&video] { video.Skip(); });
    // The Skip button needs a pointer on a desktop; whatever the game wanted comes back after.
    video.cursorWasFree_ = Input::state().cursorFree;
    Input::SetCursorFree(true);
    video.StartCoroutine(video.Run(seconds));
    return video;
}

Task PlaceholderVideo::Run(float seconds) {
    secondsLeft_ = seconds;
    while (secondsLeft_ > 0.0f) {
        if (countdown_) countdown_->text = std::to_string(static_cast<int>(std::ceil(secondsLeft_)));
        if (bar_) bar_->fillAmount = seconds > 0.0f ? 1.0f - secondsLeft_ / seconds : 1.0f;
        co_await WaitRealtime{kStep};
        secondsLeft_ -= kStep;
        // Float steps must not leave a sliver that costs one more wait.
        if (secondsLeft_ < kStep * 0.5f) secondsLeft_ = 0.0f;
    }
    Finish(AdsShowResult::Completed);
}

void PlaceholderVideo::Finish(std::optional<AdsShowResult> result) {
    if (finished_) return;
    finished_ = true;
    Input::SetCursorFree(cursorWasFree_);
    if (!tearingDown_) scene().Destroy(gameObject());
    // Last: the report may load another scene or start another video.
    if (done_) done_(result);
}

void PlaceholderVideo::OnDestroy() {
    tearingDown_ = true;
    Finish(std::nullopt);
}

}  // namespace ocels
