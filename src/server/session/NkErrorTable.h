#pragma once

/// Every `NkError`: its name, its id and its text. The ids are shared with the server, and the gaps are never used.
// clang-format off
#define NK_ERROR_TABLE(ROW) \
    ROW(ErrorOk, 12000000, "Success.") \
    ROW(ErrorUnknown, 12000001, "Failure state, cause unknown.") \
    ROW(ErrorUnmarshal, 12000002, "Server: Cannot unmarshal JSON.") \
    ROW(ErrorNoAccountId, 12000003, "Server: Account ID required.") \
    ROW(ErrorOnMarshal, 12000004, "Server: Error marshalling structure to JSON return.") \
    ROW(ErrorCreateResponseBlock, 12000005, "Server: Error creating response block.") \
    ROW(ErrorSystemAtCapacity, 12000006, "Server: System at capacity: no db workers within timeout.") \
    ROW(ErrorNoDbForUserId, 12000007, "Server:no shard db found for user id.") \
    ROW(ErrorCannotPrepareRecords, 12000008, "Server: cannot prepare submitted records for save.") \
    ROW(ErrorNoWorkersAssignedDb, 12000009, "Server: Internal error: no workers assigned to db.") \
    ROW(ErrorGetQuery, 12000010, "Server: Error on get records query.") \
    ROW(ErrorOpenDb, 12000011, "Server:cannot allocate a connection pool (out of handles: check scaling).") \
    ROW(ErrorRequestCallValidate, 12000012, "The request Call block failed server validation.") \
    ROW(ErrorRequestContentValidate, 12000013, "Server: Request content validation failed.") \
    ROW(ErrorNoCall, 12000014, "Server: Required Call or Content block is null.") \
    ROW(ErrorOwnQuery, 12000015, "Server:Error in set ownership query.") \
    ROW(ErrorGetCollectionCallback, 12000017, "Get Collection Exception Thrown.") \
    ROW(ErrorOwnCollectionRpc, 12000018, "Get Collection Exception in RPC.") \
    ROW(ErrorWriteCollectionCallback, 12000019, "Exception on write collection complete callback.") \
    ROW(ErrorWriteCollectionRpc, 12000020, "Exception in Write Collection RPC call.") \
    ROW(ErrorNakamaInitApiException, 12000021, "Session: Non API exception on client instantiation.") \
    ROW(ErrorNakamaInitException, 12000022, "Session: Exception on client instantiation.") \
    ROW(ErrorNakamaRpcApiException, 12000023, "Session: API exception on Nakama RPC call.") \
    ROW(ErrorNakamaRpcException, 12000024, "Session: Non API exception on Nakama RPC call.") \
    ROW(ErrorNakamaAuthApiException, 12000025, "Session: API exception on Nakama auth.") \
    ROW(ErrorNakamaAuthException, 12000026, "Session: Non API exception on Nakama auth.") \
    ROW(ErrorEmptyResponseJson, 12000028, "Session: The response json payload is empty.") \
    ROW(ErrorNullEmptyApiVersion, 12000030, "Request: apiVersion null or empty in call.") \
    ROW(ErrorNullEmptyAppId, 12000031, "Request: appId null or empty in call.") \
    ROW(ErrorNullEmptyPlatform, 12000032, "Request: platform null or empty in call.") \
    ROW(ErrorNullEmptyAppVersion, 12000033, "Request: appVersion null or empty in call.") \
    ROW(ErrorNullEmptySdkVersion, 12000034, "Request: sdkVersion null or empty in call.") \
    ROW(ErrorNullEmptyMistraelUserId, 12000035, "Request: mistraelUserId null or empty in call.") \
    ROW(ErrorApplicationInfo, 12000037, "Request(API): Application info not properly set.") \
    ROW(ErrorCallbackAssignException, 12000038, "Request(API): Passed callback cannot be assigned.") \
    ROW(ErrorServiceNoSession, 12000041, "Request(API): Not initialized (no session).") \
    ROW(ErrorNoServiceInstance, 12000042, "No allocated service instance to return (service or static holder is null).") \
    ROW(ErrorIllegalParameter, 12000043, "Request(API): Illegal parameter passed.") \
    ROW(ErrorGetCollectionRpc, 12000044, "Exception in get collection RPC.") \
    ROW(ErrorAlreadyLinked, 12000045, "Account is already linked to another device.") \
    ROW(ErrorOnCallback, 12000046, "Exception on user supplied callback.") \
    ROW(ErrorNoEntry, 12000047, "Unknown error, no entry in error table.") \
    ROW(ErrorAddCollectionHash, 12000048, "Hash mismatch while adding collection file.") \
    ROW(ErrorOwnCollectionCallback, 12000049, "Exception on own collection callback") \
    ROW(ErrorUnlinkFbApiException, 12000051, "Nakama API exception on FB unlink") \
    ROW(ErrorUnlinkFbException, 12000052, "Simple exception on FB unlink") \
    ROW(ErrorFbAuthApiException, 12000053, "Nakama API exception on FB auth") \
    ROW(ErrorFbAuthException, 12000054, "Simple exception on FB auth") \
    ROW(ErrorDeviceLinkApiException, 12000055, "Nakama API exception on device link") \
    ROW(ErrorDeviceLinkException, 12000056, "Simple exception on device link") \
    ROW(ErrorDeviceUnlinkApiException, 12000057, "Nakama API exception on device unlink") \
    ROW(ErrorDeviceUnlinkException, 12000058, "Simple exception on device unlink") \
    ROW(ErrorLinkDeviceApiException, 12000059, "Nakama API exception on device link") \
    ROW(ErrorLinkDevceException, 12000060, "Simple exception on device link") \
    ROW(ErrorLinkFbApiException, 12000061, "Nakama API exception on FB link") \
    ROW(ErrorLinkFbException, 12000062, "Simple exception on FB link") \
    ROW(ErrorNakamaSocketConnect, 12000063, "Failure on socket connection") \
    ROW(ErrorHardDeleteCallback, 12000064, "Exception thrown in hard delete callback") \
    ROW(ErrorAuthNullSession, 12000066, "Authentication returned null or empty session key") \
    ROW(ErrorNoSaves, 12000069, "Query returned no results") \
    ROW(ErrorNullAuthMethod, 12000071, "Null auth method object set, cannot authenticate.") \
    ROW(ErrorLastLinkedDevice, 12000072, "Cannot delete last linked device for auth method.") \
    ROW(ErrorNoJwt, 12000075, "No JWT returned from Nakama Authentication.") \
    ROW(ErrorCallerTimeout, 12000076, "Caller timed out all calls before timestamp.") \
    ROW(ErrorAuthLinkException, 12000077, "Exception on provided auth link method.") \
    ROW(ErrorAuthUnlinkException, 12000078, "Exception on provided auth unlink method.") \
    ROW(ErrorSocketConnecting, 12000080, "Socket is in connecting state.") \
    ROW(ErrorCancelRequested, 12000082, "Cancellation requested.")
// clang-format on
