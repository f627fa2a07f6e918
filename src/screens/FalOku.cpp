#include "screens/FalOku.h"

FalOku::FalOku() { setName(QStringLiteral("FalOku")); }

void FalOku::initialize() { setVisible(true); }
