#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brinehold {
class DateTime;
}

namespace brinehold::sql {

/// A value as SQL text. This is the only way into a statement for anything that a player or a server wrote.
class Literal {
public:
    Literal(const char* value);
    Literal(const std::string& value);
    Literal(bool value);
    Literal(int value);
    Literal(std::int64_t value);
    Literal(float value);
    Literal(double value);
    Literal(const DateTime& value);

    const std::string& Text() const { return text; }

private:
    std::string text;
};

/// The pieces of text that all the builders share. Names and aliases are written as they are; an empty alias is none.
namespace Helper {

std::string ApplyAsAlias(const std::string& expression, const std::string& alias = {});
std::string ApplyFieldAlias(const std::string& expression, const std::string& alias = {});
std::string ApplyTableAlias(const std::string& expression, const std::string& alias = {});
std::string ApplyLiteral(const Literal& value);
std::vector<std::string> ApplyLiteralList(const std::vector<Literal>& values);

template <class T>
std::vector<Literal> ToObjectArray(const std::vector<T>& values) {
    return std::vector<Literal>(values.begin(), values.end());
}

/// Whether the first word is AND or OR.
bool HasLogicalOpr(std::string_view token);
/// Removes the white space around the token, and that first word.
std::string LeftLogicalOprTrim(std::string_view token);

}  // namespace Helper
}  // namespace brinehold::sql
