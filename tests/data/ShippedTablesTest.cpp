/*
 * Holds the shipped tables against the records that the program reads them into, with the strict
 * option on. The list of tables comes from GameDataKeys::All(), the texts from ReadDataAsset, and
 * each read goes through ExpectToRead, which turns a JsonError into a recorded failure so that the
 * loops carry on. The tests share no state and may run in any order.
 */
#include "data/loader/GameDataKeys.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/records/presentation/AssetManifest.h"
#include "data/store/DBData.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Lists.h"
#include "platform/device/Assets.h"
#include "platform/json/Json.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using ShippedTablesTest = ApplicationTest;

constexpr JsonReadOptions Strictly{.strict = true};

std::string ReadDataAsset(const std::string& name) {
    return Assets::Read("Data/" + name + ".json");
}

void ExpectToRead(const GameDataKeys& table, const std::string& json, const std::string& origin) {
    try {
        table.ConfigType.read(json, origin, Strictly);
    } catch (const JsonError& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST_F(ShippedTablesTest, TheManifestLeadsToEveryTableOnce) {
    const auto manifest = FromJson<AssetManifest>(ReadDataAsset("data_manifest_data"), "the manifest", Strictly);
    for (const GameDataKeys& table : GameDataKeys::All()) {
        const auto entries =
            Lists::Where(manifest.root, [&](const auto& asset) { return asset->id == table.ConfigKey; });
        // This must be an ASSERT, because front() below needs an entry. An id listed twice gives 2
        // and fails just as a missing one does.
        ASSERT_EQ(entries.size(), 1u) << table.ConfigKey;
        EXPECT_TRUE(Assets::Exists(entries.front()->path + ".json")) << table.ConfigKey;
    }
}

TEST_F(ShippedTablesTest, EveryRowFitsItsRecord) {
    const JsonValue origins = JsonValue::Parse(ReadDataAsset("row_origins"));
    for (const GameDataKeys& table : GameDataKeys::All()) {
        const std::string text = ReadDataAsset(table.ConfigKey);
        const JsonValue* rowOrigins = origins.Find(table.ConfigKey);
        // A table without listed origins is read whole, and its mistakes are told under its key
        // alone.
        if (!rowOrigins) {
            ExpectToRead(table, text, table.ConfigKey);
            continue;
        }
        // Row by row, so that one run shows every mistake along with the file that holds it.
        const JsonValue asset = JsonValue::Parse(text);
        std::size_t index = 0;
        for (const JsonValue& row : asset.At("root").Items()) {
            // The reader takes whole tables, so each row is wrapped as a table of one: {"id":"x"}
            // becomes {"root":[{"id":"x"}]}. Rows and origins are matched by position, and at()
            // throws when there are fewer origins than rows.
            ExpectToRead(table, R"({"root":[)" + row.Dump() + "]}", rowOrigins->Items().at(index++).AsString());
        }
    }
}

TEST_F(ShippedTablesTest, TheDataVersionIsTheProgramVersion) {
    const auto config = FromJson<ApplicationConfig>(ReadDataAsset("app_config_data"), "app_config_data", Strictly);
    EXPECT_EQ(config.version, BuildInfo::Version());
}

}  // namespace
}  // namespace brinehold
