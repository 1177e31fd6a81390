#pragma once
// Whether the network was reachable at the last look: checked when the scene starts, every
// 15 s and whenever the app regains focus. The daily streak trusts the device's calendar
// only while it is online, so that the day cannot be moved on offline by turning the clock.
#include "rules/CustomSingleton.h"

namespace ocels {

class ConnectivityMonitor : public CustomSingleton<ConnectivityMonitor> {
    OCELS_COMPONENT(ConnectivityMonitor)
public:
    static constexpr float kCheckEvery = 15.0f;

    // True unless the last check found no network.
    bool IsInternerConnectionAvailable() const { return available_; }
    // Looks again now.
    void Check();

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    Task Checks();
    bool available_ = true;
};

}  // namespace ocels
