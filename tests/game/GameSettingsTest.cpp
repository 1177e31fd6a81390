#include "game/GameSettings.h"

#include "effects/ScreenFader.h"
#include "engine/core/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/rules/RulesFixture.h"

namespace ocels {
namespace {

class GameSettingsTest : public test::RulesTest {
protected:
    // A level scene with a player and the settings component, started by one frame.
    void StartLevel(bool withPlayer = true) {
        LoadScene([&](Scene& s) {
            if (withPlayer) {
                GameObject& player = s.CreateObject("Player");
                player.SetTag("Player");
                input = &player.AddComponent<FirstPersonInput>();
            }
            s.CreateObject("GameSettings").AddComponent<GameSettings>();
        });
        Frames(1);
    }
    FirstPersonInput* input = nullptr;
};

TEST_F(GameSettingsTest, FirstGameCountsAndReportsTheStart) {
    GlobalState::enemy = Enemy::Charlie;
    GlobalState::level = Level::Hospital;
    GlobalState::difficulty = Difficulty::Hard;
    GlobalState::mode = Mode::HALLOWEEN;
    StartLevel();
    EXPECT_EQ(GlobalState::playCounter, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PLAY_COUNTER"), 1);
    ASSERT_EQ(analytics.Count("Start"), 1u);
    const auto& start = *analytics.Last("Start");
    // Ours come first, in this order; the sender's common parameters follow.
    AnalyticsParams expected{{"Enemy", std::string("Charlie")},    {"Level", std::string("Hospital")},
                             {"Difficulty", std::string("Hard")},  {"Mode", std::string("HALLOWEEN")},
                             {"Play counter", 1}};
    ASSERT_GE(start.params.size(), expected.size());
    EXPECT_EQ(AnalyticsParams(start.params.begin(), start.params.begin() + 5), expected);

    LoadScene({}, "Menu");
    StartLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("PLAY_COUNTER"), 2);
    EXPECT_EQ(analytics.Last("Start")->Param("Play counter"), AnalyticsValue(2));
}

TEST_F(GameSettingsTest, ResetsTheLastGameAndFadesIn) {
    GlobalState::wasChased = true;
    GlobalState::ocelUsed = true;
    GlobalState::gameTime = 93.0f;
    GlobalState::collectedOcels = 4;
    GlobalState::gameWon = true;
    GlobalState::collectedBags = 7;  // the bag manager's to reset, not ours
    StartLevel();
    EXPECT_FALSE(GlobalState::wasChased);
    EXPECT_FALSE(GlobalState::ocelUsed);
    EXPECT_EQ(GlobalState::gameTime, 0.0f);
    EXPECT_EQ(GlobalState::collectedOcels, 0);
    EXPECT_FALSE(GlobalState::gameWon);
    EXPECT_EQ(GlobalState::collectedBags, 7);
    // The level has no fader of its own: one comes up covered and fades the level in.
    ScreenFader& fader = ScreenFader::Instance();
    EXPECT_TRUE(fader.fadeIn);
    EXPECT_TRUE(fader.faded);
    Seconds(2.1f);
    EXPECT_FALSE(fader.faded);
}

TEST_F(GameSettingsTest, VolumeIsTheCachedMusicVolume) {
    PlayerPrefs::SetFloat("musicVolume", 0.8f);
    StartLevel();
    // The cache starts at 0.3 on every launch, so the stored value is not used.
    EXPECT_EQ(Audio::masterVolume(), 0.3f);
    EXPECT_EQ(Audio::playlistMasterVolume(), 0.3f);

    GlobalState::musicVolume.reset();
    StartLevel();
    EXPECT_EQ(Audio::masterVolume(), 0.8f);
    EXPECT_EQ(Audio::playlistMasterVolume(), 0.8f);
}

TEST_F(GameSettingsTest, StoredSensitivityReachesBothAxesHalfASecondIn) {
    PlayerPrefs::SetFloat("sensitivity", 2.5f);
    StartLevel();
    EXPECT_EQ(GameSettings::Instance().playerInput.get(), input);
    input->SetLookSensitivity(1.0f, 1.0f);
    Seconds(0.4f);
    EXPECT_EQ(input->mouseLookSensitivityX, 1.0f);
    Seconds(0.15f);
    EXPECT_EQ(input->mouseLookSensitivityX, 2.5f);
    EXPECT_EQ(input->mouseLookSensitivityY, 2.5f);
    // Taken as the default state: a reset of the controller keeps them.
    input->SetValue("mouseLookSensitivityX", 9.0f);
    input->ResetState();
    EXPECT_EQ(input->mouseLookSensitivityX, 2.5f);
    EXPECT_EQ(input->mouseLookSensitivityY, 2.5f);
}

TEST_F(GameSettingsTest, NoStoredSensitivityMeansFive) {
    StartLevel();
    input->SetLookSensitivity(1.0f, 1.0f);
    Seconds(0.6f);
    EXPECT_EQ(input->mouseLookSensitivityX, 5.0f);
    EXPECT_EQ(input->mouseLookSensitivityY, 5.0f);
}

TEST_F(GameSettingsTest, APlayerGoneBeforeTheDelayIsSkipped) {
    StartLevel();
    scene().Destroy(input->gameObject());
    Seconds(0.6f);
    EXPECT_EQ(analytics.Count("Start"), 1u);  // the start still ran in full
}

TEST_F(GameSettingsTest, ALevelWithoutAPlayerStillStarts) {
    StartLevel(false);
    Seconds(0.6f);
    EXPECT_EQ(GameSettings::Instance().playerInput.get(), nullptr);
    EXPECT_EQ(GlobalState::playCounter, 1);
}

}  // namespace
}  // namespace ocels
