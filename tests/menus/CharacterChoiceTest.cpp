// The character and camera choice: the preview of the chosen character, the lock of what is
// not bought, the view switch and its file, and the day's allowance of gem videos.
#include "economy/StoreManager.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/store/SaveFile.h"
#include "menus/CharacterChoiceWindow.h"
#include "menus/third.h"
#include "tests/menus/MenusTest.h"

namespace ocels {
namespace {

using G = GlobalState;

class CharacterChoice : public test::MenusTest {
protected:
    void TearDown() override {
        Clock::SetFixed(std::nullopt);
        test::MenusTest::TearDown();
    }
    // A menu opened on `day` of some month, run long enough for the day check to finish.
    third& Launch(int year, int month, int day) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = 12;
        Clock::SetFixed(std::mktime(&t));
        engine.LoadSceneNow("Menu");
        Seconds(8.0f);
        return *scene().FindObjectOfType<third>(true);
    }
    GameObject* Named(const std::string& name) { return scene().FindIncludingInactive(name); }
    Button& Start() { return *Named("CharacterStartButton")->GetComponent<Button>(); }
};

TEST_F(CharacterChoice, TheChosenCharacterShowsAndIsLockedUntilBought) {
    third& choice = Launch(2026, 12, 30);
    Named("CharacterButton")->GetComponent<Button>()->Click();
    Frames(1);
    EXPECT_TRUE(Named(CharacterChoiceWindow::kName)->activeSelf());
    EXPECT_EQ(G::chchchc, charcter::female);
    EXPECT_TRUE(Named("Preview_female")->activeSelf());
    EXPECT_FALSE(Named("Preview_male")->activeSelf());
    EXPECT_TRUE(Start().interactable);
    // Back from the first character: the placeholder, never playable.
    Named("PreviousCharacter")->GetComponent<Button>()->Click();
    Frames(1);
    EXPECT_EQ(choice.tim[1], 17);
    EXPECT_EQ(G::chchchc, charcter::soon);
    EXPECT_FALSE(Start().interactable);
    EXPECT_TRUE(Named("BuyInStore")->activeSelf());
    // Around to the business man: locked until the store sells him.
    choice.click2(1);
    choice.click2(1);
    choice.click2(1);
    Frames(1);
    EXPECT_EQ(G::chchchc, charcter::BusinessMan);
    EXPECT_TRUE(Named("Preview_BusinessMan")->activeSelf());
    EXPECT_FALSE(Named("Preview_female")->activeSelf());
    EXPECT_FALSE(Start().interactable);
    // Stepping saves nothing; the start button saves the choice.
    EXPECT_EQ(SaveFile::Load<std::vector<int>>(third::kChoiceFile), std::nullopt);
    scene().FindObjectOfType<StoreManager>(true)->map(28);
    Frames(1);
    EXPECT_TRUE(Start().interactable);
    Start().Click();
    EXPECT_EQ(SaveFile::Load<std::vector<int>>(third::kChoiceFile), (std::vector<int>{1, 3, 2}));
    EXPECT_FALSE(Named(CharacterChoiceWindow::kName)->activeSelf());
    EXPECT_TRUE(Named("MenuCanvas")->activeSelf());
}

TEST_F(CharacterChoice, TheViewSwitchIsStoredAndReadBack) {
    third& choice = Launch(2026, 12, 30);
    EXPECT_EQ(G::mkmkmkmkm, cam::fps);
    choice.click();
    EXPECT_EQ(G::mkmkmkmkm, cam::tps);
    EXPECT_TRUE(Named("ThirdPersonMarker")->activeSelf());
    EXPECT_FALSE(Named("FirstPersonMarker")->activeSelf());
    EXPECT_EQ(SaveFile::Load<std::vector<int>>(third::kChoiceFile), (std::vector<int>{2, 1, 2}));
    G::mkmkmkmkm = cam::fps;
    Launch(2026, 12, 30);
    EXPECT_EQ(G::mkmkmkmkm, cam::tps);
}

TEST_F(CharacterChoice, TheGemVideoAllowanceComesBackOnANewDayOfTheMonth) {
    third* choice = &Launch(2026, 12, 30);
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>(third::kDaysFile), std::vector<std::string>{"30"});
    choice->UseGemVideo();
    choice->UseGemVideo();
    choice->UseGemVideo();  // a video past the allowance still pays; the count stays at 0
    EXPECT_EQ(choice->tim[2], 0);
    // The same day again: one entry, no new videos.
    choice = &Launch(2026, 12, 30);
    EXPECT_EQ(choice->tim[2], 0);
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>(third::kDaysFile), std::vector<std::string>{"30"});
    // The same day number of another month counts as the same day.
    choice = &Launch(2027, 1, 30);
    EXPECT_EQ(choice->tim[2], 0);
    // A new day: two videos again.
    choice = &Launch(2027, 1, 31);
    EXPECT_EQ(choice->tim[2], 2);
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>(third::kDaysFile), std::vector<std::string>{"31"});
    EXPECT_EQ(SaveFile::Load<std::vector<int>>(third::kChoiceFile), (std::vector<int>{1, 1, 2}));
}

}  // namespace
}  // namespace ocels
