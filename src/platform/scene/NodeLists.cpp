/*
 * Switches listed nodes one by one, testing each handle only when its turn comes.
 */
#include "platform/scene/NodeLists.h"

#include "platform/scene/Node.h"

namespace brinehold {

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool active) {
    for (const Handle<Node>& node : nodes) {
        if (node) {
            node->SetActive(active);
        }
    }
}

}  // namespace brinehold
