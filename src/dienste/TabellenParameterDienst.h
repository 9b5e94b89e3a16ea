#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>

#include "common/Dienste.h"
#include "platform/Export.h"

namespace kelvo {

// The host parameters from a table: a map the host fills, or a file of "name=value" lines.
class KELVO_EXPORT TabellenParameterDienst : public ParameterDienst {
  public:
    using Tabelle = std::map<std::string, Variant>;

    explicit TabellenParameterDienst(Tabelle tabelle) : tabelle_(std::move(tabelle)) {}

    // A parameter the table does not hold is Empty, as a host leaves an unset one.
    Variant HoleParameter(const std::string& name) override;

    // Reads "name=value" lines; blank lines and lines starting with "#" are skipped, blanks
    // around name and value dropped, and every value is a text. Fails with
    // failure::kFileNotFound when the file is not a regular file, cannot be read to its end or is
    // longer than 1 MiB: the host gets the whole table or none.
    static Tabelle LiesDatei(const std::filesystem::path& datei);
    // The same from a stream; `quelle` names it in the failure.
    static Tabelle LiesStrom(std::istream& ein, const std::string& quelle);

  private:
    Tabelle tabelle_;
};

}  // namespace kelvo
