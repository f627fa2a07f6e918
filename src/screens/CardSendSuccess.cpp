#include "screens/CardSendSuccess.h"

CardSendSuccess::CardSendSuccess() { setName(QStringLiteral("CardSendSuccess")); }

void CardSendSuccess::initialize() { setVisible(true); }
