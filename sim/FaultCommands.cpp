#include <algorithm>
#include <vector>

#include "Commands.h"
#include "ScriptError.h"

namespace kelvo::sim {

namespace {

using headless::Access;

constexpr const char* kUsage =
    "fail|heal field.MEMBER.get|put, or fail|heal CHILD.PROPERTY.get|set";

// A property a child checks for injected failures; every one can be set, some also read.
struct Property {
    const char* name;
    bool readable;
};

const std::vector<Property> kGeometry = {
    {"Left", true}, {"Top", true}, {"Width", true}, {"Height", true}, {"Visible", true}};
const std::vector<Property> kButton = {
    {"Enabled", true}, {"Caption", false}, {"Picture", false}, {"Focus", false}};
const std::vector<Property> kLabel = {{"Caption", false}, {"ForeColor", true}, {"BackColor", true}};
const std::vector<Property> kPictureBox = {{"Picture", false}};
const std::vector<Property> kTimer = {{"Enabled", true}, {"Interval", true}};
const std::vector<Property> kSurface = {
    {"Width", true}, {"Height", true}, {"Clear", false}, {"Line", false}, {"FillBox", false}};

struct Target {
    std::string owner;
    std::string property;
    std::string access;
};

Target SplitTarget(Arguments args) {
    ExpectCount(args, 1, kUsage);
    const std::string& t = args[0];
    const auto first = t.find('.');
    const auto last = t.rfind('.');
    if (first == std::string::npos || first == last) {
        throw ScriptError(std::string("usage: ") + kUsage);
    }
    return {t.substr(0, first), t.substr(first + 1, last - first - 1), t.substr(last + 1)};
}

// A child's injected failures and the properties that check them.
struct Injectable {
    headless::Faults& faults;
    std::vector<Property> properties;
};

Injectable ChildNamed(const headless::HeadlessBackend& backend, const std::string& name) {
    if (name == "Zaehlintervall") {
        return {backend.TimerChild()->Injected(), kTimer};
    }
    if (name == "UserControl") {
        return {backend.SurfaceOf()->Injected(), kSurface};
    }
    headless::HeadlessControl* child = backend.Child(name);
    if (!child) {
        throw ScriptError("no child " + QuotedToken(name));
    }
    std::vector<Property> all = kGeometry;
    if (child->HasFont()) {
        all.push_back({"FontSize", true});
    }
    const auto& own = backend.ButtonNamed(name)  ? kButton
                      : backend.LabelNamed(name) ? kLabel
                                                 : kPictureBox;
    all.insert(all.end(), own.begin(), own.end());
    return {child->Injected(), std::move(all)};
}

headless::Faults& ChildFaults(Session& s, const Target& t, Access access) {
    Injectable child = ChildNamed(*s.Current().backend, t.owner);
    const auto it = std::find_if(child.properties.begin(), child.properties.end(),
                                 [&](const Property& p) { return t.property == p.name; });
    if (it == child.properties.end()) {
        throw ScriptError(t.owner + " has no property " + QuotedToken(t.property));
    }
    if (access == Access::Get && !it->readable) {
        throw ScriptError(t.owner + "." + t.property + " is never read");
    }
    return child.faults;
}

template <class OnField, class OnChild>
Command Injection(OnField onField, OnChild onChild) {
    return [onField, onChild](Session& s, Arguments args) {
        const Target t = SplitTarget(args);
        if (t.owner == "field") {
            const Access access =
                ChoiceArgument(t.access, "get", "put", kUsage) ? Access::Get : Access::Set;
            HostField& field = *s.Field();
            if (!HostField::IsMember(t.property)) {
                throw ScriptError("no field member " + QuotedToken(t.property));
            }
            onField(field, t.property, access);
            return;
        }
        const Access access =
            ChoiceArgument(t.access, "get", "set", kUsage) ? Access::Get : Access::Set;
        onChild(ChildFaults(s, t, access), t.property, access);
    };
}

}  // namespace

void AddFaultCommands(CommandTable& table) {
    table["fail"] =
        Injection([](HostField& f, const std::string& member, Access a) { f.Fail(member, a); },
                  [](headless::Faults& f, const std::string& property, Access a) {
                      f.Fail(property, a, Failure(failure::kInvalidCall, "sim"));
                  });
    table["heal"] = Injection(
        [](HostField& f, const std::string& member, Access a) { f.Heal(member, a); },
        [](headless::Faults& f, const std::string& property, Access a) { f.Heal(property, a); });
}

}  // namespace kelvo::sim
