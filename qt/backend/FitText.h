#pragma once

#include <QFont>
#include <QString>

namespace kelvo::qt {

// The font a caption is shown in within the given width: its own, or a smaller size of it when
// the caption is wider. A cut caption would mislead the operator.
QFont FittedFont(const QFont& font, const QString& text, qreal width);

}  // namespace kelvo::qt
