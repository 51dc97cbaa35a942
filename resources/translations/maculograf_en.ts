<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="cs_CZ">
<context>
    <name>date</name>
    <message>
        <source>leden</source>
        <translation>January</translation>
    </message>
    <message>
        <source>únor</source>
        <translation>February</translation>
    </message>
    <message>
        <source>březen</source>
        <translation>March</translation>
    </message>
    <message>
        <source>duben</source>
        <translation>April</translation>
    </message>
    <message>
        <source>květen</source>
        <translation>May</translation>
    </message>
    <message>
        <source>červen</source>
        <translation>June</translation>
    </message>
    <message>
        <source>červenec</source>
        <translation>July</translation>
    </message>
    <message>
        <source>srpen</source>
        <translation>August</translation>
    </message>
    <message>
        <source>zaří</source>
        <translation>September</translation>
    </message>
    <message>
        <source>říjen</source>
        <translation>October</translation>
    </message>
    <message>
        <source>listopad</source>
        <translation>November</translation>
    </message>
    <message>
        <source>prosinec</source>
        <translation>December</translation>
    </message>
    <message>
        <source>SEČ</source>
        <translation>CET</translation>
    </message>
    <message>
        <source>SELČ</source>
        <translation>CEST</translation>
    </message>
    <message>
        <source>%1.%2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1. %2. %3</source>
        <translation>%1/%2/%3</translation>
    </message>
</context>
<context>
    <name>dialog</name>
    <message>
        <source>O Programu</source>
        <translation>About the Program</translation>
    </message>
    <message>
        <source>MACULOGRAF
(program pro zpracování kreseb sluneční fotosféry)</source>
        <translation>MACULOGRAF
(a program for solar photosphere drawings)</translation>
    </message>
    <message>
        <source>Verze 4</source>
        <translation>Version 4</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Zadejte datum a čas pozorování</source>
        <translation>Enter the date and time of the observation</translation>
    </message>
    <message>
        <source>&amp;Zruš</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Měsíc</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Hodin</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Minut</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>R protokolu:</source>
        <translation>Protocol R:</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Pozorovatel:</source>
        <translation>Observer:</translation>
    </message>
    <message>
        <source>Pozorovací podmínky:</source>
        <translation>Seeing:</translation>
    </message>
    <message>
        <source>Obraz:</source>
        <translation>Image:</translation>
    </message>
    <message>
        <source>Časová zóna</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Potvrzení</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Chcete opravdu smazat tuto skvrnu?</source>
        <translation>Do you really want to delete this spot?</translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Zadej proměnné z ročenky</source>
        <translation>Enter the values from the almanac</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>P:</source>
        <translation>P:</translation>
    </message>
    <message>
        <source>stupňů</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Jazyk programu</source>
        <translation>Language of the Program</translation>
    </message>
    <message>
        <source>Jazyk:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Platí od příštího spuštění programu.</source>
        <translation>Takes effect at the next start of the program.</translation>
    </message>
    <message>
        <source>Zadejte souřadnice skvrny</source>
        <translation>Enter the coordinates of the spot</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>VZ:</source>
        <translation>VZ:</translation>
    </message>
    <message>
        <source>Číslo skvrny</source>
        <translation>Spot number</translation>
    </message>
    <message>
        <source>Počet skvrn ve skupině:</source>
        <translation>Spots in the group:</translation>
    </message>
    <message>
        <source>Z toho v centrální části disku:</source>
        <translation>Of these in the central part:</translation>
    </message>
    <message>
        <source>   0 Hodin SČ</source>
        <translation>   0 h UT</translation>
    </message>
    <message>
        <source>Podle prostředí (LANG)</source>
        <translation>As the locale says (LANG)</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nová data</source>
        <translation>&amp;New data</translation>
    </message>
    <message>
        <source>&amp;Otevření dat</source>
        <translation>&amp;Open data</translation>
    </message>
    <message>
        <source>&amp;Ulož data</source>
        <translation>&amp;Save data</translation>
    </message>
    <message>
        <source>Ulož &amp;jako..</source>
        <translation>Save &amp;as..</translation>
    </message>
    <message>
        <source>O &amp;programu</source>
        <translation>A&amp;bout</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>S&amp;kvrna</source>
        <translation>&amp;Spot</translation>
    </message>
    <message>
        <source>&amp;Zadej hodnoty</source>
        <translation>&amp;Enter values</translation>
    </message>
    <message>
        <source>&amp;Přidej skvrnu</source>
        <translation>&amp;Add spot</translation>
    </message>
    <message>
        <source>&amp;Smaž skvrnu</source>
        <translation>&amp;Delete spot</translation>
    </message>
    <message>
        <source>&amp;Další skvrna</source>
        <translation>&amp;Next spot</translation>
    </message>
    <message>
        <source>Př&amp;edchozí skvrna</source>
        <translation>&amp;Previous spot</translation>
    </message>
    <message>
        <source>S&amp;lunce</source>
        <translation>S&amp;un</translation>
    </message>
    <message>
        <source>&amp;Datum</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Iterace hodnot</source>
        <translation>&amp;Almanac values</translation>
    </message>
    <message>
        <source>&amp;Vyhodnotit kresbu</source>
        <translation>&amp;Evaluate drawing</translation>
    </message>
    <message>
        <source>&amp;Nové pozorování</source>
        <translation>&amp;New observation</translation>
    </message>
    <message>
        <source>&amp;Smaž pozorování</source>
        <translation>De&amp;lete observation</translation>
    </message>
    <message>
        <source>&amp;Předchozí pozorování</source>
        <translation>&amp;Previous observation</translation>
    </message>
    <message>
        <source>&amp;Další pozorování</source>
        <translation>Ne&amp;xt observation</translation>
    </message>
    <message>
        <source>&amp;Okno</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Dlaždice</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>&amp;Kaskáda</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Uspořádej</source>
        <translation>&amp;Arrange icons</translation>
    </message>
    <message>
        <source>Zavři &amp;okno</source>
        <translation>Cl&amp;ose window</translation>
    </message>
    <message>
        <source>&amp;Zavři všechny okna</source>
        <translation>Close a&amp;ll windows</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Pomoc!</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Ovládání</source>
        <translation>C&amp;ontrols</translation>
    </message>
    <message>
        <source>P&amp;oužítí nápovědy</source>
        <translation>&amp;Using help</translation>
    </message>
    <message>
        <source>&amp;Jazyk (Language)...</source>
        <translation>&amp;Language (Jazyk)...</translation>
    </message>
</context>
<context>
    <name>message</name>
    <message>
        <source>Soubor nebo složka neexistuje.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>Přístup byl odepřen.</source>
        <translation>Access was denied.</translation>
    </message>
    <message>
        <source>Na disku není dost místa.</source>
        <translation>There is not enough room on the disk.</translation>
    </message>
    <message>
        <source>Disk je určen jen pro čtení.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Zadaný název patří složce.</source>
        <translation>The name given is that of a folder.</translation>
    </message>
    <message>
        <source>Část cesty není složka.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Operace se nezdařila (chyba č. %1).</source>
        <translation>The operation failed (error %1).</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Data v okně %1 nejsou uložena. Chcete je uložit?</source>
        <translation>The data in the window %1 are not saved. Do you want to save them?</translation>
    </message>
    <message>
        <source>Smazat pozorování %1. %2. %3 %4:%5 UT?</source>
        <translation>Delete the observation of %1/%2/%3 %4:%5 UT?</translation>
    </message>
    <message>
        <source>Soubor %1 nelze uložit.
%2
Změny zůstávají neuložené.</source>
        <translation>The file %1 cannot be saved.
%2
The changes remain unsaved.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít.
%2</source>
        <translation>The file %1 cannot be opened.
%2</translation>
    </message>
    <message>
        <source>Soubor %1 je prázdný.</source>
        <translation>The file %1 is empty.</translation>
    </message>
    <message>
        <source>Soubor %1 je poškozen a neobsahuje žádné celé pozorování.</source>
        <translation>The file %1 is damaged and holds no whole observation.</translation>
    </message>
    <message>
        <source>Načteno bylo jen 1 nepoškozené pozorování.</source>
        <translation>Only 1 intact observation was read.</translation>
    </message>
    <message>
        <source>Načtena byla jen %1 nepoškozená pozorování.</source>
        <translation>Only %1 intact observations were read.</translation>
    </message>
    <message>
        <source>Načteno bylo jen %1 nepoškozených pozorování.</source>
        <translation>Only %1 intact observations were read.</translation>
    </message>
    <message>
        <source>Soubor %1 je poškozen.
%2
Uložte je prosím do souboru znovu.</source>
        <translation>The file %1 is damaged.
%2
Please save them to a file again.</translation>
    </message>
    <message>
        <source>Chcete ztratit data?</source>
        <translation>Do you want to lose the data?</translation>
    </message>
    <message>
        <source>Smazání pozorování</source>
        <translation>Deleting an observation</translation>
    </message>
    <message>
        <source>Vyhodnocení kresby</source>
        <translation>Evaluation of the drawing</translation>
    </message>
    <message>
        <source>Otevření dat</source>
        <translation>Open data</translation>
    </message>
    <message>
        <source>Uložení dat</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>MACULOGRAF - data(*.zor)</source>
        <translation>MACULOGRAF - data(*.zor)</translation>
    </message>
    <message>
        <source>Všechny soubory(*.*)</source>
        <translation>All files(*.*)</translation>
    </message>
    <message>
        <source>Soubor již existuje! Chcete jej přepsat?</source>
        <translation>The file exists already! Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Varování! Přepsat soubor?</source>
        <translation>Warning! Overwrite the file?</translation>
    </message>
    <message>
        <source>Chyba! Data nejsou uložena.</source>
        <translation>Error! The data are not saved.</translation>
    </message>
    <message>
        <source>Chyba! Data nelze otevřít.</source>
        <translation>Error! The data cannot be opened.</translation>
    </message>
    <message>
        <source>Varování! Poškozený soubor.</source>
        <translation>Warning! A damaged file.</translation>
    </message>
    <message>
        <source>Seznam pozorovatelů nelze přečíst:
%1

V seznamu bude jen pozorovatel „%2“.</source>
        <translation>The list of observers cannot be read:
%1

The list will hold the observer “%2” only.</translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>číslo</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>Protokol pro kresbu sluneční fotosféry</source>
        <translation>Protocol for a drawing of the solar photosphere</translation>
    </message>
    <message>
        <source>Datum: %1    Čas: %2 UT</source>
        <translation>Date: %1    Time: %2 UT</translation>
    </message>
    <message>
        <source>otočka %1</source>
        <translation>rotation %1</translation>
    </message>
    <message>
        <source>Poloměr %1 cm</source>
        <translation>Radius %1 cm</translation>
    </message>
    <message>
        <source>síť po %1°</source>
        <translation>grid every %1°</translation>
    </message>
    <message>
        <source>    Pozorovatel: ____________________    Seeing: ___    Kvalita: ___</source>
        <translation>    Observer: ____________________    Seeing: ___    Quality: ___</translation>
    </message>
    <message>
        <source>skvrn</source>
        <translation>spots</translation>
    </message>
    <message>
        <source>ve středu</source>
        <translation>central</translation>
    </message>
    <message>
        <source>Bez názvu %1</source>
        <translation>Untitled %1</translation>
    </message>
    <message>
        <source>Nápověda Maculograf</source>
        <translation>Maculograf Help</translation>
    </message>
    <message>
        <source>&amp;Obsah</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vpřed</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Za&amp;vřít</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Nápověda Maculograf – %1</source>
        <translation>Maculograf Help – %1</translation>
    </message>
    <message>
        <source>Pozorování %1 z %2</source>
        <translation>Observation %1 of %2</translation>
    </message>
    <message>
        <source>Otevření souboru</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>Uložení souboru</source>
        <translation>Save the file</translation>
    </message>
    <message>
        <source>: měsíční průměr %1 = %2</source>
        <translation>: monthly mean %1 = %2</translation>
    </message>
    <message>
        <source>: vyhlazený průměr %1 = %2</source>
        <translation>: smoothed mean %1 = %2</translation>
    </message>
    <message>
        <source>: skupina %1, b = %2°</source>
        <translation>: group %1, b = %2°</translation>
    </message>
    <message>
        <source>Relativní čísla</source>
        <translation>Relative numbers</translation>
    </message>
    <message>
        <source>Motýlkový diagram</source>
        <translation>Butterfly diagram</translation>
    </message>
    <message>
        <source>Asymetrie polokoulí</source>
        <translation>Hemispheric asymmetry</translation>
    </message>
    <message>
        <source>pozorovatel neuveden</source>
        <translation>observer not named</translation>
    </message>
    <message>
        <source> a další (%1)</source>
        <translation> and others (%1)</translation>
    </message>
    <message>
        <source>, pozorovacích dní: %1</source>
        <translation>, days observed: %1</translation>
    </message>
    <message>
        <source>denní hodnoty</source>
        <translation>daily values</translation>
    </message>
    <message>
        <source>měsíční průměr</source>
        <translation>monthly mean</translation>
    </message>
    <message>
        <source>vyhlazený průměr (13 měsíců)</source>
        <translation>smoothed mean (13 months)</translation>
    </message>
    <message>
        <source>severní polokoule</source>
        <translation>northern hemisphere</translation>
    </message>
    <message>
        <source>jižní polokoule</source>
        <translation>southern hemisphere</translation>
    </message>
    <message>
        <source>převaha severu</source>
        <translation>north ahead</translation>
    </message>
    <message>
        <source>převaha jihu</source>
        <translation>south ahead</translation>
    </message>
    <message>
        <source>heliografická šířka b</source>
        <translation>heliographic latitude b</translation>
    </message>
    <message>
        <source>rok</source>
        <translation>year</translation>
    </message>
    <message>
        <source>měsíc a rok</source>
        <translation>month and year</translation>
    </message>
</context>
</TS>
