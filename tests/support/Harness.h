#pragma once

#include "platform/Network.h"
#include "platform/Stage.h"
#include "platform/Time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

#include <ostream>

// Readable QString values in assertion messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace testing_support {

// Every object on the stage, top of the display first.
void collect(platform::DisplayObject* node, std::vector<platform::DisplayObject*>& out);

// The topmost visible object of that name, or nullptr.
platform::DisplayObject* findVisible(platform::Stage& stage, const QString& name);

// Taps the middle of the visible object of that name, as a finger would: whatever lies on top
// there takes the tap. Returns false when no such object is visible.
bool tap(platform::Stage& stage, const QString& name);

// A finger drag in steps, with time passing between them.
void drag(platform::Stage& stage, platform::ManualClock& clock, QPointF from, QPointF to,
          int steps = 10, int msPerStep = 16, bool release = true);

// Spins the event loop (network answers) until the predicate holds or the wall-clock time runs
// out; time on the manual clock does not move.
bool waitUntil(const std::function<bool()>& predicate, int timeoutMs = 5000);

// Shortens the transfer time limit of every request and picture for one test, so that a held
// request fails within a test's patience.
class ShortTransferLimit {
public:
    explicit ShortTransferLimit(int ms = 300) : before_(platform::transferTimeoutMs) {
        platform::transferTimeoutMs = ms;
    }
    ~ShortTransferLimit() { platform::transferTimeoutMs = before_; }

private:
    int before_;
};

// Takes the read right of a file away (mode 000) until lifted or destroyed. Root reads whatever
// the mode, so under root this thread also gives up the capabilities that override it for the
// while: the app reads its store on this thread.
class NoReadRight {
public:
    explicit NoReadRight(QString path);
    ~NoReadRight() { lift(); }
    NoReadRight(const NoReadRight&) = delete;
    NoReadRight& operator=(const NoReadRight&) = delete;

    // Whether an open for reading is refused now.
    bool inForce() const;
    void lift();

private:
    QString path_;
    bool active_ = false;
    bool capsDropped_ = false;
    quint32 effective_[2] = {0, 0};
};

// A stage on a manual clock with a view onto it, for a fixture: open the stage, build on it,
// then show the view. A frame is what a device runs: the clock's step, then the view's paint.
struct ViewedStage {
    platform::ManualClock clock;
    std::unique_ptr<platform::Stage> stage;
    std::unique_ptr<platform::StageView> view;

    void openStage(QSizeF size);
    void showView();
    void closeStage();
    void frame();
    // What the view shows, in its device pixels.
    QImage shown() const { return view->viewport()->grab().toImage(); }
};

// The largest difference of one colour channel between two pictures; 256 when their sizes
// differ.
int maxDifference(const QImage& a, const QImage& b);

// Renders the stage and writes it under the screenshots folder; returns the path. At a pixel
// ratio other than 1, what a view of the stage paints, in device pixels.
QString saveShot(platform::Stage& stage, const QString& name);
// Renders one layer alone (everything beside it and its ancestors hidden for the moment).
QString saveLayerShot(platform::DisplayObject* layer, const QString& name);

} // namespace testing_support
