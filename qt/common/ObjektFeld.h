#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "platform/Dispatch.h"
#include "platform/Export.h"
#include "platform/Variant.h"

namespace kelvo {

// Any QObject as the keypad's bound field: its properties are the field's members, found by name
// without regard to case ("Value" reaches the property `value`). A property keeps its own type
// on the way in and out: qint16 is a 16-bit integer, int a 32-bit integer, float a single, double
// a double, QString a text, bool a Boolean, quint8 a byte, QColor a colour (0x00BBGGRR); a
// QVariant property passes on the type of the value it holds. A write is converted into the
// property's type by the keypad's own rules, so a 16-bit property takes a 16-bit value or fails.
//
// A member the object lacks fails with failure::kNoSuchMember, a value that cannot take the
// property's type with kTypeMismatch or kOverflow, and an object that is gone with kObjectNotSet.
// The adapter holds the object weakly: the host keeps it and may delete it at any time.
class KELVO_EXPORT ObjektFeld : public Dispatch {
  public:
    explicit ObjektFeld(QObject* objekt);

    // The object's property `typeName` when it has one ("KTRVAROUT" makes the keypad colour
    // BackColorDisabled), otherwise its class name.
    std::string TypeName() const override;

    Variant Get(const std::string& member) override;
    void Put(const std::string& member, const Variant& value) override;

    QObject* Objekt() const { return objekt_; }

  private:
    QPointer<QObject> objekt_;
};

}  // namespace kelvo
