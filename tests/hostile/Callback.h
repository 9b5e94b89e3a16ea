#pragma once

#include <functional>

// Every place where a keypad hands control to its host: its two signals, the host services, the
// message box and the bound field. The hostile host acts in any of them.
namespace kelvo::hostile {

enum class Callback {
    Fertig,
    Aenderung,
    ParameterService,
    PathService,
    ErrorService,
    MessageBox,
    FieldRead,
    FieldWrite,
};

const char* Name(Callback callback);

// Where the callbacks of every keypad and service of the process are heard. One listener at a
// time: the test or the driver that runs.
class Ears {
  public:
    void Listen(std::function<void(Callback)> listener) { listener_ = std::move(listener); }
    // The listener may replace itself or end the keypad that called; it runs on a copy.
    void Hear(Callback callback) const {
        const auto copy = listener_;
        if (copy) {
            copy(callback);
        }
    }

  private:
    std::function<void(Callback)> listener_;
};

Ears& HostEars();

}  // namespace kelvo::hostile
