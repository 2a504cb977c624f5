#pragma once

namespace brinehold {

/// Seeds the binding tree.
// TODO(app): everything.
class DataBindingInitializerSystem {};

}  // namespace brinehold
