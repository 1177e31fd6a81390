#include "menus/CharacterChoiceWindow.h"

#include "economy/StoreManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterModel.h"
#include "engine/render/Light.h"
#include "menus/PreviewTurntable.h"
#include "menus/ScreenBuilder.h"
#include "menus/third.h"
#include "rules/EnumNames.h"

#include <array>

namespace ocels {

namespace {

using B = ScreenBuilder;

// The figure each preview shows, by preview index (pos).
constexpr std::array<const char*, third::kCharacters> kFigures{
    "male", "female", "BusinessMan", "Girl2", "Prisoner", "Rebel", "Soldier_Gas", "Knight", "Warrior",
    "catgirl", "Witchcraft", "newgirl", "santa", "korean", "kr", "ch", "soon",
};

// The stage: a camera looking at the spot where the figures stand, and a light on them.
GameObject& BuildStage(Scene& scene) {
    GameObject& stage = scene.CreateObject("CharacterStage");
    stage.transform.localPosition = {0, -100, 0};  // away from anything else the menu may hold
    GameObject& cam = scene.CreateObject("PreviewCamera", &stage.transform);
    cam.transform.localPosition = {0.9f, 1.15f, -3.4f};
    cam.transform.SetLocalEulerAngles({6.0f, -12.0f, 0});
    auto& camera = cam.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.05f, 0.04f, 0.05f, 1};
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 30.0f;
    GameObject& lamp = scene.CreateObject("PreviewLight", &stage.transform);
    lamp.transform.localPosition = {0.5f, 3.0f, -2.0f};
    auto& light = lamp.AddComponent<Light>();
    light.type = LightType::Point;
    light.intensity = 2.0f;
    light.range = 12.0f;
    return stage;
}

}  // namespace

void CharacterChoiceWindow::Build(GameObject& menu, StoreManager& store) {
    (void)store;  // the lock reads the owned-items list the store installs
    Scene& scene = menu.scene();
    GameObject& stage = BuildStage(scene);
    third& choice = stage.AddComponent<third>();
    for (size_t i = 0; i < kFigures.size(); ++i) {
        GameObject& figure = scene.CreateObject(std::string("Preview_") + kFigures[i], &stage.transform);
        figure.AddComponent<CharacterModel>(kFigures[i]);
        figure.AddComponent<Animator>();
        figure.AddComponent<PreviewTurntable>();
        figure.SetActive(false);
        choice.pos[i] = &figure;
    }

    GameObject& window = B::AddCanvas(scene, kName, 5);
    B::AddText(window, "CharacterTitle", {0, 40, 1920, 100}, 72, Localization::Get("Character"));
    Button& previous = B::AddButton(window, "PreviousCharacter", {300, 480, 120, 120}, "<");
    previous.AddListener([&choice] { choice.click2(-1); });
    previous.shortcut = "LeftArrow";
    Button& next = B::AddButton(window, "NextCharacter", {1500, 480, 120, 120}, ">");
    next.AddListener([&choice] { choice.click2(1); });
    next.shortcut = "RightArrow";

    Button& view = B::AddButton(window, "ViewButton", {1450, 820, 380, 100}, Localization::Get("ChangeView"));
    view.AddListener([&choice] { choice.click(); });
    choice.pos2[0] = &B::AddText(window, "ThirdPersonMarker", {1450, 930, 380, 60}, 36, Localization::Get("ThirdPerson")).gameObject();
    choice.pos2[1] = &B::AddText(window, "FirstPersonMarker", {1450, 930, 380, 60}, 36, Localization::Get("FirstPerson")).gameObject();

    choice.unlock = &B::AddText(window, "BuyInStore", {560, 800, 800, 60}, 40, Localization::Get("BuyInStore")).gameObject();
    choice.unlock->GetComponent<Text>()->color = {1, 0.75f, 0.3f, 1};
    choice.unlock->SetActive(false);
    // The start button closes the screen with the choice made (and saved).
    Image& frame = B::AddImage(window, "CharacterStartBackground", {800, 880, 320, 120}, glm::vec4(1.0f));
    Button& start = B::AddButton(frame.gameObject(), "CharacterStartButton", {10, 10, 300, 100}, Localization::Get("Play"));
    choice.buttonstart = &start.gameObject();
    choice.buttonstart2 = &frame.gameObject();
    GameObject* windowPtr = &window;
    GameObject* menuPtr = &menu;
    start.AddListener([&choice, windowPtr, menuPtr] {
        choice.Save();
        windowPtr->SetActive(false);
        menuPtr->SetActive(true);
    });
    B::AddButton(window, "CharacterBackButton", {90, 900, 300, 100}, Localization::Get("Back")).AddListener([&choice, windowPtr, menuPtr] {
        // Leaving without a playable character goes back to the first one.
        if (choice.Locked()) choice.tim[1] = 1;
        choice.Save();
        windowPtr->SetActive(false);
        menuPtr->SetActive(true);
    });
    window.SetActive(false);
}

}  // namespace ocels
