#include "Fronts.h"

#include "WidgetScreen.h"
#ifdef KELVO_HOSTILE_QUICK
#include "QuickScreen.h"
#endif

namespace kelvo::hostile {

std::vector<std::string> FrontEnds() {
#ifdef KELVO_HOSTILE_QUICK
    return {"widget", "quick"};
#else
    return {"widget"};
#endif
}

std::unique_ptr<HostScreen> MakeScreen(const std::string& front) {
    if (front == "widget") {
        return std::make_unique<WidgetScreen>();
    }
#ifdef KELVO_HOSTILE_QUICK
    if (front == "quick") {
        return std::make_unique<QuickScreen>();
    }
#endif
    return nullptr;
}

}  // namespace kelvo::hostile
