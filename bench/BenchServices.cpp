#include "BenchServices.h"

#include "dienste/EinstellbareDienste.h"

namespace kelvo::bench {

namespace {

EinstellbareDienste& Dienste() {
    static EinstellbareDienste dienste;
    return dienste;
}

}  // namespace

void RegisterCoreServices(int screenWidth) {
    Dienste().parameter = {{"parameter<.aufloesung>", Variant(std::to_string(screenWidth))}};
    RegistriereEinstellbareDienste(Dienste());
}

int ErrorReports() {
    return static_cast<int>(Dienste().berichte.size());
}

const std::string& LastErrorReport() {
    static const std::string keiner;
    return Dienste().berichte.empty() ? keiner : Dienste().berichte.back().text;
}

}  // namespace kelvo::bench
