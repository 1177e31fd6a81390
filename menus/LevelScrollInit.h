#pragma once
// Feeds a carousel's cell data to its cell: every frame the centred entry is drawn again,
// so a purchase shows on the next frame.
#include "engine/core/Component.h"
#include "menus/LevelScrollViewCell.h"

#include <vector>

namespace ocels {

class Carousel;

class LevelScrollInit : public Component {
    OCELS_COMPONENT(LevelScrollInit)
public:
    std::vector<LevelCellData> sprites;
    Carousel* scrollView = nullptr;
    LevelScrollViewCell* cell = nullptr;

protected:
    void Update() override;
};

}  // namespace ocels
