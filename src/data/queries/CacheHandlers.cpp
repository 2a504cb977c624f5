/*
 * Resolves the `ICacheHandler` instances from the container anew on each call and clears them one
 * after another.
 */
#include "data/queries/CacheHandlers.h"

#include "data/queries/ICacheHandler.h"
#include "platform/core/Application.h"
#include "platform/inject/Container.h"

namespace brinehold {

void ClearAllCaches() {
    for (const Ref<ICacheHandler>& handler : Slot<Container>().ResolveAll<ICacheHandler>()) {
        handler->ClearCache();
    }
}

}  // namespace brinehold
