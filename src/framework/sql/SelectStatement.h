/*
 * Stores what the nodes of one SELECT hand over, with a vector for each clause that nodes write,
 * until the text is built. A node ends by calling the Apply method of its clause, which appends,
 * so a clause can be written in several goes: two WHERE scopes give two parts. Derived classes can
 * set the table and the limits directly and attach a further statement through CombineWith.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/sql/QueryNode.h"
#include "framework/sqlite/ISqliteCommandBuilder.h"

namespace brinehold::sql {

/// The clauses of one SELECT, collected from the nodes that wrote them and put into SQL's order. Nothing is checked:
/// SQLite reports a faulty statement when it runs.
class SelectStatement : public QueryNode,
                        public ISqliteCommandBuilder,
                        public ISelectFieldsDelegate,
                        public IExprDelegate,
                        public IJoinOrSubQueryExprDelegate,
                        public IConditionalExprDelegate,
                        public ISelectGroupByDelegate,
                        public ISelectOrderByDelegate,
                        public IHavingExprDelegate,
                        public ISubSelectDelegate {
public:
    std::string GetCommandText() const override;

    void ApplySelectFields(Sender sender, const std::vector<std::string>& tokens) override;
    // A lone expression handed over here leaves no trace in the statement.
    void ApplyExpr(Sender, const std::string&) override {}
    void ApplyJoinOrSubQueryExpr(Sender, const std::string& token) override { joinTokens.push_back(token); }
    void ApplyConditionalExpr(Sender, const std::string& token) override { whereTokens.push_back(token); }
    void ApplySelectGroupBy(Sender, const std::string& token) override { groupByTokens.push_back(token); }
    void ApplySelectOrderBy(Sender, const std::string& token) override { orderByTokens.push_back(token); }
    void ApplyHavingExpr(Sender, const std::string& token) override { havingTokens.push_back(token); }
    /// Throws: a sub-select belongs in a scope.
    void ApplySubSelect(Sender sender, const std::string& query) override;

protected:
    // Keeps the address of `other`, which must stay valid for as long as text is built from this
    // statement.
    void CombineWith(const std::string& keyword, const SelectStatement& other);

    // Written after FROM as it stands, so it must be set before the text is built.
    std::string selectTableToken;
    // Empty for no LIMIT. Zero is a real limit, with which SQLite returns no rows.
    std::optional<int> limitFirst;
    // Read only when limitFirst is set; below 1 no skip is written.
    int limitSkip = 0;

private:
    std::string LimitClause() const;

    std::vector<std::string> fieldsTokens;
    std::vector<std::string> joinTokens;
    std::vector<std::string> whereTokens;
    std::vector<std::string> orderByTokens;
    // An entry here is the whole list of one ended node, whereas fieldsTokens has an entry per
    // column.
    std::vector<std::string> groupByTokens;
    std::vector<std::string> havingTokens;
    std::string combineKeyword;
    // Not owned, and null while nothing is combined.
    const SelectStatement* combineQuery = nullptr;
};

}  // namespace brinehold::sql
