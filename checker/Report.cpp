#include "Report.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ellenor {

namespace {

// The length of the UTF-8 sequence at `i` of `s`, or 0 when none starts
// there (a byte that is not UTF-8, or an overlong or cut-off sequence).
std::size_t Utf8Length(const std::string& s, std::size_t i) {
  const auto b = [&](std::size_t k) {
    return static_cast<unsigned char>(s[i + k]);
  };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  uint32_t cp = 0;
  if (c >= 0xc2 && c <= 0xdf) {
    n = 2;
    cp = c & 0x1fu;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3;
    cp = c & 0x0fu;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4;
    cp = c & 0x07u;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3fu);
  }
  const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
  const bool surrogate = cp >= 0xd800 && cp <= 0xdfff;
  if (overlong || surrogate || cp > 0x10ffff) return 0;
  return n;
}

bool IsUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8Length(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string Hex(unsigned char c) {
  const char* const digits = "0123456789ABCDEF";
  return std::string{'<', digits[c >> 4], digits[c & 15], '>'};
}

std::string Quoted(const std::string& bytes, const Texts& t, Decoder decode) {
  return std::string(t.open_quote) + Visible(bytes, decode) + t.close_quote;
}

// The first points of `e`, and how many there are when not all are shown.
std::string Points(const Example& e, const Texts& t) {
  if (e.point_count == 0) return t.no_points;
  std::string s;
  for (int32_t p : e.points) {
    if (!s.empty()) s += ' ';
    s += std::to_string(p);
  }
  if (e.point_count > e.points.size()) {
    s += " ... (" + std::to_string(e.point_count) + ")";
  }
  return s;
}

}  // namespace

std::string Fill(
    const std::string& pattern,
    const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    bool filled = false;
    if (pattern[i] == '{') {
      for (const auto& [name, value] : fields) {
        if (pattern.compare(i + 1, name.size(), name) == 0 &&
            pattern.compare(i + 1 + name.size(), 1, "}") == 0) {
          out += value;
          i += name.size() + 2;
          filled = true;
          break;
        }
      }
    }
    if (!filled) out += pattern[i++];
  }
  return out;
}

std::string Visible(const std::string& bytes, Decoder decode) {
  const std::string text = IsUtf8(bytes) ? bytes : decode(bytes);
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t n = Utf8Length(text, i);
    if (n == 0) {
      out += Hex(c);
      ++i;
    } else if (c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n') {
      out += ' ';
      ++i;
    } else if (c < 0x20 || c == 0x7f) {
      out += Hex(c);
      ++i;
    } else if (c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) {
      // U+0080 to U+009F: control characters, which a terminal may obey.
      out += Hex(static_cast<unsigned char>(text[i + 1]));
      i += 2;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  return out;
}

std::string Warnings(const Result& r, const Texts& t, Decoder decode) {
  std::string out;
  for (const Finding& f : r.findings) {
    const TrapText& tt = t.traps[static_cast<std::size_t>(f.trap)];
    const std::string n = std::to_string(f.count);
    const std::string lines = f.count == 1 ? std::string(t.lines_one)
                                           : Fill(t.lines_many, {{"n", n}});
    out += Fill(t.heading, {{"title", tt.title}, {"n", lines}}) + "\n";
    out += std::string(tt.cause) + "\n" + tt.mend + "\n";
    for (const Example& e : f.examples) {
      const std::string code =
          e.code.empty() ? std::string(t.no_code) : Visible(e.code, decode);
      const std::vector<std::pair<std::string, std::string>> fields = {
          {"line", std::to_string(e.line)},
          {"code", code},
          {"points", Points(e, t)},
          {"total", std::to_string(e.total)},
          {"grade", std::to_string(e.grade)},
          {"word", Quoted(e.word, t, decode)},
          {"rest", Quoted(e.rest, t, decode)},
          {"other", std::to_string(e.other_line)},
      };
      const char* item = f.trap == Trap::kAfterEnd ? t.item_unread : t.item;
      out += Fill(item, fields) + "\n";
      if (*tt.detail != '\0') out += Fill(tt.detail, fields) + "\n";
    }
    if (f.count > f.examples.size()) {
      out +=
          Fill(t.more, {{"n", std::to_string(f.count - f.examples.size())}}) +
          "\n";
    }
    out += "\n";
  }
  return out;
}

}  // namespace ellenor
