#pragma once

#include "framework/services/IService.h"

namespace brinehold {

/// The device's public address, its location and the server's time.
// TODO(store): the operations.
class IInstrumentsService : public virtual IService {};

}  // namespace brinehold
