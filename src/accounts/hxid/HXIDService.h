#pragma once

#include <string>

#include "accounts/hxid/IHXIDService.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

class IAnalyticsService;
class IHttpAdapter;
class IPersistencyService;
class IUserService;

namespace HXIDConstants {

inline constexpr char PersistencyHxidKey[] = "halvorn_hxid";
inline constexpr float HttpTimeout = 15;
inline constexpr int NetworkIdOrvanto = 50;
inline constexpr int NetworkIdHalvorn = 18;

namespace Analytics {

inline constexpr char EventNameLinkId[] = "link_id";
inline constexpr char EventDataKeyType[] = "type";
inline constexpr char EventDataKeyLinkedId[] = "linked_id";
inline constexpr char EventDataValueType[] = "halvorn_hxid";

}  // namespace Analytics
}  // namespace HXIDConstants

/// Has the parent company map the installation's id to its own, once, and keeps the answer on the device.
class HXIDService : public AbstractService, public IHXIDService {
public:
    HXIDService() : AbstractService("Orvanto.Framework.Services.HXIDService") {}

    void Awake() override;
    void Start() override {}
    void Destroy() override {}

    void GetHXID(Action<const std::string&> successCallback, Action<> errorCallback) override;

private:
    std::string StoredId() const;
    /// False when the answer holds no id for this installation.
    bool TakeIdFrom(const std::string& body);

    ServiceDependency<IPersistencyService> persistenceService{this};
    ServiceDependency<IUserService> userService{this};
    ServiceDependency<IAnalyticsService> analyticsService{this};
    Ref<IHttpAdapter> httpAdapter;
    /// The id of the last answer that held one.
    std::string hxid;
};

}  // namespace brinehold
