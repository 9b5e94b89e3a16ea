#include "common/Vorgang.h"
#include "control/Eingabemaske.h"

namespace kelvo {

// Virtual-key codes of the keys the keypad answers to.
namespace taste {
constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;
constexpr int16_t kZiffer0 = 48;
constexpr int16_t kZiffer9 = 57;
constexpr int16_t kBlock0 = 96;
constexpr int16_t kBlock9 = 105;
constexpr int16_t kKomma = 188;
constexpr int16_t kPunkt = 190;
constexpr int16_t kRueck = 8;
constexpr int16_t kAusfuehren = 43;
constexpr int16_t kEinfuegen = 45;
constexpr int16_t kRunter = 40;
constexpr int16_t kHoch = 38;
}  // namespace taste

void Eingabemaske::TasteOk_KeyDown(const int16_t& KeyCode, int16_t) {
    Vorgang v("TasteOk_KeyDown");
    if (z.Angezeigt == kFalse) {
        return;
    }
    // An unreadable Enabled state counts as enabled: the test fails and the action follows.
    auto frei = [&](const std::shared_ptr<Button>& knopf) {
        return v.Test([&] { return knopf->Enabled(); });
    };
    const int16_t code = KeyCode;
    // The main keyboard's digits and the numeric block's count from their own zero.
    auto ziffer = [&](int16_t null) {
        const auto index = static_cast<int16_t>(code - null);
        if (frei(Taste.at(static_cast<size_t>(index)))) {
            v([&] { Taste_MouseDown(index); });
        }
    };
    if (code == taste::kEnter) {
        if (frei(TasteOk)) {
            v([&] { TasteOk_Click(); });
        }
    } else if (code == taste::kEscape) {
        if (frei(ESC)) {
            v([&] { ESC_MouseDown(); });
        }
    } else if (code >= taste::kZiffer0 && code <= taste::kZiffer9) {
        ziffer(taste::kZiffer0);
    } else if (code >= taste::kBlock0 && code <= taste::kBlock9) {
        ziffer(taste::kBlock0);
    } else if (code == taste::kKomma || code == taste::kPunkt) {
        if (frei(TastePunkt)) {
            v([&] { TastePunkt_MouseDown(); });
        }
    } else if (code == taste::kRueck) {
        if (frei(TasteDel)) {
            v([&] { TasteDel_MouseDown(); });
        }
    } else if (code == taste::kAusfuehren || code == taste::kEinfuegen) {
        if (frei(TastePlMi)) {
            v([&] { TastePlMi_MouseDown(); });
        }
    } else if (code == taste::kRunter) {
        // The keyboard's own repeat must not restart the slow start of a held step key.
        if (frei(Minus1) && z.ZaehlenMinus == kFalse) {
            v([&] { Minus1_MouseDown(); });
        }
    } else if (code == taste::kHoch) {
        if (frei(Plus1) && z.ZaehlenPlus == kFalse) {
            v([&] { Plus1_MouseDown(); });
        }
    }
}

void Eingabemaske::TasteOk_KeyUp(const int16_t& KeyCode, int16_t) {
    Vorgang v("TasteOk_KeyUp");
    if (z.Angezeigt == kFalse) {
        return;
    }
    if (KeyCode == taste::kRunter) {
        if (v.Test([&] { return Minus1->Enabled(); })) {
            v([&] { Minus1_MouseUp(); });
        }
    } else if (KeyCode == taste::kHoch) {
        if (v.Test([&] { return Plus1->Enabled(); })) {
            v([&] { Plus1_MouseUp(); });
        }
    }
}

}  // namespace kelvo
