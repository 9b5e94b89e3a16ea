#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Dispatch.h"
#include "platform/Export.h"

namespace kelvo {

// A ready host value field with the members the keypad binds to: Value, DecPoint, LimitMin,
// LimitMax, BackColor, BackColorDisabled and ForeColor. Members not yet given are Empty.
class KELVO_EXPORT WertFeld : public Dispatch {
  public:
    explicit WertFeld(std::string typName = "KTRVAROUT");

    std::string TypeName() const override { return typName_; }
    void SetTypeName(std::string name) { typName_ = std::move(name); }

    Variant Get(const std::string& member) override;
    void Put(const std::string& member, const Variant& value) override;

    // Heard after every write, by the keypad or anyone else, so the host can repaint the field.
    void OnWrite(std::function<void(const std::string& member, const Variant& value)> handler) {
        onWrite_ = std::move(handler);
    }

    static bool IsMember(const std::string& member);

  private:
    std::string typName_;
    std::map<std::string, Variant> werte_;
    std::function<void(const std::string&, const Variant&)> onWrite_;
};

}  // namespace kelvo
