// The transit screen's downloaders: the first entry of a level in a run opens the scene its
// bundle carries; a bundle that cannot be had is shown with a way back to the menu.
#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/ContentBundles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/level/LevelScenes.h"
#include "menus/AssetBundleSceneLoader2.h"
#include "tests/menus/MenusTest.h"

#include <fstream>

namespace ocels {
namespace {

using G = GlobalState;
namespace fs = std::filesystem;

// Checks the download of level bundles, from the progress text to the scene that opens. The
// fixture packs and signs a bundle into a local folder, points the bundle address at that folder
// and enters a level through the PostGameAd scene. One test follows a download and then a second
// entry without the server; another has no bundle to fetch and follows the error panel back to the
// menu.
TEST(AssetBundleSceneLoader2Text, CountsInTwoDigitsThenSaysLoading) {
    // The percentage is cut, not rounded: 7.4 gives 07, 42.9 gives 42 and 99.99 still gives 99, so
    // "Loading" waits for the full 100.
    struct Case {
        float percent;
        const char* text;
    } cases[] = {{0, "Downloading Map  00%"},  {7.4f, "Downloading Map  07%"}, {42.9f, "Downloading Map  42%"},
                 {99.99f, "Downloading Map  99%"}, {100, "Loading"}};
    for (const auto& c : cases) EXPECT_EQ(AssetBundleSceneLoader2::ProgressText(c.percent), c.text) << c.percent;
}

class LevelDownload : public test::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The bundles are signed by this test's own signer, so its public key has to be set before
        // one is fetched.
        ContentBundles::SetPublicKey(signer.PublicKey());
        ContentBundles::SetAddress("file://" + (data.path() / "server").string());
        RegisterGame(GamePart::Downloads);
    }
    void TearDown() override {
        ContentBundles::SetAddress({});
        MenusTest::TearDown();
    }
    // Creates the server folder as well, so a test that does not publish has no folder there at
    // all.
    void Publish(const std::string& level) {
        std::string error;
        auto bytes = BundleArchive::Pack(level, AssetBundleSceneLoader2::kBundleVersion,
                                         {{level + ".level", "level " + level + "\n"}}, signer, error);
        ASSERT_TRUE(bytes) << error;
        fs::create_directories(data.path() / "server");
        // The stream is a temporary and closes at the end of the statement, so the bundle is
        // complete before a level is entered.
        std::ofstream(data.path() / "server" / (level + ".bundle"), std::ios::binary) << *bytes;
    }
    // Sets the level first, because the transit scene picks its downloader by it; the three frames
    // let the download and the scene change run.
    void Enter(Level level) {
        G::level = level;
        G::inLevel = false;
        engine.LoadSceneNow("PostGameAd");
        Frames(3);
    }

    BundleSigner signer = BundleSigner::Generate();
};

TEST_F(LevelDownload, TheFirstEntryOpensTheBundlesSceneAndLaterOnesOpenItByName) {
    Publish("Schoolv2");
    Enter(Level::Schoolv2);
    EXPECT_EQ(Active(), "Schoolv2");
    const fs::path opened = LevelScenes::PathOf("Schoolv2");
    EXPECT_EQ(opened.filename(), "Schoolv2.level");
    EXPECT_NE(opened.string().find("bundles"), std::string::npos) << opened << " is not the cached bundle";
    // The flag marks this level as fetched in this run, which is why the next entry can do without
    // the server.
    EXPECT_TRUE(PostGameAd::map6);

    // Later entries in the run open the scene by name, with nothing to fetch.
    fs::remove_all(data.path() / "server");
    Enter(Level::Schoolv2);
    EXPECT_EQ(Active(), "Schoolv2");
}

TEST_F(LevelDownload, AMissingBundleSaysWhyAndLeadsBackToTheMenu) {
    // Nothing was published, so the fetch fails and the transit scene stays active with the error
    // panel up.
    Enter(Level::DesertedForest);
    ASSERT_EQ(Active(), "PostGameAd");
    auto& loader = *scene().FindIncludingInactive("DesertedForestLoader")->GetComponent<AssetBundleSceneLoader2>();
    GameObject* panel = loader.errorPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_NE(loader.errorText->text.find("cannot be fetched"), std::string::npos) << loader.errorText->text;
    const auto* sent = analytics.Last("Level download failed");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(std::get<std::string>(*sent->Param("Level")), "DesertedForest");
    EXPECT_FALSE(PostGameAd::map10) << "the next entry tries the download again";

    panel->transform.Find("BackToMenu")->gameObject().GetComponent<Button>()->Click();
    Frames(2);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_FALSE(G::inLevel);
}

}  // namespace
}  // namespace ocels
