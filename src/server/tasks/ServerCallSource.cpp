/*
 * Ties a cancellation source to a scope: construction lets the token service create and list it,
 * and `Release`, called by hand or by the destructor, has the service drop and dispose of it.
 */
#include "server/tasks/ServerCallSource.h"

#include <utility>

#include "server/tasks/CancellationTokenService.h"

namespace brinehold {

ServerCallSource::ServerCallSource(CancellationTokenService& service)
    : ServerCallSource(service, service.CreateCancellationTokenSource()) {}

ServerCallSource::ServerCallSource(CancellationTokenService& service, CancellationTokenSource source)
    : service(&service), serviceLifetime(&service), source(std::move(source)) {}

ServerCallSource ServerCallSource::LinkedTo(const ServerCallSource& parent) {
    return LinkedTo(*parent.service, parent.source);
}

ServerCallSource ServerCallSource::LinkedTo(CancellationTokenService& service, const CancellationTokenSource& parent) {
    return {service, service.CreateLinkedCancellationTokenSource(parent)};
}

ServerCallSource::ServerCallSource(ServerCallSource&& other) noexcept
    : service(other.service),
      serviceLifetime(std::move(other.serviceLifetime)),
      source(other.source),
      isReleased(other.isReleased) {
    // The source now belongs to the new object; without this, the destructor of the old one would
    // destroy it under a running call.
    other.isReleased = true;
}

ServerCallSource::~ServerCallSource() {
    Release();
}

void ServerCallSource::Release() {
    if (isReleased) {
        return;
    }
    isReleased = true;
    // `service` is a bare pointer, so it is followed only while the lifetime says that it still
    // exists.
    if (serviceLifetime.IsAlive()) {
        service->DestroyCancellationTokenSource(source);
    }
}

}  // namespace brinehold
