#pragma once

#include "accounts/hxid/IHXIDService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// The player's id across the parent company's games.
// TODO(accounts): everything.
class HXIDService : public AbstractService, public IHXIDService {
public:
    HXIDService() : AbstractService("Orvanto.Framework.Services.HXIDService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

}  // namespace brinehold
