#pragma once

#include <string>
#include <string_view>

/// The named layers of content/sorting_layers.txt. A layer's id is its place in that list; higher ids draw on top.
namespace brinehold::SortingLayers {

/// Throws `ContentError` for a name that is not in the list.
int NameToId(std::string_view name);
const std::string& IdToName(int id);

}  // namespace brinehold::SortingLayers
