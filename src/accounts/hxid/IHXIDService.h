#pragma once

#include <string>

#include "framework/services/IService.h"
#include "platform/core/Action.h"

namespace brinehold {

/// The player's id across the parent company's games.
class IHXIDService : public virtual IService {
public:
    /// Answers at once when the id is known. Either callback may be empty.
    virtual void GetHXID(Action<const std::string&> successCallback, Action<> errorCallback) = 0;
};

}  // namespace brinehold
