/*
 * Carries out the game's storage operations through whatever storage service is registered at that
 * moment, and reports outcomes as error ids. Reads, writes, claims and hard deletions run through
 * RunStorageCall, which starts the service's call, turns the response into a result and applies
 * the cutoff. Linking and unlinking go through RunLink and CallAuthMethod instead, because they
 * need the session's authentication method. Both paths share CallbackTimeCutoff: a call keeps its
 * start time, and ApplyCutoff replaces its outcome once the cutoff has reached that time.
 */
#include "server/storage/NkStorageInstance.h"

#include <exception>
#include <functional>
#include <type_traits>

#include "framework/services/ServiceLocator.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "server/auth/NkAuthMethod.h"

namespace brinehold {
namespace {

using enum NkStorageSession::LogLevel;

// Drops the message when no service is registered, so callers can log without a check of their
// own.
void StorageLog(const std::string& message, NkStorageSession::LogLevel level) {
    if (const Ref<INkStorageService> service = NkStorageInstance::ApiInstance()) {
        service->StorageLog(message, level);
    }
}

void LogElapsed(const std::string& name, DateTime startTime) {
    StorageLog(Format("Elapsed {0} timespan = {1}", name, Time::UtcNow() - startTime), Debug);
}

// Runs a setting on the service and reduces its NkError to the id that the public methods return.
// Without a service the operation is not run.
int WithService(const std::function<NkError(INkStorageService&)>& operation) {
    const Ref<INkStorageService> service = NkStorageInstance::ApiInstance();
    return service ? operation(*service).Id : NkError::ErrorNoServiceInstance.Id;
}

// ResultOf picks a Fill overload by the pair of result and content types, so a new pairing needs
// its own overload here. A write already brings a map from key to hash, which is taken whole.
void Fill(StorageHashesResult& result, const NkRespWrite::WriteContent& content) {
    result.hashes = content.Records;
}

// Keeps just the hash of each record, which is why a catalog and a write can share one result
// type.
void Fill(StorageHashesResult& result, const NkRespGet::GetContent& content) {
    for (const auto& [key, record] : content.Records) {
        result.hashes[key] = record.Hash;
    }
}

void Fill(StorageSetResult& result, const NkRespGet::GetContent& content) {
    for (const auto& [key, record] : content.Records) {
        result.values[key] = {record.Value, record.Hash};
    }
}

void Fill(StorageStatusResult& result, const NkRespGetInfo::GetInfoContent& content) {
    result.recordCount = content.KeyCount;
    result.lastOwner = content.LastOwner;
}

// Serves calls that end before there is a response, and gives ResultOf its starting point. The
// payload keeps its defaults.
template <class Result>
Result EmptyResult(const NkError& error, DateTime startTime) {
    Result result;
    result.errorId = error.Id;
    result.startTime = startTime;
    return result;
}

template <class Result, class Response>
Result ResultOf(const Response& response, DateTime startTime) {
    auto result = EmptyResult<Result>(response.Error, startTime);
    // NkRespSimple has no Content, so for claims and hard deletions this block is not compiled and
    // the result has just its error id and start time.
    if constexpr (requires { response.Content; }) {
        // A response can succeed without content; the payload then stays at its defaults, as it
        // does after an error.
        if (response.Success() && response.Content) {
            Fill(result, *response.Content);
        }
    }
    return result;
}

}  // namespace

/// What tells linking from unlinking.
struct NkStorageInstance::LinkOperation {
    // Link and Unlink fill these members by position. Both prefixes are strings, so swapping them
    // would still compile and mix up the log messages.
    std::string name;
    std::string failurePrefix;
    std::string callbackFailurePrefix;
    NkError exceptionError;
    std::function<Task<NkError>(NkAuthMethod&, Handle<NkStorageSession>)> call;
};

// Asks HasService first, so that an unregistered service gives an empty reference that callers can
// test.
Ref<INkStorageService> NkStorageInstance::ApiInstance() {
    const ServiceLocator& locator = ServiceLocator::Instance();
    return locator.HasService<INkStorageService>() ? locator.GetService<INkStorageService>() : nullptr;
}

Handle<NkStorageSession> NkStorageInstance::CurrentSession() {
    const Ref<INkStorageService> service = ApiInstance();
    return service ? service->GetSession() : nullptr;
}

Handle<NkStorageSession> NkStorageInstance::RequireSession() {
    const Ref<INkStorageService> service = ApiInstance();
    if (!service) {
        throw InvalidOperationError("There is no game-server storage service");
    }
    const Handle<NkStorageSession> session = service->GetSession();
    if (!session) {
        throw InvalidOperationError("There is no game-server session");
    }
    return session;
}

void NkStorageInstance::Invalidate() {
    if (const Handle<NkStorageSession> session = CurrentSession()) {
        session->Invalidate();
    }
}

// The id from WithService is dropped here, so the caller does not learn whether there was a
// service to set.
void NkStorageInstance::SetRetryConnect(bool retry) {
    WithService([&](INkStorageService& service) { return service.SetRetryConnect(retry); });
}

int NkStorageInstance::SocketOpenings() {
    const Handle<NkStorageSession> session = CurrentSession();
    return session ? session->SocketOpenings : 0;
}

// Tells a missing service from a missing session by looking the service up again. A missing header
// or a blank user id gives ErrorUnknown, so ErrorOk comes with an id that is not blank.
std::pair<int, std::string> NkStorageInstance::SessionMuid() {
    const Handle<NkStorageSession> session = CurrentSession();
    if (!session) {
        return {(ApiInstance() ? NkError::ErrorServiceNoSession : NkError::ErrorNoServiceInstance).Id, ""};
    }
    const std::string userId = session->RequestHeader ? session->RequestHeader->MistraelUserId : "";
    return {(Strings::IsBlank(userId) ? NkError::ErrorUnknown : NkError::ErrorOk).Id, userId};
}

int NkStorageInstance::UseSocketData(bool useSocket) {
    return WithService([&](INkStorageService& service) { return service.UseSocket(useSocket); });
}

// Trims before hashing, as the service's duplicate check does, so "a" and " a " have the same
// hash. Both places must keep the same rule for their hashes to be comparable.
std::string NkStorageInstance::HashLocalValue(std::string_view value) {
    return NkStorageSession::MD5(Strings::Trim(value));
}

// Initialize gets Setup and not the parameter, which has been moved from by then. Its error id is
// not kept; a caller that needs it can call Initialize again.
NkStorageInstance::NkStorageInstance(NkStorageInstanceConf configuration) : Setup(std::move(configuration)) {
    Initialize(Setup);
}

// Stops at the first refused group: if the server settings fail, the application, device,
// authentication and log settings are not touched. It does not change Setup when called with
// another configuration.
int NkStorageInstance::Initialize(const NkStorageInstanceConf& configuration) {
    return WithService([&](INkStorageService& service) {
        const NkError server = service.SetServerInfo(configuration.ServerName, configuration.ServerPort,
                                                     configuration.ServerKey, configuration.IsHttps);
        if (!server.Success()) {
            return server;
        }
        const NkError application =
            service.SetApplicationInfo(configuration.ApiVersion, configuration.AppId, configuration.AppVersion,
                                       configuration.Platform, configuration.MistraelUserId);
        if (!application.Success()) {
            return application;
        }
        // The results of the device and authentication settings are not part of the outcome. A
        // configuration without an AuthMethod therefore still initializes, and a later Link
        // reports ErrorNullAuthMethod if the session has none.
        service.SetDeviceId(configuration.DeviceId);
        service.SetAuthMethod(configuration.AuthMethod);
        // Without a callback the level is not passed on either, and the service keeps the one it
        // has.
        if (configuration.LogCb) {
            service.SetDiagnosticLog(configuration.LogLevel, configuration.LogCb);
        }
        return NkError::ErrorOk;
    });
}

// Replaces the cutoff even when the new moment is earlier than the old one. Calls under way are
// not stopped; ApplyCutoff looks at the cutoff when they finish.
void NkStorageInstance::DropCallbacksAfter(DateTime moment) {
    StorageLog(Format("Force terminate all calls issued before : {0}", moment.Ticks()), Debug);
    CallbackTimeCutoff = moment.Ticks();
}

NkError NkStorageInstance::ApplyCutoff(const std::string& name, DateTime startTime, NkError error) const {
    // The start time itself counts as cut off: with a cutoff of 500 ticks, a call started at 500
    // is terminated and one started at 501 keeps its error. The initial cutoff of 0 lies before
    // any real start time.
    if (!EnforceCutoff || startTime.Ticks() > CallbackTimeCutoff) {
        return error;
    }
    const std::int64_t lead = startTime.Ticks() - CallbackTimeCutoff;
    StorageLog(Format("Call terminated {0} at {1} before start with err = {2}", name, lead, error), Debug);
    // Replaces success and failure alike; the original error survives only in the log. Applying
    // the cutoff twice to one call does no harm, since the second pass gives the same error.
    return NkError::ErrorCallerTimeout;
}

int NkStorageInstance::SetAuthenticatingId(std::string token) {
    return WithService([&](INkStorageService& service) { return service.SetAuthToken(token); });
}

int NkStorageInstance::SetActiveDeviceNotification(NkActiveDeviceCallback callback) {
    return WithService([&](INkStorageService& service) { return service.SetActiveDeviceNotification(callback); });
}

int NkStorageInstance::SetConnectStatusNotification(NkConnectStatusCallback callback) {
    return WithService([&](INkStorageService& service) { return service.SetConnectStatusNotification(callback); });
}

std::string NkStorageInstance::LastGetMistraelUserId() const {
    const Handle<NkStorageSession> session = CurrentSession();
    return session ? session->LastReportedOwner : "";
}

std::string NkStorageInstance::LastReportedNakamaUser() const {
    const Handle<NkStorageSession> session = CurrentSession();
    return session ? session->LastReportedNakamaUser : "";
}

Task<StorageResult> NkStorageInstance::Link(std::string token, bool relink, ServerCallOptions options,
                                            Action<const StorageResult&> callback) {
    // Copies relink and options into the lambda, because it is used inside a coroutine that can go
    // on after this function has returned.
    const auto link = [relink, options](NkAuthMethod& method, Handle<NkStorageSession> session) {
        return method.Link(session, relink, options);
    };
    return RunLink(
        {"link", "AuthMethod.Link() failure: ", "Link failure on callback: ", NkError::ErrorAuthLinkException, link},
        std::move(token), options.canceller, std::move(callback));
}

Task<StorageResult> NkStorageInstance::Unlink(std::string token, ServerCallOptions options,
                                              Action<const StorageResult&> callback) {
    const auto unlink = [options](NkAuthMethod& method, Handle<NkStorageSession> session) {
        return method.Unlink(session, options);
    };
    return RunLink({"unlink", "AuthMethod.Unlink() failure: ", "Unlink callback failure: ",
                    NkError::ErrorAuthUnlinkException, unlink},
                   std::move(token), options.canceller, std::move(callback));
}

// Wraps the authentication call with what both operations share: the early cancel check, the
// cutoff, the callback and the timing log. The parameters are taken by value so that they live in
// the coroutine across the wait.
Task<StorageResult> NkStorageInstance::RunLink(LinkOperation operation, std::string token, CancellationToken canceller,
                                               Action<const StorageResult&> callback) {
    // Taken before any work, since the cutoff is judged by when the call was issued and not by
    // when it finished.
    const DateTime startTime = Time::UtcNow();
    // Returns without calling the callback, so a call canceled beforehand is reported by the task
    // alone.
    if (canceller.IsCancellationRequested()) {
        co_return StorageResult{NkError::ErrorCancelRequested.Id, startTime};
    }
    const NkError outcome = co_await CallAuthMethod(operation, token);
    StorageResult result{ApplyCutoff(operation.name, startTime, outcome).Id, startTime};
    // An exception from the callback must not escape into the task. It turns the returned id into
    // ErrorOnCallback, even if the linking itself succeeded.
    try {
        Invoke(callback, result);
    } catch (const std::exception& error) {
        StorageLog(operation.callbackFailurePrefix + error.what(), Info);
        result.errorId = NkError::ErrorOnCallback.Id;
    }
    LogElapsed(operation.name, startTime);
    co_return result;
}

// Checks what linking needs one step at a time, each with its own error: the service, the token,
// the session and the method. The token is stored first, so it stays in the session even when a
// later step fails.
Task<NkError> NkStorageInstance::CallAuthMethod(LinkOperation operation, std::string token) {
    const Ref<INkStorageService> service = ApiInstance();
    if (!service) {
        co_return NkError::ErrorNoServiceInstance;
    }
    if (const NkError stored = service->SetAuthToken(token); !stored.Success()) {
        co_return stored;
    }
    const Handle<NkStorageSession> session = service->GetSession();
    if (!session) {
        co_return NkError::ErrorServiceNoSession;
    }
    // This local reference keeps the method in use for the whole call, even if SetAuthMethod gives
    // the session another one during the wait.
    const Ref<NkAuthMethod> method = session->AuthMethod;
    if (!method) {
        co_return NkError::ErrorNullAuthMethod;
    }
    // The co_await has to be inside the try block, because an exception thrown after the method
    // has suspended arrives here when the wait ends.
    try {
        co_return co_await operation.call(*method, session);
    } catch (const std::exception& error) {
        StorageLog(operation.failurePrefix + error.what(), Debug);
        co_return operation.exceptionError;
    }
}

// The common path of the storage operations. Callers name the Response type; Result follows from
// the type of the callback, and begin makes the one service call that differs. Both early exits
// come before the completion exists, so they do not call the callback.
template <class Response, class Result, class Begin>
Task<Result> NkStorageInstance::RunStorageCall(std::string name, CancellationToken canceller,
                                               Action<const Result&> callback, Begin begin) {
    const DateTime startTime = Time::UtcNow();
    if (canceller.IsCancellationRequested()) {
        co_return EmptyResult<Result>(NkError::ErrorCancelRequested, startTime);
    }
    const Ref<INkStorageService> service = ApiInstance();
    if (!service) {
        co_return EmptyResult<Result>(NkError::ErrorNoServiceInstance, startTime);
    }
    // Empty when the caller gave no callback. Otherwise the service runs it with the same response
    // object that it returns here, so changes that the completion makes to Error are visible
    // below.
    const auto completion = CompletionFor<Response, Result>(name, startTime, callback);
    const Ref<Response> response = co_await begin(*service, completion);
    auto result = ResultOf<Result>(*response, startTime);
    // Applied here as well, because a call without a callback has no completion to do it, and a
    // queued completion may not have run yet. The payload may be filled although the id says
    // ErrorCallerTimeout, so the id has to be checked first.
    result.errorId = ApplyCutoff(name, startTime, response->Error).Id;
    LogElapsed(name, startTime);
    co_return result;
}

// Adapts the game's callback, which takes a result, to the service's completion, which takes a
// response. No callback gives an empty completion, which the service skips.
template <class Response, class Result>
INkStorageService::Completion<Response> NkStorageInstance::CompletionFor(std::string name, DateTime startTime,
                                                                         Action<const Result&> callback) {
    if (!callback) {
        return {};
    }
    // Holds a handle to this object, so that a completion that runs late can notice that the
    // object has gone and leave the callback uncalled.
    return [self = Handle<NkStorageInstance>(this), name, startTime, callback](Response& response) {
        if (!self) {
            return 0;
        }
        // The order matters: the result is built from the server's own outcome, and only then does
        // the cutoff overwrite the response's error. The other way round, a download that was cut
        // off would reach its callback without values.
        auto result = ResultOf<Result>(response, startTime);
        response.Error = self->ApplyCutoff(name, startTime, response.Error);
        // The callback of a download hears what the server said, even when the call has been cut off.
        if constexpr (!std::is_same_v<Result, StorageSetResult>) {
            result.errorId = response.Error.Id;
        }
        callback(result);
        return 0;
    };
}

// Sends all the values as one collection. Entries are put in directly and not through
// AddCollectionFile, so blank values and values that the server already has are sent too.
Task<StorageHashesResult> NkStorageInstance::PostSetToStorage(const OrderedMap<std::string, std::string>& values,
                                                              ServerCallOptions options,
                                                              Action<const StorageHashesResult&> callback) {
    // Copies the map, as values is a reference to the caller's object and the coroutine may
    // outlast it.
    const auto write = [values, options](INkStorageService& service, const auto& completion) {
        NkReqWrite::Collection collection = service.BeginCollection();
        std::int64_t length = 0;
        for (const auto& [key, value] : values) {
            collection[key] = {.Key = key, .Value = value};
            // Counts UTF-16 units of keys and values for the log message: the key "ab" with the
            // value "xyz" adds 2 + 3 = 5.
            length += Strings::Utf16Length(key) + Strings::Utf16Length(value);
        }
        service.StorageLog(
            Format("Posting dictionary with {0} elements and total string length {1}", values.size(), length), Debug);
        return service.WriteCollection(collection, false, completion, options);
    };
    return RunStorageCall<NkRespWrite>("postsettostorage", options.canceller, std::move(callback), write);
}

// Of the server's figures, Fill passes on just the record count and the last owner.
Task<StorageStatusResult> NkStorageInstance::GetStorageStatus(ServerCallOptions options,
                                                              Action<const StorageStatusResult&> callback) {
    const auto read = [options](INkStorageService& service, const auto& completion) {
        return service.GetCollectionInfo(completion, options);
    };
    return RunStorageCall<NkRespGetInfo>("getstoragestatus", options.canceller, std::move(callback), read);
}

// Uses the same service call as GetStorageSet, but with MetaOnly set, since this result has room
// for hashes and not for values.
Task<StorageHashesResult> NkStorageInstance::GetStorageCatalog(NkKeys keys, ServerCallOptions options,
                                                               Action<const StorageHashesResult&> callback) {
    const auto read = [keys, options](INkStorageService& service, const auto& completion) {
        return service.GetCollection({.Keys = keys, .MetaOnly = true, .Decompress = true}, completion, options);
    };
    return RunStorageCall<NkRespGet>("getstoragecatalog", options.canceller, std::move(callback), read);
}

// A call that is cut off ends in two ways: the callback gets the server's id, while the task
// reports ErrorCallerTimeout.
Task<StorageSetResult> NkStorageInstance::GetStorageSet(NkKeys keys, ServerCallOptions options,
                                                        Action<const StorageSetResult&> callback) {
    const auto read = [keys, options](INkStorageService& service, const auto& completion) {
        return service.GetCollection({.Keys = keys, .Decompress = true}, completion, options);
    };
    return RunStorageCall<NkRespGet>("getstorageset", options.canceller, std::move(callback), read);
}

// Works in two calls, a catalog read and then a write. If the read fails, nothing is written and
// its error id is returned.
Task<int> NkStorageInstance::DeleteValues(NkKeys keys, ServerCallOptions options) {
    const StorageHashesResult catalog = co_await GetStorageCatalog(keys, options);
    if (!catalog.Success()) {
        co_return catalog.errorId;
    }
    // Built from the catalog and not from the request, so no new keys are created: if a and b are
    // asked for and only a is stored, the write holds just a.
    OrderedMap<std::string, std::string> blanks;
    for (const std::string& key : catalog.hashes.Keys()) {
        blanks[key] = "{}";
    }
    // An empty catalog still leads to a write, of an empty collection, and the outcome is that of
    // the write.
    const StorageHashesResult written = co_await PostSetToStorage(blanks);
    co_return written.errorId;
}

// Asks the server to delete in one call, where DeleteValues overwrites values through a read and a
// write.
Task<StorageResult> NkStorageInstance::HardDelete(ServerCallOptions options, Action<const StorageResult&> callback) {
    const auto erase = [options](INkStorageService& service, const auto& completion) {
        return service.HardDelete(completion, options);
    };
    return RunStorageCall<NkRespSimple>("harddelete", options.canceller, std::move(callback), erase);
}

// The response has no content, so the id and the start time are all that the result tells about
// the claim.
Task<StorageResult> NkStorageInstance::SetOwnership(ServerCallOptions options, Action<const StorageResult&> callback) {
    const auto claim = [options](INkStorageService& service, const auto& completion) {
        return service.SetStorageOwnership(completion, options);
    };
    return RunStorageCall<NkRespSimple>("setownership", options.canceller, std::move(callback), claim);
}

}  // namespace brinehold
