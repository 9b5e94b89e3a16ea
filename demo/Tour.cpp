#include "Tour.h"

#include <QAccessible>
#include <fstream>
#include <iostream>
#include <system_error>

#include "FieldText.h"
#include "OperatorScreen.h"
#include "Options.h"
#include "TourInput.h"
#include "TourSteps.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo::demo {

namespace {

// Each line goes to the console and into the transcript file.
class Transcript {
  public:
    explicit Transcript(const std::filesystem::path& file) : file_(file) {}
    bool writable() const { return file_.good(); }
    void operator()(const std::string& line) {
        std::cout << line << std::endl;
        file_ << line << '\n';
    }

  private:
    std::ofstream file_;
};

// Picture failures would stop the session in a modal box; they go into the transcript instead.
class TranscriptMessages : public MessageBox {
  public:
    explicit TranscriptMessages(Transcript& say) : say_(say) {}
    void Show(const std::string& text) override {
        ++count;
        say_("  message box: " + text);
    }
    int count = 0;

  private:
    Transcript& say_;
};

std::string Quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

// A part of the keypad by its design name ("Taste7", "Ausgabe"), as assistive technology finds
// it: the keypad draws its keys itself, they are no widgets.
QAccessibleInterface* Part(QWidget* keypad, const std::string& name) {
    QAccessibleInterface* whole = keypad ? QAccessible::queryAccessibleInterface(keypad) : nullptr;
    for (int i = 0; whole && i < whole->childCount(); ++i) {
        QAccessibleInterface* part = whole->child(i);
        if (part && part->text(QAccessible::UserText).toStdString() == name) {
            return part;
        }
    }
    return nullptr;
}

bool Shown(const QAccessibleInterface& part) {
    return !part.state().invisible;
}

class Tour {
  public:
    Tour(OperatorScreen& screen, std::filesystem::path dir, Transcript& say)
        : screen_(screen), dir_(std::move(dir)), say_(say) {
        QObject::connect(&screen_, &OperatorScreen::keypadEvent, [this](const QString& event) {
            events_.push_back(event.toStdString());
            say_("  event " + event.toStdString());
        });
    }

    bool shoot(const std::string& name) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", shots_++);
        const auto file = dir_ / (number + name + ".png");
        if (!screen_.grab().save(QString::fromStdString(file.string()), "PNG")) {
            say_("  screenshot " + file.string() + " could not be written");
            return false;
        }
        say_("  screenshot " + file.filename().string());
        return true;
    }

    bool run(const TourStep& step, int index) {
        FieldTile* tile = screen_.tile(step.field);
        if (!tile) {
            say_("step " + std::to_string(index) + ": no field \"" + step.field + "\"");
            return false;
        }
        const std::string unit = " " + tile->definition().unit;
        say_("step " + std::to_string(index) + ": " + step.field + ", " + TypeText(*tile->field()) +
             ", value " + shown(*tile) + unit);
        bool ok = true;
        if (step.lockFirst && !screen_.lockSwitch().isChecked()) {
            Tap(screen_.lockSwitch());
            say_("  switch \"Entry locked\" " +
                 std::string(screen_.lockSwitch().isChecked() ? "on" : "still off"));
        }
        events_.clear();
        Tap(*tile);
        if (!screen_.openKeypad()) {
            say_("  touch: no keypad opened");
            return false;
        }
        say_("  touch: keypad open, display " + display());
        for (const Stage& stage : step.stages) {
            for (const std::string& key : stage.keys) {
                ok = (key == "blink" ? watchBlink() : press(key)) && ok;
            }
            ok = shoot(stage.shot) && ok;
        }
        if (screen_.openKeypad()) {
            say_("  the entry is still open: ESC to end it");
            press("esc");
            ok = false;
        }
        return check(step, *tile) && ok;
    }

  private:
    std::string shown(FieldTile& tile) const {
        return ValueText(*tile.field(), screen_.separator());
    }

    std::string display() const {
        auto* keypad = screen_.openKeypad();
        const auto* ausgabe = Part(keypad, "Ausgabe");
        if (!ausgabe) {
            return "(none)";
        }
        std::string text = Quoted(ausgabe->text(QAccessible::Value));
        const auto* warnung = Part(keypad, "Warnung");
        if (warnung && Shown(*warnung)) {
            text += ", warning " + Quoted(warnung->text(QAccessible::Name));
        }
        return text;
    }

    bool press(const std::string& key) {
        auto* keypad = screen_.openKeypad();
        if (!keypad) {
            say_("  press " + key + ": no keypad open");
            return false;
        }
        const auto* button = Part(keypad, KeyName(key));
        if (!button) {
            say_("  press " + key + ": the keypad has no such key");
            return false;
        }
        const bool enabled = !button->state().disabled;
        Tap(*keypad, keypad->mapFromGlobal(button->rect().center()));
        if (!enabled) {
            say_("  press " + key + ": key disabled, display stays " + display());
        } else if (screen_.openKeypad()) {
            say_("  press " + key + ": display " + display());
        } else {
            say_("  press " + key + ": keypad closed");
        }
        return true;
    }

    // The locked keypad blinks its warning picture with its one-second timer: off, then on again.
    bool watchBlink() {
        auto* keypad = screen_.openKeypad();
        const auto* picture = Part(keypad, "Eingabe");
        if (!picture) {
            say_("  blink: no warning picture");
            return false;
        }
        const bool shown = Shown(*picture);
        const bool changed = WaitFor([&] { return Shown(*picture) != shown; }, 10000);
        const bool back = changed && WaitFor([&] { return Shown(*picture) == shown; }, 10000);
        say_(back ? "  warning picture blinks" : "  warning picture does not blink");
        return back;
    }

    bool check(const TourStep& step, FieldTile& tile) {
        bool ok = true;
        if (events_ != step.events) {
            std::string expected;
            for (const auto& e : step.events) {
                expected += " " + e;
            }
            say_("  MISMATCH: events expected:" + expected);
            ok = false;
        }
        const Variant expected = step.committed.value_or(tile.definition().value);
        Variant value;
        try {
            value = tile.field()->Get("Value");
        } catch (const Failure& f) {
            // A field on a controller that does not answer has no value; the tour says so and
            // fails instead of ending the demo.
            say_("  MISMATCH: Value expected " + ToText(expected, ".") + ", the field has none (" +
                 f.Description() + ")");
            return false;
        }
        std::string line = "  field shows " + shown(tile) + " " + tile.definition().unit +
                           " (Value " + ToText(value, ".") + ", " + TypeText(*tile.field()) + ")";
        if (value == expected) {
            say_(line + (step.committed ? ": committed as expected" : ": kept as expected"));
        } else {
            say_(line);
            say_("  MISMATCH: Value expected " + ToText(expected, "."));
            ok = false;
        }
        return ok;
    }

    OperatorScreen& screen_;
    std::filesystem::path dir_;
    Transcript& say_;
    std::vector<std::string> events_;
    int shots_ = 0;
};

}  // namespace

int RunTour(const std::filesystem::path& dir, int width, HostParameters& parameters,
            ErrorReports& reports, const std::filesystem::path& assets) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    Transcript say(dir / "transcript.txt");
    if (error || !say.writable()) {
        std::cerr << "kelvo-demo: cannot write into " << dir << '\n';
        return 2;
    }
    QObject::connect(&reports, &ErrorReports::reported,
                     [&say](const QString& line) { say("  error report: " + line.toStdString()); });
    auto messages = std::make_shared<TranscriptMessages>(say);
    say("kelvo-demo tour at " + std::to_string(width) + " x " + std::to_string(HeightFor(width)) +
        ", pictures from " + assets.string() + ", screenshots into " + dir.string());
    OperatorScreen screen(width, parameters, reports, messages);
    screen.show();
    if (!WaitForExposed(screen)) {
        say("the screen was never shown");
        return 1;
    }
    Tour tour(screen, dir, say);
    bool ok = tour.shoot("screen");
    int index = 0;
    for (const TourStep& step : TourSteps()) {
        ok = tour.run(step, ++index) && ok;
    }
    if (messages->count > 0 || reports.count() > 0) {
        say(std::to_string(messages->count) + " message box(es) and " +
            std::to_string(reports.count()) + " error report(s) on the way");
        ok = false;
    }
    say(ok ? "tour passed: every value as expected" : "tour FAILED");
    return ok ? 0 : 1;
}

}  // namespace kelvo::demo
