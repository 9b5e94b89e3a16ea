import QtQuick
import QtQuick.Window

// The keypad's message box: the text and one OK key, no icon. Enter, Return, Space and Escape
// close it as the OK key does.
Window {
    id: meldung

    required property string text

    objectName: "kelvoMeldung"
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: "#c0c0c0"
    width: Math.max(inhalt.width, knopf.width) + 48
    height: inhalt.height + knopf.height + 60

    Text {
        id: inhalt
        objectName: "text"
        x: 24
        y: 20
        width: Math.min(implicitWidth, 560)
        text: meldung.text
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: "black"
    }

    Rectangle {
        id: knopf
        objectName: "ok"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: 96
        height: 32
        color: druck.pressed ? "#a8a8a8" : "#c0c0c0"
        border.color: "#404040"
        border.width: druck.pressed ? 2 : 1

        Text {
            anchors.centerIn: parent
            text: "OK"
            font.pixelSize: 14
            color: "black"
        }

        MouseArea {
            id: druck
            anchors.fill: parent
            onClicked: meldung.close()
        }
    }

    Item {
        anchors.fill: parent
        focus: true
        Keys.onReturnPressed: meldung.close()
        Keys.onEnterPressed: meldung.close()
        Keys.onSpacePressed: meldung.close()
        Keys.onEscapePressed: meldung.close()
    }
}
