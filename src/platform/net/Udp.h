#pragma once

#include <string>
#include <string_view>

namespace brinehold::Udp {

/// Sends one packet, and says whether it left the machine. Looking up a host's name blocks the caller.
bool Send(const std::string& host, int port, std::string_view bytes);

}  // namespace brinehold::Udp
