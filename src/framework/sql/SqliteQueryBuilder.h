#pragma once

#include <string>
#include <utility>

#include "framework/sql/ISelect.h"

namespace brinehold {
namespace sql {

/// Builds the text of a SELECT for `SqliteDatabase::Query`. Values are quoted; names and raw expressions are written
/// as they are and must be the caller's own constants.
///
///     SqliteQueryBuilder query;
///     query.Select("KeyValuePair").Where().Expr("key").Equals(key).End();
class SqliteQueryBuilder final : public ISelect<SqliteQueryBuilder> {};

/// The SELECT inside an IN or EXISTS.
template <class T>
class SqliteSubQueryBuilder final : public ISelect<SqliteSubQueryBuilder<T>> {
public:
    /// `lead` is the text before the brackets: "EXISTS" or "u.id NOT IN".
    SqliteSubQueryBuilder(T& parent, std::string lead) : parent(parent), lead(std::move(lead)) {}

    T& End() {
        parent.ApplySubSelect(Sender::Builder, lead + " (" + this->GetCommandText() + ") ");
        return parent;
    }

private:
    T& parent;
    std::string lead;
};

/// The SELECT after a UNION or one of its kin. Its parent already holds it, so `End` only leads back.
template <class T>
class SqliteCombineQueryBuilder final : public ISelect<SqliteCombineQueryBuilder<T>> {
public:
    explicit SqliteCombineQueryBuilder(T& parent) : parent(parent) {}

    T& End() { return parent; }

private:
    T& parent;
};

}  // namespace sql

using sql::SqliteQueryBuilder;

}  // namespace brinehold
