// The custom monster's editor in the real menu: how Play with the custom monster and the
// menu's button open it, the gestures on the mask, choosing the picture from a file (and
// each way that fails), and the voice recorder with a microphone, without one and with the
// permission refused.
#include "engine/audio/Audio.h"
#include "engine/audio/FakeMicrophone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Alert.h"
#include "engine/platform/FakePermissions.h"
#include "engine/platform/ImageFile.h"
#include "engine/platform/Toast.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextureRegistry.h"
#include "menus/ChooseLevelManager.h"
#include "menus/CustomRizuzi.h"
#include "menus/CustomRizuziWindow.h"
#include "monsters/CustomRizuziAudio.h"
#include "monsters/CustomRizuziFace.h"
#include "monsters/CustomRizuziSettings.h"
#include "monsters/PersistentCustomRizuziAudio.h"
#include "tests/menus/MenusTest.h"

#include <filesystem>
#include <fstream>
#include <tuple>

namespace ocels {
namespace {

using G = GlobalState;

// Runs the editor inside the loaded menu, so its buttons, window, preview and recorder are the
// ones the menu wires together. Tests act through the editor's methods, the named buttons or the
// input state, and then check the mask texture in the registry, the mask file, the material, the
// notices and the analytics. The editor has to be opened with ShowCustomRizuzi or the menu's
// button before gestures and dropped files are tried.
class CustomRizuziTest : public test::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The registry and the shown notices are shared between tests, so a picture or message
        // from an earlier one is removed before the menu loads.
        TextureRegistry::Remove(CustomRizuziFace::kMaskTexture);
        Toast::ClearShown();
        Alert::ClearShown();
        engine.LoadSceneNow("Menu");
        Frames(1);
    }
    void TearDown() override {
        // Fingers, wheel and dropped files live in shared input state and would otherwise reach
        // the next test.
        Input::Reset();
        MenusTest::TearDown();
    }
    CustomRizuzi& Editor() { return Find<CustomRizuzi>(); }
    CustomRizuziAudio& Recorder() { return Find<CustomRizuziAudio>(); }
    // Unlike activeSelf, this is false when a parent is hidden, and a missing object also counts
    // as not shown.
    bool Shown(const char* name) {
        GameObject* o = scene().FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    Button& ButtonNamed(const char* name) { return *scene().FindIncludingInactive(name)->GetComponent<Button>(); }
    // A picture of `w` x `h` written to the test's folder.
    std::string Picture(int w, int h, const char* name = "photo.png") {
        // Four bytes per pixel, all 200. The cast makes the size calculation run in size_t rather
        // than int.
        ImagePixels p{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 200)};
        std::string path = (data.path() / name).string();
        EXPECT_TRUE(ImageFile::SavePng(path, p));
        return path;
    }
    // One frame with these fingers on the screen (positions 0..1 from the top-left).
    void Touch(std::vector<TouchPoint> touches) {
        // Replaces the whole list, so a finger left out of the next call is lifted.
        Input::state().touches = std::move(touches);
        Frames(1);
    }
    // Gives the type of the latest result event, or an empty string when there is no event or it
    // has no type.
    std::string LastResultType() {
        const auto* e = analytics.Last("CustomRizuziResult");
        return e && e->Param("Type") ? ToText(*e->Param("Type")) : "";
    }
};

TEST_F(CustomRizuziTest, PlayWithTheCustomMonsterOpensTheEditorWhichStartsTheGame) {
    G::enemy = Enemy::Custom;
    Find<ChooseLevelManager>().ShowChooseLevel();
    Find<ChooseLevelManager>().Play();
    Frames(1);
    EXPECT_EQ(Active(), "Menu") << "no level before the editor";
    EXPECT_FALSE(Shown("ChooseLevelWindow"));
    EXPECT_TRUE(Shown(CustomRizuziWindow::kName));
    EXPECT_TRUE(Editor().customRizuziPreview->enabled());
    EXPECT_FALSE(Shown("MenuCanvas")) << "the menu steps aside for the preview";
    EXPECT_EQ(analytics.Count("Menu - Custom Rizuzi"), 1u);

    // Set to true so that the false expected below proves that starting from the editor resets it.
    G::inLevel = true;
    ButtonNamed("CustomRizuziPlayButton").Click();
    Frames(2);
    EXPECT_EQ(Active(), "Loading");
    EXPECT_EQ(G::enemy, Enemy::Custom);
    EXPECT_FALSE(G::inLevel);
}

TEST_F(CustomRizuziTest, TheMenusButtonOpensTheEditorAndClosingItTurnsThePreviewOff) {
    // Starts with another monster, so that Custom at the end can only come from the editor's Play
    // button.
    G::enemy = Enemy::Rizuzi;
    ButtonNamed("CustomRizuziButton").Click();
    EXPECT_TRUE(Shown(CustomRizuziWindow::kName));
    ButtonNamed("CustomRizuziBackButton").Click();
    EXPECT_FALSE(Shown(CustomRizuziWindow::kName));
    EXPECT_FALSE(Editor().customRizuziPreview->enabled());
    EXPECT_TRUE(Shown("MenuCanvas"));
    ButtonNamed("CustomRizuziButton").Click();
    ButtonNamed("CustomRizuziPlayButton").Click();
    Frames(2);
    EXPECT_EQ(G::enemy, Enemy::Custom) << "starting from the editor chooses the custom monster";
}

TEST_F(CustomRizuziTest, GesturesMoveAndScaleThePictureWithinTheirBounds) {
    Editor().ShowCustomRizuzi();
    Editor().ChooseFromFile(Picture(64, 64));
    // The size of one pixel as a fraction of the screen. Touch positions and deltas are fractions,
    // so 200 * px.x is a drag of 200 pixels at any resolution.
    const glm::vec2 px{1.0f / Input::state().screenWidth, 1.0f / Input::state().screenHeight};
    CustomRizuzi& e = Editor();

    // A finger goes down, drags 200 px to the right in one frame: the picture follows it,
    // past the edge the translation wraps round.
    e.xTrans(0.05f);
    // The first contact has a zero delta, so only the second frame moves the picture.
    Touch({{{0.5f, 0.5f}, true, false, {0, 0}, 1}});
    Touch({{{0.5f + 200 * px.x, 0.5f}, false, false, {200 * px.x, 0}, 1}});
    // The drag takes 200 / 60 * 0.06 = 0.2 off the translation. 0.05 - 0.2 = -0.15 lies below 0,
    // and adding 1 wraps it to 0.85.
    EXPECT_NEAR(e._xTrans, 0.05f - 200 * (1 / 60.0f) * 0.06f + 1.0f, 1e-4f);
    // Dragging up 100 px lowers the y translation below 0: it wraps to just under 1.
    e.yTrans(0.02f);
    Touch({{{0.5f, 0.5f - 100 * px.y}, false, false, {0, -100 * px.y}, 1}});
    // Here the step is 100 / 60 * 0.06 = 0.1, so 0.02 - 0.1 = -0.08 wraps to 0.92.
    EXPECT_NEAR(e._yTrans, 0.02f - 100 * (1 / 60.0f) * 0.06f + 1.0f, 1e-4f);

    // Pinching together grows the texture scale (the picture shrinks), never past 5;
    // spreading shrinks it, never below 0.2.
    auto pinch = [&](float step) {
        // The left finger moves by -step and the right one by +step, so a negative step brings
        // them together and a positive one spreads them. The 120 frames are meant to run well into
        // the limit, which makes the exact comparisons below possible.
        for (int i = 0; i < 120; ++i)
            Touch({{{0.4f, 0.5f}, false, false, {-step * px.x, 0}, 1}, {{0.6f, 0.5f}, false, false, {step * px.x, 0}, 2}});
    };
    pinch(-40.0f);
    EXPECT_FLOAT_EQ(e._xScale, 5.0f);
    pinch(40.0f);
    EXPECT_FLOAT_EQ(e._xScale, 0.2f);
    // The wheel scales by notches: up enlarges the picture.
    e.xScale(1.0f);
    // The fingers are lifted first, so that the wheel is the only thing changing the scale in this
    // frame.
    Input::state().touches.clear();
    Input::state().scroll = 3;
    Frames(1);
    // Three notches lower the scale from 1.0 to 0.7, which is 0.1 for each notch.
    EXPECT_FLOAT_EQ(e._xScale, 0.7f);

    // The mask's material and the placement the level reads follow every change.
    const auto& uv = CustomRizuziSettings::TextureUVConfig;
    EXPECT_FLOAT_EQ(uv.xScale, 0.7f);
    EXPECT_EQ(e.maskMaterial->GetTextureScale("_MainTex"), uv.Scale());
    EXPECT_EQ(e.maskMaterial->GetTextureOffset("_MainTex"), uv.Offset());
}

TEST_F(CustomRizuziTest, TheYScaleFollowsThePicturesProportions) {
    Editor().ShowCustomRizuzi();
    // The ratio is width divided by height: 128 x 64 gives 2, so the y scale must be twice the x
    // scale, and 50 x 100 gives half of it.
    for (auto [w, h, ratio] : {std::tuple{64, 64, 1.0f}, {128, 64, 2.0f}, {50, 100, 0.5f}}) {
        Editor().ChooseFromFile(Picture(w, h));
        Frames(1);
        EXPECT_FLOAT_EQ(Editor()._yScale, Editor()._xScale * ratio) << w << "x" << h;
    }
}

TEST_F(CustomRizuziTest, AChosenPictureGoesOnTheMaskShrunkTo512AndIsKeptAsTheMaskFile) {
    Editor().ShowCustomRizuzi();
    // Typed into the field and submitted, as the Return key does.
    InputField& field = *scene().FindIncludingInactive("PicturePathField")->GetComponent<InputField>();
    // Both sides are halved, 1024 x 768 to 512 x 384, so the longer side meets the limit and the
    // 4:3 shape is kept.
    field.text = Picture(1024, 768);
    field.Submit();
    const Texture* t = TextureRegistry::Find(CustomRizuziFace::kMaskTexture);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 512);
    EXPECT_EQ(t->height, 384);
    // The material refers to the picture by its registry name, so a new picture under the same
    // name needs no other name in the material.
    EXPECT_EQ(Editor().maskMaterial->GetTexture("_MainTex"), CustomRizuziFace::kMaskTexture);
    auto kept = ImageFile::Load(CustomRizuziSettings::Path());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, 512);
    // A picture that was accepted sends no result event; the event appears in the failure tests
    // below.
    EXPECT_EQ(analytics.Count("CustomRizuziResult"), 0u);
}

TEST_F(CustomRizuziTest, APictureThatCannotBeUsedIsReportedAndTheMaskFileStays) {
    Editor().ShowCustomRizuzi();
    // A good picture goes first, so there is a mask file and an 80 pixel wide preview that each
    // failure must leave alone.
    Editor().ChooseFromFile(Picture(80, 40));
    const auto before = std::filesystem::file_size(CustomRizuziSettings::Path());
    // Has a picture's extension but text inside, so it exists and still fails to load. The
    // temporary stream closes at the end of the statement, so the text is on disk before the file
    // is chosen.
    std::ofstream(data.path() / "notes.png") << "not a picture";
    struct Case {
        std::string path;
        const char* type;
        const char* noticeEnd;
    } cases[] = {
        {"", "Error 14", "(code: 14)"},
        {(data.path() / "missing.png").string(), "Error 13", "(code: 13)"},
        {(data.path() / "notes.png").string(), "Error 13", "(code: 13)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Editor().ChooseFromFile(c.path);
        EXPECT_EQ(LastResultType(), c.type);
        ASSERT_FALSE(Toast::Shown().empty());
        // Only the start and the code at the end are fixed, which leaves the wording between them
        // open.
        EXPECT_TRUE(Toast::Shown().back().starts_with("Error: "));
        EXPECT_TRUE(Toast::Shown().back().ends_with(c.noticeEnd)) << Toast::Shown().back();
        EXPECT_EQ(std::filesystem::file_size(CustomRizuziSettings::Path()), before);
        EXPECT_EQ(TextureRegistry::Find(CustomRizuziFace::kMaskTexture)->width, 80) << "the preview keeps its picture";
    }
}

TEST_F(CustomRizuziTest, WhenTheMaskFileCannotBeWrittenThePreviewStillShowsTheNewPicture) {
    Editor().ShowCustomRizuzi();
    // Opening a path that is a directory for writing fails, which forces the save error after the
    // picture itself has loaded.
    std::filesystem::create_directories(CustomRizuziSettings::Path());  // a folder where the file goes
    Editor().ChooseFromFile(Picture(30, 30));
    EXPECT_EQ(LastResultType(), "Error 16");
    EXPECT_TRUE(Toast::Shown().back().ends_with("(code: 16)"));
    // The texture is replaced even though the save failed, so the preview and the file on disk can
    // differ after Error 16.
    EXPECT_EQ(TextureRegistry::Find(CustomRizuziFace::kMaskTexture)->width, 30);
}

TEST_F(CustomRizuziTest, AFileDroppedOntoTheWindowIsChosen) {
    Editor().ShowCustomRizuzi();
    // The drop is only queued here; the editor picks it up during the next frame.
    Input::state().droppedFiles.push_back(Picture(40, 20));
    Frames(1);
    ASSERT_NE(TextureRegistry::Find(CustomRizuziFace::kMaskTexture), nullptr);
    EXPECT_EQ(TextureRegistry::Find(CustomRizuziFace::kMaskTexture)->width, 40);
    EXPECT_TRUE(std::filesystem::exists(CustomRizuziSettings::Path()));
}

// Adds a fake microphone and a granted permission to the editor's fixture. The fakes are members,
// so they are constructed before SetUp loads the menu, and the recorder meets them from its first
// frame. Tests then change the connection or the permission between calls to play out each
// refusal.
class CustomRizuziVoiceTest : public CustomRizuziTest {
protected:
    void SetUp() override {
        CustomRizuziTest::SetUp();
        // Granted before the editor opens, so tests about refusal or waiting have to clear it
        // themselves.
        permissions.granted.insert(Permission::Microphone);
        Editor().ShowCustomRizuzi();
    }
    FakeMicrophone microphone;
    // Declared after the microphone because members are destroyed in reverse order, which ends the
    // installation before the fake is gone.
    ScopedEngineServices withMicrophone{EngineServices::Installed().With(&microphone)};
    FakePermissions permissions;
};

TEST_F(CustomRizuziVoiceTest, RecordingKeepsThreeSecondsForTheLevelAndRecordingAgainReplacesIt) {
    CustomRizuziAudio& r = Recorder();
    EXPECT_FALSE(r.previewButton->interactable) << "nothing to listen to yet";
    r.RecordVoice();
    EXPECT_TRUE(r.isRecordingInProgress);
    EXPECT_FALSE(r.recordButton->interactable);
    EXPECT_FALSE(r.playButton->interactable);
    // Long enough for the microphone to have been started, and well short of the three seconds it
    // records.
    Seconds(0.6f);
    EXPECT_EQ(microphone.lastSeconds, 3);
    EXPECT_EQ(microphone.lastFrequency, 44100);
    EXPECT_TRUE(r.progressBar->activeSelf());
    EXPECT_FALSE(Audio::HasVariation("CustomRizuzi", "customSound")) << "added once the recording is done";
    // Together with the 0.6 s above this makes 4.2 s, the three seconds of recording with some
    // time to spare. The other tests wait the same 4.2 s for a finished voice.
    Seconds(3.6f);
    EXPECT_FALSE(r.isRecordingInProgress);
    EXPECT_TRUE(r.recordButton->interactable);
    EXPECT_TRUE(r.playButton->interactable);
    EXPECT_TRUE(r.previewButton->interactable);
    EXPECT_TRUE(Audio::HasVariation("CustomRizuzi", "customSound"));
    auto first = PersistentCustomRizuziAudio::GetCustomRizuziSound();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->length, 3.0f);

    r.RecordVoice();
    Frames(1);
    EXPECT_FALSE(Audio::HasVariation("CustomRizuzi", "customSound")) << "the old voice goes first";
    Seconds(4.2f);
    auto second = PersistentCustomRizuziAudio::GetCustomRizuziSound();
    ASSERT_NE(second, nullptr);
    // A different clip alone could still hold the old sound, so the first samples are compared as
    // well.
    EXPECT_NE(second, first);
    EXPECT_NE(second->samples[0], first->samples[0]);
}

TEST_F(CustomRizuziVoiceTest, ListeningPlaysTheVoiceForThreeSecondsOrUntilStopped) {
    CustomRizuziAudio& r = Recorder();
    r.RecordVoice();
    Seconds(4.2f);
    r.ToggleSound();
    EXPECT_TRUE(Audio::IsSoundGroupPlaying("CustomRizuzi"));
    EXPECT_TRUE(r.previewStopImage->gameObject().activeSelf());
    Seconds(1.5f);
    // After 1.5 of the 3 seconds the bar is half full; the tolerance of 0.05 allows about 0.15 s.
    EXPECT_NEAR(r.progressBarFill->fillAmount, 0.5f, 0.05f);
    r.ToggleSound();
    EXPECT_FALSE(Audio::IsSoundGroupPlaying("CustomRizuzi"));
    EXPECT_TRUE(r.previewPlayImage->gameObject().activeSelf());
    // The third toggle starts the preview again after the stop, and this time it is left to run
    // out by itself.
    r.ToggleSound();
    Seconds(3.2f);
    EXPECT_FALSE(r.isPreviewPlaying) << "the preview ends after the clip's 3 s";
    EXPECT_FALSE(r.progressBar->activeSelf());
}

TEST_F(CustomRizuziVoiceTest, WithoutAMicrophoneTheRecorderSaysSoAndTheVoiceFromBeforeStays) {
    CustomRizuziAudio& r = Recorder();
    r.RecordVoice();
    Seconds(4.2f);
    // The clip is kept to compare identity later: the same clip must remain, not merely some clip.
    auto before = PersistentCustomRizuziAudio::GetCustomRizuziSound();
    // Unplugged after a good recording, so the failed attempt has an earlier voice it could lose.
    microphone.connected = false;
    r.RecordVoice();
    Seconds(1.0f);
    ASSERT_FALSE(Alert::Shown().empty());
    EXPECT_EQ(Alert::Shown().back().message, "no microphone is connected");
    EXPECT_TRUE(Shown("AlertWindow")) << "the menu shows the alert";
    EXPECT_EQ(PersistentCustomRizuziAudio::GetCustomRizuziSound(), before);
    EXPECT_TRUE(Audio::HasVariation("CustomRizuzi", "customSound"));
    EXPECT_TRUE(r.recordButton->interactable);
    EXPECT_TRUE(r.previewButton->interactable);
}

TEST_F(CustomRizuziVoiceTest, ARefusedPermissionRecordsNothing) {
    permissions.granted.clear();
    Recorder().RecordVoice();
    Frames(3);
    // Exactly one request after three frames shows that waiting does not ask again each frame.
    EXPECT_EQ(permissions.requests, std::vector<Permission>{Permission::Microphone});
    EXPECT_TRUE(Alert::Shown().empty()) << "waiting for the answer";
    // While the permission is in neither the granted nor the declined set, the recorder keeps
    // waiting. Adding it here is the player's answer, and one frame is enough to notice it.
    permissions.declined.insert(Permission::Microphone);
    Frames(1);
    ASSERT_EQ(Alert::Shown().size(), 1u);
    EXPECT_EQ(Alert::Shown().back().title, Localization::Get("Permission1"));
    // Longer than a whole recording, so a start that was merely delayed would show up in the
    // count.
    Seconds(4.0f);
    EXPECT_EQ(microphone.starts, 0);
    EXPECT_EQ(PersistentCustomRizuziAudio::GetCustomRizuziSound(), nullptr);
}

TEST_F(CustomRizuziVoiceTest, AGrantedPermissionRecordsOnceTheAnswerComes) {
    permissions.granted.clear();
    Recorder().RecordVoice();
    Frames(2);
    // The answer arrives while the recorder waits. RecordVoice is not called again, so the single
    // start must come from the first call.
    permissions.granted.insert(Permission::Microphone);
    Seconds(4.5f);
    EXPECT_EQ(microphone.starts, 1);
    EXPECT_NE(PersistentCustomRizuziAudio::GetCustomRizuziSound(), nullptr);
}

}  // namespace
}  // namespace ocels
