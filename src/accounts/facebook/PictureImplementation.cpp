/*
 * Fetches Facebook profile pictures and remembers them by user id. `GetPicture` answers from the
 * cache when it can; otherwise `RequestPicture` works out an address for the current kind of
 * log-in, downloads it, and the result is stored before the caller hears of it. Failures are not
 * stored, so the next call for that user tries again. The extension functions at the end forward
 * to the plug-in held by the service.
 */
#include "accounts/facebook/PictureImplementation.h"

#include "accounts/facebook/FacebookServiceConsts.h"
#include "accounts/facebook/IFacebookService.h"
#include "app/base/LogWrapper.h"
#include "framework/utilities/DateTimeUtils.h"
#include "platform/core/Application.h"
#include "platform/device/Encoding.h"
#include "platform/render/Texture.h"
#include "platform/vendors/FacebookSdk.h"

namespace brinehold {
namespace {

constexpr int UnreadablePictureSize = 8;

// Runs the failure callback at once, so under limited log-in a caller can get its refusal before
// `RequestPicture` returns.
void RefuseUnderLimitedLogin(const Action<>& failure) {
    LogWrapper::Error("An error occurred while fetching picture: {0}", FacebookServiceConsts::LimitedLoginRefusal);
    Invoke(failure);
}

}  // namespace

// An entry counts as fresh while its age is below the limit: stored at second 1000, it is served
// at 4599 and refused at 4600. A stale entry stays in the map until a new download overwrites it.
std::optional<PictureImplementation::TextureCache> PictureImplementation::GetCached(const std::string& userId) const {
    const auto found = _pictureCache.find(userId);
    if (found == _pictureCache.end() ||
        DateTimeUtils::GetCurrentEpochSeconds() - found->second.Timestamp >= PictureCacheExpirationDuration) {
        return std::nullopt;
    }
    return found->second;
}

void PictureImplementation::GetPicture(const std::string& facebookUserId, Action<const Ref<Texture>&> successCallback,
                                       Action<> failureCallback) {
    // `GetCached` hands out a copy, so the texture reference stays valid even if the callback
    // changes the cache.
    if (const std::optional<TextureCache> cached = GetCached(facebookUserId)) {
        Invoke(successCallback, cached->Texture);
        return;
    }
    const auto downloaded = Owner(this).Bind([this, facebookUserId, successCallback](const Ref<Texture>& texture) {
        // Stored before the callback runs, so a callback that asks for the same user again is
        // served from the cache.
        _pictureCache[facebookUserId] = {texture, DateTimeUtils::GetCurrentEpochSeconds()};
        Invoke(successCallback, texture);
    });
    RequestPicture(_service->IsLimitedLoginActive(), facebookUserId, _service->GetUserId(), downloaded,
                   failureCallback);
}

// Under limited log-in the only address there is is the player's own picture, which is nobody else's.
void PictureImplementation::RequestPicture(bool limitedLogin, const std::string& facebookId,
                                           const std::optional<std::string>& ownId, Action<const Ref<Texture>&> success,
                                           Action<> failure) {
    FacebookSdk& sdk = Slot<FacebookSdk>();
    std::string url;
    if (limitedLogin) {
        const std::optional<FacebookProfile>& profile = sdk.CurrentProfile();
        if (!profile || profile->imageUrl.empty() || !ownId || *ownId != facebookId) {
            RefuseUnderLimitedLogin(failure);
            return;
        }
        url = profile->imageUrl;
    } else {
        const std::optional<FacebookAccessToken>& token = sdk.CurrentAccessToken();
        const std::string accessToken = sdk.IsLoggedIn() && token ? token->tokenString : "";
        const std::string size = std::to_string(PicSize);
        // Asks for a square picture, `width=200&height=200`. The id and the token are
        // percent-encoded so that reserved characters in them cannot change the shape of the
        // address.
        url = sdk.GraphBaseUrl() + "/" + Encoding::PercentEncode(facebookId) + "/picture?width=" + size +
              "&height=" + size + "&access_token=" + Encoding::PercentEncode(accessToken);
    }
    sdk.DownloadTexture(url, [success, failure](const std::string& error, const WebTexture& picture) {
        // A download can report no error and still bring no usable picture: an unnamed texture of
        // exactly 8 by 8 is taken as that case and sent to the failure callback. The null test
        // comes first because the size is read through the pointer.
        const bool unreadable = picture.texture && picture.name.empty() &&
                                picture.texture->Width() == UnreadablePictureSize &&
                                picture.texture->Height() == UnreadablePictureSize;
        if (!error.empty() || !picture.texture || unreadable) {
            Invoke(failure);
            return;
        }
        Invoke(success, picture.texture);
    });
}

// Ignores the results, since the point is the cache that `GetPicture` fills. Users with a fresh
// picture cost nothing; each other id starts its own download straight away, without waiting for
// the one before.
void PictureImplementation::WarmupCache(const std::vector<std::string>& facebookUserIds) {
    for (const std::string& userId : facebookUserIds) {
        GetPicture(
            userId, [](const Ref<Texture>&) {}, [] {});
    }
}

namespace PictureExtensions {

void GetMyPicture(IFacebookService& service, Action<const Ref<Texture>&> successCallback, Action<> failureCallback) {
    service.Picture->GetPicture(service.GetUserId().value_or(""), std::move(successCallback),
                                std::move(failureCallback));
}

void GetPicture(IFacebookService& service, const std::string& facebookId, Action<const Ref<Texture>&> successCallback,
                Action<> failureCallback) {
    service.Picture->GetPicture(facebookId, std::move(successCallback), std::move(failureCallback));
}

}  // namespace PictureExtensions
}  // namespace brinehold
