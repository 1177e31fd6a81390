#include "app/runner/BotPuzzleSense.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Layers.h"
#include "props/Portrait.h"
#include "props/PortraitsMinigame.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace ocels {

namespace {

constexpr float kBehindWithin = 4.0f;  // metres behind the wardrobe's back that count as the passage

PortraitsMinigame* Unsolved(Scene& scene) {
    auto* game = scene.FindObjectOfType<PortraitsMinigame>();
    return game && !game->solved() && game->wardrobe ? game : nullptr;
}

bool Behind(const PortraitsMinigame& game, const GameObject& bag) {
    const Transform& w = game.wardrobe->transform;
    const glm::vec3 to = bag.transform.position() - w.position();
    return glm::dot(to, w.forward()) < 0.0f && glm::length(glm::vec2(to.x, to.z)) < kBehindWithin && std::abs(to.y) < 1.5f;
}

}  // namespace

bool BotPuzzleSense::Hidden(Scene& scene, const GameObject& bag) const {
    const PortraitsMinigame* game = Unsolved(scene);
    return game && bag.CompareTag("MoneyBag") && Behind(*game, bag);
}

GameObject* BotPuzzleSense::NextPortrait(Scene& scene) const {
    const PortraitsMinigame* game = Unsolved(scene);
    if (!game) return nullptr;
    bool waiting = false;
    for (GameObject* bag : scene.FindGameObjectsWithTag("MoneyBag")) waiting = waiting || Behind(*game, *bag);
    if (!waiting) return nullptr;
    // The sketches as they hang, left first: the sitter in each slot.
    std::vector<int> order;
    for (const Transform* slot : game->slots)
        for (int sitter = 0; slot && sitter < PortraitsMinigame::kPortraits; ++sitter)
            if (const GameObject* s = game->sketches[static_cast<size_t>(sitter)];
                s && glm::distance(s->transform.position(), slot->position()) < 1e-3f)
                order.push_back(sitter);
    const size_t next = game->portraitsChosen.size();
    if (next >= order.size()) return nullptr;
    for (Portrait* p : scene.FindObjectsOfType<Portrait>())
        if (p->portraitIndex == order[next] && p->gameObject().layer == Layers::Interactable) return &p->gameObject();
    return nullptr;
}

void BotPuzzleSense::Tapped(const GameObject& target) {
    // A tap that missed is tapped again: each portrait is named once.
    if (target.GetComponent<Portrait>() && std::find(turned_.begin(), turned_.end(), target.name) == turned_.end())
        turned_.push_back(target.name);
}

}  // namespace ocels
