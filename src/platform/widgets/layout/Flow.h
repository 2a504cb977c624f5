#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/widgets/layout/Align.h"

namespace brinehold {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// How a box gets its width or its height.
struct Length {
    enum class Kind { Content, Fixed, Fill };

    static constexpr Length Fixed(float units) { return {Kind::Fixed, units}; }
    /// Boxes that fill the same row or column share the spare room by weight.
    static constexpr Length Fill(float weight = 1) { return {Kind::Fill, weight}; }

    bool IsFixed() const { return kind == Kind::Fixed; }
    bool Fills() const { return kind == Kind::Fill; }
    bool operator==(const Length&) const = default;

    Kind kind = Kind::Content;
    float value = 0;
};

struct Insets {
    Vector2 Total() const { return {left + right, top + bottom}; }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A box as its parent's flow sees it.
class FlowItem {
public:
    virtual ~FlowItem() = default;

    virtual Length WidthRule() const = 0;
    virtual Length HeightRule() const = 0;
    /// The size that it would like when it should be no wider than `room`. What cannot shrink may be wider.
    virtual Vector2 Measure(float room) = 0;
};

/// The rules by which a box sets out its children.
struct Flow {
    enum class Kind { Stack, Row, Column, Grid };
    using Items = std::span<FlowItem* const>;

    /// The size that holds the items and the padding.
    Vector2 Measure(Items items, float room) const;
    /// A rectangle for each item, measured from the upper left corner of a box of this size, y downwards.
    std::vector<Rect> Arrange(Items items, Vector2 size) const;

    Kind kind = Kind::Stack;
    Insets padding;
    Vector2 gap;
    Alignment align;
    /// A grid with neither count has as many columns as fit. With `rows` it fills column by column.
    int columns = 0;
    int rows = 0;
    /// A side left at zero is that of the largest item.
    Vector2 cell;
};

}  // namespace brinehold
