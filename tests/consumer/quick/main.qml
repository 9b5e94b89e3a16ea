import QtQuick
import QtQuick.Window
import Kelvo.Eingabemaske

Window {
    width: 760
    height: 420
    visible: true
    title: "Heating"

    // The value a controller keeps as a 32-bit integer with two decimals: 18.50 is 1850.
    WertFeld {
        id: sollwert
        valueType: WertFeld.Int32
        value: 1850
        decPoint: 2
        limitMin: 0
        limitMax: 999
    }

    // The field on the screen: tap it to type a new value.
    Rectangle {
        x: 20
        y: 20
        width: 240
        height: 48
        color: sollwert.backColorDisabled
        border.color: "grey"

        Text {
            anchors.centerIn: parent
            text: sollwert.text + " °C"
            color: sollwert.foreColor
            font.pixelSize: 24
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                keypad.active = true
                keypad.item.variable = sollwert
                keypad.item.start = true
            }
        }
    }

    // The keypad is made when the field is first tapped, and bound and opened at once.
    Loader {
        id: keypad
        x: 300
        y: 20
        active: false
        sourceComponent: Eingabemaske {
            onEingabeFertig: console.log("setpoint now", sollwert.value)
        }
    }
}
