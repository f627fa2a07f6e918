#pragma once

#include "platform/Layer.h"

#include <QList>

class AcilimListClip;

// The five spreads, sharing the height below the head band. A tapped spread writes its name
// and a new set of empty slots into the selection, then raises dataLoaded with an empty text.
class AcilimList : public platform::Layer {
    Q_OBJECT
public:
    // top: where the rows begin (under the head band).
    explicit AcilimList(double top);

    const QList<AcilimListClip*>& rows() const { return rows_; }

    struct Spread {
        QString key;
        QString name;
        int count;
    };
    static const QList<Spread>& spreads();

protected:
    void build() override;

private:
    void choose(const QString& key);

    double top_;
    QList<AcilimListClip*> rows_;
};
