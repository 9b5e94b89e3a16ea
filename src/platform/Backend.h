#pragma once

#include <memory>

#include "platform/Design.h"
#include "platform/Export.h"
#include "platform/Services.h"
#include "platform/Widgets.h"

namespace kelvo {

// What a control instance stands on: the window it lives in, which creates its children and its
// surface, and the platform services. A back end (in-memory, Qt) implements it.
class KELVO_EXPORT Backend {
  public:
    virtual ~Backend() = default;

    virtual std::shared_ptr<Surface> CreateSurface(const SurfaceDesign& design) = 0;
    virtual std::shared_ptr<Button> CreateButton(const ChildDesign& design) = 0;
    virtual std::shared_ptr<Label> CreateLabel(const ChildDesign& design) = 0;
    virtual std::shared_ptr<PictureBox> CreatePictureBox(const ChildDesign& design) = 0;
    virtual std::shared_ptr<Timer> CreateTimer(const ChildDesign& design) = 0;

    virtual ScreenMetrics& Screen() = 0;
    virtual NumberLocale& Locale() = 0;
    virtual PictureLoader& Pictures() = 0;
    virtual MessageBox& Messages() = 0;
};

}  // namespace kelvo
