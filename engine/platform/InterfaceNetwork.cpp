#include "engine/platform/InterfaceNetwork.h"

#include "engine/core/Log.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace ocels {

NetworkReachability InterfaceNetwork::Reachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Warn(std::string("network check failed: ") + std::strerror(errno) + "; taken as offline");
        return NetworkReachability::NotReachable;
    }
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = a->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    // A desktop has no carrier link to tell apart: every link counts as a local one.
    return up ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
}

}  // namespace ocels
