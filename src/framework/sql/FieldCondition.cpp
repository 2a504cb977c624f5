/*
 * Writes a field, an operator and a right-hand side as SQL text, with negation folded into the
 * operator or written as NOT.
 */
#include "framework/sql/FieldCondition.h"

#include "platform/core/Strings.h"

namespace brinehold::sql {
namespace {

// For the field a and the value 5, a negated GreaterThan gives "a <= 5", as both comparisons with
// the flag swap. With orEqual set too, it gives "a < 5".
std::string Compare(const FieldCondition& condition, bool greater, const std::string& other) {
    // Negating turns both the direction and the strictness round.
    const char* direction = greater != condition.negated ? " >" : " <";
    const char* equality = condition.orEqual != condition.negated ? "= " : " ";
    return condition.field + direction + equality + other;
}

}  // namespace

// The orEqual flag has no effect here.
std::string FieldCondition::Equals(const std::string& other) const {
    return field + (negated ? " != " : " = ") + other;
}

std::string FieldCondition::GreaterThan(const std::string& other) const {
    return Compare(*this, true, other);
}

std::string FieldCondition::LowerThan(const std::string& other) const {
    return Compare(*this, false, other);
}

// A negated condition on a with 1 and 2 gives "a NOT IN (1, 2)".
std::string FieldCondition::In(const std::vector<Literal>& values) const {
    return WithWord("IN") + " (" + Strings::Join(", ", Helper::ApplyLiteralList(values)) + ")";
}

std::string FieldCondition::Between(const Literal& from, const Literal& to) const {
    return WithWord("BETWEEN") + " " + from.Text() + " AND " + to.Text();
}

std::string FieldCondition::IsNull() const {
    return field + (negated ? " IS NOT NULL" : " IS NULL");
}

std::string FieldCondition::WithWord(const std::string& word) const {
    return field + (negated ? " NOT " : " ") + word;
}

}  // namespace brinehold::sql
