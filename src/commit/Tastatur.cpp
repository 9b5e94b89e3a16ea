#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/KeyCodes.h"

namespace kelvo {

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
    if (code == key::kEnter) {
        if (frei(TasteOk)) {
            v([&] { TasteOk_Click(); });
        }
    } else if (code == key::kEscape) {
        if (frei(ESC)) {
            v([&] { ESC_MouseDown(); });
        }
    } else if (code >= key::kDigit0 && code <= key::kDigit9) {
        ziffer(key::kDigit0);
    } else if (code >= key::kNumpad0 && code <= key::kNumpad9) {
        ziffer(key::kNumpad0);
    } else if (code == key::kComma || code == key::kPeriod) {
        if (frei(TastePunkt)) {
            v([&] { TastePunkt_MouseDown(); });
        }
    } else if (code == key::kBackspace) {
        if (frei(TasteDel)) {
            v([&] { TasteDel_MouseDown(); });
        }
    } else if (code == key::kExecute || code == key::kInsert) {
        if (frei(TastePlMi)) {
            v([&] { TastePlMi_MouseDown(); });
        }
    } else if (code == key::kDown) {
        // The keyboard's own repeat must not restart the slow start of a held step key.
        if (frei(Minus1) && z.ZaehlenMinus == kFalse) {
            v([&] { Minus1_MouseDown(); });
        }
    } else if (code == key::kUp) {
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
    if (KeyCode == key::kDown) {
        if (v.Test([&] { return Minus1->Enabled(); })) {
            v([&] { Minus1_MouseUp(); });
        }
    } else if (KeyCode == key::kUp) {
        if (v.Test([&] { return Plus1->Enabled(); })) {
            v([&] { Plus1_MouseUp(); });
        }
    }
}

}  // namespace kelvo
