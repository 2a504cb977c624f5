#pragma once

#include <map>
#include <string>
#include <vector>

namespace brinehold {

inline constexpr char GridTables[] =
    "resource_grid_objects_data chest_grid_objects_data equipment_grid_objects_data ship_grid_objects_data";

/// Where the names of one kind are defined. Lists of tables or members are separated by spaces.
struct NameSource {
    std::string kind;
    std::string tables;
    std::string member;
    /// False where many rows are meant to share a name.
    bool isKey = true;
};

/// Members that name a thing of some kind. Beside the kinds of `NameSources` there are "template", "sprite", "clip",
/// "term", "map" and "currency".
struct ReferenceRule {
    std::string members;
    std::string kind;
    /// How the name is made from the member's text.
    std::string format = "{}";
};

const std::vector<NameSource>& NameSources();
/// By the tables that they apply to.
const std::map<std::string, std::vector<ReferenceRule>>& ReferenceRules();
/// What a command's output names, by the command's type.
const std::map<std::string, std::string>& CommandOutputKinds();

}  // namespace brinehold
