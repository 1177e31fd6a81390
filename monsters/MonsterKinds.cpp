#include "monsters/MonsterKinds.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelProperty.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterModel.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRegistry.h"
#include "monsters/ActivateEnemy.h"
#include "monsters/BlackoutIfSameFloor.h"
#include "monsters/CharliePortal.h"
#include "monsters/EatingRats.h"
#include "monsters/Ghost.h"
#include "monsters/HalloweenManager.h"
#include "monsters/MeanderGirl.h"
#include "monsters/NavAgent.h"
#include "monsters/CustomRizuziFace.h"
#include "monsters/EnemyCameraSettings.h"
#include "monsters/EnemyCustomSounds.h"
#include "monsters/EnemyManager.h"
#include "monsters/EnemyParent.h"
#include "monsters/EnemySounds.h"
#include "monsters/EventsManager.h"
#include "monsters/FloorManager.h"
#include "monsters/ForceRizuziJawToShut.h"
#include "monsters/MonsterBehaviours.h"
#include "monsters/MonsterRoster.h"
#include "monsters/PikselozaFixSettings.h"
#include "monsters/PlayRandomSound.h"
#include "monsters/PreventFromStopMoving.h"

#include <cmath>

namespace ocels {

namespace {

constexpr const char* kDefaultSight = "Default,Interactable,Ground,Wall,Door,LocalPlayer";
constexpr float kBodyHeight = 1.8f;  // kinds placed without a stand-in shape
constexpr float kBodyRadius = 0.35f;

LayerMask SightMask(const LevelObject& o) {
    const std::string sight = o.Property("sight", kDefaultSight);
    std::string_view rest = sight;
    LayerMask mask;
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string_view name = rest.substr(0, comma);
        mask = mask | LayerMask::GetMask({name});
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return mask;
}

GameObject& Child(GameObject& parent, const char* name, const glm::vec3& at) {
    GameObject& c = parent.scene().CreateObject(name, &parent.transform);
    c.layer = parent.layer;
    c.transform.localPosition = at;
    return c;
}

Camera& AddCamera(GameObject& holder, float depth) {
    Camera& cam = holder.AddComponent<Camera>();
    cam.depth = depth;
    // Both draw only on demand: the monster view, and the kill.
    cam.SetEnabled(false);
    return cam;
}

// Rizuzi's face: the detailed face, or a plain one under the custom photo mask.
void AddRizuziFace(GameObject& monster, float faceHeight) {
    auto& face = monster.AddComponent<CustomRizuziFace>();
    face.rizuziMat = std::make_shared<Material>();
    face.rizuziMat->name = "RizuziFace";
    face.rizuziFaceWithDetails = "rizuzi_face_details";
    face.rizuziFaceWithoutDetails = "rizuzi_face_plain";
    // Unlit: the player's picture reads even in the dark of a level.
    face.mask = std::make_shared<Material>("Unlit/Texture");
    face.mask->name = "RizuziMask";
    face.mask->mainTexture = "rizuzi_mask";
    GameObject& mask = Child(monster, "CustomMask", {0.0f, faceHeight, 0.24f});
    // A card over the face, turned to look where the monster looks.
    mask.transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    mask.AddComponent<MeshFilter>().mesh = MeshBuilder::Quad(0.42f, 0.42f);
    mask.AddComponent<MeshRenderer>(face.mask).castShadows = false;
    mask.SetActive(false);
    face.customMask = &mask;
    Child(monster, "Jaw", {0.0f, faceHeight - 0.15f, 0.12f}).AddComponent<ForceRizuziJawToShut>();
}

void BuildMonster(GameObject& g, const LevelObject& o, const MonsterKind& kind) {
    float height = o.shape.empty() ? kBodyHeight : o.size.y;
    float eyes = LevelProperty::NumberOr(o, "eyes", height * 0.9f);
    float faceHeight = LevelProperty::NumberOr(o, "face", height * 0.95f);

    auto& agent = g.AddComponent<NavMeshAgent>();
    agent.radius = kBodyRadius;
    agent.height = height;
    agent.angularSpeed = 360.0f;
    agent.speed = 0.0f;  // the rule tables set it at start
    auto& anim = g.AddComponent<Animator>();
    // Door triggers see the monster through its body.
    if (!g.GetComponent<Collider>())
        g.AddComponent<CapsuleCollider>(kBodyRadius, height, glm::vec3(0.0f, height / 2, 0.0f));

    GameObject& origin = Child(g, "RaycastOrigin", {0.0f, eyes, 0.1f});
    GameObject& face = Child(g, "FaceZoomPoint", {0.0f, faceHeight, 0.2f});
    GameObject& view = Child(g, "EnemyCamera", {0.0f, eyes, 0.1f});
    Camera& enemyCamera = AddCamera(view, 2.0f);
    auto& settings = view.AddComponent<EnemyCameraSettings>();
    settings.cam = &enemyCamera;
    settings.shift = LevelProperty::NumberOr(o, "shift", kind.enemy == Enemy::Charlie ? 0.5f : 0.0f);
    // The kill's overlay follows the player's camera, not the monster: as a child of the
    // monster it would stand inside the body it is meant to show, and leave it out.
    GameObject& overlay = g.scene().CreateObject(g.name + " OverlayCamera");
    overlay.layer = g.layer;
    overlay.transform.SetPosition(g.transform.position() + glm::vec3(0.0f, eyes, 0.0f));
    Camera& overlayCamera = AddCamera(overlay, 1.0f);
    overlayCamera.clearFlags = CameraClearFlags::Depth;  // over the view, not in place of it

    EnemyParent& monster = MonsterBehaviours::AddTo(g, kind.behaviour);
    monster.raycastOrigin = &origin.transform;
    monster.playerRaycastLayers = SightMask(o);
    monster.agent = &agent;
    monster.enemyCamera = &enemyCamera;
    monster.replacementShader = "EnemyVision";
    monster.anim = &anim;
    monster.monsterFaceZoomPoint = &face.transform;
    monster.monsterOverlayCamera = &overlayCamera;

    EnemySounds& sounds = g.AddComponent<EnemySounds>();
    sounds.enemyT = &g.transform;
    if (kind.enemy == Enemy::Rizuzi) {
        AddRizuziFace(g, faceHeight);
        // The custom monster is Rizuzi with the player's face and, when recorded, voice.
        EnemyCustomSounds& custom = g.AddComponent<EnemyCustomSounds>();
        custom.SetEnabled(false);
        sounds.enemyCustomSounds = &custom;
    }
    // The robed ones wear cloth that must not settle into stillness.
    if (kind.enemy == Enemy::Witch || kind.enemy == Enemy::lady || kind.enemy == Enemy::GhostW ||
        kind.enemy == Enemy::Sorcerer) {
        GameObject& robe = Child(g, "Robe", {0.0f, 0.9f, 0.0f});
        robe.AddComponent<Cloth>();
        robe.AddComponent<PreventFromStopMoving>();
    }
    // Whoever travels by portals fades in and out of them.
    if (kind.behaviour == "Charlie")
        if (auto* figure = g.GetComponent<CharacterModel>()) figure->seeThrough = true;
}

// The creature loops of the roster: two sources for the first clip of each kind, the sixth
// of the second row for its second clip (the roster hands them out by these places).
void AddMonsterSources(GameObject& g, EnemyManager& roster) {
    auto source = [&](const std::string& name, bool withSource) {
        GameObject& holder = g.scene().CreateObject(name, &g.transform);
        if (withSource) {
            auto& s = holder.AddComponent<AudioSource>();
            s.loop = true;
            s.spatialBlend = 1.0f;
            s.volume = 0.7f;
        }
        return &holder;
    };
    for (int i = 0; i < 2; ++i) roster.enemysound.push_back(source("MonsterSound" + std::to_string(i), true));
    for (int i = 0; i < 6; ++i) roster.enemysound2.push_back(source("MonsterSecondSound" + std::to_string(i), i == 5));
    roster.ENE = {"monsters/rizuzi",   "monsters/charlie",  "monsters/dog",     "monsters/ocel",  "monsters/freak",
                  "monsters/ghostw",   "monsters/rat",      "monsters/scarecrow", "monsters/skeleton",
                  "monsters/scorpion", "monsters/sorcerer", "monsters/witch",   "monsters/demon", "monsters/lady",
                  "monsters/doctor"};
    roster.ENE2 = {"monsters/ocel2",     "monsters/freak2",    "monsters/ghostw2", "monsters/rat2",
                   "monsters/scarecrow2", "monsters/skeleton2", "monsters/scorpion2", "monsters/sorcerer2",
                   "monsters/witch2",    "monsters/demon2",    "monsters/lady2",   "monsters/doctor2"};
}

void BuildRoster(GameObject& g, const LevelObject& o) {
    auto& roster = g.AddComponent<EnemyManager>();
    roster.prison = o.Property("prison") == "true";
    AddMonsterSources(g, roster);
    // Made here rather than through Instance(): the scene being built is not active yet.
    if (!g.scene().FindObjectOfType<FloorManager>(true)) g.AddComponent<FloorManager>();
    g.AddComponent<EventsManager>();
    g.AddComponent<BlackoutIfSameFloor>();
}

// A portal and the walkable spot `entry=` metres in front of it (1 unless given).
void BuildPortal(GameObject& g, const LevelObject& o) {
    auto& portal = g.AddComponent<CharliePortal>();
    float entry = LevelProperty::NumberOr(o, "entry", 1.0f);
    portal.entryPoint = &Child(g, "EntryPoint", {0.0f, 0.0f, entry}).transform;
}

// The rats' volume (size=X,Y,Z) and `rats=N` rats (3 unless given) huddled in it. The rats
// stand apart from the volume, which goes once they run.
void BuildEatingRats(GameObject& g, const LevelObject& o) {
    if (!g.GetComponent<Collider>()) {
        auto& box = g.AddComponent<BoxCollider>(o.size, glm::vec3(0.0f, o.size.y / 2, 0.0f));
        box.SetTrigger(true);
    }
    auto& rats = g.AddComponent<EatingRats>();
    static const std::shared_ptr<Material> fur = std::make_shared<Material>("Standard");
    int count = static_cast<int>(LevelProperty::NumberOr(o, "rats", 3.0f));
    for (int i = 0; i < count; ++i) {
        GameObject& rat = g.scene().CreateObject(g.name + " rat " + std::to_string(i + 1));
        float a = 2.399f * static_cast<float>(i);  // a loose huddle
        rat.transform.SetPosition(g.transform.position() + glm::vec3(0.3f * std::cos(a), 0.0f, 0.3f * std::sin(a)));
        rat.transform.SetRotation(glm::angleAxis(a, glm::vec3(0, 1, 0)));
        rat.AddComponent<MeshFilter>(ModelRegistry::Get("Rat"));
        rat.AddComponent<MeshRenderer>(fur);
        auto& agent = rat.AddComponent<NavMeshAgent>();
        agent.radius = 0.1f;
        agent.height = 0.15f;
        agent.speed = 2.5f;
        agent.angularSpeed = 720.0f;
        rat.AddComponent<NavAgent>();
        rat.AddComponent<Patrol>().SetEnabled(false);
        rats.rats.push_back(&rat);
    }
}

// A figure (figure=KIND, a pale girl unless given) floating in place above the object.
void BuildMeanderGirl(GameObject& g, const LevelObject& o) {
    GameObject& figure = Child(g, "Figure", {0.0f, LevelProperty::NumberOr(o, "float", 0.3f), 0.0f});
    figure.AddComponent<CharacterModel>(o.Property("look", "MeanderGirl")).height = 1.5f;
    auto& meander = g.AddComponent<MeanderGirl>();
    meander.objectToMeander = &figure.transform;
}

// A ghost figure whose animator the Ghost component plays by name.
void BuildGhost(GameObject& g, const LevelObject& o) {
    auto& anim = g.AddComponent<Animator>();
    if (!g.GetComponent<CharacterModel>()) g.AddComponent<CharacterModel>(o.Property("look", "GhostW"));
    g.AddComponent<Ghost>().myanimator = {&anim};
}

// An ambient sound: a group (variationName=) played where it stands every interval= seconds.
void BuildAmbientSound(GameObject& g, const LevelObject& o) {
    PlayRandomSound& sound = g.AddComponent<PlayRandomSound>();
    sound.variationName = o.Property("variationName", "ambient");
    if (auto seconds = LevelProperty::Integer(o, "interval", 1, "a whole number of seconds above 0"))
        sound.interval = *seconds;
}

void BuildActivationVolume(GameObject& g, const LevelObject& o) {
    if (!g.GetComponent<Collider>()) {
        auto& box = g.AddComponent<BoxCollider>(o.size, glm::vec3(0.0f, o.size.y / 2, 0.0f));
        box.SetTrigger(true);
    }
    g.AddComponent<ActivateEnemy>();
}

// A camera of its own with the quad that shows the small picture right in front of it.
// Place it away from the level: it sees only the quad's layer.
void BuildPixelCamera(GameObject& g, const LevelObject&) {
    auto& camera = g.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
    camera.depth = 10.0f;
    camera.SetEnabled(false);  // the pixel mode switches it on

    GameObject& plane = g.scene().CreateObject("RenderPlane", &g.transform);
    plane.layer = Layers::Weapon;
    plane.AddComponent<MeshFilter>(MeshBuilder::Quad());
    auto material = std::make_shared<Material>("Unlit/Texture");
    material->name = "PixelPicture";
    plane.AddComponent<MeshRenderer>(material);

    auto& fix = g.AddComponent<PikselozaFixSettings>();
    fix.pixelCamera = &camera;
    fix.renderPlane = &plane.transform;
}

}  // namespace

void MonsterKinds::Register() {
    LevelKinds::Register("MonsterRoster", BuildRoster);
    LevelKinds::Register("ActivateEnemy", BuildActivationVolume);
    LevelKinds::Register("CharliePortal", BuildPortal);
    LevelKinds::Register("HalloweenManager", [](GameObject& g, const LevelObject&) { g.AddComponent<HalloweenManager>(); });
    LevelKinds::Register("EatingRats", BuildEatingRats);
    LevelKinds::Register("MeanderGirl", BuildMeanderGirl);
    LevelKinds::Register("Ghost", BuildGhost);
    LevelKinds::Register("PlayRandomSound", BuildAmbientSound);
    LevelKinds::Register("PixelCamera", BuildPixelCamera);
    for (const MonsterKind& kind : MonsterRoster::Kinds())
        LevelKinds::Register(std::string(kind.levelKind),
                             [&kind](GameObject& g, const LevelObject& o) { BuildMonster(g, o, kind); });
}

}  // namespace ocels
