#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class FactoryGUI;
class GUIService;
class IGameDataProvider;
class IGameServices;
class RuntimeProgressionDataService;
class TutorialService;
struct RuntimeProgressionData;

/// The camp on the chart of a zone: the player's home port, with a badge when an order there is done or a cloud may be
/// lifted. A tap opens its details.
class ZoneMapCampViewPresenter : public Script {
public:
    void Init(IGameServices& gameServices, IGameDataProvider& gameDataProvider);
    void SetData(const std::string& zoneLevelId, Vector2 position);

    Child<Button> campButton{this, "campButton"};
    Child<Button> nameButton{this, "nameButton"};
    Child<Node> callToActionNotification{this, "callToActionNotification"};
    RectTransform& rectTransform() const { return *GetScript<RectTransform>(); }

    Ref<RuntimeProgressionData> runtimeProgressionData;
    std::string zoneId;

private:
    void Awake() override;
    void OnCamp();
    bool Visited() const;

    IGameDataProvider* dataProvider = nullptr;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGui;
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
