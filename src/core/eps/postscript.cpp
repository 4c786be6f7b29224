/*
 * Supplies a fixed PostScript block that re-encodes four fonts, and turns UTF-8 text into the
 * inside of a PostScript string to be shown in them. The two are tied: the octal codes given to
 * the accented letters are positions in the block's encoding array, so they count on a font
 * remapped by it, and a change to the array needs the same change in the code table. Nothing is
 * kept between calls.
 */
#include "core/eps/postscript.h"

#include <cstdio>
#include <iterator>

#include "core/base/codificacion.h"

namespace velk {

namespace {

// The order matters: REMAP and RemappedEncoding must be defined before the font lines at the end
// use them. REMAP copies a font's entries except FID, puts in the new encoding and registers the
// copy under the new name. A glyph's place in RemappedEncoding is its character code, so adding or
// dropping one shifts the letters after it.
const char* const kAcentos[] = {
    "%  === INICIO ACENTOS ===",
    "/PROLOGUE 199 dict def",
    "PROLOGUE begin",
    "/Proc { bind def } bind def",
    "%  /ldef { load def } Proc",
    "/REMAP {%Proc",
    "findfont dup length dict begin",
    "{ 1 index /FID ne {def}{pop pop} ifelse } forall",
    "exch dup length 0 gt {/Encoding exch def}{pop} ifelse",
    "currentdict end definefont pop",
    "} Proc",
    "end %PROLOGUE",
    "%%BeginSetup",
    "PROLOGUE begin",
    "%%BeginFont-2:",
    "/RemappedEncoding [ (.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)",
    "(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)",
    "(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)",
    "(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)",
    "(.notdef)(.notdef)(.notdef)(.notdef)(space)(exclam)(quotedbl)",
    "(numbersign)(dollar)(percent)(ampersand)(quotesingle)(parenleft)",
    "(parenright)(asterisk)(plus)(comma)(hyphen)(period)(slash)(zero)",
    "(one)(two)(three)(four)(five)(six)(seven)(eight)(nine)(colon) (semicolon)(less)(equal)(greater)(question)(at)(A)(B)(C)(D)",
    "(E)(F)(G)(H)(I)(J)(K)(L)(M)(N)(O)(P)(Q)(R)(S)(T)(U)(V)(W)(X)",
    "(Y)(Z)(bracketleft)(backslash)(bracketright)(asciicircum)(underscore)",
    "(grave)(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)(p)(q)(r)",
    "(s)(t)(u)(v)(w)(x)(y)(z)(braceleft)(bar)(braceright)(asciitilde)",
    "(.notdef)(Adieresis)(Aring)(Ccedilla)(Eacute)(Ntilde)(Odieresis)",
    "(Udieresis)(aacute)(agrave)(acircumflex)(adieresis)(atilde)",
    "(aring)(ccedilla)(eacute)(egrave)(ecircumflex)(edieresis)(iacute)",
    "(igrave)(icircumflex)(idieresis)(ntilde)(oacute)(ograve)(ocircumflex)",
    "(odieresis)(otilde)(uacute)(ugrave)(ucircumflex)(udieresis)(space)(exclamdown)(cent)",
    "(sterling)(currency)(yen)(brokenbar)(section)(dieresis)(copyright)(ordfeminine)(guillemotleft)(logicalnot)",
    "(hyphen)(registered)(macron)(degree)(plusminus)(twosuperior)(threesuperior)(acute)(mu)",
    "(paragraph)(periodcentered)(cedilla)(onesuperior)(ordmasculine)(guillemotright)(onequarter)(onehalf)(threequarters)",
    "(questiondown)(Agrave)(Aacute)(Acircumflex)(Atilde)(Adieresis)(Aring)(AE)(Ccedilla)",
    "(Egrave)(Eacute)(Ecircumflex)(Edieresis)(Igrave)(Iacute)(Icircumflex)(Idieresis)(Eth)",
    "(Ntilde)(Ograve)(Oacute)(Ocircumflex)(Otilde)(Odieresis)(multiply)(Oslash)(Ugrave)",
    "(Uacute)(Ucircumflex)(Udieresis)(Yacute)(Thorn)(germandbls)(agrave)(aacute)(acircumflex)(atilde)",
    "(adieresis)(aring)(ae)(ccedilla)(egrave)(eacute)(ecircumflex)(edieresis)(igrave)(iacute)",
    "(icircumflex)(idieresis)(eth)(ntilde)(ograve)(oacute)(ocircumflex)(otilde)(odieresis)",
    "(divide)(oslash)(ugrave)(uacute)(ucircumflex)(udieresis)(yacute)(thorn)(ydieresis) ] [ exch { cvn } forall ] def",
    "%  Definición de tipos acentuados (acá se pueden agregar otros)",
    "RemappedEncoding /HelveticaF /Helvetica REMAP %",
    "RemappedEncoding /HelveticaF-Bold /Helvetica-Bold REMAP %",
    "RemappedEncoding /Times-RomanF /Times-Roman REMAP %",
    "RemappedEncoding /Helvetica-BoldObliqueF /Helvetica-BoldOblique REMAP %",
    "%  === FIN ACENTOS ===",
};

// The code is the letter's place in RemappedEncoding, in octal: aacute is entry 135 = 2*64 + 0*8 +
// 7, hence \207. Null sends the character down the ordinary path of fTextoPS.
const char* fCodigoAcento(char32_t c) {
    switch (c) {
    case U'á': return "\\207";
    case U'é': return "\\216";
    case U'í': return "\\222";
    case U'ó': return "\\227";
    case U'ú': return "\\234";
    case U'ñ': return "\\226";
    default: return nullptr;
    }
}

}  // namespace

// The array has static storage and no closing null: `cantidad` is the only way to know its end.
const char* const* fBloqueAcentosPS(std::size_t& cantidad) {
    cantidad = std::size(kAcentos);
    return kAcentos;
}

// The loop relies on fLeerUtf8 to move `i` forward. For "(ñ)" `bytes` is \(\226\), `acentos` is
// (\226) and `largo` is 6, as a code counts for its four characters.
TextoPS fTextoPS(std::string_view utf8) {
    TextoPS t;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = fLeerUtf8(utf8, i);
        if (const char* codigo = fCodigoAcento(c)) {
            t.bytes += codigo;
            t.acentos += codigo;
            t.largo += 4;
            continue;
        }
        std::string uno;
        pAgregarUtf8(uno, c);
        t.acentos += uno;
        ++t.largo;
        if (c == U'\\' || c == U'(' || c == U')') {
            t.bytes += '\\';
            t.bytes += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            // Padded to three digits, so that a digit next in the text is not read as part of the
            // code: a tab gives \011.
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(c));
            t.bytes += octal;
        } else {
            t.bytes += fA1252(uno);
        }
    }
    return t;
}

}  // namespace velk
