#pragma once

#include <string>

namespace brinehold {

/// Writes prices and large amounts.
class ConversionUtils {
public:
    /// A whole number in groups of three: "1 234 567".
    static std::string FormatCost(double value);
    /// Abbreviates from five digits on, cutting the fraction off: "12.34K". After K, M, B and T come "aa", "ab" and so
    /// on.
    static std::string ToAA(double value, int maxFractDigits);
};

}  // namespace brinehold
