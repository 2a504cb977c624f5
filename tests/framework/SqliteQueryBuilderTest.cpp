/*
 * Builds SELECT statements with the fluent query builder and checks them, mostly by running them
 * on a small crew table and comparing the rows, otherwise by comparing the text. Calls on a query
 * open scopes for conditions, joins or fields, and End leads from a scope back to whatever opened
 * it. Helpers start the usual queries, and Run turns a result into one line of text. Queries stay
 * in the fixture, since the tests hold references to them and to their scopes.
 */
#include "framework/sql/SqliteQueryBuilder.h"

#include <deque>
#include <limits>

#include "framework/sqlite/SqliteDatabase.h"
#include "platform/core/DateTime.h"
#include "platform/core/Lists.h"
#include "platform/device/Sqlite.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold::sql {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SqliteQueryBuilderTest : public ApplicationTest {
protected:
    SqliteQueryBuilderTest() {
        // The data is chosen to tell cases apart: two scores are NULL, one name holds an
        // apostrophe, and Ana's ship 3 has no row in ships.
        database.Connection()->RunScript(R"(
            CREATE TABLE crew (id INTEGER, name TEXT, ship INTEGER, score INTEGER);
            INSERT INTO crew VALUES (1, 'Anne', 1, 10), (2, 'O''Neil', 1, NULL), (3, 'Bart', 2, 30), (4, 'Ana', 3, NULL);
            CREATE TABLE ships (id INTEGER, name TEXT);
            INSERT INTO ships VALUES (1, 'Gull'), (2, 'Tern');)");
    }

    SqliteQueryBuilder& From(const std::string& table, const std::string& alias = {}) {
        return builders.emplace_back().Select(table, alias);
    }

    SqliteQueryBuilder& Ids() { return From("crew").Fields({"id"}); }
    // Gives one row per ship, the starting point for the HAVING tests.
    SqliteQueryBuilder& Ships() { return From("crew").Fields({"ship"}).GroupBy("ship"); }

    /// Values are separated by "|" and rows by a space.
    std::string Run(const ISqliteCommandBuilder& query) {
        std::vector<std::string> rows;
        // A query without a result throws here. In the text built below, a NULL shows as nothing
        // between the separators.
        const SqliteQueryResult result = database.Query(query).value();
        for (const SqliteQueryResultRow& row : result.rows) {
            rows.push_back(
                Strings::Join("|", Lists::Select(row.fields.Values(), [](const Variant& v) { return v.ToString(); })));
        }
        return Strings::Join(" ", rows);
    }

    SqliteDatabase database{SqliteSchema("crew")};
    // A deque, because adding at its end leaves references to earlier builders valid; a growing
    // vector would move them.
    std::deque<SqliteQueryBuilder> builders;
};

TEST_F(SqliteQueryBuilderTest, ClausesComeInSqlOrderWhateverTheOrderOfTheCalls) {
    SqliteQueryBuilder& query = From("crew", "c");
    // The calls come roughly in the reverse of the order SQL demands, so the builder must collect
    // the clauses and arrange them itself.
    query.Limit(5).OrderBy("c", "ship", OrderType::DESC).Having({"COUNT(*) > 0"}).GroupBy("c", "ship");
    query.Where({"1 = 1", "2 = 2"}).LeftJoin("ships", "s").Expr("s", "id").Equals("c", "ship").End();
    query.Fields().Field("s", "name", "").Count("c", "id", "n").End();

    EXPECT_EQ(query.GetCommandText(),
              "SELECT s.name, COUNT(c.id) AS n\nFROM crew c\nLEFT JOIN ships s ON (s.id = c.ship)  "
              "\nWHERE \n\t1 = 1\n\tAND 2 = 2 \nGROUP BY \n\tc.ship\n \nHAVING \n\tCOUNT(*) > 0 "
              "\nORDER BY \n\tc.ship DESC \nLIMIT 5\n\n");
    // Sorted by ship from 3 down: ship 3 has no name and one sailor, Tern has one, Gull has two.
    EXPECT_EQ(Run(query), "|1 Tern|1 Gull|2");
}

TEST_F(SqliteQueryBuilderTest, Literals) {
    // Only the text is compared here. Quotes are doubled, booleans become numbers, a float keeps
    // seven significant digits, and large or tiny values take an exponent with at least two
    // digits.
    const std::pair<Literal, const char*> cases[] = {
        {"O'Neil", "'O''Neil'"},
        {true, "1"},
        {-3, "-3"},
        {0.1, "0.1"},
        {1.0f / 3, "0.3333333"},
        {1e20, "1E+20"},
        {1e-5f, "1E-05"},
        {DateTime(2024, 3, 5, 7, 8, 9), "'2024-03-05 07:08:09'"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [literal, text] : cases) {
        EXPECT_EQ(literal.Text(), text);
    }
}

TEST_F(SqliteQueryBuilderTest, ComparisonsAndTheirNegations) {
    // Returns a reference, since the scope must be the one that belongs to the stored query and
    // not a copy.
    const auto id = [&]() -> auto& { return Ids().Where().Expr("id"); };
    const auto name = [&]() -> auto& { return Ids().Where().Expr("name"); };
    // EqualsOr widens the comparison that follows it, and Not turns round the whole of it: not (id
    // >= 2 or more) style cases leave the opposite rows, as with 2, where greater or equal gives 2
    // 3 4 and its negation gives 1. LIKE ignores case, so an% finds Anne and Ana, while GLOB minds
    // it. Two names passed to GreaterThan mean a column: id > ship holds for 2, 3 and 4.
    const std::pair<ConditionalExprScope<SqliteQueryBuilder>&, const char*> cases[] = {
        {name().Equals("O'Neil"), "2"},
        {id().Not().Equals(2), "1 3 4"},
        {id().GreaterThan(2), "3 4"},
        {id().Not().GreaterThan(2), "1 2"},
        {id().EqualsOr().GreaterThan(2), "2 3 4"},
        {id().Not().EqualsOr().GreaterThan(2), "1"},
        {id().LowerThan(2.5), "1 2"},
        {id().Not().EqualsOr().LowerThan(2), "3 4"},
        {id().GreaterThan("crew", "ship"), "2 3 4"},
        {name().In(Helper::ToObjectArray<std::string>({"Ana", "Bart"})), "3 4"},
        {id().Not().In({1, 4}), "2 3"},
        {name().Like("an%"), "1 4"},
        {name().Not().Like("an%"), "2 3"},
        {name().Not().Glob("A*"), "2 3"},
        {id().Between(2, 3), "2 3"},
        {id().Not().Between(2, 3), "1 4"},
        {Ids().Where().Expr("score").Not().EqualsToNull(), "1 3"},
        {Ids().Where().Expr("ship").In().Select("ships").Fields({"id"}).End(), "1 2 3"},
        {Ids().Where().Expr("ship").Not().In().Select("ships").Fields({"id"}).End(), "4"},
        {Ids().Where().Exists().Select("ships", "s").Where({"s.id = crew.id"}).End(), "1 2"},
    };
    for (const auto& [scope, ids] : cases) {
        // Closing the scope comes first, because the query can be run only from the builder it
        // returns.
        const SqliteQueryBuilder& query = scope.End();
        EXPECT_EQ(Run(query), ids) << query.GetCommandText();
    }
}

TEST_F(SqliteQueryBuilderTest, GroupsFollowSqlPrecedenceAndBatchesAreBracketed) {
    auto& scope = Ids().Where().Expr("id").GreaterThan(3);
    // Expressions inside the Or scope are joined by OR, and so is the scope itself to what stands
    // before it.
    scope.Or().Expr("name").Equals("Anne").Expr("name").Equals("Bart").End();
    scope.Batch().Expr("score").EqualsToNull().Or({"0"}).End();
    const SqliteQueryBuilder& query = scope.End();

    EXPECT_THAT(query.GetCommandText(), HasSubstr("id > 3 OR name = 'Anne' OR name = 'Bart' AND (score IS NULL OR 0)"));
    // AND binds tighter than OR, so the bracketed test applies to Bart alone, whose score of 30
    // fails it. Ana passes by her id and Anne by her name. Read from left to right, only 4 would
    // remain.
    EXPECT_EQ(Run(query), "1 4");
    auto& join = From("crew", "c").Fields({"c.id"}).InnerJoin("ships", "s");
    // The join needs both conditions, which leaves ship 2 and with it Bart.
    EXPECT_EQ(Run(join.Batch().And({"s.id = c.ship", "s.id > 1"}).End().End()), "3");
}

TEST_F(SqliteQueryBuilderTest, AScopeAfterAnotherPartIsJoinedByAnd) {
    // Two separate WHERE parts must both hold: ids 2 to 4 come from the first, and ship 1 then
    // leaves 2.
    EXPECT_EQ(Run(Ids().Where({"id > 1"}).Where().Expr("ship").Equals(1).End()), "2");
    // Ships 1 and 2 pass the first part. Ship 1 has two sailors, so only ship 2 has a count of 1.
    EXPECT_EQ(Run(Ships().Having({"ship < 3"}).Having().Count("id").Equals(1).End()), "2");
}

TEST_F(SqliteQueryBuilderTest, OperatorsInsideTextValuesAreLeftAlone) {
    // The name contains a line break followed by AND, much like the text the builder puts between
    // conditions. Tidying up such joints must not reach into a quoted value.
    const std::string name = "Rum\nAND lime";
    // The name is bound as a parameter, so the stored text does not depend on the builder's own
    // quoting.
    database.Connection()->Run("UPDATE crew SET name = ? WHERE id = 3", {name});
    EXPECT_EQ(Run(Ids().Where().Batch().Expr("name").Equals(name).End().End()), "3");
}

TEST_F(SqliteQueryBuilderTest, HavingTestsTheAggregate) {
    // SUM skips NULL: the ships add up to 10, 30 and NULL, and only 10 lies between 5 and 15.
    EXPECT_EQ(Run(Ships().Having().Sum("crew", "score").Between(5, 15).End()), "1");
    // COUNT gives 0 and not NULL for a ship without scores, so all three ships stay.
    EXPECT_EQ(Run(Ships().Having().Count("score").Not().EqualsToNull().End()), "1 2 3");
    // The ids add up to 3, 3 and 4, and the inner query yields only threes.
    EXPECT_EQ(Run(Ships().Having().Sum("id").In().Select("crew").Fields({"3"}).End().End()), "1 2");
    auto& batch = Ships().Having().Max("id").LowerThan(4).Batch();
    // The highest ids 2, 3 and 4 leave ships 1 and 2. The batch accepts ships 2 and 3, so ship 2
    // remains. The three End calls close the Or scope, the batch and the HAVING scope.
    EXPECT_EQ(Run(batch.Min("id").Equals(3).Or().Expr("ship").Equals(3).End().End().End()), "2");
}

TEST_F(SqliteQueryBuilderTest, LimitSkipsThenTakes) {
    // From 4 3 2 1 one row is skipped and two are taken. The ids are unique, so the random second
    // sort key never decides.
    EXPECT_EQ(Run(Ids().OrderBy().Desc("id").Random().End().Limit(2, 1)), "3 2");
}

TEST_F(SqliteQueryBuilderTest, CombinedQueries) {
    EXPECT_EQ(Run(Ids().Except().Select("ships").Fields({"id"}).End()), "3 4");
    // Intercept keeps the ids found in both tables.
    EXPECT_EQ(Run(Ids().Intercept().Select("ships").Fields({"id"}).End()), "1 2");
    SqliteQueryBuilder& query = From("a").Union().Select("b").End();
    // A query can be combined once only. The refused call must leave the text as it was, which the
    // next check shows; tables a and b do not exist, so nothing is run.
    EXPECT_THAT([&] { query.UnionAll(); }, ThrowsMessage<Error>("Cannot use combined Query second time."));
    EXPECT_EQ(query.GetCommandText(), "SELECT * \nFROM a\nUNION\nSELECT * \nFROM b\n\n\n");
}

TEST_F(SqliteQueryBuilderTest, FunctionsAndCases) {
    // Narrowed to Anne's row, so each scalar function gives a single value.
    const auto anne = [&]() -> auto& { return From("crew").Where({"id = 1"}).Fields(); };
    const auto all = [&]() -> auto& { return From("crew").Fields(); };
    // Some results are easy to misread. RTRIM takes a set of characters, so e and n are stripped
    // from Anne until A is left. INSTR counts from 1. AVG skips NULL, giving 40 / 2 = 20, while
    // replacing NULL by 0 first gives 40 / 4 = 10. NULLIF turns the matching id 1 into NULL, which
    // prints as nothing.
    const std::pair<SelectFields<SqliteQueryBuilder>&, const char*> cases[] = {
        {anne().Batch("crew", {"id", "name"}).Expr().SetExpr("x", "c"), "1|Anne|x"},
        {anne().Substr(2, 2).SetField("name").Upper().SetField("name").Length().SetField("name"), "nn|ANNE|4"},
        {anne().Trim().SetExpr(" a ").Ltrim("A").SetField("name").Rtrim("en").SetField("name"), "a|nne|A"},
        {anne().Replace("n", "'").SetField("name").Instr("e").SetField("name"), "A''e|4"},
        {anne().Abs().SetExpr(-2).Round(1).SetExpr(1.26).NullIf(1).SetField("id"), "2|1.3|"},
        {anne().Strftime("%Y", {"+1 year"}).SetExpr(DateTime(2024, 3, 5)).Date().SetExpr("2024-03-05 07:08"),
         "2025|2024-03-05"},
        {all().Coalesce({"none"}).SetField("score"), "10 none 30 none"},
        {all().Avg("score").Avg().IfNull("score").SetExpr(0, "mean").End(), "20|10"},
        {all().GroupConcat("id", ";").GroupConcat("id", ""), "1;2;3;4|1,2,3,4"},
        {all().Distinct("ship"), "1 2 3"},
        {all().Case<int>("ship", "label").When(1, 10).When(2, 20).Else(0), "10 10 20 0"},
    };
    for (const auto& [fields, values] : cases) {
        const SqliteQueryBuilder& query = fields.End();
        EXPECT_EQ(Run(query), values) << query.GetCommandText();
    }

    auto& count = all().Count();
    count.SetField("id");
    // A function takes one argument field, and a second must be refused, not silently replace the
    // first.
    EXPECT_THAT([&] { count.SetField("id"); }, ThrowsMessage<Error>("This method is already used."));
}

TEST_F(SqliteQueryBuilderTest, AnExprScopeReportsItsLastExpression) {
    struct Receiver : IExprDelegate {
        // Each call overwrites the last token, so only the final one is compared.
        void ApplyExpr(Sender, const std::string& token) override { received = token; }

        std::string received;
    } receiver;

    ExprScope(receiver).Expr("a").Equals(1).Expr("t", "b").Equals(true).End();

    // The earlier a = 1 is not part of the token, the table name is put before the column, and
    // true is written as 1.
    EXPECT_EQ(receiver.received, "t.b = 1");
}

}  // namespace

// Operations of a template that no test calls would otherwise never be compiled.
template class ISelect<SqliteQueryBuilder>;
template class SelectFields<SqliteQueryBuilder>;
template class SelectGroupBy<SqliteQueryBuilder>;
template class SelectOrderBy<SqliteQueryBuilder>;
template class HavingExprScope<SqliteQueryBuilder>;
template class SqliteAggregateFunctionParams<SelectFields<SqliteQueryBuilder>>;

}  // namespace brinehold::sql
