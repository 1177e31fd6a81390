// The bot and the Mansion's portrait puzzle: with the only bag left behind the gallery's
// wardrobe, it turns the portraits in the order the study's sketches show, walks into the
// room over the porch for the bag, and names the portraits it turned; with no bag there
// it leaves the portraits alone.
#include "engine/core/GameObject.h"
#include "engine/fpc/FirstPersonController.h"
#include "player/PlayerManager.h"
#include "props/PortraitsMinigame.h"
#include "tests/app/MansionBotFixture.h"

namespace ocels {
namespace {

class AutoplayPuzzleTest : public test::MansionBotTest {
protected:
    void SetUp() override { LoadMansion(1.0f); }
    // Leaves only `keep` of the bags, and puts the player on the gallery.
    void OnlyBag(const char* keep) {
        for (GameObject* bag : scene->FindGameObjectsWithTag("MoneyBag"))
            if (bag->name != keep) bag->SetActive(false);
        PlayerManager::Instance().Player()->GetComponent<FirstPersonController>()->SetPosition({17.0f, 3.6f, 10.5f});
        // The sleeping monster shows through the stairwell from up here: away with it.
        for (GameObject* monster : scene->FindGameObjectsWithTag("Enemy")) monster->SetActive(false);
    }
    PortraitsMinigame& Puzzle() { return *scene->FindObjectOfType<PortraitsMinigame>(); }
};

TEST_F(AutoplayPuzzleTest, ABagBehindTheWardrobeIsReachedByTurningThePortraitsInTheSketchesOrder) {
    GameObject* bag = scene->FindIncludingInactive("PassageBag");
    ASSERT_NE(bag, nullptr);
    bag->SetActive(true);  // whether the spread kept it or not
    OnlyBag("PassageBag");
    Play(60.0f);
    EXPECT_TRUE(Puzzle().solved());
    // The Mansion's portraits by sitter, and the order the sketches showed.
    const char* bySitter[] = {"Portrait_father", "Portrait_younger", "Portrait_older", "Portrait_mother"};
    std::vector<std::string> meant;
    for (int sitter : Puzzle().portraitsOrder) meant.push_back(bySitter[sitter]);
    EXPECT_EQ(bot.portraitsTurned(), meant);
    EXPECT_FALSE(bag->activeInHierarchy()) << "and the bag behind it is taken";
}

TEST_F(AutoplayPuzzleTest, WithNoBagBehindItThePortraitsStayAlone) {
    if (GameObject* bag = scene->FindIncludingInactive("PassageBag")) bag->SetActive(false);
    OnlyBag("study_drawer_bag");
    Play(20.0f);
    EXPECT_TRUE(bot.portraitsTurned().empty());
    EXPECT_TRUE(Puzzle().portraitsChosen.empty());
}

}  // namespace
}  // namespace ocels
