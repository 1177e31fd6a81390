#pragma once
// The menu loader ("MenuLoader"): loads the menu in the background with a percentage.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <memory>
#include <string>

namespace ocels {

class Image;
class Text;

class LoadMenu : public Component {
    OCELS_COMPONENT(LoadMenu)
public:
    float lastProgress = 0.0f;
    // Set in the scene.
    Text* label = nullptr;
    Image* image = nullptr;
    std::string sb;

    static constexpr const char* kMenuScene = "Menu";

protected:
    void Awake() override;

private:
    Task LoadTheMenu();
    std::shared_ptr<AsyncOperation> async_;
};

}  // namespace ocels
