#pragma once
// The key of the basement. It can be taken from a second after the level starts; taking
// it tells the journal, shows "KeyFound" and opens the basement.
#include "props/Interactable.h"

namespace ocels {

class BasementKey : public Interactable {
    OCELS_COMPONENT(BasementKey)
public:
    static constexpr float kReadyAfter = 1.0f;  // seconds after the level starts

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }

protected:
    void Start() override;

private:
    Task EnableLater();
};

}  // namespace ocels
