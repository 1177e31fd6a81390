/*
 * Checks the difficulty drop-down in both directions. When the component is enabled it fills the
 * list with localised names and selects the entry for GlobalState's difficulty; when an entry is
 * picked it writes that difficulty back and reports the change. Numbers that match no difficulty
 * count as Normal either way.
 */
#include "menus/SetDifficulty.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "tests/rules/RulesFixture.h"

namespace ocels {
namespace {

class SetDifficultyTest : public test::RulesTest {
protected:
    SetDifficultyTest() {
        // The table is shared by the whole process, hence the destructor that empties it. The
        // exclamation marks tell these texts from the plain difficulty names.
        Localization::SetTable({{"DifficultyCasual", "Casual!"},
                                {"DifficultyEasy", "Easy!"},
                                {"DifficultyNormal", "Normal!"},
                                {"DifficultyHard", "Hard!"},
                                {"DifficultyNightmare", "Nightmare!"}});
    }
    ~SetDifficultyTest() override { Localization::SetTable({}); }

    // A menu with the drop-down; the component is enabled when the scene is built.
    void OpenMenu() {
        LoadScene([&](Scene& s) {
            auto& object = s.CreateObject("Difficulty");
            dropdown = &object.AddComponent<Dropdown>();
            setter = &object.AddComponent<SetDifficulty>();
            // Must be set inside the builder, because the component fills the drop-down as soon as
            // the scene is built.
            setter->dropdown = dropdown;
        });
    }
    Dropdown* dropdown = nullptr;
    SetDifficulty* setter = nullptr;
};

TEST_F(SetDifficultyTest, ShowsFiveLocalisedEntriesOnTheSelectedDifficulty) {
    GlobalState::difficulty = Difficulty::Hard;
    OpenMenu();
    EXPECT_EQ(dropdown->options,
              (std::vector<std::string>{"Casual!", "Easy!", "Normal!", "Hard!", "Nightmare!"}));
    EXPECT_EQ(dropdown->value(), 3);
    // Showing the selection is not a change.
    EXPECT_EQ(analytics.Count("Difficulty changed"), 0u);

    // Enabled again: still five entries.
    setter->SetEnabled(false);
    setter->SetEnabled(true);
    // Enabling has to replace the list; appending would give ten entries.
    EXPECT_EQ(dropdown->options.size(), 5u);
}

TEST_F(SetDifficultyTest, AStrayStoredValueShowsNormal) {
    GlobalState::difficulty = static_cast<Difficulty>(7);
    OpenMenu();
    EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(SetDifficultyTest, PickingAnEntryChangesTheSelectionAndReportsIt) {
    OpenMenu();
    // Goes through the drop-down, so the link from it to the component is covered too.
    dropdown->SetValue(4);
    EXPECT_EQ(GlobalState::difficulty, Difficulty::Nightmare);
    ASSERT_EQ(analytics.Count("Difficulty changed"), 1u);
    EXPECT_EQ(analytics.Last("Difficulty changed")->Param("Name"), AnalyticsValue(std::string("Nightmare")));

    // Not ignored: 9 overwrites the Nightmare picked before with Normal, and the report carries
    // the corrected name.
    setter->ChangeDifficulty(9);
    EXPECT_EQ(GlobalState::difficulty, Difficulty::Normal);
    EXPECT_EQ(analytics.Last("Difficulty changed")->Param("Name"), AnalyticsValue(std::string("Normal")));
}

TEST(SetDifficultyMapping, OutOfRangeGivesNormal) {
    // Entry positions equal the enum's values, so reordering either one breaks the mapping.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(SetDifficulty::IntToEnum(i), static_cast<Difficulty>(i));
        EXPECT_EQ(SetDifficulty::EnumToInt(static_cast<Difficulty>(i)), i);
    }
    // -1 and 5 lie directly outside the valid range of 0 to 4.
    for (int stray : {-1, 5, 7, 1000}) {
        EXPECT_EQ(SetDifficulty::IntToEnum(stray), Difficulty::Normal);
        EXPECT_EQ(SetDifficulty::EnumToInt(static_cast<Difficulty>(stray)), 2);
    }
}

}  // namespace
}  // namespace ocels
