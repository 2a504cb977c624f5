#pragma once

#include <string>
#include <vector>

#include "accounts/experiments/VeskMessages.h"
#include "framework/services/AbstractService.h"
#include "platform/core/Action.h"

namespace brinehold {

class ICRMService;
class IHalvornVeskAdapter;
class IHXIDService;

/// What the assignment and offer services share: a request gains the server's attributes and the cross-game id on its
/// way to the experiment service. The game registers neither of them.
class AbstractVeskService : public AbstractService, public virtual IService {
public:
    void Awake() override;
    void Start() override {}
    void Destroy() override {}

protected:
    struct Request {
        std::string id;
        Ref<VariantMap> attributes;
        std::vector<VariantMap> assignments;
        bool gameWide = false;
        /// Not called for an answer without entries.
        Action<const std::vector<VeskAssignmentsData>&> onEntries;
        Action<> onFailure;
    };

    /// What to log when the request goes out without the server's attributes.
    struct AttributeNotices {
        std::string disabled;
        std::string unavailable;
    };

    AbstractVeskService(std::string typeName, AttributeNotices notices);

    void Send(const Request& request);
    /// Whether the entry has a variant and no error. An error is logged.
    bool IsAssigned(const VeskAssignmentsData& entry) const;
    static std::string ErrorCodeOf(const VeskAssignmentsData& entry) { return entry.error ? entry.error->code : ""; }

private:
    void Identify(const Request& request);
    void Ask(const Request& request, const std::string& hxid);

    ServiceDependency<IHXIDService> hxidService{this};
    ServiceDependency<ICRMService> crmService{this};
    Ref<IHalvornVeskAdapter> adapter;
    AttributeNotices notices;
};

}  // namespace brinehold
