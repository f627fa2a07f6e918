/*
 * Sends the chosen cards as a reading and stores the accepted reading on the device. updateData
 * copies the selection into a shared Sending; from there a chain of requests runs: balance first,
 * then a fetched comment for some readings, then the reading itself. Each step hands the same
 * SendingPtr to the next through its callbacks, so sendings that overlap share the panel, the
 * user's data and the list of given comments, but not their own texts or cost. A registered
 * reading ends in sendDataSuccess, a failed one in phpError and hataOlustu, and both ends bring up
 * the panel.
 */
#include "screens/CardSendSuccess.h"

#include "analytics/AnalyticsHelper.h"
#include "data/Profile_db.h"
#include "events/NavigationEvent.h"
#include "net/service/PhpData.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "screens/ScreenButton.h"
#include "screens/native/Alert.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"
#include "user/User.h"
#include "utils/AppSharedObject.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"
#include "utils/FormatUtil.h"
#include "utils/TimeUtil.h"

#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>

namespace {

// Each answer handler here tests for this text before reading the answer as data; a match raises
// BakimStart and the chain goes no further.
const QString kMaintenance = QStringLiteral("r=x");
const QString kCloseButton = QStringLiteral("cardSendSuccessClose_btn");

constexpr unsigned kInfoColor = 0x333333;

} // namespace

CardSendSuccess::CardSendSuccess() {
    setName(QStringLiteral("CardSendSuccess"));
}

// Depends on its arguments alone. Any mode other than 1 and 2 lands in the last branch, where the
// exact name "Vuro" picks one set of texts and every other name, an empty one too, gets the other.
CardSendSuccess::Sending CardSendSuccess::describe(int mode, const QString& acilim, int cost) {
    Sending s;
    s.mode = mode;
    s.acilim = acilim;
    s.cost = cost;
    const QString manyCards =
        QStringLiteral("Seçmiş olduğunuz kartlar sisteme gönderiliyor.\nLütfen bekleyiniz.");
    if (mode == 1) {
        s.busyText =
            QStringLiteral("Seçmiş olduğunuz kart sisteme gönderiliyor.\nLütfen bekleyiniz.");
        s.correct_msg = QStringLiteral(
            "Tebrikler!!\n\n Günlük fal için seçmiş olduğun kart sisteme gönderilmiştir. \n10 "
            "dakika içinde seçmiş olduğun kart yorumlanıp, size bildirilecektir.");
        s.readyText = QStringLiteral("Günlük seçmiş olduğun kart yorumlandı.");
        s.trackAction = QStringLiteral("Günlük Fal");
        // The bounds for the random wait, in minutes. updateData multiplies the draw by 60, so a
        // draw of 4 waits 240 seconds and a draw of 10 waits 600.
        s.minMinutes = 4;
        s.maxMinutes = 10;
    } else if (mode == 2) {
        s.busyText = manyCards;
        s.correct_msg = QStringLiteral("Tebrikler!!\n\n") + acilim +
                        QStringLiteral(" açılımı için seçmiş olduğun kartlar sistem "
                                       "gönderilmiştir. \n10 - 15 dakika içinde seçmiş olduğun "
                                       "kartlar yorumlanıp, size bildirilecektir.");
        s.readyText = acilim + QStringLiteral(" açılımı için seçmiş olduğun kartlar yorumlandı.");
        s.trackAction = QStringLiteral("Açılımlı Fal");
        s.minMinutes = 8;
        s.maxMinutes = 18;
    } else {
        const bool vuro = acilim == QLatin1String("Vuro");
        s.busyText = manyCards;
        s.correct_msg =
            vuro ? QStringLiteral("Tebrikler!\n\nSeçmiş olduğun kartlar Falcı Vuro'ya "
                                  "gönderilmiştir. \nYoğunluğa göre 15 - 30 dakika için seçmiş "
                                  "olduğunuz kartlar yorumlanıp, size bildirilecektir.")
                 : QStringLiteral("Tebrikler!\n\nSeçmiş olduğun kartlar Falcı Duzovi'e "
                                  "gönderilmiştir. \nYoğunluğa göre 15 - 30 dakika için seçmiş "
                                  "olduğunuz kartlar yorumlanıp, size bildirilecektir.");
        s.readyText = vuro ? QStringLiteral("Falcı Vuro seçmiş olduğun kartları yorumladı.")
                           : QStringLiteral("Falcı Duzovi seçmiş olduğun kartları yorumladı.");
        s.trackAction = vuro ? QStringLiteral("Falcı Vuro") : QStringLiteral("Falcı Duzovi");
        s.minMinutes = vuro ? 13 : 14;
        s.maxMinutes = 35;
    }
    return s;
}

void CardSendSuccess::build() {
    const double W = stage()->stageWidth();
    const double H = stage()->stageHeight();
    const double s = GeneralSettings::scaleFactor;

    // The dim takes every tap, so nothing below reacts while the panel is up.
    dim_ = new platform::Sprite;
    dim_->setName(QStringLiteral("cardSendSuccessDim"));
    dim_->fillRect(QRectF(0, 0, W, H), ColorSettings::rgb(0x000000, 0.7));
    addChild(dim_);

    const double buttonH = 100 * s;
    const double buttonTop = H - GeneralSettings::BOTTOM_HEIGHT - buttonH;
    const double margin = 24 * s;
    // Leaves one margin above the panel and one between it and the button. At scale 1 with
    // buttonTop at 1000, the panel starts at 24, is 952 high and ends at 976.
    const QRectF panelRect(margin, margin, W - 2 * margin, buttonTop - 2 * margin);
    panel_ = new platform::Sprite;
    panel_->setName(QStringLiteral("cardSendSuccessPanel"));
    const double r = 24 * s;
    DrawRoundRect::Action(panel_, panelRect.width(), panelRect.height(), r, r, r, r, 0, 0, 0xFFFFFF,
                          1.0);
    panel_->setPos(panelRect.topLeft());
    addChild(panel_);

    correct_mc_ = new platform::Clip(QStringLiteral("CardSendSuccess/correct_mc"));
    correct_mc_->setMouseEnabled(false);
    panel_->addChild(correct_mc_);
    // Scaled before its width and height are read, since both the centring and infoTop_ are worked
    // out from them.
    correct_mc_->setScaleXY(s);
    correct_mc_->setPos((panelRect.width() - correct_mc_->width()) / 2, panelRect.height() * 0.16);
    correct_mc_->setVisible(false);

    info_txt_ = new platform::TextField;
    info_txt_->setName(QStringLiteral("info_txt"));
    panel_->addChild(info_txt_);
    // Kept as a member because setInfo lays the text out again for every new message and must
    // start from the same height.
    infoTop_ = correct_mc_->y() + correct_mc_->height() + 50 * s;
    info_txt_->setVisible(false);

    ScreenButton::make(this, kCloseButton,
                       QStringLiteral("CardSendSuccess/cardSendSuccessClose_btn"),
                       QStringLiteral("Pencereyi Kapat"), QRectF(0, buttonTop, W, buttonH), 54 * s);

    addEventListener(platform::PointerEvent::CLICK, [this](platform::Event& e) {
        if (static_cast<platform::PointerEvent&>(e).hitName() == kCloseButton)
            raiseNavigation(this, QStringLiteral("CardSendSuccessClose"));
    });
}

void CardSendSuccess::initialize() {
    updateData();
    AnalyticsHelper::trackScreenView(QStringLiteral("CardSendSuccess"));
}

// Only hides. A request under way is not cancelled here, and its end can bring the screen back
// through showPanel.
void CardSendSuccess::disposeTemporarily() {
    setVisible(false);
}

// Does nothing before build(). The panel is created ahead of the text field, so a field that
// exists also means panel_ can be measured. The 80 * s taken off the width matches the 40 * s
// inset on each side.
void CardSendSuccess::setInfo(const QString& text) {
    if (!info_txt_)
        return;
    const double s = GeneralSettings::scaleFactor;
    const double width = panel_->width() - 80 * s;
    CreateTextField::action(info_txt_, text, 30 * s, CreateTextField::Align::Center,
                            FontSettings::robotoBold, width, 0, 40 * s, infoTop_, kInfoColor);
}

void CardSendSuccess::updateData() {
    auto s = std::make_shared<Sending>(
        describe(Card::card_Back_Background, Card::selectionAcilim, Card::selectionCredit));
    s->cardList = Card::cardList();

    const bool reader = s->mode != 1 && s->mode != 2;
    if (reader) {
        // With up to 10 comments given, the next one is taken from Falci at once; from the 11th
        // entry on, the choice waits until the balance has been checked and webCommentStart can
        // fetch one. Daily and spread readings skip this and keep commentId 0.
        if (Falci::comment_read.size() > 10)
            s->web_comment = true;
        else
            giveComment(s, Falci::comment_id());
    }
    // Drawn now, with the rest of the sending's copy; nothing else depends on when.
    s->notTime = 60 * FormatUtil::randomNumber(s->minMinutes, s->maxMinutes);
    AnalyticsHelper::trackEvent(QStringLiteral("Fal Gönderimi"), s->trackAction);

    // Clears what an earlier sending may have left on the panel: its message, the failure frame of
    // the mark and the visibility of both.
    setInfo(s->correct_msg);
    correct_mc_->gotoAndStop(1);
    correct_mc_->setVisible(false);
    info_txt_->setVisible(false);

    // The overlay goes up before the first request and is taken down by sendDataSuccess,
    // hataOlustu or the "earn credit" choice in getCreditSuccess, so a new way out of the chain
    // has to deal with it too.
    raiseNavigation(this, QStringLiteral("loaderOn"),
                    {{QStringLiteral("msg"), s->busyText}, {QStringLiteral("load"), "1"}});
    s->webCommentData.clear();
    s->webCommentCount = 0;
    getCredit(s);
}

// The id is appended as a number, not as text. takeBackComment relies on that type to find the
// entry again.
void CardSendSuccess::giveComment(const SendingPtr& s, qint64 id) {
    s->commentId = id;
    s->commentGiven = true;
    Falci::comment_read.append(QVariant::fromValue<qlonglong>(id));
}

void CardSendSuccess::takeBackComment(const SendingPtr& s) {
    if (!s->commentGiven)
        return;
    // Cleared before the search, so a second call for the same sending removes nothing more.
    s->commentGiven = false;
    // Other readings may have added theirs since; take back this one's own entry.
    const QString own = QString::number(s->commentId);
    auto& read = Falci::comment_read;
    // Searches from the newest entry and removes one at most. With the text "42", the number 42
    // and the number 7 in the list and commentId 42, it passes 7, removes the number and leaves
    // the text entry alone.
    for (qsizetype i = read.size() - 1; i >= 0; --i) {
        if (read.at(i).typeId() != QMetaType::QString && Falci::entryText(read.at(i)) == own) {
            read.removeAt(i);
            return;
        }
    }
}

void CardSendSuccess::getCredit(const SendingPtr& s) {
    // Taken before the request leaves, not when the answer arrives; otherwise a balance change
    // made in between could not be told from one the answer already includes.
    const quint64 ticket = User::balanceTicket();
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{QStringLiteral("do"), QStringLiteral("getcredit")},
         {QStringLiteral("deviceid"), User::DEVICE_ID}},
        this,
        [this, s, ticket](const QString& answer) {
            if (answer == kMaintenance) {
                raiseNavigation(this, QStringLiteral("BakimStart"));
                return;
            }
            // Only a balance is taken: a page of HTML, an empty or a cut answer counts as a
            // failed request, and one older than a local change as no news, so the test runs
            // on the local balance.
            User::setBalance(answer, ticket);
            // A failed request goes on to the same step, so the lack of an answer does not stop
            // the sending here; the last known balance decides.
            getCreditSuccess(s);
        },
        [this, s] { getCreditSuccess(s); });
}

void CardSendSuccess::getCreditSuccess(const SendingPtr& s) {
    // An equal balance is enough: a cost of 20 passes with 20 credits, and a free reading passes
    // with 0.
    if (FormatUtil::number(User::CREDIT) >= s->cost) {
        if (s->web_comment)
            webCommentStart(s);
        else
            falGonder(s);
        return;
    }
    // The alert is given no owner for its callbacks, unlike PhpData::post, which receives this.
    // The guarded pointer turns null if the screen is destroyed while the question is open.
    QPointer<CardSendSuccess> self(this);
    Alert::showYesNo(
        QStringLiteral("Kredin Yetersiz"),
        QStringLiteral("Maalesef fal baktırmak için kredin yetersiz görünüyor. Şimdi kredi "
                       "kazanmak ister misin?"),
        QStringLiteral("Kredi Kazan"), QStringLiteral("Kapat"),
        [self] {
            if (!self)
                return;
            raiseNavigation(self, QStringLiteral("loaderOff"));
            raiseNavigation(self, QStringLiteral("FalciFreeCreditStart"));
        },
        [self] {
            if (self)
                self->hataOlustu(true);
        });
}

void CardSendSuccess::webCommentStart(const SendingPtr& s) {
    // Counts calls, so the retries cannot go on without end. Calls 1 to 5 each send a request; the
    // sixth gives up and takes a comment from Falci instead, and the reading is still sent.
    ++s->webCommentCount;
    if (s->webCommentCount > COMMENT_TRIES) {
        giveComment(s, Falci::comment_id());
        falGonder(s);
        return;
    }
    PhpData::post(
        GeneralSettings::COMMENT_SERVICE, {{QStringLiteral("karakter"), Profile_db::sendProfile}},
        this,
        [this, s](const QString& answer) {
            if (answer == kMaintenance) {
                raiseNavigation(this, QStringLiteral("BakimStart"));
                return;
            }
            if (answer == QLatin1String("0")) {
                webCommentStart(s);
                return;
            }
            // The expected form is id~text. value() yields an empty string for a missing part, so
            // an answer without the separator fails the length test below instead of reading past
            // the list.
            const QStringList parts = answer.split(QLatin1Char('~'));
            const QString text = parts.value(1);
            // A padded id ("0042") names the same comment as its plain form, so it is checked,
            // stored and sent as a number.
            const auto id = FormatUtil::digitsValue(parts.value(0));
            // Length is counted in code points, so an emoji counts once although it takes two
            // QChars. A text of 500 is refused and one of 501 accepted.
            if (!id || Falci::commentGiven(*id) || text.toUcs4().size() <= MIN_COMMENT_LENGTH) {
                webCommentStart(s);
                return;
            }
            s->webCommentData = text;
            // Noted before the reading is sent, so that phpError can hand the comment back if the
            // sending fails.
            giveComment(s, *id);
            falGonder(s);
        },
        [this, s] { webCommentStart(s); });
}

void CardSendSuccess::falGonder(const SendingPtr& s) {
    const QString type = s->cost > 0 ? QStringLiteral("1") : QStringLiteral("0");
    // The server takes the cost as the request comes, this device on the answer.
    const bool charged = s->cost > 0;
    // Opens a pair that ended closes with creditReported. Free readings take part in neither half,
    // which is why the closure carries charged along.
    if (charged)
        User::changeRequested();
    const auto ended = [charged](bool answered) {
        if (charged)
            User::creditReported(answered);
    };
    PhpData::post(
        GeneralSettings::DOMAIN,
        {{QStringLiteral("do"), QStringLiteral("falgonder")},
         {QStringLiteral("type"), type},
         {QStringLiteral("deviceid"), User::DEVICE_ID},
         {QStringLiteral("credit"), QString::number(s->cost)},
         {QStringLiteral("fallar"), Falci::fallar()}},
        this,
        [this, s, type, ended](const QString& answer) {
            // On every way out, and after the cost is taken here.
            const auto end = qScopeGuard([&] { ended(answer != kMaintenance); });
            if (answer == kMaintenance) {
                raiseNavigation(this, QStringLiteral("BakimStart"));
                return;
            }
            // Anything but a date-time did not register the reading: nothing is taken off and
            // nothing is saved.
            QString date;
            QString time;
            if (!TimeUtil::isServerDateTime(answer) ||
                !TimeUtil::splitDateTime(answer, date, time)) {
                phpError(s);
                return;
            }
            // Text in the right form can still name no moment. That too counts as an unregistered
            // reading, and it is found out before any user data changes.
            const auto start = TimeUtil::momentMs(date, time);
            if (!start) {
                phpError(s);
                return;
            }
            User::setServerDateTime(answer);
            // A free reading notes the day it was used; phpError writes "0" to the same field when
            // a free one fails.
            if (type == QLatin1String("0"))
                User::GUNLUK_TAROT_HAKKI = User::TODAY;
            sendDataSuccess(s, date, *start);
        },
        [this, s, ended] {
            ended(false);
            phpError(s);
        });
}

void CardSendSuccess::sendDataSuccess(const SendingPtr& s, const QString& date, qint64 startTime) {
    raiseNavigation(this, QStringLiteral("loaderOff"));
    // Set again although updateData already did so: another sending, or an error, may have put its
    // own message there in the meantime.
    setInfo(s->correct_msg);
    correct_mc_->gotoAndStop(1);
    correct_mc_->setVisible(true);
    info_txt_->setVisible(true);

    User::addCredit(-s->cost);
    // The record's id comes from this device's clock in milliseconds, while startTime comes from
    // the server's answer. The two may differ and should not be compared.
    s->timeStr = QString::number(platform::Clock::instance().deviceNow().toMSecsSinceEpoch());

    // Nobody listens to the push sender's answer.
    PhpData::post(GeneralSettings::PUSH_NOTIFICATION,
                  {{QStringLiteral("title"), QStringLiteral("Selvira")},
                   {QStringLiteral("msg"), s->readyText},
                   {QStringLiteral("player_id"), User::TOKEN},
                   {QStringLiteral("ttl"), QString::number(s->notTime)}},
                  nullptr, {});

    falDataSave(s, date, startTime);
    showPanel();
}

void CardSendSuccess::falDataSave(const SendingPtr& s, const QString& date, qint64 startTime) {
    QJsonObject record;
    record.insert(QStringLiteral("startTime"), QJsonValue(startTime));
    // The same seconds that went to the push sender as ttl, so the saved reading and the
    // notification share one wait.
    record.insert(QStringLiteral("time"), s->notTime);
    record.insert(QStringLiteral("id"), s->timeStr);
    record.insert(QStringLiteral("date"), date);
    record.insert(QStringLiteral("fal_id"), s->mode);
    record.insert(QStringLiteral("cardList"), s->cardList);
    record.insert(QStringLiteral("acilim"), s->acilim);
    // 0 means that no comment was assigned, as for daily and spread readings.
    record.insert(QStringLiteral("commentId"), QJsonValue(s->commentId));
    record.insert(QStringLiteral("yorum"), QStringLiteral("0"));
    record.insert(QStringLiteral("okundu"), QStringLiteral("0"));
    record.insert(QStringLiteral("webComment"),
                  s->webCommentData.isEmpty() ? QStringLiteral("0") : s->webCommentData);
    // Added to the list in memory first, because save is handed the whole list rather than the
    // single record.
    User::FAL.append(record);
    AppSharedObject::save(AppSharedObject::user_fal, User::FAL);
}

// Undoes what the sending claimed ahead of its answer: the day's free reading when the cost is 0,
// and the comment id if one was given. No credit is returned, since sendDataSuccess alone takes
// it.
void CardSendSuccess::phpError(const SendingPtr& s) {
    if (s->cost == 0)
        User::GUNLUK_TAROT_HAKKI = QStringLiteral("0");
    takeBackComment(s);
    hataOlustu(false);
}

void CardSendSuccess::hataOlustu(bool shortBalance) {
    raiseNavigation(this, QStringLiteral("loaderOff"));
    // Frame 2 marks a failure; frame 1 is the one shown on success.
    correct_mc_->gotoAndStop(2);
    correct_mc_->setVisible(true);
    setInfo(shortBalance
                ? QStringLiteral("Seçtiğin kartlar gönderilemedi!\n\n Maalesef fal baktırmak "
                                 "için kredin yetersiz görünüyor.")
                : QStringLiteral("Seçtiğin kartlar gönderilemedi!\n\n Aktif bir internet "
                                 "bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha "
                                 "sonra tekrar deneyiniz."));
    info_txt_->setVisible(true);
    showPanel();
}

void CardSendSuccess::showPanel() {
    setVisible(true);
}
