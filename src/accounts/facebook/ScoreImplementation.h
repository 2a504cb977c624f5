#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookTypes.h"
#include "accounts/facebook/IFacebookApiPlugin.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

class IFacebookService;

/// A Facebook user with the score that the game posted for them.
struct ScoredFBUser : FBUser {
    std::int64_t Score = 0;
};

/// Highest first.
struct ScoreComparer {
    bool operator()(const ScoredFBUser& x, const ScoredFBUser& y) const { return x.Score > y.Score; }
};

/// The game's scores on Facebook: the player's own, and those of friends who play. Answers are kept for an hour, since
/// one call brings the scores of everybody whom the player may see.
class ScoreImplementation : public IFacebookApiPlugin, public virtual LifetimeOwner {
public:
    static constexpr std::int64_t ScoreCacheExpirationDuration = 3600;

    struct ScoreCache {
        std::int64_t Score = 0;
        std::int64_t Timestamp = 0;
    };

    using Scores = std::vector<std::pair<std::string, std::int64_t>>;

    explicit ScoreImplementation(IFacebookService* service) : _service(service) {}

    IFacebookService* Service() const override { return _service; }

    void SetScore(std::int64_t score, Action<> successCallback, Action<> failureCallback);
    void GetScore(const std::string& facebookUserId, Action<std::int64_t> successCallback, Action<> failureCallback);
    void GetMyScore(Action<std::int64_t> successCallback, Action<> failureCallback);
    void GetScoredFriends(bool includeSelf, Action<const std::vector<ScoredFBUser>&> successCallback,
                          Action<> failureCallback);
    void WarmupCache();

    std::optional<ScoreCache> GetCached(const std::string& userId) const;
    /// A score below 1 is not kept.
    void UpdateCache(const std::string& userId, std::int64_t score);
    void UpdateCachesFromDictionary(const Scores& scores);

    /// Asks the Graph for every score that the player may see, in the order of the answer.
    static void GetScores(bool limitedLogin, Action<const Scores&> success, Action<> failure);
    /// Posts the player's score. Before Facebook has started, nothing happens at all.
    static void PostScore(std::int64_t score, Action<> success, Action<> failure);

private:
    IFacebookService* _service;
    std::map<std::string, ScoreCache> _scoreCache;
};

/// The ways to reach the plug-ins from the service.
namespace ScoreExtensions {
void SetScore(IFacebookService& service, std::int64_t score, Action<> successCallback, Action<> failureCallback);
void GetScore(IFacebookService& service, const std::string& facebookId, Action<std::int64_t> successCallback,
              Action<> failureCallback);
void GetScoredFriends(IFacebookService& service, bool includeSelf,
                      Action<const std::vector<ScoredFBUser>&> successCallback, Action<> failureCallback);
void GetMyScore(IFacebookService& service, Action<std::int64_t> successCallback, Action<> failureCallback);
}  // namespace ScoreExtensions

}  // namespace brinehold
