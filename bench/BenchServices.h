#pragma once

#include <string>

// Host services for the benchmarks, those every test host has: parameters from a fixed table,
// picture paths made up from the name, and an error service that records, so that a run can tell
// it measured a clean road.
namespace kelvo::bench {

// Registers the services for every thread; the screen width is the "parameter<.aufloesung>".
// The Qt programs register the Qt front end's own services instead.
void RegisterCoreServices(int screenWidth = 1280);

// Error reports received since start-up, and the text of the last one.
int ErrorReports();
const std::string& LastErrorReport();

}  // namespace kelvo::bench
