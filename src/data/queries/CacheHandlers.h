#pragma once

namespace brinehold {

/// Has every `ICacheHandler` forget what it holds. Call it after replacing tables or records in the store.
void ClearAllCaches();

}  // namespace brinehold
