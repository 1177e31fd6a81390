#include "menus/AlertWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/platform/Alert.h"

namespace ocels {

void AlertWindow::Awake() {
    Alert::SetPresenter([this](const AlertText& alert) {
        if (title) title->text = alert.title;
        if (message) message->text = alert.message;
        if (button) button->label = alert.button;
        if (window) window->SetActive(true);
    });
}

void AlertWindow::OnDestroy() { Alert::SetPresenter(nullptr); }

void AlertWindow::Close() {
    if (window) window->SetActive(false);
}

}  // namespace ocels
