#pragma once

#include <QObject>
#include <QVariantList>

namespace kelvo::demo {

// The demo machine's fields (Fields.h) as QML sees them: one entry per field, in screen order,
// with `feld` (a WertFeld), `gruppe`, `name` and `einheit`. The fields are children of `owner`.
QVariantList MaschinenFelder(QObject& owner);

}  // namespace kelvo::demo
