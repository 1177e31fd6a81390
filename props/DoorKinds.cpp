#include "props/DoorKinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelProperty.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRegistry.h"
#include "props/Door.h"
#include "props/DoorDouble.h"
#include "props/DoorTrigger.h"
#include "props/Hinge.h"
#include "props/ShuttingDoor.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <utility>

namespace ocels {

namespace {

constexpr float kModelWidth = 1.0f;   // the door model's leaf
constexpr float kModelHeight = 2.1f;
constexpr float kSolidDepth = 0.1f;   // the closed door's solid across the opening
constexpr float kMonsterDepth = 0.6f; // the monsters' trigger across the opening
// How far a door's solid stays off the floor and the lintel: more than the margins the
// physics world adds round every box, too little for anyone to slip through.
constexpr float kSolidGap = 0.1f;
// How far out from the wall's face the player's body opens a door: walking down the middle
// of a 2 m corridor opens none of the doors on either side.
constexpr float kReach = 0.5f;

struct Opening {
    float width = 1.2f;
    float height = 2.2f;
};

Opening OpeningOf(const LevelObject& o) {
    return {LevelProperty::NumberOr(o, "width", 1.2f), LevelProperty::NumberOr(o, "height", 2.2f)};
}

GameObject& Child(GameObject& parent, const char* name, const glm::vec3& at, int layer) {
    GameObject& c = parent.scene().CreateObject(name, &parent.transform);
    c.layer = layer;
    c.transform.localPosition = at;
    return c;
}

// Every collider of a door stands still (only the leaves turn, and they have none), so the
// physics world need not check their poses each step.
BoxCollider& Box(GameObject& g, const glm::vec3& size, bool trigger) {
    BoxCollider& box = g.AddComponent<BoxCollider>(size, glm::vec3(0.0f, size.y / 2, 0.0f));
    box.SetTrigger(trigger);
    box.SetStatic(true);
    return box;
}

// A leaf `width` wide and `height` tall, its hinge at x = 0, running along +x. Doorways
// mostly share a few sizes, so do their leaves.
std::shared_ptr<Mesh> LeafMesh(float width, float height) {
    static std::map<std::pair<float, float>, std::shared_ptr<Mesh>> made;
    auto& mesh = made[{width, height}];
    if (mesh) return mesh;
    if (auto model = ModelRegistry::Get("Door"))
        mesh = MeshBuilder::Merge(
            {{model, glm::scale(glm::mat4(1.0f), glm::vec3(width / kModelWidth, height / kModelHeight, 1.0f))}});
    else
        mesh = MeshBuilder::Merge({{MeshBuilder::Box({width, height, 0.05f}),
                                    glm::translate(glm::mat4(1.0f), glm::vec3(width / 2, height / 2, 0.0f))}});
    return mesh;
}

Transform& Leaf(GameObject& door, const char* name, const glm::vec3& hinge, float yaw, float width, float height) {
    // The model brings its own colours; a white material keeps them.
    static const std::shared_ptr<Material> look = std::make_shared<Material>("Standard");
    GameObject& leaf = Child(door, name, hinge, door.layer);
    Hinge::SetLocalYaw(leaf.transform, yaw);
    leaf.AddComponent<MeshFilter>(LeafMesh(width, height));
    leaf.AddComponent<MeshRenderer>(look);
    return leaf.transform;
}

// The trigger volume on the door's own object that notices the player.
// The layer of the doors' triggers: they notice the player and the monsters, never the
// doors' own solids inside them.
int TriggerLayer() {
    static const int layer = [] {
        Layers::SetLayerName(DoorKinds::kTriggerLayer, "DoorTrigger");
        return DoorKinds::kTriggerLayer;
    }();
    return layer;
}

void PlayerTrigger(GameObject& g, const LevelObject& o, const Opening& at) {
    g.layer = TriggerLayer();
    const float reach = LevelProperty::NumberOr(o, "reach", kReach);
    Box(g, {at.width, at.height, 2.0f * reach + 0.2f}, true);
}

void MonsterTrigger(GameObject& g, const Opening& at) {
    GameObject& t = Child(g, "DoorTrigger", glm::vec3(0.0f), TriggerLayer());
    Box(t, {at.width, at.height, kMonsterDepth}, true);
    t.AddComponent<DoorTrigger>();
}

// The solid across the opening. One that comes and goes (a door's, each time it opens or
// shuts) is a kinematic body: adding or removing a static one makes the physics world
// re-sort all of the level's static geometry, a few milliseconds each time. It stays clear
// of the floor and the lintel, and the door's own triggers are on a layer that ignores it.
// Across it spans the whole opening: a slit beside a shut door is too narrow for anyone,
// but a monster's sight ray slips through it at a slant (a kinematic body is never paired
// with the static frame it touches).
GameObject& Solid(GameObject& g, const char* name, const Opening& at, bool switched) {
    GameObject& solid = Child(g, name, glm::vec3(0.0f, kSolidGap, 0.0f), Layers::Door);
    Box(solid, {at.width, at.height - 2 * kSolidGap, kSolidDepth}, false);
    if (switched) {
        Rigidbody& body = solid.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
    }
    return solid;
}

// A leaf short of the frame on every side, so it never scrapes the walls as it turns.
constexpr float kGap = 0.02f;

void HangDoor(GameObject& g, const LevelObject& o, bool twoLeaves) {
    const Opening at = OpeningOf(o);
    PlayerTrigger(g, o, at);
    const float leafHeight = at.height - kGap;
    Door* door = nullptr;
    if (twoLeaves) {
        DoorDouble& d = g.AddComponent<DoorDouble>();
        const float half = at.width / 2 - kGap;
        d.doorMesh = &Leaf(g, "Leaf", {-at.width / 2 + kGap, 0, 0}, 0.0f, half, leafHeight);
        // Hinged on the other side and turned round, so the same signed turn mirrored
        // swings it the same way as the first.
        d.doorMesh2 = &Leaf(g, "Leaf2", {at.width / 2 - kGap, 0, 0}, 180.0f, half, leafHeight);
        d.reverseAngle = LevelProperty::BoolOr(o, "reverseAngle", true);
        door = &d;
    } else {
        door = &g.AddComponent<Door>();
        door->doorMesh = &Leaf(g, "Leaf", {-at.width / 2 + kGap, 0, 0}, 0.0f, at.width - 2 * kGap, leafHeight);
    }
    door->doorCollider = &Solid(g, "DoorCollider", at, true);
    door->angle = LevelProperty::IntegerOr(o, "angle", door->angle);
    const std::string& closing = o.Property("closeSound");
    if (!closing.empty()) door->doorCloseGroupVariationName = closing;
    MonsterTrigger(g, at);
}

void HangShuttingDoor(GameObject& g, const LevelObject& o) {
    const Opening at = OpeningOf(o);
    PlayerTrigger(g, o, at);
    Solid(g, "Blocker", at, false);
    ShuttingDoor& door = g.AddComponent<ShuttingDoor>();
    door.doorMesh = &Leaf(g, "Leaf", {-at.width / 2 + kGap, 0, 0}, 0.0f, at.width - 2 * kGap, at.height - kGap);
    door.rotation = LevelProperty::IntegerOr(o, "angle", door.rotation);
}

// A door hanging off one hinge, swung back past the wall's square for good: a look only,
// with nothing that stops the player or a monster and nothing that notices them.
void HangBrokenDoor(GameObject& g, const LevelObject& o) {
    const Opening at = OpeningOf(o);
    Transform& leaf = Leaf(g, "Leaf", {-at.width / 2 + kGap, 0, 0}, 0.0f, at.width - 2 * kGap, at.height - kGap);
    Hinge::SetLocalYaw(leaf, LevelProperty::NumberOr(o, "angle", DoorKinds::kBrokenAngle));
    // Sagging towards its free end.
    leaf.localRotation = leaf.localRotation * glm::angleAxis(glm::radians(-4.0f), glm::vec3(0, 0, 1));
}

void Hang(GameObject& g, const LevelObject& o, const std::string& kind) {
    if (kind == "Door") HangDoor(g, o, false);
    else if (kind == "DoorDouble") HangDoor(g, o, true);
    else if (kind == "ShuttingDoor") HangShuttingDoor(g, o);
    else if (kind == "broken") HangBrokenDoor(g, o);
    // "none": the opening stays empty. Anything else the level checks have refused.
}

// A monsters' trigger placed by hand (in front of the basement's locked door, say).
void BuildDoorTrigger(GameObject& g, const LevelObject& o) {
    if (!g.GetComponent<Collider>()) Box(g, o.size, true);
    g.AddComponent<DoorTrigger>();
}

void HangInDoorway(GameObject& g, const LevelObject& o) {
    std::string kind = o.Property("hang");
    if (kind.empty()) kind = LevelProperty::NumberOr(o, "width", 1.4f) >= DoorKinds::kDoubleWidth ? "DoorDouble" : "Door";
    Hang(g, o, kind);
}

}  // namespace

bool DoorKinds::IsHangable(const std::string& kind) {
    return kind == "Door" || kind == "DoorDouble" || kind == "ShuttingDoor" || kind == "broken" || kind == "none";
}

void DoorKinds::Register() {
    // Set before any level's colliders come up.
    Layers::IgnoreLayerCollision(TriggerLayer(), Layers::Door);
    LevelKinds::Register("Doorway", HangInDoorway);
    LevelKinds::Register("DoorTrigger", BuildDoorTrigger);
    for (const char* kind : {"Door", "DoorDouble", "ShuttingDoor"})
        LevelKinds::Register(kind, [kind](GameObject& g, const LevelObject& o) { Hang(g, o, kind); });
}

}  // namespace ocels
