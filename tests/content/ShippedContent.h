#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonValue.h"

namespace brinehold {

/// A name that content uses, and the kind of thing that it should lead to.
struct ContentReference {
    std::string kind;
    std::string name;
    /// The file, row and member.
    std::string place;
};

/// The generated tables as plain JSON, each row with the file that it was written in.
class ShippedContent {
public:
    struct Row {
        JsonValue value;
        std::string origin;
    };

    ShippedContent();

    /// The rows of one table, or of several whose ids are separated by spaces. A single record is one row.
    std::vector<const Row*> Rows(std::string_view tableIds) const;

    /// The texts at a path such as "typeOrderList/Key", going through every list on the way. Empty ones are left out.
    static std::vector<std::string> TextsAt(const JsonValue& value, std::string_view path);

    /// Whether the reference leads somewhere. Its kind may offer a choice: "object|loot".
    bool Resolves(const ContentReference& reference) const;

    /// The address, without extension, that the data manifest gives for the id; empty when it has none.
    std::string DataPath(std::string_view id) const;

private:
    void ReadTables();
    void IndexNames();
    bool Has(std::string_view kind, const std::string& name) const;

    std::map<std::string, std::vector<Row>, std::less<>> tables;
    std::map<std::string, std::string, std::less<>> dataPaths;
    std::multimap<std::string, std::string> assetPaths;
    std::map<std::string, std::set<std::string>, std::less<>> namesByKind;
};

}  // namespace brinehold
