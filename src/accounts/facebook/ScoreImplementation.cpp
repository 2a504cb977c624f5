/*
 * Posts the player's score to Facebook and reads back the scores of the player and friends. Reads
 * look in a cache by user id first; on a miss, one Graph request brings the whole list, which
 * refreshes the cache for everybody in it before the caller is answered. Friends and the own
 * profile come from the service, and the scores are joined to them by user id. Under limited
 * log-in the request is refused, but fresh cached scores are still served.
 */
#include "accounts/facebook/ScoreImplementation.h"

#include <algorithm>
#include <set>

#include "accounts/facebook/FacebookServiceConsts.h"
#include "accounts/facebook/IFacebookService.h"
#include "app/base/LogWrapper.h"
#include "framework/utilities/DateTimeUtils.h"
#include "platform/core/Application.h"
#include "platform/json/JsonValue.h"
#include "platform/vendors/FacebookSdk.h"

namespace brinehold {
namespace {

/// The answer's scores, or nothing when it is not the list that the Graph gives or names a user twice.
std::optional<ScoreImplementation::Scores> ReadScores(const std::string& rawResult) {
    // For example, `{"data":[{"user":{"id":"7"},"score":40}]}` becomes the single pair ("7", 40).
    // An empty `data` array is a valid answer with no scores.
    const std::optional<JsonValue> answer = JsonValue::TryParse(rawResult);
    const JsonValue* data = answer && answer->IsObject() ? answer->Find("data") : nullptr;
    if (!data || !data->IsArray()) {
        return std::nullopt;
    }
    ScoreImplementation::Scores scores;
    std::set<std::string> seen;
    for (const JsonValue& item : data->Items()) {
        const JsonValue* user = item.IsObject() ? item.Find("user") : nullptr;
        const JsonValue* id = user && user->IsObject() ? user->Find("id") : nullptr;
        const JsonValue* score = item.IsObject() ? item.Find("score") : nullptr;
        // One bad entry discards the whole answer, so a partial list never reaches the cache. The
        // id has to be a string and the score an integer; the insert into `seen` comes last
        // because it is reached only with a valid id, and it fails when that id came before.
        if (!id || !id->IsString() || !score || !score->IsInteger() || !seen.insert(id->AsString()).second) {
            return std::nullopt;
        }
        scores.emplace_back(id->AsString(), score->AsInt64());
    }
    return scores;
}

}  // namespace

std::optional<ScoreImplementation::ScoreCache> ScoreImplementation::GetCached(const std::string& userId) const {
    const auto found = _scoreCache.find(userId);
    // The age must be below 3600 seconds: an entry stored at second 1000 still counts at 4599 but
    // not at 4600. Stale entries remain in the map until they are overwritten.
    if (found == _scoreCache.end() ||
        DateTimeUtils::GetCurrentEpochSeconds() - found->second.Timestamp >= ScoreCacheExpirationDuration) {
        return std::nullopt;
    }
    return found->second;
}

void ScoreImplementation::UpdateCache(const std::string& userId, std::int64_t score) {
    // Zero and negative scores leave an older entry as it is, so they neither replace it nor renew
    // its time.
    if (score < 1) {
        return;
    }
    _scoreCache[userId] = {score, DateTimeUtils::GetCurrentEpochSeconds()};
}

void ScoreImplementation::UpdateCachesFromDictionary(const Scores& scores) {
    for (const auto& [userId, score] : scores) {
        if (score > 0) {
            UpdateCache(userId, score);
        }
    }
}

void ScoreImplementation::GetScores(bool limitedLogin, Action<const Scores&> success, Action<> failure) {
    if (limitedLogin) {
        LogWrapper::Error("An error occurred while fetching user scores: {0}",
                          FacebookServiceConsts::LimitedLoginRefusal);
        Invoke(failure);
        return;
    }
    FacebookSdk& sdk = Slot<FacebookSdk>();
    // The two fields named here are the ones that `ReadScores` needs in every entry, so change
    // them together. The request covers at most 1000 entries.
    sdk.API(sdk.AppId() + "/scores?fields=score,user&limit=1000", FacebookSdk::HttpMethod::Get,
            [success, failure](const FacebookGraphResult& result) {
                if (!result.error.empty()) {
                    LogWrapper::Error("An error occurred while fetching user scores: {0}", result.error);
                    Invoke(failure);
                    return;
                }
                if (const std::optional<Scores> scores = ReadScores(result.rawResult)) {
                    Invoke(success, *scores);
                }
            });
}

void ScoreImplementation::PostScore(std::int64_t score, Action<> success, Action<> failure) {
    FacebookSdk& sdk = Slot<FacebookSdk>();
    if (!sdk.IsInitialized()) {
        return;
    }
    sdk.API("/me/scores", FacebookSdk::HttpMethod::Post,
            [success, failure](const FacebookGraphResult& result) { Invoke(result.error.empty() ? success : failure); },
            {{"score", std::to_string(score)}});
}

void ScoreImplementation::SetScore(std::int64_t score, Action<> successCallback, Action<> failureCallback) {
    // The cache is touched only once Facebook has accepted the post. It is updated before the
    // callback, so a callback that reads the own score back finds a positive one there, and the
    // service's `UpdateFBScore` runs last.
    PostScore(score, Owner(this).Bind([this, score, successCallback] {
        UpdateCache(_service->GetUserId().value_or(""), score);
        Invoke(successCallback);
        _service->UpdateFBScore();
    }),
              failureCallback);
}

void ScoreImplementation::GetMyScore(Action<std::int64_t> successCallback, Action<> failureCallback) {
    GetScore(_service->GetUserId().value_or(""), std::move(successCallback), std::move(failureCallback));
}

void ScoreImplementation::GetScore(const std::string& facebookUserId, Action<std::int64_t> successCallback,
                                   Action<> failureCallback) {
    if (const std::optional<ScoreCache> cached = GetCached(facebookUserId)) {
        Invoke(successCallback, cached->Score);
        return;
    }
    const auto answered =
        Owner(this).Bind([this, facebookUserId, successCallback, failureCallback](const Scores& scores) {
            // The answer covers more than the one user asked for, so all of it is kept and later
            // calls for friends can skip the request.
            UpdateCachesFromDictionary(scores);
            const auto found = std::ranges::find(scores, facebookUserId, &Scores::value_type::first);
            // A user missing from the list is a failure, not a score of 0. A listed score of 0
            // does reach the success callback, but it is not cached, so the next call asks the
            // Graph again.
            if (found == scores.end()) {
                Invoke(failureCallback);
                return;
            }
            UpdateCache(facebookUserId, found->second);
            Invoke(successCallback, found->second);
        });
    GetScores(_service->IsLimitedLoginActive(), answered, failureCallback);
}

void ScoreImplementation::GetScoredFriends(bool includeSelf, Action<const std::vector<ScoredFBUser>&> successCallback,
                                           Action<> failureCallback) {
    std::vector<FBUser> users = _service->GetFriends().value_or(std::vector<FBUser>());
    if (includeSelf) {
        // Without a loaded profile the player is simply left out, even when `includeSelf` is set.
        if (const std::optional<FBUser> self = _service->GetMe()) {
            users.push_back(*self);
        }
    }
    std::vector<ScoredFBUser> scored;
    for (const FBUser& user : users) {
        const std::optional<ScoreCache> cached = GetCached(user.Id);
        // It is all or nothing: a single user without a fresh score empties the list and sends the
        // whole question to the Graph. With three users of whom two are cached, `scored` ends at
        // size 0 against 3, and the shortcut below is not taken.
        if (!cached) {
            scored.clear();
            break;
        }
        scored.push_back({user, cached->Score});
    }
    // With no users at all, both sizes are 0 and the caller gets an empty list without a request.
    if (scored.size() == users.size()) {
        std::ranges::stable_sort(scored, ScoreComparer());
        Invoke(successCallback, scored);
        return;
    }
    // The users are captured by value, so the answer is matched against the friends as they were
    // when the call was made.
    const auto answered = Owner(this).Bind([this, users, successCallback](const Scores& scores) {
        UpdateCachesFromDictionary(scores);
        std::vector<ScoredFBUser> rebuilt;
        for (const auto& [userId, score] : scores) {
            // Scores of people outside `users` are dropped here, though they were cached above.
            // Users without a score in the answer do not appear in the result, while a score of 0
            // from the answer does.
            const auto user = std::ranges::find(users, userId, &FBUser::Id);
            if (user != users.end()) {
                rebuilt.push_back({*user, score});
            }
        }
        // A stable sort leaves equal scores in the order of the answer; on the cached path they
        // keep the order of the friends list, with the player last.
        std::ranges::stable_sort(rebuilt, ScoreComparer());
        Invoke(successCallback, rebuilt);
    });
    GetScores(_service->IsLimitedLoginActive(), answered, failureCallback);
}

// Fills the cache as a side effect of a normal query and drops its result. Nothing is requested
// when every user already has a fresh score, or when there are no users.
void ScoreImplementation::WarmupCache() {
    GetScoredFriends(
        true, [](const std::vector<ScoredFBUser>&) {}, [] {});
}

namespace ScoreExtensions {

// These functions only forward to the plug-in in `service.Score`, which must be set by then.
void SetScore(IFacebookService& service, std::int64_t score, Action<> successCallback, Action<> failureCallback) {
    service.Score->SetScore(score, std::move(successCallback), std::move(failureCallback));
}

void GetScore(IFacebookService& service, const std::string& facebookId, Action<std::int64_t> successCallback,
              Action<> failureCallback) {
    service.Score->GetScore(facebookId, std::move(successCallback), std::move(failureCallback));
}

void GetScoredFriends(IFacebookService& service, bool includeSelf,
                      Action<const std::vector<ScoredFBUser>&> successCallback, Action<> failureCallback) {
    service.Score->GetScoredFriends(includeSelf, std::move(successCallback), std::move(failureCallback));
}

void GetMyScore(IFacebookService& service, Action<std::int64_t> successCallback, Action<> failureCallback) {
    service.Score->GetMyScore(std::move(successCallback), std::move(failureCallback));
}

}  // namespace ScoreExtensions
}  // namespace brinehold
