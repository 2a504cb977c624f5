#pragma once

namespace brinehold {

/// Makes the states of the crew's state machine.
// TODO(island): everything.
class CrewFSMProvider {};

}  // namespace brinehold
