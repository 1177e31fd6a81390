#pragma once
// The Rizuzi skull record of the menu: which Rizuzi skulls are owned (kept in its save
// file), the menu's lines for them, and the store item ten of them buy.
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class GameObject;
class Text;

class Newskull2 : public Component {
    OCELS_COMPONENT(Newskull2)
public:
    static constexpr const char* kFile = "/savedGame999971.gd";
    static constexpr int kStoreItem = 43;
    static inline std::vector<int> skulls;  // ids of owned Rizuzi skulls

    Text* U = nullptr;   // "N/10"
    Text* u2 = nullptr;  // the current level's skull: "1/1" or "0/1"
    GameObject* buybutton = nullptr;
    GameObject* all = nullptr;

    // Ten skulls or more: the store's item 43.
    void buywithskull();
    // Chooses the level of the skull hunt.
    void alllevel();
    static void Load();
    static void Save();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ocels
