#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/sql/QueryNode.h"

namespace brinehold::sql {

/// The conditions of a scope, each after the first with its AND or OR in front.
class ScopeConditions : public IConditionalExprDelegate,
                        public IHavingExprDelegate,
                        public IExprDelegate,
                        public ISubSelectDelegate {
public:
    void ApplyConditionalExpr(Sender sender, const std::string& token) override;
    void ApplyHavingExpr(Sender sender, const std::string& token) override { ApplyConditionalExpr(sender, token); }
    void ApplyExpr(Sender, const std::string&) override {}
    void ApplySubSelect(Sender sender, const std::string& query) override;

protected:
    void AddExpressions(const std::string& logicalOpr, const std::vector<std::string>& expressions);
    std::string Text() const;

private:
    std::vector<std::string> tokens;
};

/// The conditions of an AND or OR group. They get no brackets, so SQL's own precedence binds them to the rest.
class GroupConditions : public IConditionalExprDelegate,
                        public IHavingExprDelegate,
                        public IExprDelegate,
                        public ISubSelectDelegate {
public:
    explicit GroupConditions(std::string groupOpr) : groupOpr(std::move(groupOpr)) {}

    void ApplyConditionalExpr(Sender, const std::string& token) override { tokens.push_back(token); }
    void ApplyHavingExpr(Sender, const std::string& token) override { tokens.push_back(token); }
    void ApplyExpr(Sender, const std::string&) override {}
    void ApplySubSelect(Sender, const std::string& query) override { tokens.push_back(query); }

protected:
    std::string Text() const;

private:
    std::string groupOpr;
    std::vector<std::string> tokens;
};

}  // namespace brinehold::sql
