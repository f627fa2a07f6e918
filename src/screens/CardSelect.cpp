#include "screens/CardSelect.h"

CardSelect::CardSelect() { setName(QStringLiteral("CardSelect")); }

void CardSelect::initialize(bool) { setVisible(true); }
