#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "platform/Dispatch.h"
#include "support/Fehlernummer.h"

namespace kelvo {
namespace {

using test::Fehlernummer;

// An object whose default member holds `value`, or whose reading of it fails with `failure`.
class Held : public Dispatch {
  public:
    explicit Held(Variant v) : value(std::move(v)) {}
    std::string TypeName() const override { return "Held"; }
    Variant DefaultValue() override {
        if (failure) {
            throw *failure;
        }
        return value;
    }
    Variant value;
    std::optional<Failure> failure;
};

Variant Holding(Variant value) {
    return Variant(std::shared_ptr<Dispatch>(std::make_shared<Held>(std::move(value))));
}

// An object converts as its default member's value would: a number, a text, a Boolean.
TEST(ObjectValue, AnObjectConvertsAsItsDefaultMembersValue) {
    EXPECT_EQ(ToDouble(Holding(Variant(int16_t{5})), ","), 5.0);
    EXPECT_EQ(ToDouble(Holding(Variant("12,5")), ","), 12.5);
    EXPECT_EQ(ToI2(Holding(Variant(2.5)), ","), 2);
    EXPECT_EQ(ToR4(Holding(Variant(int32_t{7})), ","), 7.0f);
    EXPECT_EQ(ToText(Holding(Variant(int32_t{1234})), ","), "1234");
    EXPECT_EQ(ToText(Holding(Variant(1.5)), ","), "1,5");
    EXPECT_TRUE(ToBool(Holding(Variant(" true ")), ","));
    EXPECT_FALSE(ToBool(Holding(Variant(int16_t{0})), ","));
    EXPECT_TRUE(EqualsTrue(Holding(Variant::Boolean(true)), ","));
    EXPECT_FALSE(EqualsTrue(Holding(Variant(int16_t{1})), ","));
}

// A failing read of the default member reaches the caller as it was raised, source included; an
// object without one, no object at all, and an object that answers with an object are refused.
TEST(ObjectValue, AnUnreadableObjectFailsWithTheFailureOfTheRead) {
    auto held = std::make_shared<Held>(Variant());
    held->failure = Failure(failure::kInvalidCall, "host");
    const Variant unreadable(std::shared_ptr<Dispatch>{held});
    const std::vector<std::function<void()>> conversions = {
        [&] { ToDouble(unreadable, ","); }, [&] { ToText(unreadable, ","); },
        [&] { ToBool(unreadable, ","); },   [&] { EqualsTrue(unreadable, ","); },
        [&] { ToI4(unreadable, ","); },     [&] { ToDecimal(unreadable, ","); },
    };
    for (const auto& convert : conversions) {
        try {
            convert();
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), failure::kInvalidCall);
            EXPECT_EQ(f.Source(), "host");
        }
    }

    struct Plain : Dispatch {
        std::string TypeName() const override { return "Plain"; }
    };
    const Variant plain(std::shared_ptr<Dispatch>(std::make_shared<Plain>()));
    EXPECT_EQ(Fehlernummer([&] { ToDouble(plain, ","); }), failure::kTypeMismatch);
    EXPECT_EQ(Fehlernummer([] { ToDouble(Variant(std::shared_ptr<Dispatch>()), ","); }),
              failure::kTypeMismatch);
    EXPECT_EQ(Fehlernummer([] { ToText(Holding(Holding(Variant(int16_t{1}))), ","); }),
              failure::kTypeMismatch);
}

}  // namespace
}  // namespace kelvo
