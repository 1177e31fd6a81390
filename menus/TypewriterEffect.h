#pragma once
// Types its text out character by character (a character of several bytes counts as one)
// and tells the game when the last one shows (TYPEWRITER_FINISHED).
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class Text;

class TypewriterEffect : public Component {
    OCELS_COMPONENT(TypewriterEffect)
public:
    Text* text = nullptr;                 // the text on this object when absent
    float charactersPerSecond = 28.0f;
    // The whole text, taken from the widget when the effect starts.
    std::string fullText;

    bool finished() const { return finished_; }
    // Shows the rest at once (and reports the end).
    void Finish();

protected:
    void OnEnable() override;
    void Update() override;

private:
    size_t shown_ = 0;      // bytes of fullText on screen
    float elapsed_ = 0.0f;
    bool finished_ = false;
    bool started_ = false;
};

}  // namespace ocels
