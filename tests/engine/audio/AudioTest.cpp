#include "AudioTestFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ocels {
namespace {

using test::AudioTest;

TEST_F(AudioTest, UnknownGroupsAndVariationsWarnOnceAndPlayNothing) {
    Log::Capture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Audio::PlaySound("Ghost"));
        EXPECT_FALSE(Audio::PlaySound("fx", "lightning"));
    }
    EXPECT_EQ(log.Count("'Ghost'"), 1u);
    EXPECT_EQ(log.Count("'lightning'"), 1u);
    EXPECT_EQ(rec().CountPlays(), 0u);
    EXPECT_EQ(Audio::ActiveVoices("fx"), 0);
}

TEST_F(AudioTest, APlayIsRecordedWithWhatWasAskedAndWhen) {
    Seconds(1.0f);
    VoiceHandle v = Audio::PlaySound("Enemy", "shout", 0.7f, glm::vec3(1, 2, 3));
    ASSERT_TRUE(v);
    const AudioEvent* e = rec().LastPlay("Enemy");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->variation, "shout");
    EXPECT_EQ(e->clip, "Enemy/shout");
    EXPECT_FLOAT_EQ(e->volume, 0.7f);
    ASSERT_TRUE(e->position.has_value());
    EXPECT_EQ(*e->position, glm::vec3(1, 2, 3));
    EXPECT_NEAR(e->time, Time::timeAsDouble(), 1e-9);
    // Without a position a sound is 2D.
    Audio::PlaySound("fx", "gulp");
    EXPECT_FALSE(rec().LastPlay("fx")->position.has_value());
}

TEST_F(AudioTest, VoicesEndWhenTheirClipEndsInGameTime) {
    Audio::PlaySound("fx", "gulp");      // 0.8 s
    Audio::PlaySound("fast", "chirp");   // 1 s at pitch 2: 0.5 s
    Audio::PlaySound("fx", "static");    // loops
    EXPECT_EQ(Audio::ActiveVoices("fx"), 2);
    Seconds(0.6f);
    EXPECT_EQ(Audio::ActiveVoices("fast"), 0);
    EXPECT_EQ(Audio::ActiveVoices("fx"), 2);
    Seconds(0.3f);
    EXPECT_EQ(Audio::ActiveVoices("fx"), 1);
    Seconds(10.0f);
    EXPECT_EQ(Audio::ActiveVoices("fx"), 1);  // the loop goes on until stopped
    // A paused game (time scale 0) holds voices where they are.
    VoiceHandle shout = Audio::PlaySound("Enemy", "shout");
    Time::SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_TRUE(Audio::IsPlaying(shout));
    Time::SetTimeScale(1.0f);
    Seconds(2.1f);
    EXPECT_FALSE(Audio::IsPlaying(shout));
    // Ending by itself is not a stop.
    EXPECT_EQ(rec().CountStops(), 0u);
}

TEST_F(AudioTest, AFullVariationPlaysNothingUntilAVoiceIsFree) {
    // The television asks for "static" every frame: one copy sounds.
    for (int i = 0; i < 5; ++i) {
        Audio::PlaySound("fx", "static");
        Frames(1);
    }
    EXPECT_EQ(rec().CountPlays("fx", "static"), 1u);
    EXPECT_EQ(Audio::TotalVoices("shakingClose"), 2);
    EXPECT_TRUE(Audio::PlaySound("shakingClose"));
    EXPECT_TRUE(Audio::PlaySound("shakingClose"));
    EXPECT_FALSE(Audio::PlaySound("shakingClose"));
    EXPECT_EQ(Audio::ActiveVoices("shakingClose"), Audio::TotalVoices("shakingClose"));
    Seconds(1.6f);
    EXPECT_TRUE(Audio::PlaySound("shakingClose"));
    // A random pick takes a free variation: two piano plays are two different notes.
    Audio::PlaySound("Piano");
    Audio::PlaySound("Piano");
    auto notes = rec().Plays("Piano");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].variation, notes[1].variation);
    EXPECT_FALSE(Audio::PlaySound("Piano"));
}

TEST_F(AudioTest, StoppingByGroupOrByObjectStopsOnlyThoseVoices) {
    GameObject& phone = scene().CreateObject("Phone");
    GameObject& tv = scene().CreateObject("Television");
    Audio::PlaySound3DAtTransform("fx", phone.transform, "bulb");
    Audio::PlaySound3DAtTransform("Enemy", phone.transform, "shout");
    Audio::PlaySound3DAtTransform("fx", tv.transform, "static");
    Audio::PlaySound("fx", "gulp");

    Audio::StopSoundGroupOfTransform(tv.transform, "fx");
    EXPECT_EQ(Audio::ActiveVoices("fx"), 2);
    Audio::StopAllSoundsOfTransform(phone.transform);
    EXPECT_EQ(Audio::ActiveVoices("fx"), 1);
    EXPECT_EQ(Audio::ActiveVoices("Enemy"), 0);
    Audio::StopAllOfSound("fx");
    EXPECT_FALSE(Audio::IsSoundGroupPlaying("fx"));
    EXPECT_EQ(rec().CountStops("fx"), 3u);
    EXPECT_EQ(rec().CountStops("Enemy"), 1u);
}

TEST_F(AudioTest, VolumesMultiplyAndMuteSilencesWithoutStopping) {
    // voice 0.5 x variation 0.8 x group 0.5 x master 0.5
    Audio::SetMasterVolume(0.5f);
    VoiceHandle v = Audio::PlaySound("fx", "gulp", 0.5f);
    EXPECT_FLOAT_EQ(rec().LastPlay()->effectiveVolume, 0.1f);
    Audio::SetPlaylistMasterVolume(0.2f);  // songs only
    Audio::SetGroupVolume("fx", 1.0f);
    auto voices = Audio::Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].effectiveVolume, 0.2f);

    Audio::MuteEverything();
    EXPECT_FLOAT_EQ(Audio::Voices()[0].effectiveVolume, 0.0f);
    EXPECT_TRUE(Audio::IsPlaying(v));
    Audio::UnmuteEverything();
    EXPECT_FLOAT_EQ(Audio::Voices()[0].effectiveVolume, 0.2f);

    Audio::SetMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 1.0f);
    Audio::SetMasterVolume(-1.0f);
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.0f);
}

TEST_F(AudioTest, AFollowingVoiceMovesWithItsObjectAndStopsWithIt) {
    GameObject& pumpkin = scene().CreateObject("Pumpkin");
    Audio::PlaySound3DFollowTransform("fx", pumpkin.transform, "static");
    pumpkin.transform.SetPosition({4, 0, 1});
    auto voices = Audio::Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].position, glm::vec3(4, 0, 1));
    EXPECT_TRUE(voices[0].follows);
    scene().Destroy(pumpkin);
    Frames(1);
    EXPECT_EQ(Audio::ActiveVoices("fx"), 0);
    EXPECT_EQ(rec().CountStops("fx"), 1u);
}

TEST_F(AudioTest, RecordedVariationsReplaceAndDelete) {
    std::vector<float> samples(44100 * 3, 0.1f);  // 3 s of a recording
    ASSERT_TRUE(Audio::AddVariationFromSamples("CustomRizuzi", "customSound", samples));
    EXPECT_TRUE(Audio::HasGroup("CustomRizuzi"));
    EXPECT_EQ(Audio::TotalVoices("CustomRizuzi"), 1);
    VoiceHandle first = Audio::PlaySound("CustomRizuzi");
    ASSERT_TRUE(first);
    Seconds(2.9f);
    EXPECT_TRUE(Audio::IsPlaying(first));
    // Recording again: the old clip stops and the new one takes its place.
    ASSERT_TRUE(Audio::AddVariationFromSamples("CustomRizuzi", "customSound", std::vector<float>(44100, 0.0f)));
    EXPECT_FALSE(Audio::IsPlaying(first));
    ASSERT_TRUE(Audio::PlaySound("CustomRizuzi", "customSound"));
    Seconds(1.1f);
    EXPECT_EQ(Audio::ActiveVoices("CustomRizuzi"), 0);
    EXPECT_EQ(rec().addedClips().size(), 2u);

    EXPECT_TRUE(Audio::DeleteVariation("CustomRizuzi", "customSound"));
    EXPECT_FALSE(Audio::DeleteVariation("CustomRizuzi", "customSound"));
    EXPECT_FALSE(Audio::PlaySound("CustomRizuzi"));
    EXPECT_FALSE(Audio::AddVariationFromSamples("CustomRizuzi", "empty", {}));

    // A reset forgets the recording: the manifest is back as loaded.
    Audio::AddVariationFromSamples("CustomRizuzi", "customSound", samples);
    Audio::Reset();
    EXPECT_FALSE(Audio::HasVariation("CustomRizuzi", "customSound"));
}

TEST_F(AudioTest, APlaylistPlaysItsSongsBackToBack) {
    Audio::SetPlaylistMasterVolume(0.4f);
    ASSERT_TRUE(Audio::StartPlaylist("Level"));
    EXPECT_EQ(Audio::currentSong(), "music/a");
    EXPECT_FLOAT_EQ(rec().LastPlay()->effectiveVolume, 0.4f);
    Seconds(3.5f);
    EXPECT_EQ(Audio::currentSong(), "music/b");
    Seconds(2.0f);
    EXPECT_EQ(Audio::currentSong(), "music/a");  // looped
    Audio::StopPlaylist();
    EXPECT_EQ(Audio::currentSong(), "");
    Seconds(5.0f);
    EXPECT_EQ(Audio::currentSong(), "");
    EXPECT_FALSE(Audio::StartPlaylist("Nope"));
}

TEST_F(AudioTest, AnAudioSourceKeepsItsOwnVolumeAndStopsWhenDisabled) {
    auto& src = scene().CreateObject("MainMusic").AddComponent<AudioSource>();
    src.clip = AudioClip::Named("music/a", 3.0f);
    src.volume = 0.3f;
    src.loop = true;
    Audio::SetMasterVolume(0.1f);
    Audio::MuteEverything();
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    EXPECT_FLOAT_EQ(Audio::Voices()[0].effectiveVolume, 0.3f);
    src.mute = true;
    Frames(1);
    EXPECT_FLOAT_EQ(Audio::Voices()[0].effectiveVolume, 0.0f);
    src.gameObject().SetActive(false);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(Audio::Voices().empty());
    // Stopping every sound group leaves sources alone.
    src.gameObject().SetActive(true);
    src.Play();
    Audio::StopEverything();
    EXPECT_TRUE(src.isPlaying());
}

TEST(SoundManifestTest, MalformedManifestsSayWhatIsWrong) {
    const std::pair<const char*, const char*> bad[] = {
        {"{", "not valid JSON"},
        {R"({"groups": [{"name": "fx"}, {"name": "fx"}]})", "group 'fx' is listed twice"},
        {R"({"groups": [{"name": "fx", "variations": [{"name": "a", "length": 0}]}]})", "length above 0"},
        {R"({"groups": [{"name": "fx", "variations": [{"name": "a"}, {"name": "a"}]}]})", "listed twice"},
        {R"({"groups": [{"name": "fx", "variations": [{"name": "a", "voices": 0}]}]})", "one voice"},
        {R"({"groups": [{"variations": []}]})", "name"},
        {R"({"playlists": [{"name": "p", "songs": ["x"]}]})", "unknown clip 'x'"},
    };
    for (const auto& [text, why] : bad) {
        std::string error;
        EXPECT_FALSE(SoundManifest::Parse(text, &error, "test.json")) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
        EXPECT_EQ(error.rfind("test.json", 0), 0u) << error;
    }
}

// The game names these sounds; the shipped manifest must have every one.
TEST(SoundManifestTest, TheShippedManifestHasTheSoundsTheGameNames) {
    std::string error;
    auto m = SoundManifest::Load(std::string(OCELS_SOURCE_DIR) + "/assets/sounds/manifest.json", &error);
    ASSERT_TRUE(m) << error;
    const std::pair<const char*, const char*> named[] = {
        {"fx", "gulp"}, {"fx", "ocel"}, {"fx", "takeIt"}, {"fx", "lightning"}, {"fx", "paper"},
        {"fx", "doorSlam"}, {"fx", "cupboardOpen"}, {"fx", "saw"}, {"fx", "teleportJump"},
        {"fx", "teleportLoop"}, {"fx", "telephonering"}, {"fx", "rickroll"}, {"fx", "phonePutDown"},
        {"fx", "printer"}, {"fx", "frenchSong"}, {"fx", "musicBox"}, {"fx", "candleBreath"}, {"fx", "bulb"},
        {"fx", "bulb_break"}, {"fx", "static"}, {"fx", "eatingRats"}, {"Enemy", "shout"},
        {"Enemy", "charlieShout"}, {"DogFx", "attack"}, {"DogFx", "eat"}, {"DogFx", "meatCollect"},
        {"DogFx", "meatThrow"}, {"Halloween", "pumpkinSit"}, {"Halloween", "pumpkinRun"},
        {"Intro", "typing"}, {"Chat", "typing"}, {"Chat", "mmm"}, {"Chat", "mmmCharlie"},
    };
    for (const auto& [group, variation] : named) {
        const SoundGroup* g = m->FindGroup(group);
        ASSERT_NE(g, nullptr) << group;
        EXPECT_NE(g->Find(variation), nullptr) << group << "/" << variation;
    }
    for (const char* group : {"mmm", "Charlie", "Dog", "Witch", "CustomRizuzi", "breathe", "door", "drawer",
                              "cupboard", "freezer", "shakingClose", "shakingFar", "Piano", "JackO", "Menu"})
        EXPECT_NE(m->FindGroup(group), nullptr) << group;
}

}  // namespace
}  // namespace ocels
