#pragma once
// The shared benchmark scene as plain data, read from its JSON file.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace ocels::peer {

// A static box of full size `size`, turned so that its local axes are axisX/Y/Z.
struct PeerBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    glm::vec3 axisX{1, 0, 0};
    glm::vec3 axisY{0, 1, 0};
    glm::vec3 axisZ{0, 0, 1};
};

struct PeerSceneData {
    std::vector<PeerBox> boxes;
    std::vector<glm::vec3> patrolPoints;
    glm::vec3 monsterStart{0.0f};
    float monsterSpeed = 0;
    std::vector<glm::vec3> playerLoop;
    float playerSpeed = 0;
    std::vector<glm::vec3> props;
    float propHighlightRadius = 0;
    std::vector<float> timerWaitTimes;
    glm::vec3 pathFrom{0.0f};
    glm::vec3 pathTo{0.0f};

    // Reads the file; on failure returns nothing and says why in `error`.
    static std::optional<PeerSceneData> Load(const std::string& path, std::string& error);
};

}  // namespace ocels::peer
