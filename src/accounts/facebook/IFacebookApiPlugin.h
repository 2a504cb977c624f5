#pragma once

namespace brinehold {

class IFacebookService;

/// A part of the Facebook client that hangs off the service and reaches Facebook through it.
class IFacebookApiPlugin {
public:
    virtual ~IFacebookApiPlugin() = default;

    virtual IFacebookService* Service() const = 0;
};

}  // namespace brinehold
