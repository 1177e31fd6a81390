// A crash leaves its report in the state folder and still dies of its signal.
#include "app/runner/CrashLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace ocels {
namespace {

TEST(CrashLogTest, ACrashWritesItsSignalAndCallStackToTheStateFolder) {
    test::TempDir state("ocels-crash");
    // The child makes the folder and writes there; this process only reads it afterwards.
    const auto folder = state.path() / "ocels";
    EXPECT_EXIT(
        {
            CrashLog::Install(folder);
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "crashed; the report is in");
    std::string report;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("crash-", 0) == 0) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            report = text.str();
        }
    EXPECT_NE(report.find("crashed: SIGSEGV"), std::string::npos) << report;
    EXPECT_NE(report.find("call stack:"), std::string::npos);
    EXPECT_NE(report.find("ocels.log"), std::string::npos);
}

}  // namespace
}  // namespace ocels
