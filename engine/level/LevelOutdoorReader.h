#pragma once
// Reads the statements of open ground: the terrain and its heights, paths, fences, models
// and scattered models, water, the sky, the boundary and the named areas; and, once the
// whole file is read, spreads the scattered models and checks what lies on the ground.
#include "engine/level/LevelData.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ocels {

class LevelLine;

class LevelOutdoorReader {
public:
    // Turns a file name written in the level into a path it may read (or throws a problem).
    using Resolver = std::function<std::string(const std::string& relative)>;

    LevelOutdoorReader(LevelData& data, Resolver resolve) : d_(data), resolve_(std::move(resolve)) {}

    static bool Handles(std::string_view keyword);
    void Statement(std::string_view keyword, LevelLine& line, const LevelSource& source);
    // The ground's height under (x, z) for `on X Z`, or a problem when there is no terrain yet.
    float GroundAt(float x, float z, std::string_view what) const;
    // After the last line: heights complete, models scattered, the checks across statements.
    void Finish(const std::function<void(const LevelSource&, const std::string&)>& error);

    // Heights are read in grids of at most this many points a side.
    static constexpr int kMaxGrid = 513;
    static constexpr size_t kMaxInstances = 20000;

private:
    struct Scatter {
        std::string model;
        int count = 0;
        LevelRect rect;
        uint32_t seed = 1;
        float minScale = 1.0f, maxScale = 1.0f;
        float solid = 0.0f;
        float apart = 2.0f;
        LevelSource source;
    };

    void Terrain(LevelLine& l);
    void Heights(LevelLine& l);
    void Path(LevelLine& l);
    void Fence(LevelLine& l);
    void Model(LevelLine& l);
    void ScatterLine(LevelLine& l);
    void Water(LevelLine& l);
    void Sky(LevelLine& l);
    void Boundary(LevelLine& l);
    void Area(LevelLine& l);
    void LoadImage(LevelTerrain& t);
    std::vector<glm::vec2> Points(LevelLine& l, size_t least);
    void NeedGround(std::string_view what) const;
    std::string ModelName(std::string_view w) const;
    void Spread(const Scatter& s, const std::function<void(const LevelSource&, const std::string&)>& error);
    bool FreeGround(float x, float z, float clearance) const;

    LevelData& d_;
    Resolver resolve_;
    LevelSource source_;
    std::vector<Scatter> scatters_;
    std::map<std::string, LevelSource> once_;
    int heightRows_ = 0;
};

}  // namespace ocels
