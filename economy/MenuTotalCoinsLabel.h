#pragma once
// Shows the coin balance in the menu and follows every change.
#include "engine/core/Component.h"

namespace ocels {

class Text;

class MenuTotalCoinsLabel : public Component {
    OCELS_COMPONENT(MenuTotalCoinsLabel)
public:
    Text* label = nullptr;

    void Awake() override;
    void OnEnable() override;
    void UpdateLabel(int coins);

private:
    bool shown_ = false;
};

}  // namespace ocels
