#include "WebDienste.h"

#include <algorithm>

#include "JsWerte.h"
#include "WebCanvas.h"
#include "common/Dienste.h"
#include "platform/Failure.h"

namespace kelvo::web {

using emscripten::val;

namespace {

class WebParameter : public ParameterDienst {
  public:
    explicit WebParameter(val dienste) : dienste_(std::move(dienste)) {}
    Variant HoleParameter(const std::string& name) override {
        return AusJs(dienste_.call<val>("parameter", name), name);
    }

  private:
    val dienste_;
};

// Picture names as the keypad gives them ("Standard\OK_1024.gif") become names relative to the
// page's picture folder; one that climbs out of it or names a place of its own is refused.
class WebPfade : public PfadDienst {
  public:
    std::string HolePfad(const std::string& datei) override {
        std::string name = datei;
        std::replace(name.begin(), name.end(), '\\', '/');
        const bool refused =
            name.empty() || name.front() == '/' || name.find(':') != std::string::npos ||
            name.find('\0') != std::string::npos || name == ".." || name.starts_with("../") ||
            name.find("/../") != std::string::npos || name.ends_with("/..");
        if (refused) {
            throw Failure(failure::kFileNotFound, "Picture name '" + datei + "' is refused",
                          "PfadDienst");
        }
        return name;
    }
};

// The error service: every report goes to the page's fehler function (the console by default).
class WebFehler : public Dispatch {
  public:
    explicit WebFehler(val dienste) : dienste_(std::move(dienste)) {}
    std::string TypeName() const override { return "WebFehlerDienst"; }
    Variant Call(const std::string& method, std::span<Variant> args) override {
        if (method == "CloseMe" && args.empty()) {
            return {};
        }
        if (method != "ErrMessage" || args.size() != 5) {
            return Dispatch::Call(method, args);
        }
        val bericht = val::object();
        bericht.set("nummer", NachJs(args[0]));
        bericht.set("beschreibung", NachJs(args[1]));
        bericht.set("quelle", NachJs(args[2]));
        bericht.set("vorgang", NachJs(args[3]));
        bericht.set("erster", NachJs(args[4]));
        dienste_.call<void>("fehler", bericht);
        return {};
    }

  private:
    val dienste_;
};

class WebScreen : public ScreenMetrics {
  public:
    float TwipsPerPixelX() const override { return 15; }
    float TwipsPerPixelY() const override { return 15; }
};

class WebLocale : public NumberLocale {
  public:
    explicit WebLocale(std::string separator) : separator_(std::move(separator)) {}
    std::string DecimalSeparator() const override { return separator_; }

  private:
    std::string separator_;
};

// The pictures the page loaded before the keypad was made: the page answers a name with the
// picture's number, or with -1 for a picture it could not load.
class WebPictures : public PictureLoader {
  public:
    explicit WebPictures(val host) : host_(std::move(host)) {}
    PictureHandle Load(const std::string& path) override {
        const int number = host_.call<int>("bild", path);
        if (number < 0) {
            throw Failure(failure::kFileNotFound);
        }
        return std::make_shared<WebPicture>(number);
    }

  private:
    val host_;
};

class WebMessages : public MessageBox {
  public:
    explicit WebMessages(val host) : host_(std::move(host)) {}
    void Show(const std::string& text) override { host_.call<void>("meldung", text); }

  private:
    val host_;
};

}  // namespace

void RegistriereDienste(val dienste) {
    RegistriereParameterDienst([dienste] { return std::make_shared<WebParameter>(dienste); });
    RegistrierePfadDienst([] { return std::make_shared<WebPfade>(); });
    RegistriereFehlerDienst([dienste] { return std::make_shared<WebFehler>(dienste); });
}

painted::Services WebServices(val host, std::string separator) {
    return painted::Services{.screen = std::make_shared<WebScreen>(),
                             .locale = std::make_shared<WebLocale>(std::move(separator)),
                             .pictures = std::make_shared<WebPictures>(host),
                             .messages = std::make_shared<WebMessages>(host)};
}

}  // namespace kelvo::web
