#pragma once

#include <array>
#include <string>
#include <string_view>

#include "accounts/user/IUserService.h"
#include "framework/services/AbstractService.h"
#include "platform/core/Event.h"

namespace brinehold {

class IPersistencyService;

namespace UserServiceConsts {

inline constexpr char ContextName[] = "UserService";
inline constexpr char PersistencyUserIdKey[] = "userService_UserId";
/// Ids that were handed out to more than one installation.
inline constexpr std::array<std::string_view, 1> KnownDuplicateUserIdMap{"521214d453fe36d20ac094dec9916bbd"};

}  // namespace UserServiceConsts

/// Makes the installation's id on the first start, and keeps it until the local data is deleted.
class UserService : public AbstractService, public IUserService {
public:
    UserService() : AbstractService("Orvanto.Framework.Services.UserService") {}

    void Awake() override {}
    void Start() override;
    void Destroy() override {}

    std::string GetUserId() override;
    bool IsFirstInstall() const override { return firstInstallFlag; }

    /// Raised once, when the service has started.
    Event<const std::string&> UserIdChange;

private:
    std::string GenerateId() const;

    ServiceDependency<IPersistencyService> persistencyService{this};
    std::string userId;
    bool firstInstallFlag = false;
};

}  // namespace brinehold
