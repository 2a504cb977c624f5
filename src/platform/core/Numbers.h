#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Rounding and parsing. Conversions to integers saturate at the ends of the range and turn NaN into 0, where a cast
/// would be undefined.
namespace brinehold::Numbers {

/// Halves go to the even neighbour.
float Round(float value);
double Round(double value);
double Round(double value, int decimals);
int RoundToInt(double value);

int FloorToInt(double value);
int CeilToInt(double value);
/// Drops the fraction.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);
int SaturateToInt(std::int64_t value);

/// Integer division that throws for a divisor of 0 instead of crashing.
int Divide(int dividend, int divisor);

/// Parsing ignores the locale and allows white space around the text and a leading sign.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<std::uint64_t> TryParseUInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

/// These throw FormatError where the Try forms give nothing.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
std::uint64_t ParseUInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace brinehold::Numbers
