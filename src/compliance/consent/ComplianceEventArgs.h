#pragma once

namespace brinehold {

/// What the events of the consent service carry.
// TODO(compliance): the consent status and the SDK version.
struct ComplianceEventArgs {};

}  // namespace brinehold
