#pragma once

#include <QElapsedTimer>
#include <QSize>

namespace bench {

// Runs every frame scenario at this screen size and prints its lines; false when the app did
// not reach a screen a scenario needs.
bool runFrames(QSize size, int frames, const QElapsedTimer& sinceMain);

} // namespace bench
