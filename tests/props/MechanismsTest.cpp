// The house's mechanisms on a small two-floor fixture: the portrait puzzle read from its
// sketches, the portal and its exits, the floor map and the story pictures, with the
// level's pause behind them; the school's lessons and breaks on a classroom named
// "School"; and the checks that refuse a level whose mechanisms cannot work.
#include "content/StoryPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Layers.h"
#include "engine/render/TextureRegistry.h"
#include "game/PauseManager.h"
#include "menus/JournalData.h"
#include "monsters/EnemyManager.h"
#include "monsters/EnemyParent.h"
#include "props/Door.h"
#include "props/FullscreenStoryObject.h"
#include "props/LessonBreakManager.h"
#include "props/MapManager.h"
#include "props/MapPicture.h"
#include "props/Portrait.h"
#include "props/PortraitsMinigame.h"
#include "tests/support/TextLines.h"
#include "tests/props/PropFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ocels {
namespace {

// Fixture paths start from the source directory, not from the working directory of the run. The
// same path goes to the parser, which names it in its errors.
const std::string kMechanisms = std::string(OCELS_SOURCE_DIR) + "/tests/props/data/mechanisms.level";
const std::string kSchool = std::string(OCELS_SOURCE_DIR) + "/tests/props/data/school.level";

// Returns the whole file as one string. A file that cannot be opened gives an empty string and no
// error here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads a level text as a scene under a chosen name, then counts what the mechanisms post on the
// message bus. The name matters as much as the text: the same level behaves differently as
// "Mansion" and as "Hospital".
class MechanismsTest : public test::PropTest {
protected:
    // Registration happens in the constructor, so it is in place before any test parses or builds
    // a level.
    MechanismsTest() { RegisterGame(GamePart::Scenes); }

    // Builds a fixture (after `edit`) as the scene `name`, and runs its first frame.
    Scene& Load(const std::string& path, const std::string& name, const std::function<void(std::string&)>& edit = {}) {
        // The edit works on the raw text before parsing, so a test can change the level without a
        // second fixture file.
        std::string text = ReadFile(path);
        if (edit) edit(text);
        // Text and path are captured by value, so the builder does not depend on this function's
        // locals.
        Scene& s = LoadScene([text, path](Scene& sc) {
            auto data = std::make_shared<LevelData>(LevelParser::ParseText(text, path));
            const LevelBuildReport& report = LevelBuilder::Build(data, sc);
            // A build error fails the test without stopping it, so every error in the report is
            // listed.
            for (const auto& e : report.errors) ADD_FAILURE() << e.ToString();
        }, name);
        // The listeners are added after the scene is loaded but before its first frame, so
        // messages posted in that frame are already counted, such as a school's first bell.
        Listen();
        subs.emplace_back(MessageBus::AddListener(Messages::RESET_PORTRAITS, [this] { ++resets; }));
        subs.emplace_back(MessageBus::AddListener(Messages::PORTRAITS_MINIGAME_SOLVED, [this] { ++solved; }));
        subs.emplace_back(MessageBus::AddListener(Messages::LESSON_STARTED, [this] { bells.push_back("lesson"); }));
        subs.emplace_back(MessageBus::AddListener(Messages::BREAK_STARTED, [this] { bells.push_back("break"); }));
        Frames(1);
        return s;
    }
    // The map opens in a scene called "Mansion" and stays shut in one called "Hospital", so the
    // house tests load under this name.
    Scene& LoadHouse() { return Load(kMechanisms, "Mansion"); }

    PortraitsMinigame& Puzzle() { return Prop<PortraitsMinigame>("Puzzle"); }
    Portrait& PortraitOf(int sitter) { return Prop<Portrait>("P" + std::to_string(sitter)); }
    // Uses the portraits one after another by calling them directly, without a tap ray, so neither
    // the player's position nor the portrait's layer plays a part. The wait lets each turn finish
    // before the next begins.
    void Turn(const std::vector<int>& sitters) {
        for (int s : sitters) {
            PortraitOf(s).TryInteract();
            Seconds(0.6f);  // the turn takes half a second
        }
    }
    // The sitters as the sketches hang, left first: what a player reads off the wall.
    std::vector<int> SketchOrder() {
        std::vector<int> order;
        // Goes through the slots from left to right and looks for the sketch hanging at each; a
        // sketch's index in the puzzle's list is its sitter's number. If sketch 2 hangs in the
        // first slot, the order starts with 2. Positions are compared exactly, so a sketch even
        // slightly off its slot is left out and the result comes up short.
        for (const Transform* slot : Puzzle().slots) {
            const glm::vec3 at = slot->position();
            for (int sitter = 0; sitter < 4; ++sitter)
                if (Puzzle().sketches[static_cast<size_t>(sitter)]->transform.position() == at) order.push_back(sitter);
        }
        return order;
    }
    glm::vec3 WardrobeAt() { return Object("Wardrobe").transform.position(); }
    bool Paused() { return PauseManager::Instance().IsPaused(); }

    // Filled by the listeners that Load adds: resets and solved count the puzzle's two messages,
    // and bells keeps the school's lessons and breaks in the order they were posted.
    int resets = 0, solved = 0;
    std::vector<std::string> bells;
};

TEST_F(MechanismsTest, TheSketchesOrderSolvesThePuzzleAndMovesTheWardrobeForGood) {
    LoadHouse();
    std::vector<std::string> unlocked;
    subs.emplace_back(MessageBus::AddListener<std::string>(
        Messages::JOURNAL_ENTRY_UNLOCKED, [&](const std::string& e) { unlocked.push_back(e); }));
    // The slots are where the level hung the sketches; each now holds the sketch the
    // order drawn for it.
    EXPECT_EQ(Puzzle().slots[0]->position(), glm::vec3(9.88f, 1.2f, 2.0f));
    // The order read off the wall has to match the one the puzzle checks against. It is asserted
    // because the steps below index its four entries.
    const std::vector<int> order = SketchOrder();
    ASSERT_EQ(order, Puzzle().portraitsOrder);
    const glm::vec3 closed = WardrobeAt();

    // A wrong order (the right one with its last two swapped) turns all four back.
    std::vector<int> wrong = order;
    // With an order of 2 0 3 1 this gives 2 0 1 3: the first two turns are right and the third is
    // already wrong.
    std::swap(wrong[2], wrong[3]);
    Turn({wrong[0], wrong[1], wrong[2]});
    // The first portrait is still turned although the third was out of place, so the puzzle judges
    // the order at the fourth turn and not before.
    EXPECT_TRUE(PortraitOf(wrong[0]).isRotated);
    EXPECT_EQ(PortraitOf(wrong[0]).gameObject().layer, Layers::NameToLayer("Default")) << "no second tap while turned";
    Turn({wrong[3]});
    // One message for the whole failed attempt, not one for each portrait turned back.
    EXPECT_EQ(resets, 1);
    for (int s = 0; s < 4; ++s) {
        EXPECT_FALSE(PortraitOf(s).isRotated);
        EXPECT_EQ(PortraitOf(s).gameObject().layer, Layers::Interactable);
        EXPECT_LT(glm::abs(glm::dot(PortraitOf(s).transform().rotation(), PortraitOf(s).startRotation)) - 1.0f, 1e-4f);
    }
    EXPECT_EQ(WardrobeAt(), closed);
    EXPECT_EQ(feedback.size(), 4u) << "each portrait told its entry once";

    // The right one: the fourth turn moves the wardrobe aside and unlocks the secret room.
    Turn(order);
    // The failed attempt left nothing behind: the same four portraits can be turned again, and the
    // reset count stays at 1.
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(Puzzle().solved());
    EXPECT_NEAR(glm::distance(WardrobeAt(), closed + glm::vec3(1.6f, 0, 0)), 0.0f, 1e-4f);
    // Four portrait entries from the first round plus the secret room. Turning the portraits a
    // second time unlocked nothing more.
    EXPECT_EQ(unlocked.size(), 5u);
    EXPECT_EQ(unlocked.back(), "SECRET_ROOM");
    for (const std::string& e : unlocked) EXPECT_TRUE(JournalData::Named(e)->IsUnlocked()) << e;
    EXPECT_EQ(feedback.size(), 5u) << "a portrait's text is shown on its first tap only";
    EXPECT_EQ(feedback.back(), JournalData::Of(JournalEntryId::SECRET_ROOM).GetShortText());
}

TEST_F(MechanismsTest, APortalThrowsThePlayerToOneOfItsExits) {
    LoadHouse();
    const std::set<std::string> exits{"ExitUp", "ExitHall"};
    std::set<std::string> reached;
    // If both exits are drawn evenly and independently, twelve throws miss one of them with a
    // chance of 2 in 4096.
    for (int i = 0; i < 12; ++i) {
        // The player is put straight onto the portal and given a few frames for it to act.
        PlacePlayer(Object("Portal").transform.position());
        Frames(3);
        const glm::vec3 at = Object("Player").transform.position();
        std::string where;
        for (const std::string& e : exits)
            if (glm::distance(at, Object(e).transform.position()) < 0.3f) where = e;
        // A player who is near neither exit was not thrown, or landed elsewhere; the message tells
        // where.
        ASSERT_FALSE(where.empty()) << "thrown to " << at.x << " " << at.y << " " << at.z;
        reached.insert(where);
        // The player is taken off the exit, so the next round enters the portal anew.
        PlacePlayer({2, 0, 2});
        Frames(3);
    }
    EXPECT_EQ(reached, exits) << "either exit, at random";
    EXPECT_GE(Played("fx", "teleportJump"), 1u);
    // The hum is counted once after twelve throws, so a throw does not start it again.
    EXPECT_EQ(Played("fx", "teleportLoop"), 1u) << "the portal hums where it stands";
}

TEST_F(MechanismsTest, TheMapShowsThePlayersFloorPausesAndCloses) {
    LoadHouse();
    MapManager& map = MapManager::Instance();
    // A height of 3 m puts the player in the loft, which is floor 1 on the map.
    PlacePlayer({5, 3, 4});
    Frames(1);
    map.ShowMap();
    // Drawn from the geometry: each floor its own picture of one size.
    const Texture* ground = TextureRegistry::Find("MansionMap0");
    const Texture* loft = TextureRegistry::Find("MansionMap1");
    // Asserted because both pictures are dereferenced next.
    ASSERT_TRUE(ground && loft);
    EXPECT_NE(ground->rgba, loft->rgba);
    EXPECT_EQ(ground->width, loft->width);
    EXPECT_TRUE(map.IsOpen());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(map.shownFloor(), 1);
    EXPECT_TRUE(map.maps[1]->activeSelf());
    EXPECT_FALSE(map.maps[0]->activeSelf());
    EXPECT_TRUE(map.resumeButton->activeSelf());
    // Closing has to undo all that opening did: the pause, the floor's picture and the resume
    // button.
    map.CloseMap();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(map.maps[1]->activeSelf()) << "the map shown is the map hidden";
    EXPECT_FALSE(map.resumeButton->activeSelf());

    // Not over the monster's view, nor over another pause.
    MessageBus::Post(Messages::GHOST_VISION, true);
    map.ShowMap();
    EXPECT_FALSE(map.IsOpen());
    // Taken back before the next case, so the refusal that follows can come from the pause alone.
    MessageBus::Post(Messages::GHOST_VISION, false);
    PauseManager::Instance().PauseOn(true);
    map.ShowMap();
    EXPECT_FALSE(map.IsOpen());
    PauseManager::Instance().PauseOff();

    // A fragment walked over is picked up.
    int fragments = 0;
    subs.emplace_back(MessageBus::AddListener(Messages::MAP_FRAGMENT_DISCOVERED, [&] { ++fragments; }));
    // Placing the player on the fragment is enough to pick it up; no tap is involved.
    PlacePlayer(Object("Fragment").transform.position());
    Frames(3);
    EXPECT_EQ(fragments, 1);
    EXPECT_FALSE(Object("Fragment").activeSelf());
}

TEST_F(MechanismsTest, AFloorsMapIsDrawnFromItsRoomsWallsAndDoorways) {
    // The picture is drawn from the parsed level data alone, so no scene is built here.
    const LevelData data = LevelParser::ParseText(ReadFile(kMechanisms), kMechanisms);
    const MapPicture ground = MapPicture::Draw(data, 0), loft = MapPicture::Draw(data, 1);
    // Reads the first colour byte of the pixel at a world point. Rows run from the north edge
    // down, so z is measured back from worldMax.y, and each pixel takes four bytes: in a picture
    // 10 pixels wide, column 3 of row 2 is pixel 23 and starts at byte 92. The point must lie
    // inside the drawn area, since nothing checks the index.
    auto grey = [](const MapPicture& p, float x, float z) {
        const int px = static_cast<int>((x - p.worldMin.x) * MapPicture::kPixelsPerMetre);
        const int py = static_cast<int>((p.worldMax.y - z) * MapPicture::kPixelsPerMetre);  // north up
        return p.rgba[(static_cast<size_t>(py) * static_cast<size_t>(p.width) + static_cast<size_t>(px)) * 4];
    };
    // A spot in the open hall gives the floor's shade, and the other points are judged against it,
    // so the test does not fix the actual colours.
    const uint8_t floor = grey(ground, 1.0f, 1.0f);
    // Walls need less than half the floor's brightness, a wide margin that leaves the exact shade
    // free.
    EXPECT_LT(grey(ground, 0.0f, 4.0f), floor / 2) << "the hall's west wall";
    EXPECT_LT(grey(ground, 3.5f, 8.0f), floor / 2) << "the wall between the hall and the passage";
    EXPECT_EQ(grey(ground, 5.0f, 8.0f), floor) << "the opening into the passage";
    EXPECT_EQ(grey(ground, 5.0f, 9.0f), floor) << "the passage";
    // The same point is passage on the ground floor and something else upstairs, so each floor is
    // drawn from its own rooms.
    EXPECT_NE(grey(loft, 5.0f, 9.0f), floor) << "the loft has no passage";
    EXPECT_EQ(grey(loft, 1.0f, 1.0f), floor);
}

TEST_F(MechanismsTest, TheMapStaysShutOutsideTheMansion) {
    // The same level as in the other map tests, map manager included; the scene's name is the one
    // difference.
    Load(kMechanisms, "Hospital");
    MapManager::Instance().ShowMap();
    EXPECT_FALSE(MapManager::Instance().IsOpen());
    EXPECT_FALSE(Paused());
}

TEST_F(MechanismsTest, TheMapStaysShutOnceTheMonsterHasCaughtThePlayer) {
    LoadHouse();
    EnemyParent* monster = EnemyManager::Instance().CurrentEnemy();
    ASSERT_TRUE(monster);
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    // A metre from the player, facing it.
    monster->agent->Warp({1, 0, 2});
    // A quarter turn about the vertical axis swings forward from +z to +x.
    monster->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The monster was moved by hand between frames, so physics is told of its new place before the
    // next frame looks for the player.
    Physics::SyncTransforms();
    bool caught = false;
    // Gives the monster up to 120 frames to reach its attack and stops at the first one that shows
    // it.
    for (int i = 0; i < 120 && !caught; ++i) {
        Frames(1);
        caught = monster->CurrentState() == EnemyParent::State::Attack;
    }
    // Asserted first, so a monster that never attacks is reported as such and not as a map that
    // opened wrongly.
    ASSERT_TRUE(caught);
    MapManager::Instance().ShowMap();
    EXPECT_FALSE(MapManager::Instance().IsOpen());
}

TEST_F(MechanismsTest, EachStoryPictureIsShownOnceWhileTheGameHoldsStill) {
    // Removes any picture left in the registry, so finding it later proves that it was made during
    // this test.
    TextureRegistry::Remove(StoryPictures::kPhoto);
    LoadHouse();
    FullscreenStoryObject& story = Prop<FullscreenStoryObject>("Story");
    MessageBus::Post(Messages::MANSION_PHOTO_FOUND);
    EXPECT_TRUE(story.photo->activeSelf());
    EXPECT_TRUE(TextureRegistry::Has(StoryPictures::kPhoto)) << "a picture shown has its pixels";
    EXPECT_FALSE(story.note->activeSelf());
    EXPECT_TRUE(Paused());
    story.CloseStoryObject();
    EXPECT_FALSE(story.photo->activeSelf());
    EXPECT_FALSE(Paused());
    // The same message again changes nothing: no picture, and no pause that would have nothing to
    // close it.
    MessageBus::Post(Messages::MANSION_PHOTO_FOUND);
    EXPECT_FALSE(story.photo->activeSelf()) << "once a game";
    EXPECT_FALSE(Paused());
    // The limit of one showing is kept for each picture, so the note still appears after the photo
    // has been used up.
    MessageBus::Post(Messages::MANSION_NOTES_FOUND);
    EXPECT_TRUE(story.note->activeSelf());
}

TEST_F(MechanismsTest, SchoolDoorsShutForLessonsAndStandOpenForBreaks) {
    Load(kSchool, "School");
    Door& door = Prop<Door>("ClassDoor");
    // The waits add up: about 0.6 s in the first lesson has begun, by 4.6 s the break has, and by
    // 7.6 s lessons are on again.
    Seconds(0.6f);
    EXPECT_EQ(bells, std::vector<std::string>{"lesson"});
    EXPECT_FALSE(door.isOpen);
    // Searching backwards from position 0 tests for a prefix, so the time shown after it may be
    // anything.
    EXPECT_EQ(Prop<Text>("Clock").text.rfind("Lesson: ", 0), 0u) << Prop<Text>("Clock").text;
    Seconds(4.0f);
    EXPECT_EQ(bells, (std::vector<std::string>{"lesson", "break"}));
    EXPECT_TRUE(door.isOpen);
    EXPECT_EQ(Prop<Text>("Clock").text.rfind("Break: ", 0), 0u) << Prop<Text>("Clock").text;
    Seconds(3.0f);
    EXPECT_EQ(bells.back(), "lesson");
    EXPECT_FALSE(door.isOpen);
}

TEST_F(MechanismsTest, NoBellRingsOutsideTheSchool) {
    Load(kSchool, "Yard");
    // Longer than the 7.6 s in which the same level rings through lesson, break and lesson as
    // "School".
    Seconds(10.0f);
    EXPECT_TRUE(bells.empty());
}

using test::LineOf;

TEST_F(MechanismsTest, ALevelWhoseMechanismsCannotWorkIsRefusedWithTheLine) {
    // Each case breaks the working fixture with one replacement of text, then names the line and
    // the message the parser must answer with.
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* at;       // the line the error names
        const char* message;  // part of it
    } cases[] = {
        {"three sketches", "SketchMiddleRight,", "", "object PortraitsMinigame",
         "the portrait puzzle needs its four sketches"},
        {"two sketches of one sitter", "name=SketchRight index=1", "name=SketchRight index=2", "object PortraitsMinigame",
         "the portrait puzzle needs its four sketches"},
        {"a portal without an exit", "object PortalExit name=ExitUp at 5 3 4\n  object PortalExit name=ExitHall at 1 0 6\n", "",
         "object Teleport", "a portal needs an exit to throw the player to"},
        {"fragments without a map", "object MapManager name=MapManager\n", "", "object Map name=Fragment",
         "a map fragment belongs to the level's map"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure inside the loop.
        SCOPED_TRACE(c.what);
        std::string text = ReadFile(kMechanisms);
        // Replaces the first match. The text has to occur in the fixture, because replacing at a
        // position that was not found throws.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        LevelData data = LevelParser::ParseText(text, kMechanisms);
        // Asserted because the first error is read next; later ones are not looked at.
        ASSERT_FALSE(data.errors.empty());
        EXPECT_EQ(data.errors[0].file, kMechanisms);
        // The line is looked up in the edited text, because an edit can move it: taking out the
        // two portal exits shifts everything below them up by two lines.
        EXPECT_EQ(data.errors[0].line, LineOf(text, c.at));
        EXPECT_NE(data.errors[0].message.find(c.message), std::string::npos) << data.errors[0].message;
    }
    // Without an edit the level parses, so each refusal above is owed to its one change.
    EXPECT_TRUE(LevelParser::ParseText(ReadFile(kMechanisms), kMechanisms).ok()) << "the fixture as it stands is fine";
}

}  // namespace
}  // namespace ocels
