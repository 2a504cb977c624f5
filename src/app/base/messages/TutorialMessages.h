#pragma once

#include <string>

#include "app/base/messages/IMessage.h"

namespace brinehold {

/// Locks or frees the island entries of the zone map.
struct IslandDetailsPanelTutorialEvent : IMessage {
    bool IsLocked = false;
};

/// Moves the zone map to an island.
struct FocusZoneMapOnIslandTutorialEvent : IMessage {
    std::string IslandZoneObjectId;
};

/// Moves the zone map to any zone object.
struct FocusZoneMapOnObjectTutorialEvent : IMessage {
    std::string ZoneObjectId;
};

/// Opens an island's details on the zone map.
struct OpenIslandDetailsPanelTutorialEvent : IMessage {
    std::string ZoneId;
    std::string IslandZoneObjectId;
};

/// Makes quick travel end on the island instead of beside it.
struct QuickTravelSpawnsInIslandTutorialEvent : IMessage {
    bool IsOn = false;
};

/// Switches the banners over clouds and premium land.
struct ToggleCloudBannerHudTutorialEvent : IMessage {
    bool IsEnabled = false;
};

/// Switches the fill buttons of depots and orders.
struct ToggleOrderHudFillButtonsTutorialEvent : IMessage {
    bool IsEnabled = false;
};

/// Switches the hints HUD.
struct HintsTutorialEvent : IMessage {
    bool IsEnabled = false;
};

/// Holds or releases a running skirmish.
struct ToggleSkirmishPauseModeTutorialEvent : IMessage {
    bool IsPaused = false;
};

/// Switches one button of the expanded order list.
struct OrderListButtonInteractionTutorialEvent : IMessage {
    std::string buttonId;
    bool isInteractable = false;
};

}  // namespace brinehold
