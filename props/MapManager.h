#pragma once
// The Mansion's floor map. ShowMap shows the map of the floor the player stands on, with
// a mark where they stand, and holds the game still (no pause menu) until CloseMap. The
// map does not open over the pause, over the monster's view, outside the Mansion, or once
// the monster has caught the player.
//
// A fragment the level gives no `mapShadow` of its own gets one here: a scrap of paper
// marked on its floor's map where it lay, shown once the fragment is picked up.
#include "rules/CustomSingleton.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

namespace ocels {

class GameObject;
class Image;

class MapManager : public CustomSingleton<MapManager> {
    OCELS_COMPONENT(MapManager)
public:
    static constexpr int kFloors = 3;
    static constexpr const char* kMapScene = "Mansion";

    bool isOpen = false;
    std::array<GameObject*, kFloors> maps{};  // map0, map1, map2; kept in the Mansion only
    std::string sceneName;
    GameObject* resumeButton = nullptr;
    bool isGhostVisionActive = false;
    // Set in the scene: the picture the maps are shown in, and the player's mark on it.
    std::array<Image*, kFloors> pictures{};
    Image* playerMark = nullptr;

    void ShowMap();
    void CloseMap();
    bool IsOpen() const { return isOpen; }
    // Whether the level has a map and it is open (false when it has none).
    static bool IsMapOpen() { return HasInstance() && Instance().isOpen; }
    // The floor whose map is shown, or -1.
    int shownFloor() const { return shown_; }
    // The marks made for fragments without a shadow of their own.
    std::vector<GameObject*> shadowMarks() const {
        std::vector<GameObject*> out;
        for (const Shadow& s : shadows_) out.push_back(s.mark);
        return out;
    }

protected:
    void Start() override;

private:
    static constexpr glm::vec2 kShadowSize{26.0f, 20.0f};

    struct Shadow {
        GameObject* mark;
        glm::vec3 at;  // where the fragment lay
        int floor;
    };

    void MarkFragments();
    void DrawMaps();

    std::vector<Shadow> shadows_;

    int shown_ = -1;
    bool drawn_ = false;
    // What part of the picture the house's ground covers, per floor (all alike).
    glm::vec2 worldMin_{0.0f}, worldMax_{1.0f};
};

}  // namespace ocels
