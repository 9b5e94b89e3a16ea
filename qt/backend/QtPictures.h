#pragma once

#include <QPixmap>
#include <string>

#include "platform/Services.h"
#include "platform/Widgets.h"

namespace kelvo::qt {

class QtPicture : public Picture {
  public:
    explicit QtPicture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    const QPixmap& Pixmap() const { return pixmap_; }

  private:
    QPixmap pixmap_;
};

// The pixmap of a picture loaded here; a null pixmap for none.
QPixmap PixmapOf(const PictureHandle& picture);

// Reads any format Qt reads, bitmap and GIF among them.
class QtPictureLoader : public PictureLoader {
  public:
    PictureHandle Load(const std::string& path) override;
};

}  // namespace kelvo::qt
