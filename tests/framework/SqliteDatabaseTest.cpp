/*
 * Drives a small database of ships through its schema-based interface: replacing, querying and
 * deleting rows, rolling back, validating and closing. Tests build typed rows, pass them in and
 * judge by the returned count, where -1 means failure and 0 means that nothing matched. RowCount
 * then shows whether a refused write left anything behind.
 */
#include "framework/sqlite/SqliteDatabase.h"

#include "framework/sqlite/SqliteUtilities.h"
#include "platform/device/Sqlite.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {
namespace {

using enum SqliteFieldType;

SqliteTable Ships() {
    SqliteTable table("ships", "name", String);
    // The last argument tells whether NULL is allowed, which becomes NOT NULL for guns and NULL
    // for speed.
    table.AddField("guns", Int, false);
    table.AddField("speed", Float, true);
    return table;
}

// The guns are a variant so that a test can pass null and break the NOT NULL rule.
SqliteRow Ship(const std::string& name, Variant guns) {
    return {{"name", String, name}, {"guns", Int, guns}, {"speed", Float, 1.5f}};
}

class SqliteDatabaseTest : public ApplicationTest {
protected:
    std::size_t RowCount() { return database.Query(SqliteQuery("ships"))->rows.size(); }

    SqliteDatabase database{SqliteSchema("fleet", Ships())};
};

TEST_F(SqliteDatabaseTest, WritesReplacesQueriesAndDeletes) {
    // Pasted into a statement, this name would end it and drop the table. It has to be stored,
    // found and deleted as plain text.
    const std::string hostile = "x'); DROP TABLE ships; --";
    EXPECT_EQ(
        Ships().GetCreateCommand(),
        "CREATE TABLE IF NOT EXISTS 'ships' ('name' TEXT PRIMARY KEY, 'guns' INTEGER NOT NULL, 'speed' REAL NULL);");
    EXPECT_EQ(database.ReplaceRowsInTable("ships", {Ship("a", 1), Ship("b", 2), Ship(hostile, 3)}), 3);
    // The name is the primary key, so this overwrites the first row and its guns go from 1 to 9.
    EXPECT_EQ(database.ReplaceRowInTable("ships", Ship("a", 9)), 1);

    SqliteQuery query("ships");
    query.condition = "guns < 9";
    query.orderByFieldName = "guns";
    query.orderType = SqliteOrderType::Descending;
    query.limit = 1;
    // The guns are now 9, 2 and 3. The condition leaves 2 and 3, the descending order puts 3
    // first, and the limit keeps that row alone.
    const std::vector<SqliteQueryResultRow> rows = database.Query(query)->rows;

    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(0).ValueOf("name").ToString(), hostile);
    // Fields are looked up by name and type together, and a Float column comes back as a double.
    EXPECT_EQ(rows.at(0).fields.at({"speed", Float}).As<double>(), 1.5);
    EXPECT_EQ(database.DeleteRowInTable("ships", {"name", String, hostile}), 1);
    EXPECT_EQ(database.DeleteRowInTable("ships", {"name", String, hostile}), 0);
}

TEST_F(SqliteDatabaseTest, OneBadRowUndoesTheOthers) {
    // The second row breaks NOT NULL, so the first one, already valid, must be rolled back as
    // well.
    EXPECT_EQ(database.ReplaceRowsInTable("ships", {Ship("a", 1), Ship("b", nullptr), Ship("c", 3)}), -1);
    EXPECT_EQ(RowCount(), 0u);
    EXPECT_TRUE(reports.Logged("[SQLITE] Transaction failed -- rolling back"));
    // A query given as raw text throws, whereas a failed write answers -1.
    EXPECT_THROW(database.Query("SELECT * FROM nowhere"), Sqlite::Failure);
}

TEST_F(SqliteDatabaseTest, ValidationRefusesRowsThatDoNotFitTheSchema) {
    // The switch belongs to the class, not to this one database.
    SqliteDatabase::EnableSchemaValidation() = true;

    // Only the type of guns is wrong here. The second row also leaves out speed, which may be
    // NULL.
    EXPECT_EQ(database.ReplaceRowsInTable("ships", {Ship("a", 1), {{"name", String, "b"}, {"guns", String, "2"}}}), -1);
    EXPECT_TRUE(reports.Logged("type String for field guns in table ships does not match expected type Int"));
    EXPECT_EQ(database.ReplaceRowInTable("boats", Ship("a", 1)), -1);
    EXPECT_TRUE(reports.Logged("table boats not found in database fleet"));
    EXPECT_EQ(database.DeleteRowInTable("ships", {"guns", Int, 1}), -1);
    EXPECT_TRUE(reports.Logged("index guns does not match primary key name"));
    EXPECT_EQ(RowCount(), 0u);
}

TEST_F(SqliteDatabaseTest, AClosedDatabaseAnswersWithFailures) {
    EXPECT_TRUE(database.TryCloseConnection());
    EXPECT_FALSE(database.TryCloseConnection());
    // After closing, a query yields no result and writes yield -1, without an exception.
    EXPECT_FALSE(database.Query(SqliteQuery("ships")));
    EXPECT_EQ(database.ReplaceRowsInTable("ships", {Ship("a", 1)}), -1);
    EXPECT_EQ(database.DeleteRowInTable("ships", {"name", String, "a"}), -1);

    // The connection is closed before its file is deleted.
    SqliteUtilities::DeleteDatabaseFile("fleet");
    EXPECT_FALSE(std::filesystem::exists(SqliteUtilities::GetPathToDatabaseFile("fleet")));
}

}  // namespace
}  // namespace brinehold
