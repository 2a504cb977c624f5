#include "platform/vendors/FacebookSdk.h"

#include <utility>

#include "platform/async/Routine.h"
#include "platform/core/Strings.h"
#include "platform/device/Encoding.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"
#include "platform/json/JsonValue.h"
#include "platform/net/Http.h"
#include "platform/render/Texture.h"
#include "platform/vendors/StandInLoginDialog.h"

namespace brinehold {
namespace {

constexpr int UnreadablePictureSize = 8;

std::string TextOf(const JsonValue& object, std::string_view name) {
    const JsonValue* member = object.Find(name);
    return member && member->IsString() ? member->AsString() : "";
}

/// Facebook's own words for a failed Graph call, or the transport's.
std::string GraphError(const HttpResponse& response) {
    if (response.outcome == HttpOutcome::Success) {
        return "";
    }
    if (const auto answer = JsonValue::TryParse(response.body); answer && answer->IsObject()) {
        if (const JsonValue* error = answer->Find("error"); error && error->IsObject()) {
            const std::string message = TextOf(*error, "message");
            if (!message.empty()) {
                return message;
            }
        }
    }
    return response.error.empty() ? "The request failed." : response.error;
}

}  // namespace

std::string FacebookSdk::AppId() const {
    return Settings::Get("facebook.appId");
}

std::string FacebookSdk::GraphBaseUrl() const {
    return Settings::Get("facebook.url") + "/graph";
}

void FacebookSdk::Init(Action<> onInitComplete) {
    CallNextFrame(this, [this, onInitComplete] {
        Restore();
        initialized = true;
        Invoke(onInitComplete);
    });
}

void FacebookSdk::Restore() {
    const std::string stored = Preferences::GetString(TokenKey);
    if (stored.empty()) {
        return;
    }
    try {
        Adopt(stored);
    } catch (const std::exception&) {
        // A damaged token is as good as none: the player logs in again.
        Preferences::DeleteKey(TokenKey);
        accessToken.reset();
        authenticationToken.reset();
        profile.reset();
    }
}

void FacebookSdk::Adopt(const std::string& loginAnswer) {
    const JsonValue answer = JsonValue::Parse(loginAnswer, "the Facebook log-in");
    FacebookAccessToken token{.userId = answer.At("id").AsString(), .tokenString = answer.At("accessToken").AsString()};
    for (const JsonValue& permission : answer.At("permissions").Items()) {
        token.permissions.push_back(permission.AsString());
    }
    if (token.userId.empty() || token.tokenString.empty()) {
        throw JsonError("The Facebook log-in gave no user.");
    }
    accessToken = token;
    authenticationToken = FacebookAuthenticationToken{TextOf(answer, "authenticationToken"), TextOf(answer, "nonce")};
    profile = FacebookProfile{.userId = token.userId,
                              .name = TextOf(answer, "name"),
                              .firstName = TextOf(answer, "first_name"),
                              .lastName = TextOf(answer, "last_name"),
                              .email = TextOf(answer, "email"),
                              .imageUrl = Settings::Get("facebook.url") + "/graph/" + token.userId + "/picture"};
}

void FacebookSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                           Action<const FacebookLoginResult&> callback) {
    LogIn(std::move(permissions), std::nullopt, std::move(callback));
}

void FacebookSdk::LogInWithPublishPermissions(std::vector<std::string> permissions,
                                              Action<const FacebookLoginResult&> callback) {
    LogIn(std::move(permissions), std::nullopt, std::move(callback));
}

void FacebookSdk::LimitedLogin(std::vector<std::string> permissions, std::string nonce,
                               Action<const FacebookLoginResult&> callback) {
    LogIn(std::move(permissions), std::move(nonce), std::move(callback));
}

void FacebookSdk::LogIn(std::vector<std::string> permissions, std::optional<std::string> nonce,
                        Action<const FacebookLoginResult&> callback) {
    const std::string suggested = profile ? profile->name : "";
    const auto answered = [this, permissions, nonce, callback](const std::optional<std::string>& name) {
        if (!name) {
            Invoke(callback, FacebookLoginResult{.cancelled = true});
            return;
        }
        JsonValue body = JsonValue::Object({{"name", *name}, {"nonce", nonce.value_or("")}});
        JsonValue asked = JsonValue::Array();
        for (const std::string& permission : permissions) {
            asked.Add(permission);
        }
        body["permissions"] = asked;
        HttpRequest request{.method = "POST", .url = Settings::Get("facebook.url") + "/login", .body = body.Dump()};
        request.headers.emplace_back("Content-Type", "application/json");
        Http::Send(request).ContinueWith(this, [this, nonce, callback](const Task<HttpResponse>& sent) {
            const HttpResponse response = sent.Result();
            FacebookLoginResult result;
            result.error = GraphError(response);
            if (result.error.empty()) {
                try {
                    Adopt(response.body);
                    Preferences::SetString(TokenKey, response.body);
                    Preferences::Save();
                    if (nonce) {
                        result.authenticationToken = authenticationToken;
                    }
                } catch (const std::exception& error) {
                    result.error = error.what();
                }
            }
            Invoke(callback, result);
        });
    };
    StandInLoginDialog::Show("Facebook", suggested, Owner(this).Bind(answered));
}

void FacebookSdk::LogOut() {
    accessToken.reset();
    authenticationToken.reset();
    profile.reset();
    Preferences::DeleteKey(TokenKey);
    Preferences::Save();
}

void FacebookSdk::API(const std::string& query, HttpMethod method, Action<const FacebookGraphResult&> callback,
                      OrderedMap<std::string, std::string> formData) {
    const std::string path = query.starts_with('/') ? query : "/" + query;
    HttpRequest request{.method = method == HttpMethod::Post ? "POST" : "GET", .url = GraphBaseUrl() + path};
    if (accessToken) {
        request.headers.emplace_back("Authorization", "Bearer " + accessToken->tokenString);
    }
    if (!formData.empty()) {
        std::vector<std::string> fields;
        for (const auto& [name, value] : formData) {
            fields.push_back(Encoding::PercentEncode(name) + "=" + Encoding::PercentEncode(value));
        }
        request.body = Strings::Join("&", fields);
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    }
    Http::Send(request).ContinueWith(this, [callback](const Task<HttpResponse>& sent) {
        const HttpResponse response = sent.Result();
        Invoke(callback, FacebookGraphResult{GraphError(response), response.body});
    });
}

void FacebookSdk::AppRequest(const std::string& message, const std::optional<std::vector<std::string>>& to,
                             const std::optional<std::vector<std::string>>& /*filters*/,
                             const std::optional<std::vector<std::string>>& /*excludeIds*/, const std::string& data,
                             Action<const FacebookAppRequestResult&> callback) {
    JsonValue recipients = JsonValue::Array();
    for (const std::string& id : to.value_or(std::vector<std::string>())) {
        recipients.Add(id);
    }
    const JsonValue body = JsonValue::Object({{"message", message}, {"to", recipients}, {"data", data}});
    HttpRequest request{.method = "POST", .url = GraphBaseUrl() + "/me/apprequests", .body = body.Dump()};
    if (accessToken) {
        request.headers.emplace_back("Authorization", "Bearer " + accessToken->tokenString);
    }
    Http::Send(request).ContinueWith(this, [callback](const Task<HttpResponse>& sent) {
        const HttpResponse response = sent.Result();
        FacebookAppRequestResult result{.error = GraphError(response)};
        if (result.error.empty()) {
            if (const auto answer = JsonValue::TryParse(response.body); answer && answer->IsObject()) {
                if (const JsonValue* sentTo = answer->Find("to"); sentTo && sentTo->IsArray()) {
                    for (const JsonValue& id : sentTo->Items()) {
                        result.to.push_back(id.ToString());
                    }
                }
            }
        }
        Invoke(callback, result);
    });
}

void FacebookSdk::DownloadTexture(const std::string& url, Action<const std::string&, const WebTexture&> callback) {
    Http::Send({.url = url}).ContinueWith(this, [url, callback](const Task<HttpResponse>& sent) {
        const HttpResponse response = sent.Result();
        if (response.outcome != HttpOutcome::Success) {
            Invoke(callback, response.error.empty() ? std::string("The download failed.") : response.error,
                   WebTexture());
            return;
        }
        WebTexture downloaded;
        try {
            downloaded.texture = MakeRef<Texture>(Bitmap::FromPng(response.body));
            downloaded.name = url.substr(url.find_last_of('/') + 1);
        } catch (const std::exception&) {
            downloaded.texture = MakeRef<Texture>(UnreadablePictureSize, UnreadablePictureSize);
        }
        Invoke(callback, std::string(), downloaded);
    });
}

void FacebookSdk::SetDataProcessingOptions(std::vector<std::string> options, int country, int state) {
    dataProcessingOptions = std::move(options);
    dataProcessingCountry = country;
    dataProcessingState = state;
}

}  // namespace brinehold
