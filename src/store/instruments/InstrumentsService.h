#pragma once

#include "framework/services/AbstractService.h"
#include "store/instruments/IInstrumentsService.h"

namespace brinehold {

/// The device's public address, its location and the server's time.
// TODO(store): everything.
class InstrumentsService : public AbstractService, public IInstrumentsService {
public:
    InstrumentsService() : AbstractService("Orvanto.Framework.Services.InstrumentsService") {}

    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
};

}  // namespace brinehold
