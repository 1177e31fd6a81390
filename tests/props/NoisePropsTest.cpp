// The noisy props and scares on a one-room fixture with a loft: the telephone's wait and
// message, the gramophone's lock and record, the music box's tune, the bathroom's bulb,
// the candle, the printer, the television's static, the lamp and a shaking item with the
// monster about, the cars, and the scenery triggers.
#include "effects/BlackoutManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "menus/JournalData.h"
#include "monsters/FloorManager.h"
#include "props/Bathroom.h"
#include "props/Call.h"
#include "props/Candle.h"
#include "props/Cam.h"
#include "props/CarOpen.h"
#include "props/Gramofon.h"
#include "props/Lamp.h"
#include "props/MusicBox.h"
#include "props/Phone.h"
#include "props/Printer.h"
#include "props/RecordPlayer.h"
#include "props/ShakingItem.h"
#include "props/StaticTv.h"
#include "props/carAlaram.h"
#include "tests/props/PropFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

const std::string kNoisy = std::string(OCELS_SOURCE_DIR) + "/tests/props/data/noisy.level";

// GoogleTest builds a new fixture for each test, so the level is parsed and built afresh each time
// and a prop used up in one test is whole again in the next.
class NoisePropsTest : public test::PropTest {
protected:
    // The constructor runs before SetUp, so the effects part is registered by the time the level
    // is built.
    NoisePropsTest() { RegisterGame(GamePart::Effects); }

    void SetUp() override {
        std::ifstream in(kNoisy);
        std::stringstream text;
        text << in.rdbuf();
        const std::string level = text.str();
        // The lambda holds its own copy of the text, so it does not depend on a local of SetUp.
        LoadScene([level](Scene& sc) {
            auto data = std::make_shared<LevelData>(LevelParser::ParseText(level, kNoisy));
            const LevelBuildReport& report = LevelBuilder::Build(data, sc);
            // ADD_FAILURE records the error and goes on, so one run lists all the build errors and
            // not just the first.
            for (const auto& e : report.errors) ADD_FAILURE() << e.ToString();
        }, "Noisy");
        Listen();
        Frames(1);
    }
    // Stands the player at `feet` and lets the triggers see it.
    void Walk(const glm::vec3& feet) {
        PlacePlayer(feet);
        Frames(3);
    }
    // Calls the component directly, with no click or aim. The result of GetComponent is used
    // unchecked, so the named object must carry an Interactable.
    void Tap(const char* name) { Object(name).GetComponent<Interactable>()->TryInteract(); }
    // The lights are one shared state that the bathroom, the television and the lamp all switch,
    // so the tests read a prop's effect here and not on the prop.
    bool LightsOn() { return BlackoutManager::Instance().lightsOn(); }
};

TEST_F(NoisePropsTest, TheTelephoneRingsForAPlayerWhoWaitsAndPlaysItsMessageOnce) {
    Phone& phone = Prop<Phone>("Phone");
    Collider& handset = *phone.phoneCollider;
    EXPECT_FALSE(handset.enabled());
    // Leaving after 14 s cancels the ring; coming back starts a new wait.
    Walk({2, 0, 2});
    Seconds(14.0f);
    Walk({10, 0, 6});
    // 14 s near and 5 s away make 19 s, so a wait that kept running after the player left would
    // have rung by now.
    Seconds(5.0f);
    EXPECT_EQ(Played("fx", "telephonering"), 0u);
    Walk({2, 0, 2});
    // Had the first 14 s been kept, the ring would have come 1 s into this stay. Silence here,
    // then a ring within the next 1.1 s, shows that the count restarts from zero.
    Seconds(14.0f);
    EXPECT_EQ(Played("fx", "telephonering"), 0u) << "a new 15 s";
    Seconds(1.1f);
    EXPECT_EQ(Played("fx", "telephonering"), 1u);
    EXPECT_TRUE(handset.enabled());

    Call& call = Prop<Call>("Handset");
    // The same call does two jobs: the first picks up and starts the message, the second hangs up
    // and switches the collider off.
    call.TryInteract();
    EXPECT_EQ(Played("fx", "rickroll"), 1u);
    EXPECT_FALSE(phone.firstTime);
    Seconds(0.5f);
    call.TryInteract();
    EXPECT_EQ(Played("fx", "phonePutDown"), 1u);
    EXPECT_FALSE(handset.enabled()) << "hung up for good";
    Walk({10, 0, 6});
    Walk({2, 0, 2});
    // Longer than the 15 s wait, so a second ring would show as a count of 2.
    Seconds(16.0f);
    EXPECT_EQ(Played("fx", "telephonering"), 1u) << "it rings once a game";
}

TEST_F(NoisePropsTest, TheTelephoneRingsOnlyInAStandardGameAgainstRizuzi) {
    struct Case {
        Enemy enemy;
        // Each case departs from Rizuzi in a standard game by one field only, so a failure points
        // to the enemy check or to the mode check.
        Mode mode;
    } cases[] = {{Enemy::Charlie, Mode::STANDARD}, {Enemy::Rizuzi, Mode::ENDLESS}, {Enemy::Rizuzi, Mode::HALLOWEEN}};
    for (const Case& c : cases) {
        GlobalState::enemy = c.enemy;
        GlobalState::mode = c.mode;
        // The globals are set first and the player then leaves and re-enters, so each case begins
        // its wait under its own settings.
        Walk({10, 0, 6});
        Walk({2, 0, 2});
        Seconds(16.0f);
        EXPECT_EQ(Played("fx", "telephonering"), 0u) << static_cast<int>(c.mode);
    }
}

TEST_F(NoisePropsTest, TheGramophoneTurnsItsRecordAndASecondTapWithinASecondChangesNothing) {
    Gramofon& gramophone = Prop<Gramofon>("Gramofon");
    RecordPlayer& record = Prop<RecordPlayer>("Gramofon");
    Tap("Gramofon");
    Seconds(0.5f);
    Tap("Gramofon");
    EXPECT_TRUE(gramophone.turnOn) << "locked for a second";
    // 0.5 s and 0.6 s make 1.1 s since the first tap: the lock has run out and the song has begun
    // just once.
    Seconds(0.6f);
    EXPECT_EQ(Played("fx", "frenchSong"), 1u);
    Seconds(1.0f);
    EXPECT_EQ(record.mode, 2) << "the arm is on the record";
    EXPECT_FLOAT_EQ(record.armAngle, RecordPlayer::kArmOn);
    EXPECT_GT(record.discSpeed, 50.0f);
    Tap("Gramofon");
    EXPECT_FALSE(gramophone.turnOn);
    // Stopping takes time: turnOn drops with the tap, while the arm and the disc need these
    // seconds to come to rest.
    Seconds(3.0f);
    EXPECT_EQ(record.mode, 0) << "the arm back and the record still";
    EXPECT_EQ(record.discSpeed, 0.0f);
    EXPECT_EQ(Played("fx", "frenchSong"), 1u);
}

TEST_F(NoisePropsTest, TheGramophoneUnlocksItsJournalEntryOnlyInTheHospital) {
    std::vector<std::string> unlocked;
    subs.emplace_back(MessageBus::AddListener<std::string>(
        Messages::JOURNAL_ENTRY_UNLOCKED, [&](const std::string& e) { unlocked.push_back(e); }));
    const JournalData& entry = JournalData::Of(JournalEntryId::HOSPITAL_RECORD_PLAYER);
    Tap("Gramofon");
    EXPECT_TRUE(unlocked.empty()) << "not in the Mansion";
    GlobalState::level = Level::Hospital;
    // Outlasts the one-second lock, or the next tap would be ignored. The taps alternate on, off,
    // on, so the last one starts the record in the hospital, and the single entry shows that the
    // unlock does not repeat.
    Seconds(1.2f);
    Tap("Gramofon");
    Seconds(1.2f);
    Tap("Gramofon");
    EXPECT_EQ(unlocked, std::vector<std::string>{"HOSPITAL_RECORD_PLAYER"});
    EXPECT_TRUE(entry.IsUnlocked());
    EXPECT_EQ(feedback, std::vector<std::string>{entry.GetShortText()});
    // The page rustles where the gramophone stands.
    const glm::vec3 at = Object("Gramofon").transform.position();
    bool atProp = false;
    // Other pages may rustle elsewhere, so one play within 1 cm is enough. A sound without a
    // position is skipped before its position is read.
    for (const AudioEvent& e : Audio::recorder()->Plays("fx", "paper"))
        atProp = atProp || (e.position && glm::distance(*e.position, at) < 0.01f);
    EXPECT_TRUE(atProp) << Played("fx", "paper") << " pages heard";
}

TEST_F(NoisePropsTest, AMusicBoxLeftAloneClosesBy29sAfterTheTap) {
    MusicBox& box = Prop<MusicBox>("MusicBox");
    Tap("MusicBox");
    EXPECT_TRUE(Interactable::isAnyActive) << "held while the lid opens";
    Seconds(1.1f);
    EXPECT_FALSE(Interactable::isAnyActive);
    EXPECT_EQ(Played("fx", "musicBox"), 1u);
    // 1.1 s and 27.5 s put this at 28.6 s, still playing; the next 0.6 s reach 29.2 s, past the
    // close.
    Seconds(27.5f);
    EXPECT_TRUE(box.isPlaying);
    Seconds(0.6f);
    EXPECT_FALSE(box.isPlaying);
    // Tapped while it plays, it closes at once.
    Tap("MusicBox");
    // Lets the lid finish opening and the hold end, so that the next tap meets a playing box.
    Seconds(1.1f);
    Tap("MusicBox");
    EXPECT_FALSE(box.isPlaying);
    EXPECT_FALSE(Interactable::isAnyActive);
}

TEST_F(NoisePropsTest, TheBathroomBulbFlickersBurstsAndTheSwitchGoesForGood) {
    Bathroom& bathroom = Prop<Bathroom>("Switch");
    Tap("Switch");
    EXPECT_FALSE(bathroom.coll->enabled());
    EXPECT_FALSE(LightsOn());
    Seconds(0.17f);
    EXPECT_TRUE(LightsOn()) << "on again 0.15 s later";
    // About 1.82 s after the tap, counting the 0.17 s above.
    Seconds(1.65f);
    EXPECT_FALSE(LightsOn()) << "dark when it bursts";
    EXPECT_EQ(Played("fx", "bulb_break"), 1u);
    // Each wait ends on the first frame past it: a few frames late by now.
    Seconds(1.1f);
    EXPECT_TRUE(LightsOn());
    EXPECT_TRUE(bathroom.sparks->activeSelf());
    // The switch ends up inactive, not destroyed, so both the reference and the lookup by name
    // still work below.
    Seconds(1.1f);
    EXPECT_FALSE(bathroom.sparks->activeSelf());
    EXPECT_FALSE(Object("Switch").activeSelf());
}

TEST_F(NoisePropsTest, ACandleBlownOutLightsAgainAndAPrinterPrintsItsPageOnce) {
    Candle& candle = Prop<Candle>("Candle");
    ASSERT_TRUE(candle.fire->isPlaying());
    Tap("Candle");
    EXPECT_FALSE(candle.fire->isPlaying());
    Tap("Candle");
    EXPECT_EQ(Played("fx", "candleBreath"), 1u) << "not blown twice";
    // The flame is back by 3.6 s, and isBlown is checked only at 4.1 s.
    Seconds(3.6f);
    EXPECT_TRUE(candle.fire->isPlaying());
    Seconds(0.5f);
    EXPECT_FALSE(candle.isBlown);

    Printer& printer = Prop<Printer>("Printer");
    EXPECT_FALSE(printer.page->activeSelf());
    Tap("Printer");
    EXPECT_FALSE(printer.coll->enabled());
    EXPECT_EQ(Played("fx", "printer"), 1u);
    // The page must appear between 5.4 s and 5.6 s after the tap.
    Seconds(5.4f);
    EXPECT_FALSE(printer.page->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(printer.page->activeSelf());
}

TEST_F(NoisePropsTest, TheTelevisionCrackleswhileThePlayerIsNearAndGivesTheLightsBack) {
    StaticTv& tv = Prop<StaticTv>("Tv");
    Seconds(0.5f);
    EXPECT_FALSE(tv.isStaticOn);
    EXPECT_EQ(Played("fx", "static"), 0u) << "a set across the room is quiet from the start";
    Walk({18, 0, 9});
    Seconds(0.5f);
    EXPECT_TRUE(tv.isStaticOn);
    EXPECT_GE(Played("fx", "static"), 1u);
    Walk({10, 0, 6});
    EXPECT_FALSE(tv.isStaticOn);
    EXPECT_TRUE(LightsOn());
    EXPECT_FALSE(tv.staticScreen->activeSelf());
    // A quiet set leaves the lights to others.
    BlackoutManager::Instance().Off();
    // A set that kept writing its state while quiet would turn the lights back on during these
    // frames.
    Frames(2);
    EXPECT_FALSE(LightsOn());
}

TEST_F(NoisePropsTest, TheLampFlickersOnlyForAPlayerOnTheTopFloorAndAnItemOnAnotherFloorStaysStill) {
    Lamp& lamp = Prop<Lamp>("Lamp");
    ShakingItem& vase = Prop<ShakingItem>("Vase");
    Walk({10, 6.2f, 6});
    Seconds(1.1f);  // the floor service notices the move
    // The rest relies on the player's floor, so a wrong one stops the test here.
    ASSERT_EQ(FloorManager::Instance().GetPlayerFloor(), 2);
    MessageBus::Post(Messages::ENEMY_ON_THE_SAME_FLOOR, true);
    EXPECT_TRUE(lamp.isEnemyOnTheSameFloor);
    EXPECT_FALSE(vase.isShaking) << "the vase stands downstairs";
    bool dark = false;
    // The light comes and goes, so a single look could fall on a lit moment; one dark frame in
    // thirty is enough.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        dark = dark || !LightsOn();
    }
    EXPECT_TRUE(dark);
    MessageBus::Post(Messages::ENEMY_ON_THE_SAME_FLOOR, false);
    EXPECT_TRUE(LightsOn());

    // Downstairs the roles swap: the same message now leaves the lamp alone and shakes the vase.
    Walk({10, 0, 6});
    Seconds(1.1f);
    MessageBus::Post(Messages::ENEMY_ON_THE_SAME_FLOOR, true);
    EXPECT_FALSE(lamp.isEnemyOnTheSameFloor) << "not on floor 1";
    EXPECT_TRUE(vase.isShaking);
}

TEST_F(NoisePropsTest, TheCarsAnswerAClickWithinReach) {
    carAlaram& car = Prop<carAlaram>("Car");
    Walk({10, 0, 3});
    static_cast<Component&>(car).OnMouseDown();
    EXPECT_FALSE(car.anim->GetBool("o")) << "6.5 m away is too far";
    Walk({10, 0, 8});
    static_cast<Component&>(car).OnMouseDown();
    EXPECT_TRUE(car.anim->GetBool("o"));
    // The car clears its flag by itself within 3.1 s, while the door below keeps its state until a
    // second click.
    Seconds(3.1f);
    EXPECT_FALSE(car.anim->GetBool("o"));

    CarOpen& door = Prop<CarOpen>("CarDoor");
    Walk({14, 0, 8.2f});
    static_cast<Component&>(door).OnMouseDown();
    EXPECT_TRUE(door.anim->GetBool("o"));
    static_cast<Component&>(door).OnMouseDown();
    EXPECT_FALSE(door.anim->GetBool("o"));
}

TEST_F(NoisePropsTest, TriggersSwitchTheSceneryAsThePlayerWalksIn) {
    GameObject& hidden = Object("Hidden");
    GameObject& shown = Object("Shown");
    Walk({6, 0, 4});
    EXPECT_TRUE(hidden.activeSelf());
    Frames(1);
    // The search covers inactive objects too, so null means the trigger is gone and not merely
    // switched off.
    EXPECT_EQ(scene().FindIncludingInactive("Show"), nullptr) << "it works once";
    Walk({8, 0, 4});
    EXPECT_EQ(shown.transform.parent(), &Object("Piano").transform);
    Walk({12, 0, 4});
    EXPECT_FALSE(shown.activeSelf());

    // The drips sound every 2 s while the player stands in them, and stop when they leave.
    Walk({2, 0, 6});
    // With a drip every 2 s, 4.1 s holds those at 2 s and 4 s.
    Seconds(4.1f);
    EXPECT_EQ(Played("ambient"), 2u);
    Walk({10, 0, 6});
    Seconds(4.0f);
    EXPECT_EQ(Played("ambient"), 2u);

    EXPECT_FALSE(Object("ConsoleOnly").activeSelf());
    EXPECT_TRUE(Object("NotInHospital").activeSelf()) << "this is no hospital";
    const float yaw = Object("Camera").transform.eulerAngles().y;
    Seconds(1.0f);
    // The camera turns about 30 degrees a second. The plain difference holds as long as the yaw
    // does not wrap round during that second.
    EXPECT_NEAR(Object("Camera").transform.eulerAngles().y - yaw, 30.0f, 1.0f);
}

}  // namespace
}  // namespace ocels
