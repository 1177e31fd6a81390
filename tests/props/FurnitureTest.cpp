// Furniture on the two rooms' geometry, used by taps through the interaction framework:
// only an open drawer, cupboard or wardrobe lets what it holds be tapped; a drawer slides
// out and back (a second tap mid-way wins), a cupboard door turns on its hinge while what
// stands behind it stays put, a wardrobe opens once and leaves the tappable layer, and a
// suitcase tells its journal entry the first time.
#include "engine/core/GameObject.h"
#include "menus/JournalData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "props/Cupboard.h"
#include "props/Drawer.h"
#include "props/Suitcase.h"
#include "props/Wardrobe.h"
#include "tests/props/PropFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class FurnitureTest : public test::PropTest {
protected:
    void SetUp() override { Load(); }
    void Load(const std::function<void(std::string&)>& edit = {}) {
        LoadRooms(edit);
        for (const char* thing : {"DrawerBag", "CupboardPotion", "WardrobeBag"})
            Object(thing).AddComponent<test::CountingProp>();
    }
    int Uses(const char* thing) { return Prop<test::CountingProp>(thing).uses; }
    Drawer& TheDrawer() { return Prop<Drawer>("desk_drawer"); }
    // The middle of the drawer's front where it is when the tap comes (it may still be
    // sliding), from half a metre in front and above it.
    void TapDrawer() {
        Drawer& d = TheDrawer();
        TapAt([&d] { return d.transform().TransformPoint({0, 0.09f, 0.225f}); },
              d.transform().rotation() * glm::vec3(0, 0.6f, 0.6f));
    }
    // What lies in the drawer, from above and in front.
    void TapFromAbove(const char* thing) {
        TapAt(Object(thing).transform.position() + glm::vec3(0, 0.06f, 0),
              TheDrawer().transform().rotation() * glm::vec3(0, 1.0f, 0.4f));
    }
};

TEST_F(FurnitureTest, OnlyAnOpenDrawerLetsItsContentsBeTaken) {
    Drawer& drawer = TheDrawer();
    const glm::vec3 start = drawer.transform().position();
    TapFromAbove("DrawerBag");
    EXPECT_EQ(Uses("DrawerBag"), 0) << "shut in the desk";

    TapDrawer();
    EXPECT_TRUE(drawer.isOpen);
    EXPECT_FALSE(Interactable::isAnyActive) << "the lock is free while it still slides";
    EXPECT_EQ(Played("drawer"), 1u);
    Seconds(Furniture::kTotalTime);
    EXPECT_NEAR(glm::distance(drawer.transform().position(), drawer.endTransform->position()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(start, drawer.endTransform->position()), 0.35f, 1e-4f);
    TapFromAbove("DrawerBag");
    EXPECT_EQ(Uses("DrawerBag"), 1);

    TapDrawer();
    EXPECT_FALSE(drawer.isOpen);
    Seconds(Furniture::kTotalTime);
    EXPECT_NEAR(glm::distance(drawer.transform().position(), start), 0.0f, 1e-5f) << "all the way back in";
    TapFromAbove("DrawerBag");
    EXPECT_EQ(Uses("DrawerBag"), 1);
    // Used furniture keeps the look it is given at every use.
    EXPECT_EQ(drawer.furnitureRenderer->sharedMaterial(), drawer.materialAfterInteraction.get());
}

TEST_F(FurnitureTest, ASecondTapMidWaySendsTheDrawerBackAndWins) {
    Drawer& drawer = TheDrawer();
    const glm::vec3 start = drawer.transform().position();
    const glm::vec3 open = drawer.endTransform->position();
    TapDrawer();
    TapDrawer();  // 0.3 s later: past the debounce, before the first slide ends
    EXPECT_FALSE(drawer.isOpen);
    EXPECT_FALSE(Prop<BoxCollider>("DrawerBag").enabled());
    // The later slide sets the drawer last in each frame: from the open end straight back.
    float last = glm::distance(drawer.transform().position(), start);
    EXPECT_NEAR(glm::distance(drawer.transform().position(), open), 0.0f, 1e-5f);
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        const float now = glm::distance(drawer.transform().position(), start);
        ASSERT_LE(now, last + 1e-5f) << "frame " << i;
        last = now;
    }
    EXPECT_NEAR(last, 0.0f, 1e-5f);
}

TEST_F(FurnitureTest, ACupboardDoorTurnsOnItsHingeAndWhatIsBehindItStays) {
    Cupboard& cupboard = Prop<Cupboard>("sideboard");
    const glm::vec3 potion = Object("CupboardPotion").transform.position();
    const glm::vec3 hinge = cupboard.transform().TransformPoint(cupboard.hinge.offset);
    EXPECT_FALSE(Prop<BoxCollider>("CupboardPotion").enabled());
    // A tap at what stands inside meets the shut door, which opens.
    TapAt(potion, {0.9f, 0.9f, 0.0f});
    EXPECT_TRUE(cupboard.isOpen);
    EXPECT_EQ(Uses("CupboardPotion"), 0);
    EXPECT_EQ(Played("cupboard"), 1u);
    Frames(1);
    EXPECT_FALSE(cupboard.furnitureCollider->enabled()) << "off while it turns";
    Seconds(Furniture::kTotalTime);
    EXPECT_TRUE(cupboard.furnitureCollider->enabled());
    EXPECT_NEAR(glm::distance(cupboard.transform().TransformPoint(cupboard.hinge.offset), hinge), 0.0f, 1e-4f);
    // Open, it stands out of the sideboard, square to it.
    EXPECT_NEAR(cupboard.transform().forward().z, 1.0f, 1e-4f);
    EXPECT_GT(cupboard.transform().position().x, 0.85f);
    EXPECT_NEAR(glm::distance(Object("CupboardPotion").transform.position(), potion), 0.0f, 1e-5f);
    TapAt(potion, {0.9f, 0.9f, 0.0f});
    EXPECT_EQ(Uses("CupboardPotion"), 1);

    // Shut again, the door is what a tap meets.
    TapAt(cupboard.transform().position() + glm::vec3(0, 0.45f, 0), {0.0f, 0.6f, -0.8f});
    EXPECT_FALSE(cupboard.isOpen);
    EXPECT_FALSE(Prop<BoxCollider>("CupboardPotion").enabled());
    Seconds(Furniture::kTotalTime);
    EXPECT_NEAR(glm::dot(cupboard.transform().rotation(), cupboard.startRotation), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(cupboard.transform().position(), cupboard.startPosition), 0.0f, 1e-4f);
}

TEST_F(FurnitureTest, AWardrobeOpensOnceAndForAll) {
    Wardrobe& wardrobe = Prop<Wardrobe>("wardrobe");
    const glm::vec3 bag = Object("WardrobeBag").transform.position();
    // The first tap at the bag meets the shut door, which opens.
    TapAt(bag, {-1.0f, 0.9f, 0.0f});
    EXPECT_EQ(Uses("WardrobeBag"), 0);
    EXPECT_EQ(wardrobe.gameObject().layer, Layers::Default);
    EXPECT_EQ(Played("fx", "cupboardOpen"), 1u);
    Seconds(Wardrobe::kOpenSeconds);
    const glm::quat opened = wardrobe.transform().rotation();
    EXPECT_NEAR(std::abs(glm::dot(wardrobe.transform().forward(), glm::vec3(0, 0, 1))), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Object("WardrobeBag").transform.position(), bag), 0.0f, 1e-5f);
    // From then on taps go past the door to the bag; the door never closes.
    TapAt(bag, {-1.0f, 0.9f, 0.0f});
    EXPECT_EQ(Uses("WardrobeBag"), 1);
    Seconds(Wardrobe::kOpenSeconds);
    EXPECT_NEAR(std::abs(glm::dot(opened, wardrobe.transform().rotation())), 1.0f, 1e-6f);
    EXPECT_EQ(Played("fx", "cupboardOpen"), 1u);
}

TEST_F(FurnitureTest, ASuitcaseTellsItsJournalEntryTheFirstTime) {
    Load([](std::string& level) {
        level.replace(level.find("  object node name=node_w"), 0,
                      "  object Suitcase name=case journal=SUITCASE at 5 0 2 rot 180\n");
    });
    const JournalData& entry = JournalData::Of(JournalEntryId::SUITCASE);
    const glm::vec3 at = Object("case").transform.position() + glm::vec3(0, 0.3f, 0);
    for (int i = 0; i < 3; ++i) TapAt(at, {0.0f, 0.5f, -0.8f});
    EXPECT_TRUE(entry.IsUnlocked());
    EXPECT_EQ(feedback, std::vector<std::string>{entry.GetShortText()}) << "told once";
    EXPECT_TRUE(Prop<Suitcase>("case").isOpen) << "opened, shut and opened again";
}

}  // namespace
}  // namespace ocels
