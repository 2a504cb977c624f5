#pragma once

namespace brinehold {

/// Finds the name and the icon of an inventory item.
// TODO(commands): everything.
class ItemTypeViewHelper {};

}  // namespace brinehold
