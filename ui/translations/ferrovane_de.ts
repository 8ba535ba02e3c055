<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Netlist converter</source>
        <translation>Netzlisten-Konverter</translation>
    </message>
    <message>
        <source>Convert PADS PCB netlists into Protel Autotrax netlists</source>
        <translation>Netzlisten von PADS PCB in Netzlisten für Protel Autotrax umwandeln</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>The output net list is the source net list; choose another file</source>
        <translation>Die Zielnetzliste ist die Quellnetzliste; bitte eine andere Datei wählen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a message ended with a full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) has a name length of %3, not 1 to 12; the library is damaged</source>
        <extracomment>%1 is the footprint, %2 its slot in the index (1 to 200), %3 the length.</extracomment>
        <translation>Footprint &quot;%1&quot; (Indexplatz %2) hat eine Namenslänge von %3 statt 1 bis 12; die Bibliothek ist beschädigt</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, inside the index; the library is damaged</source>
        <translation>Footprint &quot;%1&quot; (Indexplatz %2) beginnt bei Datensatz %3, innerhalb des Index; die Bibliothek ist beschädigt</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, past the end of the file; the library is damaged</source>
        <translation>Footprint &quot;%1&quot; (Indexplatz %2) beginnt bei Datensatz %3, hinter dem Dateiende; die Bibliothek ist beschädigt</translation>
    </message>
    <message>
        <source>holds more than %1 records without its last one; no footprint library is that large</source>
        <translation>Enthält mehr als %1 Datensätze ohne Schlussdatensatz; so groß ist keine Footprint-Bibliothek</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no footprint</source>
        <translation>&quot;%1&quot; hat keinen Footprint</translation>
    </message>
    <message>
        <source>The line is longer than 64 MiB, which no text netlist holds</source>
        <translation>Die Zeile ist länger als 64 MiB; so lange Zeilen hat keine Textnetzliste</translation>
    </message>
</context>
<context>
    <name>FootprintComboBox</name>
    <message>
        <source>Opens or closes the list</source>
        <translation>Öffnet oder schließt die Liste</translation>
    </message>
</context>
<context>
    <name>FootprintPainter</name>
    <message>
        <source>%1 mm = %2 mil</source>
        <translation>%1 mm = %2 mil</translation>
    </message>
</context>
<context>
    <name>FootprintWords</name>
    <message>
        <source>No pads.</source>
        <translation>Keine Pads.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads, without designators.</source>
        <translation>
            <numerusform>%Ln Pad, ohne Bezeichner.</numerusform>
            <numerusform>%Ln Pads, ohne Bezeichner.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1.</source>
        <translation>
            <numerusform>%Ln Pad: %1.</numerusform>
            <numerusform>%Ln Pads: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1, and %2 without a designator.</source>
        <extracomment>%1 lists the pads&apos; designators; %2 counts the pads without one.</extracomment>
        <translation>
            <numerusform>%Ln Pad: %1 und %2 ohne Bezeichner.</numerusform>
            <numerusform>%Ln Pads: %1 und %2 ohne Bezeichner.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is drawn.</source>
        <translation>Es wird nichts gezeichnet.</translation>
    </message>
    <message>
        <source>Size %1 by %2 mm, %3 by %4 mil.</source>
        <translation>Größe %1 mal %2 mm, %3 mal %4 mil.</translation>
    </message>
    <message>
        <source>The part uses no pins in the nets.</source>
        <translation>Das Bauteil verwendet keine Pins in den Netzen.</translation>
    </message>
    <message numerus="yes">
        <source>The part&apos;s pins use pads %1.</source>
        <extracomment>%1 lists the pads; the count says whether it is one pad or more.</extracomment>
        <translation>
            <numerusform>Die Pins des Bauteils belegen Pad %1.</numerusform>
            <numerusform>Die Pins des Bauteils belegen die Pads %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No pad for pins %1.</source>
        <extracomment>%1 lists the pins; the count says whether it is one pin or more.</extracomment>
        <translation>
            <numerusform>Kein Pad für Pin %1.</numerusform>
            <numerusform>Kein Pad für die Pins %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinSummary</name>
    <message>
        <source>%1 uses no pins in the nets</source>
        <translation>%1 verwendet keine Pins in den Netzen</translation>
    </message>
    <message numerus="yes">
        <source>%1 uses %Ln pins: %2</source>
        <extracomment>%1 is the designator (&quot;U2&quot;), %2 the list of its pins (&quot;1-7, 9&quot;).</extracomment>
        <translation>
            <numerusform>%1 verwendet %Ln Pin: %2</numerusform>
            <numerusform>%1 verwendet %Ln Pins: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no pad for pins %1 in %2</source>
        <extracomment>%1 lists the pins, %2 is the footprint&apos;s name.</extracomment>
        <translation>
            <numerusform>Kein Pad für Pin %1 in %2</numerusform>
            <numerusform>Kein Pad für die Pins %1 in %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Ferrovane Autotrax Netlist Converter</source>
        <translation>Ferrovane-Autotrax-Netzlisten-Konverter</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Ferrovane developers</source>
        <translation>Copyright © 2026 die Entwickler von Ferrovane</translation>
    </message>
    <message>
        <source>Converts PADS PCB netlists into Protel Autotrax netlists.</source>
        <translation>Wandelt Netzlisten von PADS PCB in Netzlisten für Protel Autotrax um.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Ferrovane</source>
        <translation>Über Ferrovane</translation>
    </message>
    <message>
        <source>Ferrovane&apos;s icon</source>
        <translation>Icon von Ferrovane</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sorting the footprint list</source>
        <translation>Footprint-Liste wird sortiert</translation>
    </message>
    <message>
        <source>Write Components</source>
        <translation>Bauteile schreiben</translation>
    </message>
    <message>
        <source>Write Nets</source>
        <translation>Netze schreiben</translation>
    </message>
    <message>
        <source>Ferrovane netlist converter</source>
        <translation>Ferrovane-Netzlisten-Konverter</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>LIB files (*.lib)</source>
        <translation>LIB-Dateien (*.lib)</translation>
    </message>
    <message>
        <source>Net lists (*.net)</source>
        <translation>Netzlisten (*.net)</translation>
    </message>
    <message>
        <source>Choose source file</source>
        <translation>Quelldatei wählen</translation>
    </message>
    <message>
        <source>Net list files (*.net)</source>
        <translation>Netzlistendateien (*.net)</translation>
    </message>
    <message>
        <source>Footprint maps (*.map)</source>
        <translation>Footprint-Zuordnungen (*.map)</translation>
    </message>
    <message>
        <source>Choose Footprint Map</source>
        <translation>Footprint-Zuordnung wählen</translation>
    </message>
    <message>
        <source>Save Footprint Map</source>
        <translation>Footprint-Zuordnung speichern</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Read Library</source>
        <translation>Bibliothek &amp;einlesen</translation>
    </message>
    <message>
        <source>&amp;Process Netlist</source>
        <translation>&amp;Netzliste verarbeiten</translation>
    </message>
    <message>
        <source>&amp;Clear Library</source>
        <translation>Bibliothek &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;View Library</source>
        <translation>Bibliothek &amp;anzeigen</translation>
    </message>
    <message>
        <source>Read Footprint &amp;Map</source>
        <translation>Footprint-&amp;Zuordnung einlesen</translation>
    </message>
    <message>
        <source>&amp;Save Footprint Map</source>
        <translation>Footprint-Zuordnung &amp;speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Choose Component library</source>
        <translation>Bauteilbibliothek wählen</translation>
    </message>
    <message>
        <source>Choose Source Net List</source>
        <translation>Quellnetzliste wählen</translation>
    </message>
    <message>
        <source>Choose Output Net List file</source>
        <translation>Datei für die Zielnetzliste wählen</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Footprints</source>
        <translation>Footprint-Liste</translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation>Footprint-Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Only footprints with a &amp;pad for every pin</source>
        <translation>Nur Footprints mit &amp;Pad für jeden Pin</translation>
    </message>
    <message>
        <source>Alt+P, from the footprint name: the list keeps only the footprints with a pad for every pin of the part</source>
        <translation>Alt+P, vom Footprint-Namen aus: Die Liste behält nur die Footprints mit einem Pad für jeden Pin des Bauteils</translation>
    </message>
    <message>
        <source>&amp;Same for every part type</source>
        <translation>&amp;Gleich für alle Bauteile dieses Typs</translation>
    </message>
    <message>
        <source>Alt+S, from the footprint name: this answer is given to every later part of the part type</source>
        <translation>Alt+G, vom Footprint-Namen aus: Diese Antwort gilt für jedes spätere Bauteil desselben Bauteiltyps</translation>
    </message>
    <message>
        <source>Ferrovane - footprint selection</source>
        <translation>Ferrovane - Footprint-Auswahl</translation>
    </message>
    <message>
        <source>&amp;Same for every %1</source>
        <extracomment>%1 is the part type, as the netlist names it (&quot;74LS161&quot;).</extracomment>
        <translation>&amp;Gleich für alle Bauteile vom Typ %1</translation>
    </message>
    <message>
        <source>%1 is in no library read</source>
        <translation>%1 ist in keiner eingelesenen Bibliothek</translation>
    </message>
    <message>
        <source>The drawing of %1 could not be read</source>
        <translation>Die Zeichnung von %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>There is no drawing of %1: its library holds names only</source>
        <translation>Für %1 gibt es keine Zeichnung: Die Bibliothek enthält nur Namen</translation>
    </message>
    <message>
        <source>%1 has a pad for every pin</source>
        <translation>%1 hat ein Pad für jeden Pin</translation>
    </message>
    <message>
        <source> Choose package for %1</source>
        <extracomment>The question above the footprint&apos;s name; %1 is the component&apos;s line of the netlist (&quot;U1 74LS00&quot;). The leading blank is the designed margin.</extracomment>
        <translation> Footprint für %1 wählen</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Ferrovane netlist Converter.</source>
        <translation>Ferrovane-Netzlisten-Konverter.</translation>
    </message>
    <message>
        <source>This will convert a PADS PCB style netlist
to a Protel Autotrax style netlist.
You will be able to assign a footprint
from the Autotrax component library
for each component in the netlist.</source>
        <translation>Dieses Programm wandelt eine Netzliste im
Stil von PADS PCB in eine Netzliste im Stil
von Protel Autotrax um.
Jedem Bauteil der Netzliste können Sie
einen Footprint aus der Bauteilbibliothek
von Autotrax zuweisen.</translation>
    </message>
    <message>
        <source>Usage:
1) read the library.  This is usualy TRAXSTD.LIB
2) If you want components in the Autotrax netlist,
    check write components
3) If you want nets included in the Autotrax netlist,
    check write nets.
4) process the netlist.
5) for each component, select a package from the
   pulldown menu.
6) Save Footprint Map keeps the packages chosen.
   Read Footprint Map before a later run, and
   the components it names are not asked again.</source>
        <translation>Bedienung:
1) Bibliothek einlesen, meist TRAXSTD.LIB.
2) Für Bauteile in der Autotrax-Netzliste
    „Bauteile schreiben“ ankreuzen.
3) Für Netze in der Autotrax-Netzliste
    „Netze schreiben“ ankreuzen.
4) Netzliste verarbeiten.
5) Für jedes Bauteil einen Footprint aus der
   Klappliste wählen.
6) „Footprint-Zuordnung speichern“ sichert
   die gewählten Footprints. Wer sie vor einem
   späteren Lauf mit „Footprint-Zuordnung
   einlesen“ lädt, wird zu den darin genannten
   Bauteilen nicht erneut gefragt.</translation>
    </message>
    <message>
        <source>In the footprint dialog:
- the footprint named is drawn with its pads;
- the part&apos;s pins are told, and those the
  footprint has no pad for are named in red;
- Alt+P keeps only footprints with a pad
  for every pin;
- Alt+S gives the answer to every later part
  of the same part type.
After a conversion a box lists the warnings;
Ctrl+C copies them.</source>
        <translation>Im Footprint-Dialog:
- Der angegebene Footprint wird mit seinen
  Pads gezeichnet.
- Die Pins des Bauteils werden genannt; die,
  für die der Footprint kein Pad hat, in Rot.
- Alt+P zeigt nur Footprints mit einem Pad
  für jeden Pin.
- Alt+G überträgt die Antwort auf jedes
  spätere Bauteil desselben Bauteiltyps.
Nach einer Umwandlung listet ein Fenster die
Warnungen auf; Strg+C kopiert sie.</translation>
    </message>
    <message>
        <source>The manual tells the rest:</source>
        <translation>Alles Weitere steht im Handbuch:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ferrovane help</source>
        <translation>Hilfe zu Ferrovane</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>WarningWords</name>
    <message numerus="yes">
        <source>%Ln sections passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Abschnitt übersprungen, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Abschnitte übersprungen, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln *SIGNAL*-Zeile außerhalb eines Netzabschnitts, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln *SIGNAL*-Zeilen außerhalb eines Netzabschnitts, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln sources without sections in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Quellnetzliste ohne Abschnitte, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Quellnetzlisten ohne Abschnitte, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pin lines outside a net, passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Pin-Zeile außerhalb eines Netzes übersprungen, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Pin-Zeilen außerhalb eines Netzes übersprungen, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines with pin tokens without &quot;.&quot; in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Zeile mit Pin-Angaben ohne &quot;.&quot;, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Zeilen mit Pin-Angaben ohne &quot;.&quot;, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln designators given a second time in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Referenzbezeichner doppelt vergeben, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Referenzbezeichner doppelt vergeben, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components of pins missing from the parts section in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Bauteil aus Pin-Angaben fehlt im Bauteilabschnitt, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Bauteile aus Pin-Angaben fehlen im Bauteilabschnitt, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln nets without a name in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Netz ohne Namen, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Netze ohne Namen, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln decals holding a blank in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Decal mit Leerzeichen, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Decals mit Leerzeichen, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components whose footprint no library read holds in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Bauteil mit Footprint in keiner eingelesenen Bibliothek, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Bauteile mit Footprint in keiner eingelesenen Bibliothek, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pins without a pad in their footprint in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Pin ohne Pad im Footprint, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Pins ohne Pad im Footprint, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems in all; %1 more not shown</source>
        <translation>
            <numerusform>Insgesamt %Ln Problem, davon %1 nicht angezeigt</numerusform>
            <numerusform>Insgesamt %Ln Probleme, davon %1 nicht angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; opens a section that is not read here; its %Ln lines are passed over</source>
        <extracomment>%1 is the section&apos;s marker line (&quot;*ROUTE*&quot;); the count is of its lines.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; beginnt einen Abschnitt, der hier nicht gelesen wird; seine %Ln Zeile wird übersprungen</numerusform>
            <numerusform>&quot;%1&quot; beginnt einen Abschnitt, der hier nicht gelesen wird; seine %Ln Zeilen werden übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: a net opens only in a nets section, after *NET* or *CONNECTION*</source>
        <translation>&quot;%1&quot; wird übersprungen: Ein Netz beginnt nur in einem Netzabschnitt, nach *NET* oder *CONNECTION*</translation>
    </message>
    <message>
        <source>no *PART*, *NET* or *CONNECTION* line; the target is empty</source>
        <translation>Keine *PART*-, *NET*- oder *CONNECTION*-Zeile; die Zielnetzliste ist leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: pin lines are read only inside a net, after a *SIGNAL* line</source>
        <translation>&quot;%1&quot; wird übersprungen: Pin-Zeilen werden nur innerhalb eines Netzes gelesen, nach einer *SIGNAL*-Zeile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a pin reference (component &quot;.&quot; pin); it is written as it is</source>
        <extracomment>%1 is the token, %2 the whole line.</extracomment>
        <translation>&quot;%1&quot; in &quot;%2&quot; ist keine Pin-Referenz (Bauteil &quot;.&quot; Pin); sie wird unverändert geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the designator &quot;%2&quot; a second time (first on line %3); both components are written</source>
        <extracomment>%1 is the component line, %2 its designator, %3 the line it was first given on.</extracomment>
        <translation>&quot;%1&quot; vergibt den Referenzbezeichner &quot;%2&quot; ein zweites Mal (zuerst in Zeile %3); beide Bauteile werden geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, which no parts section holds</source>
        <extracomment>%1 is the pin (&quot;U7.3&quot;), %2 its designator (&quot;U7&quot;).</extracomment>
        <translation>&quot;%1&quot; ist ein Pin von &quot;%2&quot;, aber &quot;%2&quot; steht in keinem Bauteilabschnitt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; opens a net without a name; it is written with an empty name</source>
        <translation>&quot;%1&quot; beginnt ein Netz ohne Namen; es wird mit leerem Namen geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the decal &quot;%2&quot;, which holds a blank; its footprint is &quot;%3&quot;</source>
        <extracomment>%1 is the component line, %2 its decal, %3 the footprint taken from it.</extracomment>
        <translation>&quot;%1&quot; hat das Decal &quot;%2&quot; mit einem Leerzeichen; als Footprint gilt &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given the footprint &quot;%2&quot;, which no library read holds</source>
        <extracomment>%1 is the component line, %2 the footprint.</extracomment>
        <translation>&quot;%1&quot; erhält den Footprint &quot;%2&quot;, den keine eingelesene Bibliothek enthält</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, whose footprint &quot;%3&quot; has no pad &quot;%4&quot;</source>
        <extracomment>%1 is the pin (&quot;U2.16&quot;), %2 its designator, %3 the footprint, %4 the pad (&quot;16&quot;).</extracomment>
        <translation>&quot;%1&quot; ist ein Pin von &quot;%2&quot;, dessen Footprint &quot;%3&quot; kein Pad &quot;%4&quot; hat</translation>
    </message>
    <message>
        <source>a problem in the source</source>
        <translation>Ein Problem in der Quellnetzliste</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; runs past the end of the file; it is listed without its drawing</source>
        <translation>Footprint &quot;%1&quot; reicht über das Dateiende hinaus; er wird ohne Zeichnung aufgeführt</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a pad without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <extracomment>%2 is the record&apos;s number in the file, %3 its type.</extracomment>
        <translation>Footprint &quot;%1&quot; hat ein Pad ohne Folgedatensatz (Datensatz %2 ist vom Typ %3); er wird ohne Zeichnung aufgeführt</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a string without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <translation>Footprint &quot;%1&quot; hat einen Text ohne Folgedatensatz (Datensatz %2 ist vom Typ %3); er wird ohne Zeichnung aufgeführt</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; holds a record of type %2 (record %3), which is no primitive; it is listed without its drawing</source>
        <translation>Footprint &quot;%1&quot; enthält einen Datensatz vom Typ %2 (Datensatz %3), der kein Grundelement ist; er wird ohne Zeichnung aufgeführt</translation>
    </message>
</context>
<context>
    <name>WarningsBox</name>
    <message numerus="yes">
        <source>

and %Ln more.</source>
        <translation>
            <numerusform>

und %Ln weitere.</numerusform>
            <numerusform>

und %Ln weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The source drew %Ln warnings:
</source>
        <translation>
            <numerusform>Die Quellnetzliste ergab eine Warnung:
</numerusform>
            <numerusform>Die Quellnetzliste ergab %Ln Warnungen:
</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message numerus="yes">
        <source>The library drew %Ln warnings:
</source>
        <translation>
            <numerusform>Die Bibliothek ergab eine Warnung:
</numerusform>
            <numerusform>Die Bibliothek ergab %Ln Warnungen:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ferrovane::ui::FootprintView</name>
    <message>
        <source>No footprint named</source>
        <translation>Kein Footprint angegeben</translation>
    </message>
</context>
</TS>
