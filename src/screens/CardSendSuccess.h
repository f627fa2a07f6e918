#pragma once

#include "platform/Art.h"
#include "platform/Layer.h"
#include "platform/TextField.h"

#include <QString>

#include <memory>

// The sending screen: turns the prepared selection into a saved reading. While a sending runs
// only the busy overlay shows; the screen itself appears at the end as the result panel.
class CardSendSuccess : public platform::Layer {
    Q_OBJECT
public:
    // One sending. It copies what it sends from the selection when it starts, so an answer that
    // comes after the user has begun another reading still completes the reading it belongs to.
    struct Sending {
        int mode = 1;   // card_Back_Background: 1 daily, 2 spread, anything else a reader
        QString acilim; // the reading name
        int cost = 0;   // selectionCredit
        QString cardList;
        QString busyText;
        QString correct_msg;
        QString readyText;
        QString trackAction;
        int minMinutes = 0;
        int maxMinutes = 0;
        int notTime = 0; // the waiting seconds

        bool web_comment = false;
        qint64 commentId = 0;
        bool commentGiven = false; // this sending appended commentId to comment_read
        int webCommentCount = 0;
        QString webCommentData;
        QString timeStr;
    };
    using SendingPtr = std::shared_ptr<Sending>;

    CardSendSuccess();

    // Starts a sending of the current selection.
    void initialize() override;
    void disposeTemporarily() override;

    platform::Clip* resultMark() const { return correct_mc_; }
    platform::TextField* infoText() const { return info_txt_; }

    // The texts of each kind; the sending copies them at its start.
    static Sending describe(int mode, const QString& acilim, int cost);

    static constexpr int COMMENT_TRIES = 5;
    static constexpr int MIN_COMMENT_LENGTH = 500; // a fetched comment must be longer

protected:
    void build() override;

private:
    void updateData();
    void getCredit(const SendingPtr& s);
    void getCreditSuccess(const SendingPtr& s);
    void webCommentStart(const SendingPtr& s);
    void falGonder(const SendingPtr& s);
    void sendDataSuccess(const SendingPtr& s, const QString& date, qint64 startTime);
    void phpError(const SendingPtr& s);
    void hataOlustu(bool shortBalance);
    void falDataSave(const SendingPtr& s, const QString& date, qint64 startTime);
    void giveComment(const SendingPtr& s, qint64 id);
    void takeBackComment(const SendingPtr& s);
    void showPanel();
    void setInfo(const QString& text);

    platform::Sprite* dim_ = nullptr;
    platform::Sprite* panel_ = nullptr;
    platform::Clip* correct_mc_ = nullptr;
    platform::TextField* info_txt_ = nullptr;
    double infoTop_ = 0;
};
