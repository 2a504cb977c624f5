#pragma once

#include <string>

#include "framework/logging/Logger.h"

namespace brinehold {

/// The logger of one analytics class. They share a parent, so one level turns them all up.
inline Ref<Logger> AnalyticsLogger(const std::string& className) {
    return Logger::Factory::Create("Orvanto.Framework.Analytics." + className);
}

}  // namespace brinehold
