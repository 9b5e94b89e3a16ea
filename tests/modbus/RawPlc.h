#pragma once

#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::test {

// A controller on raw sockets that the test starts on a free loopback port: tests/modbus/
// raw_plc.py, which answers wrongly on purpose (--fault) and logs every connection, request and
// reply, read back here.
class RawPlc {
  public:
    explicit RawPlc(QStringList arguments);
    ~RawPlc();
    RawPlc(const RawPlc&) = delete;
    RawPlc& operator=(const RawPlc&) = delete;

    uint16_t Port() const { return port_; }

    struct Line {
        long ms;           // since the server started
        std::string text;  // "accept", "request tid=1 unit=1 function=3 address=100 count=1", ...
    };
    // Everything logged so far whose text starts with `start`.
    std::vector<Line> Lines(const std::string& start = "");

  private:
    QProcess process_;
    uint16_t port_ = 0;
    std::string pending_;
    std::vector<Line> lines_;
};

}  // namespace kelvo::test
