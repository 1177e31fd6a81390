#include "game/LevelHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "game/EndlessModeBagsCounter.h"
#include "game/InGameObjectives.h"
#include "menus/ScreenBuilder.h"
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
}

}  // namespace ocels
