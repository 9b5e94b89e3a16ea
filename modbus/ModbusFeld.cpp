#include "ModbusFeld.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include "intern/Connection.h"
#include "intern/Registerwerte.h"
#include "platform/Conversions.h"

namespace kelvo {

using modbus::Connection;
using modbus::Reply;

struct ModbusFeld::Innen {
    std::shared_ptr<Connection> verbindung;
    // The poll; also the context of every connection the field makes, so that none outlives it.
    QTimer takt;
};

std::shared_ptr<ModbusFeld> ModbusFeld::Erzeuge(ModbusVariable variable) {
    Pruefe(variable);
    if (!QCoreApplication::instance()) {
        throw Failure(failure::kCannotCreate, "A Modbus field needs a running Qt application",
                      modbusfehler::kModbusSource);
    }
    auto feld = std::make_shared<ModbusFeld>(Schluessel{}, std::move(variable));
    feld->Beginne();
    return feld;
}

ModbusFeld::ModbusFeld(Schluessel, ModbusVariable variable)
    : WertFeld(variable.typName),
      variable_(std::move(variable)),
      innen_(std::make_unique<Innen>()) {
    WertFeld::Put("DecPoint", Variant(variable_.decPoint));
    // As texts with a point: the keypad reads the limits with a rule that takes only the point.
    WertFeld::Put("LimitMin", Variant(ToText(Variant(variable_.limitMin), ".")));
    WertFeld::Put("LimitMax", Variant(ToText(Variant(variable_.limitMax), ".")));
}

ModbusFeld::~ModbusFeld() = default;

void ModbusFeld::Beginne() {
    innen_->verbindung = Connection::To(variable_.server, variable_.port);
    Connection& verbindung = *innen_->verbindung;
    grund_ = verbindung.Connected() ? Failure(modbusfehler::kNochKeinWert,
                                              "No value read yet from " + Register("the read of"),
                                              modbusfehler::kModbusSource)
                                    : verbindung.Reason();

    // Each of these may reach the host, which may let go of the field meanwhile: the field
    // stays until the handler is over.
    QTimer& takt = innen_->takt;
    QObject::connect(&verbindung, &Connection::connected, &takt, [this] {
        const auto halt = shared_from_this();
        Lies();
    });
    QObject::connect(&verbindung, &Connection::disconnected, &takt, [this] {
        const auto halt = shared_from_this();
        NichtVerfuegbar(innen_->verbindung->Reason());
    });
    QObject::connect(&takt, &QTimer::timeout, &takt, [this] {
        const auto halt = shared_from_this();
        Lies();
    });
    takt.start(variable_.abfrage);
    Lies();
}

std::string ModbusFeld::Register(const char* vorgang) const {
    std::string text = std::string(vorgang) + " register " + std::to_string(variable_.adresse);
    if (Registeranzahl(variable_.typ) == 2) {
        text += " and " + std::to_string(variable_.adresse + 1);
    }
    return text + " of unit " + std::to_string(variable_.einheit);
}

void ModbusFeld::Lies() {
    Connection& verbindung = *innen_->verbindung;
    if (liest_ || !verbindung.Connected()) {
        return;
    }
    // Every reply finishes, at the latest at its deadline, so a read cannot stay on its way.
    const Reply* antwort = verbindung.Read(variable_.einheit, variable_.adresse,
                                           static_cast<uint16_t>(Registeranzahl(variable_.typ)),
                                           variable_.zeitlimit, Register("the read of"));
    if (!antwort) {
        return;
    }
    liest_ = true;
    QObject::connect(antwort, &Reply::finished, &innen_->takt, [this, antwort, stand = stand_] {
        const auto halt = shared_from_this();
        liest_ = false;
        if (stand != stand_) {
            // Sent before a write ended: it may show the value the write replaced.
            Lies();
            return;
        }
        const modbus::Answer& ergebnis = antwort->Result();
        if (ergebnis.failure) {
            // A read lost with its connection leaves the field as any field without one.
            const bool verloren = ergebnis.failure->Number() == modbusfehler::kVerbindungVerloren;
            NichtVerfuegbar(verloren ? innen_->verbindung->Reason() : *ergebnis.failure);
            return;
        }
        try {
            Verfuegbar(modbus::Wert(variable_, ergebnis.words));
        } catch (const Failure& f) {
            NichtVerfuegbar(f);
        }
    });
}

void ModbusFeld::Verfuegbar(const Variant& wert) {
    const bool neu = grund_ || WertFeld::Get("Value") != wert;
    grund_.reset();
    if (neu) {
        Melde(wert);
    }
}

void ModbusFeld::Melde(const Variant& wert) {
    // Called from the event loop, where no one could take a failure of the host's handler: it
    // is dropped, so that a faulty handler cannot end the program.
    try {
        WertFeld::Put("Value", wert);
    } catch (...) {
    }
}

void ModbusFeld::NichtVerfuegbar(const Failure& grund) {
    // Heard once when Value becomes unreadable; a new reason changes nothing the screen shows.
    const bool neu = !grund_;
    grund_ = grund;
    if (neu) {
        Melde(Variant());
    }
}

Variant ModbusFeld::Get(const std::string& member) {
    if (member == "Value" && grund_) {
        throw *grund_;
    }
    return WertFeld::Get(member);
}

void ModbusFeld::Put(const std::string& member, const Variant& value) {
    if (member == "Value") {
        Schreibe(value);
    } else if (member == "DecPoint" || member == "LimitMin" || member == "LimitMax") {
        throw Failure(modbusfehler::kNurLesbar,
                      member + " of a Modbus field comes from its configuration",
                      modbusfehler::kModbusSource);
    } else {
        WertFeld::Put(member, value);
    }
}

void ModbusFeld::Schreibe(const Variant& value) {
    // The host may let go of the field while the write waits.
    const auto halt = shared_from_this();
    const std::string was = Register("the write of");
    if (schreibt_) {
        throw Failure(modbusfehler::kBeschaeftigt, "The field still waits for the answer to " + was,
                      modbusfehler::kModbusSource);
    }
    const std::vector<uint16_t> worte = modbus::Worte(variable_, value);
    const Variant wert = modbus::Wert(variable_, worte);
    // A connection that ends while the write waits must still be there to be asked.
    const std::shared_ptr<Connection> verbindung = innen_->verbindung;
    const Reply* antwort =
        verbindung->Write(variable_.einheit, variable_.adresse, worte, variable_.zeitlimit, was);
    if (!antwort) {
        throw verbindung->Reason();
    }
    ++stand_;

    // The reply finishes by its deadline at the latest; the loop ends sooner only when the
    // application quits.
    std::optional<modbus::Answer> ergebnis;
    schreibt_ = true;
    QEventLoop schleife;
    QObject::connect(antwort, &Reply::finished, &schleife, [&] {
        ergebnis = antwort->Result();
        schleife.quit();
    });
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    schreibt_ = false;

    std::optional<Failure> fehler;
    if (!ergebnis) {
        fehler = Failure(modbusfehler::kAbgebrochen,
                         "The wait for the answer to " + was +
                             " was cut short: whether the controller took the value is not known",
                         modbusfehler::kModbusSource);
    } else if (ergebnis->failure) {
        fehler = ergebnis->failure;
    } else {
        // Heard as every write is, even of the value the field held already.
        grund_.reset();
        WertFeld::Put("Value", wert);
    }
    // What the controller holds now, whatever came of the write.
    Lies();
    if (fehler) {
        throw *fehler;
    }
}

}  // namespace kelvo
