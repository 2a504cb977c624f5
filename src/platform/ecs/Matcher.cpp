/*
 * Tests the components an entity carries, one bit for each, against three masks, and compares,
 * orders and prints matchers by those same masks. Component names take no part in equality or
 * order, so matchers that differ only in their names count as the same key.
 */
#include "platform/ecs/Matcher.h"

#include <tuple>
#include <vector>

#include <fmt/format.h>

namespace brinehold {
namespace {

bool Contains(ComponentMask mask, int index) {
    return (mask >> index & 1) != 0;
}

void DescribeClause(std::vector<std::string>& clauses, const char* word, ComponentMask mask,
                    const char* const* componentNames) {
    std::vector<std::string> names;
    for (int index = 0; index < MaxComponents; ++index) {
        if (Contains(mask, index)) {
            names.push_back(componentNames ? componentNames[index] : std::to_string(index));
        }
    }
    if (!names.empty()) {
        clauses.push_back(fmt::format("{}({})", word, fmt::join(names, ", ")));
    }
}

}  // namespace

bool Matcher::Matches(ComponentMask carried) const {
    // An empty "any" clause has to pass by itself, since no carried bit could satisfy it. With all
    // = 0b001 and none = 0b100, carried 0b011 matches but 0b101 does not.
    return (carried & all) == all && (any == 0 || (carried & any) != 0) && (carried & none) == 0;
}

bool Matcher::DependsOn(int index) const {
    return Contains(all | any | none, index);
}

std::string Matcher::ToString() const {
    std::vector<std::string> clauses;
    DescribeClause(clauses, "AllOf", all, componentNames);
    DescribeClause(clauses, "AnyOf", any, componentNames);
    DescribeClause(clauses, "NoneOf", none, componentNames);
    return fmt::format("{}", fmt::join(clauses, "."));
}

bool Matcher::operator==(const Matcher& other) const {
    return all == other.all && any == other.any && none == other.none;
}

bool Matcher::operator<(const Matcher& other) const {
    return std::tie(all, any, none) < std::tie(other.all, other.any, other.none);
}

}  // namespace brinehold
