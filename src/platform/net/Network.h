#pragma once

#include <optional>

namespace brinehold {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Whether the device has a way to the game's peers. It says nothing of whether they answer.
namespace Network {

/// A backend on this machine can always be reached; any other needs a network interface that is up.
NetworkReachability Reachability();
bool IsReachable();

/// Pretends, until called with nothing. While `NotReachable` is pretended, new requests and connections fail.
void Simulate(std::optional<NetworkReachability> reachability);
bool IsSimulatedOffline();

}  // namespace Network
}  // namespace brinehold
