#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Export.h"

namespace kelvo {

// The numbers of the failures the platform reports; hosts and the error service see them as is.
namespace failure {
inline constexpr int32_t kInvalidCall = 5;
inline constexpr int32_t kOverflow = 6;
inline constexpr int32_t kOutOfMemory = 7;
inline constexpr int32_t kDivisionByZero = 11;
inline constexpr int32_t kTypeMismatch = 13;
inline constexpr int32_t kFileNotFound = 53;
inline constexpr int32_t kObjectNotSet = 91;
inline constexpr int32_t kInvalidNull = 94;
inline constexpr int32_t kCannotCreate = 429;
inline constexpr int32_t kNoSuchMember = 438;
inline constexpr int32_t kInvalidPicture = 481;
}  // namespace failure

// Source given to the failures the library raises itself.
inline constexpr const char* kLibrarySource = "KelvoEingabemaske";

// The standard description of a failure number, or a generic text for numbers without one.
KELVO_EXPORT std::string StandardDescription(int32_t number);

// Everything that fails throws one of these: number, description and the component it arose in.
class KELVO_EXPORT Failure : public std::runtime_error {
  public:
    Failure(int32_t number, std::string description, std::string source);

    // A standard failure with its standard description.
    explicit Failure(int32_t number, std::string source = kLibrarySource);

    int32_t Number() const { return number_; }
    const std::string& Description() const { return description_; }
    const std::string& Source() const { return source_; }

  private:
    int32_t number_;
    std::string description_;
    std::string source_;
};

}  // namespace kelvo
