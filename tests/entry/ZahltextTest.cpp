#include <string>
#include <vector>

#include "support/Berichte.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

// The examples are written with the comma; each runs in both locales.
std::string InLocale(std::string text, const std::string& komma) {
    for (char& c : text) {
        if (c == ',') {
            c = komma[0];
        }
    }
    return text;
}

std::string Zahlenformat(int decPoint) {
    return decPoint > 0 ? "0." + std::string(static_cast<size_t>(decPoint), '0') : "0";
}

const std::vector<std::string> kLocales = {",", "."};

class Zahltext : public Prueffeld {
  protected:
    void SetUp() override {
        Prueffeld::SetUp();
        Erzeuge();
    }
};

TEST_F(Zahltext, UmStrFormatiertMitDenNachkommastellenUndLiestDenWertZurueck) {
    struct Fall {
        double wert;
        int decPoint;
        std::string text;
        double danach;
    };
    const std::vector<Fall> faelle = {
        {12.5, 2, "12,50", 12.5}, {2.125, 2, "2,13", 2.13}, {-2.125, 2, "-2,13", -2.13},
        {0, 3, "0,000", 0},       {0.25, 1, "0,3", 0.3},    {2.5, 0, "3", 3},
        {0.5, 0, "1", 1},         {-7, 0, "-7", -7},        {1000, 0, "1000", 1000},
    };
    for (const std::string& komma : kLocales) {
        plattform.SetDecimalSeparator(komma);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(komma + " " + f.text);
            Z().Wert = f.wert;
            Z().Zahlenformat = Zahlenformat(f.decPoint);
            Pruefzugang::UmStr(*maske, true);
            EXPECT_EQ(Anzeige(), InLocale(f.text, komma));
            EXPECT_DOUBLE_EQ(Z().Wert, f.danach);
        }
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Zahltext, UmValLiestDenAnzeigetext) {
    struct Fall {
        std::string text;
        double wert;
    };
    const std::vector<Fall> faelle = {
        {"", 0}, {"-", 0}, {"0,", 0}, {"-0,", 0}, {"5,", 5}, {"12,5", 12.5}, {"-0,05", -0.05},
    };
    for (const std::string& komma : kLocales) {
        plattform.SetDecimalSeparator(komma);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(komma + " " + f.text);
            Z().Wert = 99;
            Z().Anzeigetext = InLocale(f.text, komma);
            Pruefzugang::UmVal(*maske);
            EXPECT_EQ(Z().Wert, f.wert);
        }
    }
    EXPECT_TRUE(Host().berichte.empty());
}

// A lone comma reads as zero even where the point is the separator.
TEST_F(Zahltext, UmValLiestKommaUndMinusKommaInJedemLocaleAlsNull) {
    for (const std::string& komma : kLocales) {
        for (const std::string text : {",", "-,"}) {
            SCOPED_TRACE(komma + " " + text);
            plattform.SetDecimalSeparator(komma);
            Z().Wert = 99;
            Z().Anzeigetext = text;
            Pruefzugang::UmVal(*maske);
            EXPECT_EQ(Z().Wert, 0);
        }
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Zahltext, UmStrOhneFormatierenLiestNurDenWertNeu) {
    Z().Wert = 1;
    Z().Zahlenformat = "0.00";
    Z().Anzeigetext = "12,4";
    Pruefzugang::UmStr(*maske, false);
    EXPECT_EQ(Anzeige(), "12,4");
    EXPECT_DOUBLE_EQ(Z().Wert, 12.4);
}

// The reading follows the locale of the moment, not the one of the formatting.
TEST_F(Zahltext, EinTextImAnderenLocaleIstKeineZahlUndDerWertBleibt) {
    Z().Wert = 7;
    Z().Anzeigetext = "12,5";
    plattform.SetDecimalSeparator(".");
    Pruefzugang::UmVal(*maske);
    EXPECT_EQ(Z().Wert, 7);
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].nummer, failure::kTypeMismatch);
    EXPECT_EQ(Host().berichte[0].text, "###U:### ###B:false### ###F:0###UmVal");
}

TEST_F(Zahltext, ScheitertDasFormatierenBleibtDerTextUndUmValLaeuftDennoch) {
    Z().Wert = 3;
    Z().Zahlenformat = "#,##";
    Z().Anzeigetext = "4,5";
    Pruefzugang::UmStr(*maske, true);
    EXPECT_EQ(Anzeige(), "4,5");
    EXPECT_DOUBLE_EQ(Z().Wert, 4.5);
    EXPECT_EQ(Vorgaenge(Host().berichte), std::vector<std::string>{"UmStr"});
}

}  // namespace
}  // namespace kelvo::test
