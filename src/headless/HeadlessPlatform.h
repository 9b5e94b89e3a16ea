#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "headless/HeadlessTimer.h"
#include "platform/Export.h"
#include "platform/Failure.h"
#include "platform/Services.h"
#include "platform/Twips.h"

namespace kelvo::headless {

class HeadlessBackend;

// The machine a headless host runs on: a virtual clock, the screen, the regional settings, the
// picture files and the message box. Every control created on it shares these.
class KELVO_EXPORT HeadlessPlatform : public ScreenMetrics,
                                      public NumberLocale,
                                      public PictureLoader,
                                      public MessageBox {
  public:
    HeadlessPlatform() = default;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // A new window for one control instance.
    std::shared_ptr<HeadlessBackend> CreateBackend();

    VirtualClock& Clock() { return clock_; }

    void SetTwipsPerPixel(float x, float y) { twips_ = {x, y}; }
    float TwipsPerPixelX() const override { return twips_.x; }
    float TwipsPerPixelY() const override { return twips_.y; }

    void SetDecimalSeparator(std::string separator) { separator_ = std::move(separator); }
    std::string DecimalSeparator() const override { return separator_; }

    // Pictures load from any path unless made to fail, one path or all of them.
    void FailPicture(const std::string& path, Failure failure);
    void FailAllPictures(Failure failure) { allPictures_ = std::move(failure); }
    void HealPictures();
    PictureHandle Load(const std::string& path) override;

    // The message box closes at once; its texts can be heard as they come. It counts every text
    // and keeps the most recent kKeptMessages, oldest first, so that a host that runs for years
    // does not keep every message it ever had.
    static constexpr size_t kKeptMessages = 100;
    void Show(const std::string& text) override;
    const std::vector<std::string>& Messages() const { return messages_; }
    uint64_t MessageCount() const { return messageCount_; }
    void OnMessage(std::function<void(const std::string&)> handler) {
        onMessage_ = std::move(handler);
    }

  private:
    VirtualClock clock_;
    TwipsPerPixel twips_;
    std::string separator_ = ".";
    std::map<std::string, Failure> failingPictures_;
    std::optional<Failure> allPictures_;
    std::vector<std::string> messages_;
    uint64_t messageCount_ = 0;
    std::function<void(const std::string&)> onMessage_;
};

}  // namespace kelvo::headless
