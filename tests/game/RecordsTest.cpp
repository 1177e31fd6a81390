// Skulls and per-level records: the placer shows one pair, a taken skull is recorded by a
// won game's results and hides for good, the best time goes to its level and difficulty slot
// and only a faster win replaces it.
#include "economy/Newskull2.h"
#include "economy/newSkull.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SaveFile.h"
#include "game/AllLevel.h"
#include "game/Newscore.h"
#include "game/PauseManager.h"
#include "game/Randomskull.h"
#include "game/Takeskull.h"
#include "tests/game/GameTest.h"
#include "tests/support/TempDir.h"

namespace ocels {
namespace {

using G = GlobalState;

class Records : public test::GameTest {
protected:
    void SetUp() override {
        DataFolder::SetOverride(data.path());
        Newskull2::skulls.clear();
        newSkull::skulls2.clear();
        Newscore::yescharly = Newscore::yeskr = false;
    }
    void TearDown() override {
        DataFolder::SetOverride({});
        Newskull2::skulls.clear();
        newSkull::skulls2.clear();
    }
    // A won game's results after `seconds` of play on `level` and `difficulty`.
    Newscore& Results(Level level, Difficulty difficulty, float seconds) {
        G::level = level;
        G::difficulty = difficulty;
        LoadScene([](Scene& s) { s.CreateObject("Level").AddComponent<AllLevel>(); }, "Level");
        Frames(1);
        AllLevel::timer = seconds;
        Frames(1);  // the slot and the clock text follow
        LoadScene([](Scene& s) {
            auto& records = s.CreateObject("Results").AddComponent<Newscore>();
            records.best = &s.CreateObject("Best").AddComponent<Text>();
            records.exist = &s.CreateObject("Time").AddComponent<Text>();
        }, "Results");
        Seconds(1.1f);
        return *scene().FindObjectOfType<Newscore>();
    }
    std::vector<float> Best() { return SaveFile::Load<std::vector<float>>(Newscore::kFile).value_or(std::vector<float>{}); }
    test::TempDir data{"ocels-records"};
};

TEST_F(Records, TheBestTimeGoesToItsLevelAndDifficultySlot) {
    struct Case {
        Level level;
        Difficulty difficulty;
        size_t slot;
    } cases[] = {
        {Level::Mansion, Difficulty::Nightmare, 3},
        {Level::FOREST, Difficulty::Normal, 14},
        {Level::Mansion, Difficulty::Casual, 0},
        {Level::SkullsVillage, Difficulty::Hard, 72},
    };
    for (const auto& c : cases) {
        Results(c.level, c.difficulty, 125.4f);
        auto best = Best();
        ASSERT_EQ(best.size(), 75u);
        EXPECT_NEAR(best[c.slot], 125.4f, 0.05f) << c.slot;  // a frame of play after the clock was set
    }
    // A slower win keeps the best; a faster one takes its place.
    Newscore& slower = Results(Level::Mansion, Difficulty::Nightmare, 200.0f);
    Frames(1);
    EXPECT_NEAR(Best()[3], 125.4f, 0.05f);
    EXPECT_EQ(slower.best->text, "Best time : 02:05");
    EXPECT_EQ(slower.exist->text, "time : 03:20");
    Results(Level::Mansion, Difficulty::Nightmare, 59.6f);
    EXPECT_NEAR(Best()[3], 59.6f, 0.05f);
    EXPECT_EQ(Newscore::BestText(125.4f), "Best time : 02:05");
    EXPECT_EQ(Newscore::BestText(59.6f), "Best time : 01:00");
    EXPECT_EQ(PlayerPrefs::GetInt("firstTime", -1), 0);
}

TEST_F(Records, ASkullTakenIsRecordedByAWinOnlyAndNotOfferedAgain) {
    Randomskull* placer = nullptr;
    Takeskull* skulls[4] = {};
    auto level = [&](Scene& s) {
        placer = &s.CreateObject("Skulls").AddComponent<Randomskull>();
        GameObject** slots[] = {&placer->ch, &placer->kr, &placer->ch2, &placer->kr2};
        for (int i = 0; i < 4; ++i) {
            GameObject& o = s.CreateObject("Skull" + std::to_string(i));
            skulls[i] = &o.AddComponent<Takeskull>();
            skulls[i]->ischarly = i % 2 == 0;
            skulls[i]->id = 1;
            *slots[i] = &o;
        }
        placer->charly = &s.CreateObject("CharlieLine").AddComponent<Text>();
        placer->krs = &s.CreateObject("RizuziLine").AddComponent<Text>();
        s.CreateObject("AllLevel").AddComponent<AllLevel>();
    };
    LoadScene(level, "Level");
    Frames(1);
    // One pair of the two.
    const bool first = placer->ch->activeSelf();
    EXPECT_EQ(placer->kr->activeSelf(), first);
    EXPECT_NE(placer->ch2->activeSelf(), first);
    EXPECT_EQ(placer->charly->text, "0/1");
    Takeskull* charlie = first ? skulls[0] : skulls[2];
    // Not while paused.
    PauseManager::Instance().PauseOn(true);
    charlie->Clicked();
    EXPECT_TRUE(charlie->gameObject().activeSelf());
    PauseManager::Instance().PauseOff();
    charlie->Clicked();
    Frames(1);
    EXPECT_FALSE(charlie->gameObject().activeSelf());
    EXPECT_EQ(placer->charly->text, "1/1");
    EXPECT_EQ(placer->krs->text, "0/1");
    EXPECT_TRUE(Newscore::yescharly);

    // The game is lost: the next game starts without the mark, and offers the skull again.
    LoadScene(level, "Level");
    Frames(1);
    EXPECT_FALSE(Newscore::yescharly);
    placer->Place(1);
    Frames(1);
    EXPECT_TRUE(skulls[0]->gameObject().activeSelf());
    skulls[0]->Clicked();
    LoadScene([](Scene& s) { s.CreateObject("Results").AddComponent<Newscore>(); }, "Results");
    Frames(1);
    EXPECT_EQ(SaveFile::Load<std::vector<int>>(newSkull::kFile), std::vector<int>{1});
    EXPECT_EQ(SaveFile::Load<std::vector<int>>(Newskull2::kFile), std::nullopt);
    // Recorded once: the next win without a pick-up adds nothing.
    LoadScene([](Scene& s) { s.CreateObject("Results").AddComponent<Newscore>(); }, "Results");
    Frames(1);
    EXPECT_EQ(SaveFile::Load<std::vector<int>>(newSkull::kFile), std::vector<int>{1});
    // An owned skull hides itself in the next game.
    LoadScene(level, "Level");
    placer->ran = true;
    Frames(1);
    placer->Place(1);
    Frames(2);
    EXPECT_FALSE(skulls[0]->gameObject().activeSelf());
    EXPECT_TRUE(skulls[1]->gameObject().activeSelf());
}

}  // namespace
}  // namespace ocels
