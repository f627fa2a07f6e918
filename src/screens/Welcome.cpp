#include "screens/Welcome.h"

Welcome::Welcome() { setName(QStringLiteral("Welcome")); }

void Welcome::initialize() { setVisible(true); }
void Welcome::loadInit() { setVisible(true); }
