#include "game/Takeskull.h"

#include "economy/Newskull2.h"
#include "economy/newSkull.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Newscore.h"
#include "game/PauseManager.h"
#include "game/Randomskull.h"

#include <algorithm>

namespace ocels {

namespace {
bool Owned(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
}  // namespace

void Takeskull::Update() {
    if (Owned(ischarly ? newSkull::skulls2 : Newskull2::skulls, id)) gameObject().SetActive(false);
}

void Takeskull::Clicked() {
    if (PauseManager::HasInstance() && PauseManager::Instance().IsPaused()) return;
    if (!Main)
        if (auto* found = scene().FindObjectOfType<Randomskull>(true)) Main = &found->gameObject();
    auto* placer = Main ? Main->GetComponent<Randomskull>() : nullptr;
    Audio::PlaySound("fx", placer ? placer->effect : "ocel", 1.0f, transform().position());
    gameObject().SetActive(false);
    if (ischarly) Newscore::yescharly = true;
    else Newscore::yeskr = true;
    Newscore::id = id;
    InteractionEnd();
}

}  // namespace ocels
