#pragma once

namespace brinehold {

/// What every panel that tells how a battle ended does as it opens: the game's clock stops, and the numbers of the
/// last hits, which would float above the result, are put away. The panel starts the clock again as it closes.
void HoldTheBattleForItsResult();

}  // namespace brinehold
