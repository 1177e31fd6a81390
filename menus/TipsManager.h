#pragma once
// The tip line of the screens after a game: what the player seems not to know yet (the bags,
// then the ocels), otherwise one of the general tips.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class Text;

class TipsManager : public Component {
    OCELS_COMPONENT(TipsManager)
public:
    Text* tipLabel = nullptr;  // set in the scene

    // The term of the tip for the game just played (draws for the general tips).
    static std::string TipTerm();

protected:
    void OnEnable() override;

private:
    bool shownOnce_ = false;
};

}  // namespace ocels
