#include "ui/widgets/PooledRows.h"

#include <utility>

#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "platform/inject/Injected.h"

namespace brinehold {

void PooledRows::Clear() {
    for (const Handle<Node>& row : std::exchange(rows, {})) {
        // The pools, with their rows, are destroyed with each level.
        if (row) {
            row->SetActive(false);
        }
    }
}

Handle<Node> PooledRows::Take(const std::string& templateId, const Handle<Node>& parent) {
    return rows.emplace_back(GameUtils::CreateComponent(*Injected<DataProviderSystem>(), templateId, parent));
}

}  // namespace brinehold
