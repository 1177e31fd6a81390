#include "bench/peer/PeerSceneData.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace ocels::peer {

namespace {

glm::vec3 Vec3(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 3) throw std::runtime_error("expected [x, y, z], got " + j.dump());
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

std::vector<glm::vec3> Points(const nlohmann::json& j) {
    std::vector<glm::vec3> out;
    for (auto& p : j) out.push_back(Vec3(p));
    return out;
}

}  // namespace

std::optional<PeerSceneData> PeerSceneData::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    try {
        auto j = nlohmann::json::parse(in);
        PeerSceneData d;
        for (auto& b : j.at("boxes"))
            d.boxes.push_back({Vec3(b.at("center")), Vec3(b.at("size")), Vec3(b.at("basis_x")),
                               Vec3(b.at("basis_y")), Vec3(b.at("basis_z"))});
        d.patrolPoints = Points(j.at("patrol_points"));
        d.monsterStart = Vec3(j.at("monster_start"));
        d.monsterSpeed = j.at("monster_speed").get<float>();
        d.playerLoop = Points(j.at("player_loop"));
        d.playerSpeed = j.at("player_speed").get<float>();
        d.props = Points(j.at("props"));
        d.propHighlightRadius = j.at("prop_highlight_radius").get<float>();
        d.timerWaitTimes = j.at("timer_wait_times").get<std::vector<float>>();
        auto across = Points(j.at("path_across"));
        if (across.size() != 2) throw std::runtime_error("path_across needs two points");
        d.pathFrom = across[0];
        d.pathTo = across[1];
        if (d.patrolPoints.empty()) throw std::runtime_error("no patrol points");
        if (d.playerLoop.size() < 2) throw std::runtime_error("player_loop needs two points or more");
        return d;
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace ocels::peer
