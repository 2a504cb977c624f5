#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The script at the root of every panel.
// TODO(ui): everything.
class GUIPanelView : public Script {};

}  // namespace brinehold
