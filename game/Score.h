#pragma once
// The results screen ("Win"): the escape time and the best time, or the Endless score and
// the best score, the monster's picture, and the coins paid for the game. Best times of
// every level are kept under the Mansion keys.
#include "engine/core/Component.h"
#include "rules/Enumerations.h"

#include <array>
#include <string>
#include <vector>

namespace ocels {

class GameObject;
class Text;

class Score : public Component {
    OCELS_COMPONENT(Score)
public:
    int coinBalance = 0;  // after this game's reward
    // 1-based index into Enemys of the monster shown; set when a level starts.
    static inline int ffenemy = 0;

    // Set in the scene.
    GameObject* normalPanel = nullptr;
    GameObject* endlessPanel = nullptr;
    Text* endlessScore = nullptr;
    Text* endlessBestScore = nullptr;
    Text* currentTime = nullptr;
    Text* bestTimeLabel = nullptr;
    GameObject* doubleYourScore = nullptr;  // an offer that stays hidden
    GameObject* mansionBackground = nullptr;
    GameObject* hospitalBackground = nullptr;
    GameObject* enemyRizuzi = nullptr;
    GameObject* enemyCharlie = nullptr;
    GameObject* enemyDog = nullptr;
    std::vector<GameObject*> Enemys;  // every monster's picture, by ffenemy - 1

    float bestTime = 0.0f;
    int baseCoins = 0;
    int dayMultiplier = 1;
    int earnedCoins = 0;

    // The buttons: back to the menu, the same selection again, the store.
    void BackToMenu();
    void PlayAgain();
    void GoToStore();

    // Minutes and seconds, two digits each ("07:05"); hours are dropped.
    static std::string FormatTime(float seconds);
    // The monsters' pictures in the order of Enemys (ffenemy 1 is the first).
    static constexpr std::array<Enemy, 17> kPictures{
        Enemy::Witch, Enemy::sceleton, Enemy::Sorcerer, Enemy::GhostW, Enemy::Scarecrow, Enemy::Scorpion,
        Enemy::Demon, Enemy::Rat,      Enemy::Freak,    Enemy::Ocel,   Enemy::Rizuzi,    Enemy::Dog,
        Enemy::Charlie, Enemy::Sandbox, Enemy::Double,  Enemy::lady,   Enemy::Doctor};
    // The 1-based picture of `enemy`, or 0 for the custom monster (it has none of its own).
    static int PictureIndex(Enemy enemy);
    // Points ffenemy at the picture of `enemy`; the custom monster leaves it as it is.
    static void SetPictureFor(Enemy enemy);
    // The best-time key of the Sandbox monster for `d` ("MANSION_NORMAL_TIME_SANDBOX").
    static std::string SandboxBestTimeKey(Difficulty d);

protected:
    void Start() override;

private:
    void ShowMonsterPictures();
    // Reads and raises the stored best time under `key`; fills the best-time line.
    void UpdateBestTime(const std::string& key);
    void ShowEndlessScore();
};

}  // namespace ocels
