/*
 * Two nodes gather the entries of ORDER BY and GROUP BY and pass them to the parent at `End` as
 * one comma-separated string. The order of the calls is the order in the clause, so the first
 * ORDER BY entry decides first. `End` needs at least one entry before it, because a
 * SelectStatement stores the joined text as a part even when it is empty and then writes the
 * keyword.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/sql/Helper.h"
#include "framework/sql/QueryNode.h"
#include "platform/core/Strings.h"

namespace brinehold::sql {

/// Writes the ORDER BY list.
template <class T>
class SelectOrderBy final : public QueryNode {
public:
    explicit SelectOrderBy(T& parent) : parent(parent) {}

    // Asc("name").Desc("age") ends as "name ASC, age DESC".
    SelectOrderBy& Asc(const std::string& fieldName) { return Add(fieldName + " ASC"); }
    SelectOrderBy& Asc(const std::string& fieldAlias, const std::string& fieldName) {
        return Asc(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }

    SelectOrderBy& Desc(const std::string& fieldName) { return Add(fieldName + " DESC"); }
    SelectOrderBy& Desc(const std::string& fieldAlias, const std::string& fieldName) {
        return Desc(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }

    SelectOrderBy& Random() { return Add("RANDOM()"); }

    T& End() {
        parent.ApplySelectOrderBy(Sender::Builder, Strings::Join(", ", tokens));
        return parent;
    }

private:
    SelectOrderBy& Add(std::string token) {
        tokens.push_back(std::move(token));
        return *this;
    }

    T& parent;
    std::vector<std::string> tokens;
};

/// Writes the GROUP BY list.
template <class T>
class SelectGroupBy final : public QueryNode {
public:
    explicit SelectGroupBy(T& parent) : parent(parent) {}

    SelectGroupBy& SetField(const std::string& fieldName) { return SetField("", fieldName); }
    // Two strings are table alias and name here, as a GROUP BY entry has no result alias.
    SelectGroupBy& SetField(const std::string& fieldAlias, const std::string& fieldName) {
        tokens.push_back(Helper::ApplyFieldAlias(fieldName, fieldAlias));
        return *this;
    }

    T& End() {
        parent.ApplySelectGroupBy(Sender::Builder, Strings::Join(", ", tokens));
        return parent;
    }

private:
    T& parent;
    std::vector<std::string> tokens;
};

}  // namespace brinehold::sql
