/*
 * Ties each kind name to a function that gives a placed object the colliders, models, child parts
 * and components the kind calls for, and wires them together with raw pointers. Body and Tappable
 * prepare an object for tapping, while Zone makes its box a trigger for walking into. Clips are
 * made in code and find the moving child by its name, so a part's name and its track's path must
 * agree. Materials and animator controllers held in function statics are shared by all the objects
 * built with them.
 */
#include "props/NoisePropKinds.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelKinds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ModelRegistry.h"
#include "props/Bathroom.h"
#include "props/Call.h"
#include "props/Cam.h"
#include "props/Candle.h"
#include "props/CarOpen.h"
#include "props/Globe.h"
#include "props/Gramofon.h"
#include "props/HideForHospital.h"
#include "props/InteractableHighlight.h"
#include "props/Lamp.h"
#include "props/MusicBox.h"
#include "props/Phone.h"
#include "props/Piano.h"
#include "props/PlaySoundWhenPlayerInTrigger.h"
#include "props/Printer.h"
#include "engine/level/LevelProperty.h"
#include "props/RecordPlayer.h"
#include "props/ScrollTexture.h"
#include "props/ShakingItem.h"
#include "props/StaticTv.h"
#include "props/Switch.h"
#include "props/carAlaram.h"
#include "props/setActiveOnTriggerEnter.h"
#include "props/setParentOnTriggerEnter.h"
#include "props/toggleFloorLights.h"

#include <glm/gtc/quaternion.hpp>

namespace ocels {

namespace {

// Each call makes a new opaque material, so a caller that wants one shared by many objects has to
// keep the result, as Part and Body do in their statics.
std::shared_ptr<Material> Plain(const char* name, float grey = 1.0f) {
    auto m = std::make_shared<Material>("Standard");
    m->name = name;
    m->color = {grey, grey, grey, 1.0f};
    return m;
}

// A part of a prop: a child drawn with one of the noisy props' models.
GameObject& Part(GameObject& g, const std::string& name, const char* model, const glm::vec3& at) {
    // One material serves the parts of all these props, so changing its colour would recolour them
    // all; a prop that changes its look needs a material of its own.
    static const auto white = Plain("NoiseProp");
    GameObject& part = g.scene().CreateObject(name, &g.transform);
    part.transform.localPosition = at;
    part.AddComponent<MeshFilter>(ModelRegistry::Get(model));
    part.AddComponent<MeshRenderer>(white);
    return part;
}

// The prop's own look when the kind names none, and a solid box round it to tap.
void Body(GameObject& g, const char* model, const glm::vec3& size, const glm::vec3& center) {
    static const auto white = Plain("NoiseProp");
    // A model the object already has stays, and its look with it. The collider is checked
    // separately, so an object with a mesh but no box still gets one.
    if (!g.GetComponent<MeshFilter>()) {
        g.AddComponent<MeshFilter>(ModelRegistry::Get(model));
        g.AddComponent<MeshRenderer>(white);
    }
    // A box that is already there keeps its own measures; size and center then go unused.
    if (!g.GetComponent<BoxCollider>()) g.AddComponent<BoxCollider>(size, center);
}

// Meant for the very object that carries the collider to be tapped, which for the phone is the
// handset and not the zone around it.
void Tappable(GameObject& g) {
    g.layer = Layers::Interactable;
    g.AddComponent<InteractableHighlight>();
}

// A trigger volume of the object's size standing on its position.
BoxCollider& Zone(GameObject& g, const LevelObject& o) {
    BoxCollider* box = g.GetComponent<BoxCollider>();
    // The centre is raised by half the height so that the volume stands on the object's position:
    // a height of 2 gives a centre at 1 and a span from 0 to 2. An existing box keeps its own
    // size, so o.size counts only when there is none.
    if (!box) box = &g.AddComponent<BoxCollider>(o.size, glm::vec3(0, o.size.y / 2, 0));
    // This also turns a box that was solid into a trigger, so Zone and Body don't belong on the
    // same object.
    box->SetTrigger(true);
    return *box;
}

// A clip turning one child about `axis` through the given angles, evenly over `seconds`.
std::shared_ptr<AnimationClip> TurnClip(const std::string& name, const std::string& path, float seconds,
                                        std::vector<float> degrees, const glm::vec3& axis, WrapMode wrap) {
    auto clip = AnimationClip::Make(name, seconds, wrap);
    TransformTrack track;
    track.path = path;
    // The keys carry a zero position only to fill the field; with this on, the child would be
    // pulled to its parent's origin.
    track.position = false;
    // The first key falls at 0 and the last at `seconds`, with equal gaps between: four angles
    // over 4 s give keys at 0, 1.33, 2.67 and 4 s. At least two angles are needed, since the
    // number of gaps is the divisor.
    for (size_t i = 0; i < degrees.size(); ++i)
        track.keys.push_back({seconds * static_cast<float>(i) / static_cast<float>(degrees.size() - 1), glm::vec3(0.0f),
                              glm::angleAxis(glm::radians(degrees[i]), axis)});
    clip->tracks.push_back(track);
    return clip;
}

// The object itself is only the waiting zone. The handset is a child with a solid box of its own,
// because the zone's box is a trigger and Phone has to switch the handset's collider without
// touching the zone.
void BuildPhone(GameObject& g, const LevelObject& o) {
    Zone(g, o);
    Phone& phone = g.AddComponent<Phone>();
    // The set on its table, answered by tapping it once it rings.
    GameObject& handset = g.scene().CreateObject("Handset", &g.transform);
    handset.transform.localPosition = {0.0f, LevelProperty::NumberOr(o, "table", 0.8f), 0.0f};
    handset.AddComponent<MeshFilter>(ModelRegistry::Get("Telephone"));
    handset.AddComponent<MeshRenderer>(Plain("Telephone"));
    phone.phoneCollider = &handset.AddComponent<BoxCollider>(glm::vec3(0.3f, 0.18f, 0.25f), glm::vec3(0, 0.08f, 0));
    Tappable(handset);
    // The link runs both ways: Phone decides when the handset's box is enabled, and Call gets a
    // pointer back to the Phone it belongs to.
    handset.AddComponent<Call>().phone = &phone;
}

void BuildPrinter(GameObject& g, const LevelObject&) {
    Body(g, "PrintedPage", {0.45f, 0.26f, 0.38f}, {0, 0.13f, 0});
    Tappable(g);
    Printer& printer = g.AddComponent<Printer>();
    // Body has run by now, so there is a box to find, either the one it added or an earlier one.
    printer.coll = g.GetComponent<BoxCollider>();
    GameObject& page = Part(g, "Page", "PrintedPage", {0, 0.06f, 0.05f});
    printer.page = &page;
    auto clip = AnimationClip::Make("print", 1.2f, WrapMode::ClampForever);
    TransformTrack track;
    // Has to match the name given to Part above, or the track has no child to move.
    track.path = "Page";
    track.rotation = false;
    // The first key repeats the page's resting place so that the clip starts without a jump. The
    // page slides 0.25 forward in 0.9 s, then drops 0.06 while moving another 0.12 in the last 0.3
    // s, and ClampForever leaves it there.
    track.keys = {{0.0f, {0, 0.06f, 0.05f}}, {0.9f, {0, 0.06f, 0.3f}}, {1.2f, {0, 0.0f, 0.42f}}};
    clip->tracks.push_back(track);
    LegacyAnimation& anim = g.AddComponent<LegacyAnimation>();
    anim.playAutomatically = false;
    anim.AddClip(clip);
    printer.pageAnimation = &anim;
}

void BuildGramofon(GameObject& g, const LevelObject& o) {
    Body(g, "Record", {0.36f, 0.62f, 0.4f}, {0, 0.31f, 0});
    Tappable(g);
    Part(g, "teller", "Record", {0, 0.17f, 0});
    Part(g, "arm", "ToneArm", {0.15f, 0.165f, -0.13f});
    g.AddComponent<RecordPlayer>();
    g.AddComponent<Gramofon>().journalEntryGramofon = o.Property("journal", "HOSPITAL_RECORD_PLAYER");
}

void BuildMusicBox(GameObject& g, const LevelObject&) {
    Body(g, "MusicBoxBody", {0.24f, 0.16f, 0.17f}, {0, 0.08f, 0});
    Tappable(g);
    Part(g, "Lid", "MusicBoxLid", {0, 0.115f, -0.08f});
    Part(g, "Dancer", "MusicBoxDancer", {0, 0.115f, 0.0f});
    LegacyAnimation& anim = g.AddComponent<LegacyAnimation>();
    anim.playAutomatically = false;
    // Added before the clips are made, because their names are read from the box's own fields, the
    // same strings MusicBox later plays them by.
    MusicBox& box = g.AddComponent<MusicBox>();
    // The lid needs 0.8 s, less than the 1 s MusicBox waits after starting this clip, so it is
    // fully open before the dancer's clip begins.
    anim.AddClip(TurnClip(box.openBox, "Lid", 0.8f, {0, -105}, {1, 0, 0}, WrapMode::ClampForever));
    // A key every 120 degrees is what makes the dancer turn: 0 and 360 are the same orientation,
    // so those two keys alone would leave it standing still. The last key matches the first, so
    // the loop runs on without a jump, seven turns in the 28 s of the tune.
    anim.AddClip(TurnClip(box.playMusic, "Dancer", 4.0f, {0, 120, 240, 360}, {0, 1, 0}, WrapMode::Loop));
    anim.AddClip(TurnClip(box.closeBox, "Lid", 0.8f, {-105, 0}, {1, 0, 0}, WrapMode::ClampForever));
    box.anim = &anim;
    box.meshRenderer = g.GetComponent<MeshRenderer>();
    // Made anew for each box and not shared; MusicBox puts it on the renderer at the first tap.
    box.materialAfterInteraction = Plain("MusicBoxHandled", 0.8f);
}

void BuildGlobe(GameObject& g, const LevelObject& o) {
    Body(g, "Television", {0.4f, 0.65f, 0.4f}, {0, 0.32f, 0});
    Tappable(g);
    LegacyAnimation& anim = g.AddComponent<LegacyAnimation>();
    anim.playAutomatically = false;
    // The keys are about 0.42 s apart, but the steps between them shrink from 180 degrees to 90,
    // 70 and 20, so the globe slows down before it stops after two full turns.
    anim.AddClip(TurnClip("spin", "", 2.5f, {0, 180, 360, 540, 630, 700, 720}, {0, 1, 0}, WrapMode::Once));
    Globe& globe = g.AddComponent<Globe>();
    globe.anim = &anim;
    globe.journalEntry = o.Property("journal", "GLOBE");
    globe.materialAfterInteraction = Plain("GlobeHandled", 0.8f);
}

void BuildCandle(GameObject& g, const LevelObject&) {
    Body(g, "Record", {0.14f, 0.24f, 0.14f}, {0, 0.12f, 0});
    Tappable(g);
    GameObject& flame = g.scene().CreateObject("Flame", &g.transform);
    flame.transform.localPosition = {0, 0.21f, 0};
    flame.transform.SetLocalEulerAngles({-90, 0, 0});  // the particles rise
    ParticleSystem& fire = flame.AddComponent<ParticleSystem>();
    // At 30 a second, each living 0.35 s, about ten particles are alive at a time; at a speed of
    // 0.12 they climb some 0.04 units while their colour fades to transparent.
    fire.rateOverTime = 30.0f;
    fire.startLifetime = 0.35f;
    fire.startSpeed = 0.12f;
    fire.startSize = 0.02f;
    fire.coneAngle = 8.0f;
    fire.coneRadius = 0.004f;
    fire.startColor = {1.0f, 0.8f, 0.35f, 1.0f};
    fire.endColor = {1.0f, 0.3f, 0.05f, 0.0f};
    g.AddComponent<Candle>().fire = &fire;
}

void BuildBathroom(GameObject& g, const LevelObject&) {
    Body(g, "LightSwitch", {0.1f, 0.14f, 0.05f}, {0, 0.06f, 0.02f});
    Tappable(g);
    Bathroom& bathroom = g.AddComponent<Bathroom>();
    bathroom.coll = g.GetComponent<BoxCollider>();
    // The bulb bursts over the basin, above and in front of the switch.
    GameObject& sparks = Part(g, "Sparks", "Sparks", {0.0f, 0.9f, 0.6f});
    // Inactive from the start, so that no sparks show until something activates the object.
    sparks.SetActive(false);
    bathroom.sparks = &sparks;
}

void BuildStaticTv(GameObject& g, const LevelObject&) {
    Body(g, "Television", {0.62f, 0.5f, 0.45f}, {0, 0.25f, 0});
    StaticTv& tv = g.AddComponent<StaticTv>();
    // The box's front face lies at z 0.225, half its depth of 0.45, and the screen sits just ahead
    // of it at 0.233. There is no Tappable call, so the set is solid but doesn't join the tappable
    // layer here.
    tv.staticScreen = &Part(g, "Static", "TvStatic", {-0.06f, 0.1f, 0.233f});
}

void BuildCar(GameObject& g, const LevelObject&) {
    Body(g, "Car", {1.7f, 1.25f, 4.1f}, {0, 0.62f, 0});
    // Its lights flash while the alarm is on; entering the alarm sounds the siren.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "CarAlarm";
        c->AddParameter("o", AnimatorParameterType::Bool).AddState("idle").AddState("alarm", 0.5f, true);
        c->OnBool("idle", "alarm", "o", true).OnBool("alarm", "idle", "o", false);
        return c;
    }();
    Animator& anim = g.AddComponent<Animator>(controller);
    carAlaram& alarm = g.AddComponent<carAlaram>();
    alarm.anim = &anim;
    alarm.sourcea = &g.AddComponent<AudioSource>();
    alarm.alaramsoound = Audio::FindClip("fx/carAlarm");
    // The siren hangs on entering the state and not on the code that sets `o`, so whatever raises
    // the bool gets the sound too. The lambda keeps a reference to this car's alarm component,
    // which therefore has to live as long as the Animator can call it.
    anim.onStateEnter = [&alarm](int, const std::string& state) {
        if (state == "alarm") alarm.alaram();
    };
}

void BuildCarDoor(GameObject& g, const LevelObject&) {
    GameObject& door = Part(g, "Door", "CarDoor", glm::vec3(0.0f));
    // The door turns about the object's origin, and this box spans x from -1 to 0, so its edge
    // lies on the hinge. It belongs to g and not to the Door child, so it stays put while the door
    // swings.
    if (!g.GetComponent<BoxCollider>()) g.AddComponent<BoxCollider>(glm::vec3(1.0f, 1.2f, 0.1f), glm::vec3(-0.5f, 0.6f, 0));
    (void)door;
    // ClampForever and loop = false keep the door at the clip's last angle for as long as its
    // state lasts.
    auto swing = [](const char* name, float from, float to) {
        auto clip = TurnClip(name, "Door", 0.6f, {from, to}, {0, 1, 0}, WrapMode::ClampForever);
        AnimatorState s;
        s.name = name;
        s.clip = clip;
        s.length = clip->length;
        s.loop = false;
        return s;
    };
    // The initialiser runs at once and only on the first call, so its reference to the local swing
    // isn't kept. Later doors reuse the same controller and clips.
    static const auto controller = [&swing] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "CarDoor";
        c->AddParameter("o", AnimatorParameterType::Bool).AddState(swing("closed", 0, 0)).AddState(swing("open", 0, 65));
        c->OnBool("closed", "open", "o", true).OnBool("open", "closed", "o", false);
        return c;
    }();
    g.AddComponent<CarOpen>().anim = &g.AddComponent<Animator>(controller);
}

void BuildShakingItem(GameObject& g, const LevelObject&) { g.AddComponent<ShakingItem>(); }

void BuildAmbientZone(GameObject& g, const LevelObject& o) {
    Zone(g, o);
    auto& sound = g.AddComponent<PlaySoundWhenPlayerInTrigger>();
    // The component's own defaults serve as the fallbacks, so a value the level leaves out stays
    // as the class declares it.
    sound.variationName = o.Property("variationName", sound.variationName);
    sound.intervalMin = LevelProperty::IntegerOr(o, "intervalMin", sound.intervalMin);
    sound.intervalMax = LevelProperty::IntegerOr(o, "intervalMax", sound.intervalMax);
}

std::vector<GameObject*> Objects(GameObject& g, const LevelObject& o, const std::string& key) {
    std::vector<GameObject*> out;
    for (const std::string& name : LevelProperty::List(o, key)) {
        // Inactive objects are searched too, because a trigger that switches objects on has to
        // find them while they are off. The search happens while this object is being built, so
        // its targets must exist by then. An unknown name is skipped, which can leave the result
        // shorter than the list, or empty.
        if (GameObject* found = g.scene().FindIncludingInactive(name)) out.push_back(found);
        else LevelProperty::Warn(o, key + ": '" + name + "' names no object declared above; ignored");
    }
    return out;
}

void BuildSetActive(GameObject& g, const LevelObject& o) {
    Zone(g, o);
    auto& t = g.AddComponent<setActiveOnTriggerEnter>();
    t.objectsToSet = Objects(g, o, "objects");
    t.active = LevelProperty::BoolOr(o, "active", true);
    t.selfDestroy = LevelProperty::BoolOr(o, "selfDestroy", true);
}

void BuildSetParent(GameObject& g, const LevelObject& o) {
    Zone(g, o);
    auto& t = g.AddComponent<setParentOnTriggerEnter>();
    // Both objects are looked up now and not when the trigger fires, so they have to be created
    // before it.
    t.parentObject = LevelProperty::Object(g.scene(), o, "parentObject");
    t.parentTo = LevelProperty::Object(g.scene(), o, "parentTo");
    t.selfDestroy = LevelProperty::BoolOr(o, "selfDestroy", true);
}

void BuildFloorLights(GameObject& g, const LevelObject& o) {
    Zone(g, o);
    auto& t = g.AddComponent<toggleFloorLights>();
    t.floorToActivate = LevelProperty::Object(g.scene(), o, "floorToActivate");
    t.floorToDeactivate = LevelProperty::Object(g.scene(), o, "floorToDeactivate");
}

}  // namespace

// The strings are the names levels use for these kinds, so they have to be kept exactly, the
// spelling of carAlaram included. Kinds that need no parts or clips are built by short lambdas in
// place.
void NoisePropKinds::Register() {
    LevelKinds::Register("Phone", BuildPhone);
    LevelKinds::Register("Piano", [](GameObject& g, const LevelObject&) {
        // Body isn't called, so the piano gets neither a model nor a box here; the collider to tap
        // has to be on the object by other means.
        Tappable(g);
        g.AddComponent<Piano>();
    });
    LevelKinds::Register("Printer", BuildPrinter);
    LevelKinds::Register("Gramofon", BuildGramofon);
    LevelKinds::Register("MusicBox", BuildMusicBox);
    LevelKinds::Register("Globe", BuildGlobe);
    LevelKinds::Register("Candle", BuildCandle);
    LevelKinds::Register("Bathroom", BuildBathroom);
    LevelKinds::Register("StaticTv", BuildStaticTv);
    LevelKinds::Register("Lamp", [](GameObject& g, const LevelObject&) { g.AddComponent<Lamp>(); });
    LevelKinds::Register("ShakingItem", BuildShakingItem);
    LevelKinds::Register("carAlaram", BuildCar);
    LevelKinds::Register("CarOpen", BuildCarDoor);
    LevelKinds::Register("PlaySoundWhenPlayerInTrigger", BuildAmbientZone);
    LevelKinds::Register("setActiveOnTriggerEnter", BuildSetActive);
    LevelKinds::Register("setParentOnTriggerEnter", BuildSetParent);
    LevelKinds::Register("toggleFloorLights", BuildFloorLights);
    LevelKinds::Register("Switch", [](GameObject& g, const LevelObject& o) {
        g.AddComponent<Switch>().availableOnlyForSwitch = LevelProperty::BoolOr(o, "availableOnlyForSwitch", false);
    });
    LevelKinds::Register("HideForHospital", [](GameObject& g, const LevelObject&) { g.AddComponent<HideForHospital>(); });
    LevelKinds::Register("ScrollTexture", [](GameObject& g, const LevelObject& o) {
        auto& s = g.AddComponent<ScrollTexture>();
        // A level may set either value alone; the other stays 0.
        s.m_XValue = LevelProperty::NumberOr(o, "x", 0.0f);
        s.m_YValue = LevelProperty::NumberOr(o, "y", 0.0f);
    });
    LevelKinds::Register("Cam", [](GameObject& g, const LevelObject& o) {
        g.AddComponent<Cam>().speed = LevelProperty::NumberOr(o, "speed", 0.5f);
    });
}

}  // namespace ocels
