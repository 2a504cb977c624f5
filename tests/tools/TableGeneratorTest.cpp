/*
 * Runs the table script in a Python process of its own, over a small data tree in a temporary
 * folder. A test writes its sources, calls Generate, and then reads either the finished JSON or
 * the complaint.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/BuildInfo.h"
#include "platform/device/Files.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using testing::HasSubstr;

class TableGeneratorTest : public testing::Test {
protected:
    // Two kinds of table are declared: "loot" becomes a list of rows, while "config", marked
    // single, is merged into one object.
    TableGeneratorTest() { Write("tables.txt", "loot LootData\nconfig GameConfig single\n"); }

    void Write(const std::string& name, const std::string& text) { Files::Write(folder.Path() / "data" / name, text); }
    std::string Asset(const std::string& name) { return Files::Read(folder.Path() / "out/Data" / (name + ".json")); }

    /// The complaint, when it fails.
    std::optional<std::string> Generate() {
        const std::filesystem::path script = BuildInfo::SourceFolder() / "tools/generate/tables.py";
        // The flag -B stops Python from leaving bytecode files beside the scripts. Errors go to a
        // log that each run overwrites, so a complaint belongs to the latest run.
        const std::string command =
            fmt::format("python3 -B '{0}' '{1}' '{1}/out' 2>'{1}/log'", script.string(), folder.Path().string());
        return std::system(command.c_str()) == 0 ? std::nullopt : std::optional(Files::Read(folder.Path() / "log"));
    }

    TemporaryFolder folder;
};

// In name order b.py comes before c.json, so twig and log precede last, and camera.json's zoom
// precedes shop.py's price. The script imports its constants from the shared folder. Row origins
// count from 1 within each file, which makes log "loot/b.py row 2".
TEST_F(TableGeneratorTest, JoinsFilesAndScriptsInNameOrder) {
    Write("loot/c.json", R"([{"id": "last"}])");
    Write("loot/b.py", "from chains import TIERS\ndef rows():\n    return ({'id': tier} for tier in TIERS)\n");
    Write("shared/chains.py", "TIERS = ['twig', 'log']\n");
    Write("config/camera.json", R"({"zoom": 2})");
    Write("config/shop.py", "def members():\n    return {'price': 5}\n");
    Write("data_manifest_data/maps.json", R"([{"id": "camp", "path": "maps/camp"}])");

    ASSERT_EQ(Generate(), std::nullopt);
    EXPECT_EQ(Asset("loot"), R"({"root":[{"id":"twig"},{"id":"log"},{"id":"last"}]})");
    EXPECT_EQ(Asset("config"), R"({"zoom":2,"price":5})");
    EXPECT_THAT(Asset("data_manifest_data"), HasSubstr(R"("path":"Data/config"},{"id":"camp","path":"maps/camp"})"));
    EXPECT_THAT(Asset("row_origins"), HasSubstr(R"("loot/b.py row 2","loot/c.json row 1")"));
}

TEST_F(TableGeneratorTest, NamesTheFileOfEachMistake) {
    // Stays in place for all the cases, so that b.json has a zoom to clash with.
    Write("config/a.json", R"({"zoom": 2})");
    const struct {
        const char* file;
        const char* text;
        const char* complaint;
    } mistakes[] = {
        {"loot/a.json", "[{},]", "loot/a.json: JSONDecodeError"},
        {"loot/a.json", R"({"root": []})", "loot/a.json: expected a list of rows"},
        {"loot/a.json", R"([{"id": 1, "id": 2}])", R"("id" is given twice)"},
        {"loot/a.py", "def rows():\n    return [{}, 3]\n", "loot/a.py: row 2 is not an object"},
        {"config/b.json", R"({"zoom": 3})", R"(config/b.json: "zoom" is already set in a.json)"},
        {"lute/a.json", "[]", "lute: tables.txt has no table of this name"},
    };
    for (const auto& [file, text, complaint] : mistakes) {
        Write(file, text);
        EXPECT_THAT(Generate(), testing::Optional(HasSubstr(complaint)));
        // Each mistake is removed before the next run, or the earlier one could be reported again.
        // Only the file goes: its folder stays behind.
        std::filesystem::remove(folder.Path() / "data" / file);
    }
}

}  // namespace
}  // namespace brinehold
