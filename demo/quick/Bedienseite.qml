import QtQuick
import QtQuick.Window
import Kelvo.Eingabemaske

// The demo machine's parameter page in QML: the same fields, lock switch and error log as the
// Widgets demo, with the keypad from the QML module beside the field being edited.
Window {
    id: seite

    required property int breite
    required property int hoehe
    required property var felder
    required property string bilder
    required property var parameter

    readonly property real s: breite / 1024
    readonly property bool gesperrt: schalter.an
    property Item offen: null

    width: breite
    height: hoehe
    visible: true
    color: "#d6dbe0"
    title: "KelvoEingabemaske demo (Qt Quick)"

    Component.onCompleted: {
        Dienste.bilder = bilder
        Dienste.parameter = parameter
    }

    // The host parameters with the lock as the switch says.
    function sperre(an) {
        const p = Object.assign({}, Dienste.parameter)
        p["parameter<.fph_vor>"] = an
        p["Ch1.T_zyk_linie<.mw_keineeing>"] = an
        Dienste.parameter = p
        // An open entry starts over, so the lock shows at once.
        if (offen) {
            const keypad = tastenfeld.item
            keypad.visible = false
            keypad.start = true
            keypad.visible = true
        }
    }

    function oeffne(kachel) {
        if (offen) {
            return
        }
        offen = kachel
        // The keypad is made for the first field touched, bound and opened at once, as the
        // Widgets demo does: its timer runs from its making on, and a tick of a keypad without
        // a field reports the field's reads as failures.
        tastenfeld.active = true
        const keypad = tastenfeld.item
        keypad.variable = kachel.feld
        keypad.start = true
        // Right of the fields, level with the one being edited as far as the screen allows.
        keypad.x = raster.x + raster.width + 40 * s
        keypad.y = Math.max(kopf.height + 10 * s,
                            Math.min(raster.y + kachel.y - 30 * s, fuss.y - 10 * s - keypad.height))
        keypad.visible = true
    }

    Rectangle {
        id: kopf
        width: parent.width
        height: 56 * s
        color: "#1f2d3a"
        Text {
            x: 16 * s
            anchors.verticalCenter: parent.verticalCenter
            text: "KELVO  ·  Machine parameters"
            color: "white"
            font.pixelSize: 20 * s
            font.bold: true
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16 * s
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10 * s
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Entry locked"
                color: "white"
                font.pixelSize: 15 * s
            }
            Rectangle {
                id: schalter
                objectName: "sperre"
                property bool an: false
                width: 56 * s
                height: 28 * s
                radius: height / 2
                color: an ? "#c0392b" : "#7f8c8d"
                Accessible.role: Accessible.CheckBox
                Accessible.name: "Entry locked"
                Accessible.checkable: true
                Accessible.checked: an
                Accessible.onToggleAction: umschalten()
                Accessible.onPressAction: umschalten()
                function umschalten() {
                    an = !an
                    seite.sperre(an)
                }
                Rectangle {
                    width: parent.height - 6 * s
                    height: width
                    radius: width / 2
                    y: 3 * s
                    x: schalter.an ? parent.width - width - 3 * s : 3 * s
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: schalter.umschalten()
                }
            }
        }
    }

    Grid {
        id: raster
        x: 20 * s
        y: kopf.height + 20 * s
        columns: 2
        columnSpacing: 16 * s
        rowSpacing: 14 * s
        Repeater {
            model: seite.felder
            delegate: Rectangle {
                id: kachel
                required property var modelData
                readonly property var feld: modelData.feld
                readonly property bool dunkel: feld.typeName.toUpperCase() === "KTRVARIN"
                                               || feld.typeName.toUpperCase() === "KTRVAROUT"
                objectName: modelData.name
                width: 300 * s
                height: 78 * s
                radius: 6 * s
                color: "#f4f6f8"
                border.color: seite.offen === kachel ? "#2980b9" : "#aab4be"
                border.width: seite.offen === kachel ? 3 * s : 1
                // A reader finds the field by its name and hears its value; pressing it opens
                // the keypad, as a touch does.
                Accessible.role: Accessible.Button
                Accessible.name: modelData.name
                Accessible.description: kachel.feld.text + " " + modelData.einheit
                Accessible.onPressAction: seite.oeffne(kachel)
                Text {
                    x: 12 * s
                    y: 8 * s
                    text: kachel.modelData.gruppe.toUpperCase() + "  ·  " + kachel.modelData.name
                    color: "#4a5866"
                    font.pixelSize: 12 * s
                }
                Rectangle {
                    x: 12 * s
                    y: 30 * s
                    width: parent.width - 24 * s
                    height: 38 * s
                    color: kachel.dunkel ? kachel.feld.backColorDisabled : kachel.feld.backColor
                    border.color: "#8a96a3"
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 10 * s
                        anchors.verticalCenter: parent.verticalCenter
                        text: kachel.feld.text + "  " + kachel.modelData.einheit
                        color: kachel.feld.foreColor
                        font.pixelSize: 20 * s
                        font.family: "DejaVu Sans Mono"
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: seite.oeffne(kachel)
                }
            }
        }
    }

    Rectangle {
        id: fuss
        anchors.bottom: parent.bottom
        width: parent.width
        height: 150 * s
        color: "#eef1f4"
        border.color: "#aab4be"
        Text {
            id: protokollTitel
            x: 16 * s
            y: 8 * s
            text: "Error log (" + Dienste.protokoll.length + ")"
            color: "#1f2d3a"
            font.pixelSize: 13 * s
            font.bold: true
        }
        ListView {
            objectName: "protokoll"
            x: 16 * s
            y: protokollTitel.y + protokollTitel.height + 6 * s
            width: parent.width - 32 * s
            height: parent.height - y - 8 * s
            clip: true
            model: Dienste.protokoll
            delegate: Text {
                required property string modelData
                text: modelData
                color: "#a93226"
                font.pixelSize: 11 * s
                font.family: "DejaVu Sans Mono"
                elide: Text.ElideRight
                width: ListView.view.width
            }
            onCountChanged: positionViewAtEnd()
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 16 * s
            y: 8 * s
            text: "KelvoEingabemaske demo · Qt Quick · screen " + seite.width + " × " + seite.height
                  + " · decimal separator \"" + Qt.locale().decimalPoint + "\""
                  + (seite.gesperrt ? " · ENTRY LOCKED" : "")
            color: "#4a5866"
            font.pixelSize: 12 * s
        }
    }

    Loader {
        id: tastenfeld
        active: false
        z: 10
        sourceComponent: Eingabemaske {
            objectName: "keypad"
            visible: false
            onEingabeFertig: {
                visible = false
                seite.offen = null
            }
        }
    }
}
