#include "core/eps/postscript.h"

#include <cstdio>
#include <iterator>

#include "core/base/codificacion.h"

namespace velk {

namespace {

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
    "(odieresis)(otilde)(uacute)(ugrave)(ucircumflex)(udieresis) (dagger)(.notdef)(cent)(sterling)(section)(bullet)(paragraph)",
    "(germandbls)(registered)(copyright)(trademark)(acute)(dieresis)",
    "(.notdef)(AE)(Oslash)(.notdef)(.notdef)(.notdef)(.notdef)(yen)",
    "(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(.notdef)(ordfeminine)",
    "(ordmasculine)(.notdef)(ae)(oslash)(questiondown)(exclamdown)",
    "(logicalnot)(.notdef)(florin)(.notdef)(.notdef)(guillemotleft) (guillemotright)(ellipsis)(.notdef)(Agrave)(Atilde)(Otilde)",
    "(OE)(oe)(endash)(emdash)(quotedblleft)(quotedblright)(quoteleft)",
    "(quoteright)(.notdef)(.notdef)(ydieresis)(Ydieresis)(fraction) (currency)(guilsinglleft)(guilsinglright)(fi)(fl)(daggerdbl)",
    "(periodcentered)(quotesinglbase)(quotedblbase)(perthousand) (Acircumflex)(Ecircumflex)(Aacute)(Edieresis)(Egrave)(Iacute)",
    "(Icircumflex)(Idieresis)(Igrave)(Oacute)(Ocircumflex)(.notdef) (Ograve)(Uacute)(Ucircumflex)(Ugrave)(dotlessi)(circumflex)",
    "(tilde)(macron)(breve)(dotaccent)(ring)(cedilla)(hungarumlaut) (ogonek)(caron) ] [ exch { cvn } forall ] def",
    "%  Definición de tipos acentuados (acá se pueden agregar otros)",
    "RemappedEncoding /HelveticaF /Helvetica REMAP %",
    "RemappedEncoding /HelveticaF-Bold /Helvetica-Bold REMAP %",
    "RemappedEncoding /Times-RomanF /Times-Roman REMAP %",
    "RemappedEncoding /Helvetica-BoldObliqueF /Helvetica-BoldOblique REMAP %",
    "%  === FIN ACENTOS ===",
};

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

const char* const* fBloqueAcentosPS(std::size_t& cantidad) {
    cantidad = std::size(kAcentos);
    return kAcentos;
}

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
