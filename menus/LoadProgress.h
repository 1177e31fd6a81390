#pragma once
// Follows a background scene load on a loading screen: each frame until the load is done,
// a progress above the highest shown so far fills the bar and, when a percentage text is
// given, writes "{0}%" (the progress x 100, truncated) into it (and into `label`, when given).
#include "engine/core/Engine.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

namespace ocels {

class Image;
class Text;

class LoadProgress {
public:
    LoadProgress() = delete;

    // A timed task of the screen's component; the references must outlive it (fields of
    // that component do: its tasks die with it).
    static Task Follow(std::shared_ptr<AsyncOperation> load, float& lastProgress, Image* bar, Text* percent,
                       std::string* label = nullptr);
    // "90%" for 0.9.
    static std::string Percent(float progress);
};

}  // namespace ocels
