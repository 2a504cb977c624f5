/*
 * Turns a chain such as Not().Equals(5) into one condition text and hands it to the parent node.
 * The shared template keeps the field and its flags in a FieldCondition, which writes the SQL. The
 * final classes differ only in the parent method that receives the text. Adjusting calls must come
 * before the operation, since that reports at once and returns the parent.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/sql/FieldCondition.h"
#include "framework/sql/Helper.h"
#include "framework/sql/QueryNode.h"

namespace brinehold::sql {

// Declared only, as In() needs no more than a reference until it is instantiated; callers of it
// need the full type.
template <class T>
class SqliteSubQueryBuilder;

/// One condition on a field. `Not` and `EqualsOr` adjust it; every other operation writes it and returns to the parent.
template <class Self, class T>
class IExpr : public QueryNode {
public:
    IExpr(T& parent, std::string field) : parent(parent), condition{std::move(field)} {}

    // Sets the flag and does not toggle it, so calling it twice still negates once.
    Self& Not() {
        condition.negated = true;
        return static_cast<Self&>(*this);
    }

    // Only GreaterThan and LowerThan read this flag.
    Self& EqualsOr() {
        condition.orEqual = true;
        return static_cast<Self&>(*this);
    }

    T& Equals(const Literal& value) { return Finish(condition.Equals(value.Text())); }
    T& GreaterThan(const Literal& value) { return Finish(condition.GreaterThan(value.Text())); }
    T& LowerThan(const Literal& value) { return Finish(condition.LowerThan(value.Text())); }

    // Compares with another column, not with a value: the alias "b" and the name "id" write b.id,
    // without quotes. The alias comes first here but second in the helper.
    T& Equals(const std::string& fieldAlias, const std::string& fieldName) {
        return Finish(condition.Equals(Helper::ApplyFieldAlias(fieldName, fieldAlias)));
    }

    T& GreaterThan(const std::string& fieldAlias, const std::string& fieldName) {
        return Finish(condition.GreaterThan(Helper::ApplyFieldAlias(fieldName, fieldAlias)));
    }

    T& LowerThan(const std::string& fieldAlias, const std::string& fieldName) {
        return Finish(condition.LowerThan(Helper::ApplyFieldAlias(fieldName, fieldAlias)));
    }

    T& In(const std::vector<Literal>& values) { return Finish(condition.In(values)); }
    /// Opens a sub-select, whose `End` returns to this expression's parent.
    SqliteSubQueryBuilder<T>& In() { return Open<SqliteSubQueryBuilder<T>>(parent, condition.WithWord("IN")); }
    T& Like(const Literal& wildcard) { return Finish(condition.WithWord("LIKE") + " " + wildcard.Text()); }
    T& Glob(const Literal& unixWildcard) { return Finish(condition.WithWord("GLOB") + " " + unixWildcard.Text()); }
    T& Between(const Literal& from, const Literal& to) { return Finish(condition.Between(from, to)); }
    T& EqualsToNull() { return Finish(condition.IsNull()); }

protected:
    // Lets each final class choose the clause that the text goes to.
    virtual void ApplyToken(const std::string& token) = 0;

    // Not owned, so the parent has to outlive this node, as it does when it opened the node
    // itself.
    T& parent;

private:
    T& Finish(const std::string& token) {
        ApplyToken(token);
        return parent;
    }

    FieldCondition condition;
};

/// An expression that stands on its own.
template <class T>
class Expr final : public IExpr<Expr<T>, T> {
public:
    using IExpr<Expr, T>::IExpr;

private:
    // The "this->" is required, because parent is a member of a base class that depends on T.
    void ApplyToken(const std::string& token) override { this->parent.ApplyExpr(Sender::Expression, token); }
};

/// A condition of WHERE or ON.
template <class T>
class ConditionalExpr final : public IExpr<ConditionalExpr<T>, T> {
public:
    using IExpr<ConditionalExpr, T>::IExpr;

private:
    // Sender::Expression tells a scope to add the AND itself, so the token carries no operator.
    void ApplyToken(const std::string& token) override { this->parent.ApplyConditionalExpr(Sender::Expression, token); }
};

/// A condition of HAVING.
template <class T>
class HavingExpr final : public IExpr<HavingExpr<T>, T> {
public:
    using IExpr<HavingExpr, T>::IExpr;

private:
    void ApplyToken(const std::string& token) override { this->parent.ApplyHavingExpr(Sender::Expression, token); }
};

}  // namespace brinehold::sql
