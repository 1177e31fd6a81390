#pragma once
// One item of the store sold for gems: its button calls trytobuy, which takes the price
// from the gem balance and marks the item owned, or shows the shop's error.
#include "engine/core/Component.h"

namespace ocels {

class GameObject;
class Text;

class itembuy : public Component {
    OCELS_COMPONENT(itembuy)
public:
    GameObject* store = nullptr;  // the object with the gem balance
    int price = 0;                // in gems
    int b = 0;                    // the owned-items entry it buys
    bool only0 = false;           // entry 0 is bought only when this is set
    Text* pricetext = nullptr;    // taken from the child named "Text"

    void trytobuy();

protected:
    void OnEnable() override;

private:
    bool started_ = false;
};

}  // namespace ocels
