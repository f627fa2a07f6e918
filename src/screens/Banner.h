#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"
#include "platform/Time.h"
#include "screens/HeadBand.h"
#include "screens/ScreenButton.h"

// The free-credit countdown: the time left until the next credit, then the button that claims
// it. The screen asks the server for the balance and its clock each time it opens.
class Banner : public platform::Layer {
    Q_OBJECT
public:
    Banner();
    void initialize() override;
    void disposeTemporarily() override;
    void backClick();

    // Whole seconds from the last credit's stamp (YYYY-MM-DD HH:MM:SS, or "0") to the server's
    // date and time; NaN when there is no readable stamp.
    static double sinceLastCredit(const QString& stamp, const QString& today, const QString& clock);
    // The seconds to wait before the next credit: 900 less those since the last, else 10.
    static qint64 waitFor(double since);

    qint64 wait() const { return wait_; }
    platform::Timer* timer() const { return timer_; }
    platform::TextField* messageField() const { return message_; }
    platform::TextField* timeField() const { return time_; }
    platform::TextField* creditField() const { return head_.credit; }

protected:
    void build() override;

private:
    void onTap(const QString& name);
    void setBalanceText(const QString& text);
    void setMessage(const QString& text);
    void setTimeText(const QString& text);
    void layoutTexts();
    void askServer();
    // Takes an "updateuser" answer into the user's state; false for maintenance.
    bool readAnswer(const QString& answer, quint64 ticket);
    void startCountdown();
    void onTick();
    void offerClaim();
    void refreshServerTime();
    void claim();

    HeadBand::Parts head_;
    platform::TextField* message_ = nullptr;
    platform::TextField* time_ = nullptr;
    ScreenButton button_;
    platform::Timer* timer_ = nullptr;
    qint64 wait_ = 0;
    // Each showing counts its own requests, so a late answer of an earlier one starts nothing.
    int showing_ = 0;
    // The wait came from a recent credit: the server's time we hold is as old as the wait.
    bool staleClock_ = false;
    bool refreshing_ = false;
    bool claimWaiting_ = false;
};
