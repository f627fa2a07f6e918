#pragma once

#include "platform/Layer.h"
#include "screens/list/DailyBonusListClip.h"

#include <QList>

class ScrollList;

// The five days of the bonus cycle in a drag list, for the current day count.
class DailyBonusList : public platform::Layer {
    Q_OBJECT
public:
    // width: the stage's width; height: from the list's top to the screen's bottom.
    // windowHeight: the part of it the rows may be seen in.
    DailyBonusList(double width, double height, double windowHeight);

    // The five day records for a count "0" to "5"; none for any other count.
    static QList<DailyBonusListClip::Record> records(const QString& count);

    // Rebuilds the rows for User::DAILY_BONUS_COUNT and shows the list.
    void initialize() override;
    void disposeTemporarily() override { setVisible(false); }
    // Marks today's row claimed.
    void updateCheck();

    const QList<DailyBonusListClip*>& rows() const { return rows_; }
    ScrollList* scroller() const { return scroll_; }

protected:
    void build() override;

private:
    double width_;
    double height_;
    double windowHeight_;
    platform::Sprite* content_ = nullptr;
    ScrollList* scroll_ = nullptr;
    QList<DailyBonusListClip*> rows_;
};
