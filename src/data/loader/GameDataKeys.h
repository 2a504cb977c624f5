#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brinehold {

struct JsonReadOptions;
class StoredValue;

/// The record type that a whole table is read into.
struct RootType {
    std::string name;
    /// Gives a `Ref` of the root, or throws `JsonError`.
    StoredValue (*read)(std::string_view json, std::string_view sourceName, const JsonReadOptions& options);
};

/// Names one static table.
struct GameDataKeys {
    /// Every table, in the order of loading.
    static std::vector<GameDataKeys> All();

    /// The table's id in the manifest, and the store key of its text.
    std::string ConfigKey;
    /// The store key of its root.
    std::string ConfigRootKey;
    RootType ConfigType;
};

}  // namespace brinehold
