#include "Flicken.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <cmath>
#include <utility>

namespace kelvo::quick {

QImage Flicken::Male(const QRect& rect, qreal dpr, const Maler& male) {
    QImage bild(static_cast<int>(std::ceil(rect.width() * dpr)),
                static_cast<int>(std::ceil(rect.height() * dpr)), QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    QPainter painter(&bild);
    painter.translate(-rect.topLeft());
    male(painter, rect);
    return bild;
}

void Flicken::Erneuere(QQuickWindow& fenster, QSize groesse, qreal dpr,
                       const std::vector<Stueck>& geaendert, const Maler& male) {
    const QRect flaeche(QPoint(0, 0), groesse);
    bool alles = !ganz_ || groesse != groesse_ || dpr != dpr_ ||
                 flicken_.size() + geaendert.size() > kMostPatches;
    for (const Stueck& stueck : geaendert) {
        alles = alles || (stueck.rect & flaeche) == flaeche;
    }
    if (alles) {
        groesse_ = groesse;
        dpr_ = dpr;
        Verwirf();
        if (!flaeche.isEmpty()) {
            ganz_ = Zeige(fenster, flaeche, Male(flaeche, dpr, male), ganz_);
            if (!ganz_->parent()) {
                appendChildNode(ganz_);
            }
        }
        return;
    }
    for (const Stueck& stueck : geaendert) {
        const QRect rect = stueck.rect & flaeche;
        if (rect.isEmpty()) {
            continue;
        }
        const bool gemalt =
            rect == stueck.rect && !stueck.bild.isNull() && stueck.bild.devicePixelRatio() == dpr;
        Flicke(fenster, rect, gemalt ? stueck.bild : Male(rect, dpr, male));
    }
}

QSGImageNode* Flicken::Zeige(QQuickWindow& fenster, const QRect& rect, const QImage& bild,
                             QSGImageNode* node) {
    if (!node) {
        node = fenster.createImageNode();
        node->setOwnsTexture(true);
    }
    QSGTexture* textur = fenster.createTextureFromImage(bild);
    node->setTexture(textur);
    node->setSourceRect(QRectF(QPointF(0, 0), textur->textureSize()));
    node->setRect(QRectF(rect));
    return node;
}

// The patches a new one covers whole go; one of the same rectangle shows the new picture and is
// laid on top, as the newest.
void Flicken::Flicke(QQuickWindow& fenster, const QRect& rect, const QImage& bild) {
    QSGImageNode* wieder = nullptr;
    for (auto it = flicken_.begin(); it != flicken_.end();) {
        if (!rect.contains(it->rect)) {
            ++it;
            continue;
        }
        removeChildNode(it->node);
        if (it->rect == rect && !wieder) {
            wieder = it->node;
        } else {
            delete it->node;
        }
        it = flicken_.erase(it);
    }
    QSGImageNode* node = Zeige(fenster, rect, bild, wieder);
    appendChildNode(node);
    flicken_.push_back({rect, node});
}

void Flicken::Verwirf() {
    for (const Teil& teil : std::exchange(flicken_, {})) {
        removeChildNode(teil.node);
        delete teil.node;
    }
}

}  // namespace kelvo::quick
