#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/HeadlessPlatform.h"

namespace kelvo::headless {
namespace {

using Texte = std::vector<std::string>;

std::string Text(size_t i) {
    return "Picture '" + std::to_string(i) + ".gif' can not be loaded !";
}

// A host that runs for years shows messages without end; the box counts them all and keeps only
// the most recent, while a handler still hears every one.
TEST(HeadlessMeldungen, ZaehltJedeUndBehaeltDieJuengsten) {
    struct Fall {
        size_t gezeigt;
        size_t erstesBehaltenes;
    };
    const size_t n = HeadlessPlatform::kKeptMessages;
    for (const Fall& f : {Fall{0, 0}, Fall{3, 0}, Fall{n, 0}, Fall{n + 1, 1}, Fall{5 * n, 4 * n}}) {
        SCOPED_TRACE(f.gezeigt);
        HeadlessPlatform plattform;
        size_t gehoert = 0;
        plattform.OnMessage([&](const std::string& text) { EXPECT_EQ(text, Text(gehoert++)); });

        for (size_t i = 0; i < f.gezeigt; ++i) {
            plattform.Show(Text(i));
        }

        Texte erwartet;
        for (size_t i = f.erstesBehaltenes; i < f.gezeigt; ++i) {
            erwartet.push_back(Text(i));
        }
        EXPECT_EQ(plattform.Messages(), erwartet);
        EXPECT_EQ(plattform.MessageCount(), f.gezeigt);
        EXPECT_EQ(gehoert, f.gezeigt);
    }
}

}  // namespace
}  // namespace kelvo::headless
