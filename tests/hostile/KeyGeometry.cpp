#include "KeyGeometry.h"

#include <cmath>

#include "common/Layout.h"
#include "common/MGlobal.h"

namespace kelvo::hostile {

namespace {

// A design length in pixels: at the design width the twips as they stand, otherwise scaled and
// snapped to whole pixels as creation does.
int Pixels(float twips, float faktor, float twip) {
    const auto& m = MGlobal();
    if (m.Aufloesung == kDesignBreite || twip <= 0) {
        return static_cast<int>(std::lround(twips / (twip > 0 ? twip : kDesignTwip)));
    }
    const float korr = twip * twip / kDesignTwip;
    return static_cast<int>(std::floor(faktor * twips / korr));
}

}  // namespace

std::vector<Key> KeysAsLaidOut() {
    const auto& m = MGlobal();
    std::vector<Key> keys;
    for (const ChildDesign& d : Entwurf()) {
        if (d.kind != ChildKind::Button) {
            continue;
        }
        const std::string name = d.index >= 0 ? d.name + std::to_string(d.index) : d.name;
        keys.push_back(
            {name,
             QRect(Pixels(d.left, m.FaktorX, m.TwipX), Pixels(d.top, m.FaktorY, m.TwipY),
                   Pixels(d.width, m.FaktorX, m.TwipX), Pixels(d.height, m.FaktorY, m.TwipY))});
    }
    return keys;
}

const Key* FindKey(const std::vector<Key>& keys, const std::string& name) {
    for (const Key& key : keys) {
        if (key.name == name) {
            return &key;
        }
    }
    return nullptr;
}

}  // namespace kelvo::hostile
