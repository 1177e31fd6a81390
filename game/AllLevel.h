#pragma once
// The level's play timer (read by the results screen), its music volume slider (kept in a
// save file) and its level slot, which names the level in the per-level records.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <string>

namespace ocels {

class GameObject;
class Slider;

class AllLevel : public Component {
    OCELS_COMPONENT(AllLevel)
public:
    static constexpr const char* kFile = "/savedGame9999zxzx.gd";

    GameObject* soundback = nullptr;  // the music object ("MainMusic"), checked each frame
    Slider* gg = nullptr;             // the music volume slider; may be absent
    float valueof = 0.3f;
    bool prison = false;
    static inline float timer = 0.0f;  // seconds played
    static inline std::string time1 = "00", time2 = "00";  // minutes, seconds
    static inline std::string lvlvl = "1";                 // the level slot, "1" to "15"

    // The slot of the current level, or "" for a level without one.
    static std::string SlotOf(int level);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Task StartMusic();
    ObjectRef music_;  // the last "MainMusic" found, kept while it stays active and named so
};

}  // namespace ocels
