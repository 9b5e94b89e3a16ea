#include <array>

#include "Commands.h"
#include "ScriptError.h"
#include "Value.h"

namespace kelvo::sim {

namespace {

void Create(Session& s, Arguments args) {
    if (args.size() > 1) {
        throw ScriptError("usage: create [NAME]");
    }
    s.Create(args.empty() ? "a" : args[0]);
}

void Use(Session& s, Arguments args) {
    ExpectCount(args, 1, "use NAME");
    s.Use(args[0]);
}

void Bind(Session& s, Arguments args) {
    if (args.size() > 1 || (args.size() == 1 && args[0] != "none")) {
        throw ScriptError("usage: bind | bind none");
    }
    Instance& instance = s.Current();
    std::shared_ptr<Dispatch> field;
    if (args.empty()) {
        field = s.Field();
    }
    instance.maske->SetVariable(std::move(field));
}

void Start(Session& s, Arguments args) {
    ExpectCount(args, 1, "start true | start false");
    const bool start = ChoiceArgument(args[0], "true", "false", "start true | start false");
    s.Current().maske->SetStart(start);
}

// A platform notification without arguments.
Command Notification(void (headless::HeadlessBackend::*notify)(), const char* usage) {
    return [notify, usage](Session& s, Arguments args) {
        ExpectCount(args, 0, usage);
        (s.Current().backend.get()->*notify)();
    };
}

void Resize(Session& s, Arguments args) {
    ExpectCount(args, 2, "resize W H");
    const double w = NumberArgument(args[0], "width");
    const double h = NumberArgument(args[1], "height");
    s.Current().backend->Resize(ToSingleOrInfinity(w), ToSingleOrInfinity(h));
}

void Rahmen(Session& s, Arguments args) {
    ExpectCount(args, 4, "rahmen VALUE VALUE VALUE N");
    std::array<Variant, 3> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners.at(i) = ArgumentValue(ParseValue(args[i]));
    }
    auto y2 = static_cast<int16_t>(IntegerArgument(args[3], INT16_MIN, INT16_MAX, "Y2"));
    s.Current().maske->Rahmen(corners[0], corners[1], corners[2], y2);
}

void Komma(Session& s, Arguments args) {
    ExpectCount(args, 0, "komma");
    s.transcript.Line("komma=" + s.Current().maske->KommaZeichen());
}

void Terminate(Session& s, Arguments args) {
    ExpectCount(args, 0, "terminate");
    s.Terminate();
}

}  // namespace

void AddInstanceCommands(CommandTable& table) {
    table["create"] = Create;
    table["use"] = Use;
    table["bind"] = Bind;
    table["start"] = Start;
    table["show"] = Notification(&headless::HeadlessBackend::Show, "show");
    table["hide"] = Notification(&headless::HeadlessBackend::Hide, "hide");
    table["click"] = Notification(&headless::HeadlessBackend::ClickSurface, "click");
    table["resize"] = Resize;
    table["rahmen"] = Rahmen;
    table["komma"] = Komma;
    table["terminate"] = Terminate;
}

}  // namespace kelvo::sim
