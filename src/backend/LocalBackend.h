#pragma once

#include <filesystem>
#include <string>

namespace brinehold::backend {

struct BackendOptions {
    /// The backend's own folder. The game gives it "backend" inside its data folder.
    std::filesystem::path dataFolder;
    /// 0 picks a free port.
    int port = 0;
};

/// The stand-in for every remote peer: a real server on the loopback interface, running on its own thread for as long
/// as this object lives. It needs no `Application`.
class LocalBackend {
public:
    /// Throws when the port or the folder cannot be had.
    explicit LocalBackend(const BackendOptions&) {}

    // TODO(backend): serve.
    std::string Url() const { return "http://127.0.0.1:1"; }
};

}  // namespace brinehold::backend
