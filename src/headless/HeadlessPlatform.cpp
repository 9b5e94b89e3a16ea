#include "headless/HeadlessPlatform.h"

#include "headless/HeadlessBackend.h"
#include "headless/HeadlessWidgets.h"

namespace kelvo::headless {

std::shared_ptr<HeadlessBackend> HeadlessPlatform::CreateBackend() {
    return std::make_shared<HeadlessBackend>(*this);
}

void HeadlessPlatform::FailPicture(const std::string& path, Failure failure) {
    failingPictures_.insert_or_assign(path, std::move(failure));
}

void HeadlessPlatform::HealPictures() {
    failingPictures_.clear();
    allPictures_.reset();
}

PictureHandle HeadlessPlatform::Load(const std::string& path) {
    if (allPictures_) {
        throw *allPictures_;
    }
    const auto it = failingPictures_.find(path);
    if (it != failingPictures_.end()) {
        throw it->second;
    }
    return std::make_shared<HeadlessPicture>(path);
}

void HeadlessPlatform::Show(const std::string& text) {
    ++messageCount_;
    if (messages_.size() == kKeptMessages) {
        messages_.erase(messages_.begin());
    }
    messages_.push_back(text);
    if (onMessage_) {
        onMessage_(text);
    }
}

}  // namespace kelvo::headless
