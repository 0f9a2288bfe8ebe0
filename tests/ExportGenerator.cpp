#include "ExportGenerator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestUtil.h"

namespace zhjegy_test {

namespace {

// Marks a missing column, student or task. Being the largest std::size_t, it equals no real index,
// so a search by student passes over rows that belong to nobody.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

const char* const kKindNames[] = {
    "TotalAfterCode",
    "TotalAtEnd",
    "TotalAndGradeAtEnd",
    "GradeAtEnd",
    "PercentAtEnd",
    "NameBeforePoints",
    "NameAfterPoints",
    "CodeAfterPoints",
    "IdAfterCode",
    "DecimalColumn",
    "DateColumnAtEnd",
    "SemicolonSeparator",
    "CommaSeparator",
    "HeaderRow",
    "TitleRow",
    "MaxRow",
    "AverageRow",
    "TotalRow",
    "StatisticsRow",
    "CrLineEnds",
    "Utf16WithoutMark",
    "UnicodeText",
    "Cp852Letters",
    "LowerCaseAmongCapitals",
    "DigitFirstLowerCodes",
    "LeadingBlanks",
    "NoteAtEnd",
    "FirstPointsCountUp",
    "DownloadTimeAtEnd",
    "UserIdAfterCode",
    "NumberingColumn",
    "FormTimestamp",
    "CommaInName",
    "FormScore",
    "BarTable",
    "OneCellALine",
    "SplitId",
    "UnicodeSpace",
    "UnicodeSpaceInName",
    "HalfPoint",
    "WordInPoints",
    "UnicodeMinus",
    "ZeroWidthInCode",
    "Date",
    "CtrlZInside",
    "EmptyLineInside",
    "BlankRow",
    "DuplicateOfEarlier",
    "DuplicateOfLater",
    "Glued",
    "ErrorValue",
    "EmptyCodeCell",
    "LoneSign",
    "ErrorValueAtEnd",
};
static_assert(sizeof(kKindNames) / sizeof(kKindNames[0]) == kKindCount,
              "every kind has its name");

const char* const kToolNames[] = {"ExcelTab", "ExcelCsv",    "ExcelUnicode",
                                  "ExcelDos", "LibreOffice", "GoogleSheets",
                                  "Moodle",   "NotepadCopy", "Numbers"};
static_assert(sizeof(kToolNames) / sizeof(kToolNames[0]) ==
                  static_cast<std::size_t>(Tool::kCount),
              "every tool has its name");

const char* const kCodeKindNames[] = {
    "Neptun", "LowerNeptun", "Digits", "SchoolId", "Email", "Name", "UserName"};
static_assert(sizeof(kCodeKindNames) / sizeof(kCodeKindNames[0]) ==
                  static_cast<std::size_t>(CodeKind::kCount),
              "every code kind has its name");

// The kinds that zhjegy grades as meant: they deserve no warning.
bool Harmless(Kind k) {
  return k == Kind::kNameAfterPoints || k == Kind::kCp852Letters ||
         k == Kind::kLowerCaseAmongCapitals ||
         k == Kind::kDigitFirstLowerCodes || k == Kind::kLeadingBlanks ||
         k == Kind::kNoteAtEnd || k == Kind::kFirstPointsCountUp ||
         k == Kind::kUnicodeSpaceInName || k == Kind::kGlued ||
         k == Kind::kCommaInName || k == Kind::kFormScore;
}

// The kinds that concern a single line.
bool OfALine(Kind k) {
  // Rests on the order of the enum: kSplitId and the values after it are kinds of a line. A new
  // kind has to be placed on the right side of that border, or the wrong steps will pick it up.
  return static_cast<std::size_t>(k) >=
         static_cast<std::size_t>(Kind::kSplitId);
}

enum class Encoding { kUtf8, kWindows1250, kCp852, kUtf16 };

// UTF-8 text as code points.
std::vector<uint32_t> CodePoints(const std::string& s) {
  // The lead byte tells the length and gives the top bits; each further byte adds six. The bytes
  // c3 a1 give 3, then (3 << 6) | 0x21 = 0xe1. The input is taken to be valid UTF-8 and is not
  // checked.
  std::vector<uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    uint32_t cp = c;
    if (c >= 0xf0) {
      n = 4;
      cp = c & 0x07u;
    } else if (c >= 0xe0) {
      n = 3;
      cp = c & 0x0fu;
    } else if (c >= 0xc0) {
      n = 2;
      cp = c & 0x1fu;
    }
    // The second condition stops at the end of the string when a sequence is cut short.
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3fu);
    }
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The Hungarian letters, the no-break space and the en dash in the two
// 8-bit code pages of Hungarian Windows: Windows-1250 (Windows programs)
// and 852 (MS-DOS text). 0 where the code page has no such character.
struct EightBit {
  uint32_t cp;
  unsigned char windows1250;
  unsigned char cp852;
};
const EightBit kEightBit[] = {
    {0xe1, 0xe1, 0xa0}, {0xe9, 0xe9, 0x82}, {0xed, 0xed, 0xa1},
    {0xf3, 0xf3, 0xa2}, {0xf6, 0xf6, 0x94}, {0x151, 0xf5, 0x8b},
    {0xfa, 0xfa, 0xa3}, {0xfc, 0xfc, 0x81}, {0x171, 0xfb, 0xfb},
    {0xc1, 0xc1, 0xb5}, {0xc9, 0xc9, 0x90}, {0xcd, 0xcd, 0xd6},
    {0xd3, 0xd3, 0xe0}, {0xd6, 0xd6, 0x99}, {0x150, 0xd5, 0x8a},
    {0xda, 0xda, 0xe9}, {0xdc, 0xdc, 0x9a}, {0x170, 0xdb, 0xeb},
    {0xa0, 0xa0, 0xff}, {0x2013, 0x96, 0},
};

// `text` (UTF-8) in `enc`; a character that the code page lacks becomes a
// question mark, as Excel writes it.
std::string Encode(const std::string& text, Encoding enc) {
  if (enc == Encoding::kUtf8) return text;
  std::string out;
  for (uint32_t cp : CodePoints(text)) {
    // Low byte first, which agrees with the mark that Serialize() writes. Two bytes a character
    // suffice as long as the text holds nothing above 0xffff; there is no code for surrogate
    // pairs.
    if (enc == Encoding::kUtf16) {
      out += static_cast<char>(cp & 0xff);
      out += static_cast<char>(cp >> 8);
      continue;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    // Stays a question mark unless the table has a byte for the character. The 0 of the en dash
    // under code page 852 counts as none, so a dash in such a file comes out as '?'.
    char c = '?';
    for (const EightBit& e : kEightBit) {
      const unsigned char b =
          enc == Encoding::kWindows1250 ? e.windows1250 : e.cp852;
      if (e.cp == cp && b != 0) c = static_cast<char>(b);
    }
    out += c;
  }
  return out;
}

// `text` without its accents: what a class typed in plain letters holds.
std::string Plain(const std::string& text) {
  // Letters outside this list and outside ASCII become '?', for instance the en dash in one of the
  // titles.
  static const std::pair<uint32_t, char> kBase[] = {
      {0xe1, 'a'},  {0xe9, 'e'}, {0xed, 'i'}, {0xf3, 'o'},  {0xf6, 'o'},
      {0x151, 'o'}, {0xfa, 'u'}, {0xfc, 'u'}, {0x171, 'u'}, {0xc1, 'A'},
      {0xc9, 'E'},  {0xcd, 'I'}, {0xd3, 'O'}, {0xd6, 'O'},  {0x150, 'O'},
      {0xda, 'U'},  {0xdc, 'U'}, {0x170, 'U'}};
  std::string out;
  for (uint32_t cp : CodePoints(text)) {
    char c = cp < 0x80 ? static_cast<char>(cp) : '?';
    for (const auto& [from, to] : kBase) {
      if (from == cp) c = to;
    }
    out += c;
  }
  return out;
}

// Changes ASCII letters and leaves the bytes of accented ones alone, so UTF-8 text stays valid. To
// lower a name in full, Plain() has to run first, as NewCode() does for addresses and user names.
std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// A literal is split where a hexadecimal escape is followed by a letter from a to f: without the
// split, the c of "cs" would be read as part of the escape. Each surname is one word, because
// NewCode() cuts a full name at its first blank.
const char* const kSurnames[] = {
    "Kov\xc3\xa1"
    "cs",
    "Nagy",
    "T\xc3\xb3th",
    "Szab\xc3\xb3",
    "Horv\xc3\xa1th",
    "Varga",
    "Kiss",
    "Moln\xc3\xa1r",
    "N\xc3\xa9meth",
    "Farkas",
    "Balogh",
    "Papp",
    "Tak\xc3\xa1"
    "cs",
    "Juh\xc3\xa1sz",
    "M\xc3\xa9sz\xc3\xa1ros",
    "Ol\xc3\xa1h",
    "R\xc3\xa1"
    "cz",
    "Fekete",
    "Szil\xc3\xa1gyi",
    "T\xc3\xb6r\xc3\xb6k",
    "Feh\xc3\xa9r",
    "Sz\xc5\xb1"
    "cs",
    "Heged\xc5\xb1s",
    "Sz\xc5\x91ke",
    "V\xc3\xb6r\xc3\xb6s",
    "\xc3\x81"
    "brah\xc3\xa1m",
    "\xc3\x96rd\xc3\xb6g",
    "Lengyel",
    "Kir\xc3\xa1ly",
    "Bogd\xc3\xa1n",
};
const char* const kGivenNames[] = {
    "Anna",
    "Bence",
    "Csenge",
    "D\xc3\xa1niel",
    "Eszter",
    "Fl\xc3\xb3ra",
    "Gerg\xc5\x91",
    "Hanna",
    "Istv\xc3\xa1n",
    "J\xc3\xbalia",
    "Krist\xc3\xb3"
    "f",
    "Lilla",
    "M\xc3\xa1t\xc3\xa9",
    "N\xc3\xb3ra",
    "Oliv\xc3\xa9r",
    "R\xc3\xa9ka",
    "S\xc3\xa1ra",
    "Zs\xc3\xb3"
    "fia",
    "\xc3\x81"
    "d\xc3\xa1m",
    "\xc3\x89va",
    "\xc3\x96"
    "d\xc3\xb6n",
    "Zolt\xc3\xa1n",
    "Levente",
    "Bogl\xc3\xa1rka",
    "\xc3\x9cnige",
    "\xc5\x90rs",
};

const char* const kWords[] = {
    "hi\xc3\xa1nyzott",
    "hi\xc3\xa1nyzik",
    "IGAZ",
    "HAMIS",
    "n/a",
    "abs.",
    "nem",
    "x",
    "-",
    "\xe2\x80\x93",
};
const char* const kErrorValues[] = {
    "#N/A",
    "#HI\xc3\x81NYZIK",
    "#\xc3\x89RT\xc3\x89K!",
    "#DIV/0!",
    "#Z\xc3\x89R\xc3\x93OSZT\xc3\x93!",
    "#VALUE!",
    "#HIV!",
    "#N\xc3\x89V?",
    "#REF!",
    "#NAME?",
    "#NUM!",
    "#SZ\xc3\x81M!",
    "#NULL!",
    "#NULLA!",
    "Err:502",
    "#ERROR!",
};
// Index 0 is January. The full stop at the end of each entry matters: one of the date forms in
// ChangeValues() cuts off the last character to turn "okt." into "5-okt".
const char* const kHungarianMonths[] = {
    "jan.",        "febr.",       "m\xc3\xa1rc.", "\xc3\xa1pr.",
    "m\xc3\xa1j.", "j\xc3\xban.", "j\xc3\xbal.",  "aug.",
    "szept.",      "okt.",        "nov.",         "dec."};
const char* const kEnglishMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Unicode spaces (Zs) and format characters (Cf) that a copy from a web
// page, a PDF or an e-mail leaves where a blank was meant.
const uint32_t kUnicodeSpaces[] = {
    0x00a0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
    0x2006, 0x2007, 0x2008, 0x2009, 0x200a, 0x202f, 0x205f, 0x3000,
    0x200b, 0x200c, 0x200d, 0x2060, 0xfeff, 0x00ad, 0x180e};

// What a column of the table holds.
enum class Col {
  kCode,
  kId,
  kName,
  kTotal,
  kTask,
  kPenalty,
  kGrade,
  kPercent,
  kDate,
  kNote,
  kUserId,     // Canvas's user ID: 5 digits.
  kDownload,   // Moodle's time of the download, as a Unix time.
  kNumbering,  // The row's number, 1. or 1), as a numbered list.
  kAnswered,   // The date and time of a form's answer.
  kEmail,      // A form's e-mail address of the student.
};

struct Column {
  Col role;
  std::size_t task = 0;  // For kTask: which task.
};

struct Student {
  std::string code;  // As the teacher typed it, UTF-8.
  std::string name;
  std::string id;               // An 11-digit identifier.
  std::vector<int32_t> halves;  // Each task's points, in halves.
  int32_t penalty = 0;          // Whole points, 0 or below.
  std::string date;             // The last download, Moodle's column.
  std::string user_id;          // Canvas's, 5 digits.
  std::string note;             // A remark, or an error value.
  std::string answered;         // When a form was answered.
  std::string email;            // A form's e-mail address.
  // Cells as written where they differ from the value: a word, a date.
  std::vector<std::string> task_text;
  std::string penalty_text;
  bool code_written = false;
  std::string code_text;  // The code cell, when code_written.

  int32_t TotalHalves() const {
    // The penalty is in whole points and must be doubled before the halves are added. A penalty of
    // -3 with tasks of 20 and 15 halves gives -6 + 35 = 29, that is 14,5 points.
    int32_t t = 2 * penalty;
    for (int32_t h : halves) t += h;
    return t;
  }
};

// The grade the teacher means: a tenth of the total, from 1 to 5.
int32_t GradeOf(int32_t total_halves) {
  // Ten points are 20 halves. A total of 59 halves gives 2, since the division drops the rest; a
  // negative total is raised to 1 and 120 halves or more are held at 5.
  const int32_t g = total_halves / 20;
  return g < 1 ? 1 : (g > 5 ? 5 : g);
}

struct Row {
  enum Role { kStudent, kOther, kEmpty };
  Role role = kStudent;
  std::size_t student = kNone;
  std::vector<std::string> cells;
  std::vector<std::string> seps;  // Between cells; empty: the file's own.
  bool ctrl_z_before = false;
  int id = 0;
  // In a table drawn with |: a rule line of its frame, or a line written
  // as it stands (a title, a count of rows).
  bool rule = false;
  bool raw = false;
};

struct Pending {
  Kind kind;
  // Student 0 is kept as -1 and student 4 as -5. Real ids start at 1, so the sign alone tells the
  // two forms apart until MakeRows() replaces the negative ones.
  int row_id;  // Negative while only the student is known: -1 - student.
  // Whether this oddity deserves a warning where it ended up. Later steps may clear it, for
  // example for a summary below an empty line.
  bool bites;
  std::size_t task = kNone;  // The task whose cell it changed.
};

class Builder {
 public:
  Builder(ExportGenerator& g, Tool tool, CodeKind codes,
          std::vector<Kind> kinds, bool clean)
      : g_(g),
        tool_(tool),
        codes_(codes),
        kinds_(std::move(kinds)),
        clean_(clean) {}

  Export Build();

 private:
  uint64_t Below(uint64_t n) { return g_.Below(n); }
  // Uses up one draw whatever the outcome. Where it stands behind && or ||, the draw is skipped
  // when the left side already decides.
  bool Chance(uint64_t percent) { return Below(100) < percent; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&a)[N]) {
    return a[Below(N)];
  }
  // True when `k` is code page 852 and a code holds a letter that it
  // writes otherwise than Windows-1250: Eredmeny.txt holds that code as
  // the file does, and Windows programs show it garbled. In names after
  // the points the letters do no harm.
  bool CodesGarbled(Kind k) const {
    if (k != Kind::kCp852Letters) return false;
    // Codes of plain letters and digits encode alike in both pages, so they never count. Among
    // accented letters U+0171 has the byte 0xfb in both, and a code with no other accent is not
    // garbled either.
    for (const Student& s : students_) {
      if (Encode(s.code, Encoding::kCp852) !=
          Encode(s.code, Encoding::kWindows1250))
        return true;
    }
    return false;
  }
  bool Has(Kind k) const {
    return std::find(kinds_.begin(), kinds_.end(), k) != kinds_.end();
  }
  // Shrinks kinds_ in place, which is why a loop that calls it must walk over a copy.
  void Drop(Kind k) {
    kinds_.erase(std::remove(kinds_.begin(), kinds_.end(), k), kinds_.end());
  }

  void Settle();
  void MakeStudents();
  std::string NewCode(std::set<std::string>& taken, bool digit_first);
  std::string Name();
  std::string Number(int32_t halves, int decimals) const;
  void ChangeValues();
  std::vector<std::string> Cells(const Student& s, std::size_t number) const;
  void MakeRows();
  void ChangeText();
  void AddOtherRows();
  Export Serialize();

  // Compares the task as well, so for a role other than kTask the default 0 must be left in place.
  // Where a role occurs twice, the first column is returned.
  std::size_t At(Col role, std::size_t task = 0) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (columns_[i].role == role && columns_[i].task == task) return i;
    }
    return kNone;
  }
  // Returns the index of a student, not a position in rows_. The first from_student and the last
  // skip_last students are left out, and at least one must remain.
  std::size_t RandomStudentRow(std::size_t from_student = 0,
                               std::size_t skip_last = 0);
  // Gives the first row when the student has none, which cannot happen between MakeRows() and the
  // insertion of other rows. The reference dies as soon as a row is inserted into rows_.
  Row& RowOfStudent(std::size_t s) {
    for (Row& r : rows_) {
      if (r.student == s) return r;
    }
    return rows_.front();
  }
  // Notes that a kind changes the code cell of `row`, or copies it: true
  // when no other kind has done so.
  bool TouchCode(const Row& row) { return code_touched_.insert(row.id).second; }
  // True when a cell after `cell` on `row` holds something.
  static bool SomethingAfter(const Row& row, std::size_t cell) {
    for (std::size_t i = cell + 1; i < row.cells.size(); ++i) {
      if (!row.cells[i].empty()) return true;
    }
    return false;
  }

  ExportGenerator& g_;
  Tool tool_;
  CodeKind codes_;
  std::vector<Kind> kinds_;
  bool clean_;

  Encoding enc_ = Encoding::kUtf8;
  bool bom_ = false;
  std::string sep_ = "\t";
  std::string eol_ = "\r\n";
  char decimal_ = ',';
  int task_count_ = 3;
  std::vector<int32_t> max_;   // Each task's maximum, whole points.
  std::vector<int> decimals_;  // Decimals each task column shows.
  bool percent_sign_ = false;
  bool accents_ = true;  // Names keep their accents.
  std::vector<Column> columns_;
  std::string download_time_;        // Of kDownloadTimeAtEnd.
  std::string numbering_end_ = ".";  // Of kNumberingColumn: . or ).
  int answered_form_ = 0;            // Of kFormTimestamp: which format.
  bool markdown_ = true;  // Of kBarTable: Markdown, or a database's print.
  std::vector<Student> students_;
  // Until AddOtherRows() inserts its rows, the row at position i belongs to student i, and
  // MakeRows() relies on that when it gives the notes their ids.
  std::vector<Row> rows_;
  std::vector<Pending> pending_;
  int next_id_ = 1;
  // The kinds of the whole class that touch single students, and whom.
  std::vector<std::pair<Kind, std::size_t>> marked_;
  std::set<int> code_touched_;  // Rows whose code a kind has changed.
};

void Builder::Settle() {
  // Kinds that exclude one another: the first drawn stays.
  const std::vector<std::vector<Kind>> exclusive = {
      {Kind::kUnicodeText, Kind::kUtf16WithoutMark, Kind::kCp852Letters,
       Kind::kSemicolonSeparator, Kind::kCommaSeparator, Kind::kLeadingBlanks,
       Kind::kBarTable, Kind::kOneCellALine},
      {Kind::kSplitId, Kind::kLowerCaseAmongCapitals,
       Kind::kDigitFirstLowerCodes},
      {Kind::kNameBeforePoints, Kind::kNameAfterPoints},
      {Kind::kNameBeforePoints, Kind::kUnicodeSpaceInName},
      {Kind::kCodeAfterPoints, Kind::kEmptyCodeCell},
      {Kind::kCodeAfterPoints, Kind::kIdAfterCode},
      {Kind::kCodeAfterPoints, Kind::kUserIdAfterCode},
      {Kind::kCodeAfterPoints, Kind::kNumberingColumn, Kind::kFormTimestamp,
       Kind::kSplitId},
      {Kind::kCommaInName, Kind::kUnicodeSpaceInName},
      // A form's one score under a word, in a CSV, or with a row of
      // maxima, sums or averages of one number: rows that no check tells
      // yet.
      {Kind::kFormScore, Kind::kSemicolonSeparator, Kind::kCommaSeparator},
      {Kind::kFormScore, Kind::kMaxRow},
      {Kind::kFormScore, Kind::kAverageRow},
      {Kind::kFormScore, Kind::kTotalRow},
      {Kind::kOneCellALine, Kind::kDateColumnAtEnd, Kind::kFormTimestamp,
       Kind::kCrLineEnds, Kind::kFormScore},
  };
  for (const std::vector<Kind>& group : exclusive) {
    bool seen = false;
    for (Kind k : std::vector<Kind>(kinds_)) {
      if (std::find(group.begin(), group.end(), k) == group.end()) continue;
      if (seen) Drop(k);
      seen = true;
    }
  }
  if (Has(Kind::kUnicodeText)) kinds_ = {Kind::kUnicodeText};
  // A form's one score has no other task cell for a kind of single lines
  // to change; a table copied a cell a line is warned of as a whole.
  if (Has(Kind::kFormScore) || Has(Kind::kOneCellALine)) {
    for (Kind k : std::vector<Kind>(kinds_)) {
      const bool code_kind =
          k == Kind::kZeroWidthInCode || k == Kind::kDuplicateOfEarlier ||
          k == Kind::kDuplicateOfLater || k == Kind::kEmptyCodeCell ||
          k == Kind::kCtrlZInside || k == Kind::kEmptyLineInside;
      if (OfALine(k) && (Has(Kind::kOneCellALine) || !code_kind)) Drop(k);
    }
    Drop(Kind::kDecimalColumn);
    Drop(Kind::kFirstPointsCountUp);
  }

  // The tool, as the kinds need it.
  if (Has(Kind::kUnicodeText) || Has(Kind::kUtf16WithoutMark)) {
    tool_ = Tool::kExcelUnicode;
  } else if (Has(Kind::kLeadingBlanks)) {
    tool_ = Tool::kNotepadCopy;
  } else if (Has(Kind::kCp852Letters)) {
    tool_ = Tool::kExcelDos;
  } else if (Has(Kind::kSemicolonSeparator)) {
    if (tool_ != Tool::kNumbers) tool_ = Tool::kExcelCsv;
  } else if (Has(Kind::kCommaSeparator)) {
    if (tool_ != Tool::kGoogleSheets) tool_ = Tool::kLibreOffice;
  } else if (tool_ == Tool::kExcelCsv) {
    tool_ = Tool::kExcelTab;
  } else if (tool_ == Tool::kExcelUnicode) {
    tool_ = Tool::kExcelTab;
  }
  switch (tool_) {
    case Tool::kExcelTab:
      enc_ = Encoding::kWindows1250;
      break;
    case Tool::kExcelCsv:
      // "CSV (comma delimited)", or "CSV UTF-8", which writes a mark.
      enc_ = Chance(70) ? Encoding::kWindows1250 : Encoding::kUtf8;
      bom_ = enc_ == Encoding::kUtf8;
      sep_ = ";";
      break;
    case Tool::kExcelUnicode:
      enc_ = Encoding::kUtf16;
      bom_ = !Has(Kind::kUtf16WithoutMark);
      break;
    case Tool::kExcelDos:
      enc_ = Encoding::kCp852;
      break;
    case Tool::kLibreOffice:
      eol_ = Chance(50) ? "\n" : "\r\n";
      if (Has(Kind::kCommaSeparator)) sep_ = ",";
      break;
    case Tool::kGoogleSheets:
      eol_ = "\n";
      if (Chance(50)) decimal_ = '.';
      if (Has(Kind::kCommaSeparator)) sep_ = ",";
      break;
    case Tool::kMoodle:
      eol_ = "\n";
      break;
    case Tool::kNotepadCopy:
      bom_ = Chance(30);
      sep_ = Chance(60) ? " " : (Chance(50) ? "\t" : "  ");
      break;
    case Tool::kNumbers:
      eol_ = "\n";
      if (Has(Kind::kSemicolonSeparator)) sep_ = ";";
      break;
    case Tool::kCount:
      break;
  }
  if (Has(Kind::kCrLineEnds)) eol_ = "\r";
  // Characters the code page lacks are not typed into it.
  if (enc_ == Encoding::kWindows1250 || enc_ == Encoding::kCp852) {
    Drop(Kind::kZeroWidthInCode);
    if (enc_ == Encoding::kCp852) Drop(Kind::kUnicodeMinus);
  }
  accents_ = enc_ != Encoding::kCp852 || Has(Kind::kCp852Letters);

  // The codes, as the kinds need them.
  if (Has(Kind::kSplitId)) codes_ = CodeKind::kSchoolId;
  if (Has(Kind::kLowerCaseAmongCapitals)) codes_ = CodeKind::kNeptun;
  if (Has(Kind::kDigitFirstLowerCodes)) codes_ = CodeKind::kLowerNeptun;
  // A numbered list, a form and a copy a cell a line hold codes that are
  // no numbers; a form's are Neptun codes or e-mail addresses.
  if ((Has(Kind::kNumberingColumn) || Has(Kind::kOneCellALine)) &&
      (codes_ == CodeKind::kDigits || codes_ == CodeKind::kSchoolId)) {
    codes_ = CodeKind::kNeptun;
  }
  if (Has(Kind::kFormTimestamp) && codes_ != CodeKind::kNeptun &&
      codes_ != CodeKind::kLowerNeptun && codes_ != CodeKind::kEmail) {
    codes_ = CodeKind::kNeptun;
  }
  if (Has(Kind::kNumberingColumn) && Chance(30)) numbering_end_ = ")";
  if (Has(Kind::kFormTimestamp)) answered_form_ = static_cast<int>(Below(4));

  // The columns.
  const bool code_after = Has(Kind::kCodeAfterPoints);
  const bool name_before = Has(Kind::kNameBeforePoints);
  const bool name_after =
      Has(Kind::kNameAfterPoints) || Has(Kind::kUnicodeSpaceInName) ||
      (Has(Kind::kCommaInName) && !name_before) ||
      (Has(Kind::kCp852Letters) && codes_ != CodeKind::kName);
  if (name_after) {
    kinds_.push_back(Kind::kNameAfterPoints);
    std::sort(kinds_.begin(), kinds_.end());
    kinds_.erase(std::unique(kinds_.begin(), kinds_.end()), kinds_.end());
  }
  const bool penalty =
      !Has(Kind::kFormScore) &&
      (Has(Kind::kUnicodeMinus) || Has(Kind::kLoneSign) || Chance(20));
  task_count_ = static_cast<int>(2 + Below(tool_ == Tool::kMoodle ? 9 : 6));
  static const int32_t kMaxima[] = {5, 6, 8, 10, 12, 15, 20, 25};
  if (Has(Kind::kFormScore)) {
    // One quiz, of a few dozen points.
    static const int32_t kQuizMaxima[] = {20, 25, 30, 40, 50};
    task_count_ = 1;
    max_.push_back(Pick(kQuizMaxima));
    decimals_.push_back(0);
  }
  for (int j = static_cast<int>(max_.size()); j < task_count_; ++j) {
    max_.push_back(Pick(kMaxima));
    decimals_.push_back(0);
  }
  if (Has(Kind::kDecimalColumn)) {
    const int decimals = tool_ == Tool::kMoodle ? 2 : 1;
    decimals_[Below(decimals_.size())] = decimals;
    for (int& d : decimals_) {
      if (Chance(50)) d = decimals;
    }
  }
  percent_sign_ = Chance(50);

  if (Has(Kind::kNumberingColumn)) columns_.push_back({Col::kNumbering});
  if (Has(Kind::kFormTimestamp)) {
    columns_.push_back({Col::kAnswered});
    if (codes_ != CodeKind::kEmail && Chance(70)) {
      columns_.push_back({Col::kEmail});
    }
  }
  if (!code_after) columns_.push_back({Col::kCode});
  if (Has(Kind::kUserIdAfterCode)) columns_.push_back({Col::kUserId});
  if (Has(Kind::kIdAfterCode)) columns_.push_back({Col::kId});
  if (name_before) columns_.push_back({Col::kName});
  if (Has(Kind::kTotalAfterCode)) columns_.push_back({Col::kTotal});
  for (int j = 0; j < task_count_; ++j) {
    columns_.push_back({Col::kTask, static_cast<std::size_t>(j)});
  }
  if (penalty) columns_.push_back({Col::kPenalty});
  if (Has(Kind::kTotalAtEnd) || Has(Kind::kTotalAndGradeAtEnd)) {
    columns_.push_back({Col::kTotal});
  }
  if (Has(Kind::kGradeAtEnd) || Has(Kind::kTotalAndGradeAtEnd)) {
    columns_.push_back({Col::kGrade});
  }
  if (Has(Kind::kPercentAtEnd)) columns_.push_back({Col::kPercent});
  if (code_after) columns_.push_back({Col::kCode});
  if (name_after) columns_.push_back({Col::kName});
  if (Has(Kind::kDateColumnAtEnd)) columns_.push_back({Col::kDate});
  if (Has(Kind::kNoteAtEnd)) columns_.push_back({Col::kNote});
  if (Has(Kind::kDownloadTimeAtEnd)) {
    columns_.push_back({Col::kDownload});
    // Late in 2025 or in 2026: below 2^31, so zhjegy counts it.
    download_time_ = std::to_string(1760000000 + Below(10000000));
  }
}

std::string Builder::Name() {
  // One draw a statement: the order in which the operands of an
  // expression are worked out differs between compilers.
  std::string name = Pick(kSurnames);
  name += " ";
  name += Pick(kGivenNames);
  return accents_ ? name : Plain(name);
}

// Draws until a code comes up that `taken` does not hold yet, and adds it there. digit_first lets
// a Neptun code begin with a digit.
std::string Builder::NewCode(std::set<std::string>& taken, bool digit_first) {
  static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (;;) {
    std::string code;
    switch (codes_) {
      case CodeKind::kNeptun:
      case CodeKind::kLowerNeptun: {
        // A Neptun code of digits alone would be a number: none is made.
        bool letter = false;
        for (int i = 0; i < 6; ++i) {
          // The letters fill the first 26 places of kAlnum, so a bound of 26 gives a letter and 36
          // a letter or a digit.
          const std::size_t n = (i == 0 && !digit_first) ? 26 : 36;
          code += kAlnum[Below(n)];
          letter = letter || code.back() >= 'A';
        }
        // Leaves the switch and starts the endless loop again. Only codes that may begin with a
        // digit get here, since otherwise the first character is a letter.
        if (!letter) continue;
        if (codes_ == CodeKind::kLowerNeptun) code = Lower(code);
        break;
      }
      case CodeKind::kDigits:
        // Counts up with at most one gap. After 1 and 3 have been given, the size yields 3, which
        // is taken, so the loop repeats until the one-in-ten chance yields 4; from then on the
        // added 1 is needed for each new code.
        code = std::to_string(taken.size() + 1 + (Chance(10) ? 1 : 0));
        break;
      case CodeKind::kSchoolId:
        code = "7";
        for (int i = 0; i < 10; ++i) code += static_cast<char>('0' + Below(10));
        break;
      case CodeKind::kEmail: {
        static const char* const kDomains[] = {"iskola.hu", "gimnazium.hu",
                                               "student.elte.hu", "gmail.com"};
        // The accents go first, because Lower() knows ASCII letters alone.
        const std::string name = Lower(Plain(Name()));
        const std::size_t blank = name.find(' ');
        code = name.substr(0, blank);
        if (Chance(50)) code += ".";
        code += name.substr(blank + 1);
        if (Chance(30)) code += std::to_string(Below(100));
        code += "@";
        code += Pick(kDomains);
        break;
      }
      case CodeKind::kName: {
        std::string name = Name();
        const std::size_t blank = name.find(' ');
        static const char* const kJoins[] = {"_", "", "-", "."};
        // No join is a blank, so the code stays one word even in a file separated by blanks.
        code = name.substr(0, blank) + Pick(kJoins) + name.substr(blank + 1);
        break;
      }
      case CodeKind::kUserName: {
        const std::string name = Lower(Plain(Name()));
        const std::size_t blank = name.find(' ');
        const std::string sur = name.substr(0, blank);
        const std::string given = name.substr(blank + 1);
        switch (Below(4)) {
          case 0:
            code = sur + given;
            break;
          case 1:
            code = sur + "." + given;
            break;
          case 2:
            // Cutting one byte yields one whole letter, since Plain() left nothing but ASCII in
            // the name.
            code = sur + "_" + given.substr(0, 1) + std::to_string(Below(10));
            break;
          default:
            code = sur + given.substr(0, 1);
            break;
        }
        break;
      }
      case CodeKind::kCount:
        break;
    }
    // insert() reports false for a code given earlier, and the loop then draws another.
    if (taken.insert(code).second) return code;
  }
}

void Builder::MakeStudents() {
  const std::size_t n = 5 + Below(28);
  std::set<std::string> taken;
  const bool digit_first = Has(Kind::kDigitFirstLowerCodes);
  for (std::size_t i = 0; i < n; ++i) {
    Student s;
    s.code = NewCode(taken, digit_first);
    s.name = Name();
    for (int k = 0; k < 10; ++k) s.id += static_cast<char>('0' + Below(10));
    s.id.insert(0, "7");
    const int32_t ability = static_cast<int32_t>(Below(101));
    for (int j = 0; j < task_count_; ++j) {
      const int32_t m = max_[static_cast<std::size_t>(j)];
      int32_t p = (m * (ability + static_cast<int32_t>(Below(41)) - 20)) / 100;
      p = std::max<int32_t>(0, std::min(m, p));
      s.halves.push_back(2 * p);
      s.task_text.emplace_back();
    }
    if (At(Col::kPenalty) != kNone && Chance(30)) {
      s.penalty = -static_cast<int32_t>(1 + Below(5));
    }
    s.user_id = std::to_string(40100 + i);
    if (Has(Kind::kFormTimestamp)) {
      // Answered on the 12th of May, 2026, between 8:00 and 17:59.
      const int hour = static_cast<int>(8 + Below(10));
      const std::string mm = std::to_string(10 + Below(50));
      const std::string ss = std::to_string(10 + Below(50));
      const std::string hh = std::to_string(hour);
      switch (answered_form_) {
        case 0:
          s.answered = "2026/05/12 " + hh + ":" + mm + ":" + ss +
                       (hour < 12 ? " de. CET" : " du. CET");
          break;
        case 1:
          s.answered = "5/12/2026 " + hh + ":" + mm + ":" + ss;
          break;
        case 2:
          s.answered = "2026-05-12 " + hh + ":" + mm;
          break;
        default:
          s.answered = "2026.05.12. " + hh + ":" + mm + ":" + ss;
          break;
      }
      std::string mail = Lower(Plain(s.name));
      std::replace(mail.begin(), mail.end(), ' ', '.');
      s.email = mail + std::to_string(i) + "@gmail.com";
    }
    s.date = "2025. " + std::to_string(9 + Below(4)) + ". ";
    s.date += std::to_string(10 + Below(18)) + ". ";
    s.date += std::to_string(8 + Below(12)) + ":";
    s.date += std::to_string(10 + Below(50));
    students_.push_back(std::move(s));
  }
  // One code at least begins with a digit.
  if (digit_first) {
    std::string& code = students_[Below(n)].code;
    code[0] = static_cast<char>('0' + Below(10));
  }
  // A first student whose points count up from 1 looks like a row of task
  // numbers: only the kind of it makes one.
  Student& first = students_.front();
  if (Has(Kind::kFirstPointsCountUp)) {
    for (std::size_t j = 0; j < first.halves.size(); ++j) {
      first.halves[j] = static_cast<int32_t>(2 * (j + 1));
    }
    first.penalty = 0;
    marked_.push_back({Kind::kFirstPointsCountUp, 0});
  } else if (first.halves.size() >= 2 && first.halves[0] == 2 &&
             first.halves[1] == 4) {
    first.halves[0] = 0;
  }
  if (Has(Kind::kNoteAtEnd)) {
    static const char* const kNotes[] = {
        "hi\xc3\xa1nyzott", "beteg", "p\xc3\xb3tolja",
        "igazolt",          "#N/A",  "#HI\xc3\x81NYZIK"};
    const std::size_t count = 1 + Below(3);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t s = Below(n);
      students_[s].note = Pick(kNotes);
      if (!accents_) students_[s].note = Plain(students_[s].note);
      marked_.push_back({Kind::kNoteAtEnd, s});
    }
  }
  if (Has(Kind::kLowerCaseAmongCapitals)) {
    const std::size_t count = 1 + Below(3);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t s = Below(n);
      students_[s].code = Lower(students_[s].code);
      marked_.push_back({Kind::kLowerCaseAmongCapitals, s});
    }
  }
}

// `halves` as a cell shows it: 12, 7,5, 10,0 with one decimal.
std::string Builder::Number(int32_t halves, int decimals) const {
  // The sign is written apart because -1 / 2 is 0 and would lose it: -1 half comes out as -0,5. An
  // odd number shows its half even in a column without decimals, and 15 with two decimals becomes
  // 7,50.
  std::string s = halves < 0 ? "-" : "";
  const int32_t a = halves < 0 ? -halves : halves;
  s += std::to_string(a / 2);
  if (a % 2 != 0) {
    s += decimal_;
    s += '5';
    if (decimals > 1) s += '0';
  } else if (decimals > 0) {
    s += decimal_;
    s += std::string(static_cast<std::size_t>(decimals), '0');
  }
  return s;
}

// The kinds of single lines that change what a student's cells hold.
void Builder::ChangeValues() {
  for (Kind k : std::vector<Kind>(kinds_)) {
    if (!OfALine(k)) continue;
    const std::size_t s = Below(students_.size());
    Student& st = students_[s];
    std::size_t j = Below(static_cast<uint64_t>(task_count_));
    const int32_t m = max_[j];
    // A word or an error value with a task after it.
    if (k == Kind::kWordInPoints || k == Kind::kErrorValue) {
      j = Below(static_cast<uint64_t>(task_count_ - 1));
    }
    if (k == Kind::kErrorValueAtEnd)
      j = static_cast<std::size_t>(task_count_ - 1);
    switch (k) {
      case Kind::kHalfPoint: {
        const int32_t p = std::min(st.halves[j] / 2, m - 1);
        st.halves[j] = 2 * std::max<int32_t>(0, p) + 1;
        break;
      }
      case Kind::kWordInPoints:
        st.halves[j] = 0;
        st.task_text[j] = Pick(kWords);
        break;
      case Kind::kErrorValue:
        st.halves[j] = 0;
        st.task_text[j] = Pick(kErrorValues);
        break;
      case Kind::kErrorValueAtEnd:
        // The point meant stays: a formula failed where it stood.
        st.task_text[j] = Pick(kErrorValues);
        break;
      case Kind::kDate: {
        // A 10.5 typed into a Hungarian Excel becomes the 5th of October.
        const std::size_t month = 1 + Below(12);
        st.halves[j] = static_cast<int32_t>(2 * month + 1);
        std::string text;
        const std::string mm = (month < 10 ? "0" : "") + std::to_string(month);
        switch (Below(9)) {
          case 0:
            text = "2025. " + mm + ". 05.";
            break;
          case 1:
            text = "2025." + mm + ".05.";
            break;
          case 2:
            text = std::string(kHungarianMonths[month - 1]) + " 5.";
            break;
          case 3:
            text = std::string(kHungarianMonths[month - 1]) + "5";
            break;
          case 4: {
            std::string hu = kHungarianMonths[month - 1];
            text = "5-" + hu.substr(0, hu.size() - 1);
            break;
          }
          case 5:
            text = std::string("5-") + kEnglishMonths[month - 1];
            break;
          case 6:
            text = std::string(kEnglishMonths[month - 1]) + "-5";
            break;
          case 7:
            text = std::to_string(month) + "/5/2025";
            break;
          default:
            text = "2025-" + mm + "-05";
            break;
        }
        if (enc_ == Encoding::kCp852 && !accents_) text = Plain(text);
        st.task_text[j] = text;
        break;
      }
      case Kind::kUnicodeMinus:
        st.penalty = -static_cast<int32_t>(1 + Below(5));
        st.penalty_text =
            (enc_ != Encoding::kUtf8 || Chance(50) ? "\xe2\x80\x93"
                                                   : "\xe2\x88\x92") +
            std::to_string(-st.penalty);
        break;
      case Kind::kLoneSign:
        st.penalty = -static_cast<int32_t>(1 + Below(5));
        st.penalty_text = "- " + std::to_string(-st.penalty);
        break;
      case Kind::kGlued:
        if (At(Col::kPenalty) != kNone && Chance(50)) {
          // Glued when the row is written: the penalty loses its blank.
          if (st.penalty == 0) st.penalty = -static_cast<int32_t>(1 + Below(5));
        } else if (st.halves[j] >= 4) {
          const int32_t whole = st.halves[j] / 2;
          const int32_t a =
              1 + static_cast<int32_t>(Below(static_cast<uint64_t>(whole - 1)));
          st.task_text[j] = std::to_string(a) + "+" + std::to_string(whole - a);
        } else {
          st.halves[j] = 2 * m;
          st.task_text[j] = std::to_string(m - 1) + "+1";
        }
        break;
      default:
        continue;
    }
    // Its row is known once the rows are made.
    pending_.push_back({k, -static_cast<int>(s) - 1, !Harmless(k), j});
  }
}

std::vector<std::string> Builder::Cells(const Student& s,
                                        std::size_t number) const {
  std::vector<std::string> cells;
  const int32_t total = s.TotalHalves();
  int32_t max_total = 0;
  for (int32_t m : max_) max_total += 2 * m;
  for (const Column& c : columns_) {
    switch (c.role) {
      case Col::kCode:
        cells.push_back(s.code_written ? s.code_text : s.code);
        break;
      case Col::kId:
        cells.push_back(s.id);
        break;
      case Col::kName:
        if (Has(Kind::kCommaInName)) {
          // "Last, First", as Canvas writes it.
          std::string name = s.name;
          name.replace(name.find(' '), 1, ", ");
          cells.push_back(name);
        } else {
          cells.push_back(s.name);
        }
        break;
      case Col::kTotal:
        cells.push_back(Number(total, 0));
        break;
      case Col::kTask:
        cells.push_back(s.task_text[c.task].empty()
                            ? Number(s.halves[c.task], decimals_[c.task])
                            : s.task_text[c.task]);
        // A form's score, out of its maximum.
        if (Has(Kind::kFormScore)) {
          cells.back() += " / " + std::to_string(max_[c.task]);
        }
        break;
      case Col::kPenalty:
        cells.push_back(!s.penalty_text.empty() ? s.penalty_text
                                                : std::to_string(s.penalty));
        break;
      case Col::kGrade:
        cells.push_back(std::to_string(GradeOf(total)));
        break;
      case Col::kPercent: {
        const int32_t pct =
            std::max(0, (100 * total + max_total / 2) / std::max(1, max_total));
        cells.push_back(std::to_string(pct) + (percent_sign_ ? "%" : ""));
        break;
      }
      case Col::kDate:
        cells.push_back(s.date);
        break;
      case Col::kNote:
        cells.push_back(s.note);
        break;
      case Col::kUserId:
        cells.push_back(s.user_id);
        break;
      case Col::kDownload:
        cells.push_back(download_time_);
        break;
      case Col::kNumbering:
        cells.push_back(std::to_string(number) + numbering_end_);
        break;
      case Col::kAnswered:
        cells.push_back(s.answered);
        break;
      case Col::kEmail:
        cells.push_back(s.email);
        break;
    }
  }
  return cells;
}

void Builder::MakeRows() {
  for (std::size_t s = 0; s < students_.size(); ++s) {
    Row r;
    r.role = Row::kStudent;
    r.student = s;
    r.id = next_id_++;
    r.cells = Cells(students_[s], s + 1);
    // A spreadsheet may leave a cell of 0 empty; zhjegy skips it alike.
    // (Not on the first row, where 1 and 2 would look like task numbers.)
    if (tool_ != Tool::kNotepadCopy && sep_ == "\t" && Chance(5) && s > 0) {
      const std::size_t j = Below(static_cast<uint64_t>(task_count_));
      const std::size_t at = At(Col::kTask, j);
      if (students_[s].halves[j] == 0 && r.cells[at] == "0" && at > 0) {
        r.cells[at].clear();
      }
    }
    rows_.push_back(std::move(r));
  }
  // The pending kinds of single lines now have their rows.
  for (Pending& p : pending_) {
    if (p.row_id < 0)
      p.row_id = rows_[static_cast<std::size_t>(-p.row_id - 1)].id;
  }
  for (const auto& [kind, s] : marked_) {
    pending_.push_back({kind, rows_[s].id, false});
  }
}

std::size_t Builder::RandomStudentRow(std::size_t from_student,
                                      std::size_t skip_last) {
  const std::size_t n = students_.size() - from_student - skip_last;
  return from_student + Below(n);
}

// The kinds of single lines that change how a row is written.
void Builder::ChangeText() {
  // From here the cells change and students_ does not. The answer key therefore keeps the code and
  // grade that were meant, however the row is spoilt.
  const std::size_t code_at = At(Col::kCode);
  for (Kind k : std::vector<Kind>(kinds_)) {
    if (!OfALine(k)) continue;
    std::size_t s = RandomStudentRow();
    // A pointer, because some cases turn to another row, and the note at the end of the loop must
    // carry the id of the row that was really changed.
    Row* row = &RowOfStudent(s);
    bool bites = true;
    switch (k) {
      case Kind::kSplitId: {
        // Giving up with continue skips the note at the end of the loop, so a kind that was not
        // applied is not reported either. The same holds for the other early exits below.
        if (!TouchCode(*row)) continue;
        std::string& code = row->cells[code_at];
        // Settle() made these codes 11 digits long, so the blank leaves 5 digits before it and 6
        // after it.
        code.insert(5, " ");
        break;
      }
      case Kind::kUnicodeSpace: {
        // Other encodings get the no-break space, the one entry of the list that the 8-bit table
        // also has.
        const uint32_t cp =
            enc_ == Encoding::kUtf8 ? Pick(kUnicodeSpaces) : uint32_t{0xa0};
        // Between the code and the cell after it, or between two points.
        std::size_t gap = kNone;
        if (code_at != kNone && Chance(50)) {
          gap = code_at;
        } else if (task_count_ >= 2) {
          const std::size_t j = Below(static_cast<uint64_t>(task_count_ - 1));
          gap = At(Col::kTask, j);
        } else {
          gap = code_at;
        }
        // There must be a cell after the gap. When the code is the last column, the kind is given
        // up.
        if (gap == kNone || gap + 1 >= row->cells.size()) continue;
        if (gap == code_at && !TouchCode(*row)) continue;
        // A cell that was left empty for 0 gets its 0 back, so that the space really stands
        // between two values.
        for (std::size_t c : {gap, gap + 1}) {
          if (row->cells[c].empty()) row->cells[c] = "0";
        }
        if (row->seps.empty()) {
          // Serialize() takes either the file's separator for the whole row or this list, so it
          // must be filled before one entry is replaced.
          row->seps.assign(row->cells.size() - 1, sep_);
        }
        if (Chance(50)) {
          row->seps[gap] = Utf8(cp);  // A copy into Notepad.
        } else {
          row->cells[gap] += Utf8(cp);  // A cell that ends with it.
        }
        break;
      }
      case Kind::kUnicodeSpaceInName: {
        const std::size_t at = At(Col::kName);
        std::string& name = row->cells[at];
        const std::size_t blank = name.find(' ');
        // The name holds exactly one blank, between surname and given name. The narrow no-break
        // space is used in UTF-8 alone; the ordinary one also fits the 8-bit pages.
        name.replace(blank, 1,
                     enc_ == Encoding::kUtf8 && Chance(50) ? "\xe2\x80\xaf"
                                                           : "\xc2\xa0");
        bites = false;
        break;
      }
      case Kind::kZeroWidthInCode: {
        if (code_at == kNone) continue;
        // Between two characters, never inside one.
        std::string& code = row->cells[code_at];
        if (code.size() < 2 || !TouchCode(*row)) continue;
        std::size_t at = 1 + Below(code.size() - 1);
        while ((static_cast<unsigned char>(code[at]) & 0xc0) == 0x80) --at;
        code.insert(at, "\xe2\x80\x8b");
        break;
      }
      case Kind::kCtrlZInside:
        // Leaves out the first student, so at least one line of the class stands before the
        // Ctrl-Z.
        s = RandomStudentRow(1);
        RowOfStudent(s).ctrl_z_before = true;
        row = &RowOfStudent(s);
        break;
      case Kind::kDuplicateOfEarlier:
      case Kind::kDuplicateOfLater: {
        if (code_at == kNone) continue;
        const bool earlier = k == Kind::kDuplicateOfEarlier;
        // An earlier row exists from the second student on, a later one up to the last but one;
        // the two ranges ensure that the partner below can be drawn.
        s = earlier ? RandomStudentRow(1) : RandomStudentRow(0, 1);
        row = &RowOfStudent(s);
        const std::size_t other =
            earlier ? (Chance(70) ? s - 1 : Below(s))
                    : (Chance(70) ? s + 1
                                  : s + 1 + Below(students_.size() - s - 1));
        // A copy of a code that is changed itself is no copy.
        if (!TouchCode(*row) || !TouchCode(RowOfStudent(other))) continue;
        // The cell alone is copied. The line is still meant for its own student, so the answer key
        // shows which code should have stood here.
        row->cells[code_at] = RowOfStudent(other).cells[code_at];
        break;
      }
      case Kind::kEmptyCodeCell:
        if (code_at == kNone || !TouchCode(*row)) continue;
        row->cells[code_at].clear();
        break;
      case Kind::kGlued: {
        // The penalty glued to the last point, where a blank was lost:
        // 10-3, which zhjegy reads as 10 and -3.
        const std::size_t pen = At(Col::kPenalty);
        const std::size_t last = static_cast<std::size_t>(task_count_ - 1);
        if (pen == kNone) continue;
        for (Pending& p : pending_) {
          if (p.kind != Kind::kGlued) continue;
          // Found in every case, since MakeRows() gave the notes from ChangeValues() the ids of
          // existing rows.
          Row& r = *std::find_if(rows_.begin(), rows_.end(), [&](const Row& x) {
            return x.id == p.row_id;
          });
          const Student& st = students_[r.student];
          // Both neighbours must be plain whole numbers, or the join would not read as a point and
          // a penalty: 10 and -3 give 10-3. When a condition fails, the row keeps its separator
          // and its note.
          if (st.penalty < 0 && st.penalty_text.empty() &&
              st.task_text[last].empty() && decimals_[last] == 0 &&
              st.halves[last] % 2 == 0 && !r.cells[pen - 1].empty()) {
            if (r.seps.empty()) r.seps.assign(r.cells.size() - 1, sep_);
            // The separator before the penalty, which follows the last task directly.
            r.seps[pen - 1] = "";
          }
        }
        // The note was already taken in ChangeValues(); a second one would report the kind twice.
        continue;
      }
      case Kind::kWordInPoints:
      case Kind::kErrorValue:
        // A word with nothing after it changes no grade.
        for (Pending& p : pending_) {
          if (p.kind != k) continue;
          const Row& r =
              *std::find_if(rows_.begin(), rows_.end(),
                            [&](const Row& x) { return x.id == p.row_id; });
          // The note stays in the list so the word is still reported, but without a warning being
          // due.
          if (!SomethingAfter(r, At(Col::kTask, p.task))) p.bites = false;
        }
        continue;
      default:
        continue;  // Done with the values, or a kind of the whole class.
    }
    pending_.push_back({k, row->id, bites});
  }
}

void Builder::AddOtherRows() {
  auto make = [&](Row::Role role, std::vector<std::string> cells) {
    Row r;
    r.role = role;
    r.cells = std::move(cells);
    r.id = next_id_++;
    return r;
  };
  // Rows inside the class.
  for (Kind k : std::vector<Kind>(kinds_)) {
    if (k != Kind::kEmptyLineInside && k != Kind::kBlankRow) continue;
    const std::size_t s = RandomStudentRow(1);
    const auto at = std::find_if(rows_.begin(), rows_.end(),
                                 [&](const Row& r) { return r.student == s; });
    Row r =
        k == Kind::kEmptyLineInside
            ? make(Row::kEmpty, {})
            : make(Row::kOther, std::vector<std::string>(columns_.size(), ""));
    if (k == Kind::kBlankRow && sep_ == " ") r.cells = {"", "", ""};
    pending_.push_back({k, r.id, true});
    rows_.insert(at, std::move(r));
  }

  // Rows of the whole table: summaries, column titles, a title.
  std::vector<std::string> label_cells(columns_.size());
  auto summary = [&](const char* label, int what) {
    std::vector<std::string> cells(columns_.size());
    cells[0] = label;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const Column& c = columns_[i];
      int32_t sum = 0;
      for (const Student& s : students_) {
        const int32_t v = c.role == Col::kTask      ? s.halves[c.task]
                          : c.role == Col::kTotal   ? s.TotalHalves()
                          : c.role == Col::kPenalty ? 2 * s.penalty
                                                    : 0;
        sum += v;
      }
      if (c.role != Col::kTask && c.role != Col::kTotal) continue;
      const int32_t n = static_cast<int32_t>(students_.size());
      int32_t max_total = 0;
      for (int32_t m : max_) max_total += 2 * m;
      const int32_t maximum =
          c.role == Col::kTask ? 2 * max_[c.task] : max_total;
      int32_t least = 0;
      for (std::size_t s = 0; s < students_.size(); ++s) {
        const Student& st = students_[s];
        const int32_t v =
            c.role == Col::kTask ? st.halves[c.task] : st.TotalHalves();
        least = s == 0 ? v : std::min(least, v);
      }
      const int32_t value = what == 0   ? maximum
                            : what == 1 ? (sum / n) / 2 * 2
                            : what == 3 ? least
                                        : sum;
      if (i != 0) cells[i] = Number(value, 0);
    }
    return cells;
  };
  std::vector<Row> top, bottom;
  for (Kind k : std::vector<Kind>(kinds_)) {
    Row r;
    switch (k) {
      case Kind::kMaxRow: {
        static const char* const kLabels[] = {"Max", "Max.", "Maximum",
                                              "Max. pont"};
        r = make(Row::kOther, summary(Pick(kLabels), 0));
        break;
      }
      case Kind::kAverageRow: {
        static const char* const kLabels[] = {"\xc3\x81tlag",
                                              "\xc3\x81tlag:", "Average"};
        r = make(Row::kOther, summary(Pick(kLabels), 1));
        break;
      }
      case Kind::kTotalRow: {
        // Excel's and LibreOffice's, Google Sheets' SUM, a teacher's.
        static const char* const kLabels[] = {"\xc3\x96sszesen",
                                              "\xc3\x96sszes",
                                              "Total",
                                              "Sum",
                                              "SUM",
                                              "ALL",
                                              "Mind",
                                              "Summa"};
        r = make(Row::kOther, summary(Pick(kLabels), 2));
        break;
      }
      case Kind::kStatisticsRow: {
        // Minima, deviations (with decimals) and medians under the class;
        // the tasks' weights above it, under the titles.
        static const char* const kLabels[] = {
            "Min",    "Minimum",     "Sz\xc3\xb3r\xc3\xa1s",
            "StDev",  "Std. dev.",   "Medi\xc3\xa1n",
            "Median", "S\xc3\xbaly", "Weight"};
        const std::size_t label = Below(std::size(kLabels));
        std::vector<std::string> cells =
            summary(kLabels[label], label < 2 ? 3 : 0);
        for (std::size_t i = 1; i < cells.size() && label >= 2; ++i) {
          if (cells[i].empty()) continue;
          // One draw a statement: the order of a call's operands is the
          // compiler's.
          const uint64_t whole =
              label >= 7 ? 0 : 1 + Below(label == 6 ? 19 : 9);
          const uint64_t decimals = label == 6   ? 0
                                    : label >= 7 ? 1 + Below(9)
                                                 : 10 + Below(90);
          cells[i] = std::to_string(whole);
          if (label != 6) cells[i] += decimal_ + std::to_string(decimals);
        }
        r = make(Row::kOther, cells);
        if (!accents_) r.cells[0] = Plain(r.cells[0]);
        pending_.push_back({k, r.id, true});
        (label >= 7 ? top : bottom).push_back(r);
        continue;
      }
      default:
        continue;
    }
    if (!accents_) r.cells[0] = Plain(r.cells[0]);
    pending_.push_back({k, r.id, true});
    // A row of maxima may stand above the students, under the titles.
    (k == Kind::kMaxRow && Chance(50) ? top : bottom).push_back(r);
  }
  if (!bottom.empty()) {
    // Below an empty line the summary is never read: nothing to warn of.
    if (Chance(25)) {
      bottom.insert(bottom.begin(), make(Row::kEmpty, {}));
      for (Pending& p : pending_) {
        for (const Row& r : bottom) {
          if (p.row_id == r.id) p.bites = false;
        }
      }
    }
    rows_.insert(rows_.end(), bottom.begin(), bottom.end());
  }
  if (Has(Kind::kHeaderRow)) {
    std::vector<std::string> cells;
    const bool numbers = Chance(30);
    static const char* const kCodeTitles[] = {
        "Neptun-k\xc3\xb3"
        "d",
        "Neptun",
        "K\xc3\xb3"
        "d",
        "Azonos\xc3\xad"
        "t\xc3\xb3",
        "Felhaszn\xc3\xa1l\xc3\xb3n\xc3\xa9v",
        "E-mail"};
    for (const Column& c : columns_) {
      switch (c.role) {
        case Col::kCode:
          cells.push_back(Pick(kCodeTitles));
          break;
        case Col::kId:
          cells.push_back(
              "Oktat\xc3\xa1si azonos\xc3\xad"
              "t\xc3\xb3");
          break;
        case Col::kName:
          cells.push_back("N\xc3\xa9v");
          break;
        case Col::kTotal:
          cells.push_back(Chance(50) ? "\xc3\x96sszesen" : "Pont");
          break;
        case Col::kTask:
          if (Has(Kind::kFormScore)) {
            cells.push_back("Pontsz\xc3\xa1m");
          } else {
            cells.push_back(numbers ? std::to_string(c.task + 1)
                                    : std::to_string(c.task + 1) + ". feladat");
          }
          break;
        case Col::kPenalty:
          cells.push_back("Levon\xc3\xa1s");
          break;
        case Col::kGrade:
          cells.push_back("Jegy");
          break;
        case Col::kPercent:
          cells.push_back("%");
          break;
        case Col::kDate:
          cells.push_back("Utols\xc3\xb3 let\xc3\xb6lt\xc3\xa9s");
          break;
        case Col::kNote:
          cells.push_back("Megjegyz\xc3\xa9s");
          break;
        case Col::kUserId:
          cells.push_back("ID");
          break;
        case Col::kDownload:
          cells.push_back("Utols\xc3\xb3 let\xc3\xb6lt\xc3\xa9s");
          break;
        case Col::kNumbering:
          cells.push_back("Sorsz\xc3\xa1m");
          break;
        case Col::kAnswered:
          cells.push_back(
              "Id\xc5\x91"
              "b\xc3\xa9lyeg");
          break;
        case Col::kEmail:
          cells.push_back("E-mail-c\xc3\xadm");
          break;
      }
    }
    if (!accents_) {
      for (std::string& c : cells) c = Plain(c);
    }
    Row r = make(Row::kOther, cells);
    pending_.push_back({Kind::kHeaderRow, r.id, true});
    top.insert(top.begin(), r);
  }
  if (Has(Kind::kTitleRow)) {
    static const char* const kTitles[] = {
        "Matematika 9.B \xe2\x80\x93 1. t\xc3\xa9mak\xc3\xb6z\xc3\xa9pi",
        "2025/26 \xc5\x91sz, 1. zh",
        "Z\xc3\xa1rthelyi dolgozat eredm\xc3\xa9nyei",
        "Programoz\xc3\xa1s alapjai ZH1 (okt. 14.)",
        // A year or a number in a word, read as a point.
        "Matematika 2026 ZH1", "ZH 2. f\xc3\xa9l\xc3\xa9v",
        "Dolgozat 2026.05.12"};
    Row r = make(Row::kOther, {Pick(kTitles)});
    r.raw = true;
    if (!accents_) r.cells[0] = Plain(r.cells[0]);
    pending_.push_back({Kind::kTitleRow, r.id, true});
    if (Chance(40)) top.insert(top.begin(), make(Row::kEmpty, {}));
    top.insert(top.begin(), r);
  }
  rows_.insert(rows_.begin(), top.begin(), top.end());
  if (Has(Kind::kBarTable)) {
    // The rule line under the header, or on top of the rows; a database
    // counts the rows under them.
    markdown_ = Chance(60);
    Row rule = make(Row::kOther, std::vector<std::string>(columns_.size()));
    rule.rule = true;
    pending_.push_back({Kind::kBarTable, rule.id, true});
    std::size_t at = 0;
    while (at < rows_.size() &&
           (rows_[at].raw || rows_[at].role == Row::kEmpty))
      ++at;
    if (Has(Kind::kHeaderRow)) ++at;
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), rule);
    if (!markdown_) {
      Row count = make(Row::kOther,
                       {"(" + std::to_string(students_.size()) + " rows)"});
      count.raw = true;
      pending_.push_back({Kind::kBarTable, count.id, true});
      rows_.push_back(count);
    }
  }
}

Export Builder::Serialize() {
  Export e;
  e.tool = tool_;
  e.codes = codes_;
  e.refused = enc_ == Encoding::kUtf16 && bom_;
  std::string& out = e.bytes;
  if (bom_) {
    out += enc_ == Encoding::kUtf16 ? std::string("\xff\xfe") : "\xef\xbb\xbf";
  }
  const bool csv = sep_ == ";" || sep_ == ",";
  // Clean variations of the end of a file: no line end after the last
  // line, empty lines after the class, a Ctrl-Z after it.
  const bool last_eol = tool_ != Tool::kNotepadCopy || Chance(80);
  const int trailing_empty = tool_ == Tool::kNotepadCopy && Chance(10) ? 2 : 0;
  const bool ctrl_z_at_end = !clean_ && Chance(3);
  std::vector<std::pair<int, uint64_t>> line_of;  // Row id, first line.
  uint64_t line = 1;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    if (r.ctrl_z_before) out += '\x1a';
    std::string text;
    // A copy from a web page or a PDF may start its lines with blanks.
    if (Has(Kind::kLeadingBlanks) && r.role == Row::kStudent && Chance(30)) {
      text += Chance(50) ? " " : "  ";
    }
    if (Has(Kind::kBarTable) && !r.raw && !r.cells.empty()) {
      // | between the cells, at the ends too in Markdown; a rule line of
      // dashes, parted by | or +.
      const std::string bar = r.rule ? (markdown_ ? "|" : "+") : " | ";
      for (std::size_t c = 0; c < r.cells.size(); ++c) {
        if (c > 0) text += bar;
        text += r.rule ? std::string("-----") : r.cells[c];
      }
      text = markdown_ ? (r.rule ? "|" + text + "|" : "| " + text + " |")
                       : (r.rule ? text : " " + text);
    } else if (Has(Kind::kOneCellALine)) {
      // Each cell that holds something on a line of its own.
      for (const std::string& cell : r.cells) {
        if (cell.empty()) continue;
        if (!text.empty()) text += eol_;
        text += cell;
      }
    } else {
      for (std::size_t c = 0; c < r.cells.size(); ++c) {
        if (c > 0) text += r.seps.empty() ? sep_ : r.seps[c - 1];
        std::string cell = r.cells[c];
        if (csv && (cell.find(sep_[0]) != std::string::npos ||
                    cell.find('"') != std::string::npos)) {
          cell = "\"" + cell + "\"";
        }
        text += cell;
      }
    }
    const std::size_t before = out.size();
    out += Encode(text, enc_);
    if (i + 1 < rows_.size() || last_eol) out += Encode(eol_, enc_);
    line_of.push_back({r.id, line});
    line += static_cast<uint64_t>(std::count(
        out.begin() + static_cast<std::ptrdiff_t>(before), out.end(), '\n'));
  }
  for (int k = 0; k < trailing_empty; ++k) out += Encode(eol_, enc_);
  if (ctrl_z_at_end) out += '\x1a';

  // What the teacher meant each line to hold.
  uint64_t lines =
      static_cast<uint64_t>(std::count(out.begin(), out.end(), '\n'));
  if (!out.empty() && out.back() != '\n') ++lines;
  e.lines.resize(static_cast<std::size_t>(lines));
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    const uint64_t at = line_of[i].second;
    if (at > e.lines.size()) e.lines.resize(static_cast<std::size_t>(at));
    MeantLine& m = e.lines[static_cast<std::size_t>(at - 1)];
    if (!Has(Kind::kBarTable) && !Has(Kind::kOneCellALine) && !r.raw) {
      e.cells.resize(e.lines.size());
      for (const std::string& cell : r.cells) {
        e.cells[static_cast<std::size_t>(at - 1)].push_back(Encode(cell, enc_));
      }
    }
    if (r.role == Row::kStudent) {
      const Student& s = students_[r.student];
      int32_t whole = 2 * s.penalty;
      for (std::size_t j = 0; j < s.halves.size(); ++j) {
        whole += s.halves[j] / 2 * 2;
        // A half point, or a cell that holds no number as written.
        const std::size_t at = At(Col::kTask, j);
        if (at != kNone && at < r.cells.size() &&
            (s.halves[j] % 2 != 0 || !s.task_text[j].empty())) {
          m.decided.push_back(
              {Encode(r.cells[at], enc_), std::to_string(s.halves[j] / 2)});
        }
      }
      m.students.push_back(
          {Encode(s.code, enc_), GradeOf(s.TotalHalves()), GradeOf(whole)});
    } else if (r.role == Row::kOther) {
      m.other = true;
    }
  }
  auto line_of_id = [&](int id) -> uint64_t {
    for (const auto& [row, at] : line_of) {
      if (row == id) return at;
    }
    return 0;
  };
  for (Kind k : kinds_) {
    if (!OfALine(k) && k != Kind::kHeaderRow && k != Kind::kTitleRow &&
        k != Kind::kMaxRow && k != Kind::kAverageRow && k != Kind::kTotalRow &&
        k != Kind::kLowerCaseAmongCapitals && k != Kind::kNoteAtEnd &&
        k != Kind::kFirstPointsCountUp) {
      e.injections.push_back({k, 0, !Harmless(k) || CodesGarbled(k)});
    }
  }
  for (const Pending& p : pending_) {
    e.injections.push_back({p.kind, line_of_id(p.row_id), p.bites});
    if (p.kind != Kind::kHeaderRow) continue;
    e.header_line = line_of_id(p.row_id);
    for (const Row& r : rows_) {
      if (r.id != p.row_id) continue;
      for (const std::string& cell : r.cells) {
        e.header.push_back(Encode(cell, enc_));
      }
    }
  }
  e.separator = sep_;
  static const char* const kColumnNames[] = {
      "code",    "id",       "name",      "total",    "task",
      "penalty", "grade",    "percent",   "date",     "note",
      "user id", "download", "numbering", "answered", "email"};
  for (const Column& c : columns_) {
    e.columns.push_back(kColumnNames[static_cast<std::size_t>(c.role)]);
  }
  return e;
}

// The order is binding: values change before the rows copy them, cells change while each row is
// still a student's, and other rows come after that because they shift positions.
Export Builder::Build() {
  Settle();
  MakeStudents();
  ChangeValues();
  MakeRows();
  ChangeText();
  AddOtherRows();
  return Serialize();
}

}  // namespace

// The kind must be a real one, below kKindCount; the index is not checked. The text lives as long
// as the program.
const char* KindName(Kind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

const char* ToolName(Tool tool) {
  return kToolNames[static_cast<std::size_t>(tool)];
}

const char* CodeKindName(CodeKind kind) {
  return kCodeKindNames[static_cast<std::size_t>(kind)];
}

uint64_t ExportGenerator::Below(uint64_t n) {
  // Draws from the uneven top of the range are drawn again, so every
  // number below n is as likely as the others.
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  // The largest multiple of n that fits, so n must not be 0. If the top were 255 and n were 10,
  // the limit would be 250, and draws from 250 to 255 would be repeated.
  const uint64_t limit = kMax - kMax % n;
  uint64_t x = rng_();
  while (x >= limit) x = rng_();
  return x % n;
}

Export ExportGenerator::Draw(const std::vector<bool>& allowed) {
  // Repeated entries are weights: of ten equal chances, tab-separated Excel text has three and a
  // copy through Notepad two.
  static const Tool kTools[] = {Tool::kExcelTab,    Tool::kExcelTab,
                                Tool::kExcelTab,    Tool::kExcelDos,
                                Tool::kLibreOffice, Tool::kGoogleSheets,
                                Tool::kMoodle,      Tool::kNotepadCopy,
                                Tool::kNotepadCopy, Tool::kNumbers};
  const Tool tool = kTools[Below(sizeof(kTools) / sizeof(kTools[0]))];
  static const CodeKind kMoodleCodes[] = {
      CodeKind::kLowerNeptun, CodeKind::kUserName, CodeKind::kEmail};
  const CodeKind codes = tool == Tool::kMoodle
                             ? kMoodleCodes[Below(3)]
                             : static_cast<CodeKind>(Below(
                                   static_cast<uint64_t>(CodeKind::kCount)));
  std::vector<Kind> pool;
  // `allowed` may be shorter than the list of kinds; those beyond its end count as not allowed.
  for (std::size_t k = 0; k < kKindCount && k < allowed.size(); ++k) {
    if (allowed[k]) pool.push_back(static_cast<Kind>(k));
  }
  const uint64_t roll = Below(100);
  // No oddity in 20 of 100 files, one in 40, and two to four in the other 40. The next line lowers
  // the count when fewer kinds are allowed.
  std::size_t count = roll < 20 ? 0 : (roll < 60 ? 1 : 2 + Below(3));
  count = std::min(count, pool.size());
  std::vector<Kind> kinds;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = Below(pool.size());
    kinds.push_back(pool[at]);
    // Removed once drawn, so no kind comes twice. The order of drawing is kept, because Settle()
    // lets the first of two conflicting kinds stay.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return Builder(*this, tool, codes, kinds, false).Build();
}

// No kinds and no Ctrl-Z at the end. Settle() still replaces kExcelCsv and kExcelUnicode by
// kExcelTab here, since their separator or encoding would be an oddity.
Export ExportGenerator::Clean(Tool tool, CodeKind codes) {
  return Builder(*this, tool, codes, {}, true).Build();
}

}  // namespace zhjegy_test
