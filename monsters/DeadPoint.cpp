#include "engine/core/GameObject.h"
#include "monsters/DeadPoint.h"

namespace ocels {

void DeadPoint::OnEnable() {
    ui = scene().FindWithTag("ui");
    cam2 = scene().FindWithTag("c");
    if (thirdperson) return;
    if (ui) ui->SetActive(false);
    if (cam2) cam2->SetActive(false);
}

void DeadPoint::Update() {
    third = scene().FindWithTag("player");
    Mainchar = scene().FindWithTag("Player");
    cam = scene().FindWithTag("MainCamera");
    if (thirdperson) RideOnBody();
}

void DeadPoint::switchchar() {
    thirdperson = true;
    RideOnBody();
}

void DeadPoint::RideOnBody() {
    if (!Mainchar || !third) return;
    Mainchar->transform.SetPosition(third->transform.position());
    for (GameObject* o : hide)
        if (o) o->SetActive(false);
    if (Mainchar->transform.parent() != &third->transform) Mainchar->transform.SetParent(&third->transform, true);
}

}  // namespace ocels
