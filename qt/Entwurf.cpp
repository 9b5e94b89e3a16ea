#include "Entwurf.h"

namespace kelvo::qt {

std::shared_ptr<WertFeld> Entwurfsfeld() {
    auto feld = std::make_shared<WertFeld>("KTRVAROUT");
    feld->Put("Value", Variant(int32_t{0}));
    feld->Put("DecPoint", Variant(int16_t{2}));
    feld->Put("LimitMin", Variant(-99999));
    feld->Put("LimitMax", Variant(99999));
    return feld;
}

}  // namespace kelvo::qt
