#pragma once
// Whether the device can reach the internet, as the phone's reachability check answers it:
// by the kind of link that is up, without sending anything. The application uses the
// interface check of InterfaceNetwork; tests install FakeNetwork.
namespace ocels {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class NetworkService {
public:
    virtual ~NetworkService() = default;
    // The link that is up now.
    virtual NetworkReachability Reachability() = 0;

    // The installed service, or the interface check when none is installed.
    static NetworkService& Current();
    // Installs `service` (not owned); null goes back to the interface check.
    static void SetCurrent(NetworkService* service);
    static NetworkService* installed();
    // Shorthand: anything but NotReachable.
    static bool IsReachable() { return Current().Reachability() != NetworkReachability::NotReachable; }
};

}  // namespace ocels
