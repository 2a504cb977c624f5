#pragma once

#include <string>

namespace brinehold {

class IPersistencyService;
class Logger;

/// An installation stays with its attribution partner, so that it is not counted twice. It moves only to a newer
/// partner, or to an older one by force.
namespace AttributionProviderLock {

inline constexpr char PersistenceKey[] = "TrackingAttributionImplId";

/// The id of the partner to use, which is also stored for later launches.
std::string Choose(const std::string& requestedId, bool forceOlder, IPersistencyService& db, const Logger& logger);

}  // namespace AttributionProviderLock

}  // namespace brinehold
