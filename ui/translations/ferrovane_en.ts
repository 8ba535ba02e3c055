<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FootprintWords</name>
    <message numerus="yes">
        <source>%Ln pads, without designators.</source>
        <translation>
            <numerusform>%Ln pad, without designators.</numerusform>
            <numerusform>%Ln pads, without designators.</numerusform>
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
            <numerusform>%Ln pad: %1, and %2 without a designator.</numerusform>
            <numerusform>%Ln pads: %1, and %2 without a designator.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The part&apos;s pins use pads %1.</source>
        <extracomment>%1 lists the pads; the count says whether it is one pad or more.</extracomment>
        <translation>
            <numerusform>The part&apos;s pins use pad %1.</numerusform>
            <numerusform>The part&apos;s pins use pads %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No pad for pins %1.</source>
        <extracomment>%1 lists the pins; the count says whether it is one pin or more.</extracomment>
        <translation>
            <numerusform>No pad for pin %1.</numerusform>
            <numerusform>No pad for pins %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinSummary</name>
    <message numerus="yes">
        <source>%1 uses %Ln pins: %2</source>
        <extracomment>%1 is the designator (&quot;U2&quot;), %2 the list of its pins (&quot;1-7, 9&quot;).</extracomment>
        <translation>
            <numerusform>%1 uses %Ln pin: %2</numerusform>
            <numerusform>%1 uses %Ln pins: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no pad for pins %1 in %2</source>
        <extracomment>%1 lists the pins, %2 is the footprint&apos;s name.</extracomment>
        <translation>
            <numerusform>no pad for pin %1 in %2</numerusform>
            <numerusform>no pad for pins %1 in %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WarningWords</name>
    <message numerus="yes">
        <source>%Ln sections passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln sections passed over in all; %1 more not shown</numerusform>
            <numerusform>%Ln sections passed over in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown</numerusform>
            <numerusform>%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln sources without sections in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln sources without sections in all; %1 more not shown</numerusform>
            <numerusform>%Ln sources without sections in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pin lines outside a net, passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln pin lines outside a net, passed over in all; %1 more not shown</numerusform>
            <numerusform>%Ln pin lines outside a net, passed over in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines with pin tokens without &quot;.&quot; in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln lines with pin tokens without &quot;.&quot; in all; %1 more not shown</numerusform>
            <numerusform>%Ln lines with pin tokens without &quot;.&quot; in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln designators given a second time in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln designators given a second time in all; %1 more not shown</numerusform>
            <numerusform>%Ln designators given a second time in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components of pins missing from the parts section in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln components of pins missing from the parts section in all; %1 more not shown</numerusform>
            <numerusform>%Ln components of pins missing from the parts section in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln nets without a name in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln nets without a name in all; %1 more not shown</numerusform>
            <numerusform>%Ln nets without a name in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln decals holding a blank in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln decals holding a blank in all; %1 more not shown</numerusform>
            <numerusform>%Ln decals holding a blank in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components whose footprint no library read holds in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln components whose footprint no library read holds in all; %1 more not shown</numerusform>
            <numerusform>%Ln components whose footprint no library read holds in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pins without a pad in their footprint in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln pins without a pad in their footprint in all; %1 more not shown</numerusform>
            <numerusform>%Ln pins without a pad in their footprint in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems in all; %1 more not shown</source>
        <translation>
            <numerusform>%Ln problems in all; %1 more not shown</numerusform>
            <numerusform>%Ln problems in all; %1 more not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; opens a section that is not read here; its %Ln lines are passed over</source>
        <extracomment>%1 is the section&apos;s marker line (&quot;*ROUTE*&quot;); the count is of its lines.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; opens a section that is not read here; its line is passed over</numerusform>
            <numerusform>&quot;%1&quot; opens a section that is not read here; its %Ln lines are passed over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WarningsBox</name>
    <message numerus="yes">
        <source>

and %Ln more.</source>
        <translation>
            <numerusform>

and %Ln more.</numerusform>
            <numerusform>

and %Ln more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The source drew %Ln warnings:
</source>
        <translation>
            <numerusform>The source drew a warning:
</numerusform>
            <numerusform>The source drew %Ln warnings:
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The library drew %Ln warnings:
</source>
        <translation>
            <numerusform>The library drew a warning:
</numerusform>
            <numerusform>The library drew %Ln warnings:
</numerusform>
        </translation>
    </message>
</context>
</TS>
