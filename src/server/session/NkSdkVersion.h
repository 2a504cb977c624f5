#pragma once

namespace brinehold {

/// The version of the storage client, as it is told to the server.
struct NkSdkVersion {
    static constexpr char Version[] = "1.000.000";
};

}  // namespace brinehold
