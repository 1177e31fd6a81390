#include "game/MonsterHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "menus/ScreenBuilder.h"
#include "monsters/Blink.h"
#include "monsters/MonstersVoiceLabel.h"

namespace ocels {

void MonsterHud::Build(GameObject& hud) {
    using B = ScreenBuilder;
    // Top middle, under the potion countdown: a red runner, shown only in a chase.
    Image& indicator = B::AddImage(hud, kChaseIndicator, {900, 100, 120, 120}, {0.85f, 0.08f, 0.05f, 0.9f});
    indicator.sprite = "chase_icon";
    indicator.gameObject().SetActive(false);
    // The blinker stays active while the indicator it toggles comes and goes.
    GameObject& listeners = B::AddChild(hud, "MonsterHud");
    listeners.AddComponent<Blink>().run = &indicator.gameObject();

    // Above the feedback line: what a monster says, over its own dark band.
    GameObject& band = B::AddImage(hud, "MonstersVoiceBackground", {360, 700, 1200, 90}, {0, 0, 0, 0.6f}).gameObject();
    band.SetActive(false);
    Text& line = B::AddText(hud, kVoiceLabel, {360, 700, 1200, 90}, 40);
    MonstersVoiceLabel& voice = listeners.AddComponent<MonstersVoiceLabel>();
    voice.textField = &line;
    voice.background = &band;
}

}  // namespace ocels
