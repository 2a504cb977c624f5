/*
 * Nodes of a chained SELECT builder that gather conditions for WHERE, ON and HAVING, with their
 * AND and OR groups and brackets. A scope opens a child node and returns a reference to it, so the
 * chain of calls moves down into the child. Finished text travels the other way, when `End` hands
 * it to an Apply method of the parent and returns that parent. A scope or group that is not ended
 * therefore leaves nothing in its parent, and nested ones have to be ended from the inside
 * outwards. The nodes keep plain references to their parents, which must outlive them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/sql/Conditions.h"
#include "framework/sql/Expr.h"

namespace brinehold::sql {

/// A node in which conditions of the kind `Expression` are written.
template <class Self, template <class> class Expression>
class ExprOpener : public QueryNode {
public:
    // The child gets this node as Self rather than as ExprOpener, so it can call the Apply methods
    // that Self has and return to its full set of methods.
    Expression<Self>& Expr(const std::string& fieldName) { return Open<Expression<Self>>(AsSelf(), fieldName); }
    // The alias comes first here, while ApplyFieldAlias takes the name first.
    Expression<Self>& Expr(const std::string& fieldAlias, const std::string& fieldName) {
        return Expr(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }

protected:
    // Holds only while Self is the class that derives from this very ExprOpener. Naming a
    // different class as Self could compile and still give undefined behaviour.
    Self& AsSelf() { return static_cast<Self&>(*this); }
};

/// An AND or OR group in WHERE or ON.
template <class T>
class ConditionalExprInnerScope final : public ExprOpener<ConditionalExprInnerScope<T>, ConditionalExpr>,
                                        public GroupConditions {
public:
    ConditionalExprInnerScope(T& parent, std::string groupOpr) : GroupConditions(std::move(groupOpr)), parent(parent) {}

    // Sender::Group marks the text as coming from a group, where the scopes below send
    // Sender::Scope. The text is handed over on each call, so a group is to be ended once.
    T& End() {
        parent.ApplyConditionalExpr(Sender::Group, Text());
        return parent;
    }

private:
    T& parent;
};

/// An AND or OR group in HAVING.
template <class T>
class HavingExprInnerScope final : public ExprOpener<HavingExprInnerScope<T>, HavingExpr>, public GroupConditions {
public:
    HavingExprInnerScope(T& parent, std::string groupOpr) : GroupConditions(std::move(groupOpr)), parent(parent) {}

    // Goes through ApplyHavingExpr, so the parent must be a node that takes HAVING conditions.
    T& End() {
        parent.ApplyHavingExpr(Sender::Group, Text());
        return parent;
    }

private:
    T& parent;
};

/// What the scopes of WHERE, ON and HAVING share. Conditions written one after another are joined by AND.
template <class Self, template <class> class Expression, template <class> class Group, template <class> class Nested>
class IConditionalExprScope : public ExprOpener<Self, Expression>, public ScopeConditions {
public:
    // Takes ready-made expressions and stays in this scope. And() without arguments instead moves
    // the chain into a new group that has to be ended.
    Self& And(const std::vector<std::string>& expressions) {
        AddExpressions("AND", expressions);
        return this->AsSelf();
    }

    Self& Or(const std::vector<std::string>& expressions) {
        AddExpressions("OR", expressions);
        return this->AsSelf();
    }

    Group<Self>& And() { return this->template Open<Group<Self>>(this->AsSelf(), "AND"); }
    Group<Self>& Or() { return this->template Open<Group<Self>>(this->AsSelf(), "OR"); }
    /// Opens a pair of brackets.
    Nested<Self>& Batch() { return this->template Open<Nested<Self>>(this->AsSelf()); }
    // The sub-query's `End` gives "EXISTS (...) " to ApplySubSelect of this scope and returns
    // here.
    SqliteSubQueryBuilder<Self>& Exists() {
        return this->template Open<SqliteSubQueryBuilder<Self>>(this->AsSelf(), "EXISTS");
    }
};

/// WHERE, or a pair of brackets in WHERE or ON.
template <class T>
class ConditionalExprScope final : public IConditionalExprScope<ConditionalExprScope<T>, ConditionalExpr,
                                                                ConditionalExprInnerScope, ConditionalExprScope> {
public:
    explicit ConditionalExprScope(T& parent) : parent(parent) {}

    T& End() {
        parent.ApplyConditionalExpr(Sender::Scope, this->Text());
        return parent;
    }

private:
    T& parent;
};

/// The ON of a join.
template <class T>
class JoinOrSubQueryExprScope final : public IConditionalExprScope<JoinOrSubQueryExprScope<T>, ConditionalExpr,
                                                                   ConditionalExprInnerScope, ConditionalExprScope> {
public:
    /// `join` is the text before ON: "LEFT JOIN stats s".
    JoinOrSubQueryExprScope(T& parent, std::string join) : parent(parent), join(std::move(join)) {}

    // The whole join travels as one token. With the join text "LEFT JOIN stats s" and conditions
    // that trim to "s.id = u.id" it is "LEFT JOIN stats s ON (s.id = u.id) ". A leading AND or OR
    // has to go, since nothing stands before it inside the brackets.
    T& End() {
        parent.ApplyJoinOrSubQueryExpr(Sender::Scope, join + " ON (" + Helper::LeftLogicalOprTrim(this->Text()) + ") ");
        return parent;
    }

private:
    T& parent;
    std::string join;
};

/// HAVING, or a pair of brackets in it. Its conditions may be on aggregates.
template <class T>
class HavingExprScope final
    : public IConditionalExprScope<HavingExprScope<T>, HavingExpr, HavingExprInnerScope, HavingExprScope> {
public:
    explicit HavingExprScope(T& parent) : parent(parent) {}

    // An empty alias leaves the name plain, so Count("id") starts a condition on COUNT(id). With
    // two strings the first is the table alias, unlike in SelectFields, where the second names the
    // result.
    HavingExpr<HavingExprScope>& Count(const std::string& fieldName) { return Count("", fieldName); }
    HavingExpr<HavingExprScope>& Count(const std::string& fieldAlias, const std::string& fieldName) {
        return Aggregate("COUNT", fieldAlias, fieldName);
    }

    HavingExpr<HavingExprScope>& Sum(const std::string& fieldName) { return Sum("", fieldName); }
    HavingExpr<HavingExprScope>& Sum(const std::string& fieldAlias, const std::string& fieldName) {
        return Aggregate("SUM", fieldAlias, fieldName);
    }

    HavingExpr<HavingExprScope>& Avg(const std::string& fieldName) { return Avg("", fieldName); }
    HavingExpr<HavingExprScope>& Avg(const std::string& fieldAlias, const std::string& fieldName) {
        return Aggregate("AVG", fieldAlias, fieldName);
    }

    HavingExpr<HavingExprScope>& Max(const std::string& fieldName) { return Max("", fieldName); }
    HavingExpr<HavingExprScope>& Max(const std::string& fieldAlias, const std::string& fieldName) {
        return Aggregate("MAX", fieldAlias, fieldName);
    }

    HavingExpr<HavingExprScope>& Min(const std::string& fieldName) { return Min("", fieldName); }
    HavingExpr<HavingExprScope>& Min(const std::string& fieldAlias, const std::string& fieldName) {
        return Aggregate("MIN", fieldAlias, fieldName);
    }

    T& End() {
        parent.ApplyHavingExpr(Sender::Scope, this->Text());
        return parent;
    }

private:
    // The finished call is passed to Expr in the place of a field name, so an aggregate is
    // compared through the same HavingExpr as a column.
    HavingExpr<HavingExprScope>& Aggregate(const std::string& word, const std::string& fieldAlias,
                                           const std::string& fieldName) {
        return this->Expr(word + "(" + Helper::ApplyFieldAlias(fieldName, fieldAlias) + ")");
    }

    T& parent;
};

/// Holds one expression: the last that was written in it.
template <class T>
class ExprScope final : public ExprOpener<ExprScope<T>, Expr>, public IExprDelegate, public ISubSelectDelegate {
public:
    explicit ExprScope(T& parent) : parent(parent) {}

    // With nothing written in the scope, the parent gets an empty string.
    T& End() {
        parent.ApplyExpr(Sender::Scope, scopeToken);
        return parent;
    }

    // Assigns instead of appending. An expression and a sub-select share the one token, so
    // whichever comes later replaces the other.
    void ApplyExpr(Sender, const std::string& token) override { scopeToken = token; }
    void ApplySubSelect(Sender, const std::string& query) override { scopeToken = query; }

private:
    T& parent;
    std::string scopeToken;
};

}  // namespace brinehold::sql
