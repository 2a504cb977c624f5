#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brinehold {

class Figures;

/// The groups of measures, each in its own file. Each prints its figures as it takes them.
void BenchIsland(Figures& figures);
void BenchSea(Figures& figures);
void BenchSaves(Figures& figures);
void BenchStart(Figures& figures);

/// What the bench runs in a process of its own, started by itself. Each returns its exit code.
/// Starts the game on a returning player's folder and prints the seconds from `startNanoseconds` on the system's
/// steady clock to the first frame drawn after the start-up has finished.
int LaunchToFirstFrame(const std::filesystem::path& folder, long long startNanoseconds);
/// Leaves in `folder` a player who has played through the opening and has left the game, as the start is measured on.
/// Its account of the play goes to the standard error.
int PrepareReturningPlayer(const std::filesystem::path& folder);
/// A window of that size with a renderer set up as the game's is, showing empty frames for a second.
int BareWindow(int width, int height);

}  // namespace brinehold
