/*
 * Holds the settings that NkStorageInstance::Initialize hands to the storage service, with a JSON
 * form for the plain values.
 */
#pragma once

#include <string>

#include "platform/json/JsonRecord.h"
#include "server/session/NkStorageSession.h"

namespace brinehold {

/// Which game server to use, and who is calling. Copies share the authentication method.
struct NkStorageInstanceConf {
    static NkStorageInstanceConf FromJson(const std::string& text);
    std::string ToJson() const;

    std::string ServerName;
    int ServerPort = 0;
    std::string ServerKey;
    bool IsHttps = false;
    std::string ApiVersion;
    std::string AppId;
    std::string AppVersion;
    std::string Platform;
    std::string MistraelUserId;
    std::string DeviceId;
    Ref<NkAuthMethod> AuthMethod;
    Action<const std::string&> LogCb;
    // Takes effect only together with LogCb.
    NkStorageSession::LogLevel LogLevel = NkStorageSession::LogLevel::None;

    // AuthMethod, LogCb and LogLevel are not listed, so they are not part of the JSON and must be
    // set in code.
    JSON_RECORD(NkStorageInstanceConf, ServerName, ServerPort, ServerKey, IsHttps, ApiVersion, AppId, AppVersion,
                Platform, MistraelUserId, DeviceId);
};

}  // namespace brinehold
