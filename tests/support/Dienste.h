#pragma once

#include "dienste/EinstellbareDienste.h"

// Host services for tests: one set per test, registered with the library once per process.
namespace kelvo::test {

using Dienste = EinstellbareDienste;

// The services of the running test; SetUp of the fixture gives every test a fresh set.
Dienste& Aktuell();
void Neu();

// Registers the test's factories again, after a test replaced or removed one.
void RegistriereDienste();

}  // namespace kelvo::test
