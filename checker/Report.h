// The checker's report: its findings put into words, and the bytes of the
// class file made safe to show.

#ifndef ZHJEGY_CHECKER_REPORT_H_
#define ZHJEGY_CHECKER_REPORT_H_

#include <string>
#include <utility>
#include <vector>

#include "Checker.h"
#include "Texts.h"

namespace ellenor {

/// Turns bytes that are not UTF-8 into UTF-8 by the system's own 8-bit
/// code page (on Windows, the ANSI code page that Notepad and Excel save
/// in); returns them unchanged where the system has none.
using Decoder = std::string (*)(const std::string& bytes);

/// `pattern` with every {name} of `fields` replaced by its value.
std::string Fill(
    const std::string& pattern,
    const std::vector<std::pair<std::string, std::string>>& fields);

/// Bytes of the class file as text that is safe on a screen: UTF-8 (bytes
/// that are not UTF-8 go through `decode`), tabs and other whitespace as
/// blanks, and every other control character, and any byte still not UTF-8,
/// as <XX> in hexadecimal.
std::string Visible(const std::string& bytes, Decoder decode);

/// The warnings of `r`, one block a trap, each ending with an empty line;
/// empty when there are none.
std::string Warnings(const Result& r, const Texts& t, Decoder decode);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_REPORT_H_
