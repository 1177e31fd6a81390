// The tip line after a game: what the game just played says the player needs.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Widgets.h"
#include "menus/TipsManager.h"
#include "menus/TutorialManager.h"
#include "engine/store/PlayerPrefs.h"
#include "storage/PlayerPrefz.h"
#include "tests/menus/MenusTest.h"

#include <set>

namespace ocels {
namespace {

using G = GlobalState;

// These tests cover two decisions taken from the global game state: which tip follows a game, and
// whether the tutorial's guidance plays. The functions asked are static, so each case writes the
// state first and then reads the answer. One test loads the Over scene to see the chosen term
// reach the label in its localized form.
class TipsTest : public test::MenusTest {};

TEST_F(TipsTest, TheTipFollowsTheBagsAndTheOcelsOfTheGame) {
    struct Case {
        int bags;
        bool ocelUsed;
        const char* term;
    } cases[] = {{0, true, "TIP-4-MoneyBags"}, {0, false, "TIP-4-MoneyBags"}, {5, false, "TIP-5-OcelRunes"},
                 {3, true, "SandboxTip"}};
    for (const auto& c : cases) {
        // No bags outranks the Ocel: with 0 bags the tip is the same whether or not it was used.
        // With 5 bags the unused Ocel decides.
        G::collectedBags = c.bags;
        G::ocelUsed = c.ocelUsed;
        EXPECT_EQ(TipsManager::TipTerm(), c.term) << c.bags << " bags";
    }
    G::collectedBags = 8;
    G::ocelUsed = true;
    std::set<std::string> drawn;
    // The tip is now a random draw among four. If the draw is even, the chance of missing one in
    // 200 tries is about 4 × 0.75^200, practically zero.
    for (int i = 0; i < 200; ++i) drawn.insert(TipsManager::TipTerm());
    EXPECT_EQ(drawn, (std::set<std::string>{"TIP-1-Use-map", "TIP-2-Difficulty", "TIP-3-Store", "SandboxTip"}));
}

TEST_F(TipsTest, TheOverScreenShowsItsTip) {
    // Zero bags makes the tip certain, so the label can be compared with one exact text.
    G::collectedBags = 0;
    engine.LoadSceneNow("Over");
    EXPECT_EQ(scene().Find("TipLabel")->GetComponent<Text>()->text,
              Localization::Get("Tip") + " " + Localization::Get("TIP-4-MoneyBags"));
}

TEST_F(TipsTest, TheGuidanceAppliesOnlyToTheFirstMansionGame) {
    struct Case {
        Level level;
        bool stored;
        bool firstRun;
        bool applies;
    } cases[] = {{Level::Mansion, false, true, true}, {Level::Prison, false, true, false},
                 {Level::Mansion, true, true, false}, {Level::Mansion, false, false, false}};
    for (const auto& c : cases) {
        test::ResetProcessState();
        PlayerPrefz::SetBool("TUTORIAL_FINISHED", c.stored);
        // An unfinished tutorial is tested as a missing key, not as a stored false; only the third
        // case keeps its value.
        if (!c.stored) PlayerPrefs::DeleteKey("TUTORIAL_FINISHED");
        G::level = c.level;
        G::playingFirstTime = c.firstRun;
        EXPECT_EQ(TutorialManager::ShouldPlayTutorial(), c.applies) << ToString(c.level);
    }
}

}  // namespace
}  // namespace ocels
