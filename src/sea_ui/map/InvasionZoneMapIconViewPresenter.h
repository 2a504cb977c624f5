#pragma once

#include "app/base/values/FloatVector3.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class TribesSystem;
class ZoneMapIslandViewPresenter;
class ZoneMapViewPresenter;
struct RuntimeZoneObjectData;
struct SkirmishData;
struct TribeData;

/// A tribe's war canoes on the chart, on their way to take one of the player's islands. The countdown says when they
/// land; a tap offers the battle that stops them.
class InvasionZoneMapIconViewPresenter : public Script {
public:
    void Setup(const Ref<RuntimeZoneObjectData>& runtimeZoneObjectData,
               const Handle<ZoneMapIslandViewPresenter>& zoneMapIslandViewPresenter,
               const Handle<ZoneMapViewPresenter>& zoneMapViewPresenter);

    Child<Text> timer{this, "timer"};
    Child<Button> button{this, "button"};

    Handle<ZoneMapIslandViewPresenter> zoneMapIslandViewPresenter;
    Ref<RuntimeZoneObjectData> runtimeZoneObjectData;
    Handle<ZoneMapViewPresenter> zoneMapViewPresenter;
    Ref<SkirmishData> skirmishData;
    FloatVector3 invasionPosition;
    Ref<TribeData> tribeData;
    float remainingTime = 0;

private:
    void Awake() override;
    void Update() override;
    void OnTap();
    void Arrive();

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TribesSystem> tribesSystem;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
