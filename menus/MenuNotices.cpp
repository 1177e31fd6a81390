#include "menus/MenuNotices.h"

#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "menus/ScreenBuilder.h"
#include "services/HexScript.h"
#include "services/OutboundLink.h"
#include "services/RemoteNoticeReader.h"

namespace ocels {

namespace {

using B = ScreenBuilder;

// A small panel with a line of text and a button, hidden until its notice is due.
GameObject& NoticePanel(GameObject& parent, const char* name, float y, const char* term, Button*& button) {
    GameObject& panel = B::AddImage(parent, name, {1480, y, 400, 110}, {0.35f, 0.05f, 0.05f, 0.85f}).gameObject();
    B::AddText(panel, "Text", {10, 5, 380, 50}, 26, Localization::Get(term));
    button = &B::AddButton(panel, std::string(name) + "Button", {100, 55, 200, 50}, Localization::Get("UpdateNow"));
    panel.SetActive(false);
    return panel;
}

}  // namespace

void MenuNotices::Build(GameObject& menuRoot) {
    Button* update = nullptr;
    GameObject& updatePanel = NoticePanel(menuRoot, kUpdateNotice, 760, "NewVersion", update);
    Button& online = B::AddButton(menuRoot, kOnlineButton, {1560, 700, 320, 80}, Localization::Get("OnlineButton"));
    online.gameObject().SetActive(false);
    // The watchers live on an object of their own: the main panel is hidden while the store
    // shows, and that must not stop them.
    GameObject& notices = menuRoot.scene().CreateObject("RemoteNotices");
    RemoteNoticeReader& reader = notices.AddComponent<RemoteNoticeReader>();
    reader.GameVersion = std::string(Application::version());
    reader.update = &updatePanel;
    reader.onlinebutton = &online.gameObject();
    update->AddListener([&reader] { reader.updatelnk(); });
    online.AddListener([&reader] { reader.open(); });

    Button* toUpdate = nullptr;
    GameObject& versionPanel = NoticePanel(menuRoot, kVersionNotice, 880, "NewVersion", toUpdate);
    HexScript& hex = notices.AddComponent<HexScript>();
    hex.updateCanvas = &versionPanel;
    toUpdate->AddListener([&hex] { hex.OpenToUpdate(); });

    struct Link {
        const char* name;
        const char* term;
        const char* url;
        const char* event;
        const char* language;
    } links[] = {
        {"FanPageButton", "FanPage", kFanPage, "Menu - Facebook", ""},
        {"CommunityButton", "Community", kCommunityPage, "Menu - VK", "Russian"},
    };
    float y = 500;
    for (const auto& l : links) {
        Button& b = B::AddButton(menuRoot, l.name, {1560, y, 320, 80}, Localization::Get(l.term));
        OutboundLink& link = b.gameObject().AddComponent<OutboundLink>();
        link.url = l.url;
        link.eventName = l.event;
        link.onlyWhileLanguage = l.language;
        b.AddListener([&link] { link.Open(); });
        y += 100;
    }
}

}  // namespace ocels
