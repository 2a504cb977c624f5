#pragma once

#include <string_view>

#include "platform/widgets/layout/Flow.h"

// How templates spell the values of layout.
namespace brinehold {

class TemplateReader;

/// A point of a box, as fractions from its lower left.
struct BoxPoint {
    Vector2 fractions{0.5f, 0.5f};
};

/// A number, "auto", "fill" or "fill:2".
bool ParseAttribute(std::string_view text, Length& value);
/// "all", "x y" or "left top right bottom".
bool ParseAttribute(std::string_view text, Insets& value);
/// "center", "left", "top-right" and so on.
bool ParseAttribute(std::string_view text, Alignment& value);
/// The same names, or two fractions.
bool ParseAttribute(std::string_view text, BoxPoint& value);

/// The kind of flow is the attribute "layout", or else the element's tag.
Flow ReadFlow(const TemplateReader& reader);

}  // namespace brinehold
