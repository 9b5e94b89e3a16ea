#pragma once

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "intern/Frame.h"
#include "platform/Failure.h"

namespace kelvo::modbus {

// What came of a request: a read's registers, or the failure that tells the operator why not.
struct Answer {
    std::vector<uint16_t> words;
    std::optional<Failure> failure;
};

// One request on its way. It finishes exactly once, always from the event loop, never inside
// the call that sent it, and deletes itself afterwards.
class Reply : public QObject {
    Q_OBJECT

  public:
    const Answer& Result() const { return answer_; }

  signals:
    void finished();

  private:
    friend class Connection;
    explicit Reply(QObject* parent) : QObject(parent) {}
    void Finish(Answer answer);

    Answer answer_;
    bool done_ = false;
};

// The connection to one controller, shared by all fields on it in this thread, so a screen takes
// one of the few connections a controller accepts. It carries one request at a time and trusts a
// reply only when it answers that request: transaction id, protocol id 0, unit id, function, and
// a write's echo or a read's byte count. Anything else fails the request and ends the
// connection, as does a request left unanswered past its deadline, since the stream can no
// longer be read as frames. Whenever the connection is down it tries again after a pause that
// doubles from 250 ms up to 5 s; only an answered request starts the pause over.
class Connection : public QObject {
    Q_OBJECT

  public:
    // The connection of this thread to the server, made when none is held yet.
    static std::shared_ptr<Connection> To(const std::string& server, uint16_t port);
    ~Connection() override;

    bool Connected() const { return connected_; }
    // "server:port", for the descriptions of failures.
    const std::string& Name() const { return name_; }
    // The failure that Value gives while there is no connection.
    Failure Reason() const;

    // Requests on their way, or none while not connected. `what` names the request in its
    // failures ("the write of register 100 of unit 1"); each has until `deadline` for its answer.
    Reply* Read(uint8_t unit, uint16_t address, uint16_t count, std::chrono::milliseconds deadline,
                std::string what);
    Reply* Write(uint8_t unit, uint16_t address, std::vector<uint16_t> words,
                 std::chrono::milliseconds deadline, std::string what);

  signals:
    void connected();
    // Every time the connection goes down or an attempt to connect fails.
    void disconnected();

  private:
    struct Pending {
        Request request;
        std::string what;
        std::chrono::milliseconds deadline;
        QPointer<Reply> reply;
        std::unique_ptr<QTimer> timer;
    };

    Connection(const std::string& server, uint16_t port);
    Reply* Send(Request request, std::chrono::milliseconds deadline, std::string what);
    void SendNext();
    void Received();
    void Expired(Reply* reply);
    // Ends the connection, `why` says so in Reason(); the request in flight fails with `failure`,
    // the waiting ones as lost.
    void Drop(std::optional<Failure> failure, const std::string& why);
    void Down();
    void Finish(Pending pending, Answer answer);

    std::string server_;
    uint16_t port_;
    std::string name_;
    QTcpSocket socket_;
    QTimer retry_;
    std::chrono::milliseconds pause_;
    bool connected_ = false;
    bool wasConnected_ = false;
    std::string error_;
    std::deque<Pending> queue_;
    bool inFlight_ = false;  // the queue's first request has been sent
    uint16_t transaction_ = 0;
    std::vector<uint8_t> received_;
    std::optional<Failure> dropped_;
    // How deep the connection is in its own code, which a field's handler may reach: let go of
    // meanwhile, it must not go before that code is over.
    int busy_ = 0;
    struct Busy;
};

}  // namespace kelvo::modbus
