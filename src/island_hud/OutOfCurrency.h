#pragma once

#include <string>

namespace brinehold {

class GUIService;

/// Both tell the player that they cannot pay for something of an object's, and offer the shop.
void ShowOutOfGold(GUIService& guiService, const std::string& originScreen, const std::string& objectId);
void ShowOutOfGems(GUIService& guiService, const std::string& originScreen, const std::string& objectId);

}  // namespace brinehold
