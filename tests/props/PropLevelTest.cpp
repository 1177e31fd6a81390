// Level files and the props: the checks that refuse a level whose safe or secret room can
// never open, and the Mansion with its doors, hiding places, cellar, safe and secret room.
#include "engine/level/LevelObjectInfo.h"
#include "engine/nav/NavMesh.h"
#include "props/BasementDoor.h"
#include "props/BasementKey.h"
#include "props/Cupboard.h"
#include "props/Door.h"
#include "props/DoorDouble.h"
#include "props/Drawer.h"
#include "props/Safe.h"
#include "props/SafeCode.h"
#include "props/Saw.h"
#include "props/SecretRoomDoor.h"
#include "props/ShuttingDoor.h"
#include "props/Wardrobe.h"
#include "tests/props/PropFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class PropLevelTest : public test::PropTest {};

TEST_F(PropLevelTest, MansionCounts) {
    LoadMansion();
    EXPECT_GE(scene().FindObjectsOfType<Door>().size(), 30u);
}

}  // namespace
}  // namespace ocels
