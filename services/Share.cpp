#include "services/Share.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Widgets.h"
#include "engine/platform/PermissionService.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/Shell.h"
#include "rules/Utils.h"
#include "services/CustomEvents.h"
#include "services/ToastLabel.h"

namespace ocels {

void Share::ShareResult() {
    PermissionService& permissions = PermissionService::Current();
    if (!permissions.HasPermission(Permission::ExternalStorageWrite)) {
        permissions.RequestPermission(Permission::ExternalStorageWrite);
        if (!permissions.HasPermission(Permission::ExternalStorageWrite)) {
            Utils::ShowToast(Localization::Get("Error") + ": " + Localization::Get("PermissionShare"));
            return;
        }
    }
    Utils::ShowToast(Localization::Get("PleaseWait"));
    if (screenshotAlreadyTaken) return ShowShareSheet();
    if (waiting_) return;  // a second press while the first picture is on its way
    waiting_ = true;
    hidden_.clear();
    for (GameObject* o : hideOnScreenshot)
        if (o && o->activeSelf()) {
            o->SetActive(false);
            hidden_.push_back(o);
        }
    for (GameObject* o : showOnScreenshot)
        if (o) o->SetActive(true);
    if (toasts) toasts->paused = true;
    // The picture arrives a frame or more later; the results screen may be gone by then.
    ScreenCapture::Request([self = ComponentRef<Share>(this)](const std::optional<std::filesystem::path>& file) {
        if (Share* share = self.get()) share->Taken(file);
    });
}

void Share::Taken(const std::optional<std::filesystem::path>& file) {
    waiting_ = false;
    if (toasts) toasts->paused = false;
    for (GameObject* o : hidden_) o->SetActive(true);
    hidden_.clear();
    for (GameObject* o : showOnScreenshot)
        if (o) o->SetActive(false);
    if (!file) {
        Log::Warn("no picture of the results could be taken");
        Utils::ShowToast(Localization::Get("ScreenshotFailed"));
        return;
    }
    screenshot = file;
    screenshotAlreadyTaken = true;
    if (scorePanel) scorePanel->rect.height = kScorePanelHeight;
    ShowShareSheet();
}

void Share::ShowShareSheet() {
    const std::string path = screenshot->string();
    const bool copied = Shell::SetClipboardText(path);
    Utils::ShowToast(Localization::Get(copied ? "ScreenshotCopied" : "ScreenshotSaved") + " " + path);
    CustomEvents::SendEvent("Screenshot shared");
}

}  // namespace ocels
