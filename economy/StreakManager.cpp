#include "economy/StreakManager.h"

#include "economy/CoinsManager.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Widgets.h"
#include "engine/store/PlayerPrefs.h"
#include "rules/GlobalState.h"
#include "services/ConnectivityMonitor.h"
#include "services/CustomEvents.h"
#include "storage/StoredKeys.h"

#include <iomanip>
#include <sstream>

namespace ocels {

namespace K = StoredKeys;

namespace {

void ShowPart(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

bool SameDay(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

}  // namespace

std::tm StreakManager::Today(int days) {
    std::tm t = Clock::LocalNow();
    t.tm_hour = 12;
    t.tm_min = t.tm_sec = 0;
    t.tm_mday += days;
    t.tm_isdst = -1;
    std::mktime(&t);  // normalises the day, month and year (and fills the day of the year)
    return t;
}

std::string StreakManager::ShortDate(const std::tm& day) {
    std::ostringstream out;
    out << std::put_time(&day, kDateFormat);
    return out.str();
}

std::optional<std::tm> StreakManager::ParseShortDate(const std::string& text) {
    std::tm t{};
    std::istringstream in(text);
    in >> std::get_time(&t, kDateFormat);
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    if (!in.eof()) return std::nullopt;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return t;
}

void StreakManager::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    GlobalState::playingFirstTime = false;
    streakCounter = PlayerPrefs::GetInt(K::STREAK, 0);
    ShowCounter();
    if (ConnectivityMonitor::Instance().IsInternerConnectionAvailable()) {
        Evaluate();
        ShowPart(labelSuccess, true);
        ShowPart(labelFail, false);
    } else {
        ShowPart(labelFail, true);
        ShowPart(labelSuccess, false);
    }
}

void StreakManager::ConvertOlderKey() {
    if (streakCounter <= 0 || !PlayerPrefs::HasKey(K::LAST_LAUNCH_DAY)) return;
    lastLaunchDay = PlayerPrefs::GetInt(K::LAST_LAUNCH_DAY, 0);
    const int today = Today().tm_yday + 1;
    const int back = today == lastLaunchDay + 1 ? -1 : today == lastLaunchDay ? 0 : -3;
    lastTimePlay = ShortDate(Today(back));
    PlayerPrefs::DeleteKey(K::LAST_LAUNCH_DAY);
}

void StreakManager::Evaluate() {
    CoinsManager& coins = CoinsManager::Instance();
    const std::tm today = Today();
    lastTimePlay = PlayerPrefs::GetString(K::LAST_TIME_PLAY);
    ConvertOlderKey();

    bool advanced = false;
    if (lastTimePlay.empty()) {
        lastTimePlayData = today;
        streakCounter = 1;
        coins.AddCoinsForDailyStreak();
        SetReward(coins.GetStreakDailyReward());
        advanced = true;
    } else {
        const std::optional<std::tm> last = ParseShortDate(lastTimePlay);
        if (!last) Log::Warn("the last streak day '" + lastTimePlay + "' is not a date; the streak starts again");
        if (last && SameDay(*last, today)) {
            lastTimePlayData = *last;
            SetReward(coins.GetStreakDailyReward());
            StopBlinking();
        } else if (last && SameDay(*last, Today(-1))) {
            streakCounter += 1;
            coins.AddCoinsForDailyStreak();
            SetReward(coins.GetStreakDailyReward());
            if (streakCounter % 7 == 0) {
                coins.AddCoinsForWeeklyStreak();
                SetReward(coins.GetStreakWeeklyReward());
            }
            advanced = true;
        } else {
            // A gap, a day in the future (the clock was turned back) or a text that no
            // longer parses: the streak starts again.
            streakCounter = 1;
            coins.AddCoinsForDailyStreak();
            SetReward(coins.GetStreakDailyReward());
            advanced = true;
        }
    }
    if (advanced) {
        lastTimePlayData = today;
        StartBlinking();
        CustomEvents::SendEvent("Streak", {"Streak", streakCounter});
    }
    ShowCounter();
    PlayerPrefs::SetString(K::LAST_TIME_PLAY, ShortDate(lastTimePlayData));
    PlayerPrefs::SetInt(K::STREAK, streakCounter);
}

void StreakManager::Update() {
    if (!isBlinking) return;
    const float now = Time::time();
    if (now - lastTimeCheck <= kBlinkSeconds) return;
    lastTimeCheck = now;
    if (streakCounterLabelInMenu) streakCounterLabelInMenu->SetEnabled(!streakCounterLabelInMenu->enabled());
    if (streakMenuIconImage) streakMenuIconImage->SetEnabled(!streakMenuIconImage->enabled());
}

void StreakManager::StartBlinking() {
    isBlinking = true;
    lastTimeCheck = Time::time();
}

void StreakManager::StopBlinking() {
    isBlinking = false;
    if (streakCounterLabelInMenu) streakCounterLabelInMenu->SetEnabled(true);
    if (streakMenuIconImage) streakMenuIconImage->SetEnabled(true);
}

void StreakManager::OpenWindow() { ShowPart(streakWindow, true); }

void StreakManager::CloseWindow() {
    StopBlinking();
    ShowPart(streakWindow, false);
}

void StreakManager::ShowCounter() {
    const std::string n = std::to_string(streakCounter);
    if (streakCounterLabel) streakCounterLabel->text = n;
    if (streakCounterLabelInMenu) streakCounterLabelInMenu->text = n;
}

void StreakManager::SetReward(int coins) {
    if (rewardLabel) rewardLabel->text = std::to_string(coins);
}

}  // namespace ocels
