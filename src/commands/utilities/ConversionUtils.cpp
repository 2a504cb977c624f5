#include "commands/utilities/ConversionUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brinehold {

namespace {

constexpr std::array<const char*, 5> PredefinedSuffixes{"", "K", "M", "B", "T"};
constexpr int LetterCount = 26;
/// Suffixes past the named ones are pairs of letters counted from this one.
constexpr char charA = 'a';
constexpr int DigitsInGroup = 3;
constexpr int MostSeparators = 4;

std::string SuffixOf(int group) {
    const int beyond = group - static_cast<int>(PredefinedSuffixes.size());
    if (beyond < 0) {
        return PredefinedSuffixes.at(group);
    }
    return {static_cast<char>(charA + beyond / LetterCount), static_cast<char>(charA + beyond % LetterCount)};
}

}  // namespace

std::string ConversionUtils::FormatCost(double value) {
    const double whole = std::round(value);
    std::string text = ToText(std::abs(whole), "F0");
    const int digits = static_cast<int>(text.size());
    for (int group = 1; group <= MostSeparators && group * DigitsInGroup < digits; ++group) {
        text.insert(digits - group * DigitsInGroup, " ");
    }
    return whole < 0 ? "-" + text : text;
}

std::string ConversionUtils::ToAA(double value, int maxFractDigits) {
    // A suffix comes with every four digits, although each stands for only three.
    const int group = std::abs(value) < 1 ? 0 : Numbers::TruncateToInt(std::log10(std::abs(value)) / 4);
    const double unitsInOne = std::pow(10, maxFractDigits);
    // Multiplying first keeps 12,340 from being cut to 12.33K.
    const double cut = std::floor(value * unitsInOne / std::pow(1000, group)) / unitsInOne;
    return ToText(cut, "0." + std::string(std::max(maxFractDigits, 0), '#')) + SuffixOf(group);
}

}  // namespace brinehold
