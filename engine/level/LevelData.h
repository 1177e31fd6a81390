#pragma once
// What a level file says, as plain data: the parser fills it, the builder turns it into
// a scene. Coordinates are world metres (x east, y up, z north) once parsed; room-relative
// input has already been moved into the world. Yaw is in degrees, 90 facing east (+x).
#include "engine/level/LevelTerrain.h"
#include "engine/nav/NavMeshTypes.h"

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ocels {

// One problem in a level file, reported as "file:line: message".
struct LevelError {
    std::string file;
    int line = 0;  // 0 when the problem is the file as a whole
    std::string message;

    std::string ToString() const;
};

// Where a statement came from, for messages from the builder.
struct LevelSource {
    std::string file;
    int line = 0;
};

struct LevelMaterialDef {
    std::string name;
    glm::vec4 color{1.0f};
    float tile = 1.0f;     // metres covered by one repeat of the texture
    std::string texture;   // texture name for the renderer; the material name when empty
    std::string shader = "Standard";
    LevelSource source;
};

struct LevelStorey {
    int index = 0;
    float base = 0.0f;    // height of the floor surface
    float height = 3.0f;  // floor surface to ceiling
    float slab = 0.2f;    // thickness of the floor slab under the surface
    LevelSource source;
};

enum class WallSide { North, South, East, West };

// An opening in a room wall. A door opening also places a "Doorway" object where a
// door can be hung; an arch is only a hole.
struct LevelDoorway {
    WallSide side = WallSide::North;
    float offset = 0.0f;  // centre, measured along the wall from its west or south end
    float width = 1.4f;
    float height = 2.3f;
    bool door = true;
    std::string name;     // of the placed Doorway object
    std::string hang;     // the kind of door the level asks for, or empty for the game's choice
    LevelSource source;
};

struct LevelRect {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    bool Contains(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
    float Width() const { return x1 - x0; }
    float Depth() const { return z1 - z0; }
};

struct LevelRoom {
    std::string name;
    int storey = 0;
    LevelRect rect;
    std::string floorMaterial;
    std::string wallMaterial;
    std::optional<std::string> ceilingMaterial;  // a slab on top of the walls
    bool hasFloor = true;
    std::vector<LevelRect> holes;                // cut out of the floor (stairwells)
    std::vector<LevelDoorway> doorways;
    std::vector<WallSide> openSides;             // sides this room builds no wall on
    LevelSource source;
};

// A free-standing wall from a to b (xz), any direction.
struct LevelWall {
    glm::vec2 a{0.0f}, b{0.0f};
    float base = 0.0f;
    float height = 1.0f;
    float thickness = 0.2f;
    std::string material;
    LevelSource source;
};

struct LevelBox {
    glm::vec3 min{0.0f}, max{0.0f};
    float yaw = 0.0f;  // about the box centre
    std::string material;
    std::optional<int> layer;  // the builder's default when not given
    bool collide = true;
    bool ceiling = false;      // only its underside counts for navigation
    bool walkable = false;     // its top can be walked on (a stage); furniture tops cannot
    LevelSource source;
};

// A straight flight (or a plain ramp) over a rectangle, rising towards `rises`.
struct LevelStairs {
    LevelRect rect;
    float base = 0.0f;
    float rise = 1.0f;
    WallSide rises = WallSide::North;
    int steps = 0;        // 0 for a ramp
    std::string material;
    LevelSource source;
};

// A placed scene object.
struct LevelObject {
    std::string kind;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    std::string parent;   // name of an earlier object; position and yaw are then local to it
    std::string group;    // an object to file it under, keeping its world pose (a pool, a folder)
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
    bool active = true;
    // An optional stand-in look and collider.
    std::string shape;    // "", "box", "sphere", "cylinder", "capsule"
    glm::vec3 size{0.3f};
    std::string material;
    std::string collider; // "", "solid", "trigger"
    std::string room;     // the room it was placed in, if any
    std::map<std::string, std::string> properties;  // every other key=value
    LevelSource source;

    // A property, or `fallback` when it is not set.
    // A copy: a reference would dangle when the fallback is a temporary.
    std::string Property(const std::string& key, const std::string& fallback = {}) const;
};

// Open ground: a strip of another material laid on the terrain (looks only).
struct LevelPath {
    std::vector<glm::vec2> points;
    float width = 1.5f;
    std::string material;
    LevelSource source;
};

// A fence or a field wall along a line of points, standing on the ground.
struct LevelFence {
    std::vector<glm::vec2> points;
    float height = 1.2f;
    float thickness = 0.1f;
    std::string material;
    LevelSource source;
};

// One copy of a model standing on the ground (a tree, a rock). `solid` is the radius of
// the trunk or stone that blocks the way; 0 for looks only.
struct LevelInstance {
    std::string model;
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
    float scale = 1.0f;
    float solid = 0.0f;
    LevelSource source;
};

// Water no one walks into: its surface at `level`.
struct LevelWater {
    LevelRect rect;
    float level = 0.0f;
    std::string material;
    LevelSource source;
};

// The night sky drawn behind everything (the fog's colour is the sky's, from the level's
// falloff settings): stars and an optional moon.
struct LevelSky {
    int stars = 0;
    uint32_t seed = 1;
    std::optional<glm::vec2> moon;  // yaw and elevation, degrees
    LevelSource source;
};

// A named stretch of open ground: what a room is indoors, for counting where the
// monster's patrol goes and which place an object stands in.
struct LevelArea {
    std::string name;
    LevelRect rect;
    LevelSource source;
};

struct LevelData {
    std::string name;  // the scene name
    std::string file;  // the top file
    LevelSource nameSource;           // the `level` line
    std::optional<glm::vec2> floors;  // floor1, floor2
    NavMeshBuildSettings navmesh;
    std::string exteriorMaterial = "brick";
    std::vector<LevelMaterialDef> materials;  // declared in the file (built-ins come on top)
    std::vector<LevelStorey> storeys;
    std::vector<LevelRoom> rooms;
    std::vector<LevelWall> walls;
    std::vector<LevelBox> boxes;
    std::vector<LevelStairs> stairs;
    std::vector<LevelObject> objects;
    // Outdoors.
    std::optional<LevelTerrain> terrain;
    std::vector<LevelPath> paths;
    std::vector<LevelFence> fences;
    std::vector<LevelInstance> instances;
    std::vector<LevelWater> waters;
    std::optional<LevelSky> sky;
    std::vector<glm::vec2> boundary;  // the corners of the ground the player cannot leave
    LevelSource boundarySource;
    std::vector<LevelArea> areas;
    std::vector<std::string> groups;  // empty objects made for groups, in order of first use
    std::vector<LevelError> errors;

    bool ok() const { return errors.empty(); }
    // Every error, one "file:line: message" per line.
    std::string ErrorText() const;

    const LevelRoom* FindRoom(const std::string& name) const;
    const LevelArea* AreaAt(float x, float z) const;
    // True when (x, z) lies inside the boundary (always, for a level without one).
    bool InsideBoundary(float x, float z) const;
    const LevelObject* FindObject(const std::string& name) const;
    const LevelStorey* FindStorey(int index) const;
    std::vector<const LevelObject*> ObjectsWithTag(const std::string& tag) const;
};

}  // namespace ocels
