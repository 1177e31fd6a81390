// Level files and the props: the checks that refuse a level whose safe or secret room can
// never open (and other impossible props), and the Mansion with its doors, hiding places,
// cellar, safe and secret room: what it holds, that everything to tap can be walked up to,
// and a player walking through its doors.
#include "engine/core/GameObject.h"
#include "engine/level/LevelObjectInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "monsters/FloorManager.h"
#include "props/BasementDoor.h"
#include "props/BasementKey.h"
#include "props/Cupboard.h"
#include "props/Door.h"
#include "props/Drawer.h"
#include "props/Safe.h"
#include "props/SafeCode.h"
#include "props/Saw.h"
#include "props/SecretRoomDoor.h"
#include "props/ShuttingDoor.h"
#include "props/Wardrobe.h"
#include "tests/support/TextLines.h"
#include "tests/props/PropFixture.h"
#include "tests/support/NavReach.h"

#include <gtest/gtest.h>

#include <array>

namespace ocels {
namespace {

class PropLevelTest : public test::PropTest {
protected:
    template <class T>
    size_t Count() {
        return scene().FindObjectsOfType<T>(true).size();
    }
    glm::vec3 Spawn() { return Object("Player").transform.position(); }
    GameObject* TheSafeBag() { return scene().FindIncludingInactive("SafeBag"); }
};

using test::LineOf;

void Erase(std::string& text, const std::string& line) { text.erase(text.find(line), line.size()); }

TEST_F(PropLevelTest, ALevelWhosePropsCannotWorkIsRefusedWithTheLine) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> edit;
        const char* at;       // the line the error names
        const char* message;  // part of it
    } cases[] = {
        {"three pieces of the code",
         [](std::string& t) {
             for (const char* s : {"  object SafeCode name=code_4 at 6 0 1\n", "  object SafeCode name=code_5 at 7 0 1\n",
                                   "  object SafeCode name=code_6 at 8 0 1\n"})
                 Erase(t, s);
         },
         "object Safe name=Safe", "the safe needs at least 4 objects tagged SafeFragment (the pieces of its code); the level has 3"},
        {"no saw",
         [](std::string& t) {
             for (const char* s : {"  object Saw name=saw_1 at 3 0 7\n", "  object Saw name=saw_2 at 5 0 7\n",
                                   "  object Saw name=saw_3 at 7 0 7\n"})
                 Erase(t, s);
         },
         "object SecretRoomDoor", "the secret room needs an object tagged Saw (the saw that opens it); the level has none"},
        {"boards on no doorway",
         [](std::string& t) { t.replace(t.find("door=SecretDoorway"), 18, "door=Nowhere"); },
         "object SecretRoomDoor", "door=Nowhere names no doorway of the level"},
        {"two basement doors",
         [](std::string& t) { t += "object BasementDoor name=Another at 12 0 3\n"; },
         "object BasementDoor name=Another", "a level has one basement door; there is already one at line"},
        {"a door nobody makes",
         [](std::string& t) { t.replace(t.find("name MiddleDoor"), 15, "name MiddleDoor hang Portcullis"); },
         "hang Portcullis", "unknown door 'Portcullis' to hang (Door, DoorDouble, ShuttingDoor, broken or none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = ReadRooms();
        c.edit(text);
        auto data = std::make_shared<LevelData>(LevelParser::ParseText(text, kRooms));
        ASSERT_EQ(data->errors.size(), 1u) << data->ErrorText();
        EXPECT_EQ(data->errors[0].line, LineOf(text, c.at));
        EXPECT_NE(data->errors[0].message.find(c.message), std::string::npos) << data->errors[0].message;
        // Refused: nothing of it is built.
        Scene& s = LoadScene([data](Scene& sc) { EXPECT_FALSE(LevelBuilder::Build(data, sc).ok); }, "Refused");
        EXPECT_TRUE(s.objects().empty());
    }
    EXPECT_TRUE(LevelParser::ParseText(ReadRooms(), kRooms).ok()) << "the rooms as they stand are fine";
}

TEST_F(PropLevelTest, TheMansionHasItsDoorsHidingPlacesCellarSafeAndSecretRoom) {
    LoadMansion();
    // Hinged doors only where a refuge is worth running to, at least two on every floor;
    // most doorways stand empty or hold a broken door that stops nobody.
    std::array<int, 3> refuges{};
    for (auto* d : scene().FindObjectsOfType<Door>(true)) ++refuges[FloorManager::Instance().GetFloor(d->transform().position())];
    for (int floor = 0; floor < 3; ++floor) EXPECT_GE(refuges[floor], 2) << "floor " << floor;
    size_t doorways = 0;
    for (auto* info : scene().FindObjectsOfType<LevelObjectInfo>(true)) doorways += info->kind == "Doorway" ? 1 : 0;
    EXPECT_LT(Count<Door>() * 4, doorways);
    EXPECT_EQ(Count<ShuttingDoor>(), 3u);
    EXPECT_GE(Count<Drawer>(), 8u);
    EXPECT_GE(Count<Cupboard>(), 4u);
    EXPECT_GE(Count<Wardrobe>(), 3u);
    // Every piece of furniture holds something (a drawer its children, the others their
    // contents' holder beside them).
    for (auto* f : scene().FindObjectsOfType<Furniture>(true))
        EXPECT_NE(f->contentCollider.get(), nullptr) << f->gameObject().name << " holds nothing";
    for (auto* w : scene().FindObjectsOfType<Wardrobe>(true))
        EXPECT_NE(scene().FindIncludingInactive(w->gameObject().name + " contents"), nullptr) << w->gameObject().name;

    EXPECT_EQ(Count<BasementDoor>(), 1u);
    EXPECT_EQ(Count<BasementKey>(), 1u);
    ASSERT_EQ(Count<Safe>(), 1u);
    EXPECT_NE(TheSafeBag(), nullptr);
    EXPECT_EQ(scene().FindGameObjectsWithTag("SafeFragment").size(), 4u);
    EXPECT_GE(Count<SafeCode>(), 6u) << "more places than pieces, so the pieces move from game to game";
    EXPECT_EQ(scene().FindGameObjectsWithTag("Saw").size(), 1u);
    EXPECT_GE(Count<Saw>(), 3u);
    ASSERT_EQ(Count<SecretRoomDoor>(), 1u);
    EXPECT_NE(scene().FindObjectOfType<SecretRoomDoor>()->doorCollider, nullptr);
}

TEST_F(PropLevelTest, EverythingToTapInTheMansionCanBeWalkedUpTo) {
    LoadMansion();
    // The eye 1.65 m above where the player stands, a tap of 1.7 + 0.1 and props' colliders
    // reaching 0.05 out from their middles.
    constexpr float kReach = 1.85f;
    std::vector<GameObject*> things;
    for (auto* p : scene().FindObjectsOfType<SafeCode>(true)) things.push_back(&p->gameObject());
    for (auto* p : scene().FindObjectsOfType<Saw>(true)) things.push_back(&p->gameObject());
    things.push_back(&scene().FindObjectOfType<BasementKey>(true)->gameObject());
    things.push_back(TheSafeBag());
    for (auto* f : scene().FindObjectsOfType<Furniture>(true)) things.push_back(&f->contentCollider->gameObject());
    for (GameObject* t : things) {
        const glm::vec3 p = t->transform.position() + glm::vec3(0, 0.05f, 0);
        EXPECT_TRUE(test::Reachable(scene(), Spawn(), p, 2.0f, kReach)) << t->name;
    }
    // And none of the pieces or saws is buried in the furniture.
    const LayerMask solid = ~LayerMask::GetMask("Interactable", "LocalPlayer", "Enemy");
    for (GameObject* t : things) {
        if (!t->GetComponent<SafeCode>() && !t->GetComponent<Saw>()) continue;
        const glm::vec3 middle = t->transform.position() + glm::vec3(0, 0.05f, 0);
        EXPECT_TRUE(scene().System<PhysicsWorld>().OverlapSphere(middle, 0.03f, solid).empty()) << t->name;
    }
}

TEST_F(PropLevelTest, ThePlayerWalksThroughTheMansionsDoorsAndNotPastThemInTheCorridor) {
    LoadMansion();
    auto* controller = Object("Player").GetComponent<FirstPersonController>();
    ASSERT_NE(controller, nullptr);
    auto walk = [&](const glm::vec3& from, const glm::vec3& to) {
        PlacePlayer(from);
        Frames(2);
        const glm::vec3 step = glm::normalize(to - from) * controller->moveSpeed * kDt;
        for (int i = 0; i < 60 * 20 && glm::distance(Object("Player").transform.position() * glm::vec3(1, 0, 1), to) > 0.1f; ++i) {
            controller->Move(step);
            Frames(1);
        }
        return Object("Player").transform.position();
    };
    // From the hall through the wide arch into the dining room, and through the
    // corridor's door into the study.
    EXPECT_LT(walk({17.0f, 0.0f, 6.0f}, {13.0f, 0.0f, 6.0f}).x, 13.2f);
    EXPECT_LT(walk({5.0f, 0.0f, 13.0f}, {5.0f, 0.0f, 10.0f}).z, 10.2f);

    // Down the middle of the ground floor's corridor no door opens.
    PlacePlayer({3.0f, 0.0f, 13.0f});
    Seconds(2.0f);  // every door shut again
    size_t opened = 0;
    const glm::vec3 end{37.0f, 0.0f, 13.0f};
    const glm::vec3 step = glm::normalize(end - Object("Player").transform.position()) * controller->moveSpeed * kDt;
    for (int i = 0; i < 60 * 15; ++i) {
        controller->Move(step);
        Frames(1);
        for (auto* d : scene().FindObjectsOfType<Door>()) opened += d->isOpen ? 1 : 0;
    }
    EXPECT_GT(Object("Player").transform.position().x, 36.0f);
    EXPECT_EQ(opened, 0u);
}

}  // namespace
}  // namespace ocels
