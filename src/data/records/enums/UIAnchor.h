#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The point of the screen that a tutorial's highlight is measured from.
NAMED_ENUM(UIAnchor, (CenterTop = 0, "CENTER_TOP"), (CenterBottom = 1, "CENTER_BOTTOM"), Center = 2,
           (CenterRight = 3, "CENTER_RIGHT"), (CenterLeft = 4, "CENTER_LEFT"), (RightTop = 5, "RIGHT_TOP"),
           (LeftTop = 6, "LEFT_TOP"), (RightBottom = 7, "RIGHT_BOTTOM"), (LeftBottom = 8, "LEFT_BOTTOM"));

}  // namespace brinehold
