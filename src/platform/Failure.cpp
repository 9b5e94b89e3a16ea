#include "platform/Failure.h"

namespace kelvo {

std::string StandardDescription(int32_t number) {
    switch (number) {
        case failure::kInvalidCall:
            return "Invalid procedure call or argument";
        case failure::kOverflow:
            return "Overflow";
        case failure::kOutOfMemory:
            return "Out of memory";
        case failure::kDivisionByZero:
            return "Division by zero";
        case failure::kTypeMismatch:
            return "Type mismatch";
        case failure::kFileNotFound:
            return "File not found";
        case failure::kObjectNotSet:
            return "Object variable not set";
        case failure::kInvalidNull:
            return "Invalid use of Null";
        case failure::kCannotCreate:
            return "Cannot create object";
        case failure::kNoSuchMember:
            return "Object doesn't support this property or method";
        case failure::kInvalidPicture:
            return "Invalid picture";
        default:
            return "Application-defined or object-defined error";
    }
}

Failure::Failure(int32_t number, std::string description, std::string source)
    : std::runtime_error(description),
      number_(number),
      description_(std::move(description)),
      source_(std::move(source)) {}

Failure::Failure(int32_t number, std::string source)
    : Failure(number, StandardDescription(number), std::move(source)) {}

}  // namespace kelvo
