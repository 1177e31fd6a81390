/*
 * Lays out a demo hall from boxes, registered models, lights and two figures, and offers it to the
 * engine as a scene. Build() makes the surface materials first, then the shell, furniture, lamps,
 * figures and the player's camera, largely through helpers that create one object per call. It
 * ends with global shader values, which are not tied to the scene's objects. Register() has to run
 * before the scene is used, because it also registers the content that Build() looks up by name.
 */
#include "content/ShowcaseScene.h"

#include "content/Content.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterModel.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace ocels {

namespace {

// Walks a figure back and forth between two points.
class Pacer : public Component {
    OCELS_COMPONENT(Pacer)
public:
    glm::vec3 from{0.0f}, to{0.0f};
    float speed = 1.2f;

private:
    // t_ counts path lengths walked, not seconds. Its remainder by 2 is the phase: 0 to 1 is the
    // way out and 1 to 2 the way back, mirrored by 2 - k. At k = 1.25 the figure is at 0.75 of the
    // path, heading for from. Dividing by the length keeps speed in metres per second: the 9 m in
    // the corridor take about 7.5 s one way.
    void Update() override {
        float length = glm::length(to - from);
        // Equal points, as with the defaults, would divide by zero here and normalise a zero
        // vector below, so the figure stays where it is.
        if (length <= 0.0f) return;
        t_ += Time::deltaTime() * speed / length;
        float k = std::fmod(t_, 2.0f);
        bool back = k > 1.0f;
        float f = back ? 2.0f - k : k;
        transform().SetPosition(glm::mix(from, to, f));
        glm::vec3 dir = back ? from - to : to - from;
        // The look direction needs unit length, and the path must not run straight up or down,
        // since the up vector then gives no sideways direction.
        transform().SetRotation(glm::quatLookAtLH(glm::normalize(dir), glm::vec3(0, 1, 0)));
    }
    float t_ = 0.0f;
};

// The result is shared: blocks given the same material change together if it is edited later.
std::shared_ptr<Material> Surface(const char* texture, float perMetre, glm::vec4 color = glm::vec4(1.0f)) {
    auto m = std::make_shared<Material>("Standard");
    m->mainTexture = texture;
    m->color = color;
    m->SetFloat("_WorldSpaceUV", perMetre);
    return m;
}

// center is the middle of the box, unlike the position in Prop(), which is the model's own origin.
// The size goes into the mesh and not into the object's scale.
GameObject& Block(Scene& s, const char* name, glm::vec3 center, glm::vec3 size, std::shared_ptr<Material> m) {
    GameObject& o = s.CreateObject(name);
    o.transform.localPosition = center;
    o.AddComponent<MeshFilter>(MeshBuilder::Box(size));
    o.AddComponent<MeshRenderer>(std::move(m));
    return o;
}

// The model must already be registered under this name. Without a material the prop gets a fresh
// one, so tinting it leaves other props alone.
GameObject& Prop(Scene& s, const char* model, glm::vec3 at, float yaw = 0.0f, std::shared_ptr<Material> m = nullptr) {
    GameObject& o = s.CreateObject(model);
    o.transform.localPosition = at;
    o.transform.SetLocalEulerAngles({0, yaw, 0});
    o.AddComponent<MeshFilter>(ModelRegistry::Get(model));
    o.AddComponent<MeshRenderer>(m ? m : std::make_shared<Material>("Standard"));
    return o;
}

// Creates a light with no visible lamp.
void Lamp(Scene& s, glm::vec3 at, glm::vec3 color, float intensity, float range) {
    GameObject& o = s.CreateObject("Lamp Light");
    o.transform.localPosition = at;
    auto& l = o.AddComponent<Light>();
    l.type = LightType::Point;
    l.color = glm::vec4(color, 1.0f);
    l.intensity = intensity;
    l.range = range;
}

}  // namespace

void ShowcaseScene::Build(Scene& s) {
    // Textures give the pattern, material colours the hue (as level materials do).
    auto wallpaper = Surface("wallpaper", 0.5f, {0.62f, 0.16f, 0.15f, 1.0f});
    auto floor = Surface("wood", 0.5f, {0.55f, 0.36f, 0.2f, 1.0f});
    auto ceiling = Surface("plaster", 0.4f, {0.7f, 0.66f, 0.6f, 1.0f});
    auto tiles = Surface("Tiles_Checker", 0.5f);
    auto stone = Surface("stone", 0.4f, {0.55f, 0.53f, 0.5f, 1.0f});
    auto trim = Surface("wood", 1.0f, {0.3f, 0.2f, 0.14f, 1.0f});

    // The room: 8 x 6 m, 3 m high, door gap in its far wall towards the corridor.
    Block(s, "Floor", {0, -0.05f, 0}, {8, 0.1f, 6}, floor);
    // The slabs are 0.1 thick and their centres are pushed out by half of that, so the inner faces
    // land on round numbers: the ceiling at y = 3, the side walls at x = -4 and 4.
    Block(s, "Ceiling", {0, 3.05f, 0}, {8, 0.1f, 6}, ceiling);
    Block(s, "Wall West", {-4.05f, 1.5f, 0}, {0.1f, 3, 6}, wallpaper);
    Block(s, "Wall East", {4.05f, 1.5f, 0}, {0.1f, 3, 6}, wallpaper);
    Block(s, "Wall South", {0, 1.5f, -3.05f}, {8, 3, 0.1f}, wallpaper);
    Block(s, "Wall North A", {-2.5f, 1.5f, 3.05f}, {3, 3, 0.1f}, wallpaper);
    Block(s, "Wall North B", {2.5f, 1.5f, 3.05f}, {3, 3, 0.1f}, wallpaper);
    // The two north pieces end at x = -1 and 1 and the lintel spans y = 2.2 to 3, which leaves a
    // doorway 2 m wide and 2.2 m high.
    Block(s, "Lintel", {0, 2.6f, 3.05f}, {2, 0.8f, 0.1f}, wallpaper);
    for (float x : {-4.0f, 4.0f}) Block(s, "Skirting", {x * 0.985f, 0.08f, 0}, {0.04f, 0.16f, 6}, trim);
    // The corridor beyond: 2.4 m wide, 12 m long.
    Block(s, "Corridor Floor", {0, -0.05f, 9.1f}, {2.4f, 0.1f, 12}, tiles);
    // Centred at z = 9.1 and 12 long, the corridor begins at 3.1, the outer face of the north
    // wall.
    Block(s, "Corridor Ceiling", {0, 3.05f, 9.1f}, {2.4f, 0.1f, 12}, ceiling);
    Block(s, "Corridor West", {-1.25f, 1.5f, 9.1f}, {0.1f, 3, 12}, stone);
    Block(s, "Corridor East", {1.25f, 1.5f, 9.1f}, {0.1f, 3, 12}, stone);
    Block(s, "Corridor End", {0, 1.5f, 15.15f}, {2.4f, 3, 0.1f}, stone);

    // Furniture and pickups.
    Prop(s, "Table", {-1.6f, 0, -0.6f});
    Prop(s, "Chair", {-1.6f, 0, 0.2f}, 180.0f);
    Prop(s, "Chair", {-2.6f, 0, -0.6f}, 90.0f);
    // Stands on the table top at y = 0.785, like the first sack and the potion below; moving the
    // table means moving these too.
    Prop(s, "Candle", {-1.3f, 0.785f, -0.7f});
    Prop(s, "Bookshelf", {-3.75f, 0, -1.8f}, 90.0f);
    Prop(s, "Wardrobe", {3.6f, 0, 0.9f}, -90.0f);
    Prop(s, "Bed", {2.6f, 0, -1.9f});
    Prop(s, "Clock", {-3.7f, 0, 1.6f}, 90.0f);
    // z = -3 is the inner face of the south wall and the model's back is at its own z = 0, so the
    // frame hangs flush.
    GameObject& portrait = Prop(s, "Portrait", {0.6f, 1.3f, -3.0f});
    portrait.transform.localScale = glm::vec3(1.2f);
    Prop(s, "Gramophone", {3.3f, 0, 2.4f}, -135.0f);
    Prop(s, "MoneyBag", {-1.9f, 0.785f, -0.4f}, 20.0f);
    Prop(s, "MoneyBag", {1.0f, 0, 2.2f}, -30.0f);
    auto highlight = std::make_shared<Material>("Custom/DiffuseHighlight");
    highlight->SetFloat("_OutlineWidth", 0.004f);
    Prop(s, "MoneyBag", {0.3f, 0, 6.5f}, 0.0f, highlight);
    auto red = std::make_shared<Material>("Standard");
    red->color = {0.9f, 0.15f, 0.12f, 1.0f};
    Prop(s, "Potion", {-1.0f, 0.785f, -0.55f}, 0.0f, red);
    GameObject& ocel = Prop(s, "Ocel", {2.2f, 0.6f, 1.0f}, 200.0f);
    ocel.transform.localScale = glm::vec3(1.4f);

    // Warm, weak lamps: the falloff does the rest.
    Lamp(s, {-1.5f, 2.6f, -0.5f}, {1.0f, 0.72f, 0.45f}, 1.6f, 7.0f);
    Lamp(s, {2.5f, 2.6f, 0.5f}, {1.0f, 0.65f, 0.4f}, 1.1f, 6.0f);
    Lamp(s, {0.0f, 2.6f, 9.0f}, {0.7f, 0.75f, 1.0f}, 0.9f, 6.0f);
    s.System<RenderSettings>().ambientLight = {0.09f, 0.08f, 0.1f, 1.0f};

    // Rizuzi paces the corridor; the dog waits in the room.
    GameObject& rizuzi = s.CreateObject("Enemy_Rizuzi");
    rizuzi.SetTag("Enemy");
    rizuzi.AddComponent<CharacterModel>("Rizuzi");
    rizuzi.AddComponent<Animator>();
    // The figure gets no starting position of its own because Pacer writes it on its updates.
    auto& pacer = rizuzi.AddComponent<Pacer>();
    pacer.from = {0.1f, 0, 13.5f};
    pacer.to = {-0.2f, 0, 4.5f};
    GameObject& dog = s.CreateObject("Enemy_Dog");
    dog.transform.localPosition = {1.3f, 0, 0.4f};
    dog.transform.SetLocalEulerAngles({0, -135, 0});
    dog.AddComponent<CharacterModel>("Dog");
    dog.AddComponent<Animator>();

    // The player at the south wall, looking at the door.
    GameObject& player = s.CreateObject("Player");
    player.SetTag("Player");
    player.transform.localPosition = {0.4f, 0, -2.3f};
    GameObject& cam = s.CreateObject("Main Camera", &player.transform);
    cam.SetTag("MainCamera");
    cam.transform.localPosition = {0, 1.6f, 0};
    // The view tilts down 6 degrees and turns 8 degrees towards -x. From x = 0.4 that reaches
    // about x = -0.35 at the north wall, 5.35 m ahead, well inside the doorway.
    cam.transform.SetLocalEulerAngles({6.0f, -8.0f, 0});
    auto& camera = cam.AddComponent<Camera>();
    camera.fieldOfView = 62.0f;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 60.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0, 0, 0, 1};

    // What a level's falloff settings and the brightness option set.
    Shader::SetGlobalFloat("_FalloffFactor", 0.1f);
    Shader::SetGlobalColor("_FalloffColor", {0, 0, 0, 1});
    Shader::SetGlobalFloat("_DesaturationLevel", 0.3f);
    Shader::SetGlobalFloat("_ShaderBrightness", 0.5f);
    Shader::DisableKeyword("TURN_OFF_FALLOFF");
    Shader::DisableKeyword("TURN_OFF_LIGHTMAP");
}

void ShowcaseScene::Register() {
    RegisterContent();  // the hall shows the models and figures
    // Hands over a callback; the hall is built when the engine calls it.
    Engine::RegisterScene(kName, [](Scene& s) { Build(s); });
}

}  // namespace ocels
