#include "backend/QtPictures.h"

#include <QFileInfo>

#include "platform/Failure.h"

namespace kelvo::qt {

QPixmap PixmapOf(const PictureHandle& picture) {
    const auto* p = dynamic_cast<const QtPicture*>(picture.get());
    return p ? p->Pixmap() : QPixmap();
}

PictureHandle QtPictureLoader::Load(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile()) {
        throw Failure(failure::kFileNotFound);
    }
    QPixmap pixmap;
    if (!pixmap.load(file)) {
        throw Failure(failure::kInvalidPicture);
    }
    return std::make_shared<QtPicture>(std::move(pixmap));
}

}  // namespace kelvo::qt
