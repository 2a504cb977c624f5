/*
 * Turns the collected tokens into the text of one SELECT. GetCommandText writes the clauses in the
 * order SQL demands, whatever the order in which the nodes ended, and leaves out optional clauses
 * without tokens. Building the text changes no state, so it can be repeated.
 */
#include "framework/sql/SelectStatement.h"

#include "framework/sql/Helper.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold::sql {
namespace {

// Takes a copy of the parts, since the loop edits them. {"a = 1", "b = 2"} becomes "a = 1" and
// "AND b = 2". The loop starts at the second part because a leading operator on the first is
// trimmed anyway.
std::string ConditionClause(const std::string& keyword, std::vector<std::string> parts) {
    if (parts.empty()) {
        return {};
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        // A scope that starts with a plain condition brings no operator of its own.
        if (!parts.at(i).empty() && !Helper::HasLogicalOpr(parts.at(i))) {
            parts.at(i).insert(0, "AND ");
        }
    }
    return "\n" + keyword + " \n\t" + Helper::LeftLogicalOprTrim(Strings::Join("\n\t", parts)) + " ";
}

std::string ListClause(const std::string& keyword, const std::vector<std::string>& parts, const std::string& ending) {
    return parts.empty() ? "" : "\n" + keyword + " \n\t" + Strings::Join(", ", parts) + ending;
}

}  // namespace

std::string SelectStatement::GetCommandText() const {
    std::string text = "SELECT ";
    text += fieldsTokens.empty() ? "* " : Strings::Join(", ", fieldsTokens);
    text += "\nFROM " + selectTableToken;
    for (const std::string& join : joinTokens) {
        text += "\n" + join + " ";
    }
    text += ConditionClause("WHERE", whereTokens);
    text += ListClause("GROUP BY", groupByTokens, "\n ");
    text += ConditionClause("HAVING", havingTokens);
    text += ListClause("ORDER BY", orderByTokens, " ");
    text += LimitClause() + "\n";
    // The other statement is read now and not in CombineWith, so clauses added to it in between
    // still appear.
    if (combineQuery) {
        text += combineKeyword + "\n" + combineQuery->GetCommandText();
    }
    return text + "\n";
}

void SelectStatement::ApplySelectFields(Sender, const std::vector<std::string>& tokens) {
    Lists::AddRange(fieldsTokens, tokens);
}

void SelectStatement::ApplySubSelect(Sender, const std::string&) {
    throw InvalidOperationError("A sub-select outside a condition is not implemented.");
}

// A statement takes one successor. To chain three, the second is combined with the third, and
// GetCommandText follows the chain.
void SelectStatement::CombineWith(const std::string& keyword, const SelectStatement& other) {
    if (combineQuery) {
        throw InvalidOperationError("Cannot use combined Query second time.");
    }
    combineKeyword = keyword;
    combineQuery = &other;
}

// limitFirst 10 with limitSkip 20 writes "LIMIT 20, 10". A limitSkip without limitFirst writes
// nothing.
std::string SelectStatement::LimitClause() const {
    if (!limitFirst) {
        return {};
    }
    // Of two numbers, SQLite takes the first as the rows to skip.
    return limitSkip >= 1 ? Format("\nLIMIT {0}, {1}", limitSkip, *limitFirst) : Format("\nLIMIT {0}", *limitFirst);
}

}  // namespace brinehold::sql
