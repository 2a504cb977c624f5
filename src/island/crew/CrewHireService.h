#pragma once

#include <functional>
#include <map>
#include <string>

#include "data/records/enums/CurrencyType.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GUIService;
class RuntimeCrewDataService;
class RuntimeCurrencyDataService;
struct CrewMemberData;
struct RuntimePlayerCrewMemberData;

/// How a hire is paid in one currency.
struct CrewCurrencyInfo {
    std::function<bool(int)> hasCurrencyCallback;
    Action<int> spendCurrencyCallback;
    /// The panel that opens when the player cannot pay.
    std::string noCurrencyViewId;
};

/// Hires pirates for gold or gems. One who is the player's already is neither hired nor charged for again.
class CrewHireService {
public:
    CrewHireService();

    void HireWithCurrency(Ref<RuntimePlayerCrewMemberData> playerCrewMember, Vector3 xpStartPosition,
                          const Action<>& onHire = {});
    /// Returns whether the pirate was added.
    bool Hire(Ref<RuntimePlayerCrewMemberData> playerCrewMember, const Ref<CrewMemberData>& crewMemberData,
              Vector3 xpStartPosition, const Action<>& onHire = {});
    /// The part of every hire that makes the pirate the player's: the lists of the crew and the hire's announcements.
    /// False, with nothing done, for one who is the player's already.
    bool AddToCrew(const Ref<RuntimePlayerCrewMemberData>& playerCrewMember);
    void AddPirateXpCommand(const Ref<CrewMemberData>& crewMemberData, Vector3 xpStartPosition);
    void OpenOutOfCurrencyPanel(const std::string& view, const std::string& crewMemberObjectId);
    Ref<CrewMemberData> GetCrewMemberData(const std::string& crewMemberObjectId);

private:
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<CommandSystem> commandSystem;
    Injected<GUIService> guiService;

    std::map<CurrencyType, CrewCurrencyInfo> currencyDataByType;
};

}  // namespace brinehold
