#pragma once

namespace brinehold {

/// Puts the whole game into the current, empty application. It starts to run with the next frame.
void ComposeGame();

}  // namespace brinehold
