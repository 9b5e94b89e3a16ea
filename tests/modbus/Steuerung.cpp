#include "Steuerung.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>

#include <QRegularExpression>
#include <stdexcept>

namespace kelvo::test {

namespace {

// Debian's own Python, which sees Debian's pymodbus; another python3 earlier on PATH may not.
constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kMbpoll = "/usr/bin/mbpoll";
constexpr int kGeduld = 20000;  // ms for a process to come up or answer: a deadline, no measure

std::string Ausgabe(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(kGeduld)) {
        throw std::runtime_error(programm.toStdString() + " did not finish (run tools/setup?)");
    }
    return (prozess.readAllStandardOutput() + prozess.readAllStandardError()).toStdString();
}

QStringList MbpollArgumente(uint16_t port, uint16_t adresse, const std::string& typ) {
    return {"-m", "tcp",
            "-0", "-1",
            "-p", QString::number(port),
            "-r", QString::number(adresse),
            "-t", QString::fromStdString(typ)};
}

}  // namespace

Steuerung::Steuerung(QStringList argumente) : argumente_(std::move(argumente)) {
    prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that dies takes its controller along, instead of leaving it serving.
    prozess_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Steuerung::~Steuerung() {
    Weiter();
    Stoppe();
}

void Steuerung::Starte() {
    prozess_.start(kPython,
                   QStringList{KELVO_MODBUS_PLC, "--port", QString::number(port_)} + argumente_);
    const QRegularExpression zeile("listening on 127\\.0\\.0\\.1:(\\d+)");
    QString gelesen;
    while (prozess_.waitForReadyRead(kGeduld)) {
        gelesen += QString::fromUtf8(prozess_.readAllStandardOutput());
        if (const auto treffer = zeile.match(gelesen); treffer.hasMatch()) {
            port_ = static_cast<uint16_t>(treffer.captured(1).toUInt());
            return;
        }
    }
    throw std::runtime_error("the Modbus server did not start: " + gelesen.toStdString());
}

void Steuerung::Stoppe() {
    if (prozess_.state() == QProcess::NotRunning) {
        return;
    }
    prozess_.terminate();
    if (!prozess_.waitForFinished(kGeduld)) {
        prozess_.kill();
        prozess_.waitForFinished(kGeduld);
    }
}

void Steuerung::Halte() {
    if (prozess_.state() == QProcess::Running) {
        ::kill(static_cast<pid_t>(prozess_.processId()), SIGSTOP);
    }
}

void Steuerung::Weiter() {
    if (prozess_.state() == QProcess::Running) {
        ::kill(static_cast<pid_t>(prozess_.processId()), SIGCONT);
    }
}

std::string MbpollLiest(uint16_t port, uint16_t adresse, const std::string& typ, bool hoheZuerst) {
    QStringList argumente = MbpollArgumente(port, adresse, typ);
    if (hoheZuerst) {
        argumente << "-B";
    }
    argumente << "127.0.0.1";
    const std::string ausgabe = Ausgabe(kMbpoll, argumente);
    const std::string marke = "[" + std::to_string(adresse) + "]:";
    const auto stelle = ausgabe.find(marke);
    if (stelle == std::string::npos) {
        ADD_FAILURE() << "mbpoll read nothing:\n" << ausgabe;
        return "";
    }
    const auto anfang = ausgabe.find_first_not_of(" \t", stelle + marke.size());
    return ausgabe.substr(anfang, ausgabe.find('\n', anfang) - anfang);
}

void MbpollSchreibt(uint16_t port, uint16_t adresse, uint16_t wert) {
    const std::string ausgabe = Ausgabe(kMbpoll, MbpollArgumente(port, adresse, "4")
                                                     << "127.0.0.1" << QString::number(wert));
    if (ausgabe.find("Written 1 references") == std::string::npos) {
        ADD_FAILURE() << "mbpoll did not write:\n" << ausgabe;
    }
}

}  // namespace kelvo::test
