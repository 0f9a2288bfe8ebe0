/*
 * Holds what the checker says to the teacher, as two constant tables of one type, one in English
 * and one in Hungarian. Each value is matched to its field by position alone, so a string added,
 * dropped or swapped in one table must be changed at the same place in the other, or later
 * messages come out under the wrong heading. A name in braces, such as {line}, marks where a value
 * goes and must keep its spelling. After the traps' texts come mends keyed by Trap for Excel,
 * Google Sheets and LibreOffice Calc, in that order, with nullptr where a program has none.
 */
#include "Texts.h"

namespace ellenor {

// The traps' texts follow the order of Trap, the spaces' names that of
// kInvisibleSpaces. No line of a text is longer than 76 characters, so
// that the report fits a window of 80 columns.

const Texts kEnglish = {
    "\"",
    "\"",
    "More than one file was given. Drop one file at a time onto\n"
    "zhjegy-ellenor: the class's t1.txt.\n"
    "(From a console: zhjegy-ellenor [FILE])",
    "An empty file name was given. Drop the class's t1.txt onto\n"
    "zhjegy-ellenor.\n"
    "(From a console: zhjegy-ellenor [FILE])",
    "Unknown option: {option}\n"
    "(From a console: zhjegy-ellenor [FILE]; zhjegy-ellenor --help tells\n"
    "more. A file whose name starts with - is given after --.)",
    "Usage: zhjegy-ellenor [--] [FILE]\n"
    "       zhjegy-ellenor --help | --version\n"
    "Checks the class file FILE (t1.txt in the current folder when none is\n"
    "given) for lines that zhjegy would grade otherwise than the teacher\n"
    "meant. When FILE is named t1.txt, it then grades it with the zhjegy\n"
    "beside the checker, in FILE's folder, and shows what zhjegy did.\n"
    "\n"
    "  -h, --help  show this help (on Windows, /? too)\n"
    "  --version   show the version\n"
    "  --          end of the options: a FILE that starts with - follows\n"
    "\n"
    "Exit status:\n"
    "  0  no warnings, and graded\n"
    "  1  FILE cannot be read or checked (zhjegy's status 1)\n"
    "  2  zhjegy could not write Eredmeny.txt (its status 2)\n"
    "  3  warnings were shown, and graded all the same\n"
    "  4  not graded: FILE is not named t1.txt, or is no regular file, or\n"
    "     Eredmeny.txt is none; or zhjegy is missing or did not run to its\n"
    "     end; or FILE changed after the check, or Eredmeny.txt is not what\n"
    "     zhjegy writes for it\n"
    "  5  a wrong command line\n"
    "  6  the report could not be written",
    "Checking {file}",
    "There is no such file. Drop the class's t1.txt onto zhjegy-ellenor,\n"
    "or give its full path.",
    "A folder on the file's path cannot be opened: you may not have the\n"
    "right to enter it. Copy the class's folder to your own documents, and\n"
    "drop its t1.txt onto zhjegy-ellenor.",
    "This is a folder, not a file. Drop the class's t1.txt onto\n"
    "zhjegy-ellenor.",
    "The file is there, but it cannot be opened: you may not have the right\n"
    "to read it, or another program holds it. Close it there, or copy it to\n"
    "your own documents, and check it again.",
    "The file is saved as UTF-16 (\"Unicode Text\"), which zhjegy refuses.\n"
    "In Notepad, use Save As with the encoding ANSI or UTF-8; from Excel,\n"
    "save as \"Text (Tab delimited) (*.txt)\".",
    "Reading the file failed part of the way: a read error of the disk or\n"
    "the network, or a line too long for the memory there is.",
    "The checker ran out of memory: a line of the file is too long for this\n"
    "computer. A class file has short lines; check that this is the class's\n"
    "t1.txt.",
    "zhjegy refuses this file (status {status}): it grades nothing.",
    "The file was not checked (status {status}).",
    "WARNING: {title} ({n})",
    "1 line",
    "{n} lines",
    "Line: ",
    "Lines: ",
    "  Line {line}, code {code}: points {points}; total {total}, grade "
    "{grade}.",
    "  Line {line}, code {code}: never read.",
    "  Line {line}, code {code}.",
    "    zhjegy reads this line up to the Ctrl-Z only; never read: {rest}",
    "(none)",
    "(none: only an invisible UTF-8 mark)",
    "none",
    "  ... and 1 more line.",
    "  ... and {n} more lines.",
    {"a no-break space (U+00A0)", "a figure space (U+2007)",
     "a narrow no-break space (U+202F)", "a zero-width space (U+200B)",
     "a word joiner (U+2060)", "an ideographic space (U+3000)"},
    "an invisible space or character ({character})",
    {
        {"the file is UTF-16 (\"Unicode\") without its mark",
         "Its lines hold NUL bytes: every letter takes two bytes. zhjegy\n"
         "reads the codes and the points wrong.",
         "Open it in Notepad and save it again with the encoding ANSI or\n"
         "UTF-8; from Excel, save as \"Text (Tab delimited) (*.txt)\".",
         ""},
        {"the lines end with CR alone (Macintosh text)",
         "zhjegy takes CR LF or LF as the end of a line. Here the lines end\n"
         "with CR alone, so zhjegy reads the whole class as one line: one\n"
         "student.",
         "This is mended in how the file is saved, not in the workbook: open\n"
         "the file in your spreadsheet program, which reads such line ends,\n"
         "and save it as tab-delimited text. Saving it again in Notepad mends\n"
         "nothing: since Windows 10 (1809), Notepad keeps CR line ends.",
         "    Read as one line: {rest}"},
        {"students after an empty line",
         "An empty line ends the class: zhjegy reads no further and grades\n"
         "none of the lines after it.",
         "Delete the empty line (in a spreadsheet: right-click the empty "
         "row's\n"
         "number, then delete the row).",
         ""},
        {"students after a Ctrl-Z",
         "A Ctrl-Z character (an arrow or a box in Notepad) ends the file for\n"
         "zhjegy: it reads no further and grades nothing that stands after it.",
         "This is mended in the file itself, not in the workbook: open it in\n"
         "Notepad, delete the Ctrl-Z, and save it.\n"
         "{place}",
         ""},
        {"a part of the file that could not be read",
         "Reading the file failed after the empty line that ends the class.\n"
         "zhjegy reads no further than that line, so it grades the class; but\n"
         "what stands after it could not be checked.",
         "Copy the file to your own documents and check it again.", ""},
        {"the file is Excel's MS-DOS text (code page 852)",
         "Its letters are written as MS-DOS wrote them (code page 852): an a\n"
         "with an accent is the byte that Windows shows as a blank. zhjegy\n"
         "grades the lines, but the codes named here hold such letters, and\n"
         "come out garbled in Eredmeny.txt. (Names after the points do no\n"
         "harm: zhjegy does not read them.)",
         "In Excel, save it again as \"Text (Tab delimited) (*.txt)\", not as\n"
         "\"Text (MS-DOS)\".",
         ""},
        {"a header of task numbers",
         "The numbers of the first line are 1, 2, 3, ... in order: it looks\n"
         "like a header row, and zhjegy grades it as a student.",
         "Delete the header row.", ""},
        {"the code column is not the first",
         "The codes stand in a later column: zhjegy takes the first cell of a\n"
         "line for its code, so every line is graded under what stands first\n"
         "(a point, a name, or the date and time of a form's answer, which is\n"
         "no code), and the reading of points stops at the code.",
         "Delete a column of row numbers (1, 2, 3, ...), if there is one.\n"
         "Then move the code column to the front, before every other column;\n"
         "delete the columns of dates that stood before it, and move those of\n"
         "names or e-mail addresses after the last point.",
         "    The code {word} stands in column {other}."},
        {"a total column and a grade column",
         "On most lines the last two numbers are the total of the points\n"
         "before them and a grade. zhjegy counts them as points too, and its\n"
         "grades come out too high.",
         "Delete the total and the grade columns before saving t1.txt.",
         "    The last two numbers: {word}."},
        {"a total column",
         "On most lines one number is the total of the other points. zhjegy\n"
         "counts it as a point too, so it counts every point twice.",
         "Delete the total column before saving t1.txt.",
         "    The total: {word}."},
        {"a grade column",
         "On most lines the last number is the grade of the points before it.\n"
         "zhjegy counts it as a point too, so its grades come out too high.",
         "Delete the grade column before saving t1.txt.",
         "    The grade: {word}."},
        {"a percentage column written as a number",
         "On most lines the last number is the total of the points before it\n"
         "as a percentage of the maximum. zhjegy counts it as a point too, so\n"
         "its grades come out too high.",
         "Delete the percentage column before saving t1.txt.",
         "    The percentage: {word}."},
        {"a row of sums, averages or maxima",
         "Its numbers are the sums, the averages or the maxima of the "
         "students'\n"
         "columns: it is no student, but zhjegy grades it as one.",
         "Delete this row.", ""},
        {"a code unlike the others",
         "Nearly every code of the class has one shape, and this one has\n"
         "another: it is likely a row of totals, averages or maximum points,\n"
         "which zhjegy grades as a student.",
         "Delete such a row. If it is a student's, check the code: when it is\n"
         "right, this warning stays, and that line's grade is right too.",
         ""},
        {"a line without a code",
         "The line holds only blanks or tabs (cells emptied with the Delete\n"
         "key), or only an invisible UTF-8 mark. zhjegy grades it as a\n"
         "student without a code.",
         "Delete the whole row, not just its contents (in a spreadsheet:\n"
         "right-click the row's number, then delete the row). Where a code\n"
         "follows the invisible mark, delete only the blanks before it.",
         ""},
        {"an empty code cell",
         "The line starts with a blank or a tab and then a number: its code\n"
         "cell was empty, and the first point became the code.",
         "Fill in the code, or delete the row.",
         "    The first point, {word}, became the code."},
        {"a code with a blank inside",
         "A blank or a tab stands inside a code: zhjegy takes the part before\n"
         "it for the code and the part after it for a point.",
         "Delete the blank inside the code.", "    The code as typed: {word}."},
        {"an invisible space",
         "A space that zhjegy does not take for one stands in a code or a\n"
         "point. It comes from a web page or a copy, and looks like a blank:\n"
         "zhjegy reads the code and the point as one word.",
         "Replace it with a tab or a blank (with Find and Replace).",
         "    {word} holds {space}."},
        {"an invisible character inside a code",
         "A character that is not seen (a zero-width space, say) stands "
         "inside\n"
         "a code. zhjegy takes it for a letter: Eredmeny.txt holds the code\n"
         "with it, unlike the code that you see.",
         "Type the code again in its cell in the workbook: the old one holds\n"
         "the character, which cannot be seen.",
         "    {word} holds {space}."},
        {"a name or other text column after the code",
         "Text stands between the code and the points, or among the points\n"
         "(a feedback column). zhjegy stops the reading of points there: the\n"
         "points after it are not counted.",
         "Delete that column, or move it after the last point: zhjegy\n"
         "ignores what follows the points.",
         "    Stops at {word}; not counted: {rest}."},
        {"a number with a fraction",
         "zhjegy counts whole points only. In 7,5 it counts the 7 and stops\n"
         "the reading of points there: the points after it are not counted.\n"
         "A number format would only round what is saved, without a word.",
         "zhjegy cannot count half points, so it cannot grade this test as\n"
         "meant. Grade it without zhjegy; or decide each such point yourself\n"
         "in the workbook and type it as a whole number, and the grades are\n"
         "then those of your whole points, not of the half ones.",
         "    Stops at {word}; not counted: {rest}."},
        {"a whole number with decimals",
         "zhjegy counts whole points only. In 10,0 it counts the 10 and stops\n"
         "the reading of points there: the points after it are not counted.",
         "In your spreadsheet, give the point columns a number format with 0\n"
         "decimals.\n"
         "Where that changes nothing (the points are text), replace their\n"
         "decimals (,00 or .00) with nothing in those columns (Ctrl+H).",
         "    Stops at {word}; not counted: {rest}."},
        {"a percentage",
         "A percentage such as 60% is no point: zhjegy counts the 60 and "
         "stops\n"
         "the reading of points there; the points after it are not counted.",
         "Delete the percentage column before saving t1.txt.",
         "    Stops at {word}; not counted: {rest}."},
        {"a date in place of a point",
         "The spreadsheet turned a typed number (10.5, say) into a date, or "
         "the\n"
         "file has a column of dates. zhjegy counts the number that a date\n"
         "starts with (the 2025 of 2025. 10. 05.) as a point, if there is "
         "one,\n"
         "and stops the reading of points there; the points after it are not\n"
         "counted.",
         "Retype a typed number as a number, in a cell formatted as a number.\n"
         "Delete a column of dates (the date of a last download, say).",
         "    Stops at {word}; not counted: {rest}."},
        {"an error value of the spreadsheet",
         "#N/A, #HIÁNYZIK, #ÉRTÉK! and the like are no numbers: zhjegy stops\n"
         "the reading of points there, so neither the point meant in that "
         "cell\n"
         "nor the points after it are counted.",
         "Put numbers in their place in the spreadsheet (0 where nothing was\n"
         "scored).",
         "    Stops at {word}; not counted: {rest}."},
        {"semicolons or commas between the columns",
         "zhjegy separates the columns at blanks and tabs only. With ; or ,\n"
         "between them, the code and the points run together.",
         "Save it from your spreadsheet as tab-delimited text, not as CSV.",
         "    Stops at {word}; not counted: {rest}."},
        {"a sign standing apart",
         "A + or - with a blank after it is no number: zhjegy stops the\n"
         "reading of points there; the points after it are not counted.",
         "Write the sign directly before its number (-5), or delete it.",
         "    Stops at {word}; not counted: {rest}."},
        {"a minus that is not the - key's",
         "The sign before this number is a dash or a minus of a word "
         "processor\n"
         "or a web page (−, –), not the keyboard's -: zhjegy reads a word\n"
         "there and stops the reading of points; the points after it are not\n"
         "counted.",
         "Type the minus again with the - key.",
         "    Stops at {word}; not counted: {rest}."},
        {"a number too large",
         "zhjegy reads numbers up to 2147483647 (32 bits). At a larger one\n"
         "it stops the reading of points: neither it nor the points after it\n"
         "are counted.",
         "Check the number: it is likely a typo, or a cell that holds\n"
         "something else. A column of such numbers (identifiers, say) holds\n"
         "no points: delete the column.",
         "    Stops at {word}; not counted: {rest}."},
        {"a word among the points",
         "A code is one word, and only numbers follow it. At a word (a title,\n"
         "a header, \"absent\", or the second half of a name written as the\n"
         "code) zhjegy stops the reading of points: the points after it are\n"
         "not counted.",
         "Delete title and header rows. A word in a point cell (\"absent\", a\n"
         "note) is for you to decide: type the points that you mean there.\n"
         "A name used as the code: write it as one word (Kovacs_Anna).",
         "    Stops at {word}; not counted: {rest}."},
        {"numbers glued together",
         "A sign right after a number starts another number. A cell of\n"
         "points such as 10+5 or 10-3 is summed as meant; but a date, a\n"
         "phone number or the like, with a number of four digits or more\n"
         "or one that starts with 0, is counted as points too: 2025-10-05\n"
         "as 2025, -10 and -5.",
         "Type the points it stands for in its place, or move it after the\n"
         "points; put a blank or a tab between points.",
         "    {word} counts as more than one point."},
        {"the same code twice",
         "Two lines have the same code (letter case aside): zhjegy grades\n"
         "both, and Eredmeny.txt holds the code twice.",
         "Find out which line is the student's, and correct or delete the\n"
         "other.",
         "    The same code stands on line {other}."},
        {"a note that starts with a number",
         "A cell after the points starts with a number and goes on with words\n"
         "(10 perc késés): zhjegy counts that number as a point.",
         "Delete the column of notes, or write each note without a number at\n"
         "its start.",
         "    The note: {word}."},
        {"a code in scientific notation",
         "The spreadsheet showed a long number code as 7,23457E+10 and saved\n"
         "it so: its last digits are lost, and zhjegy writes it so to\n"
         "Eredmeny.txt.",
         "Give the code column a number format with 0 decimals, so that every\n"
         "digit shows, and save the file again.",
         "    The code: {word}."},
        {"a cell broken over lines",
         "A cell holds a line break (Alt+Enter): the spreadsheet saved the\n"
         "rest of it on a line of its own, which zhjegy grades as a student.",
         "Remove the line breaks inside the cells with Find and Replace, then\n"
         "save the file again.",
         "    The rest of the cell: {rest}."},
        {"a code in quotes",
         "The code stands in quotes (\"ABC123\"): zhjegy takes the quotes for "
         "a\n"
         "part of the code, and Eredmeny.txt holds them too.",
         "Save the file again without quotes around the text cells.",
         "    The code: {word}."},
        {"points written with a unit",
         "The points are written with a unit (10 pont), by a number format or\n"
         "by hand: zhjegy counts the 10 and stops the reading of points at "
         "the\n"
         "unit; the points after it are not counted.",
         "Give the point columns the General or the Number format (Format\n"
         "Cells), so that they show no unit, or delete the unit from the "
         "cells.",
         "    Stops at {word}; not counted: {rest}."},
        {"a code again after the end of the class",
         "A line that zhjegy grades has the same code (letter case aside) as\n"
         "a line after the end of the class, which zhjegy never reads. Once\n"
         "the end is mended, zhjegy grades both, and Eredmeny.txt holds the\n"
         "code twice.",
         "Find out which line is the student's, and correct or delete the\n"
         "other.",
         "    The same code stands on line {other}, which zhjegy never reads."},
        {"a column of numbers that are no points",
         "On most lines this column holds numbers far larger than the points\n"
         "of the other columns: an identifier, a time or a year, no task's\n"
         "points. zhjegy counts them as points too, so its grades come out\n"
         "too high.",
         "Delete {columns} before saving t1.txt.", "    Not points: {word}."},
        {"a table drawn with |",
         "The lines are the rows of a table with | between its cells (a\n"
         "Markdown table, or one that a database, pandas or R printed).\n"
         "zhjegy separates the columns at blanks and tabs only: it takes the\n"
         "first | for the code, or stops the reading of points at a |, so no\n"
         "line is graded as meant.",
         "This is mended in the file itself: open it in Notepad, press Ctrl+H\n"
         "(Replace), find |, replace with a blank, and click Replace All; "
         "then\n"
         "save it. The header and the rule lines of the table are warned of\n"
         "apart: delete them too.",
         ""},
        {"the header or a rule line of a table",
         "The line is the header of a table (the names of its columns), a\n"
         "line of its frame (|---|, +----+), or the line under it that counts\n"
         "its rows (5 rows). It holds no student, but zhjegy grades it as one.",
         "Delete the line.", ""},
        {"a numbering column before the codes",
         "The lines start with a number and a full stop (1., 2., 3., as Word\n"
         "or a numbered list writes them), and the code comes after it. "
         "zhjegy\n"
         "takes the number for the code, and stops the reading of points at\n"
         "the real code: none of the points are counted.",
         "Delete the numbering column (1., 2., 3., ...), so that the codes\n"
         "stand first.",
         "    The code: {word}."},
        {"a table copied one cell a line",
         "Nearly every line holds a single cell: a code, or one point. A copy\n"
         "from a PDF puts each cell of a table on a line of its own. zhjegy\n"
         "grades every line as a student: each code without its points, and\n"
         "each point as a code of its own.",
         "No mend of single lines helps: the file must be built again as a\n"
         "table, a row a student, with the code first and the points after\n"
         "it. Export the class again from the gradebook or the workbook it\n"
         "came from (not from the PDF), or type it into a spreadsheet a row a\n"
         "student, and save it as tab-delimited text.",
         ""},
        {"a row of statistics or weights",
         "Its first cell (Min, Medián, Szórás, Súly, Átlag, Összesen and the\n"
         "like) says that it holds figures of the whole class or the tasks'\n"
         "weights, not a student's points: zhjegy grades it as a student.",
         "Delete this row.", ""},
        {"a title or header row",
         "The line is a title or a header (Matematika 2026 ZH1, 1. feladat),\n"
         "not a student: zhjegy takes its first word for a code and the "
         "number\n"
         "in it for a point, and grades it as a student.",
         "Delete this row.", ""},
        {"a column of the points possible",
         "The same number stands in this column on every row, after a column\n"
         "of points none of which is larger: the points possible of the task\n"
         "before it (as Teams exports them), no student's points. zhjegy\n"
         "counts them as points too, so its grades come out too high.",
         "Delete {columns} before saving t1.txt.", "    Not points: {word}."},
        {"a column whose name says it holds no points",
         "Its name in the header says that it holds no task's points (a\n"
         "total, a grade, a group, a class, a rank, an identifier), yet\n"
         "zhjegy counts its numbers as points, or will once what stops them\n"
         "before it is mended.",
         "If it holds no points, delete {columns} before saving t1.txt.",
         "    Not points: {word}."},
        {"a column of scores worked out from the points",
         "On nearly every row, the numbers in this column are the points\n"
         "before or after it as a share of one maximum: a percentage (45 for\n"
         "27 of 60, 81.67) or a grade out of 10 (5,67). It is a score that\n"
         "the gradebook worked out, no task's points: zhjegy counts its whole\n"
         "part as a point, so its grades come out too high.",
         "Delete {columns} before saving t1.txt.", "    Not points: {word}."},
        {"a column of a retake",
         "Its name in the header says that it holds the points of a retake\n"
         "(pótZH, javító, retake): zhjegy adds them to the test's points, and\n"
         "only you can say which points count for each student.",
         "Decide in the workbook: where a student wrote the retake, type the\n"
         "points that count in place of the test's. Then, before saving\n"
         "t1.txt, delete {columns}.",
         "    The retake's points: {word}."},
    },
    {
        {Trap::kCrLineEnds,
         "This is mended in how the file is saved, not in the workbook: open\n"
         "the file in Excel (File > Open, All Files) and save it as \"Text\n"
         "(Tab delimited) (*.txt)\", not as a Macintosh type. Saving it again\n"
         "in Notepad mends nothing: Notepad keeps CR line ends.",
         nullptr, nullptr},
        {Trap::kInvisibleSpace,
         "Replace it with a tab or a blank (in Excel: Find and Replace).",
         "Replace it with a blank (in Google Sheets: Edit > Find and replace).",
         "Replace it with a blank (in LibreOffice Calc: Edit > Find & "
         "Replace)."},
        {Trap::kDecimal,
         "In Excel, give the point columns a number format with 0 decimals\n"
         "(Format Cells, Number, Decimal places: 0).\n"
         "Where that changes nothing (the points are text), replace their\n"
         "decimals (,00 or .00) with nothing in those columns (Ctrl+H).",
         "In Google Sheets, give the point columns a number format with 0\n"
         "decimals (Format > Number > Custom number format: 0).\n"
         "Where that changes nothing (the points are text), replace their\n"
         "decimals (,00 or .00) with nothing in those columns (Ctrl+H).",
         "In LibreOffice Calc, give the point columns a number format with 0\n"
         "decimals (Format > Cells, Numbers, Decimal places: 0).\n"
         "Where that changes nothing (the points are text), replace their\n"
         "decimals (,00 or .00) with nothing in those columns (Ctrl+H)."},
        {Trap::kSeparator,
         "In Excel, save as \"Text (Tab delimited) (*.txt)\", not as CSV.",
         "In Google Sheets, use File > Download > Tab-separated values "
         "(.tsv),\n"
         "not CSV, and rename the file that you get to t1.txt.",
         "In LibreOffice Calc: File > Save As, type \"Text CSV\", name "
         "t1.txt,\n"
         "and in \"Edit filter settings\", the field delimiter: tab."},
        {Trap::kBrokenCell,
         "In Excel, remove the line breaks inside the cells: Find and "
         "Replace,\n"
         "find Ctrl+J, replace with a blank. Then save the file again.",
         "In Google Sheets, remove the line breaks inside the cells: Edit >\n"
         "Find and replace, search using regular expressions for \\n, replace\n"
         "with a blank. Then download the file again.",
         "In LibreOffice Calc, remove the line breaks inside the cells: Edit "
         ">\n"
         "Find & Replace, Regular expressions, find \\n, replace with a "
         "blank.\n"
         "Then save the file again."},
        {Trap::kQuotedCode, nullptr, nullptr,
         "In LibreOffice Calc: File > Save As, type \"Text CSV\", tick \"Edit\n"
         "filter settings\", and there untick \"Quote all text cells\"."},
    },
    {"It starts line {line}: on that line, press Home, then Delete.",
     "It ends line {line}: on that line, press End, then Backspace.",
     "It stands inside line {line}: the arrow key stops once more there."},
    "In short:",
    "  - {title}: {n} ({lines})",
    "No warnings: every line is a student, with a code and whole points.",
    "WARNING: no student\n"
    "No line of the file holds a code: zhjegy grades nobody, and\n"
    "Eredmeny.txt is left empty. Check that this is the class's file, saved\n"
    "with its rows.",
    "Make the mends in the copy of the workbook that you save {file}\n"
    "from, save {file} from it again, and check it again. Mend the file\n"
    "itself only where a warning says so.",
    "zhjegy reads only a file named t1.txt: this file was checked, and no\n"
    "grades were made. To grade it, save it as t1.txt and check that file.",
    "The name of this file ends in .txt.txt: {file}. Explorer hides the\n"
    "last .txt, so the file shows as t1.txt there. Rename it to t1 alone\n"
    "(Explorer keeps the hidden .txt), or turn on View, File name\n"
    "extensions, to see the whole name.",
    "Beside it stands {file}: Explorer hides the last .txt of that name,\n"
    "so it shows as t1.txt there. Rename it to t1 alone (Explorer keeps the\n"
    "hidden .txt), or turn on View, File name extensions, to see the whole\n"
    "name.",
    "The name of this file ends in .csv: {file}. zhjegy reads only a file\n"
    "named exactly t1.txt. Save the class from the workbook as t1.txt (in\n"
    "LibreOffice Calc, untick \"Automatic file name extension\" in the Save\n"
    "As window first: it adds .csv to the name), or rename this file to\n"
    "t1.txt. Turn on View, File name extensions in Explorer before you\n"
    "rename it: while the extension is hidden, the .csv stays.",
    "The name of this file ends in .tsv: {file}. Google Sheets names its\n"
    "download after the spreadsheet and the sheet (such as \"Sheet1 -\n"
    "Munkalap1.tsv\"), but zhjegy reads only a file named exactly t1.txt.\n"
    "Rename this file to t1.txt. Turn on View, File name extensions in\n"
    "Explorer before you rename it: while the extension is hidden, the .tsv\n"
    "stays.",
    "t1.txt is not a regular file but a device or a pipe, say, which gives\n"
    "its data once: it was checked, and no grades were made. Save the class\n"
    "as a regular t1.txt.",
    "The Eredmeny.txt in this folder is from an earlier run, not from this\n"
    "file: {path}",
    "Grading with zhjegy in {folder}",
    "Students graded: {n}.",
    "Results: {path}",
    "zhjegy's status: 0, it ran to the end. (That says nothing about the\n"
    "points: the warnings above do.)",
    "zhjegy's status: 0, it ran to the end.",
    "zhjegy read the file and graded it, but these grades were not checked:\n"
    "check the file again before you use Eredmeny.txt.",
    "The path of this file is too long for the system to open. Move the\n"
    "class's folder to a place with a shorter path (your Documents, say),\n"
    "and check its t1.txt there.",
    "Eredmeny.txt in this folder is the class file itself under another\n"
    "name (a link): zhjegy would empty the class before reading it, so it\n"
    "was not run. Save the class as t1.txt in a folder of its own, and\n"
    "check it there.",
    "Eredmeny.txt in this folder is not a plain file, but this:\n"
    "{kind}.\n"
    "zhjegy would wait on it, or send the grades where no file keeps them,\n"
    "so it was not run. Delete it, and check the file again: {path}",
    "Eredmeny.txt in this folder is a link, not to a plain file but to\n"
    "this: {kind}.\n"
    "zhjegy would wait on it, or send the grades where no file keeps them,\n"
    "so it was not run. Delete the link, and check the file again: {path}",
    {"a FIFO (a named pipe)", "a device", "a socket",
     "something that is no file"},
    "Results: {path}\n"
    "This is a link: the grades are in the file it leads to,\n"
    "{target}",
    "t1.txt changed after it was checked: zhjegy graded other bytes than\n"
    "the check read. Do not use Eredmeny.txt: check the file again.",
    "Eredmeny.txt is not what zhjegy writes for this file. Its line {line}\n"
    "is\n"
    "  {found}\n"
    "where zhjegy writes\n"
    "  {expected}\n"
    "Do not use Eredmeny.txt: check the file again.",
    "Eredmeny.txt ends too early: it lacks line {line}, where zhjegy\n"
    "writes\n"
    "  {expected}\n"
    "Students in the class: {students}. Do not use Eredmeny.txt: check the\n"
    "file again.",
    "Eredmeny.txt goes on after the last student of the class: its line\n"
    "{line} is\n"
    "  {found}\n"
    "Do not use Eredmeny.txt: check the file again.",
    "t1.txt or Eredmeny.txt could not be read again to compare them with\n"
    "the check: whether Eredmeny.txt holds this class's grades is not\n"
    "known. Check the file again.",
    "Eredmeny.txt changed while it was compared with the check: whether it\n"
    "holds this class's grades is not known. Check the file again.",
    "zhjegy's summary counts {graded} students, but the class has {n}: the\n"
    "summary is not this class's. Do not use Eredmeny.txt: check the file\n"
    "again.",
    "The class's folder is too long a path for Windows to start zhjegy in:\n"
    "{folder}\n"
    "Move the folder to a place with a shorter path (your Documents, say),\n"
    "and check its t1.txt there.",
    "zhjegy's status: 1, it could not read t1.txt. Eredmeny.txt is now\n"
    "empty.",
    "zhjegy's status: 1, reading t1.txt failed part of the way. Lines of\n"
    "Eredmeny.txt, written before the failure: {n}. It lacks the rest: do\n"
    "not use it.",
    "zhjegy's status: 1, it could not read t1.txt to its end. Eredmeny.txt\n"
    "lacks grades: do not use it.",
    "zhjegy's status: 2, it could not write Eredmeny.txt. Close\n"
    "Eredmeny.txt if Excel has it open, check that the folder may be\n"
    "written to, and check the file again.",
    "No grades of this class were made, or not all: see zhjegy's status\n"
    "above. Do not use Eredmeny.txt.",
    "zhjegy stopped unexpectedly (status {status}).",
    "zhjegy was not found beside zhjegy-ellenor: {path}\n"
    "Unpack the whole zip again, into one folder, and keep the two\n"
    "programs together.",
    "zhjegy-ellenor could not tell where its own program file is, so it\n"
    "cannot find the zhjegy beside it. Start zhjegy-ellenor by its full\n"
    "path.",
    "zhjegy could not be started: {path}",
    "zhjegy was started, but the checker could not learn how it ended:\n"
    "{path}\n"
    "Whether Eredmeny.txt holds every grade is not known; check the file\n"
    "again.",
    "The checker could not enter the class's folder, so zhjegy did not\n"
    "run: {folder}",
    "Press Enter to close this window.",
    "column {column} ({letter})",
    " and ",
    "column {column} ({letter}, {name})",
    "Delete {columns} before saving t1.txt; or move a column that you need\n"
    "after the last point: zhjegy ignores what follows the points.",
    "How zhjegy reads the columns:",
    "How zhjegy reads the columns (names from line {line}):",
    {"the code", "counted as points", "stops the points", "not read"},
    "counted: too large",
    "counted: points possible",
    "counted: a score",
    "counts its number, stops",
    "zhjegy counts no points on any line.",
    "  ... and {n} more columns, up to column {last}",
    "Lines of no student:",
    {"title", "header", "header again", "sums or maxima",
     "statistics or weights"},
};

// Keeps the order of kEnglish, but a sentence may place its braces differently: {space} comes
// before {word} here and after it there, so values must be filled in by name, not by order. {az},
// {Az} and {az_column} have no English counterpart: the Hungarian article depends on how the
// number after it is spoken, a 2. but az 1. and az 5., so it must be chosen along with the number.
// {Az} starts a sentence, and {az_column} goes with {column}. The column phrases already carry the
// object ending (oszlopot), so {columns} fits only after a verb such as törölje.
const Texts kHungarian = {
    "„",
    "”",
    "Több fájlt kapott a program. Egyszerre egy fájlt húzzon a\n"
    "zhjegy-ellenor ikonjára: az osztály t1.txt fájlját.\n"
    "(Parancssorból: zhjegy-ellenor [FÁJL])",
    "Üres fájlnevet kapott a program. Húzza az osztály t1.txt fájlját a\n"
    "zhjegy-ellenor ikonjára.\n"
    "(Parancssorból: zhjegy-ellenor [FÁJL])",
    "Ismeretlen kapcsoló: {option}\n"
    "(Parancssorból: zhjegy-ellenor [FÁJL]; többet mond a zhjegy-ellenor\n"
    "--help. A - jellel kezdődő nevű fájlt a -- után kell megadni.)",
    "Használat: zhjegy-ellenor [--] [FÁJL]\n"
    "           zhjegy-ellenor --help | --version\n"
    "Megnézi, hogy a FÁJL osztálylistában (ha nincs megadva, a mappa\n"
    "t1.txt fájljában) van-e olyan sor, amelyet a zhjegy másként\n"
    "osztályozna, mint ahogy a tanár gondolta. Ha a FÁJL neve t1.txt, utána\n"
    "az ellenőrző mellett lévő zhjegy programmal osztályozza a FÁJL\n"
    "mappájában, és megmutatja, mit tett a zhjegy.\n"
    "\n"
    "  -h, --help  ez a súgó (Windowson a /? is)\n"
    "  --version   a verziószám\n"
    "  --          a kapcsolók vége: utána - jellel kezdődő FÁJL is állhat\n"
    "\n"
    "Kilépési kódok:\n"
    "  0  nincs figyelmeztetés, és a jegyek elkészültek\n"
    "  1  a FÁJL nem olvasható vagy nem ellenőrizhető (a zhjegy 1-es kódja)\n"
    "  2  a zhjegy nem tudta írni az Eredmeny.txt fájlt (a 2-es kódja)\n"
    "  3  volt figyelmeztetés, és a jegyek így is elkészültek\n"
    "  4  nem készültek jegyek: a FÁJL neve nem t1.txt, vagy nem közönséges\n"
    "     fájl, vagy az Eredmeny.txt nem az; vagy a zhjegy hiányzik, vagy\n"
    "     nem futott végig; vagy a FÁJL megváltozott az ellenőrzés után,\n"
    "     vagy az Eredmeny.txt nem az, amit a zhjegy rá ír\n"
    "  5  hibás parancssor\n"
    "  6  a jelentést nem sikerült kiírni",
    "Ellenőrzés: {file}",
    "Nincs ilyen fájl. Húzza az osztály t1.txt fájlját a zhjegy-ellenor\n"
    "ikonjára, vagy adja meg a teljes elérési útját.",
    "A fájl útvonalán egy mappa nem nyitható meg: lehet, hogy nincs joga\n"
    "belépni. Másolja az osztály mappáját a saját dokumentumai közé, és\n"
    "annak t1.txt fájlját húzza a zhjegy-ellenor ikonjára.",
    "Ez mappa, nem fájl. Húzza az osztály t1.txt fájlját a zhjegy-ellenor\n"
    "ikonjára.",
    "A fájl megvan, de nem nyitható meg: lehet, hogy nincs joga olvasni,\n"
    "vagy egy másik program tartja nyitva. Ott zárja be, vagy másolja a\n"
    "saját dokumentumai közé, és ellenőrizze újra.",
    "A fájl UTF-16 („Unicode szöveg”) kódolású, ezt a zhjegy nem fogadja\n"
    "el. A Jegyzettömbben a Mentés másként paranccsal mentse ANSI vagy\n"
    "UTF-8 kódolással; Excelből „Szöveg (tabulátorral tagolt) (*.txt)”\n"
    "formátumban.",
    "A fájl olvasása félúton megszakadt: a lemez vagy a hálózat olvasási\n"
    "hibája miatt, vagy mert egy sora túl hosszú a rendelkezésre álló\n"
    "memóriához.",
    "Az ellenőrzőnek elfogyott a memóriája: a fájl egy sora túl hosszú\n"
    "ehhez a géphez. Egy osztálylista sorai rövidek; nézze meg, hogy ez\n"
    "valóban az osztály t1.txt fájlja-e.",
    "A zhjegy ezt a fájlt nem fogadja el (kilépési kód: {status}), így\n"
    "semmit sem osztályoz.",
    "A fájlt az ellenőrző nem tudta ellenőrizni (kilépési kód: {status}).",
    "FIGYELEM: {title} ({n})",
    "1 sor",
    "{n} sor",
    "Sor: ",
    "Sorok: ",
    "  {line}. sor, kód: {code}, pontok: {points}; összesen {total}, jegy: "
    "{grade}.",
    "  {line}. sor, kód: {code}. Ezt a sort a zhjegy nem olvassa be.",
    "  {line}. sor, kód: {code}.",
    "    A zhjegy a sort csak a Ctrl-Z-ig olvassa be, a többit nem: {rest}",
    "(nincs)",
    "(nincs: csak egy láthatatlan UTF-8 jelölés)",
    "nincs",
    "  … és még 1 sor.",
    "  … és még {n} sor.",
    {"nem törő szóköz (U+00A0)", "számjegyszélességű szóköz (U+2007)",
     "keskeny nem törő szóköz (U+202F)", "nulla szélességű szóköz (U+200B)",
     "szókapcsoló (U+2060)", "ideografikus szóköz (U+3000)"},
    "láthatatlan szóköz vagy karakter ({character})",
    {
        {"a fájl UTF-16 („Unicode”) kódolású, jelölés nélkül",
         "A soraiban NUL bájtok állnak: minden betű két bájtot foglal. A\n"
         "zhjegy így rosszul olvassa a kódokat és a pontokat.",
         "Nyissa meg a Jegyzettömbben, és mentse újra ANSI vagy UTF-8\n"
         "kódolással; Excelből „Szöveg (tabulátorral tagolt) (*.txt)”\n"
         "formátumban mentsen.",
         ""},
        {"a sorok végén csak CR áll (Macintosh-szöveg)",
         "A zhjegy a CR LF vagy az LF jelet veszi a sor végének. Ebben a\n"
         "fájlban a sorok végén csak CR áll, ezért a zhjegy az egész osztályt\n"
         "egyetlen sornak, egyetlen diáknak olvassa.",
         "Ezt a fájl mentésének módja javítja, nem a munkafüzet: nyissa meg a\n"
         "fájlt a táblázatkezelőjében, amely az ilyen sorvégeket is olvassa,\n"
         "és mentse tabulátorral tagolt szövegként. A Jegyzettömbben hiába\n"
         "menti újra: a Windows 10 (1809) óta a Jegyzettömb megtartja a CR\n"
         "sorvégeket.",
         "    Egyetlen sorként olvasva: {rest}"},
        {"diákok egy üres sor után",
         "Az üres sor az osztály végét jelenti: ott a zhjegy abbahagyja az\n"
         "olvasást, és az utána álló sorokat nem osztályozza.",
         "Törölje az üres sort (táblázatkezelőben: jobb gomb az üres sor\n"
         "számán, majd a sor törlése).",
         ""},
        {"diákok egy Ctrl-Z után",
         "A Ctrl-Z karakter (a Jegyzettömbben nyíl vagy téglalap) a zhjegy\n"
         "számára a fájl végét jelenti: ott abbahagyja az olvasást, és semmit\n"
         "sem osztályoz, ami utána áll.",
         "Ezt magában a fájlban kell javítani, nem a munkafüzetben: nyissa "
         "meg\n"
         "a Jegyzettömbben, törölje a Ctrl-Z karaktert, és mentse el.\n"
         "{place}",
         ""},
        {"a fájl egy része nem olvasható",
         "A fájl olvasása az osztály végét jelző üres sor után megszakadt. A\n"
         "zhjegy eddig a sorig olvas, így az osztályt osztályozza; de ami\n"
         "utána áll, azt az ellenőrző nem tudta megnézni.",
         "Másolja a fájlt a saját dokumentumai közé, és ellenőrizze újra.", ""},
        {"a fájl az Excel MS-DOS szövege (852-es kódlap)",
         "A betűi úgy állnak benne, ahogy az MS-DOS írta őket (852-es\n"
         "kódlap): az á az a bájt, amelyet a Windows szóköznek mutat. A "
         "zhjegy\n"
         "osztályozza a sorokat, de az itt felsorolt kódokban ilyen betűk\n"
         "állnak, és az Eredmeny.txt-ben olvashatatlanok. (A pontok utáni\n"
         "nevek nem ártanak: azokat a zhjegy nem olvassa.)",
         "Excelben mentse újra „Szöveg (tabulátorral tagolt) (*.txt)”\n"
         "formátumban, ne „Szöveg (MS-DOS)” formátumban.",
         ""},
        {"feladatszámokból álló fejléc",
         "Az első sor számai sorban 1, 2, 3, …: ez fejlécsornak látszik, és a\n"
         "zhjegy diákként osztályozza.",
         "Törölje a fejlécsort.", ""},
        {"a kódoszlop nem az első",
         "A kódok egy későbbi oszlopban állnak: a zhjegy a sor első celláját\n"
         "veszi kódnak, így minden sort az alatt osztályoz, ami elöl áll (egy\n"
         "pont, egy név, vagy egy űrlapválasz dátuma és ideje, amely nem "
         "kód),\n"
         "és a pontok beolvasása a kódnál megáll.",
         "Ha van sorszámoszlop (1, 2, 3, …), törölje. Ezután helyezze a\n"
         "kódoszlopot előre, minden más oszlop elé; az előtte álló\n"
         "dátumoszlopokat törölje, a név- és e-mail-oszlopokat pedig helyezze\n"
         "az utolsó pont mögé.",
         "    A kód, {word}, {az} {other}. oszlopban áll."},
        {"összeg- és jegyoszlop",
         "A legtöbb sorban az utolsó két szám az előttük álló pontok összege\n"
         "és egy jegy. A zhjegy ezeket is pontnak számolja, így a jegyei túl\n"
         "magasak lesznek.",
         "A t1.txt mentése előtt törölje az összegoszlopot és a jegyoszlopot.",
         "    Az utolsó két szám: {word}."},
        {"összegoszlop",
         "A legtöbb sorban az egyik szám a többi pont összege. A zhjegy ezt "
         "is\n"
         "pontnak számolja, így minden pontot kétszer számol.",
         "A t1.txt mentése előtt törölje az összegoszlopot.",
         "    Az összeg: {word}."},
        {"jegyoszlop",
         "A legtöbb sorban az utolsó szám az előtte álló pontok jegye. A\n"
         "zhjegy ezt is pontnak számolja, így a jegyei túl magasak lesznek.",
         "A t1.txt mentése előtt törölje a jegyoszlopot.",
         "    A jegy: {word}."},
        {"számként írt százalékoszlop",
         "A legtöbb sorban az utolsó szám az előtte álló pontok összege a\n"
         "maximum százalékában. A zhjegy ezt is pontnak számolja, így a\n"
         "jegyei túl magasak lesznek.",
         "A t1.txt mentése előtt törölje a százalékoszlopot.",
         "    A százalék: {word}."},
        {"összeg-, átlag- vagy maximumsor",
         "A számai a diákok oszlopainak összegei, átlagai vagy maximumai: nem\n"
         "diák, de a zhjegy diákként osztályozza.",
         "Törölje ezt a sort.", ""},
        {"a többitől eltérő kód",
         "Az osztály szinte minden kódja egyforma alakú, ez a kód viszont\n"
         "más: valószínűleg összeg-, átlag- vagy maximumpont-sor, amelyet a\n"
         "zhjegy diákként osztályoz.",
         "Törölje az ilyen sort. Ha egy diáké, nézze meg a kódját: ha helyes,\n"
         "ez a figyelmeztetés megmarad, és annak a sornak a jegye is helyes.",
         ""},
        {"kód nélküli sor",
         "A sorban csak szóköz vagy tabulátor áll (a Delete billentyűvel\n"
         "kiürített cellák), vagy csak egy láthatatlan UTF-8 jelölés. A\n"
         "zhjegy kód nélküli diákként osztályozza.",
         "Törölje az egész sort, ne csak a tartalmát (táblázatkezelőben: jobb\n"
         "gomb a sor számán, majd a sor törlése). Ha a láthatatlan jelölés\n"
         "után kód áll, csak a kód előtti szóközöket törölje.",
         ""},
        {"üres kódcella",
         "A sor szóközzel vagy tabulátorral, majd egy számmal kezdődik: a kód\n"
         "cellája üres volt, és az első pont lett a kód.",
         "Írja be a kódot, vagy törölje a sort.",
         "    Az első pont lett a kód: {word}."},
        {"szóköz egy kódban",
         "Egy kódban szóköz vagy tabulátor áll: a zhjegy az előtte álló részt\n"
         "veszi kódnak, az utána állót pedig pontnak.",
         "Törölje a szóközt a kódból.", "    A kód, ahogy beírták: {word}."},
        {"láthatatlan szóköz",
         "Egy kódban vagy pontban olyan szóköz áll, amelyet a zhjegy nem vesz\n"
         "szóköznek. Weboldalról vagy másolással kerül oda, és szóköznek\n"
         "látszik: a zhjegy a kódot és a pontot egy szónak olvassa.",
         "Cserélje le tabulátorra vagy szóközre (Keresés és csere).",
         "    Ebben {space} áll: {word}."},
        {"láthatatlan karakter egy kódban",
         "Egy kódban olyan karakter áll, amely nem látszik (például nulla\n"
         "szélességű szóköz). A zhjegy betűnek veszi: az Eredmeny.txt-be így\n"
         "kerül a kód, másként, mint ahogy Ön látja.",
         "Írja be újra a kódot a cellájába a munkafüzetben: a régiben ott áll\n"
         "a karakter, amely nem látszik.",
         "    Ebben {space} áll: {word}."},
        {"név- vagy más szöveges oszlop a kód után",
         "A kód és a pontok között vagy a pontok között szöveg áll (például\n"
         "visszajelzés). Ott a zhjegy abbahagyja a pontok beolvasását: az\n"
         "utána álló pontokat nem számolja.",
         "Törölje ezt az oszlopot, vagy tegye az utolsó pont mögé: ami a\n"
         "pontok után áll, azzal a zhjegy nem foglalkozik.",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"nem egész pontszám",
         "A zhjegy csak egész pontokat számol. A 7,5-ből a 7-et számolja, és\n"
         "ott abbahagyja a pontok beolvasását; az utána álló pontokat nem\n"
         "számolja. Egy számformátum csak kerekítené, amit ment, szó nélkül.",
         "Fél pontot a zhjegy nem tud számolni, így ezt a dolgozatot nem a\n"
         "szándék szerint osztályozza. Osztályozza zhjegy nélkül; vagy "
         "döntsön\n"
         "el minden ilyen pontot maga a munkafüzetben, írja be egész "
         "számként,\n"
         "és a jegyek akkor az Ön egész pontjaiból készülnek, nem a fél\n"
         "pontokból.",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"tizedesjegyekkel írt egész szám",
         "A zhjegy csak egész pontokat számol. A 10,0-ból a 10-et számolja, "
         "és\n"
         "ott abbahagyja a pontok beolvasását; az utána álló pontokat nem\n"
         "számolja.",
         "A táblázatkezelőben adjon a pontok oszlopainak 0 tizedesjegyű\n"
         "számformátumot.\n"
         "Ahol ez nem változtat semmit (a pontok szövegek), cserélje a\n"
         "tizedeseket (,00 vagy .00) semmire azokban az oszlopokban (Ctrl+H).",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"százalék",
         "Egy százalék, például a 60%, nem pont: a zhjegy a 60-at számolja, "
         "és\n"
         "ott abbahagyja a pontok beolvasását; az utána álló pontokat nem\n"
         "számolja.",
         "A t1.txt mentése előtt törölje a százalékok oszlopát.",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"dátum egy pont helyén",
         "A táblázatkezelő egy beírt számot (például a 10.5-öt) dátummá\n"
         "alakított, vagy a fájlban dátumoszlop van. A zhjegy a dátum elején\n"
         "álló számot (a 2025. 10. 05. dátumban a 2025-öt) pontnak számolja, "
         "ha\n"
         "van ilyen, és ott abbahagyja a pontok beolvasását; az utána álló\n"
         "pontokat nem számolja.",
         "A beírt számot írja be újra számként, számformátumú cellába. A\n"
         "dátumoszlopot (például az utolsó letöltés dátumát) törölje.",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"a táblázatkezelő hibaértéke",
         "A #HIÁNYZIK, az #N/A, az #ÉRTÉK! és a hasonlók nem számok: ott a\n"
         "zhjegy abbahagyja a pontok beolvasását, így sem az abba a cellába\n"
         "szánt pontot, sem az utána állókat nem számolja.",
         "Írjon helyettük számot a táblázatba (0-t, ahol nincs pont).",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"pontosvessző vagy vessző az oszlopok között",
         "A zhjegy csak a szóköznél és a tabulátornál választja szét az\n"
         "oszlopokat. Ha ; vagy , áll közöttük, a kód és a pontok\n"
         "összefolynak.",
         "Mentse a táblázatkezelőből tabulátorral tagolt szövegként, ne\n"
         "CSV-ként.",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"különálló előjel",
         "A szóközzel elválasztott + vagy - jel nem szám: ott a zhjegy\n"
         "abbahagyja a pontok beolvasását; az utána álló pontokat nem\n"
         "számolja.",
         "Írja az előjelet közvetlenül a szám elé (-5), vagy törölje.",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"nem a - billentyűvel írt mínuszjel",
         "A szám előtti jel egy szövegszerkesztő vagy weboldal kötőjele vagy\n"
         "mínuszjele (−, –), nem a billentyűzet - jele: a zhjegy ott\n"
         "szót olvas, és abbahagyja a pontok beolvasását; az utána álló\n"
         "pontokat nem számolja.",
         "Írja be újra a mínuszjelet a - billentyűvel.",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"túl nagy szám",
         "A zhjegy legfeljebb 2147483647-ig (32 bit) olvassa a számokat. Egy\n"
         "nagyobb számnál abbahagyja a pontok beolvasását: sem azt, sem az\n"
         "utána álló pontokat nem számolja.",
         "Nézze meg a számot: valószínűleg elírás, vagy a cellában más áll.\n"
         "Ha egy egész oszlopban ilyen számok állnak (például azonosítók),\n"
         "abban nincsenek pontszámok: törölje az oszlopot.",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"szó a pontok között",
         "A kód egyetlen szó, és utána csak számok állnak. Egy szónál (cím,\n"
         "fejléc, „hiányzott”, vagy egy kódként írt név második fele) a\n"
         "zhjegy abbahagyja a pontok beolvasását; az utána álló pontokat nem\n"
         "számolja.",
         "Törölje a cím- és a fejlécsorokat. Ha egy pontcellában szó áll\n"
         "(„hiányzott”, megjegyzés), arról Ön dönt: írja be oda a szánt\n"
         "pontot. Ha a kód egy név, írja egy szóként (Kovács_Anna).",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"összetapadt számok",
         "A szám után közvetlenül álló előjel új számot kezd. A zhjegy\n"
         "az olyan pontcellát, mint a 10+5 vagy a 10-3, a szándék\n"
         "szerint összeadja; de egy dátumot, telefonszámot és hasonlót,\n"
         "legalább négyjegyű vagy 0-val kezdődő számmal, szintén pontnak\n"
         "számol: a 2025-10-05-öt 2025-nek, -10-nek és -5-nek.",
         "Írja a helyére a pontokat, amelyeket jelent, vagy tegye a pontok\n"
         "mögé; a pontok közé tegyen szóközt vagy tabulátort.",
         "    Több pontnak számít: {word}."},
        {"kétszer szereplő kód",
         "Két sorban ugyanaz a kód áll (a kis- és nagybetűktől eltekintve): a\n"
         "zhjegy mindkettőt osztályozza, és az Eredmeny.txt-ben kétszer\n"
         "szerepel a kód.",
         "Nézze meg, melyik sor a diáké, és a másikat javítsa vagy törölje.",
         "    Ugyanez a kód {az} {other}. sorban is szerepel."},
        {"számmal kezdődő megjegyzés",
         "A pontok utáni cella számmal kezdődik, és szavakkal folytatódik\n"
         "(10 perc késés): a zhjegy ezt a számot pontnak számolja.",
         "Törölje a megjegyzések oszlopát, vagy írja úgy a megjegyzéseket,\n"
         "hogy ne számmal kezdődjenek.",
         "    A megjegyzés: {word}."},
        {"tudományos alakban írt kód",
         "A táblázatkezelő egy hosszú számkódot 7,23457E+10 alakban mutatott,\n"
         "és így is mentette: az utolsó számjegyei elvesztek, és a zhjegy így\n"
         "írja az Eredmeny.txt-be.",
         "Adjon a kódoszlopnak 0 tizedesjegyű számformátumot, hogy minden\n"
         "számjegye látsszon, és mentse el újra a fájlt.",
         "    A kód: {word}."},
        {"több sorra tört cella",
         "Egy cellában sortörés áll (Alt+Enter): a táblázatkezelő a cella\n"
         "többi részét külön sorba mentette, és azt a zhjegy diáknak veszi.",
         "Törölje a cellákon belüli sortöréseket a Keresés és csere\n"
         "funkcióval, majd mentse el újra a fájlt.",
         "    A cella többi része: {rest}."},
        {"idézőjelek közti kód",
         "A kód idézőjelek között áll (\"ABC123\"): a zhjegy az idézőjeleket\n"
         "is a kód részének veszi, és az Eredmeny.txt-be is beírja őket.",
         "Mentse el újra a fájlt úgy, hogy a szöveges cellák ne kerüljenek\n"
         "idézőjelek közé.",
         "    A kód: {word}."},
        {"mértékegységgel írt pontszám",
         "A pontok mértékegységgel állnak (10 pont), számformátum vagy beírás\n"
         "miatt: a zhjegy a 10-et számolja, és a mértékegységnél abbahagyja a\n"
         "pontok beolvasását; az utána álló pontokat nem számolja.",
         "Adjon a pontok oszlopainak Általános vagy Szám formátumot (Cellák\n"
         "formázása), hogy ne látsszon mértékegység, vagy törölje a\n"
         "mértékegységet a cellákból.",
         "    Itt áll meg: {word}; ezt már nem számolja: {rest}."},
        {"az osztály vége után újra szereplő kód",
         "Egy sor, amelyet a zhjegy osztályoz, ugyanazt a kódot tartalmazza\n"
         "(a kis- és nagybetűktől eltekintve), mint egy sor az osztály vége\n"
         "után, amelyet a zhjegy nem olvas be. Ha az osztály végét kijavítja,\n"
         "a zhjegy mindkettőt osztályozza, és az Eredmeny.txt-ben kétszer\n"
         "szerepel a kód.",
         "Nézze meg, melyik sor a diáké, és a másikat javítsa vagy törölje.",
         "    Ugyanez a kód {az} {other}. sorban is áll, amelyet a zhjegy nem "
         "olvas be."},
        {"nem pontszámokat tartalmazó számoszlop",
         "A legtöbb sorban ebben az oszlopban a többi oszlop pontjainál jóval\n"
         "nagyobb számok állnak: azonosító, időpont vagy évszám, nem egy\n"
         "feladat pontjai. A zhjegy ezeket is pontnak számolja, így a jegyei\n"
         "túl magasak lesznek.",
         "A t1.txt mentése előtt törölje {columns}.",
         "    Nem pontok: {word}."},
        {"függőleges vonalakkal (|) tagolt táblázat",
         "A sorok egy olyan táblázat sorai, amelynek celláit | jel választja\n"
         "el (Markdown-táblázat, vagy egy adatbázis, a pandas vagy az R\n"
         "kiírása). A zhjegy csak a szóközöknél és a tabulátoroknál választja\n"
         "szét az oszlopokat: az első | jelet veszi kódnak, vagy egy | jelnél\n"
         "megállítja a pontok beolvasását, így egyik sort sem úgy "
         "osztályozza,\n"
         "ahogy kellene.",
         "Ezt magában a fájlban kell javítani: nyissa meg a Jegyzettömbben,\n"
         "nyomja meg a Ctrl+H billentyűt (Csere), keresse a | jelet, cserélje\n"
         "egy szóközre, és kattintson Az összes cseréje gombra; majd mentse a\n"
         "fájlt. A táblázat fejlécéről és elválasztó vonalairól külön\n"
         "figyelmeztetés szól: azokat is törölje.",
         ""},
        {"táblázat fejléce vagy elválasztó vonala",
         "A sor egy táblázat fejléce (az oszlopok nevei), keretének egy\n"
         "vonala (|---|, +----+), vagy az alatta álló sor, amely a sorok\n"
         "számát adja meg (5 rows). Nem diák, de a zhjegy diákként\n"
         "osztályozza.",
         "Törölje a sort.", ""},
        {"sorszámoszlop a kódok előtt",
         "A sorok egy számmal és egy ponttal kezdődnek (1., 2., 3., ahogy a\n"
         "Word vagy egy számozott lista írja), és a kód csak utána jön. A\n"
         "zhjegy a számot veszi kódnak, és a valódi kódnál megállítja a "
         "pontok\n"
         "beolvasását: egyetlen pontot sem számol.",
         "Törölje a sorszámoszlopot (1., 2., 3., …), hogy a kódok álljanak\n"
         "elöl.",
         "    A kód: {word}."},
        {"soronként egy cellára szétesett táblázat",
         "Szinte minden sorban egyetlen cella áll: egy kód vagy egy pont. A\n"
         "PDF-ből másolt táblázat minden cellája külön sorba kerül. A zhjegy\n"
         "minden sort diákként osztályoz: a kódokat pontok nélkül, a pontokat\n"
         "pedig külön kódként.",
         "Ezt nem lehet soronként javítani: a fájlt újra táblázatként kell\n"
         "elkészíteni, diákonként egy sorral, elöl a kóddal, utána a\n"
         "pontokkal. Exportálja újra az osztályt a naplóból vagy a\n"
         "munkafüzetből, ahonnan származik (ne a PDF-ből), vagy gépelje be\n"
         "egy táblázatkezelőbe diákonként egy sorba, és mentse tabulátorral\n"
         "tagolt szövegként.",
         ""},
        {"statisztikai vagy súlyokat tartalmazó sor",
         "Az első cellája (Min, Medián, Szórás, Súly, Átlag, Összesen és\n"
         "hasonlók) szerint az egész osztály adatait vagy a feladatok súlyát\n"
         "tartalmazza, nem egy diák pontjait: a zhjegy mégis diákként\n"
         "osztályozza.",
         "Törölje ezt a sort.", ""},
        {"cím- vagy fejlécsor",
         "A sor egy cím vagy fejléc (Matematika 2026 ZH1, 1. feladat), nem\n"
         "diák: a zhjegy az első szavát kódnak, a benne álló számot pontnak\n"
         "veszi, és diákként osztályozza.",
         "Törölje ezt a sort.", ""},
        {"az elérhető pontszám oszlopa",
         "Ebben az oszlopban minden sorban ugyanaz a szám áll, egy olyan\n"
         "pontoszlop után, amelynek egyik pontja sem nagyobb nála: az előtte\n"
         "álló feladat elérhető pontszáma (ahogy a Teams exportálja), nem a\n"
         "diák pontja. A zhjegy ezt is pontként számolja, így a jegyei túl\n"
         "magasak lesznek.",
         "A t1.txt mentése előtt törölje {columns}.",
         "    Nem pontok: {word}."},
        {"olyan oszlop, amely a neve szerint nem pontot tartalmaz",
         "A fejlécben álló neve szerint nem feladat pontjait tartalmazza\n"
         "(összeg, jegy, csoport, osztály, helyezés, azonosító), a zhjegy\n"
         "mégis pontként számolja a számait, vagy számolni fogja, ha az\n"
         "előtte álló akadályt kijavítja.",
         "Ha nem pontokat tartalmaz, a t1.txt mentése előtt törölje\n"
         "{columns}.",
         "    Nem pontok: {word}."},
        {"a pontokból számolt eredmény oszlopa",
         "Ebben az oszlopban szinte minden sorban az előtte vagy utána álló\n"
         "pontok összege áll egy maximum arányában: százalékban (27 pont\n"
         "60-ból 45, vagy 81,67) vagy tízes skálán (5,67). Ez a naplóprogram\n"
         "által számolt eredmény, nem feladat pontja: a zhjegy az egészrészét\n"
         "pontként számolja, így a jegyei túl magasak lesznek.",
         "A t1.txt mentése előtt törölje {columns}.",
         "    Nem pontok: {word}."},
        {"pótdolgozat oszlopa",
         "A fejlécben álló neve szerint pótdolgozat pontjait tartalmazza\n"
         "(pótZH, javító, retake): a zhjegy hozzáadja őket a dolgozat\n"
         "pontjaihoz, és csak Ön tudja eldönteni, melyik pont számít az egyes\n"
         "diákoknál.",
         "Döntsön a munkafüzetben: ahol a diák megírta a pótdolgozatot, a\n"
         "dolgozat pontja helyére írja a beszámítandó pontot. Majd a t1.txt\n"
         "mentése előtt törölje {columns}.",
         "    A pótdolgozat pontjai: {word}."},
    },
    {
        {Trap::kCrLineEnds,
         "Ezt a fájl mentésének módja javítja, nem a munkafüzet: nyissa meg a\n"
         "fájlt az Excelben (Fájl > Megnyitás, Minden fájl), és mentse\n"
         "„Szöveg (tabulátorral tagolt) (*.txt)” formátumban, ne\n"
         "Macintosh-félében. A Jegyzettömbben hiába menti újra: a Jegyzettömb\n"
         "megtartja a CR sorvégeket.",
         nullptr, nullptr},
        {Trap::kInvisibleSpace,
         "Cserélje le tabulátorra vagy szóközre (Excelben: Keresés és csere).",
         "Cserélje le szóközre (a Google Táblázatokban: Szerkesztés > Keresés\n"
         "és csere).",
         "Cserélje le szóközre (a LibreOffice Calcban: Szerkesztés > Keresés "
         "és\n"
         "csere)."},
        {Trap::kDecimal,
         "Excelben adjon a pontok oszlopainak 0 tizedesjegyű számformátumot\n"
         "(Cellák formázása, Szám, Tizedesjegyek: 0).\n"
         "Ahol ez nem változtat semmit (a pontok szövegek), cserélje a\n"
         "tizedeseket (,00 vagy .00) semmire azokban az oszlopokban (Ctrl+H).",
         "A Google Táblázatokban adjon a pontok oszlopainak 0 tizedesjegyű\n"
         "számformátumot (Formátum > Szám > Egyéni számformátum: 0).\n"
         "Ahol ez nem változtat semmit (a pontok szövegek), cserélje a\n"
         "tizedeseket (,00 vagy .00) semmire azokban az oszlopokban (Ctrl+H).",
         "A LibreOffice Calcban adjon a pontok oszlopainak 0 tizedesjegyű\n"
         "számformátumot (Formátum > Cellák, Számok, Tizedesjegyek: 0).\n"
         "Ahol ez nem változtat semmit (a pontok szövegek), cserélje a\n"
         "tizedeseket (,00 vagy .00) semmire azokban az oszlopokban (Ctrl+H)."},
        {Trap::kSeparator,
         "Excelben „Szöveg (tabulátorral tagolt) (*.txt)” formátumban\n"
         "mentsen, ne „CSV (pontosvesszővel tagolt) (*.csv)” formátumban.",
         "A Google Táblázatokban: Fájl > Letöltés > Tabulátorral elválasztott\n"
         "értékek (.tsv), ne CSV; a letöltött fájlt nevezze át t1.txt-re.",
         "A LibreOffice Calcban: Fájl > Mentés másként, „Strukturált szöveg\n"
         "(CSV)”, a név t1.txt, a szűrő beállításaiban a mezőelválasztó:\n"
         "tabulátor."},
        {Trap::kBrokenCell,
         "Az Excelben törölje a cellákon belüli sortöréseket: Keresés és\n"
         "csere, Keresett szöveg: Ctrl+J, Csere erre: szóköz. Ezután mentse "
         "el\n"
         "újra a fájlt.",
         "A Google Táblázatokban törölje a cellákon belüli sortöréseket:\n"
         "Szerkesztés > Keresés és csere, Keresés reguláris kifejezéssel: "
         "\\n,\n"
         "Csere erre: szóköz. Ezután töltse le újra a fájlt.",
         "A LibreOffice Calcban törölje a cellákon belüli sortöréseket:\n"
         "Szerkesztés > Keresés és csere, Reguláris kifejezések, Keresés: "
         "\\n,\n"
         "Csere: szóköz. Ezután mentse el újra a fájlt."},
        {Trap::kQuotedCode, nullptr, nullptr,
         "A LibreOffice Calcban: Fájl > Mentés másként, „Strukturált szöveg\n"
         "(CSV)”, jelölje be a „Szűrő beállításainak módosítása” négyzetet, "
         "és\n"
         "ott kapcsolja ki a „Minden szöveges cella idézőjelben” lehetőséget."},
    },
    {"{Az} {line}. sor elején áll: a sorban nyomja meg a Home, majd a Delete\n"
     "billentyűt.",
     "{Az} {line}. sor végén áll: a sorban nyomja meg az End, majd a\n"
     "Backspace billentyűt.",
     "{Az} {line}. sor belsejében áll: ott a nyílbillentyű eggyel többször\n"
     "áll meg."},
    "Röviden:",
    "  - {title}: {n} ({lines})",
    "Nincs figyelmeztetés: minden sor egy diák (hallgató), kóddal és egész\n"
    "pontokkal.",
    "FIGYELEM: nincs diák\n"
    "A fájl egyetlen sorában sincs kód: a zhjegy senkit sem osztályoz, és\n"
    "az Eredmeny.txt üres marad. Ellenőrizze, hogy ez az osztály fájlja,\n"
    "és a soraival együtt mentették el.",
    "A hibákat a munkafüzet abban a másolatában javítsa, amelyből a fájlt\n"
    "({file}) menti; mentse el belőle ismét, és ellenőrizze újra. Magát a\n"
    "fájlt csak ott javítsa, ahol egy figyelmeztetés ezt kéri.",
    "A zhjegy csak a t1.txt nevű fájlt olvassa: ezt a fájlt a program\n"
    "ellenőrizte, de jegyek nem készültek. Az osztályozáshoz mentse t1.txt\n"
    "néven, és azt ellenőrizze.",
    "A fájl neve .txt.txt végű: {file}. A Fájlkezelő elrejti a második\n"
    ".txt-t, ezért ott t1.txt néven látszik. Nevezze át t1-re (a rejtett\n"
    ".txt megmarad), vagy kapcsolja be a Nézet menüben a\n"
    "Fájlnévkiterjesztések lehetőséget, hogy a teljes nevet lássa.",
    "Mellette ez a fájl áll: {file}. A Fájlkezelő elrejti a neve utolsó\n"
    ".txt-jét, ezért ott t1.txt néven látszik. Nevezze át t1-re (a rejtett\n"
    ".txt megmarad), vagy kapcsolja be a Nézet menüben a\n"
    "Fájlnévkiterjesztések lehetőséget, hogy a teljes nevet lássa.",
    "A fájl neve .csv végű: {file}. A zhjegy csak a pontosan t1.txt nevű\n"
    "fájlt olvassa. Mentse az osztályt a munkafüzetből t1.txt néven (a\n"
    "LibreOffice Calcban előbb vegye ki a pipát a Mentés másként ablakban\n"
    "az „Automatikus fájlnévkiterjesztés” elől: az teszi a .csv-t a név\n"
    "végére), vagy nevezze át ezt a fájlt t1.txt-re. Átnevezés előtt\n"
    "kapcsolja be a Fájlkezelő Nézet menüjében a Fájlnévkiterjesztések\n"
    "lehetőséget: amíg a kiterjesztés rejtve van, a .csv megmarad.",
    "A fájl neve .tsv végű: {file}. A Google Táblázatok a letöltött fájlt\n"
    "a táblázatról és a munkalapról nevezi el (például „Sheet1 -\n"
    "Munkalap1.tsv”), a zhjegy viszont csak a pontosan t1.txt nevű fájlt\n"
    "olvassa. Nevezze át ezt a fájlt t1.txt-re. Átnevezés előtt kapcsolja\n"
    "be a Fájlkezelő Nézet menüjében a Fájlnévkiterjesztések lehetőséget:\n"
    "amíg a kiterjesztés rejtve van, a .tsv megmarad.",
    "A t1.txt nem közönséges fájl, hanem például eszköz vagy cső, amely\n"
    "csak egyszer adja ki az adatait: a program ellenőrizte, de jegyek nem\n"
    "készültek. Mentse az osztályt közönséges t1.txt fájlba.",
    "Az ebben a mappában lévő Eredmeny.txt egy korábbi futásból maradt,\n"
    "nem ebből a fájlból készült: {path}",
    "Osztályozás a zhjegy programmal, ebben a mappában: {folder}",
    "Osztályozott diákok (hallgatók): {n}.",
    "Eredmények: {path}",
    "A zhjegy kilépési kódja 0: végigolvasta a fájlt. (Ez a pontokról nem\n"
    "mond semmit; arról a fenti figyelmeztetések szólnak.)",
    "A zhjegy kilépési kódja 0: végigolvasta a fájlt.",
    "A zhjegy beolvasta és osztályozta a fájlt, de ezeket a jegyeket az\n"
    "ellenőrző nem ellenőrizte: ellenőrizze újra a fájlt, mielőtt az\n"
    "Eredmeny.txt fájlt használja.",
    "A fájl elérési útja túl hosszú ahhoz, hogy a rendszer megnyissa.\n"
    "Helyezze az osztály mappáját rövidebb útvonalra (például a\n"
    "Dokumentumok közé), és ott ellenőrizze a t1.txt fájlját.",
    "Az ebben a mappában lévő Eredmeny.txt maga az osztály fájlja, más\n"
    "néven (link): a zhjegy kiürítené az osztályt, mielőtt beolvassa, ezért\n"
    "nem futott. Mentse az osztályt t1.txt néven egy külön mappába, és ott\n"
    "ellenőrizze.",
    "Az ebben a mappában lévő Eredmeny.txt nem közönséges fájl, hanem ez:\n"
    "{kind}.\n"
    "A zhjegy várakozna rá, vagy oda küldené a jegyeket, ahol semmilyen\n"
    "fájl nem őrzi meg őket, ezért nem futott. Törölje, és ellenőrizze\n"
    "újra a fájlt: {path}",
    "Az ebben a mappában lévő Eredmeny.txt egy link, amely nem közönséges\n"
    "fájlra mutat, hanem erre: {kind}.\n"
    "A zhjegy várakozna rá, vagy oda küldené a jegyeket, ahol semmilyen\n"
    "fájl nem őrzi meg őket, ezért nem futott. Törölje a linket, és\n"
    "ellenőrizze újra a fájlt: {path}",
    {"egy FIFO (névvel ellátott cső)", "egy eszköz", "egy socket",
     "valami, ami nem fájl"},
    "Eredmények: {path}\n"
    "Ez egy link: a jegyek abban a fájlban vannak, amelyre mutat:\n"
    "{target}",
    "A t1.txt megváltozott az ellenőrzés után: a zhjegy mást osztályozott,\n"
    "mint amit az ellenőrzés olvasott. Ne használja az Eredmeny.txt fájlt:\n"
    "ellenőrizze újra a fájlt.",
    "Az Eredmeny.txt nem az, amit a zhjegy erre a fájlra ír. {Az} {line}.\n"
    "sora\n"
    "  {found}\n"
    "a zhjegy viszont ezt írja oda:\n"
    "  {expected}\n"
    "Ne használja az Eredmeny.txt fájlt: ellenőrizze újra a fájlt.",
    "Az Eredmeny.txt túl korán véget ér: hiányzik {az} {line}. sora, ahová\n"
    "a zhjegy ezt írja:\n"
    "  {expected}\n"
    "Diákok az osztályban: {students}. Ne használja az Eredmeny.txt fájlt:\n"
    "ellenőrizze újra a fájlt.",
    "Az Eredmeny.txt az osztály utolsó diákja után is folytatódik: {az}\n"
    "{line}. sora\n"
    "  {found}\n"
    "Ne használja az Eredmeny.txt fájlt: ellenőrizze újra a fájlt.",
    "A t1.txt vagy az Eredmeny.txt nem olvasható újra, így nem vethető\n"
    "össze az ellenőrzéssel: nem tudni, hogy az Eredmeny.txt ennek az\n"
    "osztálynak a jegyeit tartalmazza-e. Ellenőrizze újra a fájlt.",
    "Az Eredmeny.txt megváltozott, miközben az ellenőrző összevetette az\n"
    "ellenőrzéssel: nem tudni, hogy ennek az osztálynak a jegyeit\n"
    "tartalmazza-e. Ellenőrizze újra a fájlt.",
    "A zhjegy összesítője {graded} diákot számol, az osztályban viszont {n}\n"
    "diák van: az összesítő nem ennek az osztálynak az összesítője. Ne\n"
    "használja az Eredmeny.txt fájlt: ellenőrizze újra a fájlt.",
    "Az osztály mappájának elérési útja túl hosszú ahhoz, hogy a Windows\n"
    "elindítsa benne a zhjegy programot:\n"
    "{folder}\n"
    "Helyezze a mappát rövidebb útvonalra (például a Dokumentumok közé), és\n"
    "ott ellenőrizze a t1.txt fájlját.",
    "A zhjegy kilépési kódja 1: nem tudta olvasni a t1.txt fájlt. Az\n"
    "Eredmeny.txt most üres.",
    "A zhjegy kilépési kódja 1: a t1.txt olvasása félúton megszakadt. Az\n"
    "Eredmeny.txt hiba előtt írt sorai: {n}. A többi hiányzik: ne\n"
    "használja.",
    "A zhjegy kilépési kódja 1: nem tudta végigolvasni a t1.txt fájlt. Az\n"
    "Eredmeny.txt fájlból jegyek hiányoznak: ne használja.",
    "A zhjegy kilépési kódja 2: nem tudta írni az Eredmeny.txt fájlt.\n"
    "Zárja be az Eredmeny.txt fájlt, ha az Excelben nyitva van, nézze meg,\n"
    "hogy a mappa írható-e, és ellenőrizze újra a fájlt.",
    "Az osztály jegyei nem, vagy nem mind készültek el: lásd fent a zhjegy\n"
    "kilépési kódját. Ne használja az Eredmeny.txt fájlt.",
    "A zhjegy váratlanul leállt (kilépési kód: {status}).",
    "A zhjegy nincs a zhjegy-ellenor mellett: {path}\n"
    "Csomagolja ki újra az egész zip-fájlt egyetlen mappába, és a két\n"
    "programot tartsa együtt.",
    "A zhjegy-ellenor nem tudta megállapítani, hol van a saját\n"
    "programfájlja, így a mellette lévő zhjegy programot sem találja.\n"
    "Indítsa a zhjegy-ellenor programot a teljes elérési útjával.",
    "A zhjegy nem indítható el: {path}",
    "A zhjegy elindult, de az ellenőrző nem tudta meg, hogyan ért véget:\n"
    "{path}\n"
    "Nem tudni, hogy az Eredmeny.txt minden jegyet tartalmaz-e;\n"
    "ellenőrizze újra a fájlt.",
    "Az ellenőrző nem tudott belépni az osztály mappájába, így a zhjegy\n"
    "nem futott: {folder}",
    "Az ablak bezárásához nyomja meg az Entert.",
    "{az_column} {column}. oszlopot ({letter})",
    " és ",
    "{az_column} {column}. oszlopot ({letter}, {name})",
    "A t1.txt mentése előtt törölje {columns}; vagy ha egy oszlopra szüksége\n"
    "van, tegye az utolsó pont mögé: ami a pontok után áll, azzal a zhjegy\n"
    "nem foglalkozik.",
    "Így olvassa a zhjegy az oszlopokat:",
    "Így olvassa a zhjegy az oszlopokat (nevük {az} {line}. sorból):",
    {"a kód", "pontként számolja", "itt véget érnek a pontok",
     "nem olvassa be"},
    "beszámítja, túl nagy",
    "beszámítja: elérhető pont",
    "beszámítja: eredmény",
    "számát beszámítja, megáll",
    "A zhjegy egyik sorban sem számol pontot.",
    "  ... és még {n} oszlop, {az} {last}. oszlopig",
    "Nem diákot tartalmazó sorok:",
    {"cím", "fejléc", "ismét a fejléc", "összegek vagy maximumok",
     "statisztika vagy súlyok"},
};

}  // namespace ellenor
