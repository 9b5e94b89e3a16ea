#include "painted/QtPictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <map>
#include <memory>
#include <mutex>

#include "platform/Failure.h"

namespace kelvo::qt {

namespace {

// No key is near this size on any screen, and each picture is drawn scaled down to its key: a
// larger one is read at this size, so a huge picture costs no more than a big one.
constexpr int kLaengsteSeite = 1024;

struct Cache {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const QtPicture>> pictures;
};

Cache& Pictures() {
    static Cache cache;
    return cache;
}

// Each pixel's brightness, half way to the keys' light grey, its transparency kept: the key's
// face stays as it is, the picture's lines stay legible, and no colour is left.
QImage Grey(const QImage& image) {
    constexpr int kFace = 0xC0;
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int v = (qGray(line[x]) + kFace) / 2;
            line[x] = qRgba(v, v, v, qAlpha(line[x]));
        }
    }
    return grey;
}

}  // namespace

// On a Widgets screen the greying is the one Qt's style gives a disabled icon, so a disabled
// picture key looks like any disabled button of the host's. Without Widgets (a Qt Quick screen)
// there is no style, and Qt gives the picture back as it is: the keypad greys it itself.
const QImage& QtPicture::Greyed() const {
    if (greyed_.isNull() && !image_.isNull()) {
        const QCoreApplication* app = QCoreApplication::instance();
        if (app && app->inherits("QApplication")) {
            const QPixmap shown = QPixmap::fromImage(image_);
            greyed_ = QIcon(shown).pixmap(shown.size(), 1.0, QIcon::Disabled).toImage();
        } else {
            greyed_ = Grey(image_);
        }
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
    QImageReader reader(file);
    const QSize size = reader.size();
    if (size.width() > kLaengsteSeite || size.height() > kLaengsteSeite) {
        reader.setScaledSize(size.scaled(kLaengsteSeite, kLaengsteSeite, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        throw Failure(failure::kInvalidPicture);
    }
    // A conversion that finds no memory gives an empty image, which would draw as nothing.
    QImage shown = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (shown.isNull()) {
        throw Failure(failure::kOutOfMemory);
    }
    auto picture = std::make_shared<const QtPicture>(std::move(shown));
    const std::lock_guard<std::mutex> hold(cache.lock);
    return cache.pictures.try_emplace(path, std::move(picture)).first->second;
}

}  // namespace kelvo::qt
