#include "screens/FalciSec.h"

FalciSec::FalciSec() { setName(QStringLiteral("FalciSec")); }

void FalciSec::initialize() { setVisible(true); }
