/*
 * Picks a position at random by matching a draw between 0 and the total weight against the running
 * sum of the weights.
 */
#include "data/records/common/WeightedDraw.h"

#include <numeric>

#include "platform/core/Random.h"

namespace brinehold {

// With weights 2, 0, 3, a draw of 2 gives index 0 and 2.5 gives index 2.
std::optional<std::size_t> IndexReaching(const std::vector<int>& weights, float draw) {
    float sum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        sum += static_cast<float>(weights.at(index));
        if (draw <= sum) {
            return index;
        }
    }
    // An empty list ends here, whatever the draw.
    return std::nullopt;
}

std::optional<std::size_t> DrawIndexByWeight(const std::vector<int>& weights) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    return IndexReaching(weights, Random::Range(0.0f, total));
}

std::string DrawIdByWeight(const std::vector<std::pair<std::string, int>>& entries) {
    std::vector<int> weights;
    for (const auto& [id, weight] : entries) {
        weights.push_back(weight);
    }
    const std::optional<std::size_t> index = DrawIndexByWeight(weights);
    return index ? entries.at(*index).first : std::string();
}

}  // namespace brinehold
