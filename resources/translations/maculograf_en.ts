<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="cs_CZ">
<context>
    <name>dialog</name>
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
    <message>
        <source>Kódy pozorovatele</source>
        <translation>Observer Codes</translation>
    </message>
    <message>
        <source>Kód pozorovatele &amp;AAVSO:</source>
        <translation>&amp;AAVSO observer code:</translation>
    </message>
    <message>
        <source>Číslo &amp;stanice (síť CZ–SK–PL):</source>
        <translation>&amp;Station number (CZ–SK–PL):</translation>
    </message>
    <message>
        <source>&amp;Jméno pro sítě:</source>
        <translation>&amp;Name for the networks:</translation>
    </message>
    <message>
        <source>Pozorovatelé</source>
        <translation>Observers</translation>
    </message>
    <message>
        <source>&amp;Pozorovatel:</source>
        <translation>&amp;Observer:</translation>
    </message>
    <message>
        <source>&amp;Kód:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>&amp;Jméno:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Př&amp;idej</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Změň</source>
        <translation>C&amp;hange</translation>
    </message>
    <message>
        <source>&amp;Odeber</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zruš</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Měsíční přehled</source>
        <translation>Monthly Summary</translation>
    </message>
    <message>
        <source>&amp;Měsíc:</source>
        <translation>&amp;Month:</translation>
    </message>
    <message>
        <source>Kontroly:</source>
        <translation>Checks:</translation>
    </message>
    <message>
        <source>&amp;Formát:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Exportovat…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>&amp;Kódy pozorovatele…</source>
        <translation>Observer &amp;codes…</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Protokol pro kresbu</source>
        <translation>Protocol Sheet</translation>
    </message>
    <message>
        <source>Síť po:</source>
        <translation>Grid every:</translation>
    </message>
    <message>
        <source>stupních (0: bez sítě)</source>
        <translation>degrees (0: no grid)</translation>
    </message>
    <message>
        <source>Papír:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>L musí být číslo ve stupních.</source>
        <translation>L must be a number of degrees.</translation>
    </message>
    <message>
        <source>B musí být číslo ve stupních.</source>
        <translation>B must be a number of degrees.</translation>
    </message>
    <message>
        <source>B musí být -7.3 až 7.3 stupně.</source>
        <translation>B must be -7.3 to 7.3 degrees.</translation>
    </message>
    <message>
        <source>P musí být číslo ve stupních.</source>
        <translation>P must be a number of degrees.</translation>
    </message>
    <message>
        <source>Jméno pozorovatele má znak, který nelze uložit.</source>
        <translation>The observer&apos;s name has a character that cannot be saved.</translation>
    </message>
    <message>
        <source>Vyberte měsíc.</source>
        <translation>Choose a month.</translation>
    </message>
    <message>
        <source>Vyberte časovou zónu.</source>
        <translation>Choose a time zone.</translation>
    </message>
    <message>
        <source>Den musí být 1 až %1.</source>
        <translation>The day must be 1 to %1.</translation>
    </message>
    <message>
        <source>R protokolu musí být číslo větší než 0.</source>
        <translation>The protocol R must be a number above 0.</translation>
    </message>
    <message>
        <source>Rok musí být celé číslo 0 až 65535.</source>
        <translation>The year must be a whole number 0 to 65535.</translation>
    </message>
    <message>
        <source>Únor roku %1 má jen 28 dní.</source>
        <translation>February %1 has 28 days only.</translation>
    </message>
    <message>
        <source>Podmínky musí být 1 až 5, nebo 255 (neuvedeno).</source>
        <translation>Seeing must be 1 to 5, or 255 (not stated).</translation>
    </message>
    <message>
        <source>Obraz musí být 1 až 5, nebo 255 (neuvedeno).</source>
        <translation>Image must be 1 to 5, or 255 (not stated).</translation>
    </message>
    <message>
        <source>Hodina musí být 0 až 23.</source>
        <translation>The hour must be 0 to 23.</translation>
    </message>
    <message>
        <source>Minuta musí být 0 až 59.</source>
        <translation>The minute must be 0 to 59.</translation>
    </message>
    <message>
        <source>%1 den</source>
        <translation>%1 day</translation>
    </message>
    <message>
        <source>%1 dny</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1 dnů</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>Hlášení AAVSO potřebuje kód pozorovatele AAVSO.</source>
        <translation>The AAVSO report needs the AAVSO observer code.</translation>
    </message>
    <message>
        <source>Protokol sítě CZ–SK–PL potřebuje číslo stanice.</source>
        <translation>The CZ–SK–PL network protocol needs the station number.</translation>
    </message>
    <message>
        <source>Přehled jako text (.txt)</source>
        <translation>Summary as text (.txt)</translation>
    </message>
    <message>
        <source>Přehled jako CSV (.csv)</source>
        <translation>Summary as CSV (.csv)</translation>
    </message>
    <message>
        <source>Hlášení AAVSO (.RAW)</source>
        <translation>AAVSO report (.RAW)</translation>
    </message>
    <message>
        <source>Protokol sítě CZ–SK–PL (.xlsx)</source>
        <translation>CZ–SK–PL network protocol (.xlsx)</translation>
    </message>
    <message>
        <source>List BAA (.csv)</source>
        <translation>BAA sheet (.csv)</translation>
    </message>
    <message>
        <source>List BAA (.xlsx)</source>
        <translation>BAA sheet (.xlsx)</translation>
    </message>
    <message>
        <source>V otevřených řadách není pozorování s platným datem.</source>
        <translation>The open series hold no observation with a valid date.</translation>
    </message>
    <message>
        <source>Žádná upozornění.</source>
        <translation>No warnings.</translation>
    </message>
    <message>
        <source>Kontroly (upozornění: %1):</source>
        <translation>Checks (warnings: %1):</translation>
    </message>
    <message>
        <source>Uloženo (%1): %2</source>
        <translation>Saved (%1): %2</translation>
    </message>
    <message>
        <source>Q musí být -360 až 360 stupňů.</source>
        <translation>Q must be -360 to 360 degrees.</translation>
    </message>
    <message>
        <source>Číslo skvrny musí být 0 až 255.</source>
        <translation>The spot number must be 0 to 255.</translation>
    </message>
    <message>
        <source>Skupina musí mít 1 až %1 skvrn.</source>
        <translation>A group must have 1 to %1 spots.</translation>
    </message>
    <message>
        <source>V centru může být 0 až %1 skvrn.</source>
        <translation>The centre may hold 0 to %1 spots.</translation>
    </message>
    <message>
        <source>VZ musí být 0 až %1 cm.</source>
        <translation>VZ must be 0 to %1 cm.</translation>
    </message>
    <message>
        <source>Na papír %1 se vejde poloměr nejvýše %2 cm.</source>
        <translation>The largest radius that fits on %1 is %2 cm.</translation>
    </message>
    <message>
        <source>Síť musí být po 0 až %1 stupních.</source>
        <translation>The grid step must be 0 to %1 degrees.</translation>
    </message>
    <message>
        <source>Srovnání s mezinárodním číslem</source>
        <translation>Comparison with the international number</translation>
    </message>
    <message>
        <source>Referenční soubor:</source>
        <translation>Reference file:</translation>
    </message>
    <message>
        <source>&amp;Jiný soubor…</source>
        <translation>&amp;Another file…</translation>
    </message>
    <message>
        <source>Referenční soubor %1 nelze přečíst.</source>
        <translation>The reference file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Referenční soubor %1 je větší než kterýkoli soubor denních relativních čísel (64 MB).</source>
        <translation>The reference file %1 is larger than any file of daily sunspot numbers (64 MB).</translation>
    </message>
    <message>
        <source>Referenční soubor %1 neobsahuje žádnou denní hodnotu.</source>
        <translation>The reference file %1 holds no daily value.</translation>
    </message>
    <message>
        <source>Řádek %1 referenčního souboru %2 není řádkem denního mezinárodního relativního čísla (rok;měsíc;den;datum v letech;číslo;odchylka;počet pozorování;definitivní).</source>
        <translation>Line %1 of the reference file %2 is not a line of the daily international sunspot number (year;month;day;decimal date;number;deviation;observations;definitive).</translation>
    </message>
    <message>
        <source>Referenční soubor %1 nemá s pozorováními od %2 do %3 společný den.</source>
        <translation>The reference file %1 has no day in common with the observations from %2 to %3.</translation>
    </message>
    <message>
        <source>Kód pozorovatele AAVSO musí mít 1 až %1 písmen a číslic.</source>
        <translation>The AAVSO observer code must have 1 to %1 letters and digits.</translation>
    </message>
    <message>
        <source>Číslo stanice musí mít 1 až %1 písmen a číslic.</source>
        <translation>The station number must have 1 to %1 letters and digits.</translation>
    </message>
    <message>
        <source>Kód pozorovatele AAVSO má 1 až %1 písmen a číslic (bez diakritiky).</source>
        <translation>The AAVSO observer code has 1 to %1 letters and digits (no accents).</translation>
    </message>
    <message>
        <source>Číslo stanice má 1 až %1 písmen a číslic (bez diakritiky).</source>
        <translation>The station number has 1 to %1 letters and digits (no accents).</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About the Program</translation>
    </message>
    <message>
        <source>Chcete opravdu smazat skupinu %1?</source>
        <translation>Do you really want to delete group %1?</translation>
    </message>
    <message>
        <source>max. %1 znaků</source>
        <translation>max. %1 chars</translation>
    </message>
    <message>
        <source>Jméno pozorovatele má nejvýše %1 znaků.</source>
        <translation>The observer&apos;s name has at most %1 characters.</translation>
    </message>
    <message>
        <source>Kód smí obsahovat jen písmena A–Z a číslice.</source>
        <translation>A code may hold only the letters A–Z and digits.</translation>
    </message>
    <message>
        <source>Kód má nejvýše %1 znaků.</source>
        <translation>A code has at most %1 characters.</translation>
    </message>
    <message>
        <source>Klid ovzduší</source>
        <translation>Seeing</translation>
    </message>
    <message>
        <source>&amp;Klid ovzduší:</source>
        <translation>S&amp;eeing:</translation>
    </message>
    <message>
        <source>A&amp;dresa (hlášení AAVSO):</source>
        <translation>A&amp;ddress (AAVSO report):</translation>
    </message>
    <message>
        <source>Klid ovzduší %1 není v záznamu uveden. Hlášení AAVSO jej potřebuje u každého dne (E, G, F, P); údaj se použije jen v tomto hlášení.</source>
        <translation>The seeing of %1 is not stated in the record. The AAVSO report needs it for every day (E, G, F, P); the answer is used in this report only.</translation>
    </message>
    <message>
        <source>1 výborný (E)</source>
        <translation>1 excellent (E)</translation>
    </message>
    <message>
        <source>2 dobrý (G)</source>
        <translation>2 good (G)</translation>
    </message>
    <message>
        <source>3 průměrný (F)</source>
        <translation>3 fair (F)</translation>
    </message>
    <message>
        <source>4 špatný (P)</source>
        <translation>4 poor (P)</translation>
    </message>
    <message>
        <source>5 velmi špatný (P)</source>
        <translation>5 very poor (P)</translation>
    </message>
    <message>
        <source>Průzračnost:</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>Fakulová pole:</source>
        <translation>Facular fields:</translation>
    </message>
    <message>
        <source>Přístroj:</source>
        <translation>Instrument:</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Aperture:</translation>
    </message>
    <message>
        <source>mm, ohnisko:</source>
        <translation>mm, focal:</translation>
    </message>
    <message>
        <source>Metoda:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Obraz Ø:</source>
        <translation>Image Ø:</translation>
    </message>
    <message>
        <source>Komentář:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Curyšská třída:</source>
        <translation>Zurich class:</translation>
    </message>
    <message>
        <source>McIntoshova třída:</source>
        <translation>McIntosh class:</translation>
    </message>
    <message>
        <source>Počet penumbr:</source>
        <translation>Penumbrae:</translation>
    </message>
    <message>
        <source>Plocha na kresbě:</source>
        <translation>Area on drawing:</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>Aktivní oblast:</source>
        <translation>Active region:</translation>
    </message>
    <message>
        <source>projekce</source>
        <translation>projection</translation>
    </message>
    <message>
        <source>filtr</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>fotografie</source>
        <translation>photograph</translation>
    </message>
    <message>
        <source>Průzračnost musí být 1 až 5, nebo nic.</source>
        <translation>Transparency must be 1 to 5, or nothing.</translation>
    </message>
    <message>
        <source>Fakulových polí může být 0 až 999, nebo nic.</source>
        <translation>Facular fields may be 0 to 999, or nothing.</translation>
    </message>
    <message>
        <source>Objektiv musí mít 1 až 10000 mm, nebo nic.</source>
        <translation>The aperture must be 1 to 10000 mm, or nothing.</translation>
    </message>
    <message>
        <source>Ohnisko musí mít 1 až 100000 mm, nebo nic.</source>
        <translation>The focal length must be 1 to 100000 mm, or nothing.</translation>
    </message>
    <message>
        <source>Průměr obrazu musí být 0,1 až 1000 cm, nebo nic.</source>
        <translation>The image diameter must be 0.1 to 1000 cm, or nothing.</translation>
    </message>
    <message>
        <source>Třída %1 nepatří k curyšské třídě %2.</source>
        <translation>Class %1 does not fit Zurich class %2.</translation>
    </message>
    <message>
        <source>Pl %1, Pk %2 miliontin</source>
        <translation>Pl %1, Pk %2 millionths</translation>
    </message>
    <message>
        <source>Pl %1 miliontin, Pk u okraje neurčeno</source>
        <translation>Pl %1 millionths, Pk not given at the limb</translation>
    </message>
    <message>
        <source>Penumbry: 0 až %1, nebo nic.</source>
        <translation>Penumbrae: 0 to %1, or nothing.</translation>
    </message>
    <message>
        <source>Plocha musí být 0 až %1 mm², nebo nic.</source>
        <translation>The area must be 0 to %1 mm², or nothing.</translation>
    </message>
    <message>
        <source>Číslo oblasti musí být 1 až %1, nebo nic.</source>
        <translation>The region number must be 1 to %1, or nothing.</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Kódy jsou 1 až %1 písmen a číslic; bez jména
se vezmou jména z pozorování.</source>
        <translation>Codes are 1 to %1 letters and digits; without a name
the names of the observations are taken.</translation>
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
        <source>&amp;Tisk…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Tisk do PD&amp;F…</source>
        <translation>Print to PD&amp;F…</translation>
    </message>
    <message>
        <source>P&amp;rotokol pro kresbu…</source>
        <translation>P&amp;rotocol sheet…</translation>
    </message>
    <message>
        <source>&amp;Měsíční přehled…</source>
        <translation>&amp;Monthly summary…</translation>
    </message>
    <message>
        <source>Kó&amp;dy pozorovatele…</source>
        <translation>Observer &amp;codes…</translation>
    </message>
    <message>
        <source>Po&amp;zorovatelé…</source>
        <translation>Obser&amp;vers…</translation>
    </message>
    <message>
        <source>Da&amp;lší pozorování</source>
        <translation>Ne&amp;xt observation</translation>
    </message>
    <message>
        <source>&amp;Heliografická síť</source>
        <translation>&amp;Heliographic grid</translation>
    </message>
    <message>
        <source>S&amp;kupiny předchozího pozorování</source>
        <translation>&amp;Groups of the previous observation</translation>
    </message>
    <message>
        <source>&amp;Grafy…</source>
        <translation>Plo&amp;ts…</translation>
    </message>
    <message>
        <source>&amp;Seznam pozorování</source>
        <translation>&amp;Series list</translation>
    </message>
    <message>
        <source>Použití &amp;nápovědy</source>
        <translation>&amp;Using help</translation>
    </message>
    <message>
        <source>&amp;Jazyk (Language)…</source>
        <translation>&amp;Language (Jazyk)…</translation>
    </message>
    <message>
        <source>Podklad – sken kres&amp;by…</source>
        <translation>Scan o&amp;f the drawing…</translation>
    </message>
    <message>
        <source>&amp;Zobrazit podklad</source>
        <translation>Show the scan &amp;under the disk</translation>
    </message>
    <message>
        <source>S&amp;rovnání s mezinárodním číslem…</source>
        <translation>&amp;Comparison with the international number…</translation>
    </message>
    <message>
        <source>Převzít sk&amp;upiny ze skenu</source>
        <translation>&amp;Insert the scan&apos;s groups</translation>
    </message>
    <message>
        <source>Zr&amp;cadlově obrácená kresba</source>
        <translation>Mirr&amp;ored drawing</translation>
    </message>
    <message>
        <source>Okraj třemi klepnutí&amp;mi</source>
        <translation>Li&amp;mb by three clicks</translation>
    </message>
    <message>
        <source>Čára N–S dvěma klepnu&amp;tími</source>
        <translation>N–S line by t&amp;wo clicks</translation>
    </message>
    <message>
        <source>Umísťovat skupiny kl&amp;epnutím</source>
        <translation>Place groups by clic&amp;king</translation>
    </message>
    <message>
        <source>Převzít vybr&amp;anou skupinu</source>
        <translation>&amp;Bring in the chosen group</translation>
    </message>
    <message>
        <source>Sloučit s ne&amp;jbližší skupinou</source>
        <translation>&amp;Join with the nearest group</translation>
    </message>
    <message>
        <source>R&amp;ozdělit skupinu</source>
        <translation>Di&amp;vide the group</translation>
    </message>
    <message>
        <source>&amp;Zpět</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Zpět: %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>Z&amp;novu</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Z&amp;novu: %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Ulož &amp;jako…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Úp&amp;ravy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Seřadit podle data</source>
        <translation>&amp;Sort by date</translation>
    </message>
    <message>
        <source>&amp;Zavři všechna okna</source>
        <translation>Close a&amp;ll windows</translation>
    </message>
    <message>
        <source>V&amp;yřadit skupinu</source>
        <translation>&amp;Reject the group</translation>
    </message>
    <message>
        <source>T&amp;řídy skupin</source>
        <translation>Group cla&amp;sses</translation>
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
    <message>
        <source>Zadaný název patří rouře (FIFO), ne datovému souboru.</source>
        <translation>The name given is that of a pipe (FIFO), not of a data file.</translation>
    </message>
    <message>
        <source>Zadaný název patří zařízení, ne datovému souboru.</source>
        <translation>The name given is that of a device, not of a data file.</translation>
    </message>
    <message>
        <source>Zadaný název patří soketu, ne datovému souboru.</source>
        <translation>The name given is that of a socket, not of a data file.</translation>
    </message>
    <message>
        <source>Zadaný název nepatří obyčejnému souboru.</source>
        <translation>The name given is not that of a plain file.</translation>
    </message>
    <message>
        <source>Smazat pozorování %1?</source>
        <translation>Delete the observation of %1?</translation>
    </message>
    <message>
        <source>Tisk do PDF</source>
        <translation>Print to PDF</translation>
    </message>
    <message>
        <source>Protokol pro kresbu</source>
        <translation>Protocol sheet</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Chyba! Tisk se nezdařil.</source>
        <translation>Error! Printing failed.</translation>
    </message>
    <message>
        <source>Kresbu nelze vytisknout: tiskárna nepřijala stránku.</source>
        <translation>The drawing cannot be printed: the printer did not take the page.</translation>
    </message>
    <message>
        <source>Grafy</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>Přidat soubor do grafů</source>
        <translation>Add a file to the plots</translation>
    </message>
    <message>
        <source>Data (*.zor)</source>
        <translation>Data (*.zor)</translation>
    </message>
    <message>
        <source>Všechny soubory (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Export grafu</source>
        <translation>Export the plot</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Vektorový obrázek SVG (*.svg)</source>
        <translation>SVG vector picture (*.svg)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Graf lze uložit jako obrázek PNG, SVG nebo jako dokument PDF: dejte souboru příponu .png, .svg nebo .pdf.</source>
        <translation>A plot can be saved as a PNG or SVG picture or as a PDF document: give the file the extension .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>Měsíční přehled</source>
        <translation>Monthly summary</translation>
    </message>
    <message>
        <source>Hlášení AAVSO (*.RAW)</source>
        <translation>AAVSO report (*.RAW)</translation>
    </message>
    <message>
        <source>Sešit Excel (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source> Bez něj se hlášení neuloží.</source>
        <translation> Without it the report is not saved.</translation>
    </message>
    <message>
        <source>Export: %1</source>
        <translation>Export: %1</translation>
    </message>
    <message>
        <source>Denní počet 10 000 skvrn a víc se do sloupců hlášení AAVSO nevejde; nic nebylo uloženo.</source>
        <translation>A daily count of 10 000 spots and more does not fit the columns of the AAVSO report; nothing was saved.</translation>
    </message>
    <message>
        <source>Přehled se sestavuje z otevřených oken; žádné okno s kresbou není otevřené.</source>
        <translation>The summary is made from the open windows; no drawing window is open.</translation>
    </message>
    <message>
        <source>V otevřených oknech není pozorování s platným datem; přehled není z čeho sestavit.</source>
        <translation>The open windows hold no observation with a valid date; there is nothing to make the summary from.</translation>
    </message>
    <message>
        <source>Kódy pozorovatele</source>
        <translation>Observer codes</translation>
    </message>
    <message>
        <source>(není složka pro nastavení)</source>
        <translation>(there is no folder for the settings)</translation>
    </message>
    <message>
        <source>Seznam pozorovatelů nelze uložit:
%1

Změny platí jen do konce programu.</source>
        <translation>The list of observers cannot be saved:
%1

The changes hold until the program ends only.</translation>
    </message>
    <message>
        <source>Podklad – sken kresby</source>
        <translation>Scan of the drawing</translation>
    </message>
    <message>
        <source>Obrázky (*.png *.jpg *.jpeg *.tif *.tiff)</source>
        <translation>Images (*.png *.jpg *.jpeg *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Soubor %1 není obrázek, který lze přečíst.</source>
        <translation>The file %1 is not an image that can be read.</translation>
    </message>
    <message>
        <source>Obrázek %1 je prázdný: není na něm nic nakresleno.</source>
        <translation>The image %1 is blank: nothing is drawn on it.</translation>
    </message>
    <message>
        <source>Na obrázku %1 se nenašel nakreslený okraj disku.</source>
        <translation>No drawn limb was found on the image %1.</translation>
    </message>
    <message>
        <source>Srovnání s mezinárodním číslem</source>
        <translation>Comparison with the international number</translation>
    </message>
    <message>
        <source>Mezinárodní relativní číslo: denní hodnoty (SN_d_tot_V2.0.csv)</source>
        <translation>International sunspot number: daily values (SN_d_tot_V2.0.csv)</translation>
    </message>
    <message>
        <source>Denní relativní čísla SILSO (*.csv)</source>
        <translation>SILSO daily sunspot numbers (*.csv)</translation>
    </message>
    <message>
        <source>Srovnávají se otevřená okna; žádné okno s kresbou není otevřené.</source>
        <translation>The open windows are compared; no drawing window is open.</translation>
    </message>
    <message>
        <source>V otevřených oknech není pozorování s platným datem; není co srovnat.</source>
        <translation>The open windows hold no observation with a valid date; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Pozorování v souboru %1 nejsou seřazena podle data a času. Seřadit je?</source>
        <translation>The observations in the file %1 are not in order of date and time. Sort them?</translation>
    </message>
    <message>
        <source>Uložit změny?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Pořadí pozorování</source>
        <translation>Order of observations</translation>
    </message>
    <message>
        <source>Hlášení AAVSO potřebuje klid ovzduší každého dne; den %1 jej nemá. Nic nebylo uloženo.</source>
        <translation>The AAVSO report needs the seeing of every day; day %1 has none. Nothing was saved.</translation>
    </message>
    <message>
        <source>Archiv %1 nelze otevřít ani zapsat.
%2</source>
        <translation>The archive %1 cannot be opened or written.
%2</translation>
    </message>
    <message>
        <source>MACULOGRAF - archiv(*.mgdb)</source>
        <translation>MACULOGRAF - archive(*.mgdb)</translation>
    </message>
    <message>
        <source>Přesto uložit?</source>
        <translation>Save all the same?</translation>
    </message>
    <message>
        <source>Uložení do souboru .zor</source>
        <translation>Saving to a .zor file</translation>
    </message>
    <message>
        <source>Je to zároveň soubor, ze kterého se čte; nic nebylo zapsáno.</source>
        <translation>It is also a file being read; nothing was written.</translation>
    </message>
    <message>
        <source>Soubor by byl větší, než systém dovolí.</source>
        <translation>The file would be larger than the system allows.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze zapsat.
%2</source>
        <translation>The file %1 cannot be written.
%2</translation>
    </message>
    <message>
        <source>Soubor %1 je poškozen na bajtu %2.
Přečtena byla pozorování před poškozeným místem (%3) i za ním (%4), poškozená část byla vynechána.
Uložte je prosím do souboru znovu.</source>
        <translation>The file %1 is damaged at byte %2.
The observations before the damaged place (%3) and after it (%4) were read, the damaged part skipped.
Please save them to a file again.</translation>
    </message>
    <message>
        <source>Soubor nelze zapsat:
%1
%2

Nic nebylo uloženo.</source>
        <translation>The file cannot be written:
%1
%2

Nothing was saved.</translation>
    </message>
    <message>
        <source>Na obrázku %1 se nenašla čára N–S.</source>
        <translation>No N–S line was found on the image %1.</translation>
    </message>
    <message>
        <source>Vložení skupiny</source>
        <translation>Inserting a group</translation>
    </message>
    <message>
        <source>Soubor .zor uloží nejvýše 20 skupin pozorování; další udrží archiv (Ulož jako… *.mgdb).</source>
        <translation>A .zor file keeps at most 20 groups of an observation; an archive keeps more (Save as… *.mgdb).</translation>
    </message>
    <message>
        <source>Pozorování může mít nejvýše 255 skupin.</source>
        <translation>An observation can have at most 255 groups.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>skupina %1 (záznam %2)</source>
        <translation>group %1 (entry %2)</translation>
    </message>
    <message>
        <source>%1 má stejné datum a čas jako %2.</source>
        <translation>%1 has the same date and time as %2.</translation>
    </message>
    <message>
        <source>%1: %2 leží na b = %3°, za %4°; zkontrolujte Q a VZ.</source>
        <translation>%1: %2 lies at b = %3 degrees, beyond %4 degrees; check Q and VZ.</translation>
    </message>
    <message>
        <source>%1: %2 leží na VZ = %3 poloměru disku, do %4 % od okraje; zkontrolujte VZ a poloměr.</source>
        <translation>%1: %2 lies at VZ = %3 of the disk radius, within %4 % of the limb; check VZ and the radius.</translation>
    </message>
    <message>
        <source>%1: %2 nemá skvrny (starší soubory počty neukládají); ve f a r chybějí.</source>
        <translation>%1: %2 has no spots (groups from older files carry no count); f and r lack them.</translation>
    </message>
    <message>
        <source>%1: %2 má stejné číslo jako záznam %3.</source>
        <translation>%1: %2 has the same number as entry %3.</translation>
    </message>
    <message>
        <source>%1: pozorovatel není uveden („%2“).</source>
        <translation>%1: the observer is not named (&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>%1: datum leží v budoucnosti.</source>
        <translation>%1: the date lies in the future.</translation>
    </message>
    <message>
        <source>%1: uložené datum (den %2, měsíc %3, rok %4) v kalendáři není; do přehledu žádného měsíce nepatří.</source>
        <translation>%1: the stored date (day %2, month %3, year %4) is no calendar date; it is in no month&apos;s report.</translation>
    </message>
    <message>
        <source>Měsíční přehled: %1 (dny v UT)</source>
        <translation>Monthly summary for %1 (UT dates)</translation>
    </message>
    <message>
        <source>Zdroje:</source>
        <translation>Sources:</translation>
    </message>
    <message>
        <source>den</source>
        <translation>day</translation>
    </message>
    <message>
        <source>pozorovatel</source>
        <translation>observer</translation>
    </message>
    <message>
        <source>kl.</source>
        <translation>see</translation>
    </message>
    <message>
        <source>kv.</source>
        <translation>qua</translation>
    </message>
    <message>
        <source>Pozorovaných dní: %1; pozorování v měsíci: %2</source>
        <translation>Observed days: %1; observations in the month: %2</translation>
    </message>
    <message>
        <source>Průměry: nejsou definovány (žádný pozorovaný den)</source>
        <translation>Means: not defined (no observed day)</translation>
    </message>
    <message>
        <source>Průměry (na jedno desetinné místo, přesná polovina od nuly):</source>
        <translation>Means (one decimal, exact halves away from zero):</translation>
    </message>
    <message>
        <source>Asymetrie sever–jih (rn − rs) / (rn + rs): %1</source>
        <translation>North-south asymmetry (rn - rs) / (rn + rs): %1</translation>
    </message>
    <message>
        <source>není definována (rn + rs = 0)</source>
        <translation>not defined (rn + rs = 0)</translation>
    </message>
    <message>
        <source>Dny s více pozorováními (vzato je první uvedené):</source>
        <translation>Days with several observations (the first one named is the one taken):</translation>
    </message>
    <message>
        <source>  den %1: %2 pozorování; vzato %3, klid %4, kvalita %5</source>
        <translation>  day %1: %2 observations; taken %3, seeing %4, quality %5</translation>
    </message>
    <message>
        <source>    dále %1, klid %2, kvalita %3</source>
        <translation>    also %1, seeing %2, quality %3</translation>
    </message>
    <message>
        <source>řada</source>
        <translation>series</translation>
    </message>
    <message>
        <source>%1, pozorování %2</source>
        <translation>%1, observation %2</translation>
    </message>
    <message>
        <source>Srovnání s mezinárodním relativním číslem</source>
        <translation>Comparison with the international sunspot number</translation>
    </message>
    <message>
        <source>mezinárodní číslo (SILSO)</source>
        <translation>international number (SILSO)</translation>
    </message>
    <message>
        <source>r × k, k = %1</source>
        <translation>r × k, k = %1</translation>
    </message>
    <message>
        <source>k za měsíc</source>
        <translation>k per month</translation>
    </message>
    <message>
        <source>Srovnání s mezinárodním relativním číslem (SILSO, denní hodnoty)</source>
        <translation>Comparison with the international sunspot number (SILSO, daily values)</translation>
    </message>
    <message>
        <source>k = Σ R_ref / Σ r přes společné dny; medián denních poměrů R_ref / r; korelační koeficient</source>
        <translation>k = sum R_ref / sum r over the common days; median of the daily ratios R_ref / r; correlation</translation>
    </message>
    <message>
        <source>období</source>
        <translation>period</translation>
    </message>
    <message>
        <source>dní</source>
        <translation>days</translation>
    </message>
    <message>
        <source>medián</source>
        <translation>median</translation>
    </message>
    <message>
        <source>korel.</source>
        <translation>corr.</translation>
    </message>
    <message>
        <source>celkem</source>
        <translation>all</translation>
    </message>
</context>
<context>
    <name>step</name>
    <message>
        <source>přidání skupiny %1</source>
        <translation>add group %1</translation>
    </message>
    <message>
        <source>úprava skupiny %1</source>
        <translation>edit group %1</translation>
    </message>
    <message>
        <source>smazání skupiny %1</source>
        <translation>delete group %1</translation>
    </message>
    <message>
        <source>úprava data a údajů pozorování</source>
        <translation>edit observation header</translation>
    </message>
    <message>
        <source>zadání hodnot z ročenky</source>
        <translation>enter yearbook values</translation>
    </message>
    <message>
        <source>nové pozorování</source>
        <translation>new observation</translation>
    </message>
    <message>
        <source>smazání pozorování %1</source>
        <translation>delete observation %1</translation>
    </message>
    <message>
        <source>seřazení podle data</source>
        <translation>sort by date</translation>
    </message>
    <message>
        <source>převzetí %1 skupin ze skenu</source>
        <translation>taking %1 groups from the scan</translation>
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
    <message>
        <source>Otevírám soubor %1…</source>
        <translation>Opening the file %1…</translation>
    </message>
    <message>
        <source>Ukládám soubor %1…</source>
        <translation>Saving the file %1…</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Soubor %1 neobsahuje žádné pozorování.</source>
        <translation>The file %1 holds no observation.</translation>
    </message>
    <message>
        <source>Soubor %1 je poškozen. Do grafu jde jen %2 pozorování před poškozeným místem.</source>
        <translation>The file %1 is damaged. Only the %2 observations before the damage go into the plot.</translation>
    </message>
    <message>
        <source>Relativní čísla R, Rn, Rs</source>
        <translation>Relative numbers R, Rn, Rs</translation>
    </message>
    <message>
        <source>&amp;Graf:</source>
        <translation>P&amp;lot:</translation>
    </message>
    <message>
        <source>Do:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>&amp;Celé období</source>
        <translation>Whole &amp;period</translation>
    </message>
    <message>
        <source>Přid&amp;at soubor…</source>
        <translation>&amp;Add file…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>čtení %p %</source>
        <translation>reading %p %</translation>
    </message>
    <message>
        <source>&amp;Zastavit</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source> a další</source>
        <translation> and others</translation>
    </message>
    <message>
        <source>řad: %1, pozorování: %2</source>
        <translation>series: %1, observations: %2</translation>
    </message>
    <message>
        <source>Čtou se soubory…</source>
        <translation>Reading the files…</translation>
    </message>
    <message>
        <source>Žádná pozorování. Otevřete kresby nebo přidejte soubor.</source>
        <translation>No observations. Open drawings or add a file.</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pozorovatel</source>
        <translation>Observer</translation>
    </message>
    <message>
        <source>Seznam pozorování</source>
        <translation>Series list</translation>
    </message>
    <message>
        <source>O&amp;d:</source>
        <translation>Fro&amp;m:</translation>
    </message>
    <message>
        <source>Rn (sever)</source>
        <translation>Rn (north)</translation>
    </message>
    <message>
        <source>Rs (jih)</source>
        <translation>Rs (south)</translation>
    </message>
    <message>
        <source>Klepněte na skupinu.</source>
        <translation>Click a group.</translation>
    </message>
    <message>
        <source>Tři klepnutí na okraj.</source>
        <translation>Three clicks on the limb.</translation>
    </message>
    <message>
        <source>Skvrna %1: b = %2°, l = %3°</source>
        <translation>Spot %1: b = %2°, l = %3°</translation>
    </message>
    <message>
        <source>Datum pozorování (UT)</source>
        <translation>Date of the observation (UT)</translation>
    </message>
    <message>
        <source>Čas pozorování UT</source>
        <translation>Time of the observation, UT</translation>
    </message>
    <message>
        <source>Seeing: klid obrazu, 1 nejlepší</source>
        <translation>Seeing: steadiness of the image, 1 the best</translation>
    </message>
    <message>
        <source>Kvalita obrazu, 1 nejlepší</source>
        <translation>Quality of the image, 1 the best</translation>
    </message>
    <message>
        <source>Zakreslené skupiny</source>
        <translation>Groups drawn</translation>
    </message>
    <message>
        <source>g: skupiny na celém disku</source>
        <translation>g: groups on the whole disk</translation>
    </message>
    <message>
        <source>f: skvrny na celém disku</source>
        <translation>f: spots on the whole disk</translation>
    </message>
    <message>
        <source>r = 10 g + f: relativní číslo celého disku</source>
        <translation>r = 10 g + f: relative number of the whole disk</translation>
    </message>
    <message>
        <source>rc: relativní číslo středu disku</source>
        <translation>rc: relative number of the disk&apos;s centre</translation>
    </message>
    <message>
        <source>rn: relativní číslo severní polokoule</source>
        <translation>rn: relative number of the northern hemisphere</translation>
    </message>
    <message>
        <source>rs: relativní číslo jižní polokoule</source>
        <translation>rs: relative number of the southern hemisphere</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>K</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>den a měsíc</source>
        <translation>day and month</translation>
    </message>
    <message>
        <source>Konec N, pak konec S.</source>
        <translation>N end, then S end.</translation>
    </message>
    <message>
        <source>Sk.</source>
        <translation>Gr.</translation>
    </message>
    <message>
        <source>Jen počty, bez kresby: g %1, f %2</source>
        <translation>Counts only, no drawing: g %1, f %2</translation>
    </message>
    <message>
        <source>Třídy</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Třídy skupin: McIntoshova, jinak curyšská</source>
        <translation>Group classes: McIntosh, else Zurich</translation>
    </message>
    <message>
        <source>Změřená plocha skupin v mm²</source>
        <translation>Measured area of the groups in mm²</translation>
    </message>
    <message>
        <source>skupiny %1–%2 z %3</source>
        <translation>groups %1–%2 of %3</translation>
    </message>
    <message>
        <source>Načítám pozorování archivu %1…</source>
        <translation>Loading the observations of the archive %1…</translation>
    </message>
    <message>
        <source>Sken %1 nelze přečíst; pod kresbu se nevrací.</source>
        <translation>The scan %1 cannot be read; it is not laid under the drawing again.</translation>
    </message>
    <message>
        <source>Sken %1 se od usazení změnil; pod kresbu se nevrací.</source>
        <translation>The scan %1 has changed since it was fitted; it is not laid under the drawing again.</translation>
    </message>
    <message>
        <source>Čtu další pozorování archivu…</source>
        <translation>Reading the archive's other observations…</translation>
    </message>
</context>
<context>
    <name>zorloss</name>
    <message>
        <source>%1 pozorování jen s počty</source>
        <translation>%1 count-only observations</translation>
    </message>
    <message>
        <source>třídy skupin</source>
        <translation>group classes</translation>
    </message>
    <message>
        <source>počty penumbr</source>
        <translation>numbers of penumbrae</translation>
    </message>
    <message>
        <source>plochy</source>
        <translation>areas</translation>
    </message>
    <message>
        <source>čísla aktivních oblastí</source>
        <translation>active-region numbers</translation>
    </message>
    <message>
        <source>průzračnost</source>
        <translation>transparency</translation>
    </message>
    <message>
        <source>přístroj</source>
        <translation>instrument</translation>
    </message>
    <message>
        <source>průměr obrazu</source>
        <translation>image diameter</translation>
    </message>
    <message>
        <source>fakulová pole</source>
        <translation>facular fields</translation>
    </message>
    <message>
        <source>komentáře</source>
        <translation>comments</translation>
    </message>
    <message>
        <source>Soubor .zor neuloží: %1.</source>
        <translation>A .zor file will not keep: %1.</translation>
    </message>
    <message>
        <source>skupiny nad dvacet v pozorování (celkem %1)</source>
        <translation>groups beyond twenty in an observation (%1 in all)</translation>
    </message>
    <message>
        <source>skeny pod kresbami</source>
        <translation>the scans under the drawings</translation>
    </message>
</context>
</TS>
