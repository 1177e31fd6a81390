#include "rules/GameConfig.h"
#include "rules/LevelConfig.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

using D = Difficulty;

struct SpeedRow {
    Platform platform;
    Enemy enemy;
    std::array<std::array<float, 2>, 5> speeds;  // Casual..Nightmare
};

constexpr std::array<std::array<float, 2>, 5> kStandard{{{0.5f, 1.0f}, {1.0f, 1.7f}, {1.5f, 2.5f}, {3.0f, 4.5f}, {3.5f, 5.5f}}};
constexpr std::array<std::array<float, 2>, 5> kCharlie{{{0.6f, 1.1f}, {1.2f, 1.9f}, {1.7f, 2.7f}, {3.2f, 4.7f}, {4.2f, 6.2f}}};

const std::vector<SpeedRow> kSpeeds{
    {Platform::Mobile, Enemy::Rizuzi, kStandard},
    {Platform::Mobile, Enemy::Charlie, kCharlie},
    {Platform::Mobile, Enemy::Dog, kStandard},
    {Platform::Mobile, Enemy::Sandbox, kStandard},
    {Platform::Mobile, Enemy::Custom, kStandard},
    {Platform::Mobile, Enemy::Double, kStandard},
    // The further kinds: node walkers at Rizuzi's pace, portal travellers at Charlie's.
    {Platform::Mobile, Enemy::Witch, kStandard},
    {Platform::Mobile, Enemy::sceleton, kStandard},
    {Platform::Mobile, Enemy::Sorcerer, kCharlie},
    {Platform::Mobile, Enemy::GhostW, kCharlie},
    {Platform::Mobile, Enemy::Scarecrow, kStandard},
    {Platform::Mobile, Enemy::Scorpion, kStandard},
    {Platform::Mobile, Enemy::Demon, kCharlie},
    {Platform::Mobile, Enemy::Rat, kStandard},
    {Platform::Mobile, Enemy::Freak, kStandard},
    {Platform::Mobile, Enemy::Ocel, kCharlie},
    {Platform::Mobile, Enemy::lady, kStandard},
    {Platform::Mobile, Enemy::Doctor, kStandard},
    {Platform::PC, Enemy::Rizuzi, {{{0.5f, 2.5f}, {2.5f, 4.5f}, {3.5f, 5.5f}, {5.0f, 7.0f}, {6.0f, 8.0f}}}},
    {Platform::PC, Enemy::Charlie, {{{0.6f, 1.0f}, {1.2f, 1.7f}, {1.7f, 2.5f}, {3.2f, 4.5f}, {4.2f, 5.5f}}}},
    {Platform::PC, Enemy::Dog, kStandard},
};

TEST(GameConfig, EverySpeedRowAndNoOthers) {
    size_t rows = 0;
    for (auto& [platform, monsters] : GameConfig::enemySpeed()) rows += monsters.size();
    EXPECT_EQ(rows, kSpeeds.size());
    for (const auto& row : kSpeeds)
        for (int d = 0; d < 5; ++d) {
            auto speeds = GameConfig::GetEnemySpeed(row.platform, row.enemy, static_cast<D>(d));
            ASSERT_TRUE(speeds) << ToString(row.platform) << " " << ToString(row.enemy) << " " << d;
            // Exact float equality: the table holds the floats nearest the written numbers.
            EXPECT_EQ((*speeds)[0], row.speeds[d][0]);
            EXPECT_EQ((*speeds)[1], row.speeds[d][1]);
        }
}

TEST(GameConfig, FloorCapsBagsToCollectAndTimeKeys) {
    struct Case {
        Level level;
        std::array<std::array<int, 3>, 5> caps;
        std::string keyPrefix;
    };
    const std::array<int, 3> full{12, 6, 12};
    const std::vector<Case> cases{
        {Level::Mansion, {full, full, full, full, full}, "MANSION"},
        {Level::Hospital, {{{8, 6, 8}, {7, 5, 7}, {10, 6, 9}, full, full}}, "HOSPITAL"},
        // School keeps its own row but shares Mansion's best-time keys.
        {Level::School, {full, full, full, full, full}, "MANSION"},
    };
    const std::array<std::string, 5> suffix{"_CASUAL_TIME", "_EASY_TIME", "_NORMAL_TIME", "_HARD_TIME", "_NIGHTMARE_TIME"};
    const std::array<int, 5> toCollect{6, 12, 20, 30, 30};
    EXPECT_EQ(GameConfig::bagsToActivateConfig().size(), cases.size());
    EXPECT_EQ(GameConfig::bestScorePlayerPrefsKey().size(), cases.size());
    for (const auto& c : cases)
        for (int d = 0; d < 5; ++d) {
            auto caps = GameConfig::GetBagsToActivate(c.level, static_cast<D>(d));
            ASSERT_TRUE(caps);
            EXPECT_TRUE(std::equal(caps->begin(), caps->end(), c.caps[d].begin())) << ToString(c.level) << d;
            EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(static_cast<D>(d), c.level).value(), c.keyPrefix + suffix[d]);
            EXPECT_EQ(GameConfig::GetBagsToCollect(static_cast<D>(d)).value(), toCollect[d]);
        }
    EXPECT_EQ(GameConfig::GetBestScorePlayerPrefsKey(D::Hard, Level::School).value(), "MANSION_HARD_TIME");
}

TEST(GameConfig, MissingRowsAreKeyNotFound) {
    EXPECT_FALSE(GameConfig::GetEnemySpeed(Platform::Switch, Enemy::Rizuzi, D::Normal));
    EXPECT_FALSE(GameConfig::GetEnemySpeed(Platform::PC, Enemy::Sandbox, D::Normal));
    EXPECT_FALSE(GameConfig::GetBagsToActivate(Level::FOREST, D::Normal));
    EXPECT_FALSE(GameConfig::GetBestScorePlayerPrefsKey(D::Normal, Level::Prison));
    EXPECT_FALSE(GameConfig::GetBagsToCollect(static_cast<D>(7)));
    for (int e = static_cast<int>(Enemy::Witch); e <= static_cast<int>(Enemy::Doctor); ++e)
        EXPECT_FALSE(GameConfig::GetEnemySpeed(Platform::PC, static_cast<Enemy>(e), D::Easy)) << e;

    auto r = GameConfig::GetEnemySpeed(Platform::Switch, Enemy::Rizuzi, D::Normal);
    EXPECT_EQ(r.error().table, "enemySpeed");
    EXPECT_EQ(r.error().key, "Switch/Rizuzi/Normal");
}

TEST(GameConfig, LookupsShareOneArrayPerEntry) {
    auto a = GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Rizuzi, D::Normal).value();
    auto b = GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Rizuzi, D::Normal).value();
    EXPECT_EQ(a.data(), b.data());
    // Equal numbers, different entries: each has its own array.
    auto dog = GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Dog, D::Normal).value();
    EXPECT_NE(a.data(), dog.data());
    auto caps1 = GameConfig::GetBagsToActivate(Level::Mansion, D::Easy).value();
    auto caps2 = GameConfig::GetBagsToActivate(Level::Mansion, D::Easy).value();
    EXPECT_EQ(caps1.data(), caps2.data());
    EXPECT_NE(caps1.data(), GameConfig::GetBagsToActivate(Level::Mansion, D::Casual).value().data());
}

TEST(LevelConfig, ResolvesEveryTableForASelection) {
    auto config = LevelConfig::Create(D::Easy, Level::Hospital, Platform::Mobile, Enemy::Charlie);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->difficulty, D::Easy);
    EXPECT_EQ(config->level, Level::Hospital);
    EXPECT_EQ(config->platform, Platform::Mobile);
    EXPECT_EQ(config->GetBagsToActivate()[0], 7);
    EXPECT_EQ(config->GetBagsToActivate()[1], 5);
    EXPECT_EQ(config->GetBagsToActivate()[2], 7);
    EXPECT_EQ(config->GetBagsToCollect(), 12);
    EXPECT_EQ(config->GetBestScorePlayerPrefsKey(), "HOSPITAL_EASY_TIME");
    EXPECT_EQ(config->GetEnemySpeed()[0], 1.2f);
    EXPECT_EQ(config->GetEnemySpeed()[1], 1.9f);
    // The record's arrays are the table's own.
    EXPECT_EQ(config->GetEnemySpeed().data(),
              GameConfig::GetEnemySpeed(Platform::Mobile, Enemy::Charlie, D::Easy).value().data());
}

TEST(LevelConfig, StoresMobileButUsesThePlatformPassedForSpeeds) {
    auto config = LevelConfig::Create(D::Normal, Level::Mansion, Platform::PC, Enemy::Rizuzi);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->platform, Platform::Mobile);
    EXPECT_EQ(config->GetEnemySpeed()[0], 3.5f);
    EXPECT_EQ(config->GetEnemySpeed()[1], 5.5f);
}

TEST(LevelConfig, AnyMissingRowFailsTheWholeRecord) {
    auto forest = LevelConfig::Create(D::Normal, Level::FOREST, Platform::Mobile, Enemy::Rizuzi);
    ASSERT_FALSE(forest);
    EXPECT_EQ(forest.error().table, "bagsToActivateConfig");
    auto witch = LevelConfig::Create(D::Normal, Level::Mansion, Platform::PC, Enemy::Witch);
    ASSERT_FALSE(witch);
    EXPECT_EQ(witch.error().table, "enemySpeed");
    EXPECT_FALSE(LevelConfig::Create(D::Normal, Level::Mansion, Platform::Switch, Enemy::Rizuzi));
}

}  // namespace
}  // namespace ocels
