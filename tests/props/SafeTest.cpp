// The safe and its code, the saw and the secret room, the basement's key and door, on the
// two rooms' geometry and through taps: four of the code's pieces lie out, each with its
// own look; the lines shown follow the order of finding; the fourth piece unlocks the safe
// and its journal entry and the next tap opens it; the saw frees the boarded door; the key
// takes the basement's door away.
#include "engine/core/GameObject.h"
#include "menus/JournalData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "props/BasementDoor.h"
#include "props/BasementKey.h"
#include "props/Door.h"
#include "props/Safe.h"
#include "props/SecretRoomDoor.h"
#include "tests/props/PropFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace ocels {
namespace {

class SafeTest : public test::PropTest {
protected:
    void SetUp() override {
        LoadRooms();
        Object("SafeBag").AddComponent<test::CountingProp>();
        Count(Messages::SAW_FOUND, sawFound);
        Count(Messages::BASEMENT_KEY_FOUND, keyFound);
    }
    void Count(Messages kind, int& n) { subs.emplace_back(MessageBus::AddListener(kind, [&n] { ++n; })); }
    Safe& TheSafe() { return Prop<Safe>("Safe"); }
    std::vector<GameObject*> Active(const char* tag) { return scene().FindGameObjectsWithTag(tag); }
    // Things lying on the floor, tapped from above and a little to the south.
    void TapOnTheFloor(GameObject& thing) { TapAt(thing.transform.position() + glm::vec3(0, 0.02f, 0), {0, 1.2f, -0.6f}); }
    void TapSafe() { TapAt(TheSafe().transform().position() + glm::vec3(0, 0.29f, 0), {-0.9f, 0.6f, 0.0f}); }
    void TapBoards() { TapAt(Object("Boards").transform.position() + glm::vec3(0, 1.2f, 0), {0.0f, 0.4f, -1.0f}); }

    int sawFound = 0, keyFound = 0;
};

TEST_F(SafeTest, FourPiecesLieOutEachWithItsOwnLook) {
    std::vector<GameObject*> pieces = Active(Safe::kFragmentTag);
    ASSERT_EQ(pieces.size(), 4u) << "four of the six";
    std::set<const Mesh*> looks;
    for (GameObject* p : pieces) looks.insert(p->GetComponent<MeshFilter>()->mesh.get());
    std::set<const Mesh*> meant;
    for (const auto& m : TheSafe().codeFragmentMesh) meant.insert(m.get());
    EXPECT_EQ(looks, meant);
}

TEST_F(SafeTest, TheFourthPieceUnlocksAndTheNextTapOpens) {
    Safe& safe = TheSafe();
    Collider& bag = Prop<BoxCollider>("SafeBag");
    const glm::vec3 bagAt = Object("SafeBag").transform.position();
    EXPECT_FALSE(bag.enabled());
    TapSafe();
    EXPECT_EQ(feedback, std::vector<std::string>{L("SafeLocked")});

    // Found in the reverse order of the level's list: the lines still count up.
    std::vector<GameObject*> pieces = Active(Safe::kFragmentTag);
    ASSERT_EQ(pieces.size(), 4u);
    for (int i = 3; i > 0; --i) TapOnTheFloor(*pieces[static_cast<size_t>(i)]);
    TapSafe();
    ASSERT_EQ(feedback.size(), 5u);
    EXPECT_EQ(feedback[1], L("safe_code_1"));
    EXPECT_EQ(feedback[3], L("safe_code_3"));
    EXPECT_EQ(feedback[4], L("SafeLocked")) << "three pieces are not enough";
    EXPECT_TRUE(safe.isLocked);

    TapOnTheFloor(*pieces[0]);
    EXPECT_EQ(feedback.back(), L("safe_code_4"));
    EXPECT_FALSE(safe.isLocked);
    EXPECT_TRUE(JournalData::Of(JournalEntryId::SAFE_CODE).IsUnlocked()) << "its journal entry with it";
    EXPECT_TRUE(Active(Safe::kFragmentTag).empty());
    EXPECT_TRUE(safe.safeCollider->enabled()) << "unlocked is not open";
    EXPECT_FALSE(bag.enabled());

    const size_t lines = feedback.size();
    const glm::vec3 hinge = safe.transform().TransformPoint(safe.hinge.offset);
    TapSafe();
    EXPECT_EQ(feedback.size(), lines);
    EXPECT_FALSE(safe.safeCollider->enabled());
    EXPECT_EQ(safe.startTransforn, &safe.transform());
    Seconds(Safe::kOpenSeconds - 0.05f);
    EXPECT_FALSE(bag.enabled());
    Seconds(0.1f);
    EXPECT_TRUE(bag.enabled());
    EXPECT_GT(glm::dot(safe.transform().forward(), safe.endTransform->forward()), 0.99f);
    EXPECT_NEAR(glm::distance(safe.transform().TransformPoint(safe.hinge.offset), hinge), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(Object("SafeBag").transform.position(), bagAt), 0.0f, 1e-5f);
    TapAt(bagAt + glm::vec3(0, 0.15f, 0), {-0.8f, 0.8f, 0.0f});
    EXPECT_EQ(Prop<test::CountingProp>("SafeBag").uses, 1);
}

TEST_F(SafeTest, TheSawFreesTheBoardedDoor) {
    std::vector<GameObject*> saws = Active(SecretRoomDoor::kSawTag);
    ASSERT_EQ(saws.size(), 1u) << "one of the three";
    SecretRoomDoor& boards = Prop<SecretRoomDoor>("Boards");
    ASSERT_NE(boards.doorCollider, nullptr);
    EXPECT_FALSE(boards.doorCollider->enabled()) << "the door behind the boards does not open";
    TapBoards();
    EXPECT_EQ(feedback, std::vector<std::string>{L("YouNeedASaw")});

    TapOnTheFloor(*saws[0]);
    EXPECT_EQ(sawFound, 1);
    EXPECT_TRUE(boards.hasPlayerASaw);
    EXPECT_FALSE(saws[0]->activeSelf());
    EXPECT_EQ(feedback.back(), L("ThisSawMight"));
    EXPECT_EQ(Played("fx", "teleportJump"), 1u);

    TapBoards();
    EXPECT_EQ(Played("fx", "saw"), 1u);
    EXPECT_FALSE(Object("Boards").activeInHierarchy());
    EXPECT_FALSE(boards.planks->activeInHierarchy());
    EXPECT_TRUE(boards.doorCollider->enabled());
    PlacePlayer({15.0f, 0.0f, 7.5f});
    Frames(2);
    EXPECT_TRUE(Prop<Door>("SecretDoorway").isOpen);
}

TEST_F(SafeTest, TheKeyTakesTheBasementDoorAway) {
    GameObject& key = Object("Key");
    EXPECT_FALSE(key.GetComponent<BoxCollider>()->enabled()) << "not for the first second";
    Seconds(0.5f);
    TapAt(Object("CellarDoor").transform.position() + glm::vec3(0, 1.2f, 0), {0.0f, 0.4f, -1.0f});
    EXPECT_EQ(feedback, std::vector<std::string>{L("YouNeedToFindAKey")});
    Seconds(0.5f);
    EXPECT_TRUE(key.GetComponent<BoxCollider>()->enabled());
    TapOnTheFloor(key);
    EXPECT_EQ(keyFound, 1);
    EXPECT_EQ(feedback.back(), L("KeyFound"));
    EXPECT_FALSE(key.activeSelf());
    EXPECT_FALSE(Object("CellarDoor").activeSelf());
    EXPECT_FALSE(Object("Watch").activeSelf()) << "what goes with the door goes too";
    EXPECT_FALSE(Interactable::isAnyActive);
}

}  // namespace
}  // namespace ocels
