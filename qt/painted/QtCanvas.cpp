#include "painted/QtCanvas.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QStaticText>
#include <QTransform>
#include <charconv>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "QtColours.h"
#include "painted/QtFonts.h"
#include "painted/QtGeometry.h"
#include "painted/QtPictures.h"

namespace kelvo::qt {

namespace {

// A text laid out in a font, shared by every caption of that text and font laid out on the thread.
struct Shaped {
    QStaticText text;
    QFont font;
    QSizeF size;  // as laid out, read without the lock
};

// A shared text is laid out and drawn by one thread at a time: Qt Quick windows paint their
// keypads on render threads of their own, and a QStaticText keeps what it drew last.
std::mutex& TextLock() {
    static std::mutex lock;
    return lock;
}

class QtTextLayout : public painted::TextLayout {
  public:
    explicit QtTextLayout(std::shared_ptr<const Shaped> shaped) : shaped_(std::move(shaped)) {}
    painted::SizeF Extent() const override {
        return {shaped_->size.width(), shaped_->size.height()};
    }
    // Drawn in the font it was laid out in: a painter's other font lays it out again.
    void Draw(QPainter& painter, QPointF at) const {
        const std::lock_guard<std::mutex> lock(TextLock());
        painter.setFont(shaped_->font);
        painter.drawStaticText(at, shaped_->text);
    }

  private:
    std::shared_ptr<const Shaped> shaped_;
};

// What the process keeps: the shaped texts and the drawn faces. A keypad shows a few dozen of
// each; the display's texts come and go, so a store that fills up starts afresh, and the texts
// still shown stay with the captions that hold them.
constexpr size_t kKeptTexts = 512;
constexpr size_t kKeptFaces = 256;

template <class Value>
class Store {
  public:
    explicit Store(size_t most) : most_(most) {}
    // The value kept under the name, or the one `make` makes, kept from then on.
    template <class Make>
    Value Get(const std::string& name, Make&& make) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (const auto it = kept_.find(name); it != kept_.end()) {
                return it->second;
            }
        }
        Value made = make();
        const std::lock_guard<std::mutex> lock(mutex_);
        if (kept_.size() >= most_) {
            kept_.clear();
        }
        return kept_.try_emplace(name, std::move(made)).first->second;
    }

  private:
    size_t most_;
    std::mutex mutex_;
    std::unordered_map<std::string, Value> kept_;
};

// Per thread: a text is shaped with the font engines of the thread that lays it out, which go
// with that thread (a Qt Quick window's render thread ends with its window).
Store<std::shared_ptr<const Shaped>>& Texts() {
    thread_local Store<std::shared_ptr<const Shaped>> texts(kKeptTexts);
    return texts;
}

Store<QImage>& Faces() {
    static Store<QImage> faces(kKeptFaces);
    return faces;
}

std::string FontName(const painted::TextFont& font) {
    char points[32];
    const auto end = std::to_chars(points, points + sizeof points, font.points).ptr;
    return std::string(points, end) + ' ' + std::to_string(font.weight);
}

const QImage* ImageOf(const Picture& picture, bool greyed) {
    const auto* loaded = dynamic_cast<const QtPicture*>(&picture);
    if (!loaded) {
        return nullptr;
    }
    const QImage& image = greyed ? loaded->Greyed() : loaded->Image();
    return image.isNull() ? nullptr : &image;
}

}  // namespace

void QtCanvas::Fill(const painted::Rect& box, Colour colour) {
    painter_.fillRect(ToQRect(box), ToQColor(colour));
}

// One logical pixel wide, whatever the scale: the pen is not cosmetic.
void QtCanvas::Line(painted::Point a, painted::Point b, Colour colour) {
    painter_.setPen(QPen(ToQColor(colour), 1, Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(QLineF(QLine(ToQPoint(a), ToQPoint(b))).translated(0.5, 0.5));
}

std::unique_ptr<painted::TextLayout> QtCanvas::LayOut(const std::string& text,
                                                      const painted::TextFont& font) {
    return std::make_unique<QtTextLayout>(Texts().Get(FontName(font) + ' ' + text, [&] {
        auto shaped = std::make_shared<Shaped>(Shaped{
            .text = QStaticText(QString::fromStdString(text)), .font = ToQFont(font), .size = {}});
        shaped->text.setTextFormat(Qt::PlainText);
        const std::lock_guard<std::mutex> lock(TextLock());
        shaped->text.prepare(QTransform(), shaped->font);
        shaped->size = shaped->text.size();
        return std::shared_ptr<const Shaped>(std::move(shaped));
    }));
}

double QtCanvas::Advance(const std::string& text, const painted::TextFont& font) {
    const QFontMetricsF metrics(ToQFont(font));
    const QString shown = QString::fromStdString(text);
    return shown.size() == 1 ? metrics.horizontalAdvance(shown.front())
                             : metrics.horizontalAdvance(shown);
}

void QtCanvas::Text(const painted::TextLayout& text, painted::PointF at, Colour colour) {
    painter_.setPen(ToQColor(colour));
    static_cast<const QtTextLayout&>(text).Draw(painter_, QPointF(at.x, at.y));
}

std::optional<painted::SizeF> QtCanvas::PictureSize(const Picture& picture, bool greyed) {
    const QImage* image = ImageOf(picture, greyed);
    if (!image) {
        return std::nullopt;
    }
    const QSizeF size = image->deviceIndependentSize();
    return painted::SizeF{size.width(), size.height()};
}

void QtCanvas::DrawPicture(const Picture& picture, bool greyed, const painted::RectF& box,
                           const painted::Rect& clip) {
    const QImage* image = ImageOf(picture, greyed);
    if (!image) {
        return;
    }
    const QRectF target(box.left, box.top, box.width, box.height);
    painter_.save();
    painter_.setClipRect(ToQRect(clip), Qt::IntersectClip);
    if (target.size() == image->deviceIndependentSize()) {
        painter_.drawImage(target.topLeft(), *image);
    } else {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.drawImage(target, *image);
    }
    painter_.restore();
}

// Kept only where a copy gives the very pixels drawing would: on an image target, whose format
// the face is drawn in, with the box on whole device pixels at the target's scale.
void QtCanvas::Kept(const std::string& look, const Picture* picture, const painted::Rect& box,
                    const std::function<void(painted::Canvas&)>& draw) {
    QPaintEngine* engine = painter_.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const QTransform& map = painter_.deviceTransform();
    const qreal scale = painter_.device()->devicePixelRatio();
    const QPointF corner = map.map(QPointF(box.Left(), box.Top()));
    if (!device || device->devType() != QInternal::Image || box.IsEmpty() ||
        map.type() > QTransform::TxScale || map.m11() != scale || map.m22() != scale ||
        corner != corner.toPoint()) {
        draw(*this);
        return;
    }
    const QImage::Format format = static_cast<const QImage*>(device)->format();
    std::string name = look + ' ' + std::to_string(box.Width()) + 'x' +
                       std::to_string(box.Height()) + ' ' + std::to_string(scale) + ' ' +
                       std::to_string(format);
    if (picture) {
        const auto* loaded = dynamic_cast<const QtPicture*>(picture);
        if (!loaded) {
            draw(*this);
            return;
        }
        // An image's key names its pixels: another picture, or the same one changed, has another.
        name += ' ' + std::to_string(loaded->Image().cacheKey()) + ' ' +
                std::to_string(loaded->Greyed().cacheKey());
    }
    const QImage face = Faces().Get(name, [&] {
        QImage drawn(qRound(box.Width() * scale), qRound(box.Height() * scale), format);
        drawn.setDevicePixelRatio(scale);
        QPainter inside(&drawn);
        inside.translate(-box.Left(), -box.Top());
        QtCanvas canvas(inside);
        draw(canvas);
        return drawn;
    });
    painter_.drawImage(QPointF(box.Left(), box.Top()), face);
}

}  // namespace kelvo::qt
