#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brinehold::sql {

/// A statement is built by a tree of these. A node owns the children that it opens, so a reference to any of them is
/// good for as long as the root builder lives.
class QueryNode {
public:
    QueryNode() = default;
    QueryNode(const QueryNode&) = delete;
    QueryNode& operator=(const QueryNode&) = delete;
    virtual ~QueryNode() = default;

protected:
    template <class Child, class... Arguments>
    Child& Open(Arguments&&... arguments) {
        children.push_back(std::make_unique<Child>(std::forward<Arguments>(arguments)...));
        return static_cast<Child&>(*children.back());
    }

private:
    std::vector<std::unique_ptr<QueryNode>> children;
};

/// What kind of node a report comes from, which decides how a scope joins it to its other conditions.
enum class Sender { Expression, Scope, Group, Builder };

// A finished child reports its text to its parent through one of these.

struct ISelectFieldsDelegate {
    virtual ~ISelectFieldsDelegate() = default;
    virtual void ApplySelectFields(Sender sender, const std::vector<std::string>& tokens) = 0;
};

struct IExprDelegate {
    virtual ~IExprDelegate() = default;
    virtual void ApplyExpr(Sender sender, const std::string& token) = 0;
};

struct IConditionalExprDelegate {
    virtual ~IConditionalExprDelegate() = default;
    virtual void ApplyConditionalExpr(Sender sender, const std::string& token) = 0;
};

struct IJoinOrSubQueryExprDelegate {
    virtual ~IJoinOrSubQueryExprDelegate() = default;
    virtual void ApplyJoinOrSubQueryExpr(Sender sender, const std::string& token) = 0;
};

struct ISelectGroupByDelegate {
    virtual ~ISelectGroupByDelegate() = default;
    virtual void ApplySelectGroupBy(Sender sender, const std::string& token) = 0;
};

struct ISelectOrderByDelegate {
    virtual ~ISelectOrderByDelegate() = default;
    virtual void ApplySelectOrderBy(Sender sender, const std::string& token) = 0;
};

struct IHavingExprDelegate {
    virtual ~IHavingExprDelegate() = default;
    virtual void ApplyHavingExpr(Sender sender, const std::string& token) = 0;
};

struct ISubSelectDelegate {
    virtual ~ISubSelectDelegate() = default;
    virtual void ApplySubSelect(Sender sender, const std::string& query) = 0;
};

struct ISelectCaseWhenThenDelegate {
    virtual ~ISelectCaseWhenThenDelegate() = default;
    virtual void ApplyCaseWhenThen(Sender sender, const std::string& token, const std::string& asAlias) = 0;
};

struct ISqliteFunctionParamsDelegate {
    virtual ~ISqliteFunctionParamsDelegate() = default;
    virtual void ApplySqliteFunction(Sender sender, const std::string& token, const std::string& asAlias) = 0;
};

}  // namespace brinehold::sql
