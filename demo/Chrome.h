#pragma once

#include <QDateTime>
#include <QPainter>
#include <QRect>

#include "Style.h"

// The frame of the operator screen around its panels: the header bar with the machine and the
// time, the page's title strip and the status footer.
namespace kelvo::demo {

struct ChromeHeights {
    int header;
    int title;
    int footer;
};

ChromeHeights ChromeFor(Scale scale);

void PaintHeader(QPainter& painter, const QRect& area, Scale scale, const QDateTime& now);
void PaintTitleStrip(QPainter& painter, const QRect& area, Scale scale);
void PaintFooter(QPainter& painter, const QRect& area, Scale scale, const QString& status,
                 bool locked);

}  // namespace kelvo::demo
