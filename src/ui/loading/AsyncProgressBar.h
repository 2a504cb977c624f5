#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// The bar of the loading screen.
// TODO(ui): everything.
class AsyncProgressBar : public Script {};

}  // namespace brinehold
