#pragma once

#include <vector>

#include "platform/core/Handle.h"

namespace brinehold {

class Node;

/// Shows or hides every node of the list, passing over those already destroyed: the lists that a template names are
/// filled once and outlive nodes that a screen takes away.
void SetAllActive(const std::vector<Handle<Node>>& nodes, bool active);

}  // namespace brinehold
