#include "game/LevelHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "game/EndlessModeBagsCounter.h"
#include "game/InGameObjectives.h"
#include "rules/FeedbackLabel.h"

#include <string>

namespace ocels {

namespace {

// A text widget on its own object under `parent`, in reference-screen units.
Text& AddText(GameObject& parent, std::string name, Rect rect, float fontSize, TextAlign align) {
    GameObject& o = parent.scene().CreateObject(std::move(name), &parent.transform);
    Text& t = o.AddComponent<Text>();
    t.rect = rect;
    t.fontSize = fontSize;
    t.align = align;
    t.raycastTarget = false;
    return t;
}

}  // namespace

void LevelHud::Build(GameObject& root) {
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = 10;

    // Top left: what to do next, and below it the Endless count (it hides itself elsewhere).
    AddText(root, "Objective", {40, 30, 900, 60}, 40, TextAlign::Left).gameObject().AddComponent<InGameObjectives>();
    AddText(root, "EndlessBagsCounter", {40, 95, 600, 50}, 34, TextAlign::Left)
        .gameObject()
        .AddComponent<EndlessModeBagsCounter>();

    // Lower middle: the short messages ("You have enough bags"), over a dark band.
    GameObject& band = root.scene().CreateObject("FeedbackBackground", &root.transform);
    Image& shade = band.AddComponent<Image>();
    shade.rect = {460, 820, 1000, 90};
    shade.color = {0.0f, 0.0f, 0.0f, 0.55f};
    shade.raycastTarget = false;
    band.SetActive(false);
    Text& line = AddText(root, "FeedbackLabel", {460, 820, 1000, 90}, 38, TextAlign::Center);
    FeedbackLabel& feedback = line.gameObject().AddComponent<FeedbackLabel>();
    feedback.textField = &line;
    feedback.background = &band;
}

}  // namespace ocels
