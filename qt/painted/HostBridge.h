#pragma once

#include <QAccessible>
#include <memory>
#include <vector>

#include "painted/Host.h"
#include "painted/KeypadHost.h"

namespace kelvo::painted {
class PaintedBackend;
}

namespace kelvo::qt {

// The Qt host item as the painted keypad's host: lengths passed one to one, timers on Qt's
// clock, and the changes of the keys told to assistive technology through the accessible
// interfaces it keeps for them.
class HostBridge : public painted::Host {
  public:
    explicit HostBridge(KeypadHost& host) : host_(&host) {}
    // The back end whose items these are; set once it is made.
    void Attach(std::weak_ptr<painted::PaintedBackend> backend) { backend_ = std::move(backend); }
    // The host is going: nothing calls it after this, and the accessible interfaces go.
    void Detach();
    bool Attached() const { return host_ != nullptr; }

    void Update(const painted::Rect& rect) override;
    void SetSize(painted::Size size) override;
    painted::Size CurrentSize() const override;
    void ShowMessage(const std::string& text) override;
    void WantKeyboard(bool want) override;
    std::shared_ptr<Timer> CreateTimer(const ChildDesign& design) override;
    void Changed(int item, painted::Change change) override;

    QPoint MapToGlobal(QPoint local) const;
    // The accessible interface of the item at this index (the back end's Items()), made at the
    // first call.
    QAccessibleInterface* Accessible(const std::shared_ptr<HostBridge>& self, int index) const;
    int AccessibleIndex(const QAccessibleInterface* accessible) const;

  private:
    KeypadHost* host_;
    std::weak_ptr<painted::PaintedBackend> backend_;
    mutable std::vector<QAccessible::Id> accessible_;  // by index of the item, 0 for none yet
};

}  // namespace kelvo::qt
