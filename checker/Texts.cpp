#include "Texts.h"

namespace ellenor {

// The traps' texts follow the order of Trap.

const Texts kEnglish = {
    "\"",
    "\"",
    "Usage: zhjegy-ellenor [FILE]\n"
    "Checks the class file FILE (t1.txt in the current folder when none is\n"
    "given) for lines that zhjegy would grade otherwise than meant, and,\n"
    "when it is named t1.txt, grades it with zhjegy in its own folder.",
    "Checking {file}",
    "There is no such file. Drop the class's t1.txt onto zhjegy-ellenor,\n"
    "or give its full path.",
    "This is a folder, not a file. Drop the class's t1.txt onto\n"
    "zhjegy-ellenor.",
    "The file cannot be opened: you may not have the right to read it.",
    "The file is saved as UTF-16 (\"Unicode\"), which zhjegy refuses.\n"
    "In Notepad, use Save As with the encoding ANSI or UTF-8; from Excel,\n"
    "save as \"Text (Tab delimited)\".",
    "Reading the file failed part of the way.",
    "zhjegy would refuse this file (status {status}): it grades nothing.",
    "WARNING: {title} ({n})",
    "1 line",
    "{n} lines",
    "  Line {line}, code {code}: points {points}; total {total}, grade "
    "{grade}.",
    "  Line {line}, code {code}: never read.",
    "(none)",
    "none",
    "  ... and {n} more.",
    {
        {"the file is UTF-16 (\"Unicode\") without its mark",
         "Its lines hold NUL bytes: every letter takes two bytes. zhjegy\n"
         "reads the codes and the points wrong.",
         "Open it in Notepad and save it again with the encoding ANSI or\n"
         "UTF-8; from Excel, save as \"Text (Tab delimited)\".",
         ""},
        {"the lines end with CR alone (Macintosh text)",
         "zhjegy takes CR LF or LF as the end of a line. Here the lines end\n"
         "with CR alone, so zhjegy reads the whole class as one line: one\n"
         "student.",
         "In Excel, save as \"Text (Tab delimited)\", not as a Macintosh\n"
         "type; or open the file in Notepad and save it again.",
         "    Read as one line: {rest}"},
        {"students after an empty line",
         "An empty line ends the class: zhjegy reads no further and grades\n"
         "none of the lines after it.",
         "Delete the empty line (in Excel: the empty row, with right-click,\n"
         "Delete).",
         ""},
        {"a header of task numbers",
         "The numbers of the first line are 1, 2, 3, ... in order: it looks\n"
         "like a header row, and zhjegy grades it as a student.",
         "Delete the header row.", ""},
        {"a total column and a grade column",
         "On most lines the last two numbers are the total of the points\n"
         "before them and a grade. zhjegy counts them as points too, and its\n"
         "grades come out too high.",
         "Delete the total and the grade columns before saving t1.txt.",
         "    The last two numbers: {word}."},
        {"a total column",
         "On most lines the last number is the total of the points before\n"
         "it. zhjegy counts it as a point too, so it counts every point\n"
         "twice.",
         "Delete the total column before saving t1.txt.",
         "    The last number: {word}."},
        {"a line without a code",
         "The line holds only blanks or tabs (cells emptied with the Delete\n"
         "key), or only an invisible UTF-8 mark. zhjegy grades it as a\n"
         "student without a code.",
         "Delete the whole row (in Excel: right-click, Delete), not just its\n"
         "contents.",
         ""},
        {"an empty code cell",
         "The line starts with a blank or a tab and then a number: its code\n"
         "cell was empty, and the first point became the code.",
         "Fill in the code, or delete the row.",
         "    The first point, {word}, became the code."},
        {"a number with decimals",
         "zhjegy counts whole points only. In 10,0 or 9.5 it counts the part\n"
         "before the comma or the point and stops the reading of points\n"
         "there: the points after it are not counted.",
         "In Excel, give the point columns a format without decimals\n"
         "(\"General\", or 0 decimals). zhjegy cannot count half points.",
         "    Stops at {word}; not counted: {rest}."},
        {"an error value of the spreadsheet",
         "#N/A, #HIÁNYZIK, #ÉRTÉK! and the like are no numbers: zhjegy stops\n"
         "the reading of points there; the points after it are not counted.",
         "Put numbers in their place in the spreadsheet (0 where nothing was\n"
         "scored).",
         "    Stops at {word}; not counted: {rest}."},
        {"semicolons or commas between the columns",
         "zhjegy separates the columns at blanks and tabs only. With ; or ,\n"
         "between them, the code and the points run together.",
         "In Excel, save as \"Text (Tab delimited)\", not as CSV.",
         "    Stops at {word}; not counted: {rest}."},
        {"a sign standing apart",
         "A + or - with a blank after it is no number: zhjegy stops the\n"
         "reading of points there; the points after it are not counted.",
         "Write the sign directly before its number (-5), or delete it.",
         "    Stops at {word}; not counted: {rest}."},
        {"a number too large",
         "zhjegy reads numbers up to 2147483647 (32 bits). At a larger one\n"
         "it stops the reading of points: neither it nor the points after it\n"
         "are counted.",
         "Check the number: it is likely a typo, or a cell that holds\n"
         "something else.",
         "    Stops at {word}; not counted: {rest}."},
        {"a word among the points",
         "A code is one word, and only numbers follow it. If a name follows\n"
         "the code, or a word stands among the points (a title, a header,\n"
         "\"absent\"), zhjegy stops the reading of points there: the points\n"
         "after it are not counted.",
         "Delete title and header rows. Write each code as one word\n"
         "(Kovacs_Anna), and 0 in place of a word among the points.",
         "    Stops at {word}; not counted: {rest}."},
        {"numbers glued together",
         "A sign right after a number starts another number: zhjegy counts\n"
         "10-5 as the two points 10 and -5.",
         "Put a blank or a tab between the points.",
         "    {word} counts as more than one point."},
        {"the same code twice",
         "Two lines have the same code: zhjegy grades both, and Eredmeny.txt\n"
         "holds the code twice.",
         "Find out which line is the student's, and correct or delete the\n"
         "other.",
         "    The same code stands on line {other}."},
    },
    "No warnings: every line is a student, with a code and whole points.",
    "Mend {file} where the warnings say, save it, and check it again.",
    "zhjegy reads only a file named t1.txt: this file was checked, not\n"
    "graded. To grade it, save it as t1.txt and check that file.",
    "Grading with zhjegy in {folder}",
    "Students graded: {n}.",
    "Results: {path}",
    "zhjegy's status: 0, it ran to the end. (That says nothing about the\n"
    "points: the warnings above do.)",
    "zhjegy's status: 1, it could not read t1.txt. Eredmeny.txt is now\n"
    "empty.",
    "zhjegy's status: 2, it could not write Eredmeny.txt. Close\n"
    "Eredmeny.txt if Excel has it open, check that the folder may be\n"
    "written to, and check the file again.",
    "zhjegy stopped unexpectedly (status {status}).",
    "zhjegy was not found beside zhjegy-ellenor: {path}\n"
    "Unpack the whole zip again, into one folder, and keep the two\n"
    "programs together.",
    "zhjegy could not be started: {path}",
    "Press Enter to close this window.",
};

const Texts kHungarian = {
    "„",
    "”",
    "Használat: zhjegy-ellenor [FÁJL]\n"
    "Megkeresi a FÁJL osztálylistában (ha nincs megadva, a mappa t1.txt\n"
    "fájljában) azokat a sorokat, amelyeket a zhjegy másként osztályozna,\n"
    "mint ahogy szánták; ha a fájl neve t1.txt, a zhjegy programmal a saját\n"
    "mappájában osztályozza is.",
    "Ellenőrzés: {file}",
    "Nincs ilyen fájl. Húzza az osztály t1.txt fájlját a zhjegy-ellenor\n"
    "ikonjára, vagy adja meg a teljes elérési útját.",
    "Ez mappa, nem fájl. Húzza az osztály t1.txt fájlját a zhjegy-ellenor\n"
    "ikonjára.",
    "A fájl nem nyitható meg: lehet, hogy nincs joga olvasni.",
    "A fájl UTF-16 („Unicode”) kódolású, ezt a zhjegy nem fogadja el.\n"
    "A Jegyzettömbben a Mentés másként paranccsal mentse ANSI vagy UTF-8\n"
    "kódolással; Excelből „Szöveges (tabulátorral tagolt)” formátumban.",
    "A fájl olvasása félúton megszakadt.",
    "A zhjegy ezt a fájlt nem fogadná el (kilépési kód: {status}), így\n"
    "semmit sem osztályoz.",
    "FIGYELEM: {title} ({n})",
    "1 sor",
    "{n} sor",
    "  {line}. sor, kód: {code}. Pontok: {points}; összesen {total}, jegy: "
    "{grade}.",
    "  {line}. sor, kód: {code}. Ezt a sort a zhjegy nem olvassa be.",
    "(nincs)",
    "nincs",
    "  … és még {n}.",
    {
        {"a fájl UTF-16 („Unicode”) kódolású, jelölés nélkül",
         "A soraiban NUL bájtok állnak: minden betű két bájtot foglal. A\n"
         "zhjegy így rosszul olvassa a kódokat és a pontokat.",
         "Nyissa meg a Jegyzettömbben, és mentse újra ANSI vagy UTF-8\n"
         "kódolással; Excelből „Szöveges (tabulátorral tagolt)” formátumban\n"
         "mentsen.",
         ""},
        {"a sorok végén csak CR áll (Macintosh-szöveg)",
         "A zhjegy a CR LF vagy az LF jelet veszi a sor végének. Ebben a\n"
         "fájlban a sorok végén csak CR áll, ezért a zhjegy az egész osztályt\n"
         "egyetlen sornak, egyetlen diáknak olvassa.",
         "Excelben „Szöveges (tabulátorral tagolt)” formátumban mentsen, ne\n"
         "Macintosh-félében; vagy nyissa meg a fájlt a Jegyzettömbben, és\n"
         "mentse újra.",
         "    Egyetlen sorként olvasva: {rest}"},
        {"diákok egy üres sor után",
         "Az üres sor az osztály végét jelenti: ott a zhjegy abbahagyja az\n"
         "olvasást, és az utána álló sorokat nem osztályozza.",
         "Törölje az üres sort (Excelben az üres sort: jobb gomb, Törlés).",
         ""},
        {"feladatszámokból álló fejléc",
         "Az első sor számai sorban 1, 2, 3, …: ez fejlécsornak látszik, és a\n"
         "zhjegy diákként osztályozza.",
         "Törölje a fejlécsort.", ""},
        {"összeg- és jegyoszlop",
         "A legtöbb sorban az utolsó két szám az előttük álló pontok összege\n"
         "és egy jegy. A zhjegy ezeket is pontnak számolja, így a jegyei túl\n"
         "magasak lesznek.",
         "A t1.txt mentése előtt törölje az összeg és a jegy oszlopát.",
         "    Az utolsó két szám: {word}."},
        {"összegoszlop",
         "A legtöbb sorban az utolsó szám az előtte álló pontok összege. A\n"
         "zhjegy ezt is pontnak számolja, így minden pontot kétszer számol.",
         "A t1.txt mentése előtt törölje az összeg oszlopát.",
         "    Az utolsó szám: {word}."},
        {"kód nélküli sor",
         "A sorban csak szóköz vagy tabulátor áll (a Delete billentyűvel\n"
         "kiürített cellák), vagy csak egy láthatatlan UTF-8 jelölés. A\n"
         "zhjegy kód nélküli diákként osztályozza.",
         "Törölje az egész sort (Excelben: jobb gomb, Törlés), ne csak a\n"
         "tartalmát.",
         ""},
        {"üres kódcella",
         "A sor szóközzel vagy tabulátorral, majd egy számmal kezdődik: a kód\n"
         "cellája üres volt, és az első pont lett a kód.",
         "Írja be a kódot, vagy törölje a sort.",
         "    Az első pont lett a kód: {word}."},
        {"tizedes szám",
         "A zhjegy csak egész pontokat számol. A 10,0 vagy a 9,5 alakú\n"
         "számnak a vessző előtti részét számolja, és ott abbahagyja a pontok\n"
         "beolvasását; az utána álló pontokat nem számolja.",
         "Excelben adjon a pontok oszlopainak tizedesjegy nélküli formátumot\n"
         "(„Általános”, vagy 0 tizedesjegy). Fél pontot a zhjegy nem tud\n"
         "számolni.",
         "    Itt áll meg: {word}; nem számolt rész: {rest}."},
        {"a táblázatkezelő hibaértéke",
         "A #HIÁNYZIK, az #N/A, az #ÉRTÉK! és a hasonlók nem számok: ott a\n"
         "zhjegy abbahagyja a pontok beolvasását; az utána álló pontokat nem\n"
         "számolja.",
         "Írjon helyettük számot a táblázatba (0-t, ahol nincs pont).",
         "    Itt áll meg: {word}; nem számolt rész: {rest}."},
        {"pontosvessző vagy vessző az oszlopok között",
         "A zhjegy csak a szóköznél és a tabulátornál választja szét az\n"
         "oszlopokat. Ha ; vagy , áll közöttük, a kód és a pontok\n"
         "összefolynak.",
         "Excelben „Szöveges (tabulátorral tagolt)” formátumban mentsen, ne\n"
         "CSV-ként.",
         "    Itt áll meg: {word}; nem számolt rész: {rest}."},
        {"különálló előjel",
         "A szóközzel elválasztott + vagy - jel nem szám: ott a zhjegy\n"
         "abbahagyja a pontok beolvasását; az utána álló pontokat nem\n"
         "számolja.",
         "Írja az előjelet közvetlenül a szám elé (-5), vagy törölje.",
         "    Itt áll meg: {word}; nem számolt rész: {rest}."},
        {"túl nagy szám",
         "A zhjegy legfeljebb 2147483647-ig (32 bit) olvassa a számokat. Egy\n"
         "nagyobb számnál abbahagyja a pontok beolvasását: sem azt, sem az\n"
         "utána álló pontokat nem számolja.",
         "Nézze meg a számot: valószínűleg elírás, vagy a cellában más áll.",
         "    Itt áll meg: {word}; nem számolt rész: {rest}."},
        {"szó a pontok között",
         "A kód egyetlen szó, és utána csak számok állnak. Ha a kód után név\n"
         "áll, vagy a pontok között egy szó (cím, fejléc, „hiányzott”), ott\n"
         "a zhjegy abbahagyja a pontok beolvasását; az utána álló pontokat\n"
         "nem számolja.",
         "Törölje a cím- és a fejlécsorokat. A kódot írja egy szóként\n"
         "(Kovács_Anna), és a pontok között szó helyett 0-t.",
         "    Itt áll meg: {word}; nem számolt rész: {rest}."},
        {"összetapadt számok",
         "A szám után közvetlenül álló előjel új számot kezd: a zhjegy a\n"
         "10-5-öt két pontnak számolja, 10-nek és -5-nek.",
         "Tegyen szóközt vagy tabulátort a pontok közé.",
         "    Több pontnak számít: {word}."},
        {"kétszer szereplő kód",
         "Két sorban ugyanaz a kód áll: a zhjegy mindkettőt osztályozza, és\n"
         "az Eredmeny.txt-ben kétszer szerepel a kód.",
         "Nézze meg, melyik sor a diáké, és a másikat javítsa vagy törölje.",
         "    Ez a kód már szerepelt, ebben a sorban: {other}."},
    },
    "Nincs figyelmeztetés: minden sor egy diák (hallgató), kóddal és egész\n"
    "pontokkal.",
    "Javítsa a fájlt ({file}) a figyelmeztetések szerint, mentse, és\n"
    "ellenőrizze újra.",
    "A zhjegy csak a t1.txt nevű fájlt olvassa: ezt a fájlt a program csak\n"
    "ellenőrizte, nem osztályozta. Az osztályozáshoz mentse t1.txt néven,\n"
    "és azt ellenőrizze.",
    "Osztályozás a zhjegy programmal, ebben a mappában: {folder}",
    "Osztályozott diákok (hallgatók): {n}.",
    "Eredmények: {path}",
    "A zhjegy kilépési kódja 0: végigolvasta a fájlt. (Ez a pontokról nem\n"
    "mond semmit; arról a fenti figyelmeztetések szólnak.)",
    "A zhjegy kilépési kódja 1: nem tudta olvasni a t1.txt fájlt. Az\n"
    "Eredmeny.txt most üres.",
    "A zhjegy kilépési kódja 2: nem tudta írni az Eredmeny.txt fájlt.\n"
    "Zárja be az Eredmeny.txt fájlt, ha az Excelben nyitva van, nézze meg,\n"
    "hogy a mappa írható-e, és ellenőrizze újra a fájlt.",
    "A zhjegy váratlanul leállt (kilépési kód: {status}).",
    "A zhjegy nincs a zhjegy-ellenor mellett: {path}\n"
    "Csomagolja ki újra az egész zip-fájlt egyetlen mappába, és a két\n"
    "programot tartsa együtt.",
    "A zhjegy nem indítható el: {path}",
    "Az ablak bezárásához nyomja meg az Entert.",
};

}  // namespace ellenor
