#pragma once
// An engine with the audio package reset and a small manifest of its own.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/support/EngineFixture.h"

namespace ocels::test {

inline constexpr const char* kTestManifest = R"({
  "groups": [
    {"name": "fx", "volume": 0.5, "variations": [
      {"name": "gulp", "length": 0.8, "volume": 0.8},
      {"name": "static", "length": 2, "loop": true},
      {"name": "bulb", "length": 2.8}]},
    {"name": "Enemy", "variations": [{"name": "shout", "length": 2}]},
    {"name": "shakingClose", "variations": [{"name": "rattle", "length": 1.5, "voices": 2}]},
    {"name": "Piano", "variations": [{"name": "a", "length": 1}, {"name": "b", "length": 1}]},
    {"name": "fast", "variations": [{"name": "chirp", "length": 1, "pitch": 2}]}],
  "clips": [{"name": "music/a", "length": 3}, {"name": "music/b", "length": 2}],
  "playlists": [{"name": "Level", "songs": ["music/a", "music/b"]}]
})";

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        Audio::Reset();
        std::string error;
        auto m = SoundManifest::Parse(kTestManifest, &error);
        ASSERT_TRUE(m) << error;
        Audio::SetManifest(std::move(*m));
        LoadScene();
    }
    void TearDown() override { Audio::Reset(); }
    RecordingAudioBackend& rec() { return *Audio::recorder(); }
};

}  // namespace ocels::test
