#include <gtest/gtest.h>

#include "dienste/VerzeichnisPfadDienst.h"
#include "platform/Failure.h"

namespace kelvo {
namespace {

TEST(VerzeichnisPfadDienst, LoestBildnamenUnterDemVerzeichnisAuf) {
    VerzeichnisPfadDienst pfade("/hmi/bilder");

    EXPECT_EQ(pfade.HolePfad("Standard\\OK_1024.gif"), "/hmi/bilder/Standard/OK_1024.gif");
    EXPECT_EQ(pfade.HolePfad("Standard/./ESC_800.gif"), "/hmi/bilder/Standard/ESC_800.gif");
    EXPECT_EQ(pfade.HolePfad("Standard\\a..b.gif"), "/hmi/bilder/Standard/a..b.gif");
}

TEST(VerzeichnisPfadDienst, VerweigertNamenDieAusDemVerzeichnisFuehrenOderAbsolutSind) {
    VerzeichnisPfadDienst pfade("/hmi/bilder");
    for (const std::string name :
         {"..\\..\\etc\\passwd", "Standard\\..\\..\\geheim.gif", "..", "/etc/passwd",
          "\\etc\\passwd", "C:\\Windows\\win.ini", "c:boot.ini", "\\\\server\\share\\OK.gif", ""}) {
        try {
            const std::string pfad = pfade.HolePfad(name);
            ADD_FAILURE() << name << " gave " << pfad;
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), failure::kInvalidCall) << name;
            EXPECT_EQ(f.Source(), "PfadDienst") << name;
        }
    }
}

}  // namespace
}  // namespace kelvo
