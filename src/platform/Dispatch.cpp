#include "platform/Dispatch.h"

#include "platform/Failure.h"

namespace kelvo {

Variant Dispatch::Get(const std::string&) {
    throw Failure(failure::kNoSuchMember);
}

void Dispatch::Put(const std::string&, const Variant&) {
    throw Failure(failure::kNoSuchMember);
}

Variant Dispatch::Call(const std::string&, std::span<Variant>) {
    throw Failure(failure::kNoSuchMember);
}

Variant Dispatch::DefaultValue() {
    throw Failure(failure::kTypeMismatch);
}

}  // namespace kelvo
