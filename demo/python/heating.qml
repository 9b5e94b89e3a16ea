import QtQuick
import QtQuick.Window
import Kelvo.Eingabemaske

// The heating screen of heating.py: one setpoint field, and the keypad beside it while the
// operator types. The Python side finds the field by its objectName.
Window {
    width: 600
    height: 510
    visible: true
    title: "Heating"

    Component.onCompleted: Dienste.parameter = {"parameter<.aufloesung>": 1024}

    // 18.5 °C, held as the controller keeps it: a 32-bit integer with one decimal, 185. The
    // limits come from the Python side.
    WertFeld {
        id: sollwert
        objectName: "sollwert"
        valueType: WertFeld.Int32
        value: 185
        decPoint: 1
    }

    Rectangle {
        objectName: "feld"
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

    Loader {
        id: keypad
        x: 300
        y: 20
        active: false
        sourceComponent: Eingabemaske {
            objectName: "keypad"
            onEingabeFertig: keypad.active = false
        }
    }
}
