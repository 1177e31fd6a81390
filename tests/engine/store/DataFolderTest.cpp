#include "engine/store/DataFolder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace ocels {
namespace {

// Sets (or clears) an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, FollowsXdgDataHomeThenHomeAndTheOverrideWins) {
    test::TempDir dir{"ocels-data"};
    const std::string home = (dir / "home").string();
    const std::string xdg = (dir / "xdg").string();
    struct Case {
        const char* xdgValue;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {xdg.c_str(), dir / "xdg" / "ocels"},
        {nullptr, dir / "home" / ".local" / "share" / "ocels"},
        {"", dir / "home" / ".local" / "share" / "ocels"},
        // A relative value is not a valid base directory and is ignored.
        {"relative/dir", dir / "home" / ".local" / "share" / "ocels"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdgValue ? c.xdgValue : "(unset)");
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        EXPECT_EQ(DataFolder::Resolve(), c.expected);
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }

    DataFolder::SetOverride(dir / "custom" / "deep");
    EXPECT_EQ(DataFolder::File("prefs.db"), dir / "custom" / "deep" / "prefs.db");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "custom" / "deep"));
    DataFolder::SetOverride({});
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.c_str());
    EXPECT_EQ(DataFolder::Resolve(), dir / "xdg" / "ocels");
}

}  // namespace
}  // namespace ocels
