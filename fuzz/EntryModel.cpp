#include "EntryModel.h"

#include <charconv>
#include <cmath>

#include "platform/Conversions.h"

namespace kelvo::fuzz {

namespace {

bool EmptyOrMinus(const std::string& text) {
    return text.empty() || text == "-";
}

}  // namespace

EntryModel::EntryModel(Opening opening)
    : text_(std::move(opening.text)),
      untouched_(opening.untouched),
      min_(opening.min),
      max_(opening.max),
      decimals_(opening.decimals),
      maxStellen_(MaxStellen(opening.min, opening.max, opening.separator)),
      separator_(std::move(opening.separator)) {
    Read();
    SetKeys();
}

int EntryModel::MaxStellen(double min, double max, const std::string& separator) {
    const double larger = max > std::fabs(min) ? max : std::fabs(min);
    std::string s = NumberText(larger, separator);
    if (const auto minus = s.find('-'); minus != std::string::npos) {
        s.resize(minus + 1);
    }
    if (const auto at = s.find(separator); at != std::string::npos) {
        return static_cast<int>(at + 1);
    }
    return static_cast<int>(s.size());
}

bool EntryModel::Enabled(int key) const {
    switch (key) {
        case 0:
            return zero_;
        case static_cast<int>(Key::Separator):
            return separatorKey_;
        case static_cast<int>(Key::Delete):
            return deleteKey_;
        case static_cast<int>(Key::Sign):
            return signKey_;
        default:
            return digits_;
    }
}

void EntryModel::Press(int key) {
    if (!Enabled(key)) {
        return;
    }
    if (key == static_cast<int>(Key::Delete)) {
        Delete();
    } else if (key == static_cast<int>(Key::Sign)) {
        Sign();
    } else {
        Type(key);
    }
    okCount_ = 0;
}

// A digit, or the separator (Key::Separator): the first one after opening replaces the value
// shown; a separator never stands without a digit before it; a whole number's leading zero gives
// way to the next digit; the separator follows by itself once the whole-number part is full.
void EntryModel::Type(int digit) {
    const bool separator = digit == static_cast<int>(Key::Separator);
    colour_ = Colour::Black;
    if (untouched_) {
        untouched_ = false;
        text_.clear();
    }
    if (separator) {
        if (decimals_ > 0) {
            text_ += EmptyOrMinus(text_) ? "0" + separator_ : separator_;
        }
    } else if (digit == 0 && EmptyOrMinus(text_) && decimals_ > 0) {
        text_ += "0" + separator_;
    } else {
        if ((text_ == "0" || text_ == "-0") && decimals_ == 0) {
            text_.pop_back();
        }
        text_ += static_cast<char>('0' + digit);
    }
    const int length = static_cast<int>(text_.size());
    const bool minus = !text_.empty() && text_.front() == '-';
    if (!HasSeparator() && decimals_ > 0 &&
        ((minus && length == maxStellen_ + 1) || (!minus && length == maxStellen_))) {
        text_ += separator_;
    }
    Read();
    SetKeys();
}

// The last character goes, and with a separator after a lone zero the zero too.
void EntryModel::Delete() {
    untouched_ = false;
    if (text_ == "0" + separator_ || text_ == "-0" + separator_) {
        text_.resize(text_.size() - separator_.size());
    }
    if (!text_.empty()) {
        text_.pop_back();
    }
    colour_ = Colour::Black;
    Read();
    SetKeys();
}

// The value and the text change sign together; the range check follows at once.
void EntryModel::Sign() {
    value_ = -value_;
    untouched_ = false;
    if (!text_.empty() && text_.front() == '-') {
        text_.erase(0, 1);
    } else {
        text_.insert(0, "-");
    }
    if (EmptyOrMinus(text_)) {
        value_ = 0;
    }
    Check(false);
}

bool EntryModel::Ok() {
    Check(false);
    if (colour_ != Colour::Red || okCount_ == 2) {
        return true;
    }
    if (okCount_ == 1) {
        Check(true);
    }
    ++okCount_;
    return false;
}

void EntryModel::Read() {
    if (EmptyOrMinus(text_) || text_ == "," || text_ == "-,") {
        value_ = 0;
        return;
    }
    std::string plain = text_;
    if (const auto at = plain.find(separator_); at != std::string::npos) {
        plain.replace(at, separator_.size(), ".");
    }
    if (!plain.empty() && plain.back() == '.') {
        plain.pop_back();
    }
    const char* first = plain.data();
    if (*first == '-') {
        ++first;
    }
    double magnitude = 0;
    std::from_chars(first, plain.data() + plain.size(), magnitude);
    value_ = plain.front() == '-' ? -magnitude : magnitude;
}

void EntryModel::Format() {
    std::string pattern = "0";
    if (decimals_ > 0) {
        pattern += "." + std::string(static_cast<size_t>(decimals_), '0');
    }
    text_ = FormatPattern(value_, pattern, separator_);
    Read();
}

void EntryModel::SetKeys() {
    if (max_ <= 0 && min_ < 0 && value_ > 0) {
        value_ = -value_;
        Format();
    }
    if (min_ < value_ && value_ < max_) {
        colour_ = Colour::Black;
    }
    const bool hasSeparator = HasSeparator() && decimals_ > 0;
    const auto at = text_.find(separator_);
    const int after = hasSeparator ? static_cast<int>(text_.size() - at - separator_.size()) : 0;
    const int before = static_cast<int>(text_.size()) - (!text_.empty() && text_.front() == '-') -
                       (hasSeparator ? after + static_cast<int>(separator_.size()) : 0);
    const bool endsInSeparator =
        text_.size() >= separator_.size() &&
        text_.compare(text_.size() - separator_.size(), separator_.size(), separator_) == 0;
    const bool full =
        !untouched_ &&
        ((decimals_ > 0 && after >= decimals_) || (decimals_ == 0 && before >= maxStellen_) ||
         (after >= decimals_ && before >= maxStellen_) ||
         (after == 0 && before >= maxStellen_ && decimals_ > 0 && !endsInSeparator));
    digits_ = !full;
    zero_ = !full && !((text_ == "0" || text_ == "-0") && decimals_ == 0);
    separatorKey_ = !HasSeparator() && decimals_ != 0;
    deleteKey_ = !text_.empty();
    signKey_ = min_ < 0 && max_ > 0;
}

void EntryModel::Check(bool clamp) {
    untouched_ = false;
    if (clamp) {
        if (value_ > max_) {
            value_ = max_;
        }
        if (value_ < min_) {
            value_ = min_;
        }
        Format();
    }
    if (value_ > max_) {
        colour_ = Colour::Red;
    }
    if (value_ == max_) {
        colour_ = Colour::Yellow;
    }
    if (value_ < min_) {
        colour_ = Colour::Red;
    }
    if (value_ == min_) {
        colour_ = Colour::Yellow;
    }
    SetKeys();
}

}  // namespace kelvo::fuzz
