// The memory of one keypad of the core, on the in-memory back end, opened on a field.
#include <iostream>
#include <memory>
#include <vector>

#include "BenchServices.h"
#include "CoreKeypad.h"
#include "Resident.h"

int main() {
    using namespace kelvo;
    bench::RegisterCoreServices(1024);
    std::vector<std::unique_ptr<bench::CoreKeypad>> keypads;
    const auto figures = bench::MeasurePerInstance([&] {
        keypads.push_back(std::make_unique<bench::CoreKeypad>());
        keypads.back()->Open(Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
    });
    std::cout << bench::Describe("core keypad (in-memory back end)", figures) << "\n";
    if (bench::ErrorReports() != 0) {
        std::cerr << "error report: " << bench::LastErrorReport() << "\n";
        return 1;
    }
    return 0;
}
