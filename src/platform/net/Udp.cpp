/*
 * Looks up a host, sends one datagram through a socket opened just for it, and closes the socket
 * again.
 */
#include "platform/net/Udp.h"

#include <memory>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brinehold {

bool Udp::Send(const std::string& host, int port, std::string_view bytes) {
    const addrinfo hints{.ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return false;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, &freeaddrinfo);
    // Only the first address found is tried, in whichever family it has.
    const int descriptor = socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return false;
    }
    const auto sent = sendto(descriptor, bytes.data(), bytes.size(), 0, address->ai_addr, address->ai_addrlen);
    close(descriptor);
    // An empty packet sends zero bytes, which still counts as success.
    return sent >= 0;
}

}  // namespace brinehold
