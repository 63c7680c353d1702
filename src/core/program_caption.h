#pragma once

#include <QString>

// The caption of the program's own message boxes.
inline const QString kProgramCaption = QStringLiteral("Penmoor");
