// The small agents and aids around the monsters: the plain node patroller, the model that
// pitches with the stairs, and the subtitle of a monster's voice.
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/level/LevelScenes.h"
#include "engine/physics/BoxCollider.h"
#include "game/RegisterGame.h"
#include "monsters/MonstersVoiceLabel.h"
#include "monsters/NavAgent.h"
#include "monsters/RotateAccordingToNavmeshCurvature.h"
#include "tests/monsters/MonsterFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Covers agents made by hand on a loaded level, plus the wake-up volume and the voice label, which
// need no walker.
class SmallAgentsTest : public test::MonsterTest {
protected:
    // An agent of its own at (x, 0, z), with a patroller that is off until asked.
    GameObject& AddWalker(float x, float z) {
        GameObject& g = scene().CreateObject("walker");
        g.transform.SetPosition({x, 0.0f, z});
        g.AddComponent<NavMeshAgent>().speed = 3.0f;
        g.AddComponent<NavAgent>();
        return g;
    }
};

TEST_F(SmallAgentsTest, APatrolWalksFromNodeToNodeAndCanTurnToThePlayer) {
    LoadHall();
    Frames(1);
    GameObject& walker = AddWalker(5.0f, 5.0f);
    walker.AddComponent<Patrol>();
    NavAgent& nav = *walker.GetComponent<NavAgent>();
    ASSERT_TRUE(nav.patrolling());
    // A set, because the walker is within reach of a node for several frames and each node should
    // count once.
    std::set<std::string> reached;
    // Gives up after 3600 frames. Arrival is judged by the agent's own reachedDistance, so the
    // test counts a node at the same range as the agent's setting.
    for (int i = 0; i < 60 * 60 && reached.size() < 2; ++i) {
        Frames(1);
        for (GameObject* node : nav._nodes)
            if (glm::distance(node->transform.position(), walker.transform.position()) < nav.reachedDistance())
                reached.insert(node->name);
    }
    EXPECT_GE(reached.size(), 2u) << "it goes on to another node after arriving";

    nav.SetPlayerAsTarget();
    EXPECT_FALSE(nav.patrolling());
    // The new destination is read after a wait rather than straight after the call, which by
    // itself is only expected to end the patrol.
    Seconds(0.6f);
    EXPECT_NEAR(glm::distance(walker.GetComponent<NavMeshAgent>()->destination(), Player().transform.position()), 0.0f,
                0.01f);
}

TEST_F(SmallAgentsTest, TheModelPitchesUpTheStairsAndFacesThePlayerAfterADeath) {
    RegisterGame(GamePart::Player);
    LoadScene([](Scene& s) { LevelScenes::Load(std::string(OCELS_SOURCE_DIR) + "/levels/test.level", s); });
    GameObject& walker = scene().CreateObject("climber");
    walker.transform.SetPosition({1.2f, 0.0f, 0.6f});
    auto& agent = walker.AddComponent<NavMeshAgent>();
    agent.speed = 1.5f;
    GameObject& model = scene().CreateObject("model", &walker.transform);
    auto& follow = walker.AddComponent<RotateAccordingToNavmeshCurvature>();
    follow.monsterT = &model.transform;
    // monsterT was assigned after the component was added, so switching off and on gives it an
    // enable with the model in place. The model starts as the walker's child and must have no
    // parent afterwards.
    follow.SetEnabled(false);
    follow.SetEnabled(true);
    EXPECT_EQ(model.transform.parent(), nullptr) << "the model goes its own way";

    agent.SetDestination({1.2f, 3.0f, 6.5f});  // up the flight to the loft
    float steepest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // Euler angles may come back as 0 to 360, so a nose-up pitch of 340 is turned into -20
        // before the minimum is taken; without this the steepest climb would never show as
        // negative.
        float pitch = model.transform.eulerAngles().x;
        if (pitch > 180.0f) pitch -= 360.0f;
        steepest = std::min(steepest, pitch);
        // It follows in Update, before the agent's step of the frame.
        EXPECT_LT(glm::distance(model.transform.position(), walker.transform.position()), agent.speed * kDt * 1.1f);
    }
    EXPECT_LT(steepest, -15.0f) << "nose up on the stairs";

    MessageBus::Post(Messages::DEATH);
    Frames(1);
    // The height difference is dropped from the direction but not from the model's forward, so a
    // dot product above 0.99 asks for two things: facing within about 8 degrees, and hardly any
    // pitch left over from the stairs.
    glm::vec3 toPlayer = Player().transform.position() - model.transform.position();
    toPlayer.y = 0.0f;
    EXPECT_GT(glm::dot(model.transform.forward(), glm::normalize(toPlayer)), 0.99f);
}

TEST_F(SmallAgentsTest, WalkingIntoTheWakeUpVolumeWakesTheMonsterOnlyForThePlayer) {
    LoadHall();
    Frames(1);
    int activations = 0;
    Count(Messages::MONSTER_ACTIVATED, activations);
    // Something else passing through wakes nobody.
    GameObject& crate = scene().CreateObject("crate");
    // The crate has a collider and is set down on the player's path, so it is the kind of visitor
    // that matters and not the mere presence of a collider.
    crate.AddComponent<BoxCollider>(glm::vec3(0.5f));
    crate.transform.SetPosition({35.0f, 0.5f, 1.5f});
    Frames(3);
    EXPECT_EQ(activations, 0);

    PlacePlayer(33.0f, 1.5f);
    Frames(2);
    auto& controller = *Player().GetComponent<FirstPersonController>();
    // Walks by controller moves of 0.1 m, at most 3 m in all, so the player enters the volume by
    // moving as in play. The loop ends at the first activation.
    for (int i = 0; i < 30 && activations == 0; ++i) {
        controller.Move({0.1f, 0.0f, 0.0f});
        Frames(1);
    }
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(Rizuzi().active());
}

TEST_F(SmallAgentsTest, AMonstersLineShowsForFiveSecondsOrUntilTheMonsterViewChanges) {
    LoadScene();
    GameObject& background = scene().CreateObject("VoiceBackground");
    Text& text = scene().CreateObject("VoiceText").AddComponent<Text>();
    auto& label = scene().CreateObject("VoiceLabel").AddComponent<MonstersVoiceLabel>();
    // Both widgets are handed over before the first message, since posting fills the text at once,
    // with no frame in between.
    label.textField = &text;
    label.background = &background;
    MessageBus::Post(Messages::MONSTERS_VOICE, std::string("I see you"));
    EXPECT_EQ(text.text, "I see you");
    // 4.9 s and then 0.2 s more put the two checks on either side of the five-second limit.
    Seconds(4.9f);
    EXPECT_TRUE(background.activeSelf());
    Seconds(0.2f);
    EXPECT_EQ(text.text, "");
    EXPECT_FALSE(background.activeSelf());

    // A fresh line gives the view change something to clear. No frame runs before the checks, so
    // the timer cannot be what empties it.
    MessageBus::Post(Messages::MONSTERS_VOICE, std::string("Come out"));
    MessageBus::Post(Messages::GHOST_VISION, true);
    EXPECT_EQ(text.text, "");
    EXPECT_FALSE(background.activeSelf());
}

}  // namespace
}  // namespace ocels
