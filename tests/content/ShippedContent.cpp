/*
 * Loads the content tables into memory and answers whether a named thing exists in them. The
 * constructor first reads the rows and manifests, then indexes the names by kind; the index is
 * built from the loaded rows, so that order is fixed. Resolves passes each alternative kind to
 * Has, which asks the sprites, the localization, the manifests or the index.
 */
#include "content/ShippedContent.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/ReferenceRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Strings.h"
#include "platform/device/Assets.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Localization.h"

namespace brinehold {
namespace {

JsonValue ReadTable(std::string_view id) {
    const std::string address = fmt::format("Data/{}.json", id);
    return JsonValue::Parse(Assets::Read(address), address);
}

// Arrays don't use up a path segment. For "typeOrderList/Key" the object step leaves "Key", which
// each array element receives whole; its Key is then reached with an empty path and collected.
// Empty strings, numbers and paths that stop early or run on add nothing.
void CollectTexts(const JsonValue& value, std::string_view path, std::vector<std::string>& texts) {
    if (value.IsArray()) {
        for (const JsonValue& item : value.Items()) {
            CollectTexts(item, path, texts);
        }
    } else if (value.IsObject() && !path.empty()) {
        const size_t slash = path.find('/');
        CollectTexts(value.Get(path.substr(0, slash)), slash == path.npos ? "" : path.substr(slash + 1), texts);
    } else if (value.IsString() && path.empty() && !value.AsString().empty()) {
        texts.push_back(value.AsString());
    }
}

}  // namespace

ShippedContent::ShippedContent() {
    ReadTables();
    IndexNames();
}

void ShippedContent::ReadTables() {
    const JsonValue origins = ReadTable("row_origins");
    for (const JsonMember& table : origins.Members()) {
        const JsonValue asset = ReadTable(table.name);
        std::vector<Row>& rows = tables[table.name];
        for (const JsonValue& row : asset.At("root").Items()) {
            // The size before the push is the index of this row, so the origins must list one
            // entry for each row, in the same order.
            rows.push_back({row, table.value.Items().at(rows.size()).AsString()});
        }
    }
    // These two files have no "root" list; the whole document is their single row.
    for (const std::string id : {"game_config_data", "naming_config_data"}) {
        tables[id].push_back({ReadTable(id), id});
    }
    const JsonValue manifest = ReadTable("data_manifest_data");
    for (const JsonValue& entry : manifest.At("root").Items()) {
        dataPaths.emplace(entry.At("id").AsString(), entry.At("path").AsString());
    }
    // Rows reads the loaded tables, so this has to follow the first loop, and row_origins must
    // list asset_manifest_data.
    for (const Row* asset : Rows("asset_manifest_data")) {
        assetPaths.emplace(asset->value.At("id").AsString(), asset->value.At("path").AsString());
    }
}

void ShippedContent::IndexNames() {
    for (const NameSource& source : NameSources()) {
        std::set<std::string>& names = namesByKind[source.kind];
        for (const Row* row : Rows(source.tables)) {
            const std::vector<std::string> texts = TextsAt(row->value, source.member);
            names.insert(texts.begin(), texts.end());
        }
    }
    namesByKind["currency"] = {"plans", "reputation", "battle_tokens"};
}

std::vector<const ShippedContent::Row*> ShippedContent::Rows(std::string_view tableIds) const {
    std::vector<const Row*> rows;
    for (const std::string& id : Strings::Split(tableIds, " ")) {
        for (const Row& row : tables.at(id)) {
            // Points into the stored tables, so the result must not outlive this object.
            rows.push_back(&row);
        }
    }
    return rows;
}

std::vector<std::string> ShippedContent::TextsAt(const JsonValue& value, std::string_view path) {
    std::vector<std::string> texts;
    CollectTexts(value, path, texts);
    return texts;
}

std::string ShippedContent::DataPath(std::string_view id) const {
    const auto found = dataPaths.find(id);
    return found == dataPaths.end() ? "" : found->second;
}

bool ShippedContent::Resolves(const ContentReference& reference) const {
    return std::ranges::any_of(Strings::Split(reference.kind, "|"),
                               [&](const std::string& kind) { return Has(kind, reference.name); });
}

bool ShippedContent::Has(std::string_view kind, const std::string& name) const {
    if (kind == "sprite") {
        return static_cast<bool>(Sprites::Find(name));
    }
    if (kind == "term") {
        return Localization::HasTerm(name);
    }
    // DataPath gives an empty string for an unlisted id, which counts as missing here.
    if (kind == "map") {
        return !DataPath(name).empty();
    }
    if (kind == "template" || kind == "clip") {
        // Two assets of one name would leave the choice to the order of the files.
        if (assetPaths.count(name) != 1) {
            return false;
        }
        const std::string& path = assetPaths.find(name)->second;
        return kind == "clip" ? AudioClip::Exists(path) : Templates::Exists(path);
    }
    // Reached by the indexed kinds only; at() throws for a misspelled kind instead of reporting a
    // missing name.
    return namesByKind.at(std::string(kind)).contains(name);
}

}  // namespace brinehold
