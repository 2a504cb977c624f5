#pragma once

#include "app/base/values/IntVector2.h"

namespace brinehold {

class Node;

/// Spreads a view that was made for one sea cell over many: a wall along the map, or a cloud over an area.
/// `untouched` is a copy of the same template, since the pooled view may have been stretched before.
namespace ViewStretching {

void Reset(Node& view, const Node& untouched);
/// A view with particles is scaled and gets one frozen burst; otherwise its sprite and its box collider are enlarged.
void Stretch(Node& view, const Node& untouched, IntVector2 cells, int particlesPerCell);

}  // namespace ViewStretching
}  // namespace brinehold
