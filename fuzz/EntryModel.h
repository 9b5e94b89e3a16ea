#pragma once

#include <string>

// What the operator typed, by the rules of the entry keys, of key availability and of the range
// check at OK, written apart from the keypad: the harness holds the keypad's display text and the
// value it commits against it. It models one open entry on a field with a whole number of
// decimals, from a clean activation until the entry ends or anything it does not model happens.
namespace kelvo::fuzz {

class EntryModel {
  public:
    // What the entry opened with: the text shown, untouched, and what the keys are held to.
    struct Opening {
        std::string text;
        double min = 0;
        double max = 0;
        int decimals = 0;
        std::string separator;
        bool untouched = true;
    };

    enum class Key { Separator = 10, Delete, Sign };

    // An entry just opened; the keys are set for its text.
    explicit EntryModel(Opening opening);

    // How many characters the whole-number part of a typed text may have, from the limits: the
    // digits of the larger of |min| and max, or the separator's position in its text.
    static int MaxStellen(double min, double max, const std::string& separator);

    // A press of a digit key (0 to 9) or of another entry key. A disabled key takes no press.
    void Press(int key);
    bool Enabled(int key) const;

    // The OK key: true when it commits the value, which then is Value().
    bool Ok();

    const std::string& Text() const { return text_; }
    double Value() const { return value_; }
    int OkCount() const { return okCount_; }

  private:
    void Type(int digit);
    void Delete();
    void Sign();
    // Takes the value from the text.
    void Read();
    // Formats the value with the field's decimals and takes the value back from the text.
    void Format();
    // Sets which keys are enabled; a field without positive values turns a positive one negative.
    void SetKeys();
    // Marks the value against the limits; clamps it onto the limit it crosses when asked to.
    void Check(bool clamp);
    bool HasSeparator() const { return text_.find(separator_) != std::string::npos; }

    std::string text_;
    bool untouched_ = true;
    double value_ = 0;
    double min_;
    double max_;
    int decimals_;
    int maxStellen_;
    std::string separator_;
    int okCount_ = 0;
    enum class Colour { Black, Yellow, Red } colour_ = Colour::Black;
    bool digits_ = false;
    bool zero_ = false;
    bool separatorKey_ = false;
    bool deleteKey_ = false;
    bool signKey_ = false;
};

}  // namespace kelvo::fuzz
