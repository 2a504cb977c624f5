#pragma once

namespace brinehold {

/// Marks a plain record as something that the message broker carries.
struct IMessage {};

}  // namespace brinehold
