#pragma once
// The Charlie skull record of the menu: which Charlie skulls are owned (kept in its save
// file), the menu's lines for them, the store item ten of them buy, and the first-run
// greeting (shown once, while the preference "firstTime" is absent).
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class GameObject;
class Text;

class newSkull : public Component {
    OCELS_COMPONENT(newSkull)
public:
    static constexpr const char* kFile = "/savedGame9999712.gd";
    static constexpr int kStoreItem = 44;
    static inline std::vector<int> skulls2;  // ids of owned Charlie skulls

    Text* U = nullptr;
    Text* u2 = nullptr;
    GameObject* buybutton = nullptr;
    GameObject* firstRunMenu = nullptr;  // shown on the very first start

    void buywithskull();
    static void Load();
    static void Save();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ocels
