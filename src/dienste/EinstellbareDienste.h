#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/Variant.h"

// Host services that a host sets up field by field and that record what they were asked: for a
// host that plays the whole host from a script or a test, such as eingabemaske-sim, the project's
// tests, its fuzz harness and its benchmarks. Each service can be told to fail, or to be missing,
// so that a script can try the keypad's answer to a host that lets it down.
namespace kelvo {

// Their path rule: "/hmi/" + the name, every "\" turned into "/".
KELVO_EXPORT std::string HmiPfad(const std::string& datei);

// One call of ErrMessage. `festeForm` tells that its five arguments had the types of the report's
// form (number, description, source, text, Boolean); any that had not is left empty.
struct Bericht {
    double nummer = 0;
    std::string beschreibung;
    std::string quelle;
    std::string text;
    bool erster = false;
    bool festeForm = false;
};

struct EinstellbareDienste {
    // The source of the Failure a service throws when it is set to fail.
    std::string quelle = "test";
    // Runs before each factory decides, so a host can set the NichtErstellbar flags from its own
    // state at that moment.
    std::function<void()> vorErstellen;

    // Parameter service: a name not in the table gives Empty.
    std::map<std::string, Variant> parameter;
    std::set<std::string> parameterFehler;  // names whose reading fails
    bool parameterNichtErstellbar = false;
    int parameterErstellt = 0;
    // Runs first on every read; it may fail the read, or answer it instead of the table.
    std::function<std::optional<Variant>(const std::string& name)> beimParameter;

    // Path service: HmiPfad of the name.
    bool pfadScheitert = false;
    bool pfadNichtErstellbar = false;
    int pfadErstellt = 0;
    int pfadAufrufe = 0;
    // Runs first on every call; it may fail it.
    std::function<void(const std::string& datei)> beimPfad;

    // Error service, reached by name: "ErrMessage" with five arguments, and "CloseMe".
    std::vector<Bericht> berichte;
    int closeMe = 0;
    int fehlerErstellt = 0;
    bool fehlerNichtErstellbar = false;
    bool fehlerAufrufScheitert = false;  // ErrMessage fails before it records the report
    // Runs inside each report once it is recorded: the host acting from its error service. It
    // may fail the call too.
    std::function<void()> beiBericht;
    std::function<void()> beiCloseMe;
};

// Registers services for every thread that act on `dienste` and record into it; replaces what was
// registered before. It must outlive every keypad and module state that holds one of them.
KELVO_EXPORT void RegistriereEinstellbareDienste(EinstellbareDienste& dienste);

}  // namespace kelvo
