<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Netlist converter</source>
        <translation>Convertisseur de netlistes</translation>
    </message>
    <message>
        <source>Convert PADS PCB netlists into Protel Autotrax netlists</source>
        <translation>Convertir des netlistes PADS PCB en netlistes Protel Autotrax</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>File not found</source>
        <translation>Fichier non trouvé</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier invalide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrée numérique invalide</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>The output net list is the source net list; choose another file</source>
        <translation>La netliste de sortie est la netliste source&#xa0;; choisissez un autre fichier</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a message ended with a full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) has a name length of %3, not 1 to 12; the library is damaged</source>
        <extracomment>%1 is the footprint, %2 its slot in the index (1 to 200), %3 the length.</extracomment>
        <translation>l&apos;empreinte &quot;%1&quot; (emplacement d&apos;index %2) a un nom de longueur %3, au lieu de 1 à 12&#xa0;; la librairie est endommagée</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, inside the index; the library is damaged</source>
        <translation>l&apos;empreinte &quot;%1&quot; (emplacement d&apos;index %2) commence à l&apos;enregistrement %3, dans l&apos;index&#xa0;; la librairie est endommagée</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, past the end of the file; the library is damaged</source>
        <translation>l&apos;empreinte &quot;%1&quot; (emplacement d&apos;index %2) commence à l&apos;enregistrement %3, au-delà de la fin du fichier&#xa0;; la librairie est endommagée</translation>
    </message>
    <message>
        <source>holds more than %1 records without its last one; no footprint library is that large</source>
        <translation>contient plus de %1 enregistrements sans le dernier&#xa0;; aucune librairie d&apos;empreintes n&apos;est aussi grande</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no footprint</source>
        <translation>&quot;%1&quot; n&apos;a pas d&apos;empreinte</translation>
    </message>
    <message>
        <source>The line is longer than 64 MiB, which no text netlist holds</source>
        <translation>La ligne dépasse 64 Mio, ce qu&apos;aucune netliste texte ne contient</translation>
    </message>
</context>
<context>
    <name>FootprintComboBox</name>
    <message>
        <source>Opens or closes the list</source>
        <translation>Ouvre ou ferme la liste</translation>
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
        <translation>Aucun pad.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads, without designators.</source>
        <translation>
            <numerusform>%Ln pad, sans numéro.</numerusform>
            <numerusform>%Ln pads, sans numéros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1.</source>
        <translation>
            <numerusform>%Ln pad&#xa0;: %1.</numerusform>
            <numerusform>%Ln pads&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1, and %2 without a designator.</source>
        <extracomment>%1 lists the pads&apos; designators; %2 counts the pads without one.</extracomment>
        <translation>
            <numerusform>%Ln pad&#xa0;: %1, et %2 sans numéro.</numerusform>
            <numerusform>%Ln pads&#xa0;: %1, et %2 sans numéro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is drawn.</source>
        <translation>Rien n&apos;est dessiné.</translation>
    </message>
    <message>
        <source>Size %1 by %2 mm, %3 by %4 mil.</source>
        <translation>Taille %1 sur %2 mm, %3 sur %4 mil.</translation>
    </message>
    <message>
        <source>The part uses no pins in the nets.</source>
        <translation>Le composant n&apos;utilise aucune pin dans les nets.</translation>
    </message>
    <message numerus="yes">
        <source>The part&apos;s pins use pads %1.</source>
        <extracomment>%1 lists the pads; the count says whether it is one pad or more.</extracomment>
        <translation>
            <numerusform>Les pins du composant utilisent le pad %1.</numerusform>
            <numerusform>Les pins du composant utilisent les pads %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No pad for pins %1.</source>
        <extracomment>%1 lists the pins; the count says whether it is one pin or more.</extracomment>
        <translation>
            <numerusform>Aucun pad pour la pin %1.</numerusform>
            <numerusform>Aucun pad pour les pins %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinSummary</name>
    <message>
        <source>%1 uses no pins in the nets</source>
        <translation>%1 n&apos;utilise aucune pin dans les nets</translation>
    </message>
    <message numerus="yes">
        <source>%1 uses %Ln pins: %2</source>
        <extracomment>%1 is the designator (&quot;U2&quot;), %2 the list of its pins (&quot;1-7, 9&quot;).</extracomment>
        <translation>
            <numerusform>%1 utilise %Ln pin&#xa0;: %2</numerusform>
            <numerusform>%1 utilise %Ln pins&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no pad for pins %1 in %2</source>
        <extracomment>%1 lists the pins, %2 is the footprint&apos;s name.</extracomment>
        <translation>
            <numerusform>aucun pad pour la pin %1 dans %2</numerusform>
            <numerusform>aucun pad pour les pins %1 dans %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Ferrovane Autotrax Netlist Converter</source>
        <translation>Ferrovane, convertisseur de netlistes Autotrax</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Ferrovane developers</source>
        <translation>Copyright © 2026 les développeurs de Ferrovane</translation>
    </message>
    <message>
        <source>Converts PADS PCB netlists into Protel Autotrax netlists.</source>
        <translation>Convertit des netlistes PADS PCB en netlistes Protel Autotrax.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Ferrovane</source>
        <translation>À propos de Ferrovane</translation>
    </message>
    <message>
        <source>Ferrovane&apos;s icon</source>
        <translation>Icône de Ferrovane</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sorting the footprint list</source>
        <translation>Tri de la liste des empreintes</translation>
    </message>
    <message>
        <source>Write Components</source>
        <translation>Écrire les composants</translation>
    </message>
    <message>
        <source>Write Nets</source>
        <translation>Écrire les nets</translation>
    </message>
    <message>
        <source>Ferrovane netlist converter</source>
        <translation>Ferrovane, convertisseur de netlistes</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>LIB files (*.lib)</source>
        <translation>Fichiers LIB (*.lib)</translation>
    </message>
    <message>
        <source>Net lists (*.net)</source>
        <translation>Netlistes (*.net)</translation>
    </message>
    <message>
        <source>Choose source file</source>
        <translation>Choisir le fichier source</translation>
    </message>
    <message>
        <source>Net list files (*.net)</source>
        <translation>Fichiers netliste (*.net)</translation>
    </message>
    <message>
        <source>Footprint maps (*.map)</source>
        <translation>Tables d&apos;empreintes (*.map)</translation>
    </message>
    <message>
        <source>Choose Footprint Map</source>
        <translation>Choisir la table d&apos;empreintes</translation>
    </message>
    <message>
        <source>Save Footprint Map</source>
        <translation>Enregistrer la table d&apos;empreintes</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Read Library</source>
        <translation>&amp;Lire une librairie</translation>
    </message>
    <message>
        <source>&amp;Process Netlist</source>
        <translation>&amp;Traiter une netliste</translation>
    </message>
    <message>
        <source>&amp;Clear Library</source>
        <translation>&amp;Vider la librairie</translation>
    </message>
    <message>
        <source>&amp;View Library</source>
        <translation>&amp;Afficher la librairie</translation>
    </message>
    <message>
        <source>Read Footprint &amp;Map</source>
        <translation>Lire une table d&apos;e&amp;mpreintes</translation>
    </message>
    <message>
        <source>&amp;Save Footprint Map</source>
        <translation>&amp;Enregistrer la table d&apos;empreintes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Choose Component library</source>
        <translation>Choisir la librairie de composants</translation>
    </message>
    <message>
        <source>Choose Source Net List</source>
        <translation>Choisir la netliste source</translation>
    </message>
    <message>
        <source>Choose Output Net List file</source>
        <translation>Choisir le fichier de la netliste de sortie</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Footprints</source>
        <translation>Empreintes</translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation>Empreinte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Only footprints with a &amp;pad for every pin</source>
        <translation>Seules les empreintes avec un &amp;pad pour chaque pin</translation>
    </message>
    <message>
        <source>Alt+P, from the footprint name: the list keeps only the footprints with a pad for every pin of the part</source>
        <translation>Alt+P, depuis le nom de l&apos;empreinte&#xa0;: la liste ne garde que les empreintes ayant un pad pour chaque pin du composant</translation>
    </message>
    <message>
        <source>&amp;Same for every part type</source>
        <translation>&amp;Même choix pour tous les composants de ce type</translation>
    </message>
    <message>
        <source>Alt+S, from the footprint name: this answer is given to every later part of the part type</source>
        <translation>Alt+M, depuis le nom de l&apos;empreinte&#xa0;: cette réponse vaut pour tous les composants suivants du même type</translation>
    </message>
    <message>
        <source>Ferrovane - footprint selection</source>
        <translation>Ferrovane - choix de l&apos;empreinte</translation>
    </message>
    <message>
        <source>&amp;Same for every %1</source>
        <extracomment>%1 is the part type, as the netlist names it (&quot;74LS161&quot;).</extracomment>
        <translation>&amp;Même choix pour tous les %1</translation>
    </message>
    <message>
        <source>%1 is in no library read</source>
        <translation>%1 n&apos;est dans aucune librairie lue</translation>
    </message>
    <message>
        <source>The drawing of %1 could not be read</source>
        <translation>Le dessin de %1 n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>There is no drawing of %1: its library holds names only</source>
        <translation>Il n&apos;y a pas de dessin de %1&#xa0;: sa librairie ne contient que des noms</translation>
    </message>
    <message>
        <source>%1 has a pad for every pin</source>
        <translation>%1 a un pad pour chaque pin</translation>
    </message>
    <message>
        <source> Choose package for %1</source>
        <extracomment>The question above the footprint&apos;s name; %1 is the component&apos;s line of the netlist (&quot;U1 74LS00&quot;). The leading blank is the designed margin.</extracomment>
        <translation> Choisir l&apos;empreinte de %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Ferrovane netlist Converter.</source>
        <translation>Ferrovane, convertisseur de netlistes.</translation>
    </message>
    <message>
        <source>This will convert a PADS PCB style netlist
to a Protel Autotrax style netlist.
You will be able to assign a footprint
from the Autotrax component library
for each component in the netlist.</source>
        <translation>Ce programme convertit une netliste
au format PADS PCB en netliste
au format Protel Autotrax.
Vous pourrez attribuer à chaque composant
de la netliste une empreinte de
la librairie de composants Autotrax.</translation>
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
        <translation>Utilisation&#xa0;:
1) Lire la librairie, en général TRAXSTD.LIB.
2) Pour avoir les composants dans la netliste
    Autotrax, cocher Écrire les composants.
3) Pour avoir les nets dans la netliste
    Autotrax, cocher Écrire les nets.
4) Traiter la netliste.
5) Pour chaque composant, choisir une
   empreinte dans la liste déroulante.
6) Enregistrer la table d&apos;empreintes garde
   les empreintes choisies. Lire la table
   d&apos;empreintes avant une autre conversion&#xa0;:
   les composants qu&apos;elle nomme ne sont
   plus demandés.</translation>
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
        <translation>Dans la fenêtre de choix d&apos;empreinte&#xa0;:
- l&apos;empreinte nommée est dessinée avec
  ses pads&#xa0;;
- les pins du composant sont indiquées,
  et celles sans pad dans l&apos;empreinte
  sont nommées en rouge&#xa0;;
- Alt+P ne garde que les empreintes ayant
  un pad pour chaque pin&#xa0;;
- Alt+M donne la même réponse à tous les
  composants suivants du même type.
Après une conversion, une fenêtre liste
les avertissements&#xa0;; Ctrl+C les copie.</translation>
    </message>
    <message>
        <source>The manual tells the rest:</source>
        <translation>Pour le reste, voir le manuel&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ferrovane help</source>
        <translation>Aide de Ferrovane</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
</context>
<context>
    <name>WarningWords</name>
    <message numerus="yes">
        <source>%Ln sections passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln section ignorée au total&#xa0;; non affichées&#xa0;: %1</numerusform>
            <numerusform>%Ln sections ignorées au total&#xa0;; non affichées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln ligne *SIGNAL* hors d&apos;une section de nets au total&#xa0;; non affichées&#xa0;: %1</numerusform>
            <numerusform>%Ln lignes *SIGNAL* hors d&apos;une section de nets au total&#xa0;; non affichées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln sources without sections in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln netliste source sans section au total&#xa0;; non affichées&#xa0;: %1</numerusform>
            <numerusform>%Ln netlistes sources sans section au total&#xa0;; non affichées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pin lines outside a net, passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln ligne de pins hors d&apos;un net ignorée au total&#xa0;; non affichées&#xa0;: %1</numerusform>
            <numerusform>%Ln lignes de pins hors d&apos;un net ignorées au total&#xa0;; non affichées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines with pin tokens without &quot;.&quot; in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln ligne avec des pins sans &quot;.&quot; au total&#xa0;; non affichées&#xa0;: %1</numerusform>
            <numerusform>%Ln lignes avec des pins sans &quot;.&quot; au total&#xa0;; non affichées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln designators given a second time in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln référence donnée deux fois au total&#xa0;; non affichées&#xa0;: %1</numerusform>
            <numerusform>%Ln références données deux fois au total&#xa0;; non affichées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components of pins missing from the parts section in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln composant de pins absent de la section des composants au total&#xa0;; non affichés&#xa0;: %1</numerusform>
            <numerusform>%Ln composants de pins absents de la section des composants au total&#xa0;; non affichés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln nets without a name in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln net sans nom au total&#xa0;; non affichés&#xa0;: %1</numerusform>
            <numerusform>%Ln nets sans nom au total&#xa0;; non affichés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln decals holding a blank in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln decal contenant un espace au total&#xa0;; non affichés&#xa0;: %1</numerusform>
            <numerusform>%Ln decals contenant un espace au total&#xa0;; non affichés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components whose footprint no library read holds in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln composant dont l&apos;empreinte n&apos;est dans aucune librairie lue, au total&#xa0;; non affichés&#xa0;: %1</numerusform>
            <numerusform>%Ln composants dont l&apos;empreinte n&apos;est dans aucune librairie lue, au total&#xa0;; non affichés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pins without a pad in their footprint in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln pin sans pad dans son empreinte au total&#xa0;; non affichées&#xa0;: %1</numerusform>
            <numerusform>%Ln pins sans pad dans leur empreinte au total&#xa0;; non affichées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln problème au total&#xa0;; non affichés&#xa0;: %1</numerusform>
            <numerusform>%Ln problèmes au total&#xa0;; non affichés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; opens a section that is not read here; its %Ln lines are passed over</source>
        <extracomment>%1 is the section&apos;s marker line (&quot;*ROUTE*&quot;); the count is of its lines.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; ouvre une section qui n&apos;est pas lue ici&#xa0;; %Ln ligne ignorée</numerusform>
            <numerusform>&quot;%1&quot; ouvre une section qui n&apos;est pas lue ici&#xa0;; ses %Ln lignes sont ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: a net opens only in a nets section, after *NET* or *CONNECTION*</source>
        <translation>&quot;%1&quot; est ignoré&#xa0;: un net ne s&apos;ouvre que dans une section de nets, après *NET* ou *CONNECTION*</translation>
    </message>
    <message>
        <source>no *PART*, *NET* or *CONNECTION* line; the target is empty</source>
        <translation>aucune ligne *PART*, *NET* ou *CONNECTION*&#xa0;; la netliste de sortie est vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: pin lines are read only inside a net, after a *SIGNAL* line</source>
        <translation>&quot;%1&quot; est ignoré&#xa0;: les lignes de pins ne sont lues que dans un net, après une ligne *SIGNAL*</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a pin reference (component &quot;.&quot; pin); it is written as it is</source>
        <extracomment>%1 is the token, %2 the whole line.</extracomment>
        <translation>&quot;%1&quot; dans &quot;%2&quot; n&apos;est pas une pin de la forme composant &quot;.&quot; pin&#xa0;; il est écrit tel quel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the designator &quot;%2&quot; a second time (first on line %3); both components are written</source>
        <extracomment>%1 is the component line, %2 its designator, %3 the line it was first given on.</extracomment>
        <translation>&quot;%1&quot; donne une deuxième fois la référence &quot;%2&quot; (la première à la ligne %3)&#xa0;; les deux composants sont écrits</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, which no parts section holds</source>
        <extracomment>%1 is the pin (&quot;U7.3&quot;), %2 its designator (&quot;U7&quot;).</extracomment>
        <translation>&quot;%1&quot; est une pin de &quot;%2&quot;, qu&apos;aucune section de composants ne contient</translation>
    </message>
    <message>
        <source>&quot;%1&quot; opens a net without a name; it is written with an empty name</source>
        <translation>&quot;%1&quot; ouvre un net sans nom&#xa0;; il est écrit avec un nom vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the decal &quot;%2&quot;, which holds a blank; its footprint is &quot;%3&quot;</source>
        <extracomment>%1 is the component line, %2 its decal, %3 the footprint taken from it.</extracomment>
        <translation>&quot;%1&quot; a le decal &quot;%2&quot;, qui contient un espace&#xa0;; son empreinte est &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given the footprint &quot;%2&quot;, which no library read holds</source>
        <extracomment>%1 is the component line, %2 the footprint.</extracomment>
        <translation>&quot;%1&quot; reçoit l&apos;empreinte &quot;%2&quot;, qu&apos;aucune librairie lue ne contient</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, whose footprint &quot;%3&quot; has no pad &quot;%4&quot;</source>
        <extracomment>%1 is the pin (&quot;U2.16&quot;), %2 its designator, %3 the footprint, %4 the pad (&quot;16&quot;).</extracomment>
        <translation>&quot;%1&quot; est une pin de &quot;%2&quot;, dont l&apos;empreinte &quot;%3&quot; n&apos;a pas de pad &quot;%4&quot;</translation>
    </message>
    <message>
        <source>a problem in the source</source>
        <translation>un problème dans la netliste source</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; runs past the end of the file; it is listed without its drawing</source>
        <translation>l&apos;empreinte &quot;%1&quot; dépasse la fin du fichier&#xa0;; elle est listée sans son dessin</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a pad without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <extracomment>%2 is the record&apos;s number in the file, %3 its type.</extracomment>
        <translation>l&apos;empreinte &quot;%1&quot; a un pad sans son enregistrement de suite (l&apos;enregistrement %2 est de type %3)&#xa0;; elle est listée sans son dessin</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a string without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <translation>l&apos;empreinte &quot;%1&quot; a un texte sans son enregistrement de suite (l&apos;enregistrement %2 est de type %3)&#xa0;; elle est listée sans son dessin</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; holds a record of type %2 (record %3), which is no primitive; it is listed without its drawing</source>
        <translation>l&apos;empreinte &quot;%1&quot; contient un enregistrement de type %2 (enregistrement %3) qui n&apos;est pas une primitive&#xa0;; elle est listée sans son dessin</translation>
    </message>
</context>
<context>
    <name>WarningsBox</name>
    <message numerus="yes">
        <source>

and %Ln more.</source>
        <translation>
            <numerusform>

et %Ln autre.</numerusform>
            <numerusform>

et %Ln autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The source drew %Ln warnings:
</source>
        <translation>
            <numerusform>La netliste source a produit %Ln avertissement&#xa0;:
</numerusform>
            <numerusform>La netliste source a produit %Ln avertissements&#xa0;:
</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1&#xa0;: </translation>
    </message>
    <message numerus="yes">
        <source>The library drew %Ln warnings:
</source>
        <translation>
            <numerusform>La librairie a produit %Ln avertissement&#xa0;:
</numerusform>
            <numerusform>La librairie a produit %Ln avertissements&#xa0;:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ferrovane::ui::FootprintView</name>
    <message>
        <source>No footprint named</source>
        <translation>Aucune empreinte nommée</translation>
    </message>
</context>
</TS>
