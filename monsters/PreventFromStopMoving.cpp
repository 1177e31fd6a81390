#include "monsters/PreventFromStopMoving.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Cloth.h"

namespace ocels {

void PreventFromStopMoving::OnEnable() {
    cloth_ = GetComponent<Cloth>();
    counter_ = Random::Range(0.0f, 3.0f);
}

void PreventFromStopMoving::Update() {
    if (!cloth_) return;
    cloth_->useGravity = true;
    if (counter_ >= kPeriod) {
        cloth_->useGravity = false;
        counter_ = Random::Range(0.0f, 3.0f);
    }
    counter_ += Time::deltaTime();
}

}  // namespace ocels
