#pragma once

namespace brinehold {

/// Prices and hires crew members.
// TODO(island): everything.
class CrewHireService {};

}  // namespace brinehold
