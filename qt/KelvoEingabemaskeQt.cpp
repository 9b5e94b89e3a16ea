#include "KelvoEingabemaskeQt.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include "backend/QtBackend.h"
#include "control/KelvoEingabemaske.h"

KelvoEingabemaskeQt::KelvoEingabemaskeQt(QWidget* parent,
                                         std::shared_ptr<kelvo::MessageBox> messages)
    : QWidget(parent),
      backend_(std::make_shared<kelvo::qt::QtBackend>(*this, std::move(messages))) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The keypad paints every pixel it exposes, so neither Qt nor the host window paint under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    maske_ = std::make_unique<kelvo::KelvoEingabemaske>(backend_);
    // The keypad may outlive this widget by the rest of an operation when a slot deletes it.
    QPointer<KelvoEingabemaskeQt> self(this);
    maske_->OnEingabeFertig([self] {
        if (self) {
            emit self->eingabeFertig();
        }
    });
    maske_->OnEingabeAenderung([self] {
        if (self) {
            emit self->eingabeAenderung();
        }
    });
}

// The keypad terminates while its children still stand, so its last calls reach them.
KelvoEingabemaskeQt::~KelvoEingabemaskeQt() {
    maske_.reset();
}

void KelvoEingabemaskeQt::setVariable(std::shared_ptr<kelvo::Dispatch> field) {
    maske_->SetVariable(std::move(field));
}

std::shared_ptr<kelvo::Dispatch> KelvoEingabemaskeQt::variable() const {
    return maske_->Variable();
}

void KelvoEingabemaskeQt::setStart(bool start) {
    maske_->SetStart(start);
}

bool KelvoEingabemaskeQt::start() const {
    return maske_->Start();
}

QString KelvoEingabemaskeQt::kommaZeichen() const {
    return QString::fromStdString(maske_->KommaZeichen());
}

void KelvoEingabemaskeQt::rahmen(kelvo::Variant& x1, kelvo::Variant& y1, kelvo::Variant& x2,
                                 int16_t& y2) {
    maske_->Rahmen(x1, y1, x2, y2);
}

QSize KelvoEingabemaskeQt::sizeHint() const {
    const auto* surface = backend_->SurfaceOf();
    return surface ? surface->Size() : QWidget::sizeHint();
}

void KelvoEingabemaskeQt::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (const auto* surface = backend_->SurfaceOf()) {
        surface->Paint(painter, event->rect());
    } else {
        painter.fillRect(event->rect(), palette().window());
    }
}

void KelvoEingabemaskeQt::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (const auto* surface = backend_->SurfaceOf()) {
        surface->Shown();
    }
}

void KelvoEingabemaskeQt::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (const auto* surface = backend_->SurfaceOf()) {
        surface->Hidden();
    }
}

void KelvoEingabemaskeQt::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (const auto* surface = backend_->SurfaceOf()) {
        surface->Resized();
    }
}

void KelvoEingabemaskeQt::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A click on the surface is a press and a release on it.
void KelvoEingabemaskeQt::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        if (const auto* surface = backend_->SurfaceOf()) {
            surface->Clicked();
        }
    }
}
