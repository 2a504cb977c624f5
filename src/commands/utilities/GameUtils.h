#pragma once

namespace brinehold {

/// Helpers that commands, rules and screens share.
// TODO(commands): everything but the order values.
class GameUtils {
public:
    /// What an object of that tier is worth in objects of tier 0.
    static int LevelToOrderValue(int level);
    /// The highest tier that the value pays for.
    static int OrderValueToLevel(int orderValue);
};

}  // namespace brinehold
