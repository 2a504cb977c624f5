#pragma once

#include <string>
#include <vector>

#include "island_hud/orders/OrderSupply.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;
class HUD_Service;
class Node;
class SceneSystem;
class SpriteAtlasService;

/// The upgrades that wait for goods aboard the moored ship: her own, her parts' and those of the guns and armour
/// mounted on her deck. While her own badge shows hers open, it stands for them all with their number, so that the deck
/// carries one arrow and not one a piece.
class DeckUpgrades {
public:
    /// A part of the ship, or equipment mounted on one of her cells.
    static bool IsOnDeck(const GameEntity& entity);
    /// Whether the ship's own badge shows an upgrade open on screen, and so stands for those on her deck.
    bool ShipStandsForThem() const;
    /// Her own and those on her deck that wait for goods, on the loaded level.
    int CountOpen() const;
    /// Whether something on the loaded level, or in the hold, is still wanted by one of those upgrades.
    bool AnyAboardFeedsThem() const;
    /// Shows on `whose`, the small disc at the foot of an arrow, the picture of the object on the deck that the arrow
    /// stands for, while it stands for itself: side by side, the arrows of two guns would look alike. Hides it for
    /// anything else.
    void ShowWhose(Node& whose, const GameEntity& entity, bool ownArrow) const;

private:
    bool IsOpen(const GameEntity& entity) const;
    /// The name of the picture of an object on the deck: a gun's or an armour's own icon, a part's picture of its kind.
    std::string PictureOf(const GameEntity& entity) const;
    /// Her own and the upgrades on her deck that wait for goods.
    std::vector<Ref<GameEntity>> Open() const;

    OrderSupply supply;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<HUD_Service> hudService;
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
