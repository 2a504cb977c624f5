#pragma once

#include <string>
#include <vector>

#include "framework/sql/Helper.h"

namespace brinehold::sql {

/// Writes the conditions on one field, which may be a column or an aggregate of one.
struct FieldCondition {
    /// The right-hand sides of these three are SQL text: a literal or another column.
    std::string Equals(const std::string& other) const;
    std::string GreaterThan(const std::string& other) const;
    std::string LowerThan(const std::string& other) const;

    std::string In(const std::vector<Literal>& values) const;
    std::string Between(const Literal& from, const Literal& to) const;
    std::string IsNull() const;
    /// The field and a word such as LIKE, with NOT between them when negated.
    std::string WithWord(const std::string& word) const;

    std::string field;
    bool negated = false;
    bool orEqual = false;
};

}  // namespace brinehold::sql
