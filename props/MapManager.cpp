#include "props/MapManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/level/LoadedLevel.h"
#include "menus/ScreenBuilder.h"
#include "monsters/EnemyManager.h"
#include "monsters/EnemyParent.h"
#include "monsters/FloorManager.h"
#include "player/PlayerManager.h"
#include "props/Map.h"
#include "props/LevelPause.h"
#include "props/MapPicture.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

#include <algorithm>

namespace ocels {

void MapManager::Start() {
    sceneName = scene().name();
    if (sceneName != kMapScene) maps = {};
    Observe<bool>(Messages::GHOST_VISION, [this](bool on) { isGhostVisionActive = on; });
    MarkFragments();
}

void MapManager::MarkFragments() {
    for (Map* fragment : scene().FindObjectsOfType<Map>(true)) {
        if (fragment->mapShadow) continue;
        const glm::vec3 at = fragment->transform().position();
        const int floor = std::clamp(FloorManager::Instance().GetFloor(at), 0, kFloors - 1);
        Image* picture = pictures[static_cast<size_t>(floor)];
        if (!maps[static_cast<size_t>(floor)] || !picture) continue;
        // A dark edge round a paler scrap, placed on the picture once it is drawn.
        Image& edge = ScreenBuilder::AddImage(picture->gameObject(), fragment->gameObject().name + "Shadow",
                                              {0, 0, kShadowSize.x, kShadowSize.y}, {0.36f, 0.22f, 0.1f, 1.0f});
        ScreenBuilder::AddImage(edge.gameObject(), "Scrap", {3, 3, kShadowSize.x - 6, kShadowSize.y - 6},
                                {0.93f, 0.86f, 0.68f, 1.0f});
        edge.gameObject().SetActive(false);
        fragment->mapShadow = &edge.gameObject();
        shadows_.push_back({&edge.gameObject(), at, floor});
    }
}

void MapManager::DrawMaps() {
    drawn_ = true;
    const LoadedLevel* level = LoadedLevel::Of(scene());
    if (!level || !level->data) return;
    for (int f = 0; f < kFloors; ++f) {
        MapPicture picture = MapPicture::Draw(*level->data, f);
        const std::string name = sceneName + "Map" + std::to_string(f);
        picture.Register(name);
        if (Image* image = pictures[static_cast<size_t>(f)]) {
            image->sprite = name;
            // Fitted to the screen, above the resume button, in the picture's own shape.
            const float aspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
            const float h = std::min(900.0f, 1700.0f / aspect), w = h * aspect;
            image->rect = {(1920.0f - w) / 2, (980.0f - h) / 2, w, h};
        }
        worldMin_ = picture.worldMin;
        worldMax_ = picture.worldMax;
    }
    const glm::vec2 size = worldMax_ - worldMin_;
    for (const Shadow& s : shadows_) {
        const Image* image = pictures[static_cast<size_t>(s.floor)];
        auto* mark = s.mark->GetComponent<Image>();
        if (!image || !mark) continue;
        const float u = (s.at.x - worldMin_.x) / size.x, v = (worldMax_.y - s.at.z) / size.y;
        mark->rect.x = u * image->rect.width - mark->rect.width / 2;
        mark->rect.y = v * image->rect.height - mark->rect.height / 2;
    }
}


void MapManager::ShowMap() {
    if (LevelPause::IsPaused() || isGhostVisionActive || sceneName != kMapScene) return;
    if (GlobalState::enemy != Enemy::Sandbox)
        if (EnemyParent* monster = EnemyManager::Instance().CurrentEnemy();
            monster && monster->CurrentState() == EnemyParent::State::Attack)
            return;
    // Drawn the first time the map opens, behind the pause, rather than in the level's
    // first frame.
    if (!drawn_) DrawMaps();
    GameObject* heart = PlayerManager::Instance().Heart();
    const glm::vec3 at = heart ? heart->transform.position() : glm::vec3(0.0f);
    const int floor = std::clamp(FloorManager::Instance().GetFloor(at), 0, kFloors - 1);
    isOpen = true;
    if (resumeButton) resumeButton->SetActive(true);
    if (GameObject* map = maps[static_cast<size_t>(floor)]) map->SetActive(true);
    shown_ = floor;
    if (playerMark) {
        if (Image* picture = pictures[static_cast<size_t>(floor)]) {
            const glm::vec2 size = worldMax_ - worldMin_;
            const Rect& r = picture->rect;
            const float u = (at.x - worldMin_.x) / size.x, v = (worldMax_.y - at.z) / size.y;
            playerMark->rect.x = r.x + u * r.width - playerMark->rect.width / 2;
            playerMark->rect.y = r.y + v * r.height - playerMark->rect.height / 2;
        }
        playerMark->gameObject().SetActive(true);
    }
    LevelPause::On();
}

void MapManager::CloseMap() {
    if (!isOpen) return;
    isOpen = false;
    if (resumeButton) resumeButton->SetActive(false);
    if (shown_ >= 0)
        if (GameObject* map = maps[static_cast<size_t>(shown_)]) map->SetActive(false);
    if (playerMark) playerMark->gameObject().SetActive(false);
    shown_ = -1;
    LevelPause::Off();
}

}  // namespace ocels
