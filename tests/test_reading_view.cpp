// The reading view through the real app: the interpretation composed from a stored record
// for each kind, reversed faces, the zoom step, the opened mark, delete, close, the scrolling
// text and records that were stored broken.
#include "StartProject.h"
#include "component/ScrollList/ScrollList.h"
#include "screens/FalOku.h"
#include "screens/FalOkuList.h"
#include "screens/list/AcilimOkuListClip.h"
#include "screens/list/CardListClip.h"
#include "screens/list/FalOkuListClip.h"
#include "screens/list/GunlukFalOkuListClip.h"
#include "screens/native/Alert.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "support/AppHarness.h"
#include "support/ScreenSizes.h"
#include "tarot/Acilim.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"
#include "user/User.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using testing_support::AppHarness;

// An interpreted record as the sending screen writes it.
QJsonObject record(int falId, const QString& acilim, const QString& cards, int commentId = 0,
                   const QString& webComment = "0") {
    // The defaults describe a reading that is interpreted ("yorum" is "1") but not yet opened
    // ("okundu" is "0"). A webComment of "0" means no text was fetched, and the reader view then
    // shows the built-in comment numbered commentId.
    return QJsonObject{{"startTime", 1798801200000.0},
                       {"time", 600},
                       {"id", "1798801200123"},
                       {"date", "2027-01-01"},
                       {"fal_id", falId},
                       {"cardList", cards},
                       {"acilim", acilim},
                       {"commentId", commentId},
                       {"yorum", "1"},
                       {"okundu", "0"},
                       {"webComment", webComment}};
}

struct ReadingView : ::testing::Test {
    AppHarness h;

    // The screen size has to reach the harness at construction, so the derived fixture passes its
    // own through here.
    explicit ReadingView(QSizeF screen = QSizeF(640, 1136)) : h(screen) {}

    void startWith(const QJsonArray& fal) {
        // Closing the view may bring an interstitial; these tests read the view alone.
        h.server().state().settings.interstitialChance = 0;
        const QString today = h.server().now().date().toString("yyyy-MM-dd");
        h.writeStore(QJsonObject{{"user_profile", "0;0;0;0"},
                                 {"user_sendProfile", "G111"},
                                 {"user_dailyBonus", "1;" + today},
                                 {"user_reklam", today},
                                 {"user_fal", fal}});
        h.start();
        ASSERT_TRUE(h.waitStarted());
        ASSERT_TRUE(h.visible("Welcome"));
    }
    // The event carries no index: the view takes it from User::FAL_ID, which therefore has to be
    // set first.
    void open(int index) {
        User::FAL_ID = index;
        raiseNavigation(h.app(), QStringLiteral("FalReadStart"));
    }
    FalOku* view() { return h.app()->screenFalOku; }
    FalOkuList* list() { return view()->list(); }
    std::vector<FalOkuClip*> clips() { return list()->clips(); }
    // Gives null both when the number of clips isn't one and when the single clip has another
    // type, so one ASSERT_NE covers both.
    template <typename T> T* only() {
        const auto c = clips();
        return c.size() == 1 ? qobject_cast<T*>(c[0]) : nullptr;
    }
    // Reads the saved store rather than User::FAL, so a change that was made in memory but not
    // saved is noticed.
    QJsonArray stored() { return h.storedValue("user_fal").toArray(); }
    static double s() { return GeneralSettings::scaleFactor; }
    // Font pixel sizes are whole numbers while the scaled design sizes needn't be, so comparisons
    // allow a difference of 1.
    static double px(platform::TextField* f) { return f->font().pixelSize(); }
};

// A missing index, a non-object entry or a missing key yields an empty string, so a wrong list
// fails the comparison instead of crashing.
QString field(const QJsonArray& fal, int index, const char* key) {
    return fal.at(index).toObject().value(QLatin1String(key)).toString();
}

// A negative code means the card fell reversed: -12 gives the card's name followed by " (Ters)",
// while 12 gives the name alone.
QString withTers(int code) {
    return Card::name(code) + (code < 0 ? QStringLiteral(" (Ters)") : QString());
}

TEST_F(ReadingView, DailyShowsTheExplanationWhicheverWayTheCardFell) {
    startWith({record(1, "Günlük", "12"), record(1, "Günlük", "-12")});
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        open(index);
        ASSERT_TRUE(h.visible("FalOku"));
        EXPECT_TRUE(h.visible("Welcome")) << "the view covers the home screen";
        auto* clip = only<GunlukFalOkuListClip>();
        ASSERT_NE(clip, nullptr);
        // The same card upright and reversed: the name's suffix and the rotation differ between
        // the two, the explanation doesn't.
        const int code = index == 0 ? 12 : -12;
        EXPECT_EQ(clip->nameField()->text(), withTers(code));
        EXPECT_EQ(clip->explanationField()->text(), Card::explanation(12));
        // Without this, two empty texts would satisfy the comparison above.
        EXPECT_FALSE(Card::explanation(12).isEmpty());
        ASSERT_EQ(clip->faces().size(), 1);
        EXPECT_EQ(clip->faces()[0]->rotationDeg(), index == 0 ? 0 : 180);
        // The rotation sits on an outer holder and the face is its first child, which is why the
        // card id stays 12 for code -12.
        auto* face = qobject_cast<CardListClip*>(clip->faces()[0]->childAt(0));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->cardId(), 12);
        EXPECT_NEAR(face->width(), clip->clipWidth() / 2, 0.5) << "half the clip's width";
        // In this mode Qt keeps the clip as a picture in device pixels, so scrolling can move that
        // picture without painting the text again.
        EXPECT_EQ(clip->pictureCache(), QGraphicsItem::DeviceCoordinateCache);
        EXPECT_NEAR(px(clip->nameField()), 33 * s(), 1);
        EXPECT_NEAR(px(clip->explanationField()), 28 * s(), 1);
        ASSERT_TRUE(h.tap("share_btn"));
        EXPECT_FALSE(h.visible("FalOku"));
        EXPECT_TRUE(h.visible("Welcome"));
    }
}

TEST_F(ReadingView, SpreadShowsPositionNameAndMeaningPerCard) {
    struct Case {
        const char* acilim;
        QList<int> codes;
        const QStringList* positions; // nullptr: no such spread, empty position texts
    };
    // Fills the position lists that the table below points to and the loop later compares with.
    Acilim::load();
    // The number of codes sets the number of clips, from 3 to 9 here. The last row names a spread
    // without positions, which must still show its cards.
    const Case cases[] = {
        {"Aşk", {1, -2, 3, 4, 5, -78}, &Acilim::ask},
        {"Para", {23, 24, -25, 26, 27}, &Acilim::para},
        {"Dilek", {9, 8, 7, 6, -5, 4, 3, 2, 1}, &Acilim::dilek},
        {"Psikolojik", {60, 61, 62, 63, 64, -65}, &Acilim::psikolojik},
        {"Kariyer", {-30, 31, 32, 33, 34, 35, 36}, &Acilim::kariyer},
        {"Sevgi", {10, -11, 12}, nullptr},
    };
    QJsonArray fal;
    for (const Case& c : cases)
        fal.append(record(2, QString::fromUtf8(c.acilim), Card::joinCardList(c.codes)));
    startWith(fal);
    for (int k = 0; k < int(std::size(cases)); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.acilim);
        open(k);
        const auto all = clips();
        ASSERT_EQ(all.size(), size_t(c.codes.size()));
        // Starts below zero so that a first clip at y 0 passes the strict comparison.
        double lastBottom = -1;
        for (int i = 0; i < int(all.size()); ++i) {
            auto* clip = qobject_cast<AcilimOkuListClip*>(all[size_t(i)]);
            ASSERT_NE(clip, nullptr);
            const int code = c.codes[i];
            EXPECT_EQ(clip->labelField()->text(), QString::number(i + 1) + ". Kart");
            EXPECT_EQ(clip->positionField()->text(), c.positions ? c.positions->at(i) : QString());
            EXPECT_EQ(clip->nameField()->text(), withTers(code));
            // The sign picks the text: code -2 shows Card::reverse(-2) and code 3 shows
            // Card::flat(3).
            EXPECT_EQ(clip->meaningField()->text(),
                      code < 0 ? Card::reverse(code) : Card::flat(code));
            EXPECT_EQ(clip->faces()[0]->rotationDeg(), code < 0 ? 180 : 0);
            EXPECT_GT(clip->y(), lastBottom) << "stacked one under another";
            lastBottom = clip->y() + clip->clipHeight();
        }
        ASSERT_TRUE(h.tap("share_btn"));
    }
}

TEST_F(ReadingView, ReaderShowsThreeCardsAndTheRightComment) {
    // Must come before the table, which reads Falci::comment by index while it is being built.
    Falci::load();
    struct Case {
        const char* acilim;
        int commentId;
        QJsonValue webComment; // undefined: a record stored without one
        QString heading;
        QString comment;
    };
    const QString fetched = QString(520, QChar('y'));
    // The heading depends on the exact name: "vuro" in lower case gets the Duzovi heading. A
    // fetched text wins over commentId, as in the third row, where comment 7 is not shown. "0", an
    // empty text, null and a missing field fall back to the built-in comment.
    const Case cases[] = {
        {"Vuro", 7, "0", "Falcı Vuro'nın Yorumu", Falci::comment.at(7)},
        {"Duzovi", 0, "0", "Falcı Duzovi'in Yorumu", Falci::comment.at(0)},
        {"Duzovi", 7, fetched, "Falcı Duzovi'in Yorumu", fetched},
        {"vuro", 100, "0", "Falcı Duzovi'in Yorumu", Falci::comment.at(100)},
        // Without a fetched text the record still has its built-in comment.
        {"Vuro", 12, QJsonValue::Undefined, "Falcı Vuro'nın Yorumu", Falci::comment.at(12)},
        {"Vuro", 13, QJsonValue::Null, "Falcı Vuro'nın Yorumu", Falci::comment.at(13)},
        {"Duzovi", 14, "", "Falcı Duzovi'in Yorumu", Falci::comment.at(14)},
    };
    QJsonArray fal;
    for (const Case& c : cases) {
        QJsonObject r = record(3, QString::fromUtf8(c.acilim), "-5,44,78", c.commentId);
        if (c.webComment.isUndefined())
            r.remove("webComment");
        else
            r["webComment"] = c.webComment;
        fal.append(r);
    }
    startWith(fal);
    for (int k = 0; k < int(std::size(cases)); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(k);
        open(k);
        auto* clip = only<FalOkuListClip>();
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->nameFields().size(), 3);
        EXPECT_EQ(clip->nameFields()[0]->text(), withTers(-5));
        EXPECT_EQ(clip->nameFields()[1]->text(), Card::name(44));
        EXPECT_EQ(clip->nameFields()[2]->text(), Card::name(78));
        ASSERT_EQ(clip->faces().size(), 3);
        EXPECT_EQ(clip->faces()[0]->rotationDeg(), 180);
        EXPECT_EQ(clip->faces()[1]->rotationDeg(), 0);
        // The first face is turned by 180 degrees and the third isn't, so equal y values show that
        // turning leaves a face in line with the others.
        EXPECT_EQ(clip->faces()[0]->y(), clip->faces()[2]->y()) << "tops aligned";
        EXPECT_EQ(clip->headingField()->text(), c.heading);
        EXPECT_EQ(clip->commentField()->text(), c.comment);
        ASSERT_TRUE(h.tap("share_btn"));
    }
}

TEST_F(ReadingView, EveryBuildMarksTheReadingOpenedAndSaves) {
    startWith({record(1, "Günlük", "3"), record(2, "Para", "1,2,3,4,5")});
    // Opening is enough to set the mark and save; nothing is tapped before the store is read.
    open(1);
    const QJsonArray saved = stored();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(field(saved, 1, "okundu"), "1");
    EXPECT_EQ(field(saved, 0, "okundu"), "0") << "only the open one";
    // The whole list is written back on a save, so the start time must come through as a number
    // and not as text.
    EXPECT_TRUE(saved.at(1).toObject().value("startTime").isDouble()) << "types kept";

    // Zoom steps rebuild, and save again, even with nothing left to mark.
    h.writeStore(QJsonObject{});
    // The store was emptied just before, so the two records found afterwards can only come from a
    // new save.
    ASSERT_TRUE(h.tap("buyutec_btn"));
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(field(stored(), 1, "okundu"), "1");
}

TEST_F(ReadingView, ZoomStepsGoUpAndDownAndLastForTheRun) {
    startWith({record(2, "Aşk", "1,-2,3,4,5,6")});
    open(0);
    auto* zin = view()->zoomInIcon();
    auto* zout = view()->zoomOutIcon();
    EXPECT_TRUE(zin->isVisible());
    EXPECT_FALSE(zout->isVisible());
    // LARGE_SIZE is static and outlives the view, so the steps below count on this starting value.
    EXPECT_EQ(FontSettings::LARGE_SIZE, 0);

    // Scrolled down first: each step shows the text from its top again.
    auto* content = list()->content();
    testing_support::drag(h.stage(), h.clock(), QPointF(320, 700), QPointF(320, 300));
    h.advance(1500);
    // Makes sure the drag really moved the text; otherwise the check for y 0 in the loop would
    // prove nothing.
    ASSERT_LT(content->y(), -50);

    struct Step {
        int size;
        bool zoomIn;
    };
    // The size swings between 0 and 20 in steps of 10, and the icon shows where the next tap
    // leads. Size 10 therefore appears with both icons: zoom in on the way up, zoom out on the way
    // down.
    for (const Step step :
         {Step{10, true}, Step{20, false}, Step{10, false}, Step{0, true}, Step{10, true}}) {
        SCOPED_TRACE(step.size);
        ASSERT_TRUE(h.tap("buyutec_btn"));
        EXPECT_EQ(FontSettings::LARGE_SIZE, step.size);
        EXPECT_EQ(zin->isVisible(), step.zoomIn);
        EXPECT_EQ(zout->isVisible(), !step.zoomIn);
        EXPECT_EQ(content->y(), 0);
        // Fetched again on each round, because a zoom step rebuilds the clips and earlier pointers
        // no longer hold.
        auto* clip = qobject_cast<AcilimOkuListClip*>(clips().at(0));
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(px(clip->labelField()), 24 * s(), 1) << "the label never grows";
        // At step 10 the position text is 30 and the name and meaning 38 design pixels, while the
        // label stays at 24.
        EXPECT_NEAR(px(clip->positionField()), (20 + step.size) * s(), 1);
        EXPECT_NEAR(px(clip->nameField()), (28 + step.size) * s(), 1);
        EXPECT_NEAR(px(clip->meaningField()), (28 + step.size) * s(), 1);
    }
    // The loop ended at 10 on the way up, so this tap leads to 20.
    ASSERT_TRUE(h.tap("buyutec_btn"));
    ASSERT_EQ(FontSettings::LARGE_SIZE, 20);
    ASSERT_TRUE(h.tap("share_btn"));
    open(0);
    EXPECT_EQ(FontSettings::LARGE_SIZE, 20) << "kept for the next opening";
    EXPECT_TRUE(zout->isVisible());
    EXPECT_FALSE(zin->isVisible());
    auto* clip = qobject_cast<AcilimOkuListClip*>(clips().at(0));
    ASSERT_NE(clip, nullptr);
    // The base size of 28 plus the kept step of 20.
    EXPECT_NEAR(px(clip->nameField()), 48 * s(), 1);
}

TEST_F(ReadingView, DeleteAsksFirstThenRemovesAndStores) {
    startWith(
        {record(1, "Günlük", "3"), record(2, "Para", "1,2,3,4,5"), record(3, "Vuro", "1,2,3", 4)});
    // The middle record is deleted so that one before it and one after it can be checked.
    open(1);
    ASSERT_TRUE(h.tap("delete_btn"));
    ASSERT_TRUE(h.visible("AlertDialog"));
    EXPECT_EQ(Alert::title, "Uyarı");
    EXPECT_EQ(Alert::message, "Silmek istediğinize emin misiniz?");
    EXPECT_EQ(Alert::yesCaption, "Sil");
    EXPECT_EQ(Alert::noCaption, "Vazgeç");
    // Declining must leave the view open and the list unchanged, both in memory and in the store.
    ASSERT_TRUE(h.tap("no_btn"));
    EXPECT_TRUE(h.visible("FalOku"));
    EXPECT_EQ(User::FAL.size(), 3);
    EXPECT_EQ(stored().size(), 3);

    ASSERT_TRUE(h.tap("delete_btn"));
    ASSERT_TRUE(h.tap("yes_btn"));
    EXPECT_FALSE(h.visible("FalOku"));
    EXPECT_TRUE(h.visible("Welcome"));
    // The index isn't adjusted by the delete, so 1 now points at the record that was third.
    EXPECT_EQ(User::FAL_ID, 1);
    const QJsonArray saved = stored();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(field(saved, 0, "acilim"), "Günlük");
    EXPECT_EQ(field(saved, 1, "acilim"), "Vuro") << "later records move down one place";
    EXPECT_EQ(User::FAL, saved);

    // The only record left after two more deletes: an empty list.
    for (int i = 0; i < 2; ++i) {
        // Index 0 works both times, because the remaining record moves into the first place.
        open(0);
        ASSERT_TRUE(h.tap("delete_btn"));
        ASSERT_TRUE(h.tap("yes_btn"));
    }
    EXPECT_TRUE(User::FAL.isEmpty());
    // Checked separately, since toArray() also gives an empty array when the value is missing
    // altogether.
    EXPECT_TRUE(h.storedValue("user_fal").isArray());
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(ReadingView, ShortTextDoesNotScrollLongTextDoes) {
    startWith({record(3, "Vuro", "1,2,3", 0, "Kısa bir yorum."), record(1, "Günlük", "8")});
    open(0);
    ASSERT_NE(list()->scrollList(), nullptr);
    const double win = list()->scrollList()->window().height();
    // Even a one-line comment gets a content height close to the window's: the window less 30
    // design pixels.
    EXPECT_NEAR(list()->contentHeight(), win - 30 * s(), 1);
    auto* content = list()->content();
    testing_support::drag(h.stage(), h.clock(), QPointF(320, 700), QPointF(320, 300));
    // Twice as long as the wait after the long text's drag, so that content pulled off its place
    // has time to return.
    h.advance(3000);
    EXPECT_EQ(content->y(), 0) << "back at the top";
    ASSERT_TRUE(h.tap("share_btn"));

    open(1);
    // Shows that this text really is taller than the window, which the scroll check depends on.
    EXPECT_GT(list()->contentHeight(), win);
    testing_support::drag(h.stage(), h.clock(), QPointF(320, 700), QPointF(320, 300));
    h.advance(1500);
    EXPECT_LT(content->y(), -50);
    // A new opening starts from the top.
    ASSERT_TRUE(h.tap("share_btn"));
    open(1);
    EXPECT_EQ(content->y(), 0);
}

TEST_F(ReadingView, BrokenRecordsShowEmptyEntries) {
    struct Case {
        const char* what;
        QJsonValue entry;
        int clips;
        QString firstName; // of the first clip
    };
    QJsonObject noFields;
    QJsonObject textKind = record(1, "Günlük", "14");
    // The kind is stored as text here and must still choose the daily view.
    textKind["fal_id"] = "1";
    QJsonObject noCards = record(2, "Aşk", "");
    noCards.remove("cardList");
    QJsonObject numberCards = record(1, "Günlük", "");
    // A bare number in place of the list text is read as a single card, here card 9.
    numberCards["cardList"] = 9;
    QJsonObject noComment = record(3, "Vuro", "4");
    noComment.remove("webComment");
    // With no fetched text and a commentId of 500 neither source has a comment, so the field is
    // expected to be empty.
    noComment["commentId"] = 500;
    // The order matters: rows 5, 8 and 9 are addressed by position further down, so a row added
    // before them means changing those numbers.
    const Case cases[] = {
        {"card code out of range", record(1, "Günlük", "99"), 1, ""},
        {"card code zero", record(1, "Günlük", "0"), 1, ""},
        {"card code not a number", record(2, "Aşk", "abc,-3"), 2, ""},
        {"spread of no cards", noCards, 0, ""},
        {"reader with one card", record(3, "Vuro", "4"), 1, Card::name(4)},
        {"reader without comment", noComment, 1, Card::name(4)},
        {"kind as text", textKind, 1, Card::name(14)},
        {"card list as a number", numberCards, 1, Card::name(9)},
        {"no fields at all", noFields, 1, ""},
        {"not a record", QJsonValue("junk"), 1, ""},
    };
    QJsonArray fal;
    for (const Case& c : cases)
        fal.append(c.entry);
    startWith(fal);
    for (int k = 0; k < int(std::size(cases)); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        open(k);
        ASSERT_TRUE(h.visible("FalOku"));
        const auto all = clips();
        ASSERT_EQ(all.size(), size_t(c.clips));
        // A spread without cards has no clips. The cast of a null pointer gives null, so none of
        // the three branches runs for it.
        if (auto* d = qobject_cast<GunlukFalOkuListClip*>(all.empty() ? nullptr : all[0])) {
            EXPECT_EQ(d->nameField()->text(), c.firstName);
            if (c.firstName.isEmpty()) {
                EXPECT_TRUE(d->explanationField()->text().isEmpty());
            }
        } else if (auto* a = qobject_cast<AcilimOkuListClip*>(all.empty() ? nullptr : all[0])) {
            EXPECT_EQ(a->nameField()->text(), c.firstName);
            EXPECT_TRUE(a->meaningField()->text().isEmpty());
            // The unreadable first code becomes an empty entry and doesn't swallow the next one:
            // -3 still shows its name. Index 1 exists because the row asks for two clips.
            EXPECT_EQ(qobject_cast<AcilimOkuListClip*>(all[1])->nameField()->text(), withTers(-3));
        } else if (auto* r = qobject_cast<FalOkuListClip*>(all.empty() ? nullptr : all[0])) {
            EXPECT_EQ(r->nameFields()[0]->text(), c.firstName);
            EXPECT_TRUE(r->nameFields()[1]->text().isEmpty());
            EXPECT_TRUE(r->nameFields()[2]->text().isEmpty());
            // Row 4 is also a reader record but has commentId 0, which is a real built-in comment,
            // so it is left out here.
            if (k == 5 || k >= 8) {
                EXPECT_TRUE(r->commentField()->text().isEmpty());
            }
        }
        ASSERT_TRUE(h.tap("share_btn"));
    }
    // A record is never made out of what was not one.
    EXPECT_EQ(stored().at(int(std::size(cases)) - 1), QJsonValue("junk"));
    // Opening adds the mark to an empty object and nothing else; no default fields are filled in.
    EXPECT_EQ(stored().at(8).toObject(), (QJsonObject{{"okundu", "1"}}));

    // An index past the end opens an empty reading and deletes nothing.
    open(int(fal.size()) + 3);
    ASSERT_TRUE(h.visible("FalOku"));
    ASSERT_TRUE(h.tap("delete_btn"));
    ASSERT_TRUE(h.tap("yes_btn"));
    EXPECT_EQ(User::FAL.size(), fal.size());
    EXPECT_FALSE(h.visible("FalOku"));
}

using Size = testing_support::ScreenSize;

class ReadingViewShots : public ReadingView, public ::testing::WithParamInterface<Size> {
public:
    // GetParam() can be used this early because gtest sets the parameter before it constructs the
    // fixture.
    ReadingViewShots() : ReadingView(GetParam().size) {}
};

TEST_P(ReadingViewShots, DailySpreadAndReader) {
    const QString tag = GetParam().tag;
    // Each record includes at least one reversed card, so turned faces are measured and pictured
    // in all three layouts.
    startWith({record(1, "Günlük", "-17"), record(2, "Aşk", "22,-3,51,14,-37,65"),
               record(3, "Vuro", "-48,12,63", 12)});
    const char* names[] = {"read-daily-", "read-spread-", "read-reader-"};
    for (int k = 0; k < 3; ++k) {
        open(k);
        // Nothing drawn past the panel's sides.
        for (auto* clip : clips()) {
            // The children's bounds are mapped to the scene, so rotation and nesting are included
            // when they are compared with the screen's width.
            const QRectF r = clip->mapRectToScene(clip->childrenBoundingRect());
            EXPECT_GE(r.left(), 0);
            EXPECT_LE(r.right(), GetParam().size.width());
        }
        h.shot(names[k] + tag);
        // The reader comes last on purpose: the text step outlasts the view, so enlarging earlier
        // would change the pictures that follow.
        if (k == 2) {
            // The largest text step: the name boxes grow with their names.
            ASSERT_TRUE(h.tap("buyutec_btn"));
            // Two taps from the starting size lead through 10 to 20, the largest step.
            ASSERT_TRUE(h.tap("buyutec_btn"));
            h.shot("read-reader-largest-" + tag);
        }
        ASSERT_TRUE(h.tap("share_btn"));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadingViewShots, testing_support::screenSizes(),
                         testing_support::screenSizeName);

} // namespace
