#pragma once

#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <string>

namespace kelvo::test {

// A controller for the test: Debian's pymodbus serving the project's tools/modbus-plc on a free
// loopback port, started and stopped by the test.
class Steuerung {
  public:
    // The script's arguments besides the port (--set, --refuse, --registers).
    explicit Steuerung(QStringList argumente);
    ~Steuerung();

    // Starts on a free port the first time, and on the same port again after Stoppe.
    void Starte();
    // Ends the server as a controller that is switched off ends: its connections close.
    void Stoppe();
    // Freezes the server, so that it takes requests and answers none, and lets it go on.
    void Halte();
    void Weiter();

    uint16_t Port() const { return port_; }

  private:
    QStringList argumente_;
    QProcess prozess_;
    uint16_t port_ = 0;
};

// Debian's mbpoll, the client that checks the registers from outside: the text it prints for a
// register after "[ADDR]: ". `typ` is mbpoll's -t, e.g. "4", "4:int", "4:float"; `hoheZuerst`
// asks for the upper word first (-B).
std::string MbpollLiest(uint16_t port, uint16_t adresse, const std::string& typ = "4",
                        bool hoheZuerst = false);
// Writes one 16-bit register.
void MbpollSchreibt(uint16_t port, uint16_t adresse, uint16_t wert);

}  // namespace kelvo::test
