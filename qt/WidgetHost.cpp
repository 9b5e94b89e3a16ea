#include "WidgetHost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <utility>

#include "Entwurf.h"
#include "control/KelvoEingabemaske.h"

KelvoEingabemaskeQt::Private::Private(KelvoEingabemaskeQt& widget,
                                      std::shared_ptr<kelvo::MessageBox> messages, bool designTime)
    : widget_(widget), messages_(std::move(messages)), designTime_(designTime) {}

KelvoEingabemaskeQt::Private::~Private() {
    keypad_.reset();
    WantKeyboard(false);
}

void KelvoEingabemaskeQt::Private::Build() {
    keypad_.reset();
    kelvo::Optionen optionen;
    if (designTime_) {
        optionen.entwurfsbreite = static_cast<int16_t>(aufloesung_ ? aufloesung_ : 1280);
    }
    keypad_ = std::make_unique<kelvo::qt::PaintedKeypad>(*this, messages_, optionen);
    aufloesung_ = keypad_->Maske().Aufloesung();
    if (designTime_) {
        keypad_->Maske().SetVariable(kelvo::qt::Entwurfsfeld());
        keypad_->Maske().SetStart(true);
        return;
    }
    // The keypad may outlive this widget by the rest of an operation when a slot deletes it.
    QPointer<KelvoEingabemaskeQt> self(&widget_);
    keypad_->OnEingabeFertig([self] {
        if (self && self->d_->TellStart()) {
            emit self->eingabeFertig();
        }
    });
    keypad_->OnEingabeAenderung([self] {
        if (self) {
            emit self->eingabeAenderung();
        }
    });
}

bool KelvoEingabemaskeQt::Private::TellStart() {
    const bool now = keypad_->Maske().Start();
    if (now == start_) {
        return true;
    }
    start_ = now;
    QPointer<KelvoEingabemaskeQt> self(&widget_);
    emit widget_.startChanged(now);
    return !self.isNull();
}

void KelvoEingabemaskeQt::Private::Update(const QRect& rect) {
    widget_.update(rect);
}

// Layouts place the keypad by its size hint, which follows the size the keypad gives itself.
void KelvoEingabemaskeQt::Private::SetSize(const QSize& size) {
    widget_.updateGeometry();
    if (widget_.size() != size) {
        widget_.resize(size);
    }
}

QSize KelvoEingabemaskeQt::Private::Size() const {
    return widget_.size();
}

QScreen* KelvoEingabemaskeQt::Private::Screen() const {
    return widget_.screen();
}

qreal KelvoEingabemaskeQt::Private::DevicePixelRatio() const {
    return widget_.devicePixelRatioF();
}

void KelvoEingabemaskeQt::Private::ShowMessage(const std::string& text) {
    if (messages_) {
        messages_->Show(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(text), QMessageBox::Ok,
                    widget_.window());
    box.exec();
}

// A form editor's keypad takes no keys: they belong to the editor.
void KelvoEingabemaskeQt::Private::WantKeyboard(bool want) {
    want = want && !designTime_;
    if (want == filtering_) {
        return;
    }
    filtering_ = want;
    if (want) {
        QCoreApplication::instance()->installEventFilter(this);
    } else if (QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool KelvoEingabemaskeQt::Private::TextInputHasFocus() const {
    const QWidget* focus = widget_.window()->focusWidget();
    return focus && focus != &widget_ && focus->window() == widget_.window() &&
           focus->testAttribute(Qt::WA_InputMethodEnabled);
}

QPoint KelvoEingabemaskeQt::Private::MapToGlobal(const QPoint& local) const {
    return widget_.mapToGlobal(local);
}

// Keys go to the focused widget of a window, or to the window itself; those of the keypad's
// window that the keypad takes stop here. The window system's own delivery to the QWindow is let
// through: the widget it is forwarded to comes next.
bool KelvoEingabemaskeQt::Private::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return false;
    }
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != widget_.window()) {
        return false;
    }
    auto& key = static_cast<QKeyEvent&>(*event);
    const bool taken = keypad_->Key(key);
    if (taken) {
        key.accept();
    }
    return taken;
}
