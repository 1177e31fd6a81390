#pragma once
// A carved pumpkin of the Halloween decoration that laughs when tapped (at most once in
// 5 s).
#include "props/Interactable.h"

namespace ocels {

class JackO : public Interactable {
    OCELS_COMPONENT(JackO)
public:
    static constexpr float kQuietFor = 5.0f;

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
    bool Laughing() const { return playing_; }

private:
    Task Quiet();

    bool playing_ = false;
};

}  // namespace ocels
