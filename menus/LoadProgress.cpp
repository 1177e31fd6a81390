#include "menus/LoadProgress.h"

#include "engine/core/Widgets.h"

namespace ocels {

std::string LoadProgress::Percent(float progress) { return std::to_string(static_cast<int>(progress * 100.0f)) + "%"; }

Task LoadProgress::Follow(std::shared_ptr<AsyncOperation> load, float& lastProgress, Image* bar, Text* percent,
                          std::string* label) {
    while (load && !load->isDone) {
        if (load->progress > lastProgress) {
            if (bar) bar->fillAmount = load->progress;
            if (percent) percent->text = Percent(load->progress);
            if (label) *label = Percent(load->progress);
            lastProgress = load->progress;
        }
        co_await NextFrame();
    }
}

}  // namespace ocels
