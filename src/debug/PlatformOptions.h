#pragma once

#include <string>

#include "platform/debug/DebugOptions.h"

namespace brinehold {

/// The console page that schedules each kind of local notification half a minute from now.
class PlatformOptions : public IDebuggerOptions {
public:
    static constexpr double DELAY_SECONDS = 30;

    DebugMembers Members();
    static void Schedule(const std::string& templateId, const std::string& channelId);
};

}  // namespace brinehold
