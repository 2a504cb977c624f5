#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/sql/Helper.h"
#include "framework/sql/QueryNode.h"

namespace brinehold::sql {

/// A call of an SQL function that still lacks its main argument.
struct FunctionCall {
    /// The whole call. Throws the second time.
    std::string Complete(const std::string& mainArgument);

    /// Empty for no function at all.
    std::string word;
    std::vector<Literal> argumentsBefore;
    std::vector<Literal> argumentsAfter;
    bool isUsed = false;
};

/// Takes the main argument of a function, a field or a value, and returns to the parent.
template <class T>
class SqliteFunctionParams : public QueryNode {
public:
    explicit SqliteFunctionParams(T& parent) : parent(parent) {}

    T& SetField(const std::string& fieldName, const std::string& asAlias = {}) {
        Apply(fieldName, asAlias);
        return parent;
    }

    T& SetField(const std::string& fieldAlias, const std::string& fieldName, const std::string& asAlias) {
        return SetField(Helper::ApplyFieldAlias(fieldName, fieldAlias), asAlias);
    }

    T& SetExpr(const Literal& value, const std::string& asAlias = {}) { return SetField(value.Text(), asAlias); }

protected:
    virtual void Apply(const std::string& token, const std::string& asAlias) {
        parent.ApplySqliteFunction(Sender::Builder, token, asAlias);
    }

    T& parent;
};

/// IFNULL or NULLIF of a field, as the main argument of another function.
template <class T>
class SqliteAggregateFunctionParamsScopeNullOpr final : public SqliteFunctionParams<T> {
public:
    SqliteAggregateFunctionParamsScopeNullOpr(T& parent, std::string nullOpr, std::string field)
        : SqliteFunctionParams<T>(parent), nullOpr(std::move(nullOpr)), field(std::move(field)) {}

private:
    void Apply(const std::string& token, const std::string& asAlias) override {
        SqliteFunctionParams<T>::Apply(nullOpr + "(" + field + ", " + token + ")", asAlias);
    }

    std::string nullOpr;
    std::string field;
};

/// A function in the select list: `Sum().IfNull("score").SetExpr(0, "total").End()` is SUM(IFNULL(score, 0)) AS total.
template <class T>
class SqliteAggregateFunctionParams final : public SqliteFunctionParams<T>, public ISqliteFunctionParamsDelegate {
public:
    using NullScope = SqliteAggregateFunctionParamsScopeNullOpr<SqliteAggregateFunctionParams>;

    SqliteAggregateFunctionParams(T& parent, FunctionCall call)
        : SqliteFunctionParams<T>(parent), call(std::move(call)) {}

    NullScope& IfNull(const std::string& leftValueFieldName) { return IfNull("", leftValueFieldName); }
    NullScope& IfNull(const std::string& leftValueFieldAlias, const std::string& leftValueFieldName) {
        return OpenNullScope("IFNULL", leftValueFieldAlias, leftValueFieldName);
    }

    NullScope& NullIf(const std::string& leftValueFieldName) { return NullIf("", leftValueFieldName); }
    NullScope& NullIf(const std::string& leftValueFieldAlias, const std::string& leftValueFieldName) {
        return OpenNullScope("NULLIF", leftValueFieldAlias, leftValueFieldName);
    }

    T& End() { return this->parent; }

    void ApplySqliteFunction(Sender, const std::string& token, const std::string& asAlias) override {
        Apply(token, asAlias);
    }

private:
    NullScope& OpenNullScope(const char* nullOpr, const std::string& fieldAlias, const std::string& fieldName) {
        return this->template Open<NullScope>(*this, nullOpr, Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }

    void Apply(const std::string& token, const std::string& asAlias) override {
        SqliteFunctionParams<T>::Apply(call.Complete(token), asAlias);
    }

    FunctionCall call;
};

}  // namespace brinehold::sql
