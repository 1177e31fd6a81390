#include "monsters/FloorManager.h"

#include "engine/level/LoadedLevel.h"

namespace ocels {

void FloorManager::Awake() {
    const LoadedLevel* level = LoadedLevel::Of(scene());
    if (level && level->data && level->data->floors) {
        floor1 = level->data->floors->x;
        floor2 = level->data->floors->y;
    }
}

int FloorManager::GetFloor(float height) const {
    if (height < floor1) return 0;
    if (height < floor2) return 1;
    return 2;
}

}  // namespace ocels
