/*
 * Works out how large a box must be to hold its items, and where each item goes. Measure and
 * Arrange take off the padding and pass the rest to the functions for the kind of flow, which
 * share their planning so that both follow the same rules. Rows and columns first settle the items
 * that do not fill, then split what is left by weight. Grids plan one cell size for all items.
 * PlaceIn finally sets each item into its share, cell or area. Nothing is kept between calls, so
 * an item can be measured several times in one pass.
 */
#include "platform/widgets/layout/Flow.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brinehold {
namespace {

using Items = Flow::Items;

/// One item along the main axis of a row or a column.
struct Share {
    Length rule;
    float size = 0;
};

// Gaps lie only between items: three items with a gap of 10 take 20. No items is a case of its
// own, since count - 1 would wrap round to a huge number.
float Gaps(size_t count, float gap) {
    return count == 0 ? 0 : static_cast<float>(count - 1) * gap;
}

float Total(const std::vector<Share>& shares) {
    return std::accumulate(shares.begin(), shares.end(), 0.0f,
                           [](float sum, const Share& share) { return sum + share.size; });
}

/// The least room in which every item, the filling ones too, gets the size that it would like.
float Wanted(const std::vector<Share>& shares) {
    float settled = 0;
    float weight = 0;
    float sizePerWeight = 0;
    for (const Share& share : shares) {
        if (share.rule.Fills()) {
            weight += share.rule.value;
            // The neediest item sets the size of one unit of weight. Items that want 30 at weight
            // 1 and 40 at weight 2 need 30 and 20 per unit, so together they want 3 * 30 = 90.
            sizePerWeight = std::max(sizePerWeight, share.size / share.rule.value);
        } else {
            settled += share.size;
        }
    }
    return settled + weight * sizePerWeight;
}

// Sizes the filling items from what the others leave: in a room of 200 with a fixed 50, weights 1
// and 2 get 50 and 100. When the others already exceed the room, the filling ones get zero, not a
// negative size. Weights must be above zero.
void ShareOutSpareRoom(std::vector<Share>& shares, float room) {
    float weight = 0;
    for (const Share& share : shares) {
        weight += share.rule.Fills() ? share.rule.value : 0;
        room -= share.rule.Fills() ? 0 : share.size;
    }
    for (Share& share : shares) {
        if (share.rule.Fills()) {
            share.size = std::max(room, 0.0f) * share.rule.value / weight;
        }
    }
}

/// The greatest width that flexible items may keep if a row is to fit: narrow ones stay whole, wide ones give way.
float WidthLimit(const std::vector<Share>& shares, float room) {
    std::vector<float> flexible;
    for (const Share& share : shares) {
        if (share.rule.IsFixed()) {
            room -= share.size;
        } else {
            flexible.push_back(share.size);
        }
    }
    // The order matters, because each narrow item that stays whole leaves more for the rest. With
    // a room of 100 and widths of 20, 50 and 70, the first even share is 33.3 and 20 fits. The
    // remaining 80 gives 40 each, which 50 exceeds, so the limit is 40 and the row comes to 20 +
    // 40 + 40.
    std::sort(flexible.begin(), flexible.end());
    for (size_t i = 0; i < flexible.size(); ++i) {
        const float even = room / static_cast<float>(flexible.size() - i);
        if (flexible.at(i) > even) {
            return std::max(even, 0.0f);
        }
        room -= flexible.at(i);
    }
    return Unlimited;
}

std::vector<Share> RowShares(Items items, float room) {
    std::vector<Share> shares;
    for (FlowItem* item : items) {
        shares.push_back({item->WidthRule(), item->Measure(room).x});
    }
    const float limit = WidthLimit(shares, room);
    for (size_t i = 0; i < shares.size(); ++i) {
        if (shares.at(i).size > limit) {
            // The new width may be below the limit, or above it if the item cannot shrink, so the
            // shares need not add up to the room.
            shares.at(i).size = items[i]->Measure(limit).x;
        }
    }
    return shares;
}

// Unlike a row, a column does not squeeze its items. The room here is the width at which heights
// are measured, so their total may exceed the height of the box.
std::vector<Share> ColumnShares(Items items, float room) {
    std::vector<Share> shares;
    for (FlowItem* item : items) {
        shares.push_back({item->HeightRule(), item->Measure(room).y});
    }
    return shares;
}

Vector2 Largest(Items items, float room) {
    Vector2 largest;
    for (FlowItem* item : items) {
        largest = Vector2::Max(largest, item->Measure(room));
    }
    return largest;
}

// An item larger than the area makes the spare room negative: a centred one then sticks out
// equally on both sides, and one aligned to the end sticks out at the start.
Rect Aligned(Vector2 size, const Rect& area, Alignment align) {
    return {area.x + (area.width - size.x) * LeadingShare(align.x),
            area.y + (area.height - size.y) * LeadingShare(align.y), size.x, size.y};
}

Rect PlaceIn(FlowItem& item, const Rect& area, Alignment align) {
    const Vector2 wanted = item.Measure(area.width);
    return Aligned(
        {item.WidthRule().Fills() ? area.width : wanted.x, item.HeightRule().Fills() ? area.height : wanted.y}, area,
        align);
}

Vector2 MeasureRow(const Flow& flow, Items items, float room) {
    const float gaps = Gaps(items.size(), flow.gap.x);
    std::vector<Share> shares = RowShares(items, room - gaps);
    // Two items of equal weight that want 30 and 50 are both content only at 100, not at their sum
    // of 80. In a room of 90 the row takes 90 and gives each 45; in an unlimited room it takes
    // 100.
    const float width = std::max(Total(shares), std::min(Wanted(shares), room - gaps));
    ShareOutSpareRoom(shares, width);
    float height = 0;
    for (size_t i = 0; i < shares.size(); ++i) {
        // Heights are read at the final widths, since an item that was made narrower may need to
        // be taller.
        height = std::max(height, items[i]->Measure(shares.at(i).size).y);
    }
    return {width + gaps, height};
}

std::vector<Rect> ArrangeRow(const Flow& flow, Items items, const Rect& area) {
    const float room = area.width - Gaps(items.size(), flow.gap.x);
    std::vector<Share> shares = RowShares(items, room);
    ShareOutSpareRoom(shares, room);
    std::vector<Rect> places;
    // Filling items use up the spare room, so the alignment shifts the row only if none fills or
    // the items overflow.
    float x = area.x + (room - Total(shares)) * LeadingShare(flow.align.x);
    for (size_t i = 0; i < shares.size(); ++i) {
        places.push_back(PlaceIn(*items[i], {x, area.y, shares.at(i).size, area.height}, flow.align));
        x += shares.at(i).size + flow.gap.x;
    }
    return places;
}

Vector2 MeasureColumn(const Flow& flow, Items items, float room) {
    return {Largest(items, room).x, Wanted(ColumnShares(items, room)) + Gaps(items.size(), flow.gap.y)};
}

std::vector<Rect> ArrangeColumn(const Flow& flow, Items items, const Rect& area) {
    const float room = area.height - Gaps(items.size(), flow.gap.y);
    std::vector<Share> shares = ColumnShares(items, area.width);
    ShareOutSpareRoom(shares, room);
    std::vector<Rect> places;
    float y = area.y + (room - Total(shares)) * LeadingShare(flow.align.y);
    for (size_t i = 0; i < shares.size(); ++i) {
        places.push_back(PlaceIn(*items[i], {area.x, y, area.width, shares.at(i).size}, flow.align));
        y += shares.at(i).size + flow.gap.y;
    }
    return places;
}

struct GridPlan {
    size_t columns = 1;
    size_t rows = 1;
    Vector2 cell;

    Vector2 Size(size_t columnCount, Vector2 gap) const {
        return {cell.x * static_cast<float>(columnCount) + Gaps(columnCount, gap.x),
                cell.y * static_cast<float>(rows) + Gaps(rows, gap.y)};
    }
};

// Rounds up: 7 items at 3 per line give (7 + 2) / 3 = 3 lines. The divisor must not be zero.
size_t LinesFor(size_t count, size_t perLine) {
    return (count + perLine - 1) / perLine;
}

float CellRoom(const Flow& flow, float room) {
    if (flow.cell.x > 0) {
        return flow.cell.x;
    }
    if (flow.columns <= 0) {
        return room;
    }
    // Three columns with a gap of 10 in a room of 320 get (320 - 20) / 3 = 100 each.
    return (room - Gaps(static_cast<size_t>(flow.columns), flow.gap.x)) / static_cast<float>(flow.columns);
}

size_t ColumnCount(const Flow& flow, size_t count, float cellWidth, float room) {
    if (flow.rows > 0) {
        return LinesFor(count, static_cast<size_t>(flow.rows));
    }
    if (flow.columns > 0) {
        return std::min(count, static_cast<size_t>(flow.columns));
    }
    // The slack keeps a grid that is arranged at its own measured width from losing a column to rounding.
    constexpr float Slack = 0.01f;
    // A row has one gap fewer than it has cells, so one gap is added to the room: with cells of 50
    // and gaps of 10, a room of 230 holds (230 + 10) / 60 = 4. The lower bound of 1 avoids
    // dividing by zero for cells without a size.
    const float fitting = (room + flow.gap.x + Slack) / std::max(cellWidth + flow.gap.x, 1.0f);
    // Clamped before the cast, because an unlimited room gives infinity, which no integer can
    // hold. All items then share one row. A cell wider than the room still gets its one column.
    return static_cast<size_t>(std::clamp(fitting, 1.0f, static_cast<float>(count)));
}

GridPlan PlanGrid(const Flow& flow, Items items, float room) {
    // The first item decides for the whole grid. There has to be one, which Measure and Arrange
    // ensure by returning early for an empty list.
    const bool fills = flow.columns > 0 && items.front()->WidthRule().Fills();
    // Items that keep their own width and are fewer than the columns share the room among themselves alone, so that
    // a single one is not squeezed into a column's share of it.
    Flow used = flow;
    if (!fills && flow.columns > 0) {
        used.columns = static_cast<int>(std::min(items.size(), static_cast<size_t>(flow.columns)));
    }
    const float cellRoom = CellRoom(used, room);
    const Vector2 largest = Largest(items, cellRoom);
    // In an unlimited room a filling cell would become infinitely wide, so the largest item sets
    // the width instead.
    const bool stretches = fills && std::isfinite(cellRoom);
    GridPlan plan;
    plan.cell.x = flow.cell.x > 0 || stretches ? cellRoom : largest.x;
    plan.cell.y = flow.cell.y > 0 ? flow.cell.y : largest.y;
    plan.columns = ColumnCount(flow, items.size(), plan.cell.x, room);
    plan.rows =
        flow.rows > 0 ? std::min(items.size(), static_cast<size_t>(flow.rows)) : LinesFor(items.size(), plan.columns);
    return plan;
}

Vector2 MeasureGrid(const Flow& flow, Items items, float room) {
    const GridPlan plan = PlanGrid(flow, items, room);
    const bool stretches = flow.columns > 0 && items.front()->WidthRule().Fills();
    // A filling grid keeps the room of its empty columns, as its cells were sized for all of them:
    // two items in three columns of 100 with gaps of 10 measure 320, not 210.
    return plan.Size(stretches ? static_cast<size_t>(flow.columns) : plan.columns, flow.gap);
}

std::vector<Rect> ArrangeGrid(const Flow& flow, Items items, const Rect& area) {
    const GridPlan plan = PlanGrid(flow, items, area.width);
    const bool byColumn = flow.rows > 0;
    std::vector<Rect> places;
    for (size_t i = 0; i < items.size(); ++i) {
        // Counting from zero, item 5 lands in column 1, row 2 when there are three rows to fill
        // downwards, and in column 2, row 1 when there are three columns to fill across.
        const size_t column = byColumn ? i / plan.rows : i % plan.columns;
        const size_t row = byColumn ? i % plan.rows : i / plan.columns;
        // A short last row is aligned by itself, so that a centred grid of rewards stays centred.
        const size_t inRow = byColumn ? plan.columns : std::min(plan.columns, items.size() - row * plan.columns);
        // With seven items in three columns, row 2 holds one item and its block is one cell wide.
        // The block is as high as all rows together, so each row keeps its level.
        const Rect block = Aligned(plan.Size(inRow, flow.gap), area, flow.align);
        const Rect cell{block.x + static_cast<float>(column) * (plan.cell.x + flow.gap.x),
                        block.y + static_cast<float>(row) * (plan.cell.y + flow.gap.y), plan.cell.x, plan.cell.y};
        // The flow's alignment has already moved the block. Within its cell an item that does not
        // fill is centred.
        places.push_back(PlaceIn(*items[i], cell, {}));
    }
    return places;
}

std::vector<Rect> ArrangeStack(const Flow& flow, Items items, const Rect& area) {
    std::vector<Rect> places;
    for (FlowItem* item : items) {
        places.push_back(PlaceIn(*item, area, flow.align));
    }
    return places;
}

}  // namespace

Vector2 Flow::Measure(Items items, float room) const {
    const Vector2 frame = padding.Total();
    if (items.empty()) {
        return frame;
    }
    // An unlimited room stays unlimited after the padding is taken off.
    const float inner = room - frame.x;
    switch (kind) {
        case Kind::Row:
            return frame + MeasureRow(*this, items, inner);
        case Kind::Column:
            return frame + MeasureColumn(*this, items, inner);
        case Kind::Grid:
            return frame + MeasureGrid(*this, items, inner);
        case Kind::Stack:
            break;
    }
    return frame + Largest(items, inner);
}

std::vector<Rect> Flow::Arrange(Items items, Vector2 size) const {
    if (items.empty()) {
        return {};
    }
    const Vector2 inner = size - padding.Total();
    const Rect area{padding.left, padding.top, inner.x, inner.y};
    switch (kind) {
        case Kind::Row:
            return ArrangeRow(*this, items, area);
        case Kind::Column:
            return ArrangeColumn(*this, items, area);
        case Kind::Grid:
            return ArrangeGrid(*this, items, area);
        case Kind::Stack:
            break;
    }
    return ArrangeStack(*this, items, area);
}

}  // namespace brinehold
