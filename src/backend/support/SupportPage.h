#pragma once

#include "backend/Backend.h"

namespace brinehold::backend {

/// Serves the help page that stands in for the support desk's screens.
class SupportPage : public Peer {
public:
    explicit SupportPage(Backend& backend);
};

}  // namespace brinehold::backend
