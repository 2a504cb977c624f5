#include <gtest/gtest.h>

#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "support/Player.h"

namespace brinehold {
namespace {

int Gems(Player& player) {
    return player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency;
}

TEST(ShopJourney, APlayerShortOfGemsBuysAChestOfThemThatOutlivesARestart) {
    Player player;
    const int before = Gems(player);
    player.Tap("hc_container");
    player.WaitFor(Target::Text("$4.99"));
    player.Wait(1);
    player.Shot("/tmp/shop-gems.png");
    player.Tap(Target::Text("$4.99"));
    player.WaitUntil("the gems to arrive", [&] { return Gems(player) == before + 330; });

    player.Restart();
    EXPECT_EQ(Gems(player), before + 330);
}

}  // namespace
}  // namespace brinehold
