// The journal in a level scene: the player's lines after bags, the monster's lines during
// its view, the found things, and the window's rows.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Widgets.h"
#include "menus/JournalCollectibles.h"
#include "menus/JournalEntryGUI.h"
#include "menus/JournalManager.h"
#include "menus/JournalWindow.h"
#include "menus/ScreenBuilder.h"
#include "rules/Messages.h"
#include "storage/PlayerPrefz.h"
#include "tests/menus/MenusTest.h"

namespace ocels {
namespace {

using G = GlobalState;
using J = JournalEntryId;

// Plays journal events over the message bus in a small level scene and checks which entries unlock
// and what is said. Level sets the global level, enemy and mode, builds a scene with the journal
// components and a window, then listens for the player's and the monster's lines. The tests post
// the messages that bags, keys, potions and monster views send, and compare the collected lines
// with the entries' own texts. The window test also follows entries into their rows, both when
// unlocked before the scene loads and while it is open.
class JournalTest : public test::MenusTest {
protected:
    // The globals are set before the scene loads, so the journal's components start up with the
    // right level, enemy and mode in place.
    void Level(Level level, Enemy enemy, Mode mode = Mode::STANDARD) {
        G::level = level;
        G::enemy = enemy;
        G::mode = mode;
        LoadScene([](Scene& s) {
            GameObject& j = s.CreateObject("Journal");
            j.AddComponent<JournalManager>();
            j.AddComponent<JournalCollectibles>();
            GameObject& canvas = ScreenBuilder::AddCanvas(s, "JournalCanvas");
            JournalWindow& w = canvas.AddComponent<JournalWindow>();
            w.canvas = &canvas;
            // The window calls this for the rows it needs; each gets a title and separate locked
            // and unlocked parts, which the tests read to see the entry's state.
            w.journalEntryTemplate = [](GameObject& parent, int i, const JournalData&) -> JournalEntryGUI& {
                GameObject& row = ScreenBuilder::AddChild(parent, "Row" + std::to_string(i));
                JournalEntryGUI& gui = row.AddComponent<JournalEntryGUI>();
                gui.title = &ScreenBuilder::AddText(row, "Title", {}, 30);
                gui.ShowWhenLocked = &ScreenBuilder::AddChild(row, "Locked");
                gui.ShowWhenUnlocked = &ScreenBuilder::AddChild(row, "Unlocked");
                return gui;
            };
        });
        // Emptied on each call, so a test that loads several levels counts lines from the latest
        // one.
        feedback.clear();
        voices.clear();
        MessageBus::AddListener<std::string>(Messages::FEEDBACK_LABEL, [this](const std::string& t) { feedback.push_back(t); });
        MessageBus::AddListener<std::string>(Messages::MONSTERS_VOICE, [this](const std::string& t) { voices.push_back(t); });
    }
    static bool Unlocked(J id) { return JournalData::Of(id).IsUnlocked(); }
    static std::string Short(J id) { return JournalData::Of(id).GetShortText(); }
    // True starts a view and false ends it; the monster's line comes with the first, the player's
    // answer with the second.
    void Vision(bool on) { MessageBus::Post(Messages::GHOST_VISION, on); }
    std::vector<std::string> feedback, voices;
};

TEST_F(JournalTest, TwentyBagsSpeakTheTenLinesAndAnOldLineStillUsesItsTurn) {
    // Written before the level loads, so the second note counts as unlocked from the start.
    PlayerPrefz::SetBool("journal_PERSONAL_NOTE_2", true);  // heard in an earlier game
    Level(Level::Mansion, Enemy::Sandbox);
    int photo = 0, notes = 0, unlocks = 0;
    MessageBus::AddListener<std::string>(Messages::JOURNAL_ENTRY_UNLOCKED, [&](const std::string&) { ++unlocks; });
    MessageBus::AddListener(Messages::MANSION_PHOTO_FOUND, [&] { ++photo; });
    MessageBus::AddListener(Messages::MANSION_NOTES_FOUND, [&] { ++notes; });
    // Every second bag takes a turn: bag 2 speaks note 1, bag 4 falls on the old note 2 and stays
    // silent, bag 6 speaks note 3, and bag 20 speaks note 10. Bags 21 and 22 check that nothing
    // follows the tenth.
    for (int bag = 1; bag <= 22; ++bag) MessageBus::Post(Messages::MONEY_BAG_FOUND);
    // Counts up from the first note, which relies on the ten notes having consecutive enum values.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Unlocked(static_cast<J>(static_cast<int>(J::PERSONAL_NOTE_1) + i))) << i;
    ASSERT_EQ(feedback.size(), 9u) << "one line every second bag, the old one silent";
    EXPECT_EQ(feedback[0], Short(J::PERSONAL_NOTE_1));
    EXPECT_EQ(feedback[1], Short(J::PERSONAL_NOTE_3)) << "the fourth bag's line was the old one";
    // The photo message goes with the line that was already unlocked, so it is not sent; the notes
    // message belongs to a line unlocked here.
    EXPECT_EQ(photo, 0) << "its line was already unlocked";
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(unlocks, 9);
    EXPECT_GE(Audio::recorder()->CountPlays("fx", "paper"), 1u) << "a page rustles";
}

TEST_F(JournalTest, TheMonsterSpeaksOnOddViewsAnswersWhenTheViewEndsAndStopsAfterTwelve) {
    Level(Level::Mansion, Enemy::Rizuzi);
    // Views 1, 3, 5, 7, 9 and 11 speak the six lines. View 13 would be the next odd one, and the
    // count of six shows that it stays silent.
    for (int use = 1; use <= 14; ++use) {
        Vision(true);
        Vision(false);
    }
    ASSERT_EQ(voices.size(), 6u);
    EXPECT_EQ(voices[0], Short(J::RIZUZI_1));
    EXPECT_EQ(voices[5], Short(J::RIZUZI_6));
    ASSERT_EQ(feedback.size(), 6u);
    // The monster's voice carries the entry's short text, the player's answer its long text.
    EXPECT_EQ(feedback[0], JournalData::Of(J::RIZUZI_1).GetLongText()) << "the player's answer";
    EXPECT_TRUE(Unlocked(J::RIZUZI_6));
}

TEST_F(JournalTest, ALineNotAnsweredBeforeTheNextViewIsDroppedAndOtherModesSayNothing) {
    Level(Level::Mansion, Enemy::Charlie);
    Vision(true);
    // Drops the line still waiting for its answer. The view that ends next therefore brings no
    // answer, and since the entry unlocks with the answer, CHARLIE_1 stays locked.
    Vision(true);  // a second switch-on before the first ended
    Vision(false);
    EXPECT_EQ(voices.size(), 1u);
    EXPECT_TRUE(feedback.empty());
    EXPECT_FALSE(Unlocked(J::CHARLIE_1));

    for (Mode mode : {Mode::ENDLESS, Mode::HALLOWEEN, Mode::PIXEL}) {
        Level(Level::Mansion, Enemy::Dog, mode);
        Vision(true);
        Vision(false);
        EXPECT_TRUE(voices.empty()) << ToString(mode);
    }
}

TEST_F(JournalTest, TheBasementKeyUnlocksOnceAndPotionsOnlyInTheHospital) {
    Level(Level::Mansion, Enemy::Sandbox);
    MessageBus::Post(Messages::BASEMENT_KEY_FOUND);
    MessageBus::Post(Messages::BASEMENT_KEY_FOUND);
    EXPECT_TRUE(Unlocked(J::BASEMENT_KEY));
    // The second key message neither unlocks again nor rustles the page again.
    EXPECT_EQ(Audio::recorder()->CountPlays("fx", "paper"), 1u);
    // The same message is posted in the mansion and then in the hospital, so the level alone
    // decides whether the potion's entry unlocks.
    MessageBus::Post(Messages::CLOAK_EFFECT, true);
    EXPECT_FALSE(Unlocked(J::POTION_INVISIBLE));

    Level(Level::Hospital, Enemy::Sandbox);
    MessageBus::Post(Messages::CLOAK_EFFECT, true);
    MessageBus::Post(Messages::EXTRA_OCELS_EFFECT);
    EXPECT_TRUE(Unlocked(J::POTION_INVISIBLE));
    EXPECT_TRUE(Unlocked(J::POTION_MORE_OCELS));
    EXPECT_FALSE(Unlocked(J::POTION_SPEED));
}

TEST_F(JournalTest, TheWindowListsTheLevelsAndTheMonstersEntriesAndLightsAnUnlockedOne) {
    // Unlocked before the window exists, so its row must take the state when it is built. RIZUZI_6
    // is unlocked later, to check that a row already built changes too.
    JournalData::Of(J::BOOK).Unlock();
    Level(Level::Mansion, Enemy::Rizuzi);
    JournalWindow& window = Find<JournalWindow>();
    const auto entries = JournalWindow::EntriesFor(Level::Mansion, Enemy::Rizuzi);
    ASSERT_EQ(window.rows.size(), entries.size());
    // The order matters: the personal notes come first and the monster's entries last.
    EXPECT_EQ(window.rows.front()->journalData, &JournalData::Of(J::PERSONAL_NOTE_1));
    EXPECT_EQ(window.rows.back()->journalData, &JournalData::Of(J::RIZUZI_6));
    JournalEntryGUI& book = *window.journalEntries.at("BOOK");
    EXPECT_TRUE(book.ShowWhenUnlocked->activeSelf());
    JournalEntryGUI& last = *window.rows.back();
    EXPECT_TRUE(last.ShowWhenLocked->activeSelf());

    JournalData::Of(J::RIZUZI_6).Unlock();
    EXPECT_TRUE(last.ShowWhenUnlocked->activeSelf());
    EXPECT_FALSE(last.ShowWhenLocked->activeSelf());
    // A zero-based row index, so the last of n entries is n - 1. The window turns to that row's
    // page, which hides the first row.
    EXPECT_EQ(window.lastUnlockedItem, static_cast<int>(entries.size()) - 1);
    EXPECT_TRUE(last.gameObject().activeSelf()) << "its page is shown";
    EXPECT_FALSE(window.rows.front()->gameObject().activeSelf());

    window.Show();
    EXPECT_TRUE(window.IsOpen());
    GamePause::isPaused = [] { return true; };
    // Closed first, since a window still open from the earlier Show would say nothing about
    // whether Show is refused during a pause.
    window.Close();
    window.Show();
    EXPECT_FALSE(window.IsOpen()) << "not over a paused game";
}

}  // namespace
}  // namespace ocels
