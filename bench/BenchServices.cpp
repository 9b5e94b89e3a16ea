#include "BenchServices.h"

#include <map>
#include <memory>

#include "common/Dienste.h"
#include "platform/Dispatch.h"

namespace kelvo::bench {

namespace {

int reports = 0;
std::string lastReport;

class Parameters : public ParameterDienst {
  public:
    explicit Parameters(int screenWidth)
        : table_{{"parameter<.aufloesung>", Variant(std::to_string(screenWidth))}} {}

    Variant HoleParameter(const std::string& name) override {
        const auto it = table_.find(name);
        return it == table_.end() ? Variant() : it->second;
    }

  private:
    std::map<std::string, Variant> table_;
};

class Paths : public PfadDienst {
  public:
    std::string HolePfad(const std::string& datei) override { return "/hmi/" + datei; }
};

class Errors : public Dispatch {
  public:
    std::string TypeName() const override { return "FehlerDienst"; }
    Variant Call(const std::string& method, std::span<Variant> args) override {
        if (method == "ErrMessage" && args.size() == 5) {
            ++reports;
            lastReport = args[3].AsString();
            return {};
        }
        if (method == "CloseMe") {
            return {};
        }
        return Dispatch::Call(method, args);
    }
};

}  // namespace

void RegisterCoreServices(int screenWidth) {
    RegistriereParameterDienst([screenWidth] { return std::make_shared<Parameters>(screenWidth); });
    RegistrierePfadDienst([] { return std::make_shared<Paths>(); });
    RegistriereFehlerDienst([] { return std::make_shared<Errors>(); });
}

int ErrorReports() {
    return reports;
}

const std::string& LastErrorReport() {
    return lastReport;
}

}  // namespace kelvo::bench
