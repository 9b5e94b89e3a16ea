#include "Callback.h"

namespace kelvo::hostile {

const char* Name(Callback callback) {
    switch (callback) {
        case Callback::Fertig:
            return "Fertig";
        case Callback::Aenderung:
            return "Aenderung";
        case Callback::ParameterService:
            return "ParameterService";
        case Callback::PathService:
            return "PathService";
        case Callback::ErrorService:
            return "ErrorService";
        case Callback::MessageBox:
            return "MessageBox";
        case Callback::FieldRead:
            return "FieldRead";
        case Callback::FieldWrite:
            return "FieldWrite";
    }
    return "?";
}

Ears& HostEars() {
    static Ears ears;
    return ears;
}

}  // namespace kelvo::hostile
