#pragma once

#include "framework/services/AbstractService.h"
#include "server/storage/INkStorageService.h"

namespace brinehold {

/// The client of the game server's cloud storage.
// TODO(server): everything.
class NkStorageService : public AbstractService, public INkStorageService {
public:
    NkStorageService() : AbstractService("Orvanto.Framework.Services.NkStorageService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

}  // namespace brinehold
