#pragma once

#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ModbusField.h"
#include "Steuerung.h"
#include "support/Prueffeld.h"

namespace kelvo::test {

// A keypad on the in-memory back end, bound to a field on a real Modbus server that the test
// starts; Qt's event loop carries the network.
class AmRegler : public Prueffeld {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the controller with the script's arguments (--set, --refuse).
    void StarteRegler(QStringList argumente = {});

    // A field on the controller, polled every 100 ms.
    std::shared_ptr<ModbusField> FeldAmRegler(VarType typ, uint16_t adresse, int16_t decPoint,
                                              double min, double max,
                                              WordOrder folge = WordOrder::HighFirst);

    // Binds the field to the keypad and opens it, once the field has read its value.
    void Oeffne(const std::shared_ptr<ModbusField>& modbusFeld);

    // The common start: a controller whose register 100 holds 1000, further arguments given,
    // and the keypad open on a one-decimal 16-bit field there (100.0, limits 0 to 300), with
    // 212.5 typed.
    void TippeAmRegler(QStringList argumente = {});

    // Runs the event loop until the condition holds; false when it did not come within a
    // deadline far beyond any wait of the fields.
    static bool Warte(const std::function<bool()>& bedingung);
    // Every value the field is heard to take, written or read, in order.
    static std::shared_ptr<std::vector<Variant>> ValueMithoeren(WertFeld& feld);

    // Runs the event loop for a while, long enough for the fields to poll a few times.
    static void Laufe(std::chrono::milliseconds dauer);

    std::optional<Steuerung> regler;
    std::chrono::milliseconds zeitlimit{1000};
};

}  // namespace kelvo::test
