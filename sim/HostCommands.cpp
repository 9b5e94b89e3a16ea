#include "Commands.h"
#include "ScriptError.h"

namespace kelvo::sim {

namespace {

struct Assignment {
    std::string name;
    std::string value;
};

Assignment Split(const std::string& token, const char* usage) {
    const auto eq = token.find('=');
    if (eq == std::string::npos) {
        throw ScriptError(std::string("usage: ") + usage);
    }
    return {token.substr(0, eq), token.substr(eq + 1)};
}

void SetMember(HostField& field, const Assignment& a) {
    if (!HostField::IsMember(a.name)) {
        throw ScriptError("no field member " + QuotedToken(a.name));
    }
    field.Set(a.name, ParseValue(a.value));
}

void Locale(Session& s, Arguments args) {
    ExpectCount(args, 1, "locale , | locale .");
    if (args[0] != "," && args[0] != ".") {
        throw ScriptError("bad separator " + QuotedToken(args[0]) + ": \",\" or \".\" is needed");
    }
    s.platform.SetDecimalSeparator(args[0]);
}

void Twips(Session& s, Arguments args) {
    ExpectCount(args, 2, "twips X Y");
    const double x = NumberArgument(args[0], "twips");
    const double y = NumberArgument(args[1], "twips");
    s.platform.SetTwipsPerPixel(ToSingleOrInfinity(x), ToSingleOrInfinity(y));
}

void Param(Session& s, Arguments args) {
    ExpectCount(args, 2, "param NAME VALUE");
    const ScriptValue value = ParseValue(args[1]);
    if (value.fails) {
        s.host.parameter.erase(args[0]);
        s.host.parameterFehler.insert(args[0]);
    } else {
        s.host.parameter.insert_or_assign(args[0], value.value);
        s.host.parameterFehler.erase(args[0]);
    }
}

void Path(Session& s, Arguments args) {
    ExpectCount(args, 1, "path fail | path ok");
    s.host.pfadScheitert = ChoiceArgument(args[0], "fail", "ok", "path fail | path ok");
}

void Missing(Session& s, Arguments args) {
    ExpectCount(args, 1, "missing NAME | missing all");
    const Failure notFound(failure::kFileNotFound, "sim");
    if (args[0] == "all") {
        s.platform.FailAllPictures(notFound);
    } else {
        s.platform.FailPicture(HmiPfad(args[0]), notFound);
    }
}

constexpr const char* kFieldUsage =
    "field [class=NAME] [Value=VALUE] [DecPoint=VALUE] [LimitMin=VALUE] [LimitMax=VALUE]";

void Field(Session& s, Arguments args) {
    auto field = std::make_shared<HostField>("KTRVAROUT");
    for (const std::string& token : args) {
        const Assignment a = Split(token, kFieldUsage);
        if (a.name == "class") {
            field->SetTypeName(a.value);
        } else {
            SetMember(*field, a);
        }
    }
    s.field = std::move(field);
}

void Set(Session& s, Arguments args) {
    ExpectCount(args, 1, "set MEMBER=VALUE");
    HostField& field = *s.Field();
    SetMember(field, Split(args[0], "set MEMBER=VALUE"));
}

}  // namespace

void AddHostCommands(CommandTable& table) {
    table["locale"] = Locale;
    table["twips"] = Twips;
    table["param"] = Param;
    table["path"] = Path;
    table["missing"] = Missing;
    table["field"] = Field;
    table["set"] = Set;
}

}  // namespace kelvo::sim
