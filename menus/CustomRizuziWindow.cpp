/*
 * Builds the custom monster's editor: a screen of controls, a separate stage with the mask and its
 * camera, and a holder object with the two components that act on them. One mask material is
 * shared by the stage and CustomRizuzi, so a picture chosen in the editor appears on the preview.
 * CustomRizuzi takes the picture and the start of the game, CustomRizuziAudio the voice. The
 * finished window and editor are then given to the menu's content object, which opens and closes
 * them.
 */
#include "engine/core/GameObject.h"
#include "menus/CustomRizuziWindow.h"

#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "menus/CustomRizuzi.h"
#include "menus/MenuContentWindow.h"
#include "menus/ScreenBuilder.h"
#include "monsters/CustomRizuziAudio.h"

namespace ocels {

namespace {

using B = ScreenBuilder;

// Shared by the record mark, the recording indicator and the voice bar's fill, so a change here
// recolours the three together.
constexpr glm::vec4 kRecordRed{0.85f, 0.1f, 0.08f, 1.0f};

// The mask alone in the dark, on the left of the screen. The preview camera fills the
// whole screen, over any other stage's camera, and looks past the mask's right edge so the
// mask stands left of the editor's controls.
Camera& BuildStage(Scene& scene, std::shared_ptr<Material> mask) {
    GameObject& stage = scene.CreateObject("CustomRizuziStage");
    stage.transform.localPosition = {0, -200, 0};  // away from the character choice's stage
    GameObject& quad = scene.CreateObject("PreviewMask", &stage.transform);
    quad.AddComponent<MeshFilter>().mesh = MeshBuilder::Quad(1.0f, 1.0f);
    // Moves this function's own pointer into the renderer; the caller keeps another to the same
    // material, which is how later texture, offset and scale changes reach the quad.
    quad.AddComponent<MeshRenderer>(std::move(mask)).castShadows = false;
    GameObject& cam = scene.CreateObject("CustomRizuziPreview", &stage.transform);
    // The mask is 1 wide, so its right edge is at 0.5 and the view's centre passes 0.05 beyond it.
    // At a distance of 1.6 the mask lies well inside the clip range of 0.05 to 5 set below.
    cam.transform.localPosition = {0.55f, 0, -1.6f};
    Camera& camera = cam.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.03f, 0.02f, 0.03f, 1};
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 5.0f;
    camera.depth = 5.0f;
    // Off from the start, since it would cover the menu; CustomRizuzi switches it on in
    // ShowCustomRizuzi and off in CloseWindow.
    camera.SetEnabled(false);
    return camera;
}

}  // namespace

CustomRizuzi& CustomRizuziWindow::Build(GameObject& menu, MenuContentWindow& content) {
    Scene& scene = menu.scene();
    auto mask = std::make_shared<Material>("Unlit/Texture");
    mask->name = "CustomRizuziMask";
    // The picture before the player's own. ShowSavedPicture compares the material's texture name
    // with CustomRizuziFace::kMaskTexture and reads the saved file only while they differ.
    mask->mainTexture = "rizuzi_mask";

    GameObject& window = B::AddCanvas(scene, kName, 5);
    B::AddText(window, "CustomRizuziTitle", {0, 30, 1920, 100}, 72, Localization::Get("RizuziYourself"));
    B::AddText(window, "GestureHint", {40, 960, 920, 60}, 24, Localization::Get("CustomRizuziGestures"));

    // The picture.
    B::AddText(window, "PictureCaption", {1000, 160, 860, 60}, 36, Localization::Get("CustomRizuziPicture"), TextAlign::Left);
    InputField& path = B::AddChild(window, "PicturePathField").AddComponent<InputField>();
    path.rect = {1000, 230, 640, 80};
    path.placeholder = Localization::Get("CustomRizuziPathHint");
    Button& load = B::AddButton(window, "LoadPictureButton", {1660, 230, 200, 80}, Localization::Get("CustomRizuziLoad"));
    // Empty until CustomRizuzi reports a failure here; a picture that loads and saves clears it
    // again.
    Text& status = B::AddText(window, "CustomRizuziStatus", {1000, 320, 860, 60}, 28, {}, TextAlign::Left);
    status.color = {1, 0.75f, 0.3f, 1};

    // The voice.
    B::AddText(window, "VoiceCaption", {1000, 420, 860, 60}, 36, Localization::Get("CustomRizuziVoice"), TextAlign::Left);
    Button& record = B::AddButton(window, "RecordButton", {1000, 490, 300, 100}, Localization::Get("CustomRizuziRecord"));
    Image& recordImage = B::AddImage(record.gameObject(), "RecordImage", {20, 35, 30, 30}, kRecordRed);
    Button& preview = B::AddButton(window, "PreviewButton", {1340, 490, 300, 100}, Localization::Get("CustomRizuziListen"));
    Image& playImage = B::AddImage(preview.gameObject(), "PlayImage", {20, 35, 30, 30}, glm::vec4(1.0f));
    // Lies exactly over the play mark, so the recorder, which gets both, has to show one at a
    // time.
    Image& stopImage = B::AddImage(preview.gameObject(), "StopImage", {20, 35, 30, 30}, glm::vec4(1.0f));
    Image& indicator = B::AddImage(window, "RecordingIndicator", {1680, 515, 50, 50}, kRecordRed);
    GameObject& bar = B::AddImage(window, "VoiceProgress", {1000, 620, 640, 30}, {0.15f, 0.12f, 0.12f, 1}).gameObject();
    // Placed in the bar's coordinates and as large as the bar, 640 by 30, so a full fill covers it
    // exactly.
    Image& fill = B::AddBar(bar, "VoiceProgressFill", {0, 0, 640, 30}, kRecordRed);

    Button& play = B::AddButton(window, "CustomRizuziPlayButton", {1000, 880, 300, 110}, Localization::Get("Play"));
    Button& back = B::AddButton(window, "CustomRizuziBackButton", {1340, 880, 300, 110}, Localization::Get("Back"));
    back.shortcut = "Escape";
    window.SetActive(false);

    // A separate object keeps the components active while the window is closed; CustomRizuzi's
    // Update checks the window itself and ignores gestures and dropped files until it shows.
    GameObject& holder = scene.CreateObject("CustomRizuzi");
    CustomRizuzi& editor = holder.AddComponent<CustomRizuzi>();
    editor.maskMaterial = mask;
    editor.customRizuziPreview = &BuildStage(scene, mask);
    editor.window = &window;
    editor.menuPanel = &menu;
    editor.statusLabel = &status;
    path.onSubmit.push_back([&editor](const std::string& p) { editor.ChooseFromFile(p); });
    // Reads the field at the click, so Load and submitting the field take the same path; an empty
    // field ends in the "image is empty" notice.
    load.AddListener([&editor, &path] { editor.ChooseFromFile(path.text); });
    play.AddListener([&editor] { editor.Play(); });
    // Goes through the content object because hiding the window alone would leave the preview
    // camera on and the menu panel hidden, both changed by ShowCustomRizuzi.
    back.AddListener([&content] { content.CloseAllWindows(); });

    CustomRizuziAudio& recorder = holder.AddComponent<CustomRizuziAudio>();
    recorder.recordButton = &record;
    recorder.recordImage = &recordImage.gameObject();
    recorder.previewButton = &preview;
    recorder.previewPlayImage = &playImage;
    recorder.previewStopImage = &stopImage;
    // The same button that starts the game, so the recorder and the editor both hold it.
    recorder.playButton = &play;
    recorder.recordingIndicator = &indicator.gameObject();
    recorder.progressBar = &bar;
    recorder.progressBarFill = &fill;
    record.AddListener([&recorder] { recorder.RecordVoice(); });
    preview.AddListener([&recorder] { recorder.ToggleSound(); });

    // Plain pointers: the scene's objects own the window and the editor, and content must not use
    // them after the scene is gone.
    content.customRizuziWindow = &window;
    content.customRizuzi = &editor;
    return editor;
}

}  // namespace ocels
