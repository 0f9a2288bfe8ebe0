// The 8-bit code pages that a class file may be saved in, read as UTF-8.

#ifndef ZHJEGY_CHECKER_DECODER_H_
#define ZHJEGY_CHECKER_DECODER_H_

#include <string>

namespace ellenor {

/// Turns bytes that are not UTF-8 into UTF-8 by an 8-bit code page (the
/// one that Notepad and Excel save in).
using Decoder = std::string (*)(const std::string& bytes);

/// `bytes` read as Windows-1250 (Central European, Hungarian) and written
/// as UTF-8; a byte that the code page leaves unassigned stays as it is.
std::string FromWindows1250(const std::string& bytes);

/// `bytes` read as Windows-1252 (Western European) and written as UTF-8;
/// a byte that the code page leaves unassigned stays as it is.
std::string FromWindows1252(const std::string& bytes);

/// `bytes` read as Windows-1252, unless they hold a Hungarian ő, ű, Ő or Ű
/// of Windows-1250 (F5, FB, D5, DB: õ, û, Õ, Û in Windows-1252), which
/// Hungarian Excel saves: then as Windows-1250. The other letters of
/// Hungarian are alike in both.
std::string FromWestOrHungarian(const std::string& bytes);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_DECODER_H_
