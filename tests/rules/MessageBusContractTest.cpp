// What the game relies on from the bus, with its own message kinds, plus the two pieces
// of plumbing that use it: FeedbackLabel and MKCleaner.
#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "rules/FeedbackLabel.h"
#include "rules/MKCleaner.h"
#include "rules/Messages.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace ocels {
namespace {

using test::EngineTest;

class MessageBusContract : public EngineTest {};

TEST_F(MessageBusContract, SignaturesAreSeparateAndLastRegisteredRunsFirst) {
    LoadScene();
    int plainChase = 0;
    std::vector<bool> chases;
    MessageBus::AddListener(Messages::CHASE, [&] { ++plainChase; });
    MessageBus::AddListener<bool>(Messages::CHASE, [&](bool on) { chases.push_back(on); });
    MessageBus::Post(Messages::CHASE, true);
    MessageBus::Post(Messages::CHASE, false);
    EXPECT_EQ(plainChase, 0);
    EXPECT_EQ(chases, (std::vector<bool>{true, false}));

    std::string order;
    MessageBus::AddListener(Messages::MONEY_BAG_FOUND, [&] { order += "A"; });
    MessageBus::AddListener(Messages::MONEY_BAG_FOUND, [&] { order += "B"; });
    MessageBus::Post(Messages::MONEY_BAG_FOUND);
    EXPECT_EQ(order, "BA");
}

TEST_F(MessageBusContract, AnObserverMayRemoveItselfDuringAPost) {
    LoadScene();
    int once = 0, always = 0;
    ListenerId self = 0;
    MessageBus::AddListener(Messages::OCEL_FOUND, [&] { ++always; });
    self = MessageBus::AddListener(Messages::OCEL_FOUND, [&] {
        ++once;
        MessageBus::RemoveListener(self);
    });
    MessageBus::Post(Messages::OCEL_FOUND);
    MessageBus::Post(Messages::OCEL_FOUND);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
}

TEST_F(MessageBusContract, ObserversOfAnUnloadedSceneHearNothing) {
    int oldDeaths = 0;
    LoadScene([&](Scene& s) {
        s.CreateObject("cleaner").AddComponent<MKCleaner>();
    }, "Old");
    // Like most of the game's observers, this one never removes itself.
    MessageBus::AddListener(Messages::DEATH, [&] { ++oldDeaths; });
    LoadScene({}, "New");
    MessageBus::Post(Messages::DEATH);
    EXPECT_EQ(oldDeaths, 0);
}

TEST_F(MessageBusContract, MKCleanerEmptiesTheBusWhenDestroyed) {
    Scene& s = LoadScene();
    GameObject& cleaner = s.CreateObject("cleaner");
    cleaner.AddComponent<MKCleaner>();
    MessageBus::AddListener(Messages::WIN, [] {});
    MessageBus::AddListener<int>(Messages::COINS, [](int) {});
    MessageBus::AddListener<std::string>(Messages::OBJECTIVE, [](const std::string&) {});
    Frames(1);
    EXPECT_EQ(MessageBus::ListenerCount(), 3u);
    s.Destroy(cleaner);
    Frames(1);
    EXPECT_EQ(MessageBus::ListenerCount(), 0u);
}

class FeedbackLabelTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene([this](Scene& s) {
            auto& canvas = s.CreateObject("Canvas");
            background = &s.CreateObject("Background", &canvas.transform);
            background->SetActive(false);
            auto& textObject = s.CreateObject("Text", &canvas.transform);
            text = &textObject.AddComponent<Text>();
            label = &canvas.AddComponent<FeedbackLabel>();
            label->textField = text;
            label->background = background;
        });
        Frames(1);
    }
    GameObject* background = nullptr;
    Text* text = nullptr;
    FeedbackLabel* label = nullptr;
};

TEST_F(FeedbackLabelTest, ShowsALineForThreeSecondsOfGameTime) {
    MessageBus::Post(Messages::FEEDBACK_LABEL, "KeyFound");
    EXPECT_TRUE(label->isActive);
    EXPECT_EQ(text->text, "KeyFound");
    EXPECT_TRUE(background->activeSelf());
    Seconds(2.9f);
    EXPECT_EQ(text->text, "KeyFound");
    Seconds(0.2f);
    EXPECT_FALSE(label->isActive);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(background->activeSelf());
}

TEST_F(FeedbackLabelTest, ANewLineRestartsTheTime) {
    MessageBus::Post(Messages::FEEDBACK_LABEL, "KeyFound");
    Seconds(2.0f);
    MessageBus::Post(Messages::FEEDBACK_LABEL, "SafeLocked");
    float second = Time::time();
    Seconds(2.9f);
    EXPECT_EQ(text->text, "SafeLocked");
    EXPECT_TRUE(background->activeSelf());
    Seconds(0.2f);
    EXPECT_GT(Time::time() - second, 3.0f);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(background->activeSelf());
}

TEST_F(FeedbackLabelTest, TheLineFollowsGameTimeNotRealTime) {
    MessageBus::Post(Messages::FEEDBACK_LABEL, "KeyFound");
    Time::SetTimeScale(0.0f);  // paused
    Seconds(5.0f);
    EXPECT_EQ(text->text, "KeyFound");
    Time::SetTimeScale(1.0f);
    Seconds(3.1f);
    EXPECT_EQ(text->text, "");
}

}  // namespace
}  // namespace ocels
