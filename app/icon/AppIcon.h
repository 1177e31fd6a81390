#pragma once
// The game's icon, drawn by code: a watching eye with a slit pupil on a dark rounded tile.
// The window shows it, and the install puts it beside the desktop entry.
#include "engine/platform/ImageFile.h"

namespace ocels {

// A square picture `size` pixels across (16 to 1024).
ImagePixels MakeAppIcon(int size);

}  // namespace ocels
