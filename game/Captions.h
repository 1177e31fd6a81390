#pragma once
// Captions of the sounds a player must not miss, for one who cannot hear them: the
// monster's voice with where it comes from, doors, the telephone and thunder. It watches
// the voices the audio package starts and shows a line for each at the bottom of the
// screen ("[Monster's voice, behind you]") for kShowSeconds, newest at the bottom, at most
// kLines at once. Shown only while the player's captions option is on.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace ocels {

class Text;
struct Voice;

class Captions : public Component {
    OCELS_COMPONENT(Captions)
public:
    static constexpr float kShowSeconds = 3.0f;
    static constexpr int kLines = 3;

    // The caption lines, top to bottom (set in the scene).
    std::vector<Text*> lines;

    // The caption for `voice` as heard by a listener at `listener` facing `forward`;
    // empty for a sound that gets none.
    static std::string CaptionOf(const Voice& voice, const glm::vec3& listener, const glm::vec3& forward);

    // The lines showing now, oldest first.
    std::vector<std::string> Showing() const;

    // Adds the standard caption lines under `parent` (a canvas).
    static Captions& AddTo(GameObject& parent);

protected:
    void Update() override;

private:
    struct Shown {
        std::string text;
        float until = 0.0f;
    };
    std::vector<Shown> shown_;
    uint64_t lastVoice_ = 0;  // voices up to this id have been looked at
};

}  // namespace ocels
