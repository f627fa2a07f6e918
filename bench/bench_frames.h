#pragma once

#include <QElapsedTimer>
#include <QSize>
#include <QString>

namespace bench {

// Runs every frame scenario at this window size and prints its lines, tagged with the device
// pixels painted (and the pixel ratio when it is not 1); false when the app did not reach a
// screen a scenario needs, or the view does not paint at the app's pixel ratio.
// With a folder for shots, the view's picture at the end of each scenario is saved there as
// "<scenario>-<tag>.png". With trace, every frame of a scenario follows its line: its time, as
// a multiple of the floor too, and the finished pictures drawn in it (how many, and their
// thousands of device pixels).
bool runFrames(QSize size, int frames, const QElapsedTimer& sinceMain, const QString& shotsDir = {},
               bool trace = false);

} // namespace bench
