/*
 * Turns floating-point values and text into numbers with defined results for bad input. The
 * functions from double to integer pass through Saturate, which does the range check, after any
 * rounding. Each Parse function calls its Try form and hands the result to Require, so the two
 * accept exactly the same text and differ only in how they report failure.
 */
#include "platform/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Strings.h"

namespace brinehold::Numbers {
namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // The largest int64 has no exact double and becomes 2^63, one too many for the cast, so
    // equality must already count as too large.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<Integer>(value);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    // std::from_chars takes a minus but no plus, so the plus is skipped here; "+-5" keeps its plus
    // and is refused.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* const end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, number);
    // Parsing must use up the whole text: "12px" stops early, while empty text and values outside
    // the type's range give an error.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

template <class T>
T Require(std::optional<T> parsed, std::string_view text, std::string_view expected) {
    if (!parsed) {
        throw FormatError(fmt::format("'{}' is not {}.", text, expected));
    }
    return *parsed;
}

// Widens to 64 bits so that the one quotient too large for an int can be computed: -2147483648 /
// -1 gives 2147483648, which Divide saturates to 2147483647.
std::int64_t RequireDivisor(int divisor) {
    if (divisor == 0) {
        throw ArgumentError("Attempted to divide by zero.");
    }
    return divisor;
}

}  // namespace

float Round(float value) {
    // Follows the current floating-point rounding mode, by default to even: 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(value);
}

double Round(double value) {
    return std::nearbyint(value);
}

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return Round(value * scale) / scale;
}

int RoundToInt(double value) {
    return Saturate<int>(Round(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

int TruncateToInt(double value) {
    // The cast in Saturate drops the fraction towards zero, so -2.7 gives -2 where FloorToInt
    // gives -3.
    return Saturate<int>(value);
}

std::int64_t TruncateToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int Divide(int dividend, int divisor) {
    return SaturateToInt(dividend / RequireDivisor(divisor));
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<std::uint64_t> TryParseUInt64(std::string_view text) {
    return TryParse<std::uint64_t>(text);
}

// Exponents such as "1e3" are accepted, and so are "inf" and "nan", so a parsed result need not be
// finite.
std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a 32-bit integer");
}

std::int64_t ParseInt64(std::string_view text) {
    return Require(TryParseInt64(text), text, "a 64-bit integer");
}

std::uint64_t ParseUInt64(std::string_view text) {
    return Require(TryParseUInt64(text), text, "an unsigned 64-bit integer");
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return Require(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "true or false");
}

}  // namespace brinehold::Numbers
