#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace brinehold {

class Node;
class PvpCrewCardViewPresenter;
class PvpEquipmentCardViewPresenter;
class RpsStatViewPresenter;
class StatViewPresenter;
struct OpponentComponent;
struct RuntimeProfileData;

/// Another captain's ship as the captain info screens lay it out: a card for each mounted piece and each pirate of the
/// crew, the ship's six figures, and its damage and resistance per specialty. The cards and rows come from their pools
/// and go back to them when hidden.
class PvpShipDetails {
public:
    struct Containers {
        Handle<Node> equipment;
        Handle<Node> crew;
        Handle<Node> statistics;
        Handle<Node> specialties;
    };

    /// Hides what was shown before. `screenName` is the screen that the cards name in analytics; empty for none.
    void Show(const RuntimeProfileData& profile, const OpponentComponent& ship, const Containers& containers,
              const std::string& screenName);
    void Hide();

    std::vector<Handle<PvpEquipmentCardViewPresenter>> pvpEquipmentCardViewPresenters;
    std::vector<Handle<PvpCrewCardViewPresenter>> pvpCrewCardViewPresenters;
    /// Blast, Impact and Pierce, in that order, from the profile's mounted pieces.
    std::vector<Handle<RpsStatViewPresenter>> rpsStatViewPresenters;
    /// Hit points, movement speed, life steal, damage, resistance and reload, in that order.
    std::vector<Handle<StatViewPresenter>> statViewPresenters;

private:
    void ShowEquipment(const RuntimeProfileData& profile, const Handle<Node>& container, const std::string& screenName);
    void ShowCrew(const RuntimeProfileData& profile, const Handle<Node>& container, const std::string& screenName);
    void ShowStatistics(const OpponentComponent& ship, const Handle<Node>& container);
    void ShowSpecialties(const RuntimeProfileData& profile, const OpponentComponent& ship,
                         const Handle<Node>& container);
};

}  // namespace brinehold
