#include "props/PropKinds.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelProperty.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "menus/JournalData.h"
#include "props/BasementDoor.h"
#include "props/BasementKey.h"
#include "props/Cupboard.h"
#include "props/DoorKinds.h"
#include "props/Freezer.h"
#include "props/Drawer.h"
#include "props/InteractableHighlight.h"
#include "props/JournalEntry.h"
#include "props/JournalInteraction.h"
#include "props/LiftKinds.h"
#include "props/MechanismKinds.h"
#include "props/MonsterPropKinds.h"
#include "props/NoisePropKinds.h"
#include "props/PropLevelChecks.h"
#include "props/QAParking_Door.h"
#include "props/Safe.h"
#include "props/SafeCode.h"
#include "props/Saw.h"
#include "props/SecretRoomDoor.h"
#include "props/Suitcase.h"
#include "props/TutorialInteractionCollider.h"
#include "props/TutorialTapIcon.h"
#include "props/Wardrobe.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ocels {

namespace {

constexpr float kUsedShade = 0.85f;  // furniture already searched looks a little darker

// A sibling of `g` marking a pose the prop moves to.
Transform& Marker(GameObject& g, const std::string& what, const glm::vec3& position, const glm::quat& rotation) {
    GameObject& m = g.scene().CreateObject(g.name + " " + what, g.transform.parent());
    m.transform.SetPosition(position);
    m.transform.SetRotation(rotation);
    return m.transform;
}

Rigidbody& Kinematic(GameObject& g) {
    Rigidbody& body = g.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    return body;
}

// The turning edge and the open angle of a panel `width` wide (a left hinge opens outwards
// by turning -90 degrees, a right one by +90).
std::pair<Hinge, float> PanelHinge(const LevelObject& o) {
    const std::string side = o.Property("hinge", "left");
    Hinge h;
    float open = -90.0f;
    if (side == "right") {
        h.offset.x = o.size.x / 2;
        open = 90.0f;
    } else if (side == "left") {
        h.offset.x = -o.size.x / 2;
    } else if (side != "middle") {
        LevelProperty::Warn(o, "hinge=" + side + " is not left, right or middle; left is used");
        h.offset.x = -o.size.x / 2;
    }
    return {h, LevelProperty::NumberOr(o, "open", open)};
}

void Furnish(Furniture& f, GameObject& g) {
    if (auto* r = g.GetComponent<MeshRenderer>())
        if (Material* shared = r->sharedMaterial()) {
            auto used = std::make_shared<Material>(*shared);
            used->color = glm::vec4(glm::vec3(shared->color) * kUsedShade, shared->color.w);
            f.materialAfterInteraction = used;
        }
    g.AddComponent<InteractableHighlight>();
}

void BuildDrawer(GameObject& g, const LevelObject& o) {
    Drawer& d = g.AddComponent<Drawer>();
    Furnish(d, g);
    // Only the front is solid: from above, what lies in the open drawer is what a tap meets.
    if (auto* box = g.GetComponent<BoxCollider>()) {
        const glm::vec3 s = o.size;
        box->SetSize({s.x, s.y, 0.04f});
        box->SetCenter({0.0f, s.y / 2, s.z / 2 - 0.02f});
    }
    d.rigidb = &Kinematic(g);
    const float slide = LevelProperty::NumberOr(o, "slide", 0.35f);
    d.endTransform = &Marker(g, "open", g.transform.position() + g.transform.rotation() * glm::vec3(0, 0, slide),
                             g.transform.rotation());
}

template <class T>
void BuildCupboard(GameObject& g, const LevelObject& o) {
    T& c = g.template AddComponent<T>();
    Furnish(c, g);
    auto [hinge, open] = PanelHinge(o);
    c.hinge = hinge;
    c.rigidb = &Kinematic(g);
    c.furnitureCollider = g.GetComponent<BoxCollider>();
    const glm::quat turned = g.transform.rotation() * Hinge::Yaw(open);
    c.endTransform =
        &Marker(g, "open", hinge.PositionFor(g.transform.position(), g.transform.rotation(), turned), turned);
}

void BuildSuitcase(GameObject& g, const LevelObject& o) {
    BuildCupboard<Suitcase>(g, o);
    g.GetComponent<Suitcase>()->suitcase = o.Property("journal", "SUITCASE");
}

void BuildFreezer(GameObject& g, const LevelObject& o) {
    BuildCupboard<Freezer>(g, o);
    g.GetComponent<Freezer>()->journalEntry = o.Property("journal", "HOSPITAL_FRIDGE");
}

// The journal entry a placed note or thing tells of: its `entry=` name.
const JournalData* EntryOf(const LevelObject& o) {
    const std::string name = o.Property("entry");
    const JournalData* entry = JournalData::Named(name);
    if (!entry) Log::Error("level object '" + o.name + "': '" + name + "' is no journal entry");
    return entry;
}

void BuildJournalEntry(GameObject& g, const LevelObject& o) {
    JournalEntry& note = g.AddComponent<JournalEntry>();
    if (const JournalData* entry = EntryOf(o)) {
        note.jorunalEntry = entry;
        note.entryId = entry->entryId;
    }
    g.AddComponent<InteractableHighlight>();
}

void BuildJournalInteraction(GameObject& g, const LevelObject& o) {
    JournalInteraction& thing = g.AddComponent<JournalInteraction>();
    thing.journalEntry = EntryOf(o);
    // Once looked at it fades to a dull grey.
    static const std::shared_ptr<Material> seen = [] {
        auto m = std::make_shared<Material>("Standard");
        m->name = "lookedAt";
        m->color = {0.35f, 0.33f, 0.3f, 1.0f};
        return m;
    }();
    thing.materialAfterInteraction = seen;
    g.AddComponent<InteractableHighlight>();
}

void BuildTutorialVolume(GameObject& g, const LevelObject& o) {
    if (!g.GetComponent<Collider>())
        g.AddComponent<BoxCollider>(o.size, glm::vec3(0.0f, o.size.y / 2, 0.0f)).SetTrigger(true);
    g.AddComponent<TutorialInteractionCollider>();
}

void BuildTapIcon(GameObject& g, const LevelObject& o) {
    TutorialTapIcon& icon = g.AddComponent<TutorialTapIcon>();
    if (GameObject* relay = LevelProperty::Object(g.scene(), o, "relay")) icon.relayTapTo = relay->GetComponent<Interactable>();
}

void BuildWardrobe(GameObject& g, const LevelObject& o) {
    Wardrobe& w = g.AddComponent<Wardrobe>();
    auto [hinge, open] = PanelHinge(o);
    w.hinge = hinge;
    w.angle = static_cast<int>(open);
    g.AddComponent<InteractableHighlight>();
}

// Four looks for the four pieces of the code: a scrap of paper with one to four marks.
std::shared_ptr<Mesh> PieceLook(int marks) {
    std::vector<MeshBuilder::Part> parts{{MeshBuilder::Box({0.15f, 0.004f, 0.1f}),
                                          glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.002f, 0))}};
    for (int i = 0; i < marks; ++i)
        parts.push_back({MeshBuilder::Box({0.018f, 0.002f, 0.05f}),
                         glm::translate(glm::mat4(1.0f), glm::vec3(-0.045f + 0.03f * static_cast<float>(i), 0.005f, 0))});
    auto mesh = MeshBuilder::Merge(parts);
    mesh->name = "SafeCode" + std::to_string(marks);
    return mesh;
}

void BuildSafe(GameObject& g, const LevelObject& o) {
    Safe& safe = g.AddComponent<Safe>();
    auto [hinge, open] = PanelHinge(o);
    safe.hinge = hinge;
    safe.safeCollider = g.GetComponent<BoxCollider>();
    safe.endTransform = &Marker(g, "open", g.transform.position(), g.transform.rotation() * Hinge::Yaw(open));
    static const std::array<std::shared_ptr<Mesh>, Safe::kPieces> looks{PieceLook(1), PieceLook(2), PieceLook(3),
                                                                       PieceLook(4)};
    safe.codeFragmentMesh = looks;
    safe.safe = o.Property("journal", "SAFE_CODE");
    g.AddComponent<InteractableHighlight>();
}

template <class T>
void BuildTappable(GameObject& g, const LevelObject&) {
    g.template AddComponent<T>();
    g.AddComponent<InteractableHighlight>();
}

void BuildBasementDoor(GameObject& g, const LevelObject& o) {
    BuildTappable<BasementDoor>(g, o);
    g.GetComponent<BasementDoor>()->dd = LevelProperty::Object(g.scene(), o, "dd");
}

// Boards nailed across the front of the doorway.
GameObject& Planks(GameObject& g, const LevelObject& o) {
    static const std::shared_ptr<Material> wood = [] {
        auto m = std::make_shared<Material>("Standard");
        m->name = "planks";
        m->color = {0.45f, 0.32f, 0.2f, 1.0f};
        return m;
    }();
    GameObject& planks = g.scene().CreateObject("Planks", &g.transform);
    const glm::vec3 s = o.size;
    std::vector<MeshBuilder::Part> boards;
    for (float y : {0.35f, 0.95f, 1.55f})
        boards.push_back({MeshBuilder::Box({s.x + 0.2f, 0.18f, 0.04f}),
                          glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(0, y * s.y / 2.3f, s.z / 2 + 0.03f)),
                                      glm::radians(y < 1.0f ? 8.0f : -6.0f), glm::vec3(0, 0, 1))});
    planks.AddComponent<MeshFilter>(MeshBuilder::Merge(boards));
    planks.AddComponent<MeshRenderer>(wood);
    return planks;
}

void BuildSecretRoomDoor(GameObject& g, const LevelObject& o) {
    SecretRoomDoor& door = g.AddComponent<SecretRoomDoor>();
    g.AddComponent<InteractableHighlight>();
    door.planks = &Planks(g, o);
    // The door behind the boards does not notice the player until they are gone.
    if (GameObject* doorway = LevelProperty::Object(g.scene(), o, "door"))
        for (auto* c : doorway->GetComponents<BoxCollider>())
            if (c->isTrigger()) {
                c->SetEnabled(false);
                door.doorCollider = c;
            }
}

// A panel that slides its own width sideways out of the opening, and back.
void BuildSlidingDoor(GameObject& g, const LevelObject& o) {
    const float width = LevelProperty::NumberOr(o, "width", 2.0f);
    const float height = LevelProperty::NumberOr(o, "height", 2.4f);
    const float seconds = LevelProperty::NumberOr(o, "time", 1.0f);
    g.AddComponent<BoxCollider>(glm::vec3(width, height, 3.0f), glm::vec3(0, height / 2, 0)).SetTrigger(true);

    GameObject& panel = g.scene().CreateObject("Panel", &g.transform);
    panel.layer = Layers::Door;
    panel.AddComponent<BoxCollider>(glm::vec3(width, height, 0.08f), glm::vec3(0, height / 2, 0));
    panel.AddComponent<MeshFilter>(MeshBuilder::Merge(
        {{MeshBuilder::Box({width, height, 0.08f}), glm::translate(glm::mat4(1.0f), glm::vec3(0, height / 2, 0))}}));
    panel.AddComponent<MeshRenderer>(std::make_shared<Material>("Standard"));

    auto clip = AnimationClip::Make("slide", seconds);
    TransformTrack track;
    track.path = "Panel";
    track.rotation = false;
    track.keys = {{0.0f, glm::vec3(0.0f)}, {seconds, glm::vec3(width, 0.0f, 0.0f)}};
    clip->tracks.push_back(track);
    LegacyAnimation& anim = g.AddComponent<LegacyAnimation>();
    anim.playAutomatically = false;
    anim.AddClip(clip);
    QAParking_Door& door = g.AddComponent<QAParking_Door>();
    door.anim = &anim;
    door.AnimSpeed = LevelProperty::NumberOr(o, "AnimSpeed", 1.0f);
}

}  // namespace

void PropKinds::Register() {
    DoorKinds::Register();
    MonsterPropKinds::Register();
    MechanismKinds::Register();
    NoisePropKinds::Register();
    LevelKinds::Register("Freezer", BuildFreezer);
    LevelKinds::Register("Drawer", BuildDrawer);
    LevelKinds::Register("Cupboard", BuildCupboard<Cupboard>);
    LevelKinds::Register("Suitcase", BuildSuitcase);
    LevelKinds::Register("JournalEntry", BuildJournalEntry);
    LevelKinds::Register("JournalInteraction", BuildJournalInteraction);
    LevelKinds::Register("TutorialInteractionCollider", BuildTutorialVolume);
    LevelKinds::Register("TutorialTapIcon", BuildTapIcon);
    LevelKinds::Register("Wardrobe", BuildWardrobe);
    LevelKinds::Register("BasementKey", BuildTappable<BasementKey>);
    LevelKinds::Register("BasementDoor", BuildBasementDoor);
    LevelKinds::Register("Safe", BuildSafe);
    LevelKinds::Register("SafeCode", BuildTappable<SafeCode>);
    LevelKinds::Register("Saw", BuildTappable<Saw>);
    LevelKinds::Register("SecretRoomDoor", BuildSecretRoomDoor);
    LiftKinds::Register();
    LevelKinds::Register("QAParking_Door", BuildSlidingDoor);
    PropLevelChecks::Register();
}

}  // namespace ocels
