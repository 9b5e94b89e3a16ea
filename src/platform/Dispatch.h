#pragma once

#include <span>
#include <string>

#include "platform/Export.h"
#include "platform/Variant.h"

namespace kelvo {

// A late-bound object: its members are reached by name at run time, as a script host would.
// Every member fails with failure::kNoSuchMember unless the object has it.
class KELVO_EXPORT Dispatch {
  public:
    virtual ~Dispatch() = default;

    // The class name that the object's own type information reports.
    virtual std::string TypeName() const = 0;

    virtual Variant Get(const std::string& member);
    virtual void Put(const std::string& member, const Variant& value);

    // Calls a method; the arguments are passed by reference, so the callee may change them.
    virtual Variant Call(const std::string& method, std::span<Variant> args);

    // The value of the object's default member: what a conversion of the object to a number or a
    // text reads, as automation does when an object is passed where a value is wanted. An object
    // without one is no value: it fails with failure::kTypeMismatch.
    virtual Variant DefaultValue();
};

}  // namespace kelvo
