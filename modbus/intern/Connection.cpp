/*
 * Shares one TCP socket per controller and thread, and hands the outcome of each request back
 * through a Reply. Send() queues a request with its own deadline timer, SendNext() writes the
 * front one, and Received() cuts frames off the byte stream, judges them and finishes the request
 * they answer. A lost connection ends in Down(), which fails the whole queue and starts the retry
 * timer. Signal handlers run inside these methods, so the state is brought up to date before a
 * signal goes out.
 */
#include "intern/Connection.h"

#include <algorithm>
#include <map>

#include "ModbusErrors.h"
#include "intern/Failures.h"

namespace kelvo::modbus {

namespace {

constexpr std::chrono::milliseconds kFirstPause{250};
constexpr std::chrono::milliseconds kLongestPause{5000};

}  // namespace

// A count rather than a flag, since the methods nest: Received() may call Drop(), which reaches
// Down() with a Busy of its own.
struct Connection::Busy {
    explicit Busy(Connection& c) : connection(c) { ++connection.busy_; }
    ~Busy() { --connection.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    Connection& connection;
};

// done_ is set first so that a second call, even from a handler, changes nothing; answer_ is
// stored before the signal so that handlers can read Result().
void Reply::Finish(Answer answer) {
    if (done_) {
        return;
    }
    done_ = true;
    answer_ = std::move(answer);
    emit finished();
    deleteLater();
}

// The map holds weak pointers, so only the callers' shared pointers keep a connection alive. An
// entry whose connection is gone locks to null and is overwritten.
std::shared_ptr<Connection> Connection::To(const std::string& server, uint16_t port) {
    thread_local std::map<std::string, std::weak_ptr<Connection>> held;
    const std::string name = server + ":" + std::to_string(port);
    if (auto there = held[name].lock()) {
        return there;
    }
    // Let go of inside its own code (a field's handler of a reply), the connection goes once the
    // event that code runs for is over.
    auto made = std::shared_ptr<Connection>(new Connection(server, port), [](Connection* c) {
        if (c->busy_ > 0) {
            c->deleteLater();
        } else {
            delete c;
        }
    });
    held[name] = made;
    return made;
}

Connection::Connection(const std::string& server, uint16_t port)
    : server_(server),
      port_(port),
      name_(server + ":" + std::to_string(port)),
      pause_(kFirstPause) {
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this,
            [this] { socket_.connectToHost(QString::fromStdString(server_), port_); });
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        const Busy busy(*this);
        connected_ = true;
        wasConnected_ = true;
        error_.clear();
        emit connected();
    });
    connect(&socket_, &QTcpSocket::errorOccurred, this,
            [this] { error_ = socket_.errorString().toStdString(); });
    connect(&socket_, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState) {
            Down();
        }
    });
    connect(&socket_, &QTcpSocket::readyRead, this, &Connection::Received);
    socket_.connectToHost(QString::fromStdString(server_), port_);
}

// The signals are cut off first: abort() changes the socket's state, and Down() would otherwise
// run and emit during destruction.
Connection::~Connection() {
    socket_.disconnect(this);
    socket_.abort();
}

Failure Connection::Reason() const {
    std::string text = "No connection to the controller at " + name_;
    if (!error_.empty()) {
        text += ": " + error_;
    }
    return Failure(modbuserrors::kNoConnection, text, modbuserrors::kModbusSource);
}

Reply* Connection::Read(uint8_t unit, uint16_t address, uint16_t count,
                        std::chrono::milliseconds deadline, std::string what) {
    return Send(ReadRequest(unit, address, count), deadline, std::move(what));
}

Reply* Connection::Write(uint8_t unit, uint16_t address, std::vector<uint16_t> words,
                         std::chrono::milliseconds deadline, std::string what) {
    return Send(WriteRequest(unit, address, std::move(words)), deadline, std::move(what));
}

Reply* Connection::Send(Request request, std::chrono::milliseconds deadline, std::string what) {
    if (!connected_) {
        return nullptr;
    }
    request.transaction = ++transaction_;
    auto* reply = new Reply(this);
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    connect(timer.get(), &QTimer::timeout, this, [this, reply] { Expired(reply); });
    // The deadline runs from here, not from the write to the socket: of 1000 ms, a request that
    // waits 700 ms in the queue has 300 ms left for its answer.
    timer->start(deadline);
    queue_.push_back({std::move(request), std::move(what), deadline, reply, std::move(timer)});
    SendNext();
    return reply;
}

// The request stays at the front of the queue after it is written, because Received() judges the
// reply against queue_.front().
void Connection::SendNext() {
    if (inFlight_ || queue_.empty() || !connected_) {
        return;
    }
    const std::vector<uint8_t> frame = Encode(queue_.front().request);
    socket_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
    inFlight_ = true;
}

void Connection::Received() {
    const QByteArray bytes = socket_.readAll();
    received_.insert(received_.end(), bytes.begin(), bytes.end());
    const Busy busy(*this);
    while (connected_ && !received_.empty()) {
        if (!inFlight_) {
            Drop(std::nullopt, "it sent a reply to no request");
            return;
        }
        Pending& front = queue_.front();
        const FrameSize size = SizeOfFrame(received_);
        if (size.state == FrameSize::State::Incomplete) {
            return;
        }
        if (size.state == FrameSize::State::Broken) {
            Drop(Unusable(front.what, name_,
                          "its length field is " + std::to_string(size.bytes) +
                              ", where a frame has 2 to 254"),
                 "it sent a reply that is no Modbus frame");
            return;
        }
        const std::vector<uint8_t> frame(received_.begin(),
                                         received_.begin() + static_cast<long>(size.bytes));
        received_.erase(received_.begin(), received_.begin() + static_cast<long>(size.bytes));
        Verdict verdict = Judge(front.request, frame);
        if (verdict.kind == Verdict::Kind::Mismatch) {
            Drop(Mismatched(front.what, name_, verdict.why),
                 "it sent a reply that did not answer its request");
            return;
        }
        // The controller answers: the next time it goes away, it is looked for soon again.
        pause_ = kFirstPause;
        // The request leaves the queue before its handlers run, as a handler may send again. With
        // A answered and B waiting, a C sent by A's handler queues behind B, and its Send()
        // already writes B; the SendNext() below then finds inFlight_ set and returns.
        Pending answered = std::move(front);
        queue_.pop_front();
        inFlight_ = false;
        Answer answer;
        if (verdict.kind == Verdict::Kind::Refused) {
            answer.failure = Refused(answered.what, name_, verdict.exception);
        } else {
            answer.words = std::move(verdict.words);
        }
        Finish(std::move(answered), std::move(answer));
        SendNext();
    }
}

void Connection::Expired(Reply* reply) {
    const Busy busy(*this);
    const auto at = std::find_if(queue_.begin(), queue_.end(),
                                 [reply](const Pending& p) { return p.reply == reply; });
    if (at == queue_.end()) {
        return;
    }
    const Failure failure = TimedOut(at->what, name_, at->deadline);
    if (at == queue_.begin() && inFlight_) {
        // A reply may still be on its way, or half of one: the stream cannot be trusted.
        Drop(failure, "it left a request unanswered");
        return;
    }
    // A request behind the one in flight has not been written yet, so it can fail alone while the
    // connection stays up.
    Pending waited = std::move(*at);
    queue_.erase(at);
    Finish(std::move(waited), {{}, failure});
}

// Both members are set before abort(), because the state change runs Down() within that call: it
// takes dropped_ for the request in flight and keeps a text already in error_.
void Connection::Drop(std::optional<Failure> failure, const std::string& why) {
    dropped_ = std::move(failure);
    error_ = why;
    socket_.abort();
    // Should the socket have been down already, it did not say so again.
    if (!retry_.isActive()) {
        Down();
    }
}

void Connection::Down() {
    if (retry_.isActive()) {
        return;
    }
    const Busy busy(*this);
    if (wasConnected_ && error_.empty()) {
        error_ = "the connection was closed";
    }
    // With connected_ cleared, Send() returns null, so a handler reached below cannot queue a
    // request on the dead connection.
    connected_ = false;
    wasConnected_ = false;
    received_.clear();
    std::deque<Pending> failed = std::move(queue_);
    queue_.clear();
    const bool sent = inFlight_;
    inFlight_ = false;
    std::optional<Failure> first = std::move(dropped_);
    dropped_.reset();
    // The timer takes the pause before it is doubled: failed attempts in a row wait 250, 500,
    // 1000, 2000, 4000 and then 5000 ms.
    retry_.start(pause_);
    pause_ = std::min(pause_ * 2, kLongestPause);

    // Heard before the requests fail, so that a field's value tells what became of its own.
    emit disconnected();
    for (size_t i = 0; i < failed.size(); ++i) {
        // Only the front request can have been sent, so it alone gets the failure given to Drop();
        // without one it counts as lost like the rest.
        Failure failure = i == 0 && sent && first ? *first : Lost(failed[i].what, name_);
        Finish(std::move(failed[i]), {{}, std::move(failure)});
    }
}

// The timer goes first so that the deadline cannot strike while handlers run. The reply is null if
// it was deleted meanwhile, and the answer is then discarded.
void Connection::Finish(Pending pending, Answer answer) {
    pending.timer.reset();
    if (pending.reply) {
        pending.reply->Finish(std::move(answer));
    }
}

}  // namespace kelvo::modbus
