import QtQuick
import QtTest
import Kelvo.Eingabemaske

TestCase {
    name: "WertFeld"

    Component {
        id: feldVorlage
        WertFeld {}
    }

    Component {
        id: anzeigeVorlage
        Text {
            property WertFeld feld
            text: feld.text
        }
    }

    SignalSpy {
        id: wertSpion
        signalName: "valueChanged"
    }

    function test_typ_bleibt_data() {
        return [
            { tag: "Int32 rundet halb auf gerade", typ: WertFeld.Int32, gegeben: 12.5, wert: 12 },
            { tag: "Int16", typ: WertFeld.Int16, gegeben: -25536, wert: -25536 },
            { tag: "Double", typ: WertFeld.Double, gegeben: 7, wert: 7 },
            { tag: "Byte", typ: WertFeld.Byte, gegeben: 255, wert: 255 },
            { tag: "Text", typ: WertFeld.Text, gegeben: 12, wert: "12" },
            { tag: "Any behaelt die Zahl", typ: WertFeld.Any, gegeben: 2.5, wert: 2.5 },
        ]
    }

    function test_typ_bleibt(data) {
        const feld = createTemporaryObject(feldVorlage, this, { valueType: data.typ })
        feld.value = data.gegeben
        compare(feld.value, data.wert)
        compare(typeof feld.value, typeof data.wert)
    }

    function test_ein_wert_ausserhalb_des_typs_wird_abgelehnt() {
        const feld = createTemporaryObject(feldVorlage, this, { valueType: WertFeld.Int16, value: 5 })
        wertSpion.target = feld
        wertSpion.clear()
        ignoreWarning(/WertFeld: 40000 is no Int16/)
        feld.value = 40000
        compare(feld.value, 5)
        compare(wertSpion.count, 0)
    }

    function test_text_wie_der_bediener_ihn_liest_data() {
        return [
            { tag: "Int32 mit zwei Nachkommastellen", typ: WertFeld.Int32, wert: 12700, stellen: 2, text: "127.00" },
            { tag: "Int16 negativ", typ: WertFeld.Int16, wert: -125, stellen: 1, text: "-12.5" },
            { tag: "Double", typ: WertFeld.Double, wert: 12.5, stellen: 2, text: "12.50" },
            { tag: "ohne Wert", typ: WertFeld.Any, wert: undefined, stellen: 2, text: "" },
        ]
    }

    function test_text_wie_der_bediener_ihn_liest(data) {
        const feld = createTemporaryObject(feldVorlage, this,
                                           { valueType: data.typ, decPoint: data.stellen, value: data.wert })
        compare(feld.text, data.text)
    }

    function test_eine_anzeige_folgt_dem_feld() {
        const feld = createTemporaryObject(feldVorlage, this,
                                           { valueType: WertFeld.Int32, decPoint: 1, value: 1850 })
        const anzeige = createTemporaryObject(anzeigeVorlage, this, { feld: feld })
        compare(anzeige.text, "185.0")
        feld.value = 1900
        compare(anzeige.text, "190.0")
        feld.decPoint = 2
        compare(anzeige.text, "19.00")
    }

    function test_ein_neuer_typ_wandelt_den_wert() {
        const feld = createTemporaryObject(feldVorlage, this, { value: 2.5 })
        wertSpion.target = feld
        wertSpion.clear()
        feld.valueType = WertFeld.Int32
        compare(feld.value, 2)
        compare(wertSpion.count, 1)
    }

    function test_voreinstellungen() {
        const feld = createTemporaryObject(feldVorlage, this)
        compare(feld.typeName, "KTRVAROUT")
        compare(feld.valueType, WertFeld.Any)
        verify(Qt.colorEqual(feld.backColor, "white"))
        verify(Qt.colorEqual(feld.foreColor, "black"))
    }
}
