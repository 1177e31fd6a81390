// Captions of the sounds that matter: the monster's voice with where it comes from, doors,
// the telephone; only with the option on, for a few seconds, a repeat refreshing its line.
#include "engine/core/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "game/Captions.h"
#include "menus/ScreenBuilder.h"
#include "monsters/EnemySounds.h"
#include "monsters/FloorManager.h"
#include "rules/DesktopSettings.h"
#include "tests/support/GameStateTest.h"

namespace ocels {
namespace {

class CaptionsTest : public test::GameStateTest {
protected:
    void SetUp() override {
        Localization::Load(Localization::AssetsDir() + "/i18n/en.json");
        LoadScene([this](Scene& s) { captions = &Captions::AddTo(ScreenBuilder::AddCanvas(s, "CaptionsCanvas", 12)); });
        // The listener at the origin, facing +z (right is +x).
        Audio::SetListener({0, 0, 0}, {0, 0, 1});
        ASSERT_FALSE(DesktopSettings::SetFlag("captions", true));
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (Text* t : captions->lines)
            if (t->gameObject().activeSelf()) out.push_back(t->text);
        return out;
    }
    Captions* captions = nullptr;
};

TEST_F(CaptionsTest, TheMonstersVoiceIsCaptionedWithItsDirection) {
    const struct {
        glm::vec3 at;
        const char* where;
    } cases[] = {{{0, 0, 8}, "ahead"}, {{0, 0, -8}, "behind you"}, {{-6, 0, 1}, "to the left"}, {{6, 1, -1}, "to the right"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Audio::StopEverything();
        Seconds(Captions::kShowSeconds + 0.1f);
        Audio::PlaySound("mmm", {}, 1.0f, c.at);
        Frames(1);
        EXPECT_EQ(Lines(), std::vector<std::string>{std::string("[Monster's voice, ") + c.where + "]"});
    }
}

TEST_F(CaptionsTest, DoorsAndTheTelephoneAreCaptionedAndLinesGoAfterAFewSeconds) {
    Audio::PlaySound("door", {}, 1.0f, glm::vec3(0, 0, 4));
    Frames(1);
    Audio::PlaySound("fx", "telephonering", 1.0f, glm::vec3(-4, 0, 0));
    Audio::PlaySound("fx", "gulp", 1.0f, glm::vec3(0, 0, 2));  // not one that matters
    Frames(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[Door, ahead]", "[Telephone rings, to the left]"}));
    Seconds(Captions::kShowSeconds);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(CaptionsTest, NothingShowsWithTheOptionOff) {
    ASSERT_FALSE(DesktopSettings::SetFlag("captions", false));
    Audio::PlaySound("mmm", {}, 1.0f, glm::vec3(0, 0, 5));
    Frames(1);
    EXPECT_TRUE(Lines().empty());
}

// The monster's own voice loop, as a game plays it, is what gets the caption.
TEST_F(CaptionsTest, ARealMonstersVoiceLoopIsCaptioned) {
    Transform& monster = scene().CreateObject("Enemy_Rizuzi").transform;
    monster.SetPosition({0, 0, -10});
    // The monster speaks on the player's floor only.
    FloorManager& floors = FloorManager::Instance();
    floors.playerFloor = floors.GetFloor(monster.position());
    float lastVoice = -100.0f, lastBreath = -100.0f;
    EnemySounds::Speak(monster, nullptr, "mmm", 1.0f, lastVoice, lastBreath);
    Frames(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"[Monster's voice, behind you]"});
}

}  // namespace
}  // namespace ocels
