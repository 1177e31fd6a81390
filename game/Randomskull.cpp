#include "game/Randomskull.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"

namespace ocels {

namespace {
bool Shown(const GameObject* o) { return o && o->activeSelf(); }
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void Randomskull::Start() {
    GameObject** slots[] = {&ch, &kr, &ch2, &kr2};
    for (size_t i = 0; i < names.size(); ++i)
        if (!*slots[i] && !names[i].empty()) {
            *slots[i] = scene().FindIncludingInactive(names[i]);
            if (!*slots[i]) Log::Error("no skull named '" + names[i] + "' in this level");
        }
    if (!ran) Place(Random::Range(1, 3));
}

void Randomskull::Place(int pair) {
    Show(ch, pair == 1);
    Show(kr, pair == 1);
    Show(ch2, pair == 2);
    Show(kr2, pair == 2);
}

void Randomskull::Update() {
    if (charly) charly->text = Shown(ch) || Shown(ch2) ? "0/1" : "1/1";
    if (krs) krs->text = Shown(kr) || Shown(kr2) ? "0/1" : "1/1";
}

}  // namespace ocels
