#include <gtest/gtest.h>

#include <optional>

#include "AmRegler.h"
#include "RawPlc.h"
#include "platform/Conversions.h"
#include "support/Ereignisse.h"
#include "support/Fehlernummer.h"

namespace kelvo::test {
namespace {

using namespace modbuserrors;

std::string Reason(WertFeld& field) {
    try {
        field.Get("Value");
    } catch (const Failure& f) {
        return f.Description();
    }
    return "";
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A keypad and its fields on a controller that answers wrongly as the test asks.
class ControllerFault : public AmRegler {
  protected:
    void TearDown() override {
        AmRegler::TearDown();
        plc.reset();
    }

    std::shared_ptr<ModbusField> Field(VarType type, uint16_t address, int16_t decPoint = 0) {
        ModbusVariable v;
        v.server = "127.0.0.1";
        v.port = plc->Port();
        v.address = address;
        v.type = type;
        v.decPoint = decPoint;
        // Limits that the registers hold, whatever the type.
        v.limitMin = -3000;
        v.limitMax = 3000;
        v.poll = std::chrono::milliseconds(100);
        v.timeout = zeitlimit;
        return ModbusField::Create(v);
    }

    // Binds the field to the keypad and starts it, whether or not the field has a value.
    void Start(const std::shared_ptr<ModbusField>& field) {
        Erzeuge();
        feld = field;
        maske->SetVariable(feld);
        maske->SetStartNachVorgang(true);
        fenster->Show();
    }

    bool Reconnected() { return plc->Lines("accept").size() >= 2; }

    std::optional<RawPlc> plc;
};

struct WrongEcho {
    const char* name;
    VarType type;
    const char* fault;
    const char* typed;
    const char* request;  // as the controller logs it
    const char* why;
    Variant held;  // what the field reads back: the controller took the write
};

class WriteAnsweredWrongly : public ControllerFault,
                             public ::testing::WithParamInterface<WrongEcho> {};

TEST_P(WriteAnsweredWrongly, FailsWithItsOwnNumberAndTheValueStaysUnconfirmed) {
    const WrongEcho& c = GetParam();
    plc.emplace(QStringList{"--fault", c.fault, "--on", "write"});
    const auto field = Field(c.type, 100, c.type == VarType::I2 ? 1 : 0);
    Oeffne(field);
    const auto heard = ValueMithoeren(*field);
    const auto events = Mithoeren(*maske);
    Tippe(c.typed);
    Druecke("ok");

    ASSERT_EQ(Host().berichte.size(), 1u);
    const Bericht& report = Host().berichte[0];
    EXPECT_EQ(report.nummer, kMismatchedReply);
    EXPECT_EQ(report.quelle, kModbusSource);
    EXPECT_TRUE(Contains(report.beschreibung,
                         "sent a reply that does not answer the write of "
                         "register 100"))
        << report.beschreibung;
    EXPECT_TRUE(Contains(report.beschreibung, c.why)) << report.beschreibung;
    // The entry ends without a change announced: the keypad was not told the value was written.
    EXPECT_EQ(*events, std::vector<std::string>{"Fertig:frei"});
    // Neither shown nor heard as written: the field has no value until it has read one anew.
    EXPECT_EQ(Fehlernummer([&] { field->Get("Value"); }), kNoConnection);
    for (const Variant& value : *heard) {
        EXPECT_TRUE(value.IsEmpty()) << "heard as written: " << ToText(value, ".");
    }

    const auto requests = plc->Lines("request");
    ASSERT_FALSE(requests.empty());
    EXPECT_TRUE(Contains(requests.back().text, c.request)) << requests.back().text;
    ASSERT_TRUE(Warte([&] { return Reconnected() && field->HasValue(); }));
    EXPECT_EQ(field->Get("Value"), c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteAnsweredWrongly,
    ::testing::Values(WrongEcho{"transaction", VarType::I2, "transaction", "212,5",
                                "function=6 address=100 count=1 values=2125", "transaction id",
                                Variant(int16_t{2125})},
                      WrongEcho{"protocol", VarType::I2, "protocol", "212,5",
                                "function=6 address=100 count=1 values=2125",
                                "protocol id 1 instead of 0", Variant(int16_t{2125})},
                      WrongEcho{"unit", VarType::I2, "unit", "212,5",
                                "function=6 address=100 count=1 values=2125",
                                "unit id 2 instead of 1", Variant(int16_t{2125})},
                      WrongEcho{"read_reply_to_a_single_write", VarType::I2, "function", "212,5",
                                "function=6 address=100 count=1 values=2125",
                                "function 3 instead of 6", Variant(int16_t{2125})},
                      WrongEcho{"single_echo_of_another_register", VarType::I2, "address", "212,5",
                                "function=6 address=100 count=1 values=2125",
                                "register 101 instead of 100", Variant(int16_t{2125})},
                      WrongEcho{"single_echo_of_another_value", VarType::I2, "count", "212,5",
                                "function=6 address=100 count=1 values=2125",
                                "value 2126 instead of 2125", Variant(int16_t{2125})},
                      WrongEcho{"read_reply_to_a_multiple_write", VarType::I4, "function", "2500",
                                "function=16 address=100 count=2 values=0,2500",
                                "function 3 instead of 16", Variant(int32_t{2500})},
                      WrongEcho{"multiple_echo_of_another_register", VarType::I4, "address", "2500",
                                "function=16 address=100 count=2 values=0,2500",
                                "register 101 instead of 100", Variant(int32_t{2500})},
                      WrongEcho{"multiple_echo_of_another_count", VarType::I4, "count", "2500",
                                "function=16 address=100 count=2 values=0,2500",
                                "a count of 3 instead of 2", Variant(int32_t{2500})},
                      WrongEcho{"multiple_write_from_another_unit", VarType::I4, "unit", "2500",
                                "function=16 address=100 count=2 values=0,2500",
                                "unit id 2 instead of 1", Variant(int32_t{2500})}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrongRead {
    const char* fault;
    int32_t number;
    const char* why;
};

class ReadAnsweredWrongly : public ControllerFault,
                            public ::testing::WithParamInterface<WrongRead> {};

TEST_P(ReadAnsweredWrongly, IsNoValueAndTheKeypadReportsWhy) {
    const WrongRead& c = GetParam();
    plc.emplace(QStringList{"--set", "100=1000", "--fault", c.fault, "--on", "read"});
    const auto field = Field(VarType::I2, 100);
    ASSERT_TRUE(Warte([&] { return Fehlernummer([&] { field->Get("Value"); }) == c.number; }))
        << Reason(*field);
    EXPECT_TRUE(Contains(Reason(*field), "the read of register 100 of unit 1")) << Reason(*field);
    EXPECT_TRUE(Contains(Reason(*field), c.why)) << Reason(*field);

    Start(field);
    ASSERT_FALSE(Host().berichte.empty());
    EXPECT_EQ(Host().berichte[0].nummer, c.number);
    EXPECT_EQ(Host().berichte[0].quelle, kModbusSource);
    // Each wrong reply ended its connection; the field came back and asked again.
    ASSERT_TRUE(Warte([&] { return plc->Lines("reply").size() >= 2 && Reconnected(); }));
    EXPECT_FALSE(field->HasValue());
    for (const auto& reply : plc->Lines("reply")) {
        EXPECT_TRUE(Contains(reply.text, std::string("fault=") + c.fault)) << reply.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadAnsweredWrongly,
    ::testing::Values(WrongRead{"function", kMismatchedReply, "function 6 instead of 3"},
                      WrongRead{"transaction", kMismatchedReply, "transaction id"},
                      WrongRead{"protocol", kMismatchedReply, "protocol id 1 instead of 0"},
                      WrongRead{"unit", kMismatchedReply, "unit id 2 instead of 1"},
                      WrongRead{"bytecount", kMismatchedReply, "byte count 4 instead of 2"},
                      WrongRead{"shortlength", kMalformedReply, "its length field is 1"}),
    [](const auto& info) { return std::string(info.param.fault); });

TEST_F(ControllerFault, AReadThatNeverEndsFailsAtItsDeadlineAndTheFieldReconnects) {
    zeitlimit = std::chrono::milliseconds(300);
    // The first read is answered with a length field five bytes too long.
    plc.emplace(
        QStringList{"--set", "100=1000", "--fault", "length", "--on", "read", "--times", "1"});
    const auto field = Field(VarType::I2, 100);
    ASSERT_TRUE(Warte([&] { return Fehlernummer([&] { field->Get("Value"); }) == kTimedOut; }))
        << Reason(*field);
    EXPECT_TRUE(Contains(Reason(*field), "within 300 ms")) << Reason(*field);
    ASSERT_TRUE(Warte([&] { return field->HasValue(); })) << Reason(*field);
    EXPECT_EQ(field->Get("Value"), Variant(int16_t{1000}));

    const auto log = plc->Lines();
    std::vector<std::string> seen;
    for (const auto& line : log) {
        seen.push_back(line.text.substr(0, line.text.find(' ')));
    }
    ASSERT_GE(seen.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 7),
              (std::vector<std::string>{"accept", "request", "reply", "close", "accept", "request",
                                        "reply"}));
}

TEST_F(ControllerFault, AStallAfterGoodReadsShowsNoOldValueAsCurrent) {
    zeitlimit = std::chrono::milliseconds(300);
    plc.emplace(QStringList{"--set", "100=1000", "--fault", "length", "--on", "read", "--skip", "3",
                            "--times", "1"});
    const auto field = Field(VarType::I2, 100);
    ASSERT_TRUE(Warte([&] { return field->HasValue(); }));
    EXPECT_EQ(field->Get("Value"), Variant(int16_t{1000}));
    MbpollSchreibt(plc->Port(), 100, 1234);
    ASSERT_TRUE(Warte([&] { return !field->HasValue(); }));
    EXPECT_EQ(Fehlernummer([&] { field->Get("Value"); }), kTimedOut);
    ASSERT_TRUE(Warte([&] { return field->HasValue(); })) << Reason(*field);
    EXPECT_EQ(field->Get("Value"), Variant(int16_t{1234}));
}

TEST_F(ControllerFault, AWriteWhoseReplyNeverEndsFailsAtItsDeadlineAndReadsGoOn) {
    zeitlimit = std::chrono::milliseconds(300);
    plc.emplace(QStringList{"--set", "100=1000", "--fault", "length", "--on", "write"});
    const auto field = Field(VarType::I2, 100, 1);
    Oeffne(field);
    Tippe("212,5");
    Druecke("ok");

    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].nummer, kTimedOut);
    EXPECT_TRUE(Contains(Host().berichte[0].beschreibung, "the write of register 100"))
        << Host().berichte[0].beschreibung;
    ASSERT_TRUE(Warte([&] { return Reconnected() && field->HasValue(); })) << Reason(*field);
    EXPECT_EQ(field->Get("Value"), Variant(int16_t{2125}));
    const auto replies = plc->Lines("reply");
    EXPECT_TRUE(Contains(replies.back().text, "function=3 fault=none")) << replies.back().text;
}

TEST_F(ControllerFault, TheReconnectPauseDoublesWhileNoRequestIsAnswered) {
    // Each connection is taken and closed at once: connecting alone proves nothing.
    plc.emplace(QStringList{"--fault", "close"});
    const auto field = Field(VarType::I2, 100);
    ASSERT_TRUE(Warte([&] { return plc->Lines("accept").size() >= 5; }));
    const auto accepts = plc->Lines("accept");
    // Timers may fire a little early, never much; a loaded machine only makes the pauses longer.
    long pause = 250;
    for (size_t i = 1; i < 5; ++i, pause *= 2) {
        EXPECT_GE(accepts[i].ms - accepts[i - 1].ms, pause * 9 / 10) << "pause " << i;
    }
    EXPECT_FALSE(field->HasValue());
    EXPECT_EQ(Fehlernummer([&] { field->Get("Value"); }), kNoConnection);
}

}  // namespace
}  // namespace kelvo::test
