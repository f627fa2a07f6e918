#pragma once

#include <QString>

// A text that ships as a plain UTF-8 file under the resources' content folder, so an editor can
// reword it without touching code. Line ends come back as "\n"; a missing file reads as empty
// and logs once.
QString readContentText(const QString& resource);
