#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace brinehold {

/// The position of the first weight at which the running sum reaches `draw`.
std::optional<std::size_t> IndexReaching(const std::vector<int>& weights, float draw);

/// Draws a position with a chance in proportion to its weight. When every weight is 0, that is the first.
std::optional<std::size_t> DrawIndexByWeight(const std::vector<int>& weights);

/// Draws from a list of ids and weights; empty when the list is.
std::string DrawIdByWeight(const std::vector<std::pair<std::string, int>>& entries);

/// Draws among rows that have a `weight`; empty when there are none.
template <class Row>
Ref<Row> DrawByWeight(const std::vector<Ref<Row>>& rows) {
    std::vector<int> weights;
    for (const Ref<Row>& row : rows) {
        weights.push_back(row->weight);
    }
    const std::optional<std::size_t> index = DrawIndexByWeight(weights);
    return index ? rows.at(*index) : nullptr;
}

}  // namespace brinehold
