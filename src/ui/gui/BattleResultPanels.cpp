/*
 * Stops the game clock first, then has the GUI factory hide the floating texts.
 */
#include "ui/gui/BattleResultPanels.h"

#include "app/base/time/GameTimeSystem.h"
#include "entities/factory/FactoryGUI.h"
#include "platform/inject/Injected.h"

namespace brinehold {

void HoldTheBattleForItsResult() {
    GameTimeSystem::Stop();
    Injected<FactoryGUI>()->HideFloatingTexts();
}

}  // namespace brinehold
