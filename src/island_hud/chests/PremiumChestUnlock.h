#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
struct GridObjectData;

/// Opening a premium chest for its gem price, wherever the player asks for it: at once from its card, after a question
/// from its context HUD, or from its page. Each asker adds its own steps around the payment.
class PremiumChestUnlock {
public:
    static constexpr char ORIGIN_SCREEN[] = "premium_locked_chest_hud";

    /// Spends the price and runs the chest's premium unlock, or offers gems. The card's way: no question asked.
    static void Unlock(const Ref<GameEntity>& entity);
    static int PriceOf(const GameEntity& entity);
    /// True when the player holds the chest's price; otherwise offers gems in the name of the screen that asked.
    static bool CanAfford(const GridObjectData& data, const std::string& originScreen);
    /// Takes the price and records the spending; the caller then runs `command`. A chest whose data has no way of
    /// opening is refused with a report, since the gems would be spent for nothing.
    static bool Pay(const GridObjectData& data, const std::string& command, const std::string& reporter);
};

}  // namespace brinehold
