// The story screens: the typewriter and its sound, tapping on early, which conversation
// each monster gets and where each level's outro leads.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "menus/Chat.h"
#include "menus/ChatOutro.h"
#include "menus/TypewriterEffect.h"
#include "rules/Messages.h"
#include "tests/menus/MenusTest.h"

namespace ocels {
namespace {

using G = GlobalState;

// Each test sets the globals the story screens depend on, loads the scene, lets game time run with
// Seconds or Frames, and then checks the shown objects, the recorded sounds and the active scene.
// The globals must be set before the load, because the conversation is expected to be showing as
// soon as LoadSceneNow returns.
class ChatTest : public test::MenusTest {
protected:
    // Tests compare two readings of this count, since only a rise after an action shows that the
    // action stopped the group.
    size_t Stops(const char* group) { return Audio::recorder()->CountStops(group); }
    // Reads the object's own flag, so a hidden parent does not turn the result false. The name
    // must exist in the scene, as the pointer is used unchecked.
    bool Shown(const char* name) { return scene().FindIncludingInactive(name)->activeSelf(); }
    Text& TextOf(const char* name) { return *scene().FindIncludingInactive(name)->GetComponent<Text>(); }
};

TEST_F(ChatTest, TheIntroTypesItsConversationAndATapBeforeTheEndLeavesAtOnceInSilence) {
    G::level = Level::Mansion;
    engine.LoadSceneNow(Chat::kScene);
    EXPECT_TRUE(Shown("MansionChat"));
    EXPECT_FALSE(Shown("HospitalChat"));
    EXPECT_EQ(Audio::recorder()->CountPlays("Intro", "typing"), 1u);
    EXPECT_FALSE(Shown("TapToContinue"));
    Seconds(1.1f);
    EXPECT_TRUE(Shown("TapToContinue"));
    // A reference into the scene's Text, valid only until the scene changes below.
    const std::string& typed = TextOf("MansionChat").text;
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), Localization::Get("IntroMansion").size()) << "still typing";
    const size_t stops = Stops("Intro");
    scene().Find("TapToContinue")->GetComponent<Button>()->Click();
    EXPECT_GT(Stops("Intro"), stops);
    Frames(1);
    EXPECT_EQ(Active(), "Loading");
}

TEST_F(ChatTest, TheTypewriterReportsItsLastCharacterAndTheTypingStops) {
    G::level = Level::Hospital;
    engine.LoadSceneNow(Chat::kScene);
    EXPECT_TRUE(Shown("HospitalChat"));
    int finished = 0;
    // Counting the messages, instead of setting a flag, also catches a second report within the 30
    // seconds.
    MessageBus::AddListener(Messages::TYPEWRITER_FINISHED, [&] { ++finished; });
    const size_t stops = Stops("Intro");
    Seconds(30.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(TextOf("HospitalChat").text, Localization::Get("IntroHospital"));
    EXPECT_GT(Stops("Intro"), stops);
    EXPECT_EQ(Active(), Chat::kScene) << "the player still taps on";
}

TEST_F(ChatTest, EachMonsterHasItsOutroAndOnlyTheHouseMonstersCloseWithASound) {
    struct Case {
        Enemy enemy;
        const char* shown;
        const char* closing;
    } cases[] = {{Enemy::Rizuzi, "RizuziChat", "mmm"}, {Enemy::Charlie, "CharlieChat", "mmmCharlie"},
                 {Enemy::Dog, "GoodBoyChat", nullptr}, {Enemy::Witch, "GoodBoyChat", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Without the reset, plays from the previous monster would add to the exact counts below.
        Audio::Reset();
        G::enemy = c.enemy;
        engine.LoadSceneNow("Outro");
        EXPECT_TRUE(Shown(c.shown));
        Seconds(14.5f);
        // Both closing sounds are summed, so with a total of 1 and the named sound at 1, the other
        // one cannot have played.
        const size_t closing = Audio::recorder()->CountPlays("Chat", "mmm") + Audio::recorder()->CountPlays("Chat", "mmmCharlie");
        EXPECT_EQ(closing, c.closing ? 1u : 0u);
        if (c.closing) {
            EXPECT_EQ(Audio::recorder()->CountPlays("Chat", c.closing), 1u);
        }
    }
}

TEST_F(ChatTest, TheOutroLeadsToTheResultsOrTheTransitScreenByLevel) {
    struct Case {
        Level2 level2;
        const char* next;
        Level levelAfter;
    } cases[] = {{Level2::FOREST, "Win", Level::Mansion},
                 {Level2::Hospital, "Win", Level::Mansion},
                 {Level2::Mansion, "PostGameAd", Level::Prison},
                 {Level2::Prison, "PostGameAd", Level::Prison}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        // Starts each case at Prison, so an expected Mansion proves that the outro changed the
        // level.
        G::level = Level::Prison;
        G::level2 = c.level2;
        engine.LoadSceneNow("Outro");
        // Shown by hand so that the test need not wait for the outro to offer it.
        scene().FindIncludingInactive("TapToContinue")->SetActive(true);
        scene().Find("TapToContinue")->GetComponent<Button>()->Click();
        Frames(1);
        EXPECT_EQ(Active(), c.next);
        EXPECT_EQ(G::level, c.levelAfter);
    }
}

}  // namespace
}  // namespace ocels
