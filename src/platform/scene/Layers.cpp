/*
 * Keeps one shared table in which a layer's number is the index of its name. NameToLayer fills it
 * from the top down on demand, and Define claims fixed numbers in it.
 */
#include "platform/scene/Layers.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/core/Errors.h"

namespace brinehold {

namespace {

struct LayerNames {
    LayerNames() {
        names.at(Layers::Default) = "Default";
        names.at(Layers::UI) = "UI";
    }

    std::array<std::string, Layers::Count> names;
};

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // A name not seen before claims a layer here as well, through NameToLayer.
        mask = mask | OfLayer(Layers::NameToLayer(name));
    }
    return mask;
}

int Layers::NameToLayer(std::string_view name) {
    auto& names = Slot<LayerNames>().names;
    auto found = std::find(names.rbegin(), names.rend(), name);
    if (found == names.rend()) {
        // The search runs backwards, so it meets the highest free number first: the first new name
        // gets 31 unless that is taken, the next one 30.
        found = std::find(names.rbegin(), names.rend(), "");
    }
    if (found == names.rend()) {
        throw InvalidOperationError(fmt::format("No layer is left for \"{}\"", name));
    }
    *found = name;
    // Turns the reverse position into an index: the last entry is 32 from the end, which gives 31.
    return static_cast<int>(names.rend() - found) - 1;
}

void Layers::Define(std::string_view name, int layer) {
    auto& names = Slot<LayerNames>().names;
    // Repeating the same definition is allowed. A number outside the table makes `at` throw.
    if (names.at(layer) == name) {
        return;
    }
    if (!names.at(layer).empty() || std::find(names.begin(), names.end(), name) != names.end()) {
        throw InvalidOperationError(fmt::format("Layer {} or the name \"{}\" is already taken", layer, name));
    }
    names.at(layer) = name;
}

}  // namespace brinehold
