#pragma once
// An ambient sound of a zone: while the player is inside, its group sounds again and
// again, a random whole number of seconds apart (from intervalMin up to, not including,
// intervalMax).
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class PlaySoundWhenPlayerInTrigger : public Component {
    OCELS_COMPONENT(PlaySoundWhenPlayerInTrigger)
public:
    // Set in the scene.
    std::string variationName = "ambient";  // the sound group
    int intervalMin = 5, intervalMax = 10;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Task Repeat();

    TaskHandle repeat_;
};

}  // namespace ocels
