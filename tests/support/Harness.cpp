/*
 * Lets tests act on a stage as a finger would, wait for real events, take away a file's read right
 * and turn the stage into pictures. Taps search the display tree from the top down and then go
 * through the stage's own hit handling. Two kinds of time are kept apart: waitUntil measures real
 * time, while drag and frame move the manual clock. Helpers that change visibility or file access
 * put it back afterwards.
 */
#include "support/Harness.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace testing_support {

void collect(platform::DisplayObject* node, std::vector<platform::DisplayObject*>& out) {
    if (auto* s = qobject_cast<platform::Sprite*>(node)) {
        // Later children lie on top, so they are visited in reverse, and a parent follows its
        // children. A root holding A and B, with C inside B, gives C, B, A, root.
        const auto& kids = s->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            collect(*it, out);
    }
    out.push_back(node);
}

platform::DisplayObject* findVisible(platform::Stage& stage, const QString& name) {
    std::vector<platform::DisplayObject*> all;
    collect(stage.root(), all);
    for (auto* o : all) {
        // A hidden object of the same name higher up is passed over, and the search goes on below
        // it.
        if (o->name() == name && o->visibleOnStage())
            return o;
    }
    return nullptr;
}

bool tap(platform::Stage& stage, const QString& name) {
    auto* o = findVisible(stage, name);
    if (!o)
        return false;
    QRectF r = o->boundingRect();
    // A sprite may have no area of its own; its natural bounds then supply the point to tap.
    if (auto* s = qobject_cast<platform::Sprite*>(o); s && r.isEmpty())
        r = s->naturalBounds();
    stage.tapAt(o->mapToScene(r.center()));
    return true;
}

void drag(platform::Stage& stage, platform::ManualClock& clock, QPointF from, QPointF to, int steps,
          int msPerStep, bool release) {
    stage.pointerDown(from);
    // Time moves before each move, so code that measures speed sees it pass. From 0 to 100 in 10
    // steps of 16 ms, the pointer visits 10, 20 and so on up to 100, in 160 ms.
    for (int i = 1; i <= steps; ++i) {
        clock.advance(msPerStep);
        stage.pointerMove(from + (to - from) * (double(i) / steps));
    }
    if (release)
        stage.pointerUp(to);
}

namespace {
// The calling thread's capability sets (the raw call: pid 0 names this thread).
bool threadCaps(__user_cap_data_struct data[2], bool set) {
    // Version 3 of this interface splits each 64-bit set into two 32-bit words, hence the array of
    // two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}
} // namespace

NoReadRight::NoReadRight(QString path) : path_(std::move(path)) {
    if (!QFile::setPermissions(path_, QFileDevice::Permissions()))
        return;
    active_ = true;
    __user_cap_data_struct caps[2]{};
    // For other users the file mode is enough. If the sets can't be read, nothing is dropped and
    // lift has only the mode to restore.
    if (geteuid() != 0 || !threadCaps(caps, false))
        return;
    effective_[0] = caps[0].effective;
    effective_[1] = caps[1].effective;
    // Only the effective set is reduced. The permitted set keeps both rights, without which lift
    // could not raise them again.
    caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    capsDropped_ = threadCaps(caps, true);
}

// Tries a real open instead of trusting the flags, since dropping the capabilities can fail. A
// missing file fails with another error and gives false.
bool NoReadRight::inForce() const {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
    if (fd < 0)
        return errno == EACCES;
    ::close(fd);
    return false;
}

// Both flags are cleared, so a second call, such as the destructor's, does nothing. The file ends
// up readable and writable by its owner, whatever its mode was before.
void NoReadRight::lift() {
    if (capsDropped_) {
        __user_cap_data_struct caps[2]{};
        if (threadCaps(caps, false)) {
            caps[0].effective = effective_[0];
            caps[1].effective = effective_[1];
            threadCaps(caps, true);
        }
        capsDropped_ = false;
    }
    if (active_)
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    active_ = false;
}

bool waitUntil(const std::function<bool()>& predicate, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    // The predicate is tested before the time, so one that already holds succeeds without running
    // any events.
    while (!predicate()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Outside a running event loop, processEvents leaves deleteLater objects alive; without
        // this line, counts of live request objects would not fall.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void ViewedStage::openStage(QSizeF size) {
    platform::Clock::install(&clock);
    stage = std::make_unique<platform::Stage>(size);
}

void ViewedStage::showView() {
    view = std::make_unique<platform::StageView>(stage.get());
    view->show();
    frame();
}

// The view goes before the stage it shows. Call this before the struct is destroyed, because the
// installed clock is one of its members.
void ViewedStage::closeStage() {
    view.reset();
    stage.reset();
    platform::Clock::install(nullptr);
}

void ViewedStage::frame() {
    clock.advance(platform::Stage::FRAME_MS);
    QCoreApplication::processEvents();
    // Paints at once instead of queueing an update, so the frame is complete on return. A view
    // must exist by now.
    view->viewport()->repaint();
}

int maxDifference(const QImage& a, const QImage& b) {
    // One more than the largest possible channel difference, so no tolerance up to 255 accepts
    // pictures of different sizes.
    if (a.size() != b.size())
        return 256;
    // Both pictures get the same four-byte pixels, so rows can be read as QRgb; alpha is not
    // compared. Colours (10, 20, 30) and (12, 20, 25) differ by 5.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            worst = std::max({worst, std::abs(qRed(p[col]) - qRed(q[col])),
                              std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return worst;
}

QString saveShot(platform::Stage& stage, const QString& name) {
    const QString dir = QStringLiteral(SELVIRA_SHOTS_DIR);
    QDir().mkpath(dir);
    const qreal dpr = qGuiApp->devicePixelRatio();
    if (dpr == 1) {
        const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
        stage.grabImage().save(path);
        return path;
    }
    // At another pixel ratio, the device pixels a view paints, as on a phone.
    const QString tag = QStringLiteral("@%1").arg(dpr);
    const QString path = dir + QLatin1Char('/') + name + (name.contains(tag) ? QString() : tag) +
                         QStringLiteral(".png");
    platform::StageView view(&stage);
    view.viewport()->grab().save(path);
    return path;
}

QString saveLayerShot(platform::DisplayObject* layer, const QString& name) {
    if (!layer || !layer->stage())
        return {};
    // Going up from the layer, each level's siblings are hidden and their former state noted, so
    // those that were hidden before stay hidden after the picture.
    std::vector<std::pair<platform::DisplayObject*, bool>> hidden;
    for (platform::DisplayObject* node = layer; node->parentObject(); node = node->parentObject()) {
        auto* parent = qobject_cast<platform::Sprite*>(node->parentObject());
        if (!parent)
            continue;
        for (auto* sibling : parent->children()) {
            if (sibling != node) {
                hidden.emplace_back(sibling, sibling->isVisible());
                sibling->setVisible(false);
            }
        }
    }
    const bool wasVisible = layer->isVisible();
    layer->setVisible(true);
    const QString path = saveShot(*layer->stage(), name);
    layer->setVisible(wasVisible);
    for (auto& [o, v] : hidden)
        o->setVisible(v);
    return path;
}

} // namespace testing_support
