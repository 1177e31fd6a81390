#pragma once
// The menu's remote notice: watches the node "Main" of the notice database for the newest
// version, whether to show the extra button and the two links. Two seconds after the menu
// comes up the update notice shows while the remote version differs from this build's,
// and the extra button while the node says so.
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace ocels {

class GameObject;
class RemoteDatabase;
struct RemoteNode;

class RemoteNoticeReader : public Component {
    OCELS_COMPONENT(RemoteNoticeReader)
public:
    RemoteNoticeReader();
    ~RemoteNoticeReader() override;

    static constexpr float kSettleSeconds = 2.0f;
    // How often the database is looked at again while the menu is up.
    static constexpr float kPollSeconds = 60.0f;
    static constexpr const char* kNode = "Main";

    // Where the notice database is: a JSON file or an http(s) address (the program's
    // --notices option). Empty: notices.json in the data folder.
    static void SetSource(std::string source);
    static std::string Source();

    // A server that does not connect, or stops sending, for this long is given up.
    static inline long timeoutSeconds = 5;

    // Set in the scene.
    std::string GameVersion;
    GameObject* onlinebutton = nullptr;
    GameObject* update = nullptr;

    std::string onlineversion;
    bool button = false;
    std::string lnk;
    std::string lnkforupdate;
    bool st = false;

    // The buttons: the extra button's link, and the update link.
    void open();
    void updatelnk();
    // Blocks until the database's look in flight has ended (tests).
    void WaitForDatabase();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task Settle();
    void Changed(const RemoteNode& node);
    std::unique_ptr<RemoteDatabase> database_;
    bool enabledOnce_ = false;
};

}  // namespace ocels
