/*
 * Builds the consent scene when the engine loads it by name. The window starts hidden and is
 * handed to GDPRConsent, whose agree and disagree buttons call one method with true or false. The
 * connection notice follows the same pattern with internetcheck, and has its own method so that
 * another canvas can carry it too.
 */
#include "menus/ConsentScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "menus/GDPRConsent.h"
#include "menus/SceneBasics.h"
#include "menus/ScreenBuilder.h"
#include "rules/LaunchValues.h"
#include "services/internetcheck.h"

namespace ocels {

namespace {
using B = ScreenBuilder;
}  // namespace

// Hands over the builder without running it, so this must come before the scene is first loaded by
// name.
void ConsentScene::Register() { Engine::RegisterScene(kName, Build); }

void ConsentScene::AddConnectionNotice(GameObject& root) {
    GameObject& notice = B::AddImage(root, "CheckYourConnection", {560, 980, 800, 70}, {0.45f, 0.08f, 0.06f, 0.9f}).gameObject();
    B::AddText(notice, "Label", {0, 0, 800, 70}, 34, Localization::Get("CheckYourConnection"));
    notice.SetActive(false);
    // The component sits on root, not on the notice, so hiding the notice doesn't switch off the
    // object that has to show it again.
    root.AddComponent<internetcheck>().checkyourConnection = &notice;
}

void ConsentScene::Build(Scene& scene) {
    // What a launch reads once comes first: the consent step below settles the first-run
    // flag on top of it.
    scene.CreateObject("LaunchValues").AddComponent<LaunchValues>();
    GameObject& root = B::AddCanvas(scene, "ConsentCanvas");
    B::AddImage(root, "Background", {0, 0, 1920, 1080}, {0.05f, 0.04f, 0.05f, 1});
    B::AddText(root, "Title", {0, 100, 1920, 160}, 120, Localization::Get("GameTitle"));

    GameObject& window = B::AddImage(root, "GDPRWindow", {360, 300, 1200, 620}, {0.13f, 0.11f, 0.12f, 0.97f}).gameObject();
    B::AddText(window, "Heading", {40, 30, 1120, 80}, 56, Localization::Get("ConsentTitle"));
    B::AddText(window, "Body", {60, 130, 1080, 260}, 34, Localization::Get("ConsentText"), TextAlign::Left);
    GDPRConsent& consent = root.AddComponent<GDPRConsent>();
    B::AddButton(window, "PrivacyPolicyButton", {400, 400, 400, 70}, Localization::Get("PrivacyPolicy"))
        .AddListener([] { GDPRConsent::ShowWebPrivacyPolicy(); });
    B::AddButton(window, "DisagreeButton", {160, 500, 400, 90}, Localization::Get("ConsentDisagree"))
        .AddListener([&consent] { consent.GDPRAppodealAgreeOrDisagree(false); });
    B::AddButton(window, "AgreeButton", {640, 500, 400, 90}, Localization::Get("ConsentAgree"))
        .AddListener([&consent] { consent.GDPRAppodealAgreeOrDisagree(true); });
    // Build leaves the window hidden; GDPRConsent is on root and stays active, and reaches the
    // window through gdprCanvas.
    window.SetActive(false);
    consent.gdprCanvas = &window;

    AddConnectionNotice(root);
    SceneBasics::Add(scene);
}

}  // namespace ocels
