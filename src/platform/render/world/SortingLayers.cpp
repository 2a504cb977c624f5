/*
 * Reads the list of layer names from an asset into a slot and translates between a name and its
 * index there. Moving a line in the asset therefore changes ids, and of two equal names the first
 * is found.
 */
#include "platform/render/world/SortingLayers.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/device/Assets.h"

namespace brinehold {

namespace {

constexpr std::string_view Address = "sorting_layers.txt";

struct SortingLayerNames {
    SortingLayerNames() {
        std::istringstream text(Assets::Read(Address));
        // Skipping whitespace first passes over blank lines and indents.
        for (std::string line; std::getline(text >> std::ws, line);) {
            if (!line.starts_with('#')) {
                // The name ends at the first space or carriage return, so "Ground extra" gives
                // "Ground".
                names.push_back(line.substr(0, line.find_first_of(" \r")));
            }
        }
    }

    std::vector<std::string> names;
};

}  // namespace

int SortingLayers::NameToId(std::string_view name) {
    const std::vector<std::string>& names = Slot<SortingLayerNames>().names;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        throw ContentError(fmt::format("{} has no layer \"{}\"", Address, name));
    }
    return static_cast<int>(found - names.begin());
}

const std::string& SortingLayers::IdToName(int id) {
    // An id outside the list, negative ones included, throws std::out_of_range.
    return Slot<SortingLayerNames>().names.at(id);
}

}  // namespace brinehold
