// Types of the <kelvo-eingabemaske> element and its field.

/** A value the keypad reads from or writes into the field. */
export type Wert = number | string | boolean | null | undefined;

/** The host field the keypad is bound to, as WertFeld is on Qt. Colours are 0x00BBGGRR. */
export class WertFeld {
  constructor(werte?: Partial<WertFeld>);
  Value: Wert;
  DecPoint: Wert;
  LimitMin: Wert;
  LimitMax: Wert;
  BackColor: Wert;
  BackColorDisabled: Wert;
  ForeColor: Wert;
  /** The field's class name as the keypad sees it; "KTRVAROUT" when not given. */
  typName?: string;
}

/** One failure the keypad reports. */
export interface Fehlerbericht {
  nummer: number;
  beschreibung: string;
  quelle: string;
  vorgang: string;
  erster: boolean;
}

/** A picture given by the page: a URL, an image, an ImageBitmap or a Blob. */
export type Bildquelle = string | URL | HTMLImageElement | ImageBitmap | Blob;

export interface Dienste {
  /** The host parameters: name -> value, or the URL of a file of name=value lines. */
  parameter?: Record<string, Wert> | string | URL;
  /** The picture folder's URL, or picture name ("Standard/OK_1024.gif") -> picture. */
  bilder?: string | URL | Record<string, Bildquelle>;
  /** Hears every failure report; the console by default. */
  fehler?: (bericht: Fehlerbericht) => void;
  /** Shows the operator a text with one OK button; window.alert by default. */
  meldung?: (text: string) => void;
}

export const KelvoEingabemaske: {
  /** The page's services, given before the first keypad is made. */
  dienste(dienste?: Dienste): Promise<void>;
  /** The module the keypads are made in, before the first one; the package's own by default. */
  kern(modul: object | Promise<object>): void;
};

export interface KelvoEingabemaskeEventMap extends HTMLElementEventMap {
  eingabeaenderung: CustomEvent<{ feld: WertFeld | object | null }>;
  eingabefertig: CustomEvent<{ feld: WertFeld | object | null }>;
}

export class KelvoEingabemaskeElement extends HTMLElement {
  /** The bound field. */
  feld: WertFeld | object | null;
  /** True opens an entry on the field, false lets go of it (attribute "start"). */
  start: boolean;
  /**
   * The screen width the keypad is laid out for: 800, 1024 or 1280 (attribute "aufloesung").
   * Set, it is the keypad's own width, laid out left to right; without the attribute the host
   * parameter "parameter<.aufloesung>" says it.
   */
  aufloesung: number;
  /** Resolves once the keypad stands and has painted its first frame. */
  readonly bereit: Promise<void>;
  addEventListener<K extends keyof KelvoEingabemaskeEventMap>(
    type: K, listener: (this: KelvoEingabemaskeElement, ev: KelvoEingabemaskeEventMap[K]) => unknown,
    options?: boolean | AddEventListenerOptions): void;
  addEventListener(type: string, listener: EventListenerOrEventListenerObject,
    options?: boolean | AddEventListenerOptions): void;
}

/** The virtual-key code the keypad reads for a key event; 0 for a key without one. */
export function virtualKey(e: KeyboardEvent): number;
/** The decimal separator the keypads of a page in this language show: "," or ".". */
export function dezimaltrenner(sprache: string): ',' | '.';

declare global {
  interface HTMLElementTagNameMap {
    'kelvo-eingabemaske': KelvoEingabemaskeElement;
  }
}
