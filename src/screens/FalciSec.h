#pragma once

#include "platform/Layer.h"
#include "screens/HeadBand.h"

class FalciList;

// The reading-kind menu. A chosen kind is tested against the local balance, written into the
// selection of the reading in preparation and handed to the card screen; the cost itself is
// taken only when the reading is sent.
class FalciSec : public platform::Layer {
    Q_OBJECT
public:
    FalciSec();
    // Redraws the balance label and shows the menu; the list stays as built.
    void initialize() override;

    FalciList* list() const { return list_; }

protected:
    void build() override;

private:
    void onKind(const QString& key);
    void freeDaily();
    void paidDaily();
    void spread();
    void reader(const QString& name, int cost);
    void shortOfCredit();

    HeadBand::Parts head_;
    FalciList* list_ = nullptr;
};
