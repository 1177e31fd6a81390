#pragma once
// Keeps a cloth from settling into stillness: its gravity drops out for one frame every
// 30 s or so (the counter starts at a random 0..3 s, so cloths do not pulse together).
#include "engine/core/Component.h"

namespace ocels {

class Cloth;

class PreventFromStopMoving : public Component {
    OCELS_COMPONENT(PreventFromStopMoving)
public:
    static constexpr float kPeriod = 30.0f;

    float counter() const { return counter_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Cloth* cloth_ = nullptr;
    float counter_ = 0.0f;
};

}  // namespace ocels
