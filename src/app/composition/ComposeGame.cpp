#include "app/composition/ComposeGame.h"

#include "platform/scene/Templates.h"

namespace brinehold {

void ComposeGame() {
    // TODO(app): build the scene with its installers, and start the start-up graph.
    Templates::InstantiateText("<islandCamera/>");
    Templates::Instantiate("world/open_sea");
}

}  // namespace brinehold
