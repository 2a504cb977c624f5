/*
 * Settles the installation's id at start: it reads the stored one, replaces it if it is empty or a
 * known duplicate, stores the result and raises UserIdChange. GetUserId can be called earlier and
 * makes an id on demand.
 */
#include "accounts/user/UserService.h"

#include <utility>

#include "framework/crypto/CryptoExtensions.h"
#include "framework/logging/Logger.h"
#include "framework/persistence/IPersistencyService.h"
#include "platform/core/Guid.h"
#include "platform/core/Lists.h"

namespace brinehold {

void UserService::Start() {
    if (!persistencyService) {
        return;
    }
    // Taken before the id is stored below, since afterwards the key would exist on a first install
    // too.
    firstInstallFlag = !persistencyService->HasKey(UserServiceConsts::PersistencyUserIdKey);
    if (!firstInstallFlag) {
        userId = persistencyService->GetString(UserServiceConsts::PersistencyUserIdKey);
        logger->Info("User found in data storage. Reading userId from database: {0}", userId);
    }

    if (Lists::Contains(UserServiceConsts::KnownDuplicateUserIdMap, userId)) {
        // The new id is generated before the exchange, which hands back the old one for the log.
        const std::string duplicate = std::exchange(userId, GenerateId());
        logger->Info("User id is in known duplicate user id's map, so regenerating [oldUserId:{0}], [newUserId: {1}]",
                     duplicate, userId);
    } else if (userId.empty()) {
        userId = GenerateId();
        logger->Info("User cannot be found in data storage (firstInstall:{0}). Generated userId: {1}", firstInstallFlag,
                     userId);
    }

    // Stored and flushed before the event, so listeners hear of an id that has already been handed
    // to the store.
    persistencyService->SetString(UserServiceConsts::PersistencyUserIdKey, userId, /*flush=*/true);
    UserIdChange.Raise(userId);
}

std::string UserService::GetUserId() {
    if (userId.empty()) {
        userId = GenerateId();
    }
    return userId;
}

std::string UserService::GenerateId() const {
    const std::string id = CryptoExtensions::ToMD5(Guid::NewGuid().ToString());
    logger->Info("Generated Id for user: {0}", id);
    return id;
}

}  // namespace brinehold
