#pragma once

#include "platform/core/Lifetime.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
class GUIService;
class RuntimeCurrencyDataService;

/// Apologises, with gold and gems, when a migration has had to reset the player's progress.
class ProgressResetPanelSystem : public IInitializeSystem, public virtual LifetimeOwner {
public:
    void Initialize() override;

private:
    void Compensate();
    void OnClose();

    Injected<GUIService> guiService;
    Injected<DatabaseService> database;
    Injected<RuntimeCurrencyDataService> currencyService;
};

}  // namespace brinehold
