/*
 * Declares the picture plug-in of the Facebook service: a cache of textures by user id in front of
 * a static download function. The cache belongs to the instance, while `RequestPicture` touches
 * none of it and gets what it needs as arguments.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "accounts/facebook/IFacebookApiPlugin.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

class IFacebookService;
class Texture;

/// Facebook users' pictures, each kept for an hour.
class PictureImplementation : public IFacebookApiPlugin, public virtual LifetimeOwner {
public:
    // In seconds, to match the epoch seconds in `Timestamp`.
    static constexpr std::int64_t PictureCacheExpirationDuration = 3600;
    // Used for both the width and the height asked for.
    static constexpr int PicSize = 200;

    struct TextureCache {
        Ref<Texture> Texture;
        // When the download finished, not when it was asked for.
        std::int64_t Timestamp = 0;
    };

    explicit PictureImplementation(IFacebookService* service) : _service(service) {}

    IFacebookService* Service() const override { return _service; }

    void GetPicture(const std::string& facebookUserId, Action<const Ref<Texture>&> successCallback,
                    Action<> failureCallback);
    void WarmupCache(const std::vector<std::string>& facebookUserIds);
    // Gives nothing for an unknown user and for an expired entry alike.
    std::optional<TextureCache> GetCached(const std::string& userId) const;

    /// Downloads one picture. Under limited log-in only the player's own can be had, and only for the player's id.
    static void RequestPicture(bool limitedLogin, const std::string& facebookId,
                               const std::optional<std::string>& ownId, Action<const Ref<Texture>&> success,
                               Action<> failure);

private:
    // A plain pointer that this class never frees; the service has to outlive the calls made here.
    IFacebookService* _service;
    std::map<std::string, TextureCache> _pictureCache;
};

namespace PictureExtensions {
void GetMyPicture(IFacebookService& service, Action<const Ref<Texture>&> successCallback, Action<> failureCallback);
void GetPicture(IFacebookService& service, const std::string& facebookId, Action<const Ref<Texture>&> successCallback,
                Action<> failureCallback);
}  // namespace PictureExtensions

}  // namespace brinehold
