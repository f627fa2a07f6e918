/*
 * Runs the app at one window size inside a test harness and prints a timing line per scenario.
 * runFrames() builds a Run, whose run() stores a returning user's data, starts the app, checks the
 * view's pixels, measures the floor and then plays the scenarios in a fixed order. Each scenario
 * leaves the app on the screen the next one needs, so the first failure ends the chain. Input and
 * clock steps go through frame(), which logs its figures in frames_; report() reads that log and
 * empties it.
 */
#include "bench_frames.h"

#include "StartProject.h"
#include "component/ScrollList/ScrollList.h"
#include "events/NavigationEvent.h"
#include "platform/DevicePicture.h"
#include "platform/Tween.h"
#include "screens/CardBackList.h"
#include "screens/CardConfirmation.h"
#include "screens/CardSelect.h"
#include "screens/DailyBonus.h"
#include "screens/DailyBonusList.h"
#include "screens/FalList.h"
#include "screens/FalOku.h"
#include "screens/FalOkuList.h"
#include "screens/Welcome.h"
#include "screens/list/TarotCardListClip.h"
#include "screens/native/Alert.h"
#include "screens/native/AlertDialog.h"
#include "support/AppHarness.h"
#include "user/User.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineF>
#include <QPainter>
#include <QPixmap>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace bench {
namespace {

using testing_support::AppHarness;

// Written to the store folder and also used as the key of the balance on the harness's server, so
// both places must keep using the same value.
const QString kDeviceId = QStringLiteral("5B0E2C1A-7D44-4E8B-9A61-2F3C4D5E6F70");

// A reading record as the sending screen writes it, sent `ago` seconds before the server's
// now.
QJsonObject record(AppHarness& h, const QString& acilim, int falId, const QString& cards,
                   qint64 ago, const QString& yorum, int commentId = 0) {
    const QDateTime sent = h.server().now().addSecs(-ago);
    // The id is this moment in milliseconds as text, so two records with the same `ago` would
    // share an id.
    const qint64 start = sent.toMSecsSinceEpoch();
    return QJsonObject{{"startTime", double(start)},
                       {"time", 1200},
                       {"id", QString::number(start)},
                       {"date", sent.date().toString("yyyy-MM-dd")},
                       {"fal_id", falId},
                       {"cardList", cards},
                       {"acilim", acilim},
                       {"commentId", commentId},
                       {"yorum", yorum},
                       {"okundu", "0"},
                       {"webComment", "0"}};
}

// The stored readings: a reader's interpreted reading first, then a mix of every kind, some
// still waiting; fifty in all.
QJsonArray readings(AppHarness& h) {
    // Its 90000 seconds fall between the 87000 of i = 24 and the 90600 of i = 25 in the loop
    // below, so its id stays distinct.
    QJsonArray fal{record(h, "Vuro", 3, "-48,12,63", 90000, "1", 12)};
    const struct {
        const char* acilim;
        int falId;
        const char* cards;
    } kinds[] = {{"Günlük", 1, "-17"},
                 {"Aşk", 2, "22,-3,51,14,-37,65"},
                 {"Para", 2, "5,-9,33,41,-60"},
                 {"Duzovi", 3, "7,-21,70"},
                 {"Kariyer", 2, "1,2,-3,4,5,6,7"}};
    // Together with the record above this makes fifty. homeList() checks for exactly that number,
    // so the two must change together.
    for (int i = 1; i < 50; ++i) {
        const auto& k = kinds[i % std::size(kinds)];
        // The kinds rotate by i % 5, so i = 1 starts at the second row. Each i divisible by 3 gets
        // yorum "0": 3, 6 and so on up to 48, sixteen records.
        fal.append(record(h, k.acilim, k.falId, k.cards, 600 + 3600 * i, i % 3 ? "1" : "0"));
    }
    return fal;
}

// Nearest-rank percentile: the result is a measured value, not one interpolated between two. For
// 120 values and p = 0.99 the rank is ceil(118.8) = 119, which is the second largest. The vector
// is taken by value because sorting must not disturb the caller's frame order. An empty list gives
// 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t rank = size_t(std::ceil(p * double(v.size())));
    // Ranks count from 1. The clamp keeps p = 0 from indexing before the first value.
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

// The device pixels a window of this size paints at the app's pixel ratio, as "1080x1920", with
// "@3" after it when the ratio is not 1.
QString deviceTag(QSize size) {
    // A 360x640 window at ratio 3 gives "1080x1920@3". Reading the ratio needs the application
    // object to exist already.
    const qreal dpr = qGuiApp->devicePixelRatio();
    const QSize px = (QSizeF(size) * dpr).toSize();
    QString tag = QStringLiteral("%1x%2").arg(px.width()).arg(px.height());
    if (dpr != 1)
        tag += QStringLiteral("@%1").arg(dpr);
    return tag;
}

// Counts the paints that reach the view's viewport.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        // The filter sees the event before the viewport handles it; returning false lets the paint
        // go ahead.
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One run of all scenarios at one window size. The harness, the view, the measured floor and the
// frame log are shared by the scenario methods, so these are not independent of each other.
class Run {
public:
    Run(QSize size, int frames, const QString& shotsDir, bool trace)
        : size_(size), tag_(deviceTag(size).toLatin1()), want_(frames), shotsDir_(shotsDir),
          trace_(trace), h_(QSizeF(size)) {}

    bool run(const QElapsedTimer& sinceMain);

private:
    // One frame: the input of this frame, one step of the clock (the stage's frame: tweens and
    // timers), then the event loop and the viewport's paint, as on a device.
    double frame(const std::function<void()>& input = {}) {
        // Taken as a copy: the later read is compared with it, and the difference needs the totals
        // from before the frame.
        const platform::PicturesDrawn drawnBefore = platform::picturesDrawn();
        QElapsedTimer t;
        t.start();
        // The input runs inside the timed span, so the cost of the app's handlers counts towards
        // the frame.
        if (input)
            input();
        h_.clock().advance(platform::Stage::FRAME_MS);
        // Only paints from the event loop are counted here. If none came, the repaint below forces
        // one at once, so a frame in which nothing was marked dirty still includes a paint and
        // stays comparable with the others.
        const int before = counter_.paints;
        QCoreApplication::processEvents();
        if (counter_.paints == before)
            view_->viewport()->repaint();
        const double ms = t.nsecsElapsed() / 1e6;
        const platform::PicturesDrawn& drawn = platform::picturesDrawn();
        frames_.push_back({ms, drawn.count - drawnBefore.count, drawn.pixels - drawnBefore.pixels});
        return ms;
    }
    // Frames until the motion ends; once enough are counted, the rest only steps the clock.
    void glide(std::vector<double>& ms, const std::function<bool()>& moving) {
        // The motion is always run to its end, even when enough frames are counted, so that the
        // next step starts from rest. `moving` must turn false as the clock advances, since the
        // loop has no other exit.
        while (moving()) {
            if (int(ms.size()) < want_)
                ms.push_back(frame());
            else
                h_.clock().advance(platform::Stage::FRAME_MS);
        }
    }
    // Whether the view's picture has the device pixels of the window at the app's pixel ratio.
    bool paintsDevicePixels() {
        // Both values are compared, because size alone does not tell how the picture maps to the
        // window. For 360x640 at ratio 3 the grab must be 1080x1920 with a ratio of 3.
        const QPixmap shown = view_->viewport()->grab();
        const qreal dpr = qGuiApp->devicePixelRatio();
        return shown.devicePixelRatio() == dpr && shown.size() == (QSizeF(size_) * dpr).toSize();
    }
    // Time to blit one finished full-screen picture, device pixel to device pixel: the floor of
    // any frame.
    double floorMs();
    // Call it directly after the scenario it reports: it takes the tail of frames_ and then clears
    // the log.
    void report(const char* scenario, const std::vector<double>& ms) {
        std::printf("frames %s %s p50_ms=%.3f p99_ms=%.3f floor_ms=%.3f\n", scenario,
                    tag_.constData(), percentile(ms, 0.5), percentile(ms, 0.99), floor_);
        // The scenario's frames are the last ones measured.
        if (trace_) {
            // The log can hold frames from before the scenario, such as the warm-up frame in
            // run(). With 121 logged and 120 measured, first is 1. The min() keeps the unsigned
            // subtraction from wrapping.
            const size_t first = frames_.size() - std::min(frames_.size(), ms.size());
            for (size_t i = first; i < frames_.size(); ++i) {
                const Traced& f = frames_[i];
                std::printf("trace %s %s frame=%zu ms=%.3f x_floor=%.1f pictures=%d kpx=%lld\n",
                            scenario, tag_.constData(), i - first, f.ms, f.ms / floor_, f.pictures,
                            f.pixels / 1000);
            }
        }
        // Cleared without trace as well, so that the log does not grow from scenario to scenario.
        frames_.clear();
        std::fflush(stdout);
        // mkpath() also succeeds when the folder already exists, so each report can call it again.
        if (!shotsDir_.isEmpty() && QDir().mkpath(shotsDir_)) {
            view_->viewport()->grab().save(
                QStringLiteral("%1/%2-%3.png").arg(shotsDir_, scenario, tag_));
        }
    }
    // Returns false so that callers can write `return fail(...)` or `condition || fail(...)`. The
    // visible layers in the message show where the app was when the scenario gave up.
    bool fail(const char* what) {
        std::fprintf(stderr, "%s: %s (visible: %s)\n", tag_.constData(), what,
                     qPrintable(h_.visibleLayers().join(QLatin1Char(','))));
        return false;
    }

    // A drag across the list's window, a throw on release and the glide until it stops, up
    // and down in turn.
    std::vector<double> scroll(ScrollList* list);
    // A tween that this step starts, every frame until it ends.
    std::vector<double> motion(const std::function<void()>& start,
                               const std::function<bool()>& moving);

    bool bonusList();
    bool homeList();
    bool dialogFade();
    bool readingScroll();
    bool cardScreens();
    void everyScreenOnce();

    QSize size_;
    QByteArray tag_;
    int want_;
    QString shotsDir_;
    bool trace_;
    // Declared before view_ and therefore destroyed after it: the view shows this harness's stage,
    // and run() may return early with the view still alive.
    AppHarness h_;
    std::unique_ptr<platform::StageView> view_;
    PaintCounter counter_;
    // Set once in run(), before the first report(), which prints it and divides by it in the trace
    // lines.
    double floor_ = 0;
    // Every measured frame since the last report: its time and the finished pictures it drew.
    struct Traced {
        double ms;
        int pictures;
        qint64 pixels;
    };
    std::vector<Traced> frames_;
};

double Run::floorMs() {
    // The view's picture in its device pixels, copied one to one.
    QPixmap picture = view_->viewport()->grab();
    // Without this a picture with ratio 3 would be drawn at a third of its size, and the figure
    // would measure scaling instead of a plain copy.
    picture.setDevicePixelRatio(1);
    QImage target(picture.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        QPainter p(&target);
        p.drawPixmap(0, 0, picture);
        // Ended before the timer is read, so that the painter's closing work belongs to the
        // measured time.
        p.end();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return percentile(ms, 0.5);
}

// Returns the frame times, or an empty list when the content has no parent item or never moved;
// the callers take empty as failure.
std::vector<double> Run::scroll(ScrollList* list) {
    std::vector<double> ms;
    auto* content = list->content();
    auto* mask = content ? content->parentObject() : nullptr;
    if (!mask)
        return ms;
    // Mapped to the scene because the pointer calls on the stage take points there, while the
    // list's window is in the mask's own coordinates.
    const QRectF window = mask->mapRectToScene(list->window());
    // The drag runs between 80% and 20% of the window's height: 60% in 20 frames, so 30 units per
    // frame in a window 1000 high.
    const QPointF low(window.center().x(), window.top() + window.height() * 0.8);
    const QPointF high(window.center().x(), window.top() + window.height() * 0.2);
    const int steps = 20;
    const double startY = content->y();
    bool moved = false;
    // The count is tested only between drags, so a drag is always released and its glide finished.
    // The result can therefore hold more than want_ frames. Alternating directions brings the list
    // back instead of pushing it against one end.
    for (bool up = true; int(ms.size()) < want_; up = !up) {
        const QPointF from = up ? low : high;
        const QPointF to = up ? high : low;
        for (int i = 1; i <= steps; ++i) {
            ms.push_back(frame([&] {
                // The press shares a frame with the first move, and the release shares one with
                // the last, so there is no idle frame between moving and letting go.
                if (i == 1)
                    h_.stage().pointerDown(from);
                h_.stage().pointerMove(from + (to - from) * (double(i) / steps));
                if (i == steps)
                    h_.stage().pointerUp(to);
            }));
            // Checked after each drag frame, because a drag up followed by one down may bring the
            // content back to startY by the end.
            moved = moved || content->y() != startY;
        }
        // The glide after the release is recognised as a tween on the content item.
        glide(ms, [&] { return platform::Tween::isTweening(content); });
    }
    // A list that stands still would give low times that say nothing about scrolling, so they are
    // dropped.
    if (!moved)
        ms.clear();
    return ms;
}

// Repeats the motion until enough frames are measured. `start` is therefore called again from the
// state in which the previous round ended, and must be able to begin the motion anew from there.
std::vector<double> Run::motion(const std::function<void()>& start,
                                const std::function<bool()>& moving) {
    std::vector<double> ms;
    while (int(ms.size()) < want_) {
        ms.push_back(frame(start));
        // The motion must still be running after its first frame. Otherwise the loop would collect
        // idle frames, so an empty list reports the failure.
        if (!moving())
            return {};
        glide(ms, moving);
    }
    return ms;
}

bool Run::bonusList() {
    if (!h_.visible(QStringLiteral("DailyBonus")))
        return fail("no daily bonus at start");
    // Works on the screen that start-up opened: the stored record run() writes is dated yesterday,
    // which makes a gift due today.
    const auto ms = scroll(h_.app()->screenBonus->list()->scroller());
    if (ms.empty())
        return fail("the bonus list did not move");
    report("bonus-list", ms);
    // Take the gift; the home screen follows.
    h_.tap(QStringLiteral("bonus_btn"));
    h_.settle();
    // The dialog is confirmed only if it appears, so the way to the home screen works with or
    // without it.
    if (h_.visible(QStringLiteral("AlertDialog")))
        h_.tap(QStringLiteral("yes_btn"));
    // Steps the clock without frame(), so this passage enters neither the log nor the figures.
    h_.advance(1000);
    return h_.visible(QStringLiteral("Welcome")) || fail("no home screen after the gift");
}

bool Run::homeList() {
    auto* home = h_.app()->screenWelcome;
    // The exact count shows that the stored records all reached the list, so runs are compared
    // over the same number of rows.
    if (!home->falList() || home->falList()->rows().size() != 50)
        return fail("the home screen does not list fifty readings");
    const auto ms = scroll(home->falList()->scrollList());
    if (ms.empty())
        return fail("the home list did not move");
    report("home-list-scroll", ms);
    return true;
}

bool Run::dialogFade() {
    Alert::showYesNo(QStringLiteral("Kredin Yetersiz"),
                     QStringLiteral("Maalesef kredin yetersiz görünüyor. Şimdi kredi kazanmak "
                                    "ister misin?"),
                     QStringLiteral("Kredi Kazan"), QStringLiteral("Kapat"));
    auto* dialog = h_.app()->screenAlertDialog;
    const auto ms = motion(
        [&] {
            // After a round the dialog stands at alpha 1, and a tween from 1 to 1 would change
            // nothing. The reset lets motion() repeat the fade without closing the dialog.
            dialog->setAlpha(0);
            platform::Tween::to(dialog, 0.3, {{"alpha", 1.0}}, QEasingCurve::Linear);
        },
        [&] { return platform::Tween::isTweening(dialog); });
    if (ms.empty())
        return fail("the dialog did not fade in");
    report("dialog-fade", ms);
    // Closed again because the following scenario needs the screens below it.
    h_.tap(QStringLiteral("no_btn"));
    return !h_.visible(QStringLiteral("AlertDialog")) || fail("the dialog stays");
}

bool Run::readingScroll() {
    // The event raised next carries only the name of its target, so the reading is chosen
    // beforehand.
    User::FAL_ID = 0;
    raiseNavigation(h_.app(), QStringLiteral("FalReadStart"));
    if (!h_.visible(QStringLiteral("FalOku")))
        return fail("no reading view");
    h_.tap(QStringLiteral("buyutec_btn"));
    h_.tap(QStringLiteral("buyutec_btn"));
    auto* list = h_.app()->screenFalOku->list()->scrollList();
    // A missing list is turned into an empty result and so reported like one that does not scroll.
    const auto ms = list ? scroll(list) : std::vector<double>{};
    if (ms.empty())
        return fail("the reading did not scroll");
    report("reading-scroll", ms);
    // This button is the way out of the reading; cardScreens() begins at the home screen.
    h_.tap(QStringLiteral("share_btn"));
    h_.advance(500);
    return h_.visible(QStringLiteral("Welcome")) || fail("no home screen after the reading");
}

bool Run::cardScreens() {
    h_.tap(QStringLiteral("fal_btn"));
    if (!h_.visible(QStringLiteral("FalciSec")))
        return fail("no reading-kind menu");
    h_.tap(QStringLiteral("Falci"));
    auto* cards = h_.app()->screenCard;
    if (!h_.visible(QStringLiteral("CardSelect")) || !cards->grid()->isVisible())
        return fail("no card grid");
    // An open dialog would lie over the cards and take the taps meant for them.
    if (h_.visible(QStringLiteral("AlertDialog")))
        h_.tap(QStringLiteral("yes_btn"));
    auto* grid = cards->grid();

    // The cards move in separate tweens, so a round lasts until the last of them has stopped.
    const auto shuffle = motion([&] { h_.tap(QStringLiteral("karistir_btn")); },
                                [&] {
                                    for (auto* c : grid->clips())
                                        if (platform::Tween::isTweening(c))
                                            return true;
                                    return false;
                                });
    if (shuffle.empty())
        return fail("the cards did not shuffle");
    report("card-shuffle", shuffle);

    // The card in a slot of the top row, wherever the shuffle put the one dealt there.
    auto tapSlot = [&](int slot) {
        // After a shuffle the order of clips() no longer tells the slots, so the card is found by
        // position. Half a unit of tolerance absorbs rounding left by the tweens. The cards must
        // be at rest; with none at the slot, nothing is tapped.
        const QPointF at = grid->slotPosition(slot);
        for (auto* c : grid->clips()) {
            if (QLineF(c->pos(), at).length() < 0.5) {
                h_.stage().tapAt(c->mapToScene(c->naturalBounds().center()));
                return;
            }
        }
    };
    // Two cards drawn; the third completes the reading and the panel slides in. Taking it
    // back hides the panel for the next slide.
    tapSlot(0);
    tapSlot(1);
    auto* panel = cards->confirmation();
    const auto slide = motion(
        [&] {
            // The first round finds the panel hidden and taps once. Later rounds tap twice within
            // one timed frame, so that frame also carries the cost of taking the card back.
            if (panel->isVisible())
                tapSlot(2);
            tapSlot(2);
        },
        [&] { return platform::Tween::isTweening(panel); });
    if (slide.empty())
        return fail("the panel did not slide in");
    report("confirm-slide", slide);
    // motion() ends with three cards drawn. Giving all of them back hides the panel, which would
    // otherwise be on screen during the grid scroll.
    for (int slot : {2, 1, 0})
        tapSlot(slot);
    if (panel->isVisible())
        return fail("the panel stays");

    const auto ms = scroll(grid->scroller());
    if (ms.empty())
        return fail("the card grid did not move");
    report("card-grid-scroll", ms);
    return true;
}

// Runs after the scenarios and before the peak memory is read, so that the peak covers a paint of
// each layer, including those no scenario opened.
void Run::everyScreenOnce() {
    for (auto* layer : h_.app()->children()) {
        // Restored afterwards, so each layer is painted together with just those that were already
        // visible.
        const bool was = layer->isVisible();
        layer->setVisible(true);
        frame();
        layer->setVisible(was);
    }
}

bool Run::run(const QElapsedTimer& sinceMain) {
    // A returning user with fifty readings, a balance on the server and yesterday's gift
    // taken: start-up shows today's gift, then the home screen.
    QFile id(h_.storeDir() + QStringLiteral("/device-id"));
    // The file and the server's entry for this id must be in place before h_.start(), which sets
    // off the registration.
    if (!id.open(QIODevice::WriteOnly))
        return fail("no store folder");
    id.write(kDeviceId.toLatin1());
    id.close();
    h_.server().state().device(kDeviceId).balance = 300;
    h_.server().state().settings.interstitialChance = 0;
    const QString today = h_.server().now().date().toString("yyyy-MM-dd");
    const QString yesterday = h_.server().now().date().addDays(-1).toString("yyyy-MM-dd");
    // The gift record "2;" plus yesterday becomes 3 in dailyBonusCount(), and welcomeStart() then
    // opens the gift screen. The profile code is not "0", the value that leads to the profile
    // form.
    h_.writeStore(QJsonObject{{"user_profile", "0;0;0;0"},
                              {"user_sendProfile", "G111"},
                              {"user_dailyBonus", "2;" + yesterday},
                              {"user_reklam", today},
                              {"user_fal", readings(h_)}});

    h_.start();
    view_ = std::make_unique<platform::StageView>(&h_.stage());
    // Installed before show(), so that the very first paint is counted.
    view_->viewport()->installEventFilter(&counter_);
    view_->show();
    // The window is exposed through the event loop; its first paint may come with it.
    QCoreApplication::processEvents();
    if (counter_.paints == 0)
        view_->viewport()->repaint();
    std::printf("start-to-first-frame %s ms=%.2f\n", tag_.constData(),
                sinceMain.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    if (counter_.paints == 0)
        return fail("the view does not paint");
    // Checked before anything is measured, since figures for another number of pixels would carry
    // a wrong tag.
    if (!paintsDevicePixels())
        return fail("the view does not paint in the app's device pixels");
    if (!h_.waitStarted())
        return fail("start-up did not finish");
    // A warm-up frame that belongs to no scenario; report() leaves it out of the first trace.
    frame();
    floor_ = floorMs();

    const bool ok = bonusList() && homeList() && dialogFade() && readingScroll() && cardScreens();
    if (!ok)
        return false;
    everyScreenOnce();
    rusage use{};
    // The peak belongs to the whole process, which is why each size is run in its own. Linux gives
    // it in kilobytes, so 204800 prints as 200.0.
    getrusage(RUSAGE_SELF, &use);
    std::printf("peak-rss %s mb=%.1f\n", tag_.constData(), double(use.ru_maxrss) / 1024.0);
    std::fflush(stdout);
    view_.reset();
    return true;
}

} // namespace

bool runFrames(QSize size, int frames, const QElapsedTimer& sinceMain, const QString& shotsDir,
               bool trace) {
    // The constructor already reads the pixel ratio, so the application object must exist before
    // this call.
    Run run(size, frames, shotsDir, trace);
    return run.run(sinceMain);
}

} // namespace bench
