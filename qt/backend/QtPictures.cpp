#include "backend/QtPictures.h"

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Failure.h"

namespace kelvo::qt {

namespace {

struct Cache {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const QtPicture>> pictures;
};

Cache& Pictures() {
    static Cache cache;
    return cache;
}

}  // namespace

// The greying is the one Qt's style gives a disabled icon, so a disabled picture key looks like
// any disabled button of the host's.
const QImage& QtPicture::Greyed() const {
    if (greyed_.isNull() && !image_.isNull()) {
        const QPixmap shown = QPixmap::fromImage(image_);
        greyed_ = QIcon(shown).pixmap(shown.size(), 1.0, QIcon::Disabled).toImage();
    }
    return greyed_;
}

const QtPicture* QtPictureOf(const PictureHandle& picture) {
    return dynamic_cast<const QtPicture*>(picture.get());
}

PictureHandle QtPictureLoader::Load(const std::string& path) {
    Cache& cache = Pictures();
    {
        const std::lock_guard<std::mutex> hold(cache.lock);
        if (const auto it = cache.pictures.find(path); it != cache.pictures.end()) {
            return it->second;
        }
    }
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile()) {
        throw Failure(failure::kFileNotFound);
    }
    QImage image;
    if (!image.load(file)) {
        throw Failure(failure::kInvalidPicture);
    }
    auto picture = std::make_shared<const QtPicture>(
        image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const std::lock_guard<std::mutex> hold(cache.lock);
    return cache.pictures.try_emplace(path, std::move(picture)).first->second;
}

}  // namespace kelvo::qt
