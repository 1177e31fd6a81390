#pragma once
// The menu's notices and outbound links: the update notices of the notice database and of
// the version server, the extra button the developers switch on remotely, and the fan and
// community pages.
namespace ocels {

class GameObject;

class MenuNotices {
public:
    MenuNotices() = delete;

    static constexpr const char* kUpdateNotice = "UpdateNotice";
    static constexpr const char* kOnlineButton = "OnlineButton";
    static constexpr const char* kVersionNotice = "VersionNotice";
    // The pages the link buttons open.
    static constexpr const char* kFanPage = "https://ocels.invalid/fans";
    static constexpr const char* kCommunityPage = "https://ocels.invalid/community";

    // Adds them all to the menu's main canvas.
    static void Build(GameObject& menuRoot);
};

}  // namespace ocels
