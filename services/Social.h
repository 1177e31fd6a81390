#pragma once
// Keeps the game services connected as the player chose: connects when the menu comes up
// and when the program comes back to the front, follows the player opting in and out,
// and tells the menu whether it is connected (SOCIAL_CONNECTION_STATUS).
#include "engine/core/Component.h"

namespace ocels {

class Social : public Component {
    OCELS_COMPONENT(Social)
public:
    // Signs in (silently first) when the services are usable and the player wants them.
    void Connect();
    // Posts the connection state.
    void Connected(bool status);
    void Logout();
    void ShowAchievements();
    void ShowLeaderboards();
    // The player's choice: stored, then connect or log out.
    void OptIn(bool status);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void ConnectSilently();
    bool enabledOnce_ = false;
};

}  // namespace ocels
