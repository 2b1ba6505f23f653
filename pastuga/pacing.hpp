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

// The title screen waits this long for a key before the option screen follows.
constexpr double kTitleWait = 8.0;
// One character of the option screen's scrolling instructions: 254 steps, an idle pass of about
// 15 seconds before the demonstration.
constexpr double kScrollStep = 0.060;
// "FINE DEL GIOCO" stays this long before the title screen comes back.
constexpr double kGameOverPause = 4.0;

}  // namespace pastuga
