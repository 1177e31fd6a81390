#pragma once
// The per-level records of the results screen: the skulls taken in the game just won go
// into their records, and the time becomes the best of its level and difficulty when it
// beats the one kept (75 best times, one per level slot and difficulty slot).
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace ocels {

class Text;

class Newscore : public Component {
    OCELS_COMPONENT(Newscore)
public:
    static constexpr const char* kFile = "/savedGameT.gd";
    static constexpr float kNone = 90000.0f;

    std::vector<float> days = std::vector<float>(75, kNone);  // best seconds per slot
    int lvl = 5;                 // the difficulty slot
    std::string time;            // "mm:ss" of this game
    float realtime = 0.0f;
    int final = 0;               // index into days
    Text* best = nullptr;
    Text* exist = nullptr;
    // A skull of that kind was taken in this game, and its id.
    static inline bool yescharly = false, yeskr = false;
    static inline int id = 0;

    // Casual 1, Easy 2, Normal 5, Hard 3, Nightmare 4.
    static int DifficultySlot(int difficulty);
    // "Best time : mm:ss".
    static std::string BestText(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    Task KeepBest();
};

}  // namespace ocels
