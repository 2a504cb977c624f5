#pragma once

#include <string>
#include <utility>

#include "framework/sql/Helper.h"
#include "framework/sql/QueryNode.h"

namespace brinehold::sql {

/// A CASE on one field, whose values are all of the type K. Either `Else` or `End` completes it.
template <class T, class K>
class SelectCaseWhenThen final : public QueryNode {
public:
    SelectCaseWhenThen(T& parent, std::string field, std::string asAlias)
        : parent(parent), field(std::move(field)), asAlias(std::move(asAlias)) {}

    SelectCaseWhenThen& When(const K& value, const K& thenValue) {
        whenTokens += " WHEN " + Helper::ApplyLiteral(value) + " THEN " + Helper::ApplyLiteral(thenValue);
        return *this;
    }

    T& Else(const K& value) {
        elseToken = " ELSE " + Helper::ApplyLiteral(value);
        return End();
    }

    T& End() {
        parent.ApplyCaseWhenThen(Sender::Builder, "CASE " + field + whenTokens + elseToken + " END", asAlias);
        return parent;
    }

private:
    T& parent;
    std::string field;
    std::string asAlias;
    std::string whenTokens;
    std::string elseToken;
};

}  // namespace brinehold::sql
