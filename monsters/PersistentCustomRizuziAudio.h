#pragma once
// The voice the player recorded for the custom monster, kept from the menu's recorder to
// the level for the rest of the program run (it outlives every scene). Empty at start.
#include <memory>

namespace ocels {

struct AudioClip;

class PersistentCustomRizuziAudio {
public:
    PersistentCustomRizuziAudio() = delete;

    // The last recording, or null when the player recorded nothing in this run.
    static std::shared_ptr<const AudioClip> GetCustomRizuziSound() { return customRizuziSound; }
    static void SetCustomRizuziSound(std::shared_ptr<const AudioClip> clip) { customRizuziSound = std::move(clip); }

    static inline std::shared_ptr<const AudioClip> customRizuziSound;
};

}  // namespace ocels
