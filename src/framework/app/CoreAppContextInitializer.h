#pragma once

namespace brinehold {

struct OrvoAppConfig;

namespace CoreAppContextInitializer {

/// Fills the framework's own two contexts. A key that is already there keeps its value.
void Run(const OrvoAppConfig& config);

}  // namespace CoreAppContextInitializer
}  // namespace brinehold
