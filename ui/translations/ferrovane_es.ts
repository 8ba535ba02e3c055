<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Netlist converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert PADS PCB netlists into Protel Autotrax netlists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output net list is the source net list; choose another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a message ended with a full stop</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FootprintComboBox</name>
    <message>
        <source>Opens or closes the list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FootprintPainter</name>
    <message>
        <source>%1 mm = %2 mil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FootprintWords</name>
    <message>
        <source>No pads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads, without designators.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1, and %2 without a designator.</source>
        <extracomment>%1 lists the pads&apos; designators; %2 counts the pads without one.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1 by %2 mm, %3 by %4 mil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The part uses no pins in the nets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The part&apos;s pins use pads %1.</source>
        <extracomment>%1 lists the pads; the count says whether it is one pad or more.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No pad for pins %1.</source>
        <extracomment>%1 lists the pins; the count says whether it is one pin or more.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinSummary</name>
    <message>
        <source>%1 uses no pins in the nets</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 uses %Ln pins: %2</source>
        <extracomment>%1 is the designator (&quot;U2&quot;), %2 the list of its pins (&quot;1-7, 9&quot;).</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no pad for pins %1 in %2</source>
        <extracomment>%1 lists the pins, %2 is the footprint&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Ferrovane Autotrax Netlist Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 the Ferrovane developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts PADS PCB netlists into Protel Autotrax netlists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Ferrovane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrovane&apos;s icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sorting the footprint list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Nets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrovane netlist converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIB files (*.lib)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net lists (*.net)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose source file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net list files (*.net)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footprint maps (*.map)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Footprint Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Footprint Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Process Netlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Footprint &amp;Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Footprint Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Component library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Source Net List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Output Net List file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Footprints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only footprints with a &amp;pad for every pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+P, from the footprint name: the list keeps only the footprints with a pad for every pin of the part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Same for every part type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+S, from the footprint name: this answer is given to every later part of the part type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrovane - footprint selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Same for every %1</source>
        <extracomment>%1 is the part type, as the netlist names it (&quot;74LS161&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in no library read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing of %1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no drawing of %1: its library holds names only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a pad for every pin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Ferrovane netlist Converter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will convert a PADS PCB style netlist
to a Protel Autotrax style netlist.
You will be able to assign a footprint
from the Autotrax component library
for each component in the netlist.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The manual tells the rest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrovane help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningWords</name>
    <message numerus="yes">
        <source>%Ln sections passed over in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln sources without sections in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pin lines outside a net, passed over in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines with pin tokens without &quot;.&quot; in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln designators given a second time in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components of pins missing from the parts section in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln nets without a name in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln decals holding a blank in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components whose footprint no library read holds in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pins without a pad in their footprint in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems in all; %1 more not shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; opens a section that is not read here; its %Ln lines are passed over</source>
        <extracomment>%1 is the section&apos;s marker line (&quot;*ROUTE*&quot;); the count is of its lines.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: a net opens only in a nets section, after *NET* or *CONNECTION*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no *PART*, *NET* or *CONNECTION* line; the target is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: pin lines are read only inside a net, after a *SIGNAL* line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a pin reference (component &quot;.&quot; pin); it is written as it is</source>
        <extracomment>%1 is the token, %2 the whole line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the designator &quot;%2&quot; a second time (first on line %3); both components are written</source>
        <extracomment>%1 is the component line, %2 its designator, %3 the line it was first given on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, which no parts section holds</source>
        <extracomment>%1 is the pin (&quot;U7.3&quot;), %2 its designator (&quot;U7&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; opens a net without a name; it is written with an empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the decal &quot;%2&quot;, which holds a blank; its footprint is &quot;%3&quot;</source>
        <extracomment>%1 is the component line, %2 its decal, %3 the footprint taken from it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given the footprint &quot;%2&quot;, which no library read holds</source>
        <extracomment>%1 is the component line, %2 the footprint.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, whose footprint &quot;%3&quot; has no pad &quot;%4&quot;</source>
        <extracomment>%1 is the pin (&quot;U2.16&quot;), %2 its designator, %3 the footprint, %4 the pad (&quot;16&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a problem in the source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; runs past the end of the file; it is listed without its drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a pad without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <extracomment>%2 is the record&apos;s number in the file, %3 its type.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a string without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; holds a record of type %2 (record %3), which is no primitive; it is listed without its drawing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningsBox</name>
    <message numerus="yes">
        <source>

and %Ln more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The source drew %Ln warnings:
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The library drew %Ln warnings:
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ferrovane::ui::FootprintView</name>
    <message>
        <source>No footprint named</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
