#pragma once

namespace brinehold {

/// Delivers the player's letters.
// TODO(island): everything.
class MailBoxSystem {};

}  // namespace brinehold
