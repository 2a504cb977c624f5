/*
 * Carries a request to the experiment service in three asynchronous steps: Send collects the
 * server's user attributes, Identify looks up the cross-game id, and Ask posts the request through
 * the adapter. Missing attributes do not stop the request, whereas a missing id or a failed post
 * ends it with onFailure. Each step passes on a copy of the Request, but the copies share one
 * attribute map through its Ref. Awake has to run before the first Send, because it creates the
 * adapter that Ask uses.
 */
#include "accounts/experiments/AbstractVeskService.h"

#include <utility>

#include "accounts/crm/CRMServiceConsts.h"
#include "accounts/crm/ICRMService.h"
#include "accounts/experiments/HalvornVeskAdapter.h"
#include "accounts/hxid/IHXIDService.h"
#include "framework/context/Context.h"
#include "framework/logging/Logger.h"

namespace brinehold {

namespace {

constexpr char CustomAttributePrefix[] = "request.custom.";

// A server attribute "level" becomes "request.custom.level". It is skipped if the caller has set
// plain "level", and try_emplace keeps the present value if the prefixed name is already there, so
// the caller wins in both cases.
void AddServerAttributes(VariantMap& attributes, const VariantMap& serverAttributes) {
    for (const auto& [name, value] : serverAttributes) {
        if (!attributes.contains(name)) {
            attributes.try_emplace(CustomAttributePrefix + name, value);
        }
    }
}

}  // namespace

AbstractVeskService::AbstractVeskService(std::string typeName, AttributeNotices notices)
    : AbstractService(std::move(typeName)), notices(std::move(notices)) {}

void AbstractVeskService::Awake() {
    const auto appId = Context::GetInstance().GetData<std::string>(CRMServiceConsts::Context::Name,
                                                                   CRMServiceConsts::Context::KeyHalvornAppId);
    adapter = MakeRef<HalvornVeskAdapter>(appId.value_or(""), HalvornCRMConstants::Api::HalvornClientId,
                                          HalvornVeskAdapterConsts::Api::EnvironmentDevelopment,
                                          HalvornVeskAdapterConsts::Api::HttpTimeout);
}

void AbstractVeskService::Send(const Request& request) {
    if (!crmService->IsUserAttributesEnabled()) {
        logger->Info(notices.disabled);
        Identify(request);
        return;
    }
    // Captures the request by value, since the callback may run after the caller's temporary is
    // gone.
    const auto answered = [this, request](const VariantMap& serverAttributes) {
        AddServerAttributes(*request.attributes, serverAttributes);
        Identify(request);
    };
    const auto failed = [this, request] {
        logger->Error(notices.unavailable);
        Identify(request);
    };
    crmService->GetServerUserAttributes(Owner(this).Bind(answered), Owner(this).Bind(failed));
}

void AbstractVeskService::Identify(const Request& request) {
    const auto answered = [this, request](const std::string& hxid) { Ask(request, hxid); };
    const auto failed = [this, request] {
        logger->Warn("HXID retrieval failed");
        request.onFailure();
    };
    hxidService->GetHXID(Owner(this).Bind(answered), Owner(this).Bind(failed));
}

void AbstractVeskService::Ask(const Request& request, const std::string& hxid) {
    VeskGetAssignmentsRequest message;
    // Copies the map as it stands now, so the Ref must not be null, and later changes to the map
    // do not reach the message.
    message.attributes = *request.attributes;
    message.assignments = request.assignments;
    message.includeGamewideExperiments = request.gameWide;

    const auto answered = [this, request](const std::string&, const VeskGetAssignmentsResponse& response,
                                          const std::string& rawBody) {
        logger->Info("<color=#00aa00ff>Vesk success: </color>{0}", rawBody);
        if (!response.data.empty()) {
            request.onEntries(response.data);
        }
    };
    const auto failed = [this, request](const std::string&, const VeskErrorResponse&, const std::string& rawError) {
        logger->Warn("Vesk error, details: {0}", rawError);
        request.onFailure();
    };
    adapter->GetAssignments(request.id, hxid, message, answered, failed);
}

bool AbstractVeskService::IsAssigned(const VeskAssignmentsData& entry) const {
    // An error outranks a variant: an entry with both counts as unassigned.
    if (entry.error) {
        logger->Info("Vesk Server Error Code: {0} Message: {1}", entry.error->code, entry.error->message);
        return false;
    }
    return !entry.variant.empty();
}

}  // namespace brinehold
