#pragma once

#include "accounts/moderation/IQuaylithService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// Reports players, and knows whether this one is warned, muted or banned.
// TODO(accounts): everything.
class QuaylithService : public AbstractService, public IQuaylithService {
public:
    QuaylithService() : AbstractService("Orvanto.Framework.Services.QuaylithService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

}  // namespace brinehold
