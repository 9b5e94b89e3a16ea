#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "backend/QtLocale.h"
#include "backend/QtPictures.h"
#include "backend/QtScreen.h"
#include "backend/QtSurface.h"
#include "platform/Backend.h"

namespace kelvo::qt {

// The window of one keypad on Qt Widgets: its children are widgets on it, its surface is the
// window itself.
class QtBackend : public Backend {
  public:
    // Without a message box of the host's, failures to load a picture open a modal QMessageBox.
    QtBackend(QWidget& window, std::shared_ptr<MessageBox> messages);

    std::shared_ptr<Surface> CreateSurface(const SurfaceDesign& design) override;
    std::shared_ptr<Button> CreateButton(const ChildDesign& design) override;
    std::shared_ptr<Label> CreateLabel(const ChildDesign& design) override;
    std::shared_ptr<PictureBox> CreatePictureBox(const ChildDesign& design) override;
    std::shared_ptr<Timer> CreateTimer(const ChildDesign& design) override;

    ScreenMetrics& Screen() override { return screen_; }
    NumberLocale& Locale() override { return locale_; }
    PictureLoader& Pictures() override { return pictures_; }
    MessageBox& Messages() override { return *messages_; }

    // The surface, once created.
    QtSurface* SurfaceOf() const { return surface_.get(); }

  private:
    template <class Child>
    std::shared_ptr<Child> Stack(const ChildDesign& design);

    QPointer<QWidget> window_;
    QtScreen screen_;
    QtLocale locale_;
    QtPictureLoader pictures_;
    std::shared_ptr<MessageBox> messages_;
    std::shared_ptr<QtSurface> surface_;
};

}  // namespace kelvo::qt
