#include "game/LevelHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "game/EndlessModeBagsCounter.h"
#include "engine/core/TouchControls.h"
#include "game/InGameObjectives.h"
#include "menus/ScreenBuilder.h"
#include "player/HandleDynamicJoystickOptionChange.h"
#include "player/ResetJoystickPosition.h"
#include "player/TouchInputStatus.h"
#include "rules/FeedbackLabel.h"

#include <string>

namespace ocels {

void LevelHud::Build(GameObject& root) {
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = 10;

    using B = ScreenBuilder;
    // Top left: what to do next, and below it the Endless count (it hides itself elsewhere).
    B::AddText(root, "Objective", {40, 30, 900, 60}, 40, {}, TextAlign::Left).gameObject().AddComponent<InGameObjectives>();
    B::AddText(root, "EndlessBagsCounter", {40, 95, 600, 50}, 34, {}, TextAlign::Left)
        .gameObject()
        .AddComponent<EndlessModeBagsCounter>();

    // Lower middle: the short messages ("You have enough bags"), over a dark band.
    GameObject& band = B::AddImage(root, "FeedbackBackground", {460, 820, 1000, 90}, {0, 0, 0, 0.55f}).gameObject();
    band.SetActive(false);
    Text& line = B::AddText(root, "FeedbackLabel", {460, 820, 1000, 90}, 38);
    FeedbackLabel& feedback = line.gameObject().AddComponent<FeedbackLabel>();
    feedback.textField = &line;
    feedback.background = &band;

    BuildTouchControls(root);
}

void LevelHud::BuildTouchControls(GameObject& root) {
    // Under the HUD's widgets and windows: the pad takes only the drags nothing else wants.
    GameObject& controls = ScreenBuilder::AddChild(root, kTouchControls);
    controls.AddComponent<Canvas>().sortingOrder = 5;
    TouchInputStatus& status = controls.AddComponent<TouchInputStatus>();

    // The look pad covers the screen; the joystick's region and the stick keep their touches.
    GameObject& padObject = ScreenBuilder::AddChild(controls, "Touch Pad");
    TouchPad& pad = padObject.AddComponent<TouchPad>();
    pad.rect = {0, 0, 1920, 1080};
    pad.raycastTarget = false;

    // Lower left, where the left thumb rests; the stick sits in it at its fixed place.
    GameObject& regionObject = ScreenBuilder::AddChild(controls, "Touch Region");
    TouchRegion& region = regionObject.AddComponent<TouchRegion>();
    region.rect = {0, 380, 860, 700};
    region.raycastTarget = false;
    regionObject.AddComponent<HandleDynamicJoystickOptionChange>().touchRegion = &region;

    GameObject& stickObject = ScreenBuilder::AddChild(regionObject, "Touch Joystick");
    TouchJoystick& stick = stickObject.AddComponent<TouchJoystick>();
    stick.rect = {160, 260, 300, 300};
    stick.raycastTarget = false;
    stickObject.AddComponent<ResetJoystickPosition>();
    region.joystick = &stick;

    status.joystick = &stick;
    status.touchpad = &pad;
}

}  // namespace ocels
