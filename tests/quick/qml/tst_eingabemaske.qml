import QtQuick
import QtTest
import Kelvo.Eingabemaske

// The keypad from QML as an operator works it: taps on its keys, touches, the keyboard. The
// keypads stand on the stage; a TestCase itself is never shown.
Item {
    id: buehne
    width: 640
    height: 720

TestCase {
    id: fall
    name: "Eingabemaske"
    when: windowShown

    property var ereignisse: []

    Component {
        id: keypadVorlage
        Eingabemaske {
            onEingabeAenderung: fall.ereignisse.push("eingabeAenderung")
            onEingabeFertig: fall.ereignisse.push("eingabeFertig")
        }
    }

    Component {
        id: feldVorlage
        WertFeld {}
    }

    // A host's own field, a plain QML object: its value is a double.
    Component {
        id: eigenesFeld
        QtObject {
            property real value: 1.25
            property int decPoint: 2
            property var limitMin: 0.5
            property var limitMax: 99.99
            property color backColor: "white"
            property color backColorDisabled: "white"
            property color foreColor: "black"
        }
    }

    function init() {
        ereignisse = []
        Dienste.parameter = {}
    }

    function oeffne(feld) {
        const keypad = createTemporaryObject(keypadVorlage, buehne)
        tryVerify(() => keypad.implicitWidth > 0, 5000, "the keypad was not made")
        keypad.variable = feld
        keypad.start = true
        return keypad
    }

    function feld(eigenschaften) {
        return createTemporaryObject(feldVorlage, fall, eigenschaften)
    }

    function tippe(keypad, namen) {
        for (const name of namen) {
            const r = keypad.taste(name)
            verify(r.width > 0, "no key " + name)
            mouseClick(keypad, r.x + r.width / 2, r.y + r.height / 2)
            // The keypad takes the tap once Qt Quick has delivered it.
            wait(0)
        }
    }

    function test_1_2_7_ok_schreibt_12700_und_meldet_in_dieser_reihenfolge() {
        const sollwert = feld({ valueType: WertFeld.Int32, decPoint: 2, value: 0, limitMin: 0, limitMax: 999 })
        const keypad = oeffne(sollwert)
        compare(keypad.variable, sollwert)
        tippe(keypad, ["Taste1", "Taste2", "Taste7", "TasteOk"])
        compare(sollwert.value, 12700)
        compare(sollwert.text, "127.00")
        compare(ereignisse, ["eingabeAenderung", "eingabeFertig"])
        compare(keypad.variable, null)
        verify(Qt.colorEqual(sollwert.foreColor, Qt.rgba(0, 128 / 255, 0, 1)))
    }

    function test_jenseits_der_grenze_braucht_es_drei_ok() {
        const drehzahl = feld({ valueType: WertFeld.Int16, decPoint: 0, value: 1200, limitMin: 0, limitMax: 3000 })
        const keypad = oeffne(drehzahl)
        tippe(keypad, ["Taste4", "Taste5", "Taste0", "Taste0"])
        tippe(keypad, ["TasteOk"])
        compare(drehzahl.value, 1200)
        compare(ereignisse, [])
        tippe(keypad, ["TasteOk"])
        compare(drehzahl.value, 1200)
        compare(ereignisse, [])
        tippe(keypad, ["TasteOk"])
        compare(drehzahl.value, 3000)
        compare(ereignisse, ["eingabeAenderung", "eingabeFertig"])
    }

    function test_gesperrt_bleibt_nur_esc() {
        Dienste.parameter = { "parameter<.fph_vor>": true, "Ch1.T_zyk_linie<.mw_keineeing>": true }
        const zykluszeit = feld({ valueType: WertFeld.Int32, decPoint: 1, value: 452, limitMin: 5, limitMax: 120 })
        const keypad = oeffne(zykluszeit)
        tippe(keypad, ["Taste5", "TasteOk"])
        keyClick(Qt.Key_7)
        keyClick(Qt.Key_Return)
        wait(0)
        compare(zykluszeit.value, 452)
        compare(ereignisse, [])
        tippe(keypad, ["ESC"])
        compare(zykluszeit.value, 452)
        compare(ereignisse, ["eingabeFertig"])
    }

    function test_16_bit_feld_bekommt_das_rohe_wort() {
        const f = feld({ valueType: WertFeld.Int16, decPoint: 1, value: 0, limitMin: 0, limitMax: 6000 })
        const keypad = oeffne(f)
        tippe(keypad, ["Taste4", "Taste0", "Taste0", "Taste0", "TasteOk"])
        compare(f.value, -25536)
    }

    function test_ein_eigenes_qml_objekt_behaelt_seine_typen() {
        const f = createTemporaryObject(eigenesFeld, fall)
        const keypad = oeffne(f)
        tippe(keypad, ["Taste9", "Taste9", "TastePunkt", "Taste5", "TasteOk"])
        compare(f.value, 99.5)
        compare(ereignisse, ["eingabeAenderung", "eingabeFertig"])
        verify(Qt.colorEqual(f.backColor, "#c0c0c0"))
    }

    function test_die_tastatur_waehrend_die_eingabe_offen_ist() {
        const f = feld({ valueType: WertFeld.Int32, decPoint: 2, value: 0, limitMin: 0, limitMax: 999 })
        const keypad = oeffne(f)
        verify(!keypad.activeFocus)
        for (const taste of [Qt.Key_1, Qt.Key_2, Qt.Key_7, Qt.Key_Return]) {
            keyClick(taste)
            wait(0)
        }
        compare(f.value, 12700)
        compare(ereignisse, ["eingabeAenderung", "eingabeFertig"])
    }

    // One finger at a time: a second one that comes down while the first is held does nothing.
    function test_ein_zweiter_finger_tippt_nichts() {
        const f = feld({ valueType: WertFeld.Int32, decPoint: 2, value: 0, limitMin: 0, limitMax: 999 })
        const keypad = oeffne(f)
        const eins = keypad.taste("Taste1")
        const zwei = keypad.taste("Taste2")
        const finger = touchEvent(keypad)
        finger.press(0, keypad, eins.x + 5, eins.y + 5).commit()
        finger.stationary(0).press(1, keypad, zwei.x + 5, zwei.y + 5).commit()
        finger.release(1, keypad, zwei.x + 5, zwei.y + 5).stationary(0).commit()
        finger.release(0, keypad, eins.x + 5, eins.y + 5).commit()
        wait(0)
        tippe(keypad, ["TasteOk"])
        compare(f.value, 100)
    }

    function test_eine_zerstoerung_im_signal_schadet_nicht() {
        const f = feld({ valueType: WertFeld.Int32, decPoint: 0, value: 1, limitMin: 0, limitMax: 9 })
        const keypad = oeffne(f)
        const vorher = buehne.children.length
        keypad.eingabeFertig.connect(() => keypad.destroy())
        tippe(keypad, ["Taste3", "TasteOk"])
        compare(f.value, 3)
        tryCompare(buehne.children, "length", vorher - 1)
    }

    function test_die_vorschau_aufloesung_bestimmt_die_groesse() {
        const klein = createTemporaryObject(keypadVorlage, buehne, { aufloesung: 800 })
        const gross = createTemporaryObject(keypadVorlage, buehne, { aufloesung: 1280 })
        tryVerify(() => klein.implicitWidth > 0 && gross.implicitWidth > 0)
        compare(klein.implicitWidth, Math.round(4125 * 800 / 1280 / 15))
        verify(gross.implicitWidth > klein.implicitWidth)
    }
}
}
