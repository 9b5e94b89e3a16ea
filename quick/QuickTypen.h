#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "KelvoEingabemaskeQuick.h"

// The item's name in QML, Eingabemaske, given here so that the installed header names none of
// the library's inside.
struct EingabemaskeInQml {
    Q_GADGET
    QML_FOREIGN(KelvoEingabemaskeQuick)
    QML_NAMED_ELEMENT(Eingabemaske)
};
