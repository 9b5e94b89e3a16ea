#pragma once

#include <filesystem>
#include <string>

#include "common/Dienste.h"
#include "dienste/AufgeloestePfade.h"
#include "platform/Export.h"

namespace kelvo {

// Resolves the keypad's picture names under one directory of the host's. The names come with
// Windows separators ("Standard\OK_1024.gif"). A name that is absolute or climbs out of the
// directory is refused, and so is one that a symbolic link leads out of it: the keypad never
// reads a file the host did not put under it. Links that stay inside are followed.
class KELVO_EXPORT VerzeichnisPfadDienst : public PfadDienst {
  public:
    explicit VerzeichnisPfadDienst(std::filesystem::path basis);

    // The picture's path with every link resolved. Fails with failure::kInvalidCall for a
    // refused name.
    // A name resolved before, in this process and under the same directory, is answered from
    // memory, without asking the file system again.
    std::string HolePfad(const std::string& datei) override;

  private:
    AufgeloestePfade::Aufgeloest Loese(const std::string& datei,
                                       const std::filesystem::path& relativ) const;

    std::filesystem::path basis_;
};

}  // namespace kelvo
