/*
 * Turns the level's mechanism objects into working scene objects: a builder adds the components
 * its kind needs to the object it is given, reads the level's values and wires up helper objects
 * such as turn targets, slots and screen windows. Objects named in a property are looked up while
 * building, so a puzzle's sketches and wardrobe have to exist before the puzzle is built. Register
 * ties the builders to their kind names and adds the level checks for the same mechanisms.
 */
#include "props/MechanismKinds.h"

#include "content/PortraitModels.h"
#include "content/StoryPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelLine.h"
#include "engine/level/LevelObjectInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "menus/ScreenBuilder.h"
#include "props/FullscreenStoryObject.h"
#include "props/LessonBreakManager.h"
#include "props/LessonBreakTimer.h"
#include "props/Map.h"
#include "props/MapManager.h"
#include "props/MechanismLevelChecks.h"
#include "props/Portrait.h"
#include "props/PortraitsMinigame.h"
#include "engine/level/LevelProperty.h"
#include "props/Teleport.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>

namespace ocels {

namespace {

using B = ScreenBuilder;

// Indexed by the sitter, so a portrait with index=2 and no journal value gets PORTRAIT_OLDER.
constexpr std::array<const char*, PortraitsMinigame::kPortraits> kPortraitEntries{
    "PORTRAIT_FATHER", "PORTRAIT_YOUNGER", "PORTRAIT_OLDER", "PORTRAIT_MOTHER"};

std::shared_ptr<Material> Shade(const char* name, float grey) {
    auto m = std::make_shared<Material>("Standard");
    m->name = name;
    m->color = {grey, grey, grey, 1.0f};
    return m;
}

// Reuses a filter or renderer the object already has and adds one only where it is missing, so the
// object never ends up with two.
void Look(GameObject& g, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    if (auto* f = g.GetComponent<MeshFilter>()) f->mesh = std::move(mesh);
    else g.AddComponent<MeshFilter>(std::move(mesh));
    if (auto* r = g.GetComponent<MeshRenderer>()) r->SetSharedMaterial(std::move(material));
    else g.AddComponent<MeshRenderer>(std::move(material));
}

// The result is used as an array index, so it is forced into range: a missing index gives 0, and
// index=7 gives 3.
int SitterOf(const LevelObject& o) {
    return std::clamp(LevelProperty::IntegerOr(o, "index", 0), 0, PortraitsMinigame::kPortraits - 1);
}

// A portrait turns about the middle of its frame: the object stands there.
void BuildPortrait(GameObject& g, const LevelObject& o) {
    // Both materials are made once and shared by all portraits, so changing the colour of one
    // would change every portrait that shows it.
    static const auto lit = Shade("PortraitLit", 1.0f);
    static const auto spent = Shade("PortraitSpent", 0.4f);
    const int sitter = SitterOf(o);
    // The mesh is lowered by 0.45, half the 0.9 height of the collider below, to bring its middle
    // to the object's origin, about which it turns.
    auto mesh = MeshBuilder::Merge({{PortraitModels::Portrait(sitter), glm::translate(glm::mat4(1.0f), glm::vec3(0, -0.45f, 0))}});
    Look(g, mesh, lit);
    if (!g.GetComponent<BoxCollider>()) g.AddComponent<BoxCollider>(glm::vec3(0.7f, 0.9f, 0.08f), glm::vec3(0, 0, 0.04f));
    Portrait& p = g.AddComponent<Portrait>();
    p.portraitIndex = sitter;
    p.interactable = lit;
    p.nonInteractable = spent;
    p.journalEntry = o.Property("journal", kPortraitEntries[static_cast<size_t>(sitter)]);
    // The target hangs under the portrait's parent, not under the portrait: as a child it would
    // turn along with the portrait and never be reached.
    GameObject& end = g.scene().CreateObject(g.name + " turned", g.transform.parent());
    end.transform.SetPosition(g.transform.position());
    // Multiplying on the right turns about the portrait's own z axis, so the target is right
    // whichever way the wall faces.
    end.transform.SetRotation(g.transform.rotation() *
                              glm::angleAxis(glm::radians(LevelProperty::NumberOr(o, "turn", 180.0f)), glm::vec3(0, 0, 1)));
    p.endRotation = &end.transform;
}

void BuildSketch(GameObject& g, const LevelObject& o) {
    static const auto paper = Shade("Sketch", 1.0f);
    Look(g, PortraitModels::Sketch(SitterOf(o)), paper);
}

void BuildMinigame(GameObject& g, const LevelObject& o) {
    PortraitsMinigame& game = g.AddComponent<PortraitsMinigame>();
    const std::vector<std::string> names = LevelProperty::List(o, "sketches");
    // Names beyond the fourth are ignored, which keeps slot within the slots array.
    for (size_t slot = 0; slot < names.size() && slot < PortraitsMinigame::kPortraits; ++slot) {
        GameObject* sketch = g.scene().FindIncludingInactive(names[slot]);
        const auto* info = sketch ? sketch->GetComponent<LevelObjectInfo>() : nullptr;
        if (!info) continue;  // the level check names what is missing
        // The slots are where the level hung the sketches, read from left to right.
        GameObject& mark = g.scene().CreateObject("Slot" + std::to_string(slot), &g.transform);
        // The mark keeps the place where the sketch hung, so the slot stays put when the sketch
        // itself is moved.
        mark.transform.SetPosition(sketch->transform.position());
        mark.transform.SetRotation(sketch->transform.rotation());
        game.slots[slot] = &mark.transform;
        const auto sitter = LevelLine::ToInteger(info->Property("index", "0"));
        // Slots go by place in the list, sketches by the portrait they show: if the first name has
        // index=2, its place becomes slots[0] and the sketch itself sketches[2]. Two sketches with
        // the same index would overwrite each other here; the level check refuses such a level.
        game.sketches[static_cast<size_t>(std::clamp(sitter.value_or(0), 0, PortraitsMinigame::kPortraits - 1))] = sketch;
    }
    game.wardrobe = LevelProperty::Object(g.scene(), o, "wardrobe");
    if (game.wardrobe) {
        GameObject& end = g.scene().CreateObject("WardrobeEnd", &g.transform);
        // The default slide is 1.2 along world x; a slide value replaces all three numbers. It is
        // added to the wardrobe's position, so it is an offset and not a destination.
        glm::vec3 slide{1.2f, 0, 0};
        if (auto v = LevelProperty::Numbers(o, "slide", 3, "three numbers X,Y,Z")) slide = {(*v)[0], (*v)[1], (*v)[2]};
        end.transform.SetPosition(game.wardrobe->transform.position() + slide);
        game.wardrobeEnd = &end.transform;
    }
    game.secretRoom = o.Property("journal", "SECRET_ROOM");
}

void BuildTeleport(GameObject& g, const LevelObject& o) {
    // A collider that is already there is kept as it is, trigger or not. A new box is raised by
    // half its height to stand on the object's origin: with a height of 2 it reaches from 0 to 2.
    if (!g.GetComponent<Collider>())
        g.AddComponent<BoxCollider>(o.size, glm::vec3(0, o.size.y / 2, 0)).SetTrigger(true);
    g.AddComponent<Teleport>();
}

void BuildMap(GameObject& g, const LevelObject& o) {
    // The piece of paper is small; the player picks it up on walking over it.
    BoxCollider* box = g.GetComponent<BoxCollider>();
    // An existing box is reused, but its size, centre and trigger flag are overwritten below. The
    // centre at 0.6 is half the height of 1.2, so the box starts at the object's own height and
    // goes up.
    if (!box) box = &g.AddComponent<BoxCollider>(glm::vec3(1.0f), glm::vec3(0.0f));
    box->SetSize({1.0f, 1.2f, 1.0f});
    box->SetCenter({0.0f, 0.6f, 0.0f});
    box->SetTrigger(true);
    g.AddComponent<Map>().mapShadow = LevelProperty::Object(g.scene(), o, "shadow");
}

// A picture fitted into the screen over a dark shade, hidden, with a button to close it.
struct Window {
    GameObject* root;
    Image* picture;
};
Window AddPictureWindow(GameObject& canvas, const std::string& name, float aspect, const std::string& sprite) {
    Image& shade = B::AddImage(canvas, name, {0, 0, 1920, 1080}, {0.0f, 0.0f, 0.0f, 0.85f});
    // The height is 900 unless the width would then pass 1700. An aspect of 1.6 gives 1440 by 900,
    // and an aspect of 2 gives 1700 by 850. The lower bound of 0.1 keeps the division away from
    // zero. Centring in 980 rather than 1080 leaves the bottom of the picture at 940 or higher,
    // clear of the buttons that start at 990.
    const float h = std::min(900.0f, 1700.0f / std::max(aspect, 0.1f)), w = h * aspect;
    Image& picture = B::AddImage(shade.gameObject(), name + "Picture", {(1920 - w) / 2, (980 - h) / 2, w, h}, glm::vec4(1.0f));
    picture.sprite = sprite;
    // Hiding the shade hides the picture too, as its child; the returned root is what the managers
    // switch on and off.
    shade.gameObject().SetActive(false);
    return {&shade.gameObject(), &picture};
}

void BuildMapManager(GameObject& g, const LevelObject&) {
    MapManager& manager = g.AddComponent<MapManager>();
    GameObject& canvas = B::AddCanvas(g.scene(), "MapCanvas", 30);
    // The house is wider than deep; the picture's own size is known once it is drawn.
    for (int f = 0; f < MapManager::kFloors; ++f) {
        // The aspect of 1.6 only sets the first size of the frame.
        Window w = AddPictureWindow(canvas, "map" + std::to_string(f), 1.6f, "");
        manager.maps[static_cast<size_t>(f)] = w.root;
        manager.pictures[static_cast<size_t>(f)] = w.picture;
    }
    Image& mark = B::AddImage(canvas, "MapPlayerMark", {0, 0, 22, 22}, {0.85f, 0.1f, 0.08f, 1.0f});
    mark.gameObject().SetActive(false);
    manager.playerMark = &mark;
    // One button serves the windows of all floors, so it sits on the canvas and not in a window,
    // and has to be hidden and shown separately.
    Button& resume = B::AddButton(canvas, "MapResumeButton", {810, 990, 300, 70}, "Resume");
    resume.shortcut = "Escape";
    // The listener holds a plain reference to the manager, so the manager must live as long as the
    // button can be pressed.
    resume.AddListener([&manager] { manager.CloseMap(); });
    resume.gameObject().SetActive(false);
    manager.resumeButton = &resume.gameObject();
}

void BuildStoryObject(GameObject& g, const LevelObject&) {
    FullscreenStoryObject& story = g.AddComponent<FullscreenStoryObject>();
    GameObject& canvas = B::AddCanvas(g.scene(), "StoryCanvas", 31);
    auto add = [&](const std::string& name, const char* sprite, float aspect) {
        Window w = AddPictureWindow(canvas, name, aspect, sprite);
        // Here the button is a child of its window, so it appears and disappears with it and needs
        // no switching of its own.
        Button& close = B::AddButton(*w.root, name + "CloseButton", {810, 990, 300, 70}, "Close");
        close.shortcut = "Escape";
        close.AddListener([&story] { story.CloseStoryObject(); });
        return w.root;
    };
    story.note = add("StoryNote", StoryPictures::kNote, StoryPictures::kNoteAspect);
    story.photo = add("StoryPhoto", StoryPictures::kPhoto, StoryPictures::kPhotoAspect);
}

void BuildLessonBreakManager(GameObject& g, const LevelObject& o) {
    LessonBreakManager& clock = g.AddComponent<LessonBreakManager>();
    // The component's own starting values serve as the fallback, so a level that sets nothing
    // keeps the defaults declared in LessonBreakManager.
    clock.LessonTime = LevelProperty::IntegerOr(o, "LessonTime", clock.LessonTime);
    clock.BreakTime = LevelProperty::IntegerOr(o, "BreakTime", clock.BreakTime);
    clock.startWithLesson = LevelProperty::BoolOr(o, "startWithLesson", clock.startWithLesson);
}

// A wall clock: its face carries the line it shows.
void BuildLessonBreakTimer(GameObject& g, const LevelObject&) {
    g.AddComponent<Text>().fontSize = 24.0f;
    g.AddComponent<LessonBreakTimer>();
}

}  // namespace

void MechanismKinds::Register() {
    LevelKinds::Register("Portrait", BuildPortrait);
    LevelKinds::Register("Sketch", BuildSketch);
    LevelKinds::Register("PortraitsMinigame", BuildMinigame);
    LevelKinds::Register("Teleport", BuildTeleport);
    LevelKinds::Register("Map", BuildMap);
    LevelKinds::Register("MapManager", BuildMapManager);
    LevelKinds::Register("FullscreenStoryObject", BuildStoryObject);
    LevelKinds::Register("LessonBreakManager", BuildLessonBreakManager);
    LevelKinds::Register("LessonBreakTimer", BuildLessonBreakTimer);
    MechanismLevelChecks::Register();
}

}  // namespace ocels
