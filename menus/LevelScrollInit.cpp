/*
 * Looks up the carousel's index each frame and refills the cell, skipping an index without data.
 */
#include "menus/LevelScrollInit.h"

#include "engine/core/Widgets.h"

namespace ocels {

void LevelScrollInit::Update() {
    if (!scrollView || !cell) return;
    const int i = scrollView->index();
    if (i >= 0 && i < static_cast<int>(sprites.size())) cell->UpdateContent(sprites[static_cast<size_t>(i)]);
}

}  // namespace ocels
