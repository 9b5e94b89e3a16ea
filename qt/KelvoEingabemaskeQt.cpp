#include "KelvoEingabemaskeQt.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTouchEvent>

#include "WidgetAccessible.h"
#include "WidgetHost.h"
#include "control/KelvoEingabemaske.h"

using kelvo::qt::PaintedKeypad;

KelvoEingabemaskeQt::KelvoEingabemaskeQt(QWidget* parent,
                                         std::shared_ptr<kelvo::MessageBox> messages)
    : KelvoEingabemaskeQt(parent, std::move(messages), false) {}

KelvoEingabemaskeQt::KelvoEingabemaskeQt(QWidget* parent,
                                         std::shared_ptr<kelvo::MessageBox> messages,
                                         bool designTime)
    : QWidget(parent), d_(std::make_unique<Private>(*this, std::move(messages), designTime)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The keypad paints every pixel it exposes, so neither Qt nor the host window paint under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    Accessible::Install();
    d_->Build();
}

KelvoEingabemaskeQt* KelvoEingabemaskeQt::forDesigner(QWidget* parent,
                                                      std::shared_ptr<kelvo::MessageBox> messages) {
    return new KelvoEingabemaskeQt(parent, std::move(messages), true);
}

KelvoEingabemaskeQt::~KelvoEingabemaskeQt() = default;

void KelvoEingabemaskeQt::setVariable(std::shared_ptr<kelvo::Dispatch> field) {
    d_->Keypad().Maske().SetVariable(std::move(field));
}

std::shared_ptr<kelvo::Dispatch> KelvoEingabemaskeQt::variable() const {
    return d_->Keypad().Maske().Variable();
}

void KelvoEingabemaskeQt::setStart(bool start) {
    if (d_->DesignTime()) {
        return;
    }
    QPointer<KelvoEingabemaskeQt> self(this);
    d_->Keypad().Maske().SetStart(start);
    if (self && d_->TellStart()) {
        d_->Keypad().EntryChanged();
    }
}

bool KelvoEingabemaskeQt::start() const {
    return d_->Keypad().Maske().Start();
}

int KelvoEingabemaskeQt::aufloesung() const {
    return d_->Aufloesung();
}

void KelvoEingabemaskeQt::setAufloesung(int breite) {
    if (!d_->DesignTime() || breite == d_->Aufloesung()) {
        return;
    }
    d_->SetAufloesung(breite);
    d_->Build();
    update();
    emit aufloesungChanged(d_->Aufloesung());
}

QString KelvoEingabemaskeQt::kommaZeichen() const {
    return QString::fromStdString(d_->Keypad().Maske().KommaZeichen());
}

void KelvoEingabemaskeQt::rahmen(kelvo::Variant& x1, kelvo::Variant& y1, kelvo::Variant& x2,
                                 int16_t& y2) {
    d_->Keypad().Maske().Rahmen(x1, y1, x2, y2);
}

kelvo::KelvoEingabemaske& KelvoEingabemaskeQt::maske() const {
    return d_->Keypad().Maske();
}

QSize KelvoEingabemaskeQt::sizeHint() const {
    const QSize size = d_->Keypad().Size();
    return size.isEmpty() ? QWidget::sizeHint() : size;
}

// Touch is taken as touch, which keeps Qt from making mouse events of it. A form editor's keypad
// takes no input: it belongs to the editor.
bool KelvoEingabemaskeQt::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            event->accept();
            if (!d_->DesignTime()) {
                d_->Keypad().Pointer(static_cast<QTouchEvent&>(*event));
            }
            return true;
        default:
            return QWidget::event(event);
    }
}

void KelvoEingabemaskeQt::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Each rectangle of the region on its own: a painter clipped to one rectangle draws on its
    // fast path, where one clipped to the whole region clips every pixel against the region.
    const QRegion& region = event->region();
    for (const QRect& exposed : region) {
        if (region.rectCount() > 1) {
            painter.setClipRect(exposed);
        }
        d_->Keypad().Paint(painter, exposed);
    }
}

void KelvoEingabemaskeQt::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    d_->Keypad().Shown();
}

void KelvoEingabemaskeQt::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    d_->Keypad().Hidden();
}

void KelvoEingabemaskeQt::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d_->Keypad().Resized();
}

void KelvoEingabemaskeQt::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        d_->Keypad().LocaleChanged();
    }
}

void KelvoEingabemaskeQt::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(!d_->DesignTime() && d_->Keypad().Pointer(*event));
}

void KelvoEingabemaskeQt::mouseMoveEvent(QMouseEvent* event) {
    event->setAccepted(!d_->DesignTime() && d_->Keypad().Pointer(*event));
}

void KelvoEingabemaskeQt::mouseReleaseEvent(QMouseEvent* event) {
    event->setAccepted(!d_->DesignTime() && d_->Keypad().Pointer(*event));
}
