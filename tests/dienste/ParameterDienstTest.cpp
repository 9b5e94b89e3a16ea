#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <istream>
#include <streambuf>
#include <string>

#include "Ablage.h"
#include "dienste/TabellenParameterDienst.h"
#include "platform/Failure.h"

namespace kelvo {
namespace {

TEST(TabellenParameterDienst, LiestNameGleichWertZeilen) {
    test::Ablage ablage;
    const auto datei = ablage.Pfad() / "parameter.txt";
    std::ofstream(datei) << "# screen\n"
                            "parameter<.aufloesung> = 1024\n"
                            "\n"
                            "Ch1.T_zyk_linie<.mw_keineeing>=True\r\n"
                            "kaputt\n"
                            "leer=\n";

    TabellenParameterDienst dienst(TabellenParameterDienst::LiesDatei(datei));

    EXPECT_EQ(dienst.HoleParameter("parameter<.aufloesung>"), Variant("1024"));
    EXPECT_EQ(dienst.HoleParameter("Ch1.T_zyk_linie<.mw_keineeing>"), Variant("True"));
    EXPECT_EQ(dienst.HoleParameter("leer"), Variant(""));
    EXPECT_TRUE(dienst.HoleParameter("kaputt").IsEmpty());
    EXPECT_TRUE(dienst.HoleParameter("parameter<.fph_vor>").IsEmpty());
}

TEST(TabellenParameterDienst, EineFehlendeDateiScheitert) {
    try {
        TabellenParameterDienst::LiesDatei("/nirgends/parameter.txt");
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), failure::kFileNotFound);
    }
}

// A stream that serves its text and then fails to read, as a file whose disk fails midway: the
// standard file buffer reports a failed read by throwing from underflow.
class AbbrechenderPuffer : public std::streambuf {
  public:
    explicit AbbrechenderPuffer(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }

  private:
    std::string text_;
};

void ErwarteFehlschlag(const std::function<void()>& lesen, const std::string& grund) {
    try {
        lesen();
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), failure::kFileNotFound);
        EXPECT_NE(f.Description().find(grund), std::string::npos) << f.Description();
    }
}

TEST(TabellenParameterDienst, WasKeineGanzGeleseneDateiIstScheitert) {
    test::Ablage ablage;
    ErwarteFehlschlag([&] { TabellenParameterDienst::LiesDatei(ablage.Pfad()); },
                      "is not a regular file");
    ErwarteFehlschlag([] { TabellenParameterDienst::LiesDatei("/dev/null"); },
                      "is not a regular file");
    // A regular file whose first read fails: the process's memory at address 0. It must fail on
    // every standard library, also where a file stream ends at a failed read as at the end.
    ErwarteFehlschlag([] { TabellenParameterDienst::LiesDatei("/proc/self/mem"); },
                      "could not be read to its end");
}

TEST(TabellenParameterDienst, EinLesefehlerMittendrinGibtKeineHalbeTabelle) {
    AbbrechenderPuffer puffer("parameter<.aufloesung>=1024\nparameter<.fph_vor>=Tr");
    std::istream ein(&puffer);
    ErwarteFehlschlag([&] { TabellenParameterDienst::LiesStrom(ein, "parameter.txt"); },
                      "'parameter.txt' could not be read to its end");
}

// A file of any size is read into memory only up to 1 MiB, the longest table a host may give.
TEST(TabellenParameterDienst, EineDateiUeberEinemMebibyteScheitertOhneSieGanzZuLesen) {
    test::Ablage ablage;
    const auto datei = ablage.Pfad() / "parameter.txt";
    const std::string zeile = "parameter<.aufloesung>=1024\n";
    {
        std::ofstream aus(datei);
        for (std::size_t n = 0; n * zeile.size() <= 1024 * 1024; ++n) {
            aus << zeile;
        }
    }
    ErwarteFehlschlag([&] { TabellenParameterDienst::LiesDatei(datei); },
                      "is longer than a parameter file may be (1 MiB)");
    std::filesystem::resize_file(datei, 1024 * 1024);
    EXPECT_EQ(TabellenParameterDienst::LiesDatei(datei).at("parameter<.aufloesung>"),
              Variant("1024"));
}

}  // namespace
}  // namespace kelvo
