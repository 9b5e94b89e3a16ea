#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Variant.h"

// The host services of every program that plays the host for the keypad: the tests, the sim, the
// fuzz harness and the benchmarks. One set of services, configured by its fields, which also
// record what the services were asked.
namespace kelvo::test {

// The path rule of all of them: "/hmi/" + the name, every "\" turned into "/".
std::string HmiPfad(const std::string& datei);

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

struct Pruefdienste {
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

// Registers services for every thread that act on `dienste` and record into it. It must outlive
// every keypad and module state that holds one of them.
void Registriere(Pruefdienste& dienste);

}  // namespace kelvo::test
