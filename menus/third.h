#pragma once
// The character and camera choice of the menu: which character is played (a preview model
// of each turns on the screen), first- or third-person view, and the day's allowance of gem
// videos; all kept in two save files. The start button stays locked while the chosen
// character is not bought.
#include "rules/CustomSingleton.h"

#include <array>
#include <string>
#include <vector>

namespace ocels {

class GameObject;

class third : public CustomSingleton<third> {
    OCELS_COMPONENT(third)
public:
    static constexpr const char* kChoiceFile = "/savedGame999.gd";
    static constexpr const char* kDaysFile = "/savedGame9999.gd";
    static constexpr int kCharacters = 17;
    static constexpr int kVideosPerDay = 2;

    // [0] view (1 first person, 2 third person), [1] character (1 to 17), [2] gem videos left today.
    std::vector<int> tim{1, 1, kVideosPerDay};
    std::vector<std::string> days;        // days of the month seen, to notice a new day
    std::array<GameObject*, kCharacters> pos{};  // the preview models
    std::array<GameObject*, 2> pos2{};    // [0] third-person marker, [1] first-person marker
    GameObject* buttonstart = nullptr;    // has the start button
    GameObject* buttonstart2 = nullptr;   // the start button's picture
    bool yes = true;                      // this screen applies the store's lock
    GameObject* unlock = nullptr;         // "buy it in the store"

    // The view button: first person <-> third person, saved.
    void click();
    // The arrows: the next or previous character (saved with the next Save).
    void click2(int d);
    void Save();
    void Save2();
    // A watched gem video uses one of the day's allowance.
    void UseGemVideo();
    // Whether the chosen character can be played (bought, and not the placeholder).
    bool Locked() const;

    // The owned-items entry that unlocks character `index` (1 to 17): -1 always open, -2 never.
    static int StoreEntryOf(int index);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyCharacter();
    void ApplyView();
    void HidePreviews();
    Task ShowAfterLoad();
    Task NoteToday();
    Task CheckDay();
    Task SaveDaysLater();
    bool applying_ = false;
};

}  // namespace ocels
