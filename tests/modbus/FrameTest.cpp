#include <gtest/gtest.h>

#include "intern/Frame.h"

namespace kelvo::modbus {
namespace {

// The frames of the requests, byte for byte as Modbus TCP has them.
TEST(Frame, RequestsAreCodedAsModbusTcpHasThem) {
    Request read = ReadRequest(7, 100, 2);
    read.transaction = 0x1234;
    EXPECT_EQ(Encode(read), (std::vector<uint8_t>{0x12, 0x34, 0, 0, 0, 6, 7, 3, 0, 100, 0, 2}));
    Request single = WriteRequest(1, 100, {2125});
    single.transaction = 1;
    EXPECT_EQ(Encode(single), (std::vector<uint8_t>{0, 1, 0, 0, 0, 6, 1, 6, 0, 100, 0x08, 0x4D}));
    Request multiple = WriteRequest(1, 200, {1, 4464});
    multiple.transaction = 2;
    EXPECT_EQ(Encode(multiple),
              (std::vector<uint8_t>{0, 2, 0, 0, 0, 11, 1, 16, 0, 200, 0, 2, 4, 0, 1, 0x11, 0x70}));
}

TEST(Frame, ASizeComesFromTheLengthFieldWithinWhatAFrameCanHave) {
    const std::vector<uint8_t> reply{0, 1, 0, 0, 0, 5, 1, 3, 2, 0, 7, 0xAA};
    EXPECT_EQ(SizeOfFrame(std::span(reply).first(6)).state, FrameSize::State::Incomplete);
    EXPECT_EQ(SizeOfFrame(std::span(reply).first(10)).state, FrameSize::State::Incomplete);
    const FrameSize whole = SizeOfFrame(reply);
    EXPECT_EQ(whole.state, FrameSize::State::Complete);
    EXPECT_EQ(whole.bytes, 11u);
    for (const uint8_t length : {0, 1}) {
        const std::vector<uint8_t> broken{0, 1, 0, 0, 0, length, 1};
        EXPECT_EQ(SizeOfFrame(broken).state, FrameSize::State::Broken);
    }
    const std::vector<uint8_t> tooLong{0, 1, 0, 0, 0x01, 0x00, 1};
    EXPECT_EQ(SizeOfFrame(tooLong).state, FrameSize::State::Broken);
    EXPECT_EQ(SizeOfFrame(tooLong).bytes, 256u);
}

struct Case {
    const char* name;
    Request request;
    std::vector<uint8_t> reply;
    Verdict::Kind kind;
    const char* why;
};

Request Read2() {
    Request r = ReadRequest(1, 100, 2);
    r.transaction = 9;
    return r;
}

Request Write1() {
    Request r = WriteRequest(1, 100, {2125});
    r.transaction = 9;
    return r;
}

Request Write2() {
    Request r = WriteRequest(1, 100, {1, 4464});
    r.transaction = 9;
    return r;
}

class Judging : public ::testing::TestWithParam<Case> {};

TEST_P(Judging, AReplyIsTrustedOnlyWhenItAnswersItsRequest) {
    const Case& c = GetParam();
    const Verdict verdict = Judge(c.request, c.reply);
    EXPECT_EQ(verdict.kind, c.kind);
    EXPECT_EQ(verdict.why, c.why);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, Judging,
    ::testing::Values(
        Case{"read",
             Read2(),
             {0, 9, 0, 0, 0, 7, 1, 3, 4, 0, 1, 0x11, 0x70},
             Verdict::Kind::Answered,
             ""},
        Case{"read_of_another_transaction",
             Read2(),
             {0, 8, 0, 0, 0, 7, 1, 3, 4, 0, 1, 0, 2},
             Verdict::Kind::Mismatch,
             "transaction id 8 instead of 9"},
        Case{"read_of_another_protocol",
             Read2(),
             {0, 9, 0, 1, 0, 7, 1, 3, 4, 0, 1, 0, 2},
             Verdict::Kind::Mismatch,
             "protocol id 1 instead of 0"},
        Case{"read_from_another_unit",
             Read2(),
             {0, 9, 0, 0, 0, 7, 2, 3, 4, 0, 1, 0, 2},
             Verdict::Kind::Mismatch,
             "unit id 2 instead of 1"},
        Case{"read_answered_by_a_write_echo",
             Read2(),
             {0, 9, 0, 0, 0, 6, 1, 6, 0, 100, 0, 1},
             Verdict::Kind::Mismatch,
             "function 6 instead of 3"},
        Case{"read_of_one_register_too_few",
             Read2(),
             {0, 9, 0, 0, 0, 5, 1, 3, 2, 0, 1},
             Verdict::Kind::Mismatch,
             "byte count 2 instead of 4"},
        Case{"read_shorter_than_its_byte_count",
             Read2(),
             {0, 9, 0, 0, 0, 6, 1, 3, 4, 0, 1, 0},
             Verdict::Kind::Mismatch,
             "3 bytes of registers where the byte count says 4"},
        Case{"read_refused", Read2(), {0, 9, 0, 0, 0, 3, 1, 0x83, 2}, Verdict::Kind::Refused, ""},
        Case{"exception_of_another_function",
             Read2(),
             {0, 9, 0, 0, 0, 3, 1, 0x86, 2},
             Verdict::Kind::Mismatch,
             "function 134 instead of 3"},
        Case{"exception_without_its_code",
             Read2(),
             {0, 9, 0, 0, 0, 2, 1, 0x83},
             Verdict::Kind::Mismatch,
             "an exception of 1 bytes instead of 2"},
        Case{"single_write",
             Write1(),
             {0, 9, 0, 0, 0, 6, 1, 6, 0, 100, 0x08, 0x4D},
             Verdict::Kind::Answered,
             ""},
        Case{"single_write_answered_by_a_read",
             Write1(),
             {0, 9, 0, 0, 0, 5, 1, 3, 2, 0x08, 0x4D},
             Verdict::Kind::Mismatch,
             "function 3 instead of 6"},
        Case{"single_echo_of_another_register",
             Write1(),
             {0, 9, 0, 0, 0, 6, 1, 6, 0, 101, 0x08, 0x4D},
             Verdict::Kind::Mismatch,
             "register 101 instead of 100"},
        Case{"single_echo_of_another_value",
             Write1(),
             {0, 9, 0, 0, 0, 6, 1, 6, 0, 100, 0, 5},
             Verdict::Kind::Mismatch,
             "value 5 instead of 2125"},
        Case{"multiple_write",
             Write2(),
             {0, 9, 0, 0, 0, 6, 1, 16, 0, 100, 0, 2},
             Verdict::Kind::Answered,
             ""},
        Case{"multiple_echo_of_another_count",
             Write2(),
             {0, 9, 0, 0, 0, 6, 1, 16, 0, 100, 0, 1},
             Verdict::Kind::Mismatch,
             "a count of 1 instead of 2"},
        Case{"multiple_echo_cut_short",
             Write2(),
             {0, 9, 0, 0, 0, 4, 1, 16, 0, 100},
             Verdict::Kind::Mismatch,
             "an echo of 3 bytes instead of 5"},
        Case{"multiple_write_refused",
             Write2(),
             {0, 9, 0, 0, 0, 3, 1, 0x90, 4},
             Verdict::Kind::Refused,
             ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Frame, AReadsRegistersAndARefusalsCodeAreTakenFromTheReply) {
    const Verdict read =
        Judge(Read2(), std::vector<uint8_t>{0, 9, 0, 0, 0, 7, 1, 3, 4, 0, 1, 0x11, 0x70});
    EXPECT_EQ(read.words, (std::vector<uint16_t>{1, 4464}));
    const Verdict refused = Judge(Write2(), std::vector<uint8_t>{0, 9, 0, 0, 0, 3, 1, 0x90, 4});
    EXPECT_EQ(refused.exception, 4);
}

}  // namespace
}  // namespace kelvo::modbus
