#pragma once

namespace pastuga {

// The game's counted delay loops as machine time. A frame lasts kFastestFrame at speed setting 1
// and each setting above adds kDelayLoopTurns turns of the empty loop of kLoopTurn each: 25
// frames a second at setting 1, about 7 at setting 10.
constexpr double kFastestFrame = 0.040;
constexpr double kLoopTurn = 0.00023;
constexpr int kDelayLoopTurns = 50;  // per speed step

constexpr double framePeriod(int speedSetting) { return kFastestFrame + kDelayLoopTurns * (speedSetting - 1) * kLoopTurn; }

// One 4-pixel step of the man's fall, drawn as fast as a screen refresh shows it.
constexpr double kFallStep = 1.0 / 60;

}  // namespace pastuga
