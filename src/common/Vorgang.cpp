#include "common/Vorgang.h"

#include <new>

#include "common/MGlobal.h"
#include "platform/Failure.h"

namespace kelvo {

void Vorgang::Melde() noexcept {
    try {
        throw;
    } catch (const Failure& f) {
        ErrMessage(f.Number(), f.Description(), f.Source(), name_);
    } catch (const std::bad_alloc&) {
        const Failure f(failure::kOutOfMemory);
        ErrMessage(f.Number(), f.Description(), f.Source(), name_);
    } catch (...) {
        const Failure f(failure::kInvalidCall);
        ErrMessage(f.Number(), f.Description(), f.Source(), name_);
    }
}

}  // namespace kelvo
