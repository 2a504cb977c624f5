#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Sends a fixed set of test events with made-up values every second, so that a tester can watch them arrive.
// TODO(analytics): the events.
class IssueTester : public Script {};

}  // namespace brinehold
