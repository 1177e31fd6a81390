#include "game/Randomskull.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"

#include <random>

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
    if (ran) return;
    // Drawn from a copy of the game's generator: reproducible with the run's seed, and the
    // draws the rest of the level makes (the monster's, the bags') are not shifted by it.
    std::mt19937_64 own = Random::gen();
    own.discard(97);
    Place(std::uniform_int_distribution<int>(1, 2)(own));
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
