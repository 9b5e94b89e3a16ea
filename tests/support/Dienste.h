#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/Dienste.h"
#include "platform/Dispatch.h"

// Host services for tests: one set per test, registered with the library once per process.
namespace kelvo::test {

struct Bericht {
    double nummer;
    std::string beschreibung;
    std::string quelle;
    std::string text;
    bool erster;
};

struct Dienste {
    // Parameter service.
    std::map<std::string, Variant> parameter;
    std::set<std::string> parameterFehler;  // names whose reading fails
    bool parameterNichtErstellbar = false;
    int parameterErstellt = 0;

    // Error service.
    std::vector<Bericht> berichte;
    int closeMe = 0;
    int fehlerErstellt = 0;
    bool fehlerNichtErstellbar = false;
    bool fehlerAufrufScheitert = false;
    // Runs inside each report once it is recorded: the host acting from its error service.
    std::function<void()> beiBericht;

    // Path service: "/hmi/" + name with "\" as "/".
    bool pfadScheitert = false;
    bool pfadNichtErstellbar = false;
    int pfadAufrufe = 0;
};

// The services of the running test; SetUp of the fixture gives every test a fresh set.
Dienste& Aktuell();
void Neu();

// Registers the test's factories again, after a test replaced or removed one.
void RegistriereDienste();

}  // namespace kelvo::test
