#pragma once

#include <QImage>
#include <string>

#include "platform/Services.h"
#include "platform/Widgets.h"

namespace kelvo::qt {

// A picture as loaded, ready to be drawn, and its greyed form for a disabled key.
class QtPicture : public Picture {
  public:
    explicit QtPicture(QImage image) : image_(std::move(image)) {}
    const QImage& Image() const { return image_; }
    // Made at its first use, on the user-interface thread.
    const QImage& Greyed() const;

  private:
    QImage image_;
    mutable QImage greyed_;
};

// The picture loaded here, or null for none.
const QtPicture* QtPictureOf(const PictureHandle& picture);

// Reads any format Qt reads, bitmap and GIF among them; a picture larger than any key is read
// scaled down. Each path is read once per process and its picture shared by every keypad: a
// screen of keypads costs the pictures of one. A path that failed to load, or whose picture
// found no memory to be made ready in, is tried again next time, so its failure is told again.
class QtPictureLoader : public PictureLoader {
  public:
    PictureHandle Load(const std::string& path) override;
};

}  // namespace kelvo::qt
