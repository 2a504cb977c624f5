/*
 * Looks up request values, with an empty text for missing ones, and builds plain text, JSON and
 * refusal responses.
 */
#include "backend/http/Messages.h"

#include <utility>

namespace brinehold::backend {

std::string Request::Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? "" : found->second;
}

std::string Request::Header(std::string_view name) const {
    return FindHeader(headers, name).value_or("");
}

Response Response::Text(std::string body, int status) {
    return {status, {{"Content-Type", "text/plain; charset=utf-8"}}, std::move(body)};
}

Response Response::Json(std::string body, int status) {
    return {status, {{"Content-Type", "application/json"}}, std::move(body)};
}

// The base class is built before the member, so the body is read before the response is moved
// away.
Refusal::Refusal(Response response) : Error(response.body), response(std::move(response)) {}

Refusal::Refusal(int status, std::string reason) : Refusal(Response::Text(std::move(reason), status)) {}

}  // namespace brinehold::backend
