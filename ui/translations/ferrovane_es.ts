<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Netlist converter</source>
        <translation>Conversor de listas de redes</translation>
    </message>
    <message>
        <source>Convert PADS PCB netlists into Protel Autotrax netlists</source>
        <translation>Convertir listas de redes PADS PCB en listas de redes Protel Autotrax</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>The output net list is the source net list; choose another file</source>
        <translation>La lista de redes de salida es la lista de redes de origen; elija otro archivo</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a message ended with a full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) has a name length of %3, not 1 to 12; the library is damaged</source>
        <extracomment>%1 is the footprint, %2 its slot in the index (1 to 200), %3 the length.</extracomment>
        <translation>la huella &quot;%1&quot; (posición %2 del índice) tiene un nombre de longitud %3, no de 1 a 12; la biblioteca está dañada</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, inside the index; the library is damaged</source>
        <translation>la huella &quot;%1&quot; (posición %2 del índice) empieza en el registro %3, dentro del índice; la biblioteca está dañada</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, past the end of the file; the library is damaged</source>
        <translation>la huella &quot;%1&quot; (posición %2 del índice) empieza en el registro %3, más allá del final del archivo; la biblioteca está dañada</translation>
    </message>
    <message>
        <source>holds more than %1 records without its last one; no footprint library is that large</source>
        <translation>contiene más de %1 registros sin llegar al último; ninguna biblioteca de huellas es tan grande</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no footprint</source>
        <translation>&quot;%1&quot; no tiene huella</translation>
    </message>
    <message>
        <source>The line is longer than 64 MiB, which no text netlist holds</source>
        <translation>La línea supera los 64 MiB, algo que no ocurre en ninguna lista de redes de texto</translation>
    </message>
</context>
<context>
    <name>FootprintComboBox</name>
    <message>
        <source>Opens or closes the list</source>
        <translation>Abre o cierra la lista</translation>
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
        <translation>Sin pads.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads, without designators.</source>
        <translation>
            <numerusform>%Ln pad, sin número.</numerusform>
            <numerusform>%Ln pads, sin números.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1.</source>
        <translation>
            <numerusform>%Ln pad: %1.</numerusform>
            <numerusform>%Ln pads: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1, and %2 without a designator.</source>
        <extracomment>%1 lists the pads&apos; designators; %2 counts the pads without one.</extracomment>
        <translation>
            <numerusform>%Ln pad: %1, y %2 sin número.</numerusform>
            <numerusform>%Ln pads: %1, y %2 sin número.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is drawn.</source>
        <translation>No hay nada dibujado.</translation>
    </message>
    <message>
        <source>Size %1 by %2 mm, %3 by %4 mil.</source>
        <translation>Tamaño %1 por %2 mm, %3 por %4 mil.</translation>
    </message>
    <message>
        <source>The part uses no pins in the nets.</source>
        <translation>El componente no usa ningún pin en las redes.</translation>
    </message>
    <message numerus="yes">
        <source>The part&apos;s pins use pads %1.</source>
        <extracomment>%1 lists the pads; the count says whether it is one pad or more.</extracomment>
        <translation>
            <numerusform>Los pines del componente usan el pad %1.</numerusform>
            <numerusform>Los pines del componente usan los pads %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No pad for pins %1.</source>
        <extracomment>%1 lists the pins; the count says whether it is one pin or more.</extracomment>
        <translation>
            <numerusform>Sin pad para el pin %1.</numerusform>
            <numerusform>Sin pad para los pines %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinSummary</name>
    <message>
        <source>%1 uses no pins in the nets</source>
        <translation>%1 no usa ningún pin en las redes</translation>
    </message>
    <message numerus="yes">
        <source>%1 uses %Ln pins: %2</source>
        <extracomment>%1 is the designator (&quot;U2&quot;), %2 the list of its pins (&quot;1-7, 9&quot;).</extracomment>
        <translation>
            <numerusform>%1 usa %Ln pin: %2</numerusform>
            <numerusform>%1 usa %Ln pines: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no pad for pins %1 in %2</source>
        <extracomment>%1 lists the pins, %2 is the footprint&apos;s name.</extracomment>
        <translation>
            <numerusform>sin pad para el pin %1 en %2</numerusform>
            <numerusform>sin pad para los pines %1 en %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Ferrovane Autotrax Netlist Converter</source>
        <translation>Ferrovane, conversor de listas de redes Autotrax</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Ferrovane developers</source>
        <translation>Copyright © 2026 los desarrolladores de Ferrovane</translation>
    </message>
    <message>
        <source>Converts PADS PCB netlists into Protel Autotrax netlists.</source>
        <translation>Convierte listas de redes PADS PCB en listas de redes Protel Autotrax.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Ferrovane</source>
        <translation>Acerca de Ferrovane</translation>
    </message>
    <message>
        <source>Ferrovane&apos;s icon</source>
        <translation>Icono de Ferrovane</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sorting the footprint list</source>
        <translation>Ordenando la lista de huellas</translation>
    </message>
    <message>
        <source>Write Components</source>
        <translation>Escribir componentes</translation>
    </message>
    <message>
        <source>Write Nets</source>
        <translation>Escribir redes</translation>
    </message>
    <message>
        <source>Ferrovane netlist converter</source>
        <translation>Ferrovane, conversor de listas de redes</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>LIB files (*.lib)</source>
        <translation>Archivos LIB (*.lib)</translation>
    </message>
    <message>
        <source>Net lists (*.net)</source>
        <translation>Listas de redes (*.net)</translation>
    </message>
    <message>
        <source>Choose source file</source>
        <translation>Elegir archivo de origen</translation>
    </message>
    <message>
        <source>Net list files (*.net)</source>
        <translation>Archivos de lista de redes (*.net)</translation>
    </message>
    <message>
        <source>Footprint maps (*.map)</source>
        <translation>Mapas de huellas (*.map)</translation>
    </message>
    <message>
        <source>Choose Footprint Map</source>
        <translation>Elegir mapa de huellas</translation>
    </message>
    <message>
        <source>Save Footprint Map</source>
        <translation>Guardar mapa de huellas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Read Library</source>
        <translation>&amp;Leer biblioteca</translation>
    </message>
    <message>
        <source>&amp;Process Netlist</source>
        <translation>&amp;Procesar lista de redes</translation>
    </message>
    <message>
        <source>&amp;Clear Library</source>
        <translation>Va&amp;ciar biblioteca</translation>
    </message>
    <message>
        <source>&amp;View Library</source>
        <translation>&amp;Ver biblioteca</translation>
    </message>
    <message>
        <source>Read Footprint &amp;Map</source>
        <translation>Leer &amp;mapa de huellas</translation>
    </message>
    <message>
        <source>&amp;Save Footprint Map</source>
        <translation>&amp;Guardar mapa de huellas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Choose Component library</source>
        <translation>Elegir biblioteca de componentes</translation>
    </message>
    <message>
        <source>Choose Source Net List</source>
        <translation>Elegir lista de redes de origen</translation>
    </message>
    <message>
        <source>Choose Output Net List file</source>
        <translation>Elegir archivo de lista de redes de salida</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Footprints</source>
        <translation>Huellas</translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation>Huella</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Only footprints with a &amp;pad for every pin</source>
        <translation>Solo huellas con un &amp;pad para cada pin</translation>
    </message>
    <message>
        <source>Alt+P, from the footprint name: the list keeps only the footprints with a pad for every pin of the part</source>
        <translation>Alt+P, desde el nombre de la huella: la lista solo conserva las huellas con un pad para cada pin del componente</translation>
    </message>
    <message>
        <source>&amp;Same for every part type</source>
        <translation>&amp;Igual para el mismo tipo de componente</translation>
    </message>
    <message>
        <source>Alt+S, from the footprint name: this answer is given to every later part of the part type</source>
        <translation>Alt+I, desde el nombre de la huella: esta respuesta se da a todos los componentes siguientes del mismo tipo de componente</translation>
    </message>
    <message>
        <source>Ferrovane - footprint selection</source>
        <translation>Ferrovane - selección de huella</translation>
    </message>
    <message>
        <source>&amp;Same for every %1</source>
        <extracomment>%1 is the part type, as the netlist names it (&quot;74LS161&quot;).</extracomment>
        <translation>&amp;Igual para todos los %1</translation>
    </message>
    <message>
        <source>%1 is in no library read</source>
        <translation>%1 no está en ninguna biblioteca leída</translation>
    </message>
    <message>
        <source>The drawing of %1 could not be read</source>
        <translation>No se pudo leer el dibujo de %1</translation>
    </message>
    <message>
        <source>There is no drawing of %1: its library holds names only</source>
        <translation>No hay dibujo de %1: su biblioteca solo contiene nombres</translation>
    </message>
    <message>
        <source>%1 has a pad for every pin</source>
        <translation>%1 tiene un pad para cada pin</translation>
    </message>
    <message>
        <source> Choose package for %1</source>
        <extracomment>The question above the footprint&apos;s name; %1 is the component&apos;s line of the netlist (&quot;U1 74LS00&quot;). The leading blank is the designed margin.</extracomment>
        <translation> Elija la huella para %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Ferrovane netlist Converter.</source>
        <translation>Ferrovane, conversor de listas de redes.</translation>
    </message>
    <message>
        <source>This will convert a PADS PCB style netlist
to a Protel Autotrax style netlist.
You will be able to assign a footprint
from the Autotrax component library
for each component in the netlist.</source>
        <translation>Este programa convierte una lista de redes
de estilo PADS PCB en una lista de redes
de estilo Protel Autotrax.
A cada componente de la lista de redes
podrá asignarle una huella de la
biblioteca de componentes Autotrax.</translation>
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
        <translation>Uso:
1) Leer la biblioteca, normalmente
   TRAXSTD.LIB.
2) Para tener los componentes en la lista
    de redes Autotrax, marcar Escribir
    componentes.
3) Para tener las redes en la lista de redes
    Autotrax, marcar Escribir redes.
4) Procesar la lista de redes.
5) Para cada componente, elegir una huella
   en la lista desplegable.
6) Guardar mapa de huellas conserva las
   huellas elegidas. Si se lee el mapa de
   huellas antes de otra conversión, ya no
   se pregunta por los componentes que
   contiene.</translation>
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
        <translation>En la ventana de selección de huella:
- la huella indicada se dibuja con sus pads;
- se indican los pines del componente, y en
  rojo los que no tienen pad en la huella;
- Alt+P conserva solo las huellas con un pad
  para cada pin;
- Alt+I da la misma respuesta a todos los
  componentes siguientes del mismo tipo.
Tras una conversión, una ventana lista los
avisos; Ctrl+C los copia.</translation>
    </message>
    <message>
        <source>The manual tells the rest:</source>
        <translation>Para lo demás, consulte el manual:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ferrovane help</source>
        <translation>Ayuda de Ferrovane</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>WarningWords</name>
    <message numerus="yes">
        <source>%Ln sections passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln sección omitida en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln secciones omitidas en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln línea *SIGNAL* fuera de una sección de redes en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln líneas *SIGNAL* fuera de una sección de redes en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln sources without sections in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln lista de redes de origen sin secciones en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln listas de redes de origen sin secciones en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pin lines outside a net, passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln línea de pines fuera de una red, omitida, en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln líneas de pines fuera de una red, omitidas, en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines with pin tokens without &quot;.&quot; in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln línea con pines sin &quot;.&quot; en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln líneas con pines sin &quot;.&quot; en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln designators given a second time in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln referencia repetida en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln referencias repetidas en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components of pins missing from the parts section in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln componente de pines que no está en la sección de componentes, en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln componentes de pines que no están en la sección de componentes, en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln nets without a name in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln red sin nombre en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln redes sin nombre en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln decals holding a blank in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln decal con un espacio en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln decals con un espacio en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components whose footprint no library read holds in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln componente cuya huella no está en ninguna biblioteca leída, en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln componentes cuya huella no está en ninguna biblioteca leída, en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pins without a pad in their footprint in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln pin sin pad en su huella en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln pines sin pad en su huella en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln problema en total; %1 más sin mostrar</numerusform>
            <numerusform>%Ln problemas en total; %1 más sin mostrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; opens a section that is not read here; its %Ln lines are passed over</source>
        <extracomment>%1 is the section&apos;s marker line (&quot;*ROUTE*&quot;); the count is of its lines.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; abre una sección que no se lee aquí; se omite su línea</numerusform>
            <numerusform>&quot;%1&quot; abre una sección que no se lee aquí; se omiten sus %Ln líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: a net opens only in a nets section, after *NET* or *CONNECTION*</source>
        <translation>&quot;%1&quot; se omite: una red solo se abre en una sección de redes, tras *NET* o *CONNECTION*</translation>
    </message>
    <message>
        <source>no *PART*, *NET* or *CONNECTION* line; the target is empty</source>
        <translation>ninguna línea *PART*, *NET* o *CONNECTION*; la lista de redes de salida está vacía</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: pin lines are read only inside a net, after a *SIGNAL* line</source>
        <translation>&quot;%1&quot; se omite: las líneas de pines solo se leen dentro de una red, tras una línea *SIGNAL*</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a pin reference (component &quot;.&quot; pin); it is written as it is</source>
        <extracomment>%1 is the token, %2 the whole line.</extracomment>
        <translation>&quot;%1&quot; en &quot;%2&quot; no tiene la forma de un pin (componente &quot;.&quot; pin); se escribe tal cual</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the designator &quot;%2&quot; a second time (first on line %3); both components are written</source>
        <extracomment>%1 is the component line, %2 its designator, %3 the line it was first given on.</extracomment>
        <translation>&quot;%1&quot; repite la referencia &quot;%2&quot; (dada por primera vez en la línea %3); se escriben ambos componentes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, which no parts section holds</source>
        <extracomment>%1 is the pin (&quot;U7.3&quot;), %2 its designator (&quot;U7&quot;).</extracomment>
        <translation>&quot;%1&quot; es un pin de &quot;%2&quot;, que no está en ninguna sección de componentes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; opens a net without a name; it is written with an empty name</source>
        <translation>&quot;%1&quot; abre una red sin nombre; se escribe con un nombre vacío</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the decal &quot;%2&quot;, which holds a blank; its footprint is &quot;%3&quot;</source>
        <extracomment>%1 is the component line, %2 its decal, %3 the footprint taken from it.</extracomment>
        <translation>&quot;%1&quot; tiene el decal &quot;%2&quot;, que contiene un espacio; su huella es &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given the footprint &quot;%2&quot;, which no library read holds</source>
        <extracomment>%1 is the component line, %2 the footprint.</extracomment>
        <translation>&quot;%1&quot; recibe la huella &quot;%2&quot;, que no está en ninguna biblioteca leída</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, whose footprint &quot;%3&quot; has no pad &quot;%4&quot;</source>
        <extracomment>%1 is the pin (&quot;U2.16&quot;), %2 its designator, %3 the footprint, %4 the pad (&quot;16&quot;).</extracomment>
        <translation>&quot;%1&quot; es un pin de &quot;%2&quot;, cuya huella &quot;%3&quot; no tiene el pad &quot;%4&quot;</translation>
    </message>
    <message>
        <source>a problem in the source</source>
        <translation>un problema en la lista de redes de origen</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; runs past the end of the file; it is listed without its drawing</source>
        <translation>la huella &quot;%1&quot; sobrepasa el final del archivo; se lista sin su dibujo</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a pad without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <extracomment>%2 is the record&apos;s number in the file, %3 its type.</extracomment>
        <translation>la huella &quot;%1&quot; tiene un pad sin su registro de continuación (el registro %2 es de tipo %3); se lista sin su dibujo</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a string without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <translation>la huella &quot;%1&quot; tiene un texto sin su registro de continuación (el registro %2 es de tipo %3); se lista sin su dibujo</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; holds a record of type %2 (record %3), which is no primitive; it is listed without its drawing</source>
        <translation>la huella &quot;%1&quot; contiene un registro de tipo %2 (registro %3) que no es una primitiva; se lista sin su dibujo</translation>
    </message>
</context>
<context>
    <name>WarningsBox</name>
    <message numerus="yes">
        <source>

and %Ln more.</source>
        <translation>
            <numerusform>

y %Ln más.</numerusform>
            <numerusform>

y %Ln más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The source drew %Ln warnings:
</source>
        <translation>
            <numerusform>La lista de redes de origen produjo un aviso:
</numerusform>
            <numerusform>La lista de redes de origen produjo %Ln avisos:
</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message numerus="yes">
        <source>The library drew %Ln warnings:
</source>
        <translation>
            <numerusform>La biblioteca produjo un aviso:
</numerusform>
            <numerusform>La biblioteca produjo %Ln avisos:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ferrovane::ui::FootprintView</name>
    <message>
        <source>No footprint named</source>
        <translation>Ninguna huella indicada</translation>
    </message>
</context>
</TS>
