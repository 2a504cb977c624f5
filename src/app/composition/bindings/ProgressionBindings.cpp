/*
 * Registers the chapter, HUD notification and crew collection systems as single instances, the
 * same objects that SetupGlobalSystems resolves and adds to the global set.
 */
#include "app/composition/bindings/Bindings.h"
#include "management_ui/collection/CrewCollectionPanelSystem.h"
#include "platform/inject/Container.h"
#include "progression/chapters/ChapterSystem.h"
#include "progression/toasts/HudNotificationSystem.h"

namespace brinehold {

void BindProgressionSystems(Container& container) {
    container.BindSingle<ChapterSystem>();
    container.BindSingle<HudNotificationSystem>();
    container.BindSingle<CrewCollectionPanelSystem>();
}

}  // namespace brinehold
