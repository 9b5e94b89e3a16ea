#pragma once

#include <QImage>
#include <QRect>
#include <QSGTransformNode>
#include <QSize>
#include <functional>
#include <vector>

class QPainter;
class QQuickWindow;
class QSGImageNode;

namespace kelvo::quick {

// The keypad in the scene graph: its whole picture, and over it a patch for each rectangle painted
// again since, the newest on top. A tap paints and uploads its key and the display alone, where one
// painted item paints and uploads the box around both, most of the keys between them included.
// Patches stay few: one that a newer one covers goes, a rectangle painted again reuses its patch,
// and past kMostPatches the whole picture is painted anew.
//
// It is a transform node that moves nothing: Qt Quick's software renderer places a node added
// later by what it knows of the node's parent, and knows it of transform, clip and opacity nodes
// alone; under a plain node a patch would show at the window's corner.
class Flicken : public QSGTransformNode {
  public:
    // Paints every pixel of the rectangle (logical pixels of the item) with the painter.
    using Maler = std::function<void(QPainter&, const QRect&)>;

    // A rectangle that changed, and its picture if it was painted already.
    struct Stueck {
        QRect rect;
        QImage bild;
    };

    static constexpr size_t kMostPatches = 32;

    // The picture of the rectangle at the pixel ratio.
    static QImage Male(const QRect& rect, qreal dpr, const Maler& male);

    // Brings the node up to date with the changes in the order they came: the whole picture at
    // first, when the size or the pixel ratio changed or when all of it changed, else a patch for
    // each. A change not painted yet, or painted at another ratio, is painted now.
    void Erneuere(QQuickWindow& fenster, QSize groesse, qreal dpr,
                  const std::vector<Stueck>& geaendert, const Maler& male);

  private:
    struct Teil {
        QRect rect;
        QSGImageNode* node;
    };

    static QSGImageNode* Zeige(QQuickWindow& fenster, const QRect& rect, const QImage& bild,
                               QSGImageNode* node);
    void Flicke(QQuickWindow& fenster, const QRect& rect, const QImage& bild);
    void Verwirf();

    QSize groesse_;
    qreal dpr_ = 0;
    QSGImageNode* ganz_ = nullptr;  // the whole picture, the first child
    std::vector<Teil> flicken_;     // oldest first, as they lie over each other
};

}  // namespace kelvo::quick
