#pragma once
// Builds the custom monster's editor in the menu: the stage with the mask under its preview
// camera, the screen over it (the picture's path, the voice recorder, Play and Back) and
// the editor and recorder components wired to them.
namespace ocels {

class GameObject;
class MenuContentWindow;
class CustomRizuzi;

class CustomRizuziWindow {
public:
    CustomRizuziWindow() = delete;

    static constexpr const char* kName = "CustomRizuziWindow";

    // `menu` is the menu's own panel, which steps aside while the editor shows.
    static CustomRizuzi& Build(GameObject& menu, MenuContentWindow& content);
};

}  // namespace ocels
