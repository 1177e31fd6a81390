/*
 * Tests widgets through direct calls, without pointer or key input, and the lookup of localized
 * terms. Widgets are created in an empty scene and report changes through callbacks that count
 * calls or keep the last index.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "tests/support/EngineFixture.h"

namespace ocels {
namespace {

using Widgets = test::EngineTest;

TEST_F(Widgets, ButtonClicksOnlyWhenInteractableAndActive) {
    LoadScene();
    auto& b = scene().CreateObject("Play").AddComponent<Button>();
    int clicks = 0;
    b.AddListener([&] { clicks++; });
    b.Click();
    b.interactable = false;
    b.Click();
    b.interactable = true;
    b.gameObject().SetActive(false);
    b.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ValuesAreClampedAndNotifyOnlyOnChange) {
    LoadScene();
    auto& o = scene().CreateObject("W");
    auto& slider = o.AddComponent<Slider>();
    auto& drop = o.AddComponent<Dropdown>();
    auto& carousel = o.AddComponent<Carousel>();
    // Starts at -1, which is no valid index, so an unexpected callback would show.
    int sliderCalls = 0, dropCalls = 0, lastIndex = -1;
    slider.onValueChanged.push_back([&](float) { sliderCalls++; });
    drop.onValueChanged.push_back([&](int) { dropCalls++; });
    carousel.onItemChanged.push_back([&](int i) { lastIndex = i; });
    slider.SetValue(2.0f);
    // Both 2.0 and 1.5 clamp to 1.0, so the second call changes nothing and does not notify.
    slider.SetValue(1.5f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_EQ(sliderCalls, 1);
    drop.AddOptions({"a", "b", "c"});
    // Clamped to the last of the three options, index 2, so the options must be added first.
    drop.SetValue(9);
    EXPECT_EQ(drop.value(), 2);
    EXPECT_EQ(dropCalls, 1);
    carousel.items = {"x", "y"};
    carousel.Previous();
    EXPECT_EQ(lastIndex, -1) << "no wrap: stays at the first item";
    carousel.wrap = true;
    // At index 0 with two items, wrapping backwards lands on index 1.
    carousel.Previous();
    EXPECT_EQ(lastIndex, 1);
}

TEST(LocalizationTest, MissingTermShowsTheTermAndIsLoggedOnce) {
    Localization::SetTable({{"KeyFound", "You found a key"}});
    // Must exist before the lookups, since it counts what is logged while it is alive.
    Log::Capture log;
    EXPECT_EQ(Localization::Get("KeyFound"), "You found a key");
    EXPECT_EQ(Localization::Get("NoSuchTerm"), "NoSuchTerm");
    EXPECT_EQ(Localization::Get("NoSuchTerm"), "NoSuchTerm");
    EXPECT_EQ(log.Count("NoSuchTerm"), 1u);
}

TEST(LocalizationTest, TheEnglishTableLoads) {
    // The path is built from the source directory, so the test does not depend on where it is run.
    ASSERT_TRUE(Localization::Load(std::string(OCELS_SOURCE_DIR) + "/assets/i18n/en.json"));
    EXPECT_TRUE(Localization::Has("DifficultyNormal"));
}

}  // namespace
}  // namespace ocels
