#include "Commands.h"
#include "Keys.h"
#include "ScriptError.h"

namespace kelvo::sim {

namespace {

constexpr const char* kKeys = "0 to 9, punkt, del, plmi, plus1, minus1, ok or esc";

headless::HeadlessButton& KeyButton(Session& s, const std::string& key) {
    const auto name = ButtonOfKey(key);
    if (!name) {
        throw ScriptError("bad key " + QuotedToken(key) + ": " + kKeys);
    }
    return *s.Current().backend->ButtonNamed(*name);
}

// Mouse input reaches a key only while it is enabled and visible; the button checks that itself.
Command Mouse(bool (headless::HeadlessButton::*deliver)(), const char* usage) {
    return [deliver, usage](Session& s, Arguments args) {
        ExpectCount(args, 1, usage);
        (KeyButton(s, args[0]).*deliver)();
    };
}

void Press(Session& s, Arguments args) {
    ExpectCount(args, 1, "press KEY");
    headless::HeadlessButton& button = KeyButton(s, args[0]);
    button.Down();
    button.Up();
    if (args[0] == "ok") {
        button.Click();
    }
}

Command Key(void (headless::HeadlessBackend::*deliver)(int16_t, int16_t), const char* usage) {
    return [deliver, usage](Session& s, Arguments args) {
        ExpectCount(args, 1, usage);
        const auto code =
            static_cast<int16_t>(IntegerArgument(args[0], INT16_MIN, INT16_MAX, "key code"));
        (s.Current().backend.get()->*deliver)(code, 0);
    };
}

void Focus(Session& s, Arguments args) {
    ExpectCount(args, 1, "focus CHILD | focus none");
    Instance& instance = s.Current();
    if (args[0] == "none") {
        instance.backend->MoveFocus(nullptr);
        return;
    }
    if (!IsButton(args[0])) {
        throw ScriptError("bad focus " + QuotedToken(args[0]) +
                          ": a key's name as the keys section lists it");
    }
    instance.backend->MoveFocus(instance.backend->ButtonNamed(args[0]));
}

void Wait(Session& s, Arguments args) {
    ExpectCount(args, 1, "wait MS");
    s.platform.Clock().Advance(IntegerArgument(args[0], 0, INT32_MAX, "time"));
}

void Tick(Session& s, Arguments args) {
    ExpectCount(args, 0, "tick");
    s.Current().backend->TimerChild()->Tick();
}

}  // namespace

void AddInputCommands(CommandTable& table) {
    table["down"] = Mouse(&headless::HeadlessButton::Down, "down KEY");
    table["up"] = Mouse(&headless::HeadlessButton::Up, "up KEY");
    table["press"] = Press;
    table["keydown"] = Key(&headless::HeadlessBackend::KeyDown, "keydown CODE");
    table["keyup"] = Key(&headless::HeadlessBackend::KeyUp, "keyup CODE");
    table["focus"] = Focus;
    table["wait"] = Wait;
    table["tick"] = Tick;
}

}  // namespace kelvo::sim
