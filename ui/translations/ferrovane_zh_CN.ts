<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Netlist converter</source>
        <translation>网表转换器</translation>
    </message>
    <message>
        <source>Convert PADS PCB netlists into Protel Autotrax netlists</source>
        <translation>将 PADS PCB 网表转换为 Protel Autotrax 网表</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>文件访问被拒绝</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>读取超出文件末尾</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数字输入无效</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O 错误 %1</translation>
    </message>
    <message>
        <source>The output net list is the source net list; choose another file</source>
        <translation>输出网表与源网表是同一个文件；请选择其他文件</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a message ended with a full stop</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) has a name length of %3, not 1 to 12; the library is damaged</source>
        <extracomment>%1 is the footprint, %2 its slot in the index (1 to 200), %3 the length.</extracomment>
        <translation>封装 &quot;%1&quot;（索引槽 %2）的名称长度为 %3，不在 1 到 12 之间；库已损坏</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, inside the index; the library is damaged</source>
        <translation>封装 &quot;%1&quot;（索引槽 %2）从记录 %3 开始，位于索引之内；库已损坏</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, past the end of the file; the library is damaged</source>
        <translation>封装 &quot;%1&quot;（索引槽 %2）从记录 %3 开始，超出文件末尾；库已损坏</translation>
    </message>
    <message>
        <source>holds more than %1 records without its last one; no footprint library is that large</source>
        <translation>含有超过 %1 条记录却没有最后一条；没有这么大的封装库</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no footprint</source>
        <translation>&quot;%1&quot; 没有封装</translation>
    </message>
    <message>
        <source>The line is longer than 64 MiB, which no text netlist holds</source>
        <translation>该行超过 64 MiB，任何文本网表都不会有这么长的行</translation>
    </message>
</context>
<context>
    <name>FootprintComboBox</name>
    <message>
        <source>Opens or closes the list</source>
        <translation>打开或关闭列表</translation>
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
        <translation>没有焊盘。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads, without designators.</source>
        <translation>
            <numerusform>%Ln 个焊盘，均无编号。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1.</source>
        <translation>
            <numerusform>%Ln 个焊盘：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1, and %2 without a designator.</source>
        <extracomment>%1 lists the pads&apos; designators; %2 counts the pads without one.</extracomment>
        <translation>
            <numerusform>%Ln 个焊盘：%1，另有 %2 个无编号。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is drawn.</source>
        <translation>没有图形。</translation>
    </message>
    <message>
        <source>Size %1 by %2 mm, %3 by %4 mil.</source>
        <translation>尺寸 %1 × %2 mm，%3 × %4 mil。</translation>
    </message>
    <message>
        <source>The part uses no pins in the nets.</source>
        <translation>该元件在网络中未使用任何引脚。</translation>
    </message>
    <message numerus="yes">
        <source>The part&apos;s pins use pads %1.</source>
        <extracomment>%1 lists the pads; the count says whether it is one pad or more.</extracomment>
        <translation>
            <numerusform>该元件的引脚使用焊盘 %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No pad for pins %1.</source>
        <extracomment>%1 lists the pins; the count says whether it is one pin or more.</extracomment>
        <translation>
            <numerusform>引脚 %1 没有焊盘。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinSummary</name>
    <message>
        <source>%1 uses no pins in the nets</source>
        <translation>%1 在网络中未使用任何引脚</translation>
    </message>
    <message numerus="yes">
        <source>%1 uses %Ln pins: %2</source>
        <extracomment>%1 is the designator (&quot;U2&quot;), %2 the list of its pins (&quot;1-7, 9&quot;).</extracomment>
        <translation>
            <numerusform>%1 使用 %Ln 个引脚：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no pad for pins %1 in %2</source>
        <extracomment>%1 lists the pins, %2 is the footprint&apos;s name.</extracomment>
        <translation>
            <numerusform>%2 中没有引脚 %1 的焊盘</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Ferrovane Autotrax Netlist Converter</source>
        <translation>Ferrovane Autotrax 网表转换器</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Ferrovane developers</source>
        <translation>版权所有 © 2026 Ferrovane 开发者</translation>
    </message>
    <message>
        <source>Converts PADS PCB netlists into Protel Autotrax netlists.</source>
        <translation>将 PADS PCB 网表转换为 Protel Autotrax 网表。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Ferrovane</source>
        <translation>关于 Ferrovane</translation>
    </message>
    <message>
        <source>Ferrovane&apos;s icon</source>
        <translation>Ferrovane 图标</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sorting the footprint list</source>
        <translation>正在排序封装列表</translation>
    </message>
    <message>
        <source>Write Components</source>
        <translation>写入元件</translation>
    </message>
    <message>
        <source>Write Nets</source>
        <translation>写入网络</translation>
    </message>
    <message>
        <source>Ferrovane netlist converter</source>
        <translation>Ferrovane 网表转换器</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>LIB files (*.lib)</source>
        <translation>LIB 文件 (*.lib)</translation>
    </message>
    <message>
        <source>Net lists (*.net)</source>
        <translation>网表 (*.net)</translation>
    </message>
    <message>
        <source>Choose source file</source>
        <translation>选择源文件</translation>
    </message>
    <message>
        <source>Net list files (*.net)</source>
        <translation>网表文件 (*.net)</translation>
    </message>
    <message>
        <source>Footprint maps (*.map)</source>
        <translation>封装映射文件 (*.map)</translation>
    </message>
    <message>
        <source>Choose Footprint Map</source>
        <translation>选择封装映射</translation>
    </message>
    <message>
        <source>Save Footprint Map</source>
        <translation>保存封装映射</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Read Library</source>
        <translation>读取库(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Process Netlist</source>
        <translation>处理网表(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clear Library</source>
        <translation>清除库(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View Library</source>
        <translation>查看库(&amp;V)</translation>
    </message>
    <message>
        <source>Read Footprint &amp;Map</source>
        <translation>读取封装映射(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Save Footprint Map</source>
        <translation>保存封装映射(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Choose Component library</source>
        <translation>选择元件库</translation>
    </message>
    <message>
        <source>Choose Source Net List</source>
        <translation>选择源网表</translation>
    </message>
    <message>
        <source>Choose Output Net List file</source>
        <translation>选择输出网表文件</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Footprints</source>
        <translation>封装列表</translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation>封装</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Only footprints with a &amp;pad for every pin</source>
        <translation>仅列出每个引脚都有焊盘的封装(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+P, from the footprint name: the list keeps only the footprints with a pad for every pin of the part</source>
        <translation>Alt+P，在封装名称框中即可使用：列表只保留为该元件每个引脚都提供焊盘的封装</translation>
    </message>
    <message>
        <source>&amp;Same for every part type</source>
        <translation>同一元件类型均用此封装(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S, from the footprint name: this answer is given to every later part of the part type</source>
        <translation>Alt+S，在封装名称框中即可使用：此答案将用于该元件类型的所有后续元件</translation>
    </message>
    <message>
        <source>Ferrovane - footprint selection</source>
        <translation>Ferrovane - 选择封装</translation>
    </message>
    <message>
        <source>&amp;Same for every %1</source>
        <extracomment>%1 is the part type, as the netlist names it (&quot;74LS161&quot;).</extracomment>
        <translation>所有 %1 均用此封装(&amp;S)</translation>
    </message>
    <message>
        <source>%1 is in no library read</source>
        <translation>已读取的库中没有 %1</translation>
    </message>
    <message>
        <source>The drawing of %1 could not be read</source>
        <translation>无法读取 %1 的图形</translation>
    </message>
    <message>
        <source>There is no drawing of %1: its library holds names only</source>
        <translation>%1 没有图形：其所在的库只含名称</translation>
    </message>
    <message>
        <source>%1 has a pad for every pin</source>
        <translation>%1 中每个引脚都有焊盘</translation>
    </message>
    <message>
        <source> Choose package for %1</source>
        <extracomment>The question above the footprint&apos;s name; %1 is the component&apos;s line of the netlist (&quot;U1 74LS00&quot;). The leading blank is the designed margin.</extracomment>
        <translation> 为 %1 选择封装</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Ferrovane netlist Converter.</source>
        <translation>Ferrovane 网表转换器。</translation>
    </message>
    <message>
        <source>This will convert a PADS PCB style netlist
to a Protel Autotrax style netlist.
You will be able to assign a footprint
from the Autotrax component library
for each component in the netlist.</source>
        <translation>本程序将 PADS PCB 格式的网表
转换为 Protel Autotrax 格式的网表。
您可以为网表中的每个元件
从 Autotrax 元件库中
指定一个封装。</translation>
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
        <translation>用法：
1) 读取库，通常为 TRAXSTD.LIB。
2) 若要在 Autotrax 网表中写入元件，
   请勾选“写入元件”。
3) 若要在 Autotrax 网表中包含网络，
   请勾选“写入网络”。
4) 处理网表。
5) 为每个元件从下拉列表中
   选择一个封装。
6) “保存封装映射”会保存所选的封装。
   下次运行前先“读取封装映射”，
   其中列出的元件将不再询问。</translation>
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
        <translation>在封装对话框中：
- 绘出所选的封装及其焊盘；
- 列出元件的引脚，并以红色标出
  封装中没有焊盘的引脚；
- Alt+P 只保留每个引脚都有焊盘
  的封装；
- Alt+S 将此答案用于同一元件类型
  的所有后续元件。
转换完成后，会有窗口列出警告；
按 Ctrl+C 可复制警告。</translation>
    </message>
    <message>
        <source>The manual tells the rest:</source>
        <translation>其余内容请参阅手册：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ferrovane help</source>
        <translation>Ferrovane 帮助</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
</context>
<context>
    <name>WarningWords</name>
    <message numerus="yes">
        <source>%Ln sections passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>跳过的段共 %Ln 个；另有 %1 个未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown</source>
        <translation>
            <numerusform>网络段之外的 *SIGNAL* 行共 %Ln 行；另有 %1 行未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln sources without sections in all; %1 more not shown</source>
        <translation>
            <numerusform>没有任何段的源网表共 %Ln 个；另有 %1 个未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pin lines outside a net, passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>网络之外被跳过的引脚行共 %Ln 行；另有 %1 行未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines with pin tokens without &quot;.&quot; in all; %1 more not shown</source>
        <translation>
            <numerusform>引脚标记不含 &quot;.&quot; 的行共 %Ln 行；另有 %1 行未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln designators given a second time in all; %1 more not shown</source>
        <translation>
            <numerusform>重复给出的位号共 %Ln 个；另有 %1 个未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components of pins missing from the parts section in all; %1 more not shown</source>
        <translation>
            <numerusform>引脚所属但元件段中没有的元件共 %Ln 个；另有 %1 个未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln nets without a name in all; %1 more not shown</source>
        <translation>
            <numerusform>没有名称的网络共 %Ln 个；另有 %1 个未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln decals holding a blank in all; %1 more not shown</source>
        <translation>
            <numerusform>含有空格的 Decal 共 %Ln 个；另有 %1 个未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components whose footprint no library read holds in all; %1 more not shown</source>
        <translation>
            <numerusform>封装不在已读取的库中的元件共 %Ln 个；另有 %1 个未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pins without a pad in their footprint in all; %1 more not shown</source>
        <translation>
            <numerusform>在其封装中没有焊盘的引脚共 %Ln 个；另有 %1 个未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems in all; %1 more not shown</source>
        <translation>
            <numerusform>问题共 %Ln 个；另有 %1 个未显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; opens a section that is not read here; its %Ln lines are passed over</source>
        <extracomment>%1 is the section&apos;s marker line (&quot;*ROUTE*&quot;); the count is of its lines.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; 开始的段在此不读取；已跳过其 %Ln 行</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: a net opens only in a nets section, after *NET* or *CONNECTION*</source>
        <translation>已跳过 &quot;%1&quot;：网络只能在网络段中、*NET* 或 *CONNECTION* 之后开始</translation>
    </message>
    <message>
        <source>no *PART*, *NET* or *CONNECTION* line; the target is empty</source>
        <translation>没有 *PART*、*NET* 或 *CONNECTION* 行；输出网表为空</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: pin lines are read only inside a net, after a *SIGNAL* line</source>
        <translation>已跳过 &quot;%1&quot;：引脚行只在网络内、*SIGNAL* 行之后读取</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a pin reference (component &quot;.&quot; pin); it is written as it is</source>
        <extracomment>%1 is the token, %2 the whole line.</extracomment>
        <translation>&quot;%2&quot; 中的 &quot;%1&quot; 不是引脚引用（元件 &quot;.&quot; 引脚）；按原样写入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the designator &quot;%2&quot; a second time (first on line %3); both components are written</source>
        <extracomment>%1 is the component line, %2 its designator, %3 the line it was first given on.</extracomment>
        <translation>&quot;%1&quot; 再次给出位号 &quot;%2&quot;（首次在第 %3 行）；两个元件都会写入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, which no parts section holds</source>
        <extracomment>%1 is the pin (&quot;U7.3&quot;), %2 its designator (&quot;U7&quot;).</extracomment>
        <translation>&quot;%1&quot; 是 &quot;%2&quot; 的引脚，但元件段中没有该元件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; opens a net without a name; it is written with an empty name</source>
        <translation>&quot;%1&quot; 开始一个没有名称的网络；以空名称写入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the decal &quot;%2&quot;, which holds a blank; its footprint is &quot;%3&quot;</source>
        <extracomment>%1 is the component line, %2 its decal, %3 the footprint taken from it.</extracomment>
        <translation>&quot;%1&quot; 的 Decal &quot;%2&quot; 含有空格；其封装取为 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given the footprint &quot;%2&quot;, which no library read holds</source>
        <extracomment>%1 is the component line, %2 the footprint.</extracomment>
        <translation>为 &quot;%1&quot; 指定的封装 &quot;%2&quot; 不在已读取的库中</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, whose footprint &quot;%3&quot; has no pad &quot;%4&quot;</source>
        <extracomment>%1 is the pin (&quot;U2.16&quot;), %2 its designator, %3 the footprint, %4 the pad (&quot;16&quot;).</extracomment>
        <translation>&quot;%1&quot; 是 &quot;%2&quot; 的引脚，但其封装 &quot;%3&quot; 中没有焊盘 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>a problem in the source</source>
        <translation>源网表中有问题</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; runs past the end of the file; it is listed without its drawing</source>
        <translation>封装 &quot;%1&quot; 超出文件末尾；列出时不带图形</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a pad without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <extracomment>%2 is the record&apos;s number in the file, %3 its type.</extracomment>
        <translation>封装 &quot;%1&quot; 中有焊盘缺少续接记录（记录 %2 的类型为 %3）；列出时不带图形</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a string without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <translation>封装 &quot;%1&quot; 中有字符串缺少续接记录（记录 %2 的类型为 %3）；列出时不带图形</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; holds a record of type %2 (record %3), which is no primitive; it is listed without its drawing</source>
        <translation>封装 &quot;%1&quot; 含有类型为 %2 的记录（记录 %3），它不是图元；列出时不带图形</translation>
    </message>
</context>
<context>
    <name>WarningsBox</name>
    <message numerus="yes">
        <source>

and %Ln more.</source>
        <translation>
            <numerusform>

另有 %Ln 条。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The source drew %Ln warnings:
</source>
        <translation>
            <numerusform>源网表产生了 %Ln 条警告：
</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>第 %1 行：</translation>
    </message>
    <message numerus="yes">
        <source>The library drew %Ln warnings:
</source>
        <translation>
            <numerusform>库产生了 %Ln 条警告：
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ferrovane::ui::FootprintView</name>
    <message>
        <source>No footprint named</source>
        <translation>未指定封装</translation>
    </message>
</context>
</TS>
