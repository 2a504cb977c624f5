#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// The kind of speech bubble that a tutorial step shows.
NAMED_ENUM(TutorialDialogType, None = 0, (InteractiveDialog = 1, "TUT_INTERACTIVE_DIALOG"),
           (InformationDialog = 2, "TUT_INFO_DIALOG"));

}  // namespace brinehold
