#include "monsters/Ghost.h"

#include "engine/anim/Animator.h"

namespace ocels {

void Ghost::PlayAll(std::string_view state) {
    for (Animator* a : myanimator)
        if (a) a->Play(state);
}

}  // namespace ocels
