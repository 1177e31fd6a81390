#include "game/Score.h"

#include "economy/CoinRewards.h"
#include "economy/ProgressBar.h"
#include "engine/core/Engine.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "engine/store/PlayerPrefs.h"
#include "menus/ScreenBuilder.h"
#include "rules/GameConfig.h"
#include "rules/GlobalState.h"
#include "services/LevelFinishedEvent.h"
#include "storage/StoredKeys.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace ocels {

namespace {

void SetText(Text* t, const std::string& text) {
    if (t) t->text = text;
}

}  // namespace

std::string Score::FormatTime(float seconds) {
    // A time span to the nearest millisecond, shown as its minutes and seconds parts.
    const long long milliseconds = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long wholeSeconds = milliseconds / 1000;
    char out[32];
    std::snprintf(out, sizeof out, "%02lld:%02lld", (wholeSeconds / 60) % 60, wholeSeconds % 60);
    return out;
}

int Score::PictureIndex(Enemy enemy) {
    for (size_t i = 0; i < kPictures.size(); ++i)
        if (kPictures[i] == enemy) return static_cast<int>(i) + 1;
    return 0;
}

void Score::SetPictureFor(Enemy enemy) {
    if (int index = PictureIndex(enemy)) ffenemy = index;
}

std::string Score::SandboxBestTimeKey(Difficulty d) {
    std::string name = ToString(d);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "MANSION_" + name + "_TIME_SANDBOX";
}

void Score::Start() {
    using G = GlobalState;
    if (ffenemy >= 1 && ffenemy <= static_cast<int>(Enemys.size())) SetShown(Enemys[static_cast<size_t>(ffenemy - 1)], true);

    // From here on every rule lookup uses the Mansion row: the best times of all levels
    // live under the Mansion keys. level2 still names the level played.
    G::level = Level::Mansion;
    LevelFinishedEvent::Send("Win", /*withBags=*/false);
    SetShown(mansionBackground, true);
    SetShown(hospitalBackground, false);
    ShowMonsterPictures();

    const std::string escapedIn = Localization::Get("YouEscapedIn") + " " + FormatTime(G::gameTime);
    if (G::enemy == Enemy::Sandbox) {
        SetShown(normalPanel, true);
        SetShown(endlessPanel, false);
        SetText(currentTime, escapedIn);
        UpdateBestTime(SandboxBestTimeKey(G::difficulty));
    } else if (G::mode == Mode::ENDLESS) {
        SetShown(endlessPanel, true);
        SetShown(normalPanel, false);
        ShowEndlessScore();
    } else {
        SetShown(normalPanel, true);
        SetShown(endlessPanel, false);
        SetText(currentTime, escapedIn);
        UpdateBestTime(GameConfig::GetBestScorePlayerPrefsKey(G::difficulty, Level::Mansion).value_or(""));
    }

    SetShown(doubleYourScore, false);
    // The reward's rules (base by mode and monster, the day's first win) are the coins'
    // own; this screen only shows what they paid.
    const CoinRewards::Payment payment = CoinRewards::PayResultsWithDetails();
    baseCoins = payment.baseCoins;
    dayMultiplier = payment.dayMultiplier;
    earnedCoins = payment.earnedCoins;
    if (baseCoins > 0) coinBalance = CoinRewards::StoredBalance();
    ProgressBar::Instance().UpdateProgressBar(earnedCoins, coinBalance, true);
}

void Score::ShowMonsterPictures() {
    switch (GlobalState::enemy) {
        case Enemy::Rizuzi:
        case Enemy::Custom:
            SetShown(enemyCharlie, false);
            SetShown(enemyDog, false);
            break;
        case Enemy::Charlie:
            SetShown(enemyCharlie, true);
            SetShown(enemyDog, false);
            break;
        default:
            SetShown(enemyCharlie, false);
            SetShown(enemyDog, GlobalState::enemy == Enemy::Dog);
            break;
    }
}

void Score::UpdateBestTime(const std::string& key) {
    if (key.empty()) return;
    const float gameTime = GlobalState::gameTime;
    const float stored = PlayerPrefs::GetFloat(key, StoredKeys::kBestTimeAbsent);
    if (stored > gameTime) {
        PlayerPrefs::SetFloat(key, gameTime);
        bestTime = gameTime;
    } else {
        bestTime = stored;
    }
    SetText(bestTimeLabel, Localization::Get("YouEscapedInBestTime") + " " + FormatTime(bestTime));
}

void Score::ShowEndlessScore() {
    const int bags = GlobalState::collectedBags;
    const std::string unit = " " + Localization::Get("MoneyBags");
    SetText(endlessScore, Localization::Get("YourScore") + ": " + std::to_string(bags) + unit);
    int best = PlayerPrefs::GetInt(StoredKeys::ENDLESS_BEST_SCORE, 0);
    if (best < bags) {
        PlayerPrefs::SetInt(StoredKeys::ENDLESS_BEST_SCORE, bags);
        best = bags;
    }
    SetText(endlessBestScore, Localization::Get("YourBestScore") + ": " + std::to_string(best) + unit);
}

void Score::BackToMenu() { Engine::Current().LoadScene("MenuLoader"); }

void Score::PlayAgain() { Engine::Current().LoadScene("Loading"); }

void Score::GoToStore() {
    GlobalState::goToStore = true;
    Engine::Current().LoadScene("MenuLoader");
}

}  // namespace ocels
