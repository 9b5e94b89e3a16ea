#include "dienste/ProtokollFehlerDienst.h"

#include <iostream>

#include "platform/Conversions.h"

namespace kelvo {

ProtokollFehlerDienst::ProtokollFehlerDienst(Protokoll protokoll)
    : protokoll_(protokoll ? std::move(protokoll)
                           : [](const std::string& zeile) { std::cerr << zeile << std::endl; }) {}

Variant ProtokollFehlerDienst::Call(const std::string& method, std::span<Variant> args) {
    if (method == "CloseMe" && args.empty()) {
        return {};
    }
    if (method != "ErrMessage" || args.size() != 5) {
        return Dispatch::Call(method, args);
    }
    // The report's own values, whatever types the caller passed them in.
    const std::string nummer = ToText(args[0], ".");
    protokoll_("KelvoEingabemaske: error " + nummer + " (" + ToText(args[1], ".") + ") from " +
               ToText(args[2], ".") + ": " + ToText(args[3], "."));
    return {};
}

}  // namespace kelvo
