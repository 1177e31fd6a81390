#include "rules/Enumerations.h"
#include "rules/Messages.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

TEST(Enumerations, NamesAreTheGameTexts) {
    EXPECT_EQ(ToString(Enemy::Rizuzi), "Rizuzi");
    EXPECT_EQ(ToString(Enemy::sceleton), "sceleton");
    EXPECT_EQ(ToString(Enemy::Doctor), "Doctor");
    EXPECT_EQ(ToString(Level::Mansion), "Mansion");
    EXPECT_EQ(ToString(Level::garge), "garge");
    EXPECT_EQ(ToString(Level2::Prison), "Prison");
    EXPECT_EQ(ToString(Difficulty::Normal), "Normal");
    EXPECT_EQ(ToString(Mode::STANDARD), "STANDARD");
    EXPECT_EQ(ToString(Platform::PC), "PC");
    EXPECT_EQ(ToString(cam::tps), "tps");
    EXPECT_EQ(ToString(charcter::female), "female");
    // A number from outside the enumeration stays readable.
    EXPECT_EQ(ToString(static_cast<Difficulty>(7)), "7");
}

TEST(Enumerations, ParseRoundTripsEveryName) {
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(ParseEnum<Level>(ToString(static_cast<Level>(i))), static_cast<Level>(i));
        EXPECT_EQ(ParseEnum<Enemy>(ToString(static_cast<Enemy>(i))), static_cast<Enemy>(i));
    }
    EXPECT_EQ(ParseEnum<Difficulty>("Nightmare"), Difficulty::Nightmare);
    EXPECT_EQ(ParseEnum<Mode>("PIXEL"), Mode::PIXEL);
    EXPECT_FALSE(ParseEnum<Mode>("pixel"));  // names are exact
    EXPECT_FALSE(ParseEnum<Level>(""));
    EXPECT_FALSE(ParseEnum<Enemy>("Skeleton"));
}

TEST(Messages, NumbersAndGaps) {
    EXPECT_EQ(static_cast<int>(Messages::FEEDBACK_LABEL), 3);
    EXPECT_EQ(static_cast<int>(Messages::DOOR_DETECTED), 31);
    EXPECT_EQ(static_cast<int>(Messages::PRODUCT_UNLOCKED), 34);
    EXPECT_EQ(static_cast<int>(Messages::FIRST_GAME_RUN), 51);
    EXPECT_EQ(static_cast<int>(Messages::ACHIEVEMENT_SO_CLOSE), 55);
    EXPECT_EQ(static_cast<int>(Messages::MOVEMENT_TUTORIAL_COMPLETED), 56);
    EXPECT_EQ(ToString(Messages::__NONE), "__NONE");
    EXPECT_EQ(ToString(Messages::MONEY_BAG_FOUND), "MONEY_BAG_FOUND");
    EXPECT_EQ(ToString(Messages::REVIVE), "REVIVE");
    for (int gap : {32, 33, 50, 54}) {
        EXPECT_FALSE(IsDefined(static_cast<Messages>(gap)));
        EXPECT_EQ(ToString(static_cast<Messages>(gap)), std::to_string(gap));
    }
    EXPECT_EQ(ParseEnum<Messages>("DEATH"), Messages::DEATH);
}

}  // namespace
}  // namespace ocels
