// One game in the Mansion from its start to the results: the start event, bags tapped
// through the interaction framework and counted on the HUD, the exit refusing and then
// letting the player out, and the results paying and keeping the time.
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"
#include "game/GameSettings.h"
#include "game/MoneyBag.h"
#include "game/MoneyBagsManager.h"
#include "game/Score.h"
#include "props/InteractionManager.h"
#include "tests/game/GameTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class WholeGameTest : public test::GameTest {
protected:
    // Stands the player so that the camera, `away` from `target`, looks straight at it,
    // and taps the middle of the screen.
    void TapAt(const glm::vec3& target, const glm::vec3& away) {
        GameObject* player = scene().FindWithTag("Player");
        Transform& camera = scene().FindWithTag("MainCamera")->transform;
        const glm::vec3 eye = target + away;
        player->transform.SetPosition(eye - (camera.position() - player->transform.position()));
        camera.LookAt(target, glm::abs(away.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
        InteractionManager::Instance().HandleTouches({TouchPoint{{0.5f, 0.5f}, true}});
    }
    std::string Hud(const char* widget) { return scene().Find(widget)->GetComponent<Text>()->text; }
};

TEST_F(WholeGameTest, AnEasyMansionGameFromTheStartToTheResults) {
    GlobalState::enemy = Enemy::Rizuzi;
    GlobalState::difficulty = Difficulty::Easy;
    GlobalState::level = Level::Mansion;
    GlobalState::level2 = Level2::Mansion;
    LoadMansionAs("Mansion", [](Scene& s) {
        s.CreateObject("GameSettings").AddComponent<GameSettings>();
        s.FindIncludingInactive("PlayerCamera")->AddComponent<Camera>();
    });

    const auto* start = analytics.Last("Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Param("Enemy"), AnalyticsValue(std::string("Rizuzi")));
    EXPECT_EQ(start->Param("Level"), AnalyticsValue(std::string("Mansion")));
    EXPECT_EQ(start->Param("Difficulty"), AnalyticsValue(std::string("Easy")));
    EXPECT_EQ(start->Param("Mode"), AnalyticsValue(std::string("STANDARD")));
    EXPECT_EQ(start->Param("Play counter"), AnalyticsValue(1));
    EXPECT_EQ(Hud("Objective"), L("CollectedBags") + " 0/12");

    // The front door, from a metre inside the hall.
    const glm::vec3 door = scene().Find("ExitDoor")->transform.position() + glm::vec3(0, 1.2f, 0);
    const glm::vec3 inside(0, 0.45f, 1.0f);
    Seconds(0.5f);  // taps count from a quarter of a second into the run
    TapAt(door, inside);
    EXPECT_EQ(Hud("FeedbackLabel"), L("QuitCondition"));

    // Bags standing free (not shut in furniture), each tapped from above.
    std::vector<GameObject*> bags;
    for (GameObject* b : ActiveBags())
        if (!b->transform.parent()) bags.push_back(b);
    ASSERT_GE(bags.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        Seconds(1.0f);
        TapAt(bags[i]->transform.position() + glm::vec3(0, 0.2f, 0), {0.25f, 0.9f, 0.0f});
        EXPECT_FALSE(bags[i]->activeSelf()) << bags[i]->name;
    }
    EXPECT_EQ(Hud("Objective"), L("FindTheExitAndEscape"));
    EXPECT_EQ(bus.monsterActivated, 1);

    Seconds(1.0f);
    TapAt(door, inside);
    const float escapedAfter = GlobalState::gameTime;
    EXPECT_GT(escapedAfter, 13.0f);
    Frames(1);
    ASSERT_EQ(engine.activeSceneName(), "Outro") << "a standard game against Rizuzi ends with the story";

    // The story hands over to the results.
    engine.LoadSceneNow("Win");
    Frames(1);
    Score* score = scene().FindObjectOfType<Score>();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->earnedCoins, 24) << "12 bags, doubled by the day's first win";
    EXPECT_EQ(SecurePrefs::GetInt("COINS", 0), 24);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MANSION_EASY_TIME", 0.0f), escapedAfter);
    const auto* finished = analytics.Last("Level finished");
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->Param("Level"), AnalyticsValue(std::string("Mansion")));
    EXPECT_EQ(finished->Param("Game duration"), AnalyticsValue(static_cast<int>(escapedAfter)));
    EXPECT_EQ(finished->Param("Reason"), AnalyticsValue(std::string("Win")));
}

}  // namespace
}  // namespace ocels
