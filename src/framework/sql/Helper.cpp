/*
 * Turns values into SQL literals and puts together the small pieces of text that the builders
 * share. Text values are quoted here; names and aliases are not.
 */
#include "framework/sql/Helper.h"

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold::sql {
namespace {

// A float arrives widened to double; seven digits keep the noise of that widening out of the text.
std::string RealText(double value, int significantDigits) {
    return ToText(value, Format("G{0}", significantDigits));
}

/// 0 when the text does not start with an operator.
std::size_t LogicalOprLength(std::string_view text) {
    for (const std::string_view word : {"AND", "OR"}) {
        // White space must follow the word, so "ORDER" is not taken for OR, nor is a bare "AND"
        // taken for an operator.
        if (text.size() > word.size() && text.starts_with(word) && Strings::IsBlank(text.substr(word.size(), 1))) {
            return word.size();
        }
    }
    return 0;
}

}  // namespace

// A null pointer becomes the empty text ''. Without this overload, a string constant would convert
// to bool in preference to std::string.
Literal::Literal(const char* value) : Literal(std::string(value ? value : "")) {}

// Doubling the quotes keeps them inside the literal: O'Brien becomes 'O''Brien'.
Literal::Literal(const std::string& value) : text("'" + Strings::Replace(value, "'", "''") + "'") {}

Literal::Literal(bool value) : text(value ? "1" : "0") {}

Literal::Literal(int value) : text(ToText(value)) {}

Literal::Literal(std::int64_t value) : text(ToText(value)) {}

Literal::Literal(float value) : text(RealText(value, 7)) {}

Literal::Literal(double value) : text(RealText(value, 15)) {}

// With the largest unit first and fixed widths, comparing these texts also compares the times.
Literal::Literal(const DateTime& value) : Literal(value.ToString("yyyy-MM-dd HH:mm:ss")) {}

namespace Helper {

std::string ApplyAsAlias(const std::string& expression, const std::string& alias) {
    return alias.empty() ? expression : expression + " AS " + alias;
}

std::string ApplyFieldAlias(const std::string& expression, const std::string& alias) {
    return alias.empty() ? expression : alias + "." + expression;
}

std::string ApplyTableAlias(const std::string& expression, const std::string& alias) {
    return alias.empty() ? expression : expression + " " + alias;
}

std::string ApplyLiteral(const Literal& value) {
    return value.Text();
}

std::vector<std::string> ApplyLiteralList(const std::vector<Literal>& values) {
    return Lists::Select(values, ApplyLiteral);
}

bool HasLogicalOpr(std::string_view token) {
    return LogicalOprLength(Strings::TrimStart(token)) > 0;
}

// Trims first, so that the operator is at the very start. Only one is removed: " AND a = 1 "
// becomes "a = 1".
std::string LeftLogicalOprTrim(std::string_view token) {
    const std::string trimmed = Strings::Trim(token);
    return Strings::TrimStart(trimmed.substr(LogicalOprLength(trimmed)));
}

}  // namespace Helper
}  // namespace brinehold::sql
