#include "KelvoEingabemaskeQuick.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QTouchEvent>

#include "Flicken.h"
#include "ObjektFeld.h"
#include "QuickAccessible.h"
#include "QuickHost.h"
#include "control/KelvoEingabemaske.h"

using kelvo::qt::PaintedKeypad;

KelvoEingabemaskeQuick::KelvoEingabemaskeQuick(QQuickItem* parent)
    : QQuickItem(parent), d(std::make_unique<Private>(*this)) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    QuickAccessible::Install();
    // Once the QML that makes the item, if any, is done with it: QML gives an item it makes
    // its own declarative data, which the attached object must not have made before.
    QMetaObject::invokeMethod(
        this, [this] { QuickAccessible::Announce(*this); }, Qt::QueuedConnection);
    // An item made with a parent is in its window before it can hear of it.
    d->Fenster(window());
}

// The keypad terminates while its host still stands, so its last calls reach it.
KelvoEingabemaskeQuick::~KelvoEingabemaskeQuick() {
    if (d->Beende()) {
        // The keypad is being made further up the stack; its host goes when that is done.
        static_cast<void>(d.release());
    }
}

bool KelvoEingabemaskeQuick::start() const {
    return d->Keypad() ? d->Keypad()->Maske().Start() : d->start;
}

void KelvoEingabemaskeQuick::setStart(bool start) {
    const bool vorher = this->start();
    d->start = start;
    // Making the keypad may show a message box, and a host may end the item meanwhile.
    QPointer<KelvoEingabemaskeQuick> self(this);
    if (isComponentComplete()) {
        d->Erzeuge();
    }
    if (self && d->Keypad()) {
        d->Keypad()->Maske().SetStart(start);
        if (self) {
            d->Keypad()->EntryChanged();
        }
        if (self && start) {
            d->Geoeffnet();
        }
    }
    if (self) {
        d->Abgleichen();
    }
    if (self && this->start() != vorher) {
        emit startChanged();
    }
}

QObject* KelvoEingabemaskeQuick::variable() const {
    return d->Gebunden();
}

void KelvoEingabemaskeQuick::setVariable(QObject* field) {
    d->objekt = field;
    setFeld(field ? std::make_shared<kelvo::ObjektFeld>(field) : nullptr);
}

void KelvoEingabemaskeQuick::setFeld(std::shared_ptr<kelvo::Dispatch> field) {
    if (!dynamic_cast<kelvo::ObjektFeld*>(field.get())) {
        d->objekt = nullptr;
    }
    d->feld = field;
    QPointer<KelvoEingabemaskeQuick> self(this);
    if (isComponentComplete()) {
        d->Erzeuge();
    }
    if (self && d->Keypad()) {
        d->Keypad()->Maske().SetVariable(std::move(field));
    }
    if (self) {
        d->Abgleichen();
    }
}

int KelvoEingabemaskeQuick::aufloesung() const {
    return d->aufloesung;
}

void KelvoEingabemaskeQuick::setAufloesung(int breite) {
    if (breite == d->aufloesung) {
        return;
    }
    d->aufloesung = breite;
    emit aufloesungChanged();
}

QString KelvoEingabemaskeQuick::kommaZeichen() const {
    return QString::fromStdString(
        const_cast<KelvoEingabemaskeQuick*>(this)->maske().KommaZeichen());
}

QRectF KelvoEingabemaskeQuick::taste(const QString& name) const {
    QAccessibleInterface* keypad =
        QAccessible::queryAccessibleInterface(const_cast<KelvoEingabemaskeQuick*>(this));
    for (const QAccessible::Text art : {QAccessible::UserText, QAccessible::Name}) {
        for (int i = 0; keypad && i < keypad->childCount(); ++i) {
            QAccessibleInterface* kind = keypad->child(i);
            if (kind && kind->text(art) == name) {
                const QRect global = kind->rect();
                return QRectF(mapFromGlobal(QPointF(global.topLeft())), QSizeF(global.size()));
            }
        }
    }
    return {};
}

void KelvoEingabemaskeQuick::setMessageBox(std::shared_ptr<kelvo::MessageBox> messages) {
    d->messages = std::move(messages);
}

kelvo::KelvoEingabemaske& KelvoEingabemaskeQuick::maske() {
    d->Erzeuge();
    return d->Keypad()->Maske();
}

// Called while the window's render thread holds the item's thread, so the keypad may be read.
QSGNode* KelvoEingabemaskeQuick::updatePaintNode(QSGNode* alt, UpdatePaintNodeData*) {
    auto* knoten = static_cast<kelvo::quick::Flicken*>(alt);
    if (!d->Keypad() || !window()) {
        delete knoten;
        return nullptr;
    }
    if (!knoten) {
        knoten = new kelvo::quick::Flicken;
    }
    knoten->Erneuere(*window(), size().toSize(), window()->effectiveDevicePixelRatio(),
                     d->Geaendert(), d->Maler());
    return knoten;
}

// Made after the QML around the item is complete, its Component.onCompleted handlers included.
void KelvoEingabemaskeQuick::componentComplete() {
    QQuickItem::componentComplete();
    QMetaObject::invokeMethod(
        this, [this] { d->Erzeuge(); }, Qt::QueuedConnection);
}

void KelvoEingabemaskeQuick::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        d->Fenster(value.window);
    }
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        d->SichtAbgleichen();
    }
}

void KelvoEingabemaskeQuick::geometryChange(const QRectF& neu, const QRectF& alt) {
    QQuickItem::geometryChange(neu, alt);
    if (neu.size() != alt.size() && d->Keypad()) {
        d->Keypad()->Resized();
    }
}

// The window's keys reach the keypad while it wants the keyboard, and Qt's focus stays where it
// is: a host item that takes text input (a TextField with the active focus) keeps its keys.
bool KelvoEingabemaskeQuick::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window() || !d->Keypad()) {
        return QQuickItem::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::LocaleChange:
            d->Keypad()->LocaleChanged();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return Taste(static_cast<QKeyEvent&>(*event));
        default:
            break;
    }
    return QQuickItem::eventFilter(watched, event);
}

// Qt Quick's mouse and touch events, its lost grabs and its keys go to the keypad's one input
// path, which acts once Qt Quick has delivered the event.
void KelvoEingabemaskeQuick::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(d->Keypad() && d->Keypad()->Pointer(*event));
}

void KelvoEingabemaskeQuick::mouseMoveEvent(QMouseEvent* event) {
    event->setAccepted(d->Keypad() && d->Keypad()->Pointer(*event));
}

void KelvoEingabemaskeQuick::mouseReleaseEvent(QMouseEvent* event) {
    event->setAccepted(d->Keypad() && d->Keypad()->Pointer(*event));
}

void KelvoEingabemaskeQuick::mouseUngrabEvent() {
    if (d->Keypad()) {
        d->Keypad()->PointerLost(false);
    }
}

void KelvoEingabemaskeQuick::touchEvent(QTouchEvent* event) {
    event->setAccepted(d->Keypad() && d->Keypad()->Pointer(*event));
}

void KelvoEingabemaskeQuick::touchUngrabEvent() {
    if (d->Keypad()) {
        d->Keypad()->PointerLost(true);
    }
}

bool KelvoEingabemaskeQuick::Taste(QKeyEvent& event) {
    const bool taken = d->Keypad()->Key(event);
    if (taken) {
        event.accept();
    }
    return taken;
}
