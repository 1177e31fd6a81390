#pragma once
// The gem shop: the gem balance (a second currency, earned by rewarded videos), kept in its
// save file and saved after every purchase or reward; its balance texts, its error notice,
// and the video button shown while the day still allows a gem video.
#include "rules/CustomSingleton.h"

namespace ocels {

class GameObject;
class Text;

class Store : public CustomSingleton<Store> {
    OCELS_COMPONENT(Store)
public:
    static constexpr const char* kFile = "/savedGame99949.gd";

    int myj = 0;  // the gem balance (the scene's value on a first run)
    Text* pricetext = nullptr;
    Text* pricetext2 = nullptr;
    Text* pricetext3 = nullptr;
    GameObject* error = nullptr;  // "not enough gems"
    GameObject* cnvas = nullptr;  // the gem shop's window
    GameObject* buttonvideo = nullptr;
    GameObject* later = nullptr;  // "come back tomorrow"

    // Shows or hides the gem shop.
    void open(bool show);
    void Save2();
    void Load2();
    // Adds a reward and saves.
    void AddGems(int gems);
    // "Not enough gems": the notice and a red balance for 3 s.
    void ShowError();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task ErrorNotice();
    bool loaded_ = false;
    TaskHandle errorTask_{};
};

}  // namespace ocels
