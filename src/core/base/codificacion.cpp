/*
 * Converts text between UTF-8 and two single-byte code pages by way of code points, with a table
 * for each page that the way back searches in reverse. The conversions share one UTF-8 decoder and
 * one encoder. For a malformed sequence the decoder gives U+FFFD and moves one byte, while a real
 * U+FFFD in the text takes three; the Windows-1252 side tells the two apart by that distance.
 */
#include "core/base/codificacion.h"

#include <array>

namespace velk {
namespace {

// Windows-1252, bytes 0x80..0x9F (the rest is Latin-1).
const char32_t kWin1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// DOS code page 850, bytes 0x80..0xFF.
const char32_t kDos850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// The index in the table plus `desde` is the byte: U+20AC is entry 0 of kWin1252, so it gives
// 0x80. `cuantos` must not exceed the table's length.
char fByteDesde(char32_t c, const char32_t* tabla, int desde, int cuantos) {
    for (int k = 0; k < cuantos; ++k)
        if (tabla[k] == c) return static_cast<char>(desde + k);
    return '?';
}

}  // namespace

void pAgregarUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        // For U+00F1 the upper bits are 3 and the lower six 0x31, which gives the bytes C3 B1.
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The caller must keep `i` below s.size(), as the first byte is read without a check.
char32_t fLeerUtf8(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // i + extra is the index of the character's last byte, so this keeps the loop below from
    // reading past the end.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        auto n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so a good character behind it is still read: C3 41
            // gives U+FFFD and then "A".
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 B1 starts with 3 and becomes 0xC0 | 0x31 =
        // 0xF1.
        c = (c << 6) | (n & 0x3F);
    }
    i += extra + 1;
    return c;
}

std::size_t fLargoUtf8(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        // A malformed byte counts as one character, and since each call moves `i` forward the loop
        // ends.
        fLeerUtf8(s, i);
        ++n;
    }
    return n;
}

namespace {

// The length of the leading run of ASCII bytes, which every one of these encodings
// keeps as it is.
std::size_t fPrefijoAscii(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && static_cast<unsigned char>(s[n]) < 0x80) ++n;
    return n;
}

}  // namespace

std::string fDe1252(std::string_view bytes) {
    const std::size_t ascii = fPrefijoAscii(bytes);
    if (ascii == bytes.size()) return std::string(bytes);
    std::string r;
    // Only a first guess: a byte from 0x80 up grows to two or three bytes, and the string extends
    // itself when needed.
    r.reserve(bytes.size() + 8);
    r.append(bytes.substr(0, ascii));
    for (char ch : bytes.substr(ascii)) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) r += ch;
        else if (b < 0xA0) pAgregarUtf8(r, kWin1252[b - 0x80]);
        else pAgregarUtf8(r, b);
    }
    return r;
}

std::string fA1252(std::string_view utf8) {
    const std::size_t ascii = fPrefijoAscii(utf8);
    if (ascii == utf8.size()) return std::string(utf8);
    std::string r;
    r.reserve(utf8.size());
    r.append(utf8.substr(0, ascii));
    for (std::size_t i = ascii; i < utf8.size();) {
        const std::size_t inicio = i;
        char32_t c = fLeerUtf8(utf8, i);
        // A one-byte advance marks a stray byte, copied as it is; a real U+FFFD goes on to the
        // table and becomes "?". U+0080 to U+009F also need the table, because most of those bytes
        // stand for other characters in Windows-1252.
        if (c == 0xFFFD && i == inicio + 1) r += utf8[inicio];
        else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) r += static_cast<char>(c);
        else r += fByteDesde(c, kWin1252, 0x80, 32);
    }
    return r;
}

std::string fComoUtf8(std::string_view texto) {
    for (std::size_t i = fPrefijoAscii(texto); i < texto.size();) {
        const std::size_t inicio = i;
        // One malformed byte makes the whole text Windows-1252, its well-formed sequences
        // included: C3 B1 F3 is read as three characters, not as two.
        if (fLeerUtf8(texto, i) == 0xFFFD && i == inicio + 1) return fDe1252(texto);
    }
    return std::string(texto);
}

std::string fNombreComparable(std::string_view nombre) {
    // Bringing both encodings to UTF-8 first lets the single byte D3 and the pair C3 93 end as the
    // same "ó".
    const std::string texto = fComoUtf8(nombre);
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        char32_t c = fLeerUtf8(texto, i);
        // Capitals in both ranges lie 0x20 below their small letters. U+00D7 is left out because
        // adding 0x20 would turn the multiplication sign into the division sign, U+00F7.
        if (c >= 'A' && c <= 'Z') c += 0x20;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;  // À..Þ but ×
        else if (c == 0x160 || c == 0x152 || c == 0x17D) c += 1;  // Š Œ Ž
        else if (c == 0x178) c = 0xFF;                             // Ÿ
        pAgregarUtf8(r, c);
    }
    return r;
}

std::string fDe850(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        // The table covers 0x80 to 0xFF in full, so the index is at most 127.
        if (b < 0x80) r += ch;
        else pAgregarUtf8(r, kDos850[b - 0x80]);
    }
    return r;
}

std::string fA850(std::string_view utf8) {
    std::string r;
    for (std::size_t i = 0; i < utf8.size();) {
        // A malformed byte arrives as U+FFFD, which the table lacks, so it becomes "?" here,
        // whereas fA1252 keeps such a byte.
        char32_t c = fLeerUtf8(utf8, i);
        if (c < 0x80) r += static_cast<char>(c);
        else r += fByteDesde(c, kDos850, 0x80, 128);
    }
    return r;
}

}  // namespace velk
