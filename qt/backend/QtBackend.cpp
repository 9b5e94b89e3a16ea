#include "backend/QtBackend.h"

#include "backend/QtButton.h"
#include "backend/QtLabel.h"
#include "backend/QtMessageBox.h"
#include "backend/QtPictureBox.h"
#include "backend/QtTimer.h"
#include "platform/Failure.h"

namespace kelvo::qt {

QtBackend::QtBackend(QWidget& window, std::shared_ptr<MessageBox> messages)
    : window_(&window),
      screen_(window),
      messages_(messages ? std::move(messages) : std::make_shared<QtMessageBox>(window)) {}

std::shared_ptr<Surface> QtBackend::CreateSurface(const SurfaceDesign& design) {
    if (!window_) {
        throw Failure(failure::kObjectNotSet);
    }
    surface_ = std::make_shared<QtSurface>(*window_, design, screen_.Twips());
    return surface_;
}

template <class Child>
std::shared_ptr<Child> QtBackend::Stack(const ChildDesign& design) {
    if (!window_) {
        throw Failure(failure::kObjectNotSet);
    }
    return std::make_shared<Child>(*window_, design, screen_.Twips());
}

std::shared_ptr<Button> QtBackend::CreateButton(const ChildDesign& design) {
    return Stack<QtButton>(design);
}

std::shared_ptr<Label> QtBackend::CreateLabel(const ChildDesign& design) {
    return Stack<QtLabel>(design);
}

std::shared_ptr<PictureBox> QtBackend::CreatePictureBox(const ChildDesign& design) {
    return Stack<QtPictureBox>(design);
}

std::shared_ptr<Timer> QtBackend::CreateTimer(const ChildDesign& design) {
    if (!window_) {
        throw Failure(failure::kObjectNotSet);
    }
    return std::make_shared<QtTimer>(*window_, design);
}

}  // namespace kelvo::qt
