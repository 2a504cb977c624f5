#include "commands/upgrades/StandIn.h"

#include <utility>

#include "app/base/constants/WorldIds.h"
#include "commands/utilities/GameUtils.h"
#include "entities/GameEntity.h"
#include "entities/factory/FactoryPool.h"
#include "platform/scene/Node.h"

namespace brinehold {

StandIn::StandIn(const GameEntity& entity)
    : templatePath(entity.resourcePath()), position(entity.position()), ownView(entity.viewObject()) {}

Handle<Node> StandIn::Show() {
    // The pool would hand out its oldest free view, whereas the entity's own still has the right icon and state.
    shown = ownView && !ownView->ActiveSelf() ? ownView : FactoryPool::GetPooled(templatePath);
    shown->SetActive(true);
    shown->SetPosition(position);
    GameUtils::ChangeLayer(shown, Constants::SORTING_LAYER_HIGHLIGHT_LAYER);
    return shown;
}

void StandIn::Hide() {
    if (const Handle<Node> view = std::exchange(shown, nullptr)) {
        GameUtils::ChangeLayer(view, Constants::SORTING_LAYER_DEFAULT);
        view->SetActive(false);
    }
}

}  // namespace brinehold
