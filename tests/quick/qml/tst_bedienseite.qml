import QtQuick
import QtTest
import Kelvo.Eingabemaske

// The demo's operator screen in QML as an operator finds it and works it. A keypad's timer runs
// from the keypad's making on, and its first tick reads the bound field: a keypad made long before
// a field is bound reports those reads as failures, which the screen must not leave in its log.
TestCase {
    id: fall
    name: "Bedienseite"
    when: windowShown

    // Past the first tick of a keypad's timer (105 ms after its making), with room to spare.
    readonly property int ersterTickVorbei: 500

    Component {
        id: feldVorlage
        WertFeld {}
    }

    Component {
        id: keypadVorlage
        Eingabemaske {}
    }

    function seite(felder) {
        const vorlage = Qt.createComponent(Qt.resolvedUrl("../../../demo/quick/Bedienseite.qml"))
        compare(vorlage.status, Component.Ready, vorlage.errorString())
        const fenster = createTemporaryObject(vorlage, null, {
            breite: 1024, hoehe: 768, felder: felder, bilder: "", parameter: {}
        })
        verify(fenster, "the screen was not made")
        tryVerify(() => fenster.active || fenster.visible, 5000, "the screen was not shown")
        return fenster
    }

    // A tap on the screen, where the point of the item lies.
    function tippe(fenster, item, x, y) {
        const punkt = item.mapToItem(fenster.contentItem, x, y)
        mouseClick(fenster.contentItem, punkt.x, punkt.y)
        // The keypad takes the tap once Qt Quick has delivered it.
        wait(0)
    }

    function protokoll() {
        return Dienste.protokoll.join("\n")
    }

    // The failures a keypad without a field must report, so that the test below can see them.
    function test_ein_keypad_ohne_feld_meldet_die_lesefehler_seines_ersten_ticks() {
        const vorher = Dienste.protokoll.length
        const keypad = createTemporaryObject(keypadVorlage, fall)
        tryVerify(() => Dienste.protokoll.length > vorher, 5000, "nothing was reported")
        const zeile = Dienste.protokoll[vorher]
        verify(zeile.startsWith("KelvoEingabemaske: error 91 ("), zeile)
        verify(zeile.endsWith("###TastenAnzeigen"), zeile)
        keypad.destroy()
    }

    function test_die_seite_meldet_nichts_bis_ein_wert_geschrieben_ist() {
        const sollwert = createTemporaryObject(feldVorlage, fall, {
            valueType: WertFeld.Int32, decPoint: 1, value: 1850, limitMin: 0, limitMax: 400
        })
        const vorher = Dienste.protokoll.length
        const fenster = seite([{ feld: sollwert, gruppe: "Heating", name: "Temperature setpoint",
                                 einheit: "°C" }])
        wait(ersterTickVorbei)
        compare(Dienste.protokoll.length, vorher, protokoll())

        const kachel = findChild(fenster.contentItem, "Temperature setpoint")
        tippe(fenster, kachel, kachel.width / 2, kachel.height / 2)
        const keypad = findChild(fenster.contentItem, "keypad")
        verify(keypad, "the touch opened no keypad")
        tryVerify(() => keypad.visible && keypad.start, 5000, "the keypad did not open")
        compare(keypad.variable, sollwert)
        for (const name of ["Taste2", "Taste1", "Taste2", "Taste5", "TasteOk"]) {
            const r = keypad.taste(name)
            verify(r.width > 0, "no key " + name)
            tippe(fenster, keypad, r.x + r.width / 2, r.y + r.height / 2)
        }
        compare(sollwert.value, 2125)
        tryVerify(() => !keypad.visible, 5000, "the keypad stayed open")
        wait(ersterTickVorbei)
        compare(Dienste.protokoll.length, vorher, protokoll())
        // The screen goes before the field it shows.
        fenster.destroy()
        wait(0)
    }
}
