#pragma once

#include <string>

#include "platform/Export.h"
#include "platform/Widgets.h"

// The platform services the keypad asks for besides its child controls.
namespace kelvo {

class KELVO_EXPORT ScreenMetrics {
  public:
    virtual ~ScreenMetrics() = default;
    virtual float TwipsPerPixelX() const = 0;
    virtual float TwipsPerPixelY() const = 0;
};

// The user's regional settings, as far as numbers go.
class KELVO_EXPORT NumberLocale {
  public:
    virtual ~NumberLocale() = default;
    // The decimal separator, one character as text ("," or ".").
    virtual std::string DecimalSeparator() const = 0;
};

class KELVO_EXPORT PictureLoader {
  public:
    virtual ~PictureLoader() = default;
    // Reads a bitmap or GIF file; fails with failure::kFileNotFound or kInvalidPicture.
    virtual PictureHandle Load(const std::string& path) = 0;
};

class KELVO_EXPORT MessageBox {
  public:
    virtual ~MessageBox() = default;
    // Shows the text with a single OK button and no icon; returns when the operator closed it.
    virtual void Show(const std::string& text) = 0;
};

}  // namespace kelvo
