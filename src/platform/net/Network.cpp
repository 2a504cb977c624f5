/*
 * Answers whether the network is usable by asking three sources in turn: a simulated answer if one
 * is set, then whether the backend is on this machine, then the interfaces the system lists. The
 * first two live in one shared state, which `Simulate` writes and the queries read. Carrier data
 * is reported only when it is simulated.
 */
#include "platform/net/Network.h"

#include <atomic>
#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/core/Application.h"
#include "platform/net/Url.h"

namespace brinehold::Network {
namespace {

bool PeersAreLocal() {
    const std::string& backend = Application::Current().Options().backendUrl;
    return backend.empty() || Url::Parse(backend).IsLoopback();
}

struct NetworkState {
    // Worked out when the state is created and then fixed. An empty address counts as local, and a
    // malformed one makes the construction throw.
    const bool peersAreLocal = PeersAreLocal();
    std::atomic<std::optional<NetworkReachability>> simulated;
};

bool LeadsOutside(const ifaddrs& interface) {
    // Loopback runs without a network, so it proves nothing.
    const bool running = (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
    return running && interface.ifa_addr &&
           (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
}

bool AnyInterfaceLeadsOutside() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        // Without the list, let the requests themselves find out.
        return true;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (LeadsOutside(*interface)) {
            return true;
        }
    }
    return false;
}

}  // namespace

NetworkReachability Reachability() {
    const NetworkState& state = Slot<NetworkState>();
    if (const std::optional<NetworkReachability> simulated = state.simulated) {
        return *simulated;
    }
    return state.peersAreLocal || AnyInterfaceLeadsOutside() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                             : NetworkReachability::NotReachable;
}

bool IsReachable() {
    return Reachability() != NetworkReachability::NotReachable;
}

void Simulate(std::optional<NetworkReachability> reachability) {
    Slot<NetworkState>().simulated = reachability;
}

bool IsSimulatedOffline() {
    // With nothing simulated this is false, even when no interface is up.
    return Slot<NetworkState>().simulated.load() == NetworkReachability::NotReachable;
}

}  // namespace brinehold::Network
