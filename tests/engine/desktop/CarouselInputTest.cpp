// The carousels under the pointer and the keys, without a window: a swipe of a quarter of
// the row turns it one entry (and its release clicks no arrow), the arrow keys turn the
// focused row and move the focus between rows, and a button's own shortcut comes first.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "engine/desktop/WidgetInput.h"
#include "tests/support/EngineFixture.h"

namespace ocels {
namespace {

class CarouselInput : public test::EngineTest {
protected:
    void SetUp() override {
        LoadScene([this](Scene& s) {
            auto& root = s.CreateObject("Canvas");
            root.AddComponent<Canvas>();
            for (int i = 0; i < 2; ++i) {
                Carousel& c = s.CreateObject("Row" + std::to_string(i), &root.transform).AddComponent<Carousel>();
                c.rect = {200, 200.0f + 300.0f * static_cast<float>(i), 800, 200};
                c.items = {"a", "b", "c", "d"};
                rows[i] = &c;
            }
            Button& b = s.CreateObject("Next", &root.transform).AddComponent<Button>();
            b.rect = {1200, 200, 300, 100};
            b.shortcut = "RightArrow";
            b.interactable = false;
            b.AddListener([this] { ++clicks; });
            button = &b;
        });
        input.Refresh(scene(), 1920, 1080);
    }
    WidgetPointerState state;
    WidgetInput input{state};
    Carousel* rows[2] = {};
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(CarouselInput, ASwipeTurnsTheRowAndItsReleaseClicksNoArrow) {
    // Down on the left arrow's quarter, pulled left by 450 px (two quarters of 800), released there.
    ASSERT_TRUE(input.PointerDown(scene(), {300, 300}));
    input.PointerMove({100, 300});
    EXPECT_EQ(rows[0]->index(), 1);
    input.PointerMove({-150, 300});
    EXPECT_EQ(rows[0]->index(), 2);
    input.PointerUp(scene(), {-150, 300});
    EXPECT_EQ(rows[0]->index(), 2);
    // Dragged back to the right: the entries come back.
    ASSERT_TRUE(input.PointerDown(scene(), {500, 300}));
    input.PointerMove({720, 300});
    input.PointerUp(scene(), {720, 300});
    EXPECT_EQ(rows[0]->index(), 1);
    // A plain click on the right arrow still turns it.
    input.PointerDown(scene(), {950, 300});
    input.PointerUp(scene(), {950, 300});
    EXPECT_EQ(rows[0]->index(), 2);
}

TEST_F(CarouselInput, ArrowKeysTurnTheFocusedRowAndMoveBetweenRows) {
    EXPECT_TRUE(input.Shortcut(scene(), "RightArrow"));  // the disabled button lets the key through
    EXPECT_EQ(rows[0]->index(), 1);
    EXPECT_TRUE(input.Shortcut(scene(), "DownArrow"));
    EXPECT_TRUE(input.Shortcut(scene(), "RightArrow"));
    EXPECT_TRUE(input.Shortcut(scene(), "RightArrow"));
    EXPECT_EQ(rows[1]->index(), 2);
    EXPECT_TRUE(input.Shortcut(scene(), "DownArrow"));  // the last row stays focused
    EXPECT_TRUE(input.Shortcut(scene(), "LeftArrow"));
    EXPECT_EQ(rows[1]->index(), 1);
    EXPECT_EQ(rows[0]->index(), 1);
    EXPECT_FALSE(input.Shortcut(scene(), "Tab"));
    // A button that answers the key takes it first.
    button->interactable = true;
    EXPECT_TRUE(input.Shortcut(scene(), "RightArrow"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rows[1]->index(), 1);
}

}  // namespace
}  // namespace ocels
