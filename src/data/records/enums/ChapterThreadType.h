#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The story lines that run side by side.
NAMED_ENUM(ChapterThreadType, Main = 0, One = 1, Two = 2, Three = 3);

}  // namespace brinehold
