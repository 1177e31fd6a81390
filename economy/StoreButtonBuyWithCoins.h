#pragma once
// A buy-with-coins button: greyed out and not clickable while the balance is below its price.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace ocels {

class Button;
class Text;
class Image;

class StoreButtonBuyWithCoins : public Component {
    OCELS_COMPONENT(StoreButtonBuyWithCoins)
public:
    int price = 0;
    int coinsAvailable = 0;
    Button* button = nullptr;
    Text* coinLabel = nullptr;
    Image* coinImage = nullptr;
    glm::vec4 yellow{1.0f, 0.862f, 0.44f, 1.0f};

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void UpdateButton(int coins);

    static constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace ocels
