#include "props/LiftKinds.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelMaterials.h"
#include "engine/level/LevelProperty.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "props/Lift.h"
#include "props/LiftButton.h"
#include "props/LiftCabin.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ocels {

namespace {

std::shared_ptr<Material> LevelMaterial(const char* name) {
    static std::map<std::string, std::shared_ptr<Material>> made;
    auto& m = made[name];
    if (!m)
        if (const LevelMaterialDef* def = LevelMaterials::FindBuiltIn(name)) m = LevelMaterials::Make(*def);
    return m;
}

// A solid block under `parent`, centred at `at` (local), drawn in a level material.
GameObject& Slab(GameObject& parent, const std::string& name, const glm::vec3& size, const glm::vec3& at,
                 const char* material, int layer) {
    GameObject& g = parent.scene().CreateObject(parent.name + " " + name, &parent.transform);
    g.layer = layer;
    g.transform.localPosition = at;
    g.AddComponent<MeshFilter>(MeshBuilder::Box(size));
    g.AddComponent<MeshRenderer>(LevelMaterial(material));
    g.AddComponent<BoxCollider>(size, glm::vec3(0.0f));
    return g;
}

Animator* AnimatorOf(GameObject& g, const LevelObject& o, const std::string& key) {
    GameObject* target = LevelProperty::Object(g.scene(), o, key);
    if (!target) return nullptr;
    if (auto* a = target->GetComponent<Animator>()) return a;
    return &target->AddComponent<Animator>();
}

void BuildLift(GameObject& g, const LevelObject& o) {
    if (!g.GetComponent<BoxCollider>()) g.AddComponent<BoxCollider>(glm::vec3(0.12f, 0.2f, 0.05f), glm::vec3(0.0f));
    Lift& lift = g.AddComponent<Lift>();
    lift.anim = AnimatorOf(g, o, "cabin");
    lift.door1 = AnimatorOf(g, o, "door1");
    lift.door2 = AnimatorOf(g, o, "door2");
    lift.door3 = AnimatorOf(g, o, "door3");
    lift.level = LevelProperty::IntegerOr(o, "level", lift.level);
    if (lift.level < 1 || lift.level > 3) {
        LevelProperty::Complain(o, "level", "a stop from 1 to 3");
        lift.level = 1;
    }
}

void BuildCabin(GameObject& g, const LevelObject& o) {
    constexpr float kSide = 2.4f, kHigh = 2.4f, kWall = 0.08f, kOpening = 1.3f;
    const float half = kSide / 2, jamb = (kSide - kOpening) / 2;
    Slab(g, "Floor", {kSide, 0.1f, kSide}, {0, -0.05f, 0}, "metal", Layers::Ground);
    Slab(g, "Roof", {kSide, 0.1f, kSide}, {0, kHigh + 0.05f, 0}, "metal", Layers::Default);
    Slab(g, "Back", {kSide, kHigh, kWall}, {0, kHigh / 2, half - kWall / 2}, "metal", Layers::Wall);
    Slab(g, "Left", {kWall, kHigh, kSide}, {-half + kWall / 2, kHigh / 2, 0}, "metal", Layers::Wall);
    Slab(g, "Right", {kWall, kHigh, kSide}, {half - kWall / 2, kHigh / 2, 0}, "metal", Layers::Wall);
    for (float side : {-1.0f, 1.0f})
        Slab(g, side < 0 ? "JambLeft" : "JambRight", {jamb, kHigh, kWall},
             {side * (half - jamb / 2), kHigh / 2, -half + kWall / 2}, "metal", Layers::Wall);
    LiftCabin& cabin = g.AddComponent<LiftCabin>();
    cabin.halfWidth = cabin.halfDepth = half - kWall;
    Animator& anim = g.GetComponent<Animator>() ? *g.GetComponent<Animator>() : g.AddComponent<Animator>();
    for (const char* stop : {"1", "2", "3"}) anim.SetBool(stop, false);
    cabin.anim = &anim;
    const float here = g.transform.position().y;
    cabin.stops = {here, here, here};
    if (auto v = LevelProperty::Numbers(o, "stops", 3, "three heights H1,H2,H3"))
        cabin.stops = {(*v)[0], (*v)[1], (*v)[2]};
}

// Shut, sliding open, and sliding shut again: the "open" parameter drives it.
std::shared_ptr<const AnimatorController> DoorController(float width) {
    auto slide = [width](const char* name, float from, float to, float seconds) {
        auto clip = AnimationClip::Make(name, seconds, WrapMode::ClampForever);
        TransformTrack track;
        track.path = "Panel";
        track.rotation = false;
        track.keys = {{0.0f, glm::vec3(from * width, 0, 0)}, {seconds, glm::vec3(to * width, 0, 0)}};
        clip->tracks.push_back(track);
        AnimatorState s;
        s.name = name;
        s.clip = clip;
        s.length = seconds;
        s.loop = false;
        return s;
    };
    auto c = std::make_shared<AnimatorController>();
    c->name = "LiftDoor";
    c->AddParameter("open", AnimatorParameterType::Bool)
        .AddState(slide("shut", 0, 0, 0.1f))
        .AddState(slide("opening", 0, 1, 0.9f))
        .AddState(slide("closing", 1, 0, 0.9f));
    c->OnBool("shut", "opening", "open", true)
        .OnBool("opening", "closing", "open", false)
        .OnBool("closing", "opening", "open", true);
    return c;
}

void BuildLiftDoor(GameObject& g, const LevelObject& o) {
    const float width = LevelProperty::NumberOr(o, "width", 1.4f);
    const float height = LevelProperty::NumberOr(o, "height", 2.3f);
    GameObject& panel = g.scene().CreateObject("Panel", &g.transform);
    panel.layer = Layers::Door;
    const glm::vec3 size{width, height, 0.06f};
    panel.AddComponent<MeshFilter>(MeshBuilder::Merge(
        {{MeshBuilder::Box(size), glm::translate(glm::mat4(1.0f), glm::vec3(0, height / 2, 0))}}));
    panel.AddComponent<MeshRenderer>(LevelMaterial("metal"));
    panel.AddComponent<BoxCollider>(size, glm::vec3(0, height / 2, 0));
    g.AddComponent<Animator>(DoorController(width));
}

void BuildLiftButton(GameObject& g, const LevelObject& o) {
    if (!g.GetComponent<BoxCollider>()) g.AddComponent<BoxCollider>(glm::vec3(0.12f, 0.2f, 0.05f), glm::vec3(0.0f));
    LiftButton& button = g.AddComponent<LiftButton>();
    if (GameObject* lift = LevelProperty::Object(g.scene(), o, "lift")) button.lift = lift->GetComponent<Lift>();
    if (!button.lift) LevelProperty::Complain(o, "lift", "the name of a Lift declared above");
    button.stop = LevelProperty::IntegerOr(o, "stop", 0);
    if (button.stop < 0 || button.stop > 3) {
        LevelProperty::Complain(o, "stop", "a stop from 1 to 3");
        button.stop = 0;
    }
}

}  // namespace

void LiftKinds::Register() {
    LevelKinds::Register("Lift", BuildLift);
    LevelKinds::Register("LiftCabin", BuildCabin);
    LevelKinds::Register("LiftDoor", BuildLiftDoor);
    LevelKinds::Register("LiftButton", BuildLiftButton);
}

}  // namespace ocels
