#pragma once
// The daily streak of the menu: each calendar day on which the menu opens counts once. The
// day after the last streak day extends the streak and pays 50 coins (every seventh day 300
// more); any later day starts it again at 1 (and pays 50). It is evaluated only while the
// network is reachable, so that the day cannot be moved on offline by turning the clock;
// offline the window shows its failure label and nothing is paid or stored.
#include "engine/core/Component.h"

#include <ctime>
#include <optional>
#include <string>

namespace ocels {

class GameObject;
class Image;
class Text;

class StreakManager : public Component {
    OCELS_COMPONENT(StreakManager)
public:
    static constexpr float kBlinkSeconds = 0.5f;
    // The short date the streak day is stored as ("30/12/2026").
    static constexpr const char* kDateFormat = "%d/%m/%Y";

    // Set in the scene.
    Text* streakCounterLabel = nullptr;
    Text* streakCounterLabelInMenu = nullptr;
    GameObject* streakWindow = nullptr;
    Image* streakMenuIconImage = nullptr;
    Text* rewardLabel = nullptr;
    GameObject* labelSuccess = nullptr;
    GameObject* labelFail = nullptr;

    bool isBlinking = false;
    std::tm lastTimePlayData{};
    std::string lastTimePlay;
    int streakCounter = 0;
    int lastLaunchDay = 0;
    float lastTimeCheck = 0.0f;

    // The menu's streak icon and the window's close button.
    void OpenWindow();
    void CloseWindow();
    void StopBlinking();

    // A local calendar day as the stored short date, and back (nothing when it does not parse).
    static std::string ShortDate(const std::tm& day);
    static std::optional<std::tm> ParseShortDate(const std::string& text);
    // Today moved by `days` (midday, so that a change of summer time cannot skip a day).
    static std::tm Today(int days = 0);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Evaluate();
    void ConvertOlderKey();
    void ShowCounter();
    void SetReward(int coins);
    void StartBlinking();
    bool enabledOnce_ = false;
};

}  // namespace ocels
