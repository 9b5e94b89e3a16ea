#include "QuickHost.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>

#include "ObjektFeld.h"
#include "QmlDienste.h"
#include "QuickMessageBox.h"
#include "control/KelvoEingabemaske.h"

using kelvo::qt::PaintedKeypad;

void KelvoEingabemaskeQuick::Private::Erzeuge() {
    if (keypad_ || imBau_ || !item_) {
        return;
    }
    // A screen that set up no services gets the ready ones with the installed pictures.
    if (QQmlEngine* engine = qmlEngine(item_)) {
        engine->singletonInstance<kelvo::quick::QmlDienste*>(
            qmlTypeId("Kelvo.Eingabemaske", 1, 0, "Dienste"));
    }
    std::unique_ptr<PaintedKeypad> neu;
    imBau_ = true;
    neu = std::make_unique<PaintedKeypad>(
        *this, messages, kelvo::Optionen{.entwurfsbreite = static_cast<int16_t>(aufloesung)});
    imBau_ = false;
    if (!item_) {
        // The item went while a message box was open: the keypad ends, and with it this host.
        neu.reset();
        delete this;
        return;
    }
    keypad_ = std::move(neu);
    QPointer<KelvoEingabemaskeQuick> self(item_);
    // The item took the keypad's size while the keypad was being made; the keypad hears of it
    // now, forces its size and draws its frame, as on every later resize.
    keypad_->Resized();
    if (!self) {
        return;
    }
    keypad_->OnEingabeAenderung([self] {
        if (self) {
            emit self->eingabeAenderung();
        }
    });
    keypad_->OnEingabeFertig([self] {
        if (self) {
            self->d->Abgleichen();
        }
        if (self) {
            emit self->eingabeFertig();
        }
    });
    if (feld) {
        keypad_->Maske().SetVariable(feld);
    }
    if (self && start) {
        keypad_->Maske().SetStart(true);
        if (self) {
            keypad_->EntryChanged();
        }
    }
    if (self) {
        Abgleichen();
    }
    if (self) {
        SichtAbgleichen();
    }
}

bool KelvoEingabemaskeQuick::Private::Beende() {
    item_ = nullptr;
    if (imBau_) {
        return true;
    }
    keypad_.reset();
    return false;
}

QObject* KelvoEingabemaskeQuick::Private::Gebunden() const {
    if (!keypad_) {
        return feld ? objekt.data() : nullptr;
    }
    const auto* gebunden = dynamic_cast<kelvo::ObjektFeld*>(keypad_->Maske().Variable().get());
    return gebunden ? gebunden->Objekt() : nullptr;
}

void KelvoEingabemaskeQuick::Private::Abgleichen() {
    QObject* jetzt = Gebunden();
    if (jetzt != gemeldet_ && item_) {
        gemeldet_ = jetzt;
        emit item_->variableChanged();
    }
}

void KelvoEingabemaskeQuick::Private::SichtAbgleichen() {
    if (!keypad_ || !item_) {
        return;
    }
    const bool sichtbar = item_->isVisible() && item_->window() && item_->window()->isVisible();
    if (sichtbar == gezeigt_) {
        return;
    }
    gezeigt_ = sichtbar;
    if (sichtbar) {
        keypad_->Shown();
    } else {
        keypad_->Hidden();
    }
}

void KelvoEingabemaskeQuick::Private::Geoeffnet() {
    if (keypad_ && gezeigt_) {
        keypad_->Shown();
    }
}

void KelvoEingabemaskeQuick::Private::Fenster(QQuickWindow* fenster) {
    if (fenster == fenster_) {
        return;
    }
    if (fenster_) {
        QObject::disconnect(sichtbar_);
        fenster_->removeEventFilter(item_);
    }
    fenster_ = fenster;
    if (fenster && item_) {
        sichtbar_ = QObject::connect(fenster, &QWindow::visibleChanged, item_,
                                     [this] { SichtAbgleichen(); });
        // Qt tells a change of the locale to the windows, not to their items.
        fenster->installEventFilter(item_);
    }
}

// A key pressed and released before the next frame asks twice for the same rectangle. What
// changed is painted as soon as the input that changed it is handled, in the time the item waits
// for its frame; the frame then only shows it. While the item is not in sight, nothing is painted
// before a frame asks for it, and a flood of changes comes down to the whole keypad.
void KelvoEingabemaskeQuick::Private::Update(const QRect& rect) {
    if (!item_) {
        return;
    }
    using Stueck = kelvo::quick::Flicken::Stueck;
    if (std::none_of(geaendert_.begin(), geaendert_.end(), [&rect](const Stueck& schon) {
            return schon.bild.isNull() && schon.rect.contains(rect);
        })) {
        std::erase_if(geaendert_,
                      [&rect](const Stueck& schon) { return rect.contains(schon.rect); });
        geaendert_.push_back({rect, {}});
    }
    if (geaendert_.size() > kelvo::quick::Flicken::kMostPatches) {
        geaendert_ = {{QRect(QPoint(0, 0), Size()), {}}};
    }
    item_->update();
    if (!vormalen_) {
        vormalen_ = true;
        QMetaObject::invokeMethod(
            item_, [this] { Vormalen(); }, Qt::QueuedConnection);
    }
}

kelvo::quick::Flicken::Maler KelvoEingabemaskeQuick::Private::Maler() const {
    return [keypad = keypad_.get()](QPainter& painter, const QRect& rect) {
        keypad->Paint(painter, rect);
    };
}

void KelvoEingabemaskeQuick::Private::Vormalen() {
    vormalen_ = false;
    if (!keypad_ || !item_ || !gezeigt_ || !item_->window()) {
        return;
    }
    const qreal dpr = item_->window()->effectiveDevicePixelRatio();
    const QRect flaeche(QPoint(0, 0), Size());
    for (kelvo::quick::Flicken::Stueck& stueck : geaendert_) {
        if (stueck.bild.isNull() && flaeche.contains(stueck.rect) && stueck.rect != flaeche) {
            stueck.bild = kelvo::quick::Flicken::Male(stueck.rect, dpr, Maler());
        }
    }
}

void KelvoEingabemaskeQuick::Private::SetSize(const QSize& size) {
    if (item_) {
        item_->setImplicitSize(size.width(), size.height());
        item_->setSize(size);
    }
}

QSize KelvoEingabemaskeQuick::Private::Size() const {
    return item_ ? item_->size().toSize() : QSize();
}

QScreen* KelvoEingabemaskeQuick::Private::Screen() const {
    return item_ && item_->window() ? item_->window()->screen() : nullptr;
}

qreal KelvoEingabemaskeQuick::Private::DevicePixelRatio() const {
    return item_ && item_->window() ? item_->window()->effectiveDevicePixelRatio() : 1.0;
}

void KelvoEingabemaskeQuick::Private::ShowMessage(const std::string& text) {
    if (item_) {
        kelvo::quick::QuickMessageBox(*item_).Show(text);
    }
}

// The window's event filter is there from the start: the keypad itself answers whether it takes
// a key.
void KelvoEingabemaskeQuick::Private::WantKeyboard(bool) {}

bool KelvoEingabemaskeQuick::Private::TextInputHasFocus() const {
    const QQuickItem* focus =
        item_ && item_->window() ? item_->window()->activeFocusItem() : nullptr;
    return focus && focus != item_ && (focus->flags() & QQuickItem::ItemAcceptsInputMethod);
}

QPoint KelvoEingabemaskeQuick::Private::MapToGlobal(const QPoint& local) const {
    return item_ ? item_->mapToGlobal(QPointF(local)).toPoint() : local;
}

QObject& KelvoEingabemaskeQuick::Private::Object() {
    if (item_) {
        return *item_;
    }
    return verwaist_;
}
