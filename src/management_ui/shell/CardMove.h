#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Node.h"

namespace brinehold {

/// How a card goes from one row of the management screen to the other: it takes its new place in the row at once,
/// while its picture swells, glides there from where it was and settles. It all runs on real time, so it plays while
/// the game's clock is stopped.
namespace CardMove {

/// `container` is the card's picture, the child that moves; the card lands at `childIndex` among `row`'s children.
void AnimateToPosition(const Handle<Node>& card, const Handle<Node>& container, const Handle<Node>& row,
                       int childIndex);

}  // namespace CardMove

}  // namespace brinehold
