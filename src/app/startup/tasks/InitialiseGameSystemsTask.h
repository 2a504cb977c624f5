#pragma once

#include "app/startup/BootstrapTask.h"

namespace brinehold {

/// Fills the seven sets of systems and the lists of gesture handlers. They keep their members through every reload.
class InitialiseGameSystemsTask : public BootstrapTask {
    void Start() override;
};

}  // namespace brinehold
