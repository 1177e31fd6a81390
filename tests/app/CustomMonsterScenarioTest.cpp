// The custom monster as a player makes it: a picture dropped onto the menu's editor, then a
// Mansion game in which Rizuzi wears it on its mask (the mask's texture in the dump) and
// kills with it on.
#include "tests/app/ScenarioDumps.h"

namespace ocels {
namespace {

const nlohmann::json* Rizuzi(const nlohmann::json& dump) {
    for (const auto& m : dump["monsters"])
        if (m["name"] == "Enemy_Rizuzi") return &m;
    return nullptr;
}

TEST(CustomMonsterScenario, RizuziWearsThePictureDroppedOnTheEditor) {
    test::TempDir data("ocels-custom-monster");
    auto dumps = test::RunScenarioDumpsIn(data.path().string(), "custom_monster.txt", 4);
    ASSERT_EQ(dumps.size(), 2u);
    for (const auto& dump : dumps) {
        EXPECT_EQ(dump["scene"], "Mansion");
        const nlohmann::json* rizuzi = Rizuzi(dump);
        ASSERT_NE(rizuzi, nullptr);
        EXPECT_EQ((*rizuzi)["objectActive"], true);
        ASSERT_TRUE(rizuzi->contains("mask"));
        EXPECT_EQ((*rizuzi)["mask"]["active"], true);
        EXPECT_EQ((*rizuzi)["mask"]["texture"], "ocels_custom_mask");
        EXPECT_EQ((*rizuzi)["mask"]["scale"], nlohmann::json({1.0, 1.0}));
    }
    EXPECT_EQ(Rizuzi(dumps[1])->at("state"), "Attack");
    // The picture was kept as the mask file in the data folder.
    EXPECT_TRUE(std::filesystem::exists(data.path() / "ocels_custom_mask.png"));
}

}  // namespace
}  // namespace ocels
