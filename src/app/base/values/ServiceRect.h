#pragma once

#include "platform/json/JsonRecord.h"

namespace brinehold::Services {

/// A rectangle as records store it, such as the hole in a tutorial's mask.
struct Rect {
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    JSON_RECORD(Rect, x, y, width, height);
};

}  // namespace brinehold::Services
