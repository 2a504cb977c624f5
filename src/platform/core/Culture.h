#pragma once

#include <string>

/// The culture that the application has declared, for reports. Numbers and dates are written alike in every culture.
namespace brinehold::Culture {

/// The name of the invariant culture, which is current until another is set.
inline constexpr char Invariant[] = "";

std::string CurrentName();
std::string CurrentDisplayName();
void SetCurrent(std::string name);

}  // namespace brinehold::Culture
