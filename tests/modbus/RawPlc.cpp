/*
 * Runs a Python server as a child process and reads its standard output. The constructor returns
 * only once the server has printed its port, and throws otherwise. Lines later splits what has
 * arrived since into time and text, and the destructor ends the child.
 */
#include "RawPlc.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QRegularExpression>
#include <stdexcept>

namespace kelvo::test {

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr int kPatience = 20000;  // ms for the server to come up or go: a deadline, no measure

}  // namespace

RawPlc::RawPlc(QStringList arguments) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before it becomes Python: if the test program dies without reaching the
    // destructor, the kernel ends the server.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(kPython, QStringList{KELVO_RAW_PLC} + arguments);
    const QRegularExpression listening("^listening on 127\\.0\\.0\\.1:(\\d+)\n");
    QString read;
    while (process_.waitForReadyRead(kPatience)) {
        read += QString::fromUtf8(process_.readLine());
        if (const auto match = listening.match(read); match.hasMatch()) {
            port_ = static_cast<uint16_t>(match.captured(1).toUInt());
            return;
        }
    }
    throw std::runtime_error("the raw Modbus server did not start: " + read.toStdString());
}

RawPlc::~RawPlc() {
    process_.terminate();
    if (!process_.waitForFinished(kPatience)) {
        process_.kill();
        process_.waitForFinished(kPatience);
    }
}

std::vector<RawPlc::Line> RawPlc::Lines(const std::string& start) {
    pending_ += process_.readAllStandardOutput().toStdString();
    // A line still without its end stays in pending_ for the next call; "12 accept" becomes 12 ms
    // and the text accept.
    for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
        const std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        const auto space = line.find(' ');
        lines_.push_back({std::stol(line.substr(0, space)), line.substr(space + 1)});
    }
    std::vector<Line> chosen;
    for (const Line& line : lines_) {
        if (line.text.rfind(start, 0) == 0) {
            chosen.push_back(line);
        }
    }
    return chosen;
}

}  // namespace kelvo::test
