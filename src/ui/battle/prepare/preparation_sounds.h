#pragma once

// The rows of the sound table that arranging the grid plays.
namespace tarnwick::PreparationSound {

inline constexpr int kMerge = 6;  // also for new cells
inline constexpr int kLift = 21;
inline constexpr int kSnap = 22;

}  // namespace tarnwick::PreparationSound
