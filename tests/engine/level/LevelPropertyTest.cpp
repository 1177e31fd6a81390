// The one reader of a placed object's key=value items: a value reads as asked, or it is
// reported with the file and line and reads as nothing, so the caller's default stays.
#include "engine/core/Log.h"
#include "engine/level/LevelProperty.h"

#include <gtest/gtest.h>


namespace ocels {
namespace {

// Feeds single property values to the LevelProperty readers and checks both the result and the
// warning. Placed makes an object whose property "k" holds the value, or which has no such
// property when the value is empty, and gives it a fixed source so that warnings can be matched by
// file and line. Read picks a reader by name and brings its result to one type, which lets a
// single table cover numbers, integers and booleans. Log::Capture collects the warnings and must
// exist before the reader is called.
LevelObject Placed(const std::string& value) {
    LevelObject o;
    o.kind = "Door";
    o.source = {"hall.level", 12};
    if (!value.empty()) o.properties["k"] = value;
    return o;
}

struct Case {
    const char* reader;
    std::string value;
    std::optional<float> read;  // what it reads as (a bool as 0 or 1)
    const char* report;         // what the warning says after "hall.level:12: k=VALUE is not ", or null
};

std::optional<float> Read(const std::string& reader, const LevelObject& o) {
    // Turns an optional int, bool or float into an optional float. An empty result stays empty, so
    // a refused value cannot be mistaken for 0 or false.
    auto as = [](auto v) -> std::optional<float> { return v ? std::optional<float>(float(*v)) : std::nullopt; };
    if (reader == "Number") return as(LevelProperty::Number(o, "k"));
    if (reader == "Integer") return as(LevelProperty::Integer(o, "k"));
    // Here the lower limit is 1, and the text given replaces "a whole number" in the warning.
    if (reader == "Integer>=1") return as(LevelProperty::Integer(o, "k", 1, "a count above 0"));
    return as(LevelProperty::Bool(o, "k"));
}

TEST(LevelPropertyTest, ValuesReadAsAskedOrAreReportedWithFileAndLine) {
    // Refused values include a number with a unit after it, infinity, and 99999999999, which is
    // too large for a 32-bit int and must be reported, not cut down.
    const Case cases[] = {
        {"Number", "2.5", 2.5f, nullptr},       {"Number", "+1", 1.0f, nullptr},
        {"Number", "-90", -90.0f, nullptr},     {"Number", "dim", std::nullopt, "a number"},
        {"Number", "inf", std::nullopt, "a number"}, {"Number", "2.5m", std::nullopt, "a number"},
        {"Number", "", std::nullopt, nullptr},  {"Integer", "-90", -90.0f, nullptr},
        {"Integer", "2.5", std::nullopt, "a whole number"}, {"Integer", "99999999999", std::nullopt, "a whole number"},
        {"Integer>=1", "0", std::nullopt, "a count above 0"}, {"Integer>=1", "4", 4.0f, nullptr},
        {"Bool", "false", 0.0f, nullptr},       {"Bool", "true", 1.0f, nullptr},
        {"Bool", "yes", std::nullopt, "true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reader) + " '" + c.value + "'");
        // A fresh capture for each row keeps an earlier row's warning from satisfying this one,
        // and lets a good value be checked for complete silence.
        Log::Capture log;
        EXPECT_EQ(Read(c.reader, Placed(c.value)), c.read);
        if (c.report)
            EXPECT_TRUE(log.Contains("hall.level:12: k=" + c.value + " is not " + c.report + "; ignored"));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(LevelPropertyTest, DefaultsStayForUnsetAndBadValues) {
    Log::Capture log;
    EXPECT_EQ(LevelProperty::NumberOr(Placed(""), "k", 1.2f), 1.2f);
    EXPECT_EQ(LevelProperty::NumberOr(Placed("wide"), "k", 1.2f), 1.2f);
    // A valid negative number must win over the default, even though the two differ only in sign.
    EXPECT_EQ(LevelProperty::IntegerOr(Placed("-90"), "k", 90), -90);
    EXPECT_TRUE(LevelProperty::BoolOr(Placed("maybe"), "k", true));
    EXPECT_EQ(log.Lines().size(), 2u) << "only the two bad values are reported";
}

TEST(LevelPropertyTest, ListsReadWholeOrNotAtAll) {
    Log::Capture log;
    EXPECT_EQ(LevelProperty::Integers(Placed("3,17,40"), "k"), (std::vector<int>{3, 17, 40}));
    // One empty item spoils a list of numbers, so the items that could be read are not returned
    // either.
    EXPECT_EQ(LevelProperty::Integers(Placed("3,,40"), "k"), std::nullopt);
    EXPECT_TRUE(log.Contains("hall.level:12: k=3,,40 is not a list of whole numbers"));
    EXPECT_EQ(LevelProperty::Numbers(Placed("0.1,0,0.2"), "k", 3, "a colour"), (std::vector<float>{0.1f, 0.0f, 0.2f}));
    // A colour needs exactly three numbers: two, four, or three with one unreadable are all
    // refused.
    for (const char* bad : {"0.1,0.05", "0.1,0,0.2,1", "0.1,x,0.2"}) {
        EXPECT_EQ(LevelProperty::Numbers(Placed(bad), "k", 3, "a colour"), std::nullopt) << bad;
        EXPECT_TRUE(log.Contains(std::string("k=") + bad + " is not a colour")) << bad;
    }
    // Unlike the number lists, a list of names skips an empty item and keeps the rest.
    EXPECT_EQ(LevelProperty::List(Placed("On1,,On2"), "k"), (std::vector<std::string>{"On1", "On2"}));
    EXPECT_TRUE(LevelProperty::List(Placed(""), "k").empty());
}

}  // namespace
}  // namespace ocels
