#pragma once

#include <QPoint>
#include <QSize>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KeyGeometry.h"
#include "control/Eingabemaske.h"
#include "platform/Dispatch.h"
#include "platform/Services.h"
#include "platform/Variant.h"

namespace kelvo::hostile {

// One keypad on a Qt front end, as its host holds it: through the front end's public interface
// only, so that the same host drives every front end and back end.
class Keypad {
  public:
    virtual ~Keypad() = default;

    // Standing and not being torn down. A keypad deleted by its host, at once or later, is not.
    virtual bool Alive() const = 0;
    // The core: it may outlive the keypad by the rest of an operation.
    virtual std::weak_ptr<Eingabemaske> Core() const = 0;
    virtual void Delete() = 0;
    virtual void DeleteLater() = 0;

    virtual void SetVariable(std::shared_ptr<Dispatch> field) = 0;
    virtual std::shared_ptr<Dispatch> Variable() const = 0;
    virtual void SetStart(bool start) = 0;
    virtual bool Start() const = 0;
    virtual std::string KommaZeichen() const = 0;
    virtual void Rahmen(Variant& x1, Variant& y1, Variant& x2, int16_t& y2) = 0;

    virtual void SetVisible(bool visible) = 0;
    virtual void Resize(QSize size) = 0;
    virtual QSize Size() const = 0;
    // One tick to each of its running timers, as the clock would give them; the driver never
    // lets real time pass.
    virtual void Tick() = 0;
    // A point of the keypad in the coordinates of the window that takes the input.
    virtual QPoint InWindow(QPoint local) const = 0;

    // The keys, as laid out when it was created.
    const std::vector<Key>& Keys() const { return keys_; }

  protected:
    std::vector<Key> keys_;
};

// The two signals, as the host connects them.
struct Signals {
    std::function<void()> fertig;
    std::function<void()> aenderung;
};

// A host screen of one front end: a window that holds the keypads it creates.
class HostScreen {
  public:
    virtual ~HostScreen() = default;
    virtual QWindow& Window() = 0;
    virtual std::unique_ptr<Keypad> Create(std::shared_ptr<MessageBox> messages, Signals heard) = 0;
};

}  // namespace kelvo::hostile
