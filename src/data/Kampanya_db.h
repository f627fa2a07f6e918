#pragma once

#include <QList>
#include <QString>

// One campaign row, fields in their wire order, each exactly as the server sent it.
struct KampanyaRow {
    QString id;
    QString img;
    QString url;
    QString callback;
    QString btnText;
    QString title;
    QString dsc;

    // A row from its "|"-separated wire form; missing fields are empty texts.
    static KampanyaRow fromWire(const QString& text);
};

class Kampanya_db {
public:
    inline static QList<KampanyaRow> list_ar;
    inline static int list_selected = 0;
    inline static bool list_success = false;

    static void reset() {
        list_ar.clear();
        list_selected = 0;
        list_success = false;
    }
};
