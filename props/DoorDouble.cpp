#include "props/DoorDouble.h"

#include "props/Hinge.h"

namespace ocels {

void DoorDouble::Start() {
    Door::Start();
    if (doorMesh2) yaw2_ = baseRotation2 = Hinge::LocalYaw(*doorMesh2);
}

void DoorDouble::SwingOpen() {
    Door::SwingOpen();
    const float turn = static_cast<float>(reverseAngle ? -rotation : rotation);
    if (doorMesh2) Swing(*doorMesh2, yaw2_, swing2_, baseRotation2 + turn, kOpenSeconds);
}

void DoorDouble::SwingClosed() {
    Door::SwingClosed();
    if (doorMesh2) Swing(*doorMesh2, yaw2_, swing2_, baseRotation2, kCloseSeconds);
}

}  // namespace ocels
