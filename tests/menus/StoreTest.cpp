// The menu's store: the owned-items list kept in its file, the window's padlocks and
// labels, the bundles, coin and gem purchases, the gem video and its daily allowance, the
// skull items; and the level choice's cells and Play, which read the same list.
#include "economy/CoinsManager.h"
#include "economy/Newskull2.h"
#include "economy/Store.h"
#include "economy/StoreManager.h"
#include "economy/newSkull.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAds.h"
#include "engine/store/SaveFile.h"
#include "engine/store/SecurePrefs.h"
#include "game/AdsInitializer.h"
#include "menus/ChooseLevelManager.h"
#include "menus/LevelScrollViewCell.h"
#include "menus/third.h"
#include "rules/Messages.h"
#include "tests/menus/MenusTest.h"

namespace ocels {
namespace {

using G = GlobalState;

class StoreTest : public test::MenusTest {
protected:
    void SetUp() override {
        test::MenusTest::SetUp();
        // The menu's rewarded videos come from the game's folder, as the game boots them.
        MenuScenes::Extend("Menu", "store-test-ads", [](Scene& s) { s.CreateObject("Ads").AddComponent<AdsInitializer>(); });
    }
    void TearDown() override {
        MenuScenes::Extend("Menu", "store-test-ads", {});
        test::MenusTest::TearDown();
    }
    void OpenMenu() {
        engine.LoadSceneNow("Menu");
        Frames(1);
    }
    GameObject* Named(const std::string& name) { return scene().FindIncludingInactive(name); }
    bool Shown(const std::string& name) {
        GameObject* o = Named(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    }
    Button& ButtonNamed(const std::string& name) { return *Named(name)->GetComponent<Button>(); }
    StoreManager& Store() { return *scene().FindObjectOfType<StoreManager>(true); }
    ocels::Store& Gems() { return *scene().FindObjectOfType<ocels::Store>(true); }
    void Page(int page) {
        Named("StorePages")->GetComponent<Carousel>()->SetIndex(page);
        Frames(1);
    }
    FakeAds ads;
    ScopedEngineServices fakes{EngineServices::Installed().With(&ads)};
};

TEST_F(StoreTest, TheOwnedListStartsFromTheSceneAndLivesInItsFile) {
    OpenMenu();
    EXPECT_EQ(Store().buy, std::vector<bool>(48, false));
    EXPECT_FALSE(std::filesystem::exists(SaveFile::PathOf(StoreManager::kFile)));  // nothing saved before a change
    Store().map(27);
    auto saved = SaveFile::Load<std::vector<bool>>(StoreManager::kFile);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 48u);
    EXPECT_TRUE((*saved)[27]);
    // The next menu reads it back; the list is the game's owned-items list while it runs.
    OpenMenu();
    EXPECT_TRUE(Store().buy[27]);
    EXPECT_TRUE(ChooseLevelManager::IsLevelUnlocked("garge"));
    EXPECT_EQ(&OwnedItems::Current(), static_cast<OwnedItems*>(&Store()));
}

TEST_F(StoreTest, TheWindowShowsPadlocksUntilBoughtAndTheBundlesOwnTheirItems) {
    // The results' store button comes back to the menu with the store open.
    G::goToStore = true;
    OpenMenu();
    EXPECT_TRUE(Shown("StoreWindow"));
    EXPECT_FALSE(G::goToStore);
    ButtonNamed("CloseStoreButton").Click();
    EXPECT_FALSE(Shown("StoreWindow"));
    ButtonNamed("StoreButton").Click();
    Frames(1);
    EXPECT_TRUE(Shown("StoreWindow"));
    EXPECT_TRUE(Shown("Padlock0"));
    EXPECT_FALSE(Shown("Unlocked0"));
    // The level bundle: every level but oldcity and garage, seen in the frames after.
    Store().map(StoreManager::kLevelBundle);
    Frames(2);
    for (int i : {0, 1, 2, 14, 17, 18, 19, 20, 21, 22, 23}) EXPECT_TRUE(Store().IsOwned(i)) << i;
    EXPECT_FALSE(Store().IsOwned(26));
    EXPECT_FALSE(Store().IsOwned(27));
    EXPECT_FALSE(Shown("Padlock0"));
    EXPECT_TRUE(Shown("Unlocked0"));
    EXPECT_FALSE(Shown("BuyWithCoins0"));
    // The monster bundle stops at the Ocel.
    Store().map(StoreManager::kMonsterBundle);
    Frames(1);
    for (int i = 3; i <= 9; ++i) EXPECT_TRUE(Store().IsOwned(i)) << i;
    for (int i : {10, 11, 12}) EXPECT_FALSE(Store().IsOwned(i)) << i;
    // What the bundles set is saved with the next change.
    Store().map(40);
    auto saved = SaveFile::Load<std::vector<bool>>(StoreManager::kFile);
    EXPECT_TRUE((*saved)[9] && (*saved)[23] && (*saved)[40]);
}

TEST_F(StoreTest, CoinsBuyALevelWhoseCellDropsItsPadlockAndPlayOpens) {
    SecurePrefs::SetInt("COINS", 350);
    OpenMenu();
    ButtonNamed("PlayButton").Click();
    auto& choice = ChooseLevelManager::Instance();
    Carousel& levels = *Named("LevelCarousel")->GetComponent<Carousel>();
    levels.SetIndex(ChooseLevelManager::LevelIndex("FOREST"));
    Frames(1);
    auto* cell = Named("LevelCarouselCell")->GetComponent<LevelScrollViewCell>();
    EXPECT_TRUE(cell->padlock->activeSelf());
    EXPECT_FALSE(choice.playAvailable());
    EXPECT_FALSE(ButtonNamed("StartButton").interactable);
    // The store from the level choice; the forest costs 300 of the 350.
    ButtonNamed("LevelStoreButton").Click();
    Frames(1);
    EXPECT_FALSE(Shown("ChooseLevelWindow"));
    EXPECT_FALSE(ButtonNamed("BuyWithCoins1").interactable);  // the factory's 500 is too dear
    ButtonNamed("BuyWithCoins0").Click();
    Frames(1);
    EXPECT_EQ(SecurePrefs::GetInt("COINS", 0), 50);
    EXPECT_TRUE(Store().IsOwned(0));
    // Not enough coins for the next: the notice for 3 s and nothing bought.
    Store().BuyWithCoins("snow");
    EXPECT_TRUE(Shown("NotEnoughCoins"));
    Seconds(3.1f);
    EXPECT_FALSE(Shown("NotEnoughCoins"));
    EXPECT_FALSE(Store().IsOwned(1));
    ButtonNamed("CloseStoreButton").Click();
    ButtonNamed("PlayButton").Click();
    levels.SetIndex(0);
    levels.SetIndex(ChooseLevelManager::LevelIndex("FOREST"));
    Frames(1);
    EXPECT_EQ(cell->elemName, "FOREST");
    EXPECT_FALSE(cell->padlock->activeSelf());
    EXPECT_TRUE(ButtonNamed("StartButton").interactable);
    EXPECT_EQ(G::level, Level::FOREST);
}

TEST_F(StoreTest, ACellDropsItsPadlockOnlyForItsOwnNameAndSchoolIsComingSoon) {
    OpenMenu();
    ButtonNamed("PlayButton").Click();
    auto* cell = Named("MonsterCarouselCell")->GetComponent<LevelScrollViewCell>();
    Named("MonsterCarousel")->GetComponent<Carousel>()->SetIndex(ChooseLevelManager::EnemyIndex("Witch"));
    cell->UpdateContent({"", 5, "Witch", "", ContentType::Enemy});
    EXPECT_TRUE(cell->padlock->activeSelf());
    MessageBus::Post(Messages::PRODUCT_UNLOCKED, std::string("witch"));
    EXPECT_TRUE(cell->padlock->activeSelf());
    MessageBus::Post(Messages::PRODUCT_UNLOCKED, std::string("Witch"));
    EXPECT_FALSE(cell->padlock->activeSelf());

    auto* level = Named("LevelCarouselCell")->GetComponent<LevelScrollViewCell>();
    Named("LevelCarousel")->GetComponent<Carousel>()->SetIndex(ChooseLevelManager::LevelIndex("SCHOOL"));
    Frames(1);
    EXPECT_TRUE(level->padlock->activeSelf());
    EXPECT_EQ(level->label->text, Localization::Get("moreLevelsComingSoon"));
    EXPECT_FALSE(ButtonNamed("StartButton").interactable);
    EXPECT_EQ(G::level, Level::Mansion);
}

TEST_F(StoreTest, GemsFromTheVideoBuyACharacterWithinTheDaysAllowance) {
    OpenMenu();
    Seconds(0.5f);
    ButtonNamed("StoreButton").Click();
    Frames(1);
    EXPECT_EQ(Gems().myj, 0);
    EXPECT_TRUE(Shown("GemVideoButton"));
    Page(2);  // the characters
    // Too few gems: the shop's error, and the balance saved as it was.
    ButtonNamed("BuyWithGems28").Click();
    EXPECT_TRUE(Shown("NotEnoughGems"));
    EXPECT_FALSE(Store().IsOwned(28));
    EXPECT_EQ(SaveFile::Load<int>(ocels::Store::kFile), 0);
    for (int video = 0; video < 2; ++video) {
        ButtonNamed("GemVideoButton").Click();
        ASSERT_TRUE(ads.FinishShow(AdsShowResult::Completed));
        Frames(1);
    }
    EXPECT_EQ(Gems().myj, 10);
    EXPECT_EQ(SaveFile::Load<int>(ocels::Store::kFile), 10);
    // Two videos a day: the button gives way to "tomorrow".
    EXPECT_EQ(SaveFile::Load<std::vector<int>>(third::kChoiceFile), (std::vector<int>{1, 1, 0}));
    EXPECT_FALSE(Shown("GemVideoButton"));
    EXPECT_TRUE(Shown("GemVideoLater"));
    // Exactly the price leaves nothing.
    Gems().myj = 5;
    ButtonNamed("BuyWithGems28").Click();
    EXPECT_EQ(Gems().myj, 0);
    EXPECT_TRUE(Store().IsOwned(28));
    EXPECT_EQ(Named("BuyWithGems28")->transform.children().front()->gameObject().GetComponent<Text>()->text, "5 Gems");
}

TEST_F(StoreTest, TenSkullsOfAKindBuyTheirItem) {
    OpenMenu();
    Store().OpenStore(3);  // the page of bundles and skull items
    Frames(1);
    Newskull2::skulls = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ButtonNamed("BuyWithSkulls43").Click();
    EXPECT_FALSE(Store().IsOwned(43));
    Newskull2::skulls.push_back(10);
    ButtonNamed("BuyWithSkulls43").Click();
    EXPECT_TRUE(Store().IsOwned(43));
    newSkull::skulls2 = {1};
    ButtonNamed("BuyWithSkulls44").Click();
    EXPECT_FALSE(Store().IsOwned(44));
    // The menu's lines: the count and whether the current level's skull is owned.
    G::level = Level::Mansion;
    Frames(1);
    EXPECT_EQ(Named("RizuziSkulls")->GetComponent<Text>()->text, "10/10");
    EXPECT_EQ(Named("RizuziSkullHere")->GetComponent<Text>()->text, "1/1");
    EXPECT_EQ(Named("CharlieSkulls")->GetComponent<Text>()->text, "1/10");
    G::level = Level::Hospital;
    Frames(1);
    EXPECT_EQ(Named("CharlieSkullHere")->GetComponent<Text>()->text, "0/1");
    Newskull2::skulls.clear();
    newSkull::skulls2.clear();
}

}  // namespace
}  // namespace ocels
