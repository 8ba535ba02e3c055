<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Netlist converter</source>
        <translation>Конвертер списков цепей</translation>
    </message>
    <message>
        <source>Convert PADS PCB netlists into Protel Autotrax netlists</source>
        <translation>Преобразование списков цепей PADS PCB в списки цепей Protel Autotrax</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Недопустимое числовое значение</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>The output net list is the source net list; choose another file</source>
        <translation>Выходной список цепей совпадает с исходным; выберите другой файл</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a message ended with a full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) has a name length of %3, not 1 to 12; the library is damaged</source>
        <extracomment>%1 is the footprint, %2 its slot in the index (1 to 200), %3 the length.</extracomment>
        <translation>посадочное место &quot;%1&quot; (ячейка индекса %2) имеет длину имени %3 вместо 1–12; библиотека повреждена</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, inside the index; the library is damaged</source>
        <translation>посадочное место &quot;%1&quot; (ячейка индекса %2) начинается с записи %3, внутри индекса; библиотека повреждена</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; (index slot %2) begins at record %3, past the end of the file; the library is damaged</source>
        <translation>посадочное место &quot;%1&quot; (ячейка индекса %2) начинается с записи %3, за концом файла; библиотека повреждена</translation>
    </message>
    <message>
        <source>holds more than %1 records without its last one; no footprint library is that large</source>
        <translation>содержит более %1 записей, но завершающей записи нет; таких больших библиотек посадочных мест не бывает</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no footprint</source>
        <translation>для &quot;%1&quot; не указано посадочное место</translation>
    </message>
    <message>
        <source>The line is longer than 64 MiB, which no text netlist holds</source>
        <translation>Строка длиннее 64 МиБ, а таких строк не бывает в текстовых списках цепей</translation>
    </message>
</context>
<context>
    <name>FootprintComboBox</name>
    <message>
        <source>Opens or closes the list</source>
        <translation>Открывает или закрывает список</translation>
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
        <translation>Контактных площадок нет.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads, without designators.</source>
        <translation>
            <numerusform>%Ln контактная площадка, без номера.</numerusform>
            <numerusform>%Ln контактные площадки, без номеров.</numerusform>
            <numerusform>%Ln контактных площадок, без номеров.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1.</source>
        <translation>
            <numerusform>%Ln контактная площадка: %1.</numerusform>
            <numerusform>%Ln контактные площадки: %1.</numerusform>
            <numerusform>%Ln контактных площадок: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pads: %1, and %2 without a designator.</source>
        <extracomment>%1 lists the pads&apos; designators; %2 counts the pads without one.</extracomment>
        <translation>
            <numerusform>%Ln контактная площадка: %1 и ещё %2 без номера.</numerusform>
            <numerusform>%Ln контактные площадки: %1 и ещё %2 без номера.</numerusform>
            <numerusform>%Ln контактных площадок: %1 и ещё %2 без номера.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is drawn.</source>
        <translation>Изображение пустое.</translation>
    </message>
    <message>
        <source>Size %1 by %2 mm, %3 by %4 mil.</source>
        <translation>Размер %1 на %2 mm, %3 на %4 mil.</translation>
    </message>
    <message>
        <source>The part uses no pins in the nets.</source>
        <translation>Компонент не использует выводов в цепях.</translation>
    </message>
    <message numerus="yes">
        <source>The part&apos;s pins use pads %1.</source>
        <extracomment>%1 lists the pads; the count says whether it is one pad or more.</extracomment>
        <translation>
            <numerusform>Контактные площадки, занятые выводами компонента: %1.</numerusform>
            <numerusform>Контактные площадки, занятые выводами компонента: %1.</numerusform>
            <numerusform>Контактные площадки, занятые выводами компонента: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No pad for pins %1.</source>
        <extracomment>%1 lists the pins; the count says whether it is one pin or more.</extracomment>
        <translation>
            <numerusform>Выводы без контактных площадок: %1.</numerusform>
            <numerusform>Выводы без контактных площадок: %1.</numerusform>
            <numerusform>Выводы без контактных площадок: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinSummary</name>
    <message>
        <source>%1 uses no pins in the nets</source>
        <translation>%1 не использует выводов в цепях</translation>
    </message>
    <message numerus="yes">
        <source>%1 uses %Ln pins: %2</source>
        <extracomment>%1 is the designator (&quot;U2&quot;), %2 the list of its pins (&quot;1-7, 9&quot;).</extracomment>
        <translation>
            <numerusform>%1 использует %Ln вывод: %2</numerusform>
            <numerusform>%1 использует %Ln вывода: %2</numerusform>
            <numerusform>%1 использует %Ln выводов: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no pad for pins %1 in %2</source>
        <extracomment>%1 lists the pins, %2 is the footprint&apos;s name.</extracomment>
        <translation>
            <numerusform>выводы без контактных площадок в %2: %1</numerusform>
            <numerusform>выводы без контактных площадок в %2: %1</numerusform>
            <numerusform>выводы без контактных площадок в %2: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Ferrovane Autotrax Netlist Converter</source>
        <translation>Ferrovane — конвертер списков цепей Autotrax</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 the Ferrovane developers</source>
        <translation>Copyright © 2026 разработчики Ferrovane</translation>
    </message>
    <message>
        <source>Converts PADS PCB netlists into Protel Autotrax netlists.</source>
        <translation>Преобразует списки цепей PADS PCB в списки цепей Protel Autotrax.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Ferrovane</source>
        <translation>О программе Ferrovane</translation>
    </message>
    <message>
        <source>Ferrovane&apos;s icon</source>
        <translation>Значок Ferrovane</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sorting the footprint list</source>
        <translation>Сортировка списка посадочных мест</translation>
    </message>
    <message>
        <source>Write Components</source>
        <translation>Записать компоненты</translation>
    </message>
    <message>
        <source>Write Nets</source>
        <translation>Записать цепи</translation>
    </message>
    <message>
        <source>Ferrovane netlist converter</source>
        <translation>Ferrovane — конвертер списков цепей</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>LIB files (*.lib)</source>
        <translation>Файлы LIB (*.lib)</translation>
    </message>
    <message>
        <source>Net lists (*.net)</source>
        <translation>Списки цепей (*.net)</translation>
    </message>
    <message>
        <source>Choose source file</source>
        <translation>Выбор исходного файла</translation>
    </message>
    <message>
        <source>Net list files (*.net)</source>
        <translation>Файлы списков цепей (*.net)</translation>
    </message>
    <message>
        <source>Footprint maps (*.map)</source>
        <translation>Карты посадочных мест (*.map)</translation>
    </message>
    <message>
        <source>Choose Footprint Map</source>
        <translation>Выбор карты посадочных мест</translation>
    </message>
    <message>
        <source>Save Footprint Map</source>
        <translation>Сохранение карты посадочных мест</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Read Library</source>
        <translation>&amp;Загрузить библиотеку</translation>
    </message>
    <message>
        <source>&amp;Process Netlist</source>
        <translation>&amp;Обработать список цепей</translation>
    </message>
    <message>
        <source>&amp;Clear Library</source>
        <translation>О&amp;чистить библиотеку</translation>
    </message>
    <message>
        <source>&amp;View Library</source>
        <translation>&amp;Просмотреть библиотеку</translation>
    </message>
    <message>
        <source>Read Footprint &amp;Map</source>
        <translation>Загрузить &amp;карту посадочных мест</translation>
    </message>
    <message>
        <source>&amp;Save Footprint Map</source>
        <translation>&amp;Сохранить карту посадочных мест</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <translation>&amp;Просмотр справки</translation>
    </message>
    <message>
        <source>Choose Component library</source>
        <translation>Выбор библиотеки компонентов</translation>
    </message>
    <message>
        <source>Choose Source Net List</source>
        <translation>Выбор исходного списка цепей</translation>
    </message>
    <message>
        <source>Choose Output Net List file</source>
        <translation>Выбор файла выходного списка цепей</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Footprints</source>
        <translation>Посадочные места</translation>
    </message>
    <message>
        <source>Footprint</source>
        <translation>Посадочное место</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Only footprints with a &amp;pad for every pin</source>
        <translation>Только посадочные места с &amp;площадками под все выводы</translation>
    </message>
    <message>
        <source>Alt+P, from the footprint name: the list keeps only the footprints with a pad for every pin of the part</source>
        <translation>Alt+П из поля имени посадочного места: в списке остаются только посадочные места с контактной площадкой для каждого вывода компонента</translation>
    </message>
    <message>
        <source>&amp;Same for every part type</source>
        <translation>&amp;То же для всех компонентов этого типа</translation>
    </message>
    <message>
        <source>Alt+S, from the footprint name: this answer is given to every later part of the part type</source>
        <translation>Alt+Т из поля имени посадочного места: этот ответ получат все следующие компоненты того же типа</translation>
    </message>
    <message>
        <source>Ferrovane - footprint selection</source>
        <translation>Ferrovane — выбор посадочного места</translation>
    </message>
    <message>
        <source>&amp;Same for every %1</source>
        <extracomment>%1 is the part type, as the netlist names it (&quot;74LS161&quot;).</extracomment>
        <translation>&amp;То же для всех %1</translation>
    </message>
    <message>
        <source>%1 is in no library read</source>
        <translation>%1 нет ни в одной загруженной библиотеке</translation>
    </message>
    <message>
        <source>The drawing of %1 could not be read</source>
        <translation>Не удалось прочитать изображение %1</translation>
    </message>
    <message>
        <source>There is no drawing of %1: its library holds names only</source>
        <translation>Изображения %1 нет: в его библиотеке только имена</translation>
    </message>
    <message>
        <source>%1 has a pad for every pin</source>
        <translation>У %1 есть контактная площадка для каждого вывода</translation>
    </message>
    <message>
        <source> Choose package for %1</source>
        <extracomment>The question above the footprint&apos;s name; %1 is the component&apos;s line of the netlist (&quot;U1 74LS00&quot;). The leading blank is the designed margin.</extracomment>
        <translation> Выберите посадочное место для %1</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Ferrovane netlist Converter.</source>
        <translation>Ferrovane — конвертер списков цепей.</translation>
    </message>
    <message>
        <source>This will convert a PADS PCB style netlist
to a Protel Autotrax style netlist.
You will be able to assign a footprint
from the Autotrax component library
for each component in the netlist.</source>
        <translation>Программа преобразует список цепей
формата PADS PCB в список цепей
формата Protel Autotrax. Каждому
компоненту списка цепей можно
назначить посадочное место из
библиотеки компонентов Autotrax.</translation>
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
        <translation>Порядок работы:
1) загрузите библиотеку, обычно
   TRAXSTD.LIB;
2) если нужны компоненты в списке
   цепей Autotrax, отметьте
   «Записать компоненты»;
3) если нужны цепи в списке цепей
   Autotrax, отметьте «Записать
   цепи»;
4) обработайте список цепей;
5) для каждого компонента выберите
   посадочное место в
   раскрывающемся списке;
6) «Сохранить карту посадочных
   мест» запоминает выбранные
   посадочные места. Если перед
   следующим запуском выполнить
   «Загрузить карту посадочных
   мест», названные в ней
   компоненты больше не
   запрашиваются.</translation>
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
        <translation>В окне выбора посадочного места:
- названное посадочное место
  рисуется с контактными
  площадками;
- перечисляются выводы компонента,
  а те, для которых в посадочном
  месте нет контактной площадки,
  выделены красным;
- Alt+П оставляет только
  посадочные места с контактной
  площадкой для каждого вывода;
- Alt+Т даёт тот же ответ всем
  следующим компонентам того же
  типа.
После преобразования окно
показывает список предупреждений;
Ctrl+C копирует их.</translation>
    </message>
    <message>
        <source>The manual tells the rest:</source>
        <translation>Подробности — в руководстве:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ferrovane help</source>
        <translation>Справка Ferrovane</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
</context>
<context>
    <name>WarningWords</name>
    <message numerus="yes">
        <source>%Ln sections passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>всего пропущена %Ln секция; из них не показано: %1</numerusform>
            <numerusform>всего пропущены %Ln секции; из них не показано: %1</numerusform>
            <numerusform>всего пропущено %Ln секций; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln строка *SIGNAL* вне секции цепей; из них не показано: %1</numerusform>
            <numerusform>всего %Ln строки *SIGNAL* вне секции цепей; из них не показано: %1</numerusform>
            <numerusform>всего %Ln строк *SIGNAL* вне секции цепей; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln sources without sections in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln исходный список цепей без секций; из них не показано: %1</numerusform>
            <numerusform>всего %Ln исходных списка цепей без секций; из них не показано: %1</numerusform>
            <numerusform>всего %Ln исходных списков цепей без секций; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pin lines outside a net, passed over in all; %1 more not shown</source>
        <translation>
            <numerusform>всего пропущена %Ln строка выводов вне цепи; из них не показано: %1</numerusform>
            <numerusform>всего пропущены %Ln строки выводов вне цепи; из них не показано: %1</numerusform>
            <numerusform>всего пропущено %Ln строк выводов вне цепи; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines with pin tokens without &quot;.&quot; in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln строка со ссылками на выводы без &quot;.&quot;; из них не показано: %1</numerusform>
            <numerusform>всего %Ln строки со ссылками на выводы без &quot;.&quot;; из них не показано: %1</numerusform>
            <numerusform>всего %Ln строк со ссылками на выводы без &quot;.&quot;; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln designators given a second time in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln обозначение задано повторно; из них не показано: %1</numerusform>
            <numerusform>всего %Ln обозначения заданы повторно; из них не показано: %1</numerusform>
            <numerusform>всего %Ln обозначений задано повторно; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components of pins missing from the parts section in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln компонент из ссылок на выводы отсутствует в секции компонентов; из них не показано: %1</numerusform>
            <numerusform>всего %Ln компонента из ссылок на выводы отсутствуют в секции компонентов; из них не показано: %1</numerusform>
            <numerusform>всего %Ln компонентов из ссылок на выводы отсутствуют в секции компонентов; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln nets without a name in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln цепь без имени; из них не показано: %1</numerusform>
            <numerusform>всего %Ln цепи без имени; из них не показано: %1</numerusform>
            <numerusform>всего %Ln цепей без имени; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln decals holding a blank in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln декаль с пробелом; из них не показано: %1</numerusform>
            <numerusform>всего %Ln декали с пробелом; из них не показано: %1</numerusform>
            <numerusform>всего %Ln декалей с пробелом; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln components whose footprint no library read holds in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln компонент с посадочным местом, которого нет ни в одной загруженной библиотеке; из них не показано: %1</numerusform>
            <numerusform>всего %Ln компонента с посадочными местами, которых нет ни в одной загруженной библиотеке; из них не показано: %1</numerusform>
            <numerusform>всего %Ln компонентов с посадочными местами, которых нет ни в одной загруженной библиотеке; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pins without a pad in their footprint in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln вывод без контактной площадки в посадочном месте; из них не показано: %1</numerusform>
            <numerusform>всего %Ln вывода без контактной площадки в посадочном месте; из них не показано: %1</numerusform>
            <numerusform>всего %Ln выводов без контактной площадки в посадочном месте; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems in all; %1 more not shown</source>
        <translation>
            <numerusform>всего %Ln проблема; из них не показано: %1</numerusform>
            <numerusform>всего %Ln проблемы; из них не показано: %1</numerusform>
            <numerusform>всего %Ln проблем; из них не показано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; opens a section that is not read here; its %Ln lines are passed over</source>
        <extracomment>%1 is the section&apos;s marker line (&quot;*ROUTE*&quot;); the count is of its lines.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; начинает секцию, которая здесь не читается; её %Ln строка пропущена</numerusform>
            <numerusform>&quot;%1&quot; начинает секцию, которая здесь не читается; её %Ln строки пропущены</numerusform>
            <numerusform>&quot;%1&quot; начинает секцию, которая здесь не читается; её %Ln строк пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: a net opens only in a nets section, after *NET* or *CONNECTION*</source>
        <translation>пропущено &quot;%1&quot;: цепь может начинаться только в секции цепей, после *NET* или *CONNECTION*</translation>
    </message>
    <message>
        <source>no *PART*, *NET* or *CONNECTION* line; the target is empty</source>
        <translation>нет ни одной строки *PART*, *NET* или *CONNECTION*; выходной список цепей пуст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is passed over: pin lines are read only inside a net, after a *SIGNAL* line</source>
        <translation>пропущено &quot;%1&quot;: строки выводов читаются только внутри цепи, после строки *SIGNAL*</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a pin reference (component &quot;.&quot; pin); it is written as it is</source>
        <extracomment>%1 is the token, %2 the whole line.</extracomment>
        <translation>&quot;%1&quot; в &quot;%2&quot; — не ссылка на вывод (компонент &quot;.&quot; вывод); записано как есть</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the designator &quot;%2&quot; a second time (first on line %3); both components are written</source>
        <extracomment>%1 is the component line, %2 its designator, %3 the line it was first given on.</extracomment>
        <translation>&quot;%1&quot; повторно задаёт обозначение &quot;%2&quot; (впервые — в строке %3); записаны оба компонента</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, which no parts section holds</source>
        <extracomment>%1 is the pin (&quot;U7.3&quot;), %2 its designator (&quot;U7&quot;).</extracomment>
        <translation>&quot;%1&quot; — вывод компонента &quot;%2&quot;, которого нет ни в одной секции компонентов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; opens a net without a name; it is written with an empty name</source>
        <translation>&quot;%1&quot; начинает цепь без имени; она записана с пустым именем</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the decal &quot;%2&quot;, which holds a blank; its footprint is &quot;%3&quot;</source>
        <extracomment>%1 is the component line, %2 its decal, %3 the footprint taken from it.</extracomment>
        <translation>у &quot;%1&quot; декаль &quot;%2&quot; содержит пробел; посадочное место — &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given the footprint &quot;%2&quot;, which no library read holds</source>
        <extracomment>%1 is the component line, %2 the footprint.</extracomment>
        <translation>компоненту &quot;%1&quot; назначено посадочное место &quot;%2&quot;, которого нет ни в одной загруженной библиотеке</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a pin of &quot;%2&quot;, whose footprint &quot;%3&quot; has no pad &quot;%4&quot;</source>
        <extracomment>%1 is the pin (&quot;U2.16&quot;), %2 its designator, %3 the footprint, %4 the pad (&quot;16&quot;).</extracomment>
        <translation>&quot;%1&quot; — вывод компонента &quot;%2&quot;, но в его посадочном месте &quot;%3&quot; нет контактной площадки &quot;%4&quot;</translation>
    </message>
    <message>
        <source>a problem in the source</source>
        <translation>проблема в исходном списке цепей</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; runs past the end of the file; it is listed without its drawing</source>
        <translation>посадочное место &quot;%1&quot; выходит за конец файла; оно внесено в список без изображения</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a pad without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <extracomment>%2 is the record&apos;s number in the file, %3 its type.</extracomment>
        <translation>у посадочного места &quot;%1&quot; контактная площадка без записи продолжения (запись %2 имеет тип %3); оно внесено в список без изображения</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; has a string without its continuation record (record %2 is of type %3); it is listed without its drawing</source>
        <translation>у посадочного места &quot;%1&quot; надпись без записи продолжения (запись %2 имеет тип %3); оно внесено в список без изображения</translation>
    </message>
    <message>
        <source>footprint &quot;%1&quot; holds a record of type %2 (record %3), which is no primitive; it is listed without its drawing</source>
        <translation>посадочное место &quot;%1&quot; содержит запись типа %2 (запись %3), которая не является примитивом; оно внесено в список без изображения</translation>
    </message>
</context>
<context>
    <name>WarningsBox</name>
    <message numerus="yes">
        <source>

and %Ln more.</source>
        <translation>
            <numerusform>

и ещё %Ln.</numerusform>
            <numerusform>

и ещё %Ln.</numerusform>
            <numerusform>

и ещё %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The source drew %Ln warnings:
</source>
        <translation>
            <numerusform>При чтении исходного списка цепей получено %Ln предупреждение:
</numerusform>
            <numerusform>При чтении исходного списка цепей получено %Ln предупреждения:
</numerusform>
            <numerusform>При чтении исходного списка цепей получено %Ln предупреждений:
</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>строка %1: </translation>
    </message>
    <message numerus="yes">
        <source>The library drew %Ln warnings:
</source>
        <translation>
            <numerusform>При чтении библиотеки получено %Ln предупреждение:
</numerusform>
            <numerusform>При чтении библиотеки получено %Ln предупреждения:
</numerusform>
            <numerusform>При чтении библиотеки получено %Ln предупреждений:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ferrovane::ui::FootprintView</name>
    <message>
        <source>No footprint named</source>
        <translation>Посадочное место не указано</translation>
    </message>
</context>
</TS>
