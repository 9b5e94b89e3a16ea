#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/Export.h"

namespace kelvo {

// The picture paths resolved in this process, by base directory and name: every keypad asks for
// the same few dozen pictures, and resolving one walks the file system part by part. A path is
// kept only once it resolved to a file that is there: a refusal is worked out again each time,
// and so is a path to a picture not there yet, since what is put there later may be a link.
class KELVO_EXPORT AufgeloestePfade {
  public:
    // The one store of the process.
    static AufgeloestePfade& Prozess();

    struct Aufgeloest {
        std::string pfad;
        bool bleibt = false;  // the file is there: the path may be kept
    };

    // The path kept for the name under the base, or else what `loese` gives, kept from then on
    // if it says so. What `loese` throws reaches the caller and nothing is kept.
    std::string Hole(const std::string& basis, const std::string& name,
                     const std::function<Aufgeloest()>& loese);

  private:
    std::mutex schutz_;
    std::unordered_map<std::string, std::string> pfade_;
};

}  // namespace kelvo
