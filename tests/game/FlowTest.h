#pragma once
// The Mansion with the player rig, for the monster view, the pause and the revive: a fake
// advertising service and network (online), a record of the flow's messages, and helpers
// to press the flow's buttons and to stand in for the monster's kill.
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/level/LevelKinds.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAds.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/render/Camera.h"
#include "game/FlowHud.h"
#include "game/OcelsManager.h"
#include "game/PauseManager.h"
#include "game/PlayerKinds.h"
#include "game/RegisterGame.h"
#include "game/ReviveManager.h"
#include "game/Vision.h"
#include "tests/game/GameTest.h"

#include <map>

namespace ocels::test {

// How often each plain message went out, and the bool ones in order.
struct FlowRecord {
    std::map<Messages, int> posts;
    std::vector<bool> ghostVision, pause;
    std::vector<Subscription> subscriptions;

    void Listen() {
        subscriptions.clear();
        for (Messages m : {Messages::OCEL_FOUND, Messages::UPDATE_OCELS_COUNTER, Messages::ALL_OCELS_COLLECTED,
                           Messages::MONSTER_ACTIVATED, Messages::INPUT_ON, Messages::INPUT_OFF, Messages::REVIVE,
                           Messages::ACHIEVEMENT_SO_CLOSE, Messages::COUNTDOWN_FINISHED})
            subscriptions.emplace_back(MessageBus::AddListener(m, [this, m] { ++posts[m]; }));
        subscriptions.emplace_back(
            MessageBus::AddListener<bool>(Messages::GHOST_VISION, [this](bool v) { ghostVision.push_back(v); }));
        subscriptions.emplace_back(MessageBus::AddListener<bool>(Messages::PAUSE, [this](bool v) { pause.push_back(v); }));
    }
    int Count(Messages m) const {
        auto it = posts.find(m);
        return it == posts.end() ? 0 : it->second;
    }
};

class FlowTest : public GameTest {
protected:
    FlowTest() {
        RegisterGame(GamePart::Player);
    }
    ~FlowTest() override {
        LevelKinds::Unregister("Player");
        LevelKinds::Unregister("PlayerCamera");
    }

    // The Mansion as `sceneName`, past the level start's flash and the stock's reset.
    Scene& LoadLevel(const std::string& sceneName = "Mansion") {
        Scene& s = LoadMansionAs(sceneName);
        flow.Listen();
        Seconds(1.1f);
        return s;
    }
    OcelsManager& ocels() { return OcelsManager::Instance(); }
    Vision& vision() { return Vision::Instance(); }
    PauseManager& pause() { return PauseManager::Instance(); }
    ReviveManager& revive() { return ReviveManager::Instance(); }
    GameObject& Object(const std::string& name) {
        GameObject* o = scene().FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Clicks a button the way the desktop does (nothing happens when it is hidden).
    void Press(const std::string& name) { Object(name).GetComponent<Button>()->Click(); }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    // What the monster posts when it catches the player.
    void Kill() {
        MessageBus::Post(Messages::DEATH);
        Frames(1);
    }

    FakeAds ads;
    FakeNetwork network;
    ScopedEngineServices fakes{EngineServices::Installed().With(&ads).With(&network)};
    FlowRecord flow;
};

}  // namespace ocels::test
