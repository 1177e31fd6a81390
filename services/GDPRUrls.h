#pragma once
// The consent choice in the options: "limit ad tracking" is the refusal of personalised ads,
// so the toggle shows and stores the opposite of the stored consent.
#include "engine/core/Component.h"

namespace ocels {

class Toggle;

class GDPRUrls : public Component {
    OCELS_COMPONENT(GDPRUrls)
public:
    Toggle* limitAdTracking = nullptr;  // set in the scene

    // The toggle's action.
    void LimitDataTracking(bool isLimited);

protected:
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace ocels
