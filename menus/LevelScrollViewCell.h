#pragma once
// One cell of the level choice's carousels: the picture of the centred entry, its label
// and a padlock while the entry cannot be played. Filled by LevelScrollInit; a coin
// purchase of the cell's own entry drops the padlock at once.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace ocels {

class GameObject;
class Image;
class Text;

enum class ContentType { Level = 0, Enemy = 1, Mode = 2, Difficulty = 3 };

// One entry of a carousel.
struct LevelCellData {
    std::string sprite;  // picture asset; empty keeps the cell's colour
    int elemId = 0;
    std::string elemName;  // the entry's name in the level choice's tables
    std::string elemTranslationKey;
    ContentType contentType = ContentType::Level;
    glm::vec4 color{1.0f};  // the picture's colour until there is artwork
};

class LevelScrollViewCell : public Component {
    OCELS_COMPONENT(LevelScrollViewCell)
public:
    Image* image = nullptr;
    std::string elemName;
    Text* label = nullptr;
    int elemId = 0;
    GameObject* padlock = nullptr;
    ContentType contentType = ContentType::Level;
    float scrollPosition = 0.0f;  // how far the cell is from the centre (0: centred)

    void UpdateContent(const LevelCellData& itemData);
    // What an entry of `type` reads (a monster's or mode's name, "coming soon" for SCHOOL).
    static std::string LabelOf(ContentType type, std::string_view name);
    // Slides the picture with the scroll position; the carousel calls it while it turns.
    void UpdatePosition(float position);

protected:
    void Awake() override;
    void Start() override;

private:
    float baseX_ = 0.0f;
};

}  // namespace ocels
