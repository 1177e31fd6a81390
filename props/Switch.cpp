#include "props/Switch.h"

#include "engine/core/GameObject.h"

namespace ocels {

void Switch::Start() {
    if (availableOnlyForSwitch) gameObject().SetActive(false);
}

}  // namespace ocels
