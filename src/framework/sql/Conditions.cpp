/*
 * Gathers condition texts and joins them into one string that can follow other conditions.
 */
#include "framework/sql/Conditions.h"

#include "framework/sql/Helper.h"
#include "platform/core/Strings.h"

namespace brinehold::sql {
namespace {

// Puts the operator in front as well as between: AND with a and b gives "AND a AND b".
std::string Chain(const std::string& logicalOpr, const std::vector<std::string>& conditions) {
    return logicalOpr + " " + Strings::Join(" " + logicalOpr + " ", conditions);
}

}  // namespace

// After "a = 1", the expression "b = 2" is stored as "AND b = 2", and the scope "OR c = 3 OR d =
// 4" as "AND (c = 3 OR d = 4)". Other senders must bring their own operator.
void ScopeConditions::ApplyConditionalExpr(Sender sender, const std::string& token) {
    if (sender == Sender::Scope) {
        tokens.push_back("AND (" + Helper::LeftLogicalOprTrim(token) + ")");
    } else if (sender == Sender::Expression && !tokens.empty()) {
        tokens.push_back("AND " + token);
    } else {
        tokens.push_back(token);
    }
}

void ScopeConditions::ApplySubSelect(Sender, const std::string& query) {
    tokens.push_back("AND " + query);
}

void ScopeConditions::AddExpressions(const std::string& logicalOpr, const std::vector<std::string>& expressions) {
    tokens.push_back(Chain(logicalOpr, expressions));
}

std::string ScopeConditions::Text() const {
    return Strings::Join(" ", tokens);
}

std::string GroupConditions::Text() const {
    return Chain(groupOpr, tokens);
}

}  // namespace brinehold::sql
