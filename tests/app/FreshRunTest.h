#pragma once
// The base of the tests that boot the whole game: each starts as a fresh run of the program
// does (the selection and the run's flags cleared, the log quiet but for errors) and leaves
// the selection cleared behind it.
#include "engine/core/Log.h"
#include "menus/PostGameAd.h"
#include "rules/GlobalState.h"

#include <gtest/gtest.h>

namespace ocels::test {

template <class Base = ::testing::Test>
class FreshRunTest : public Base {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        GlobalState::ResetForTests();
        PostGameAd::ResetFlagsForTests();
    }
    void TearDown() override { GlobalState::ResetForTests(); }
};

}  // namespace ocels::test
