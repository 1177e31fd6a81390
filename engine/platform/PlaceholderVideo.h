#pragma once
// The stand-in for a rewarded video: a full-screen canvas above everything with a title,
// the seconds left, a progress bar and a Skip button (Escape on a desktop). It counts in
// real time and reports once: completed at the end, skipped by the button, or nothing
// (a failure) when its scene goes first.
#include "engine/core/Component.h"

#include "engine/platform/AdsService.h"

#include <functional>
#include <optional>

namespace ocels {

class Image;
class Scene;
class Text;

class PlaceholderVideo : public Component {
    OCELS_COMPONENT(PlaceholderVideo)
public:
    using Done = std::function<void(std::optional<AdsShowResult>)>;
    static constexpr int kSortingOrder = 1000;
    static constexpr const char* kObjectName = "RewardedVideo";

    // Builds the video into `scene` and starts it.
    static PlaceholderVideo& Play(Scene& scene, float seconds, Done done);

    // The Skip button's action.
    void Skip() { Finish(AdsShowResult::Skipped); }
    // Nothing is reported any more (whoever asked for the video is gone).
    void Forget() { done_ = nullptr; }
    float secondsLeft() const { return secondsLeft_; }

protected:
    void OnDestroy() override;

private:
    Task Run(float seconds);
    void Finish(std::optional<AdsShowResult> result);

    Done done_;
    Text* countdown_ = nullptr;
    Image* bar_ = nullptr;
    float secondsLeft_ = 0.0f;
    bool finished_ = false;
    bool cursorWasFree_ = false;
    bool tearingDown_ = false;
};

}  // namespace ocels
