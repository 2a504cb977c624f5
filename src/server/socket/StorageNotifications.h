#pragma once

#include "platform/core/Handle.h"

namespace brinehold {

class NkStorageSession;
struct ServerNotification;

/// Queues the effect of a notification about the storage or the issue log, and ignores any other. The session must have
/// a message queue. Throws when the content cannot be read.
void RouteStorageNotification(const Handle<NkStorageSession>& session, const ServerNotification& notification);

}  // namespace brinehold
