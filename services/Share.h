#pragma once
// Sharing the results: a picture of the results screen, with the buttons hidden and the
// game's title shown, saved to the screenshots folder; its path goes to the clipboard and
// a toast says where it is (a desktop's share sheet). A second share reuses the picture.
#include "engine/core/Component.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace ocels {

class GameObject;
class ToastLabel;
class Widget;

class Share : public Component {
    OCELS_COMPONENT(Share)
public:
    static constexpr float kScorePanelHeight = 61.0f;

    // Set in the scene.
    std::vector<GameObject*> hideOnScreenshot;
    std::vector<GameObject*> showOnScreenshot;
    Widget* scorePanel = nullptr;
    ToastLabel* toasts = nullptr;  // kept off the picture

    std::optional<std::filesystem::path> screenshot;
    bool screenshotAlreadyTaken = false;

    // The share button.
    void ShareResult();

private:
    void Taken(const std::optional<std::filesystem::path>& file);
    void ShowShareSheet();
    std::vector<GameObject*> hidden_;
    bool waiting_ = false;
};

}  // namespace ocels
