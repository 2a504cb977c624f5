#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

struct RuntimeProfileData;

/// How the PvP list cards fetch a captain's profile before showing it: under the loading cloud, which every ending
/// closes, and with the offer to try again when the server cannot be reached.
namespace PvpProfileLookup {

/// `shown` runs with the profile once it has arrived; `retry` is offered when it has not. An exception is reported
/// under `errorName`, with `errorPrefix`, the id and its message.
void Fetch(Lifetime& request, const std::string& playerId, const std::string& errorName, const std::string& errorPrefix,
           Action<Ref<RuntimeProfileData>> shown, Action<> retry);

/// Opens the player info panel with the profile.
void Show(const Ref<RuntimeProfileData>& profile);

}  // namespace PvpProfileLookup

}  // namespace brinehold
