// The roster and the floors on the hall level: which monster objects the selection
// wakes, the selection read as Rizuzi from 0.1 s on, the prison's rule, the same-floor
// reports and the closeness test.
#include "engine/core/GameObject.h"
#include "monsters/EnemyManager.h"
#include "monsters/FloorManager.h"
#include "monsters/MonsterRoster.h"
#include "tests/monsters/MonsterFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class RosterTest : public test::MonsterTest {
protected:
    void Select(Enemy e, const std::function<void(std::string&)>& edit = {}) {
        GlobalState::enemy = e;
        LoadHall(edit);
    }
    std::vector<std::string> Awake() {
        std::vector<std::string> names;
        for (const MonsterKind& k : MonsterRoster::Kinds())
            if (Object(k.objectName).activeSelf()) names.emplace_back(k.objectName);
        return names;
    }
    using Names = std::vector<std::string>;
};

// Changes one line of the hall's text.
std::function<void(std::string&)> Replace(std::string from, std::string to) {
    return [from, to](std::string& level) { level.replace(level.find(from), from.size(), to); };
}

TEST_F(RosterTest, TheSelectionWakesItsMonsterObjects) {
    struct Case {
        Enemy selected;
        Names awake;
    } cases[] = {
        {Enemy::Rizuzi, {"Enemy_Rizuzi"}},
        {Enemy::Custom, {"Enemy_Rizuzi"}},
        {Enemy::Double, {"Enemy_Rizuzi", "Enemy_Charlie"}},
        {Enemy::Dog, {"Enemy_Dog"}},
        {Enemy::sceleton, {"Enemy_skeleton"}},
        {Enemy::GhostW, {"Enemy_GhostWhite"}},
        {Enemy::Rat, {"Enemy_Rat"}},
        {Enemy::lady, {"lady"}},
        {Enemy::Sandbox, {}},
    };
    for (const Case& c : cases) {
        Select(c.selected);
        EXPECT_EQ(Awake(), c.awake) << ToString(c.selected);
        EnemyParent* current = EnemyManager::Instance().CurrentEnemy();
        if (c.awake.empty()) {
            EXPECT_EQ(current, nullptr);
        } else {
            ASSERT_NE(current, nullptr) << ToString(c.selected);
            EXPECT_EQ(current->gameObject().name, c.awake.front());
        }
    }
}

TEST_F(RosterTest, FromATenthOfASecondOnTheSelectionReadsRizuzi) {
    Select(Enemy::Dog);
    Seconds(0.05f);
    EXPECT_EQ(GlobalState::enemy, Enemy::Dog);
    Seconds(0.1f);
    EXPECT_EQ(GlobalState::enemy, Enemy::Rizuzi);
    // The dog keeps playing.
    EXPECT_EQ(Awake(), (Names{"Enemy_Dog"}));
}

TEST_F(RosterTest, ThePrisonIsRizuzisWhateverWasChosen) {
    GlobalState::level = Level::Mansion;
    Select(Enemy::Witch, Replace("object MonsterRoster name=MonsterRoster", "object MonsterRoster name=MonsterRoster prison=true"));
    EXPECT_EQ(Awake(), (Names{"Enemy_Rizuzi"}));
    EXPECT_EQ(GlobalState::level, Level::Prison);
    // ...and stays so, frame after frame.
    GlobalState::enemy = Enemy::Charlie;
    Frames(1);
    EXPECT_EQ(GlobalState::enemy, Enemy::Rizuzi);
}

TEST_F(RosterTest, TwelveMetresIsNotCloseElevenPointNineIs) {
    Select(Enemy::Rizuzi);
    Frames(1);
    FloorManager& floors = FloorManager::Instance();
    glm::vec3 cam = Object("PlayerCamera").transform.position();
    struct Case {
        Enemy selected;
        float rizuzi, dog;  // metres from the player camera
        bool close;
    } cases[] = {
        {Enemy::Rizuzi, 12.0f, 30.0f, false},
        {Enemy::Rizuzi, 11.9f, 30.0f, true},
        {Enemy::Dog, 11.9f, 12.0f, false},  // the dog's own distance counts
        {Enemy::Dog, 30.0f, 11.9f, true},
        {Enemy::Doctor, 1.0f, 1.0f, false},  // never close
    };
    for (const Case& c : cases) {
        GlobalState::enemy = c.selected;
        Object("Enemy_Rizuzi").transform.SetPosition(cam + glm::vec3(c.rizuzi, 0.0f, 0.0f));
        Object("Enemy_Dog").transform.SetPosition(cam + glm::vec3(c.dog, 0.0f, 0.0f));
        EXPECT_EQ(floors.IsEnemyClose(), c.close) << ToString(c.selected) << " " << c.rizuzi << " " << c.dog;
    }
}

TEST_F(RosterTest, TheSameFloorIsReportedOnChangeWithRizuzisFloorFromATenthOfASecond) {
    // The dog plays beside the player; Rizuzi's sleeping object stands upstairs.
    Select(Enemy::Dog, Replace("object Rizuzi name=Enemy_Rizuzi at 1 0 5", "object Rizuzi name=Enemy_Rizuzi at 1 4 5"));
    std::vector<bool> reports;
    Record(Messages::ENEMY_ON_THE_SAME_FLOOR, reports);
    FloorManager& floors = FloorManager::Instance();
    Seconds(3.2f);
    EXPECT_EQ(floors.GetPlayerFloor(), 0);
    EXPECT_EQ(floors.dogFloor, 0);
    EXPECT_EQ(floors.rizuziFloor, 1);
    // The selection reads Rizuzi by now, so the dog on the player's floor does not count,
    // and the first "not on the floor" is never posted.
    EXPECT_FALSE(floors.IsEnemyOnTheFloor());
    EXPECT_TRUE(reports.empty());

    Object("Enemy_Rizuzi").transform.SetPosition({1.0f, 0.0f, 5.0f});
    Seconds(1.6f);
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    Seconds(3.0f);
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    Object("Enemy_Rizuzi").transform.SetPosition({1.0f, 4.0f, 5.0f});
    Seconds(2.6f);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace ocels
