// Every text number the program uses must be in the text table, not only those
// written in a call of `fTexto`: a number reaches the table through a named
// constant, a table of numbers or of records, a field, a local variable, or the
// argument of a function that passes it on. The walk below follows them all in the
// sources, from the calls of the text functions back to the numbers written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/textos.h"
#include "support/fixture.h"

namespace velk {
namespace {

// A source file, its comments and the contents of its literal texts removed.
struct Fuente {
    std::string nombre;
    std::string texto;
};

// A number found where the program takes a text: the file, the number and whether it
// is an id (language * 10000 + number) rather than a text number.
struct NumeroUsado {
    std::string archivo;
    int numero = 0;
    bool id = false;
    bool directo = false;  // written in a call of a text function itself
    std::string via;       // the names it was reached through
};

bool fLetra(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string fRecorte(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// The text with comments blanked, the contents of texts and characters dropped, and
// the digit separators of numbers ("1'000") removed.
std::string fLimpiar(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            r += '\n';
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const auto fin = s.find("*/", i + 2);
            i = fin == std::string::npos ? s.size() : fin + 1;
            r += ' ';
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' && (i == 0 || !fLetra(s[i - 1]))) {
            const auto abre = s.find('(', i + 2);
            const std::string cierre = ")" + s.substr(i + 2, abre - i - 2) + "\"";
            const auto fin = s.find(cierre, abre);
            i = fin == std::string::npos ? s.size() : fin + cierre.size() - 1;
            r += "\"\"";
        } else if (c == '"') {
            ++i;
            while (i < s.size() && s[i] != '"') i += s[i] == '\\' ? 2 : 1;
            r += "\"\"";
        } else if (c == '\'') {
            if (i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1])) && i + 1 < s.size() &&
                std::isxdigit(static_cast<unsigned char>(s[i + 1])) && !r.empty() && fLetra(r.back()))
                continue;  // a digit separator
            ++i;
            while (i < s.size() && s[i] != '\'') i += s[i] == '\\' ? 2 : 1;
            r += "' '";
        } else {
            r += c;
        }
    }
    return r;
}

// The position of the bracket that closes the one at `abre`, or npos.
std::size_t fCierre(const std::string& t, std::size_t abre) {
    int nivel = 0;
    for (std::size_t i = abre; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(' || c == '{' || c == '[') ++nivel;
        else if ((c == ')' || c == '}' || c == ']') && --nivel == 0) return i;
    }
    return std::string::npos;
}

// The position of the bracket that opens the one that closes at `cierra`, or npos.
std::size_t fApertura(const std::string& t, std::size_t cierra) {
    int nivel = 0;
    for (std::size_t i = cierra + 1; i-- > 0;) {
        const char c = t[i];
        if (c == ')' || c == '}' || c == ']') ++nivel;
        else if ((c == '(' || c == '{' || c == '[') && --nivel == 0) return i;
    }
    return std::string::npos;
}

// The parts of `t` between `separador`s outside brackets (and outside "<>" when
// `angulos`), with where each starts.
std::vector<std::pair<std::string, std::size_t>> fPartes(const std::string& t, char separador, bool angulos = false) {
    std::vector<std::pair<std::string, std::size_t>> r;
    int nivel = 0;
    std::size_t desde = 0;
    for (std::size_t i = 0; i <= t.size(); ++i) {
        const char c = i < t.size() ? t[i] : separador;
        if (c == '(' || c == '{' || c == '[' || (angulos && c == '<')) ++nivel;
        else if (c == ')' || c == '}' || c == ']' || (angulos && c == '>')) --nivel;
        else if (c == separador && (nivel <= 0 || i == t.size())) {
            r.emplace_back(t.substr(desde, i - desde), desde);
            desde = i + 1;
        }
    }
    return r;
}

// The expression that starts at `desde`: up to a ";" or "," outside brackets, or the
// bracket that closes an outer one.
std::string fExpresionDesde(const std::string& t, std::size_t desde) {
    int nivel = 0;
    for (std::size_t i = desde; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(' || c == '{' || c == '[') ++nivel;
        else if (c == ')' || c == '}' || c == ']') {
            if (nivel-- == 0) return t.substr(desde, i - desde);
        } else if ((c == ';' || c == ',') && nivel == 0) return t.substr(desde, i - desde);
    }
    return t.substr(desde);
}

// The last identifier of `t`.
std::string fUltimoNombre(const std::string& t) {
    std::size_t fin = t.size();
    while (fin > 0 && !fLetra(t[fin - 1])) --fin;
    std::size_t inicio = fin;
    while (inicio > 0 && fLetra(t[inicio - 1])) --inicio;
    return t.substr(inicio, fin - inicio);
}

bool fEsNombre(const std::string& t) {
    static const std::regex nombre(R"([A-Za-z_]\w*)");
    return std::regex_match(t, nombre);
}

// The positions of `palabra` as a whole word in `t`.
std::vector<std::size_t> fPalabra(const std::string& t, const std::string& palabra) {
    std::vector<std::size_t> r;
    for (std::size_t p = t.find(palabra); p != std::string::npos; p = t.find(palabra, p + 1))
        if ((p == 0 || !fLetra(t[p - 1])) && (p + palabra.size() >= t.size() || !fLetra(t[p + palabra.size()])))
            r.push_back(p);
    return r;
}

std::size_t fTrasBlancos(const std::string& t, std::size_t i) {
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    return i;
}

std::size_t fAntesDeBlancos(const std::string& t, std::size_t i) {
    while (i > 0 && std::isspace(static_cast<unsigned char>(t[i - 1]))) --i;
    return i;
}

// The position of the "(" of a call of `nombre` at `p`, or npos.
std::size_t fParentesisDeLlamada(const std::string& t, std::size_t p, const std::string& nombre) {
    const std::size_t i = fTrasBlancos(t, p + nombre.size());
    return i < t.size() && t[i] == '(' ? i : std::string::npos;
}

// The position after "=" (not "==") or at "{" that follows `nombre` at `p`, or npos.
std::size_t fValorTras(const std::string& t, std::size_t p, const std::string& nombre, bool llave = true) {
    const std::size_t i = fTrasBlancos(t, p + nombre.size());
    if (i < t.size() && t[i] == '=' && (i + 1 >= t.size() || t[i + 1] != '=')) return i + 1;
    if (llave && i < t.size() && t[i] == '{') return i;
    return std::string::npos;
}

// A type that holds a whole number.
bool fTipoEntero(const std::string& tipo) {
    static const std::regex entero(
        R"(^\s*(static\s+)?(inline\s+)?(constexpr\s+)?(const\s+)?(std::)?(u?int\d*_t|int|long|short|unsigned)(\s+(int|long))?\s*(const\s*)?&?\s*$)");
    return std::regex_match(tipo, entero);
}

// A function or lambda: its name (a lambda's is the variable that holds it, or
// empty), its parameters, and where its body lies.
struct Ambito {
    std::string nombre;
    bool lambda = false;
    std::vector<std::string> parametros, tipos;
    std::size_t obligatorios = 0;
    std::size_t cuerpo = 0, fin = 0;
};

std::vector<Ambito> fAmbitos(const std::string& t) {
    static const std::set<std::string> noFunciones = {"if", "for", "while", "switch", "catch", "return", "sizeof",
                                                      "decltype", "alignof", "static_assert", "noexcept"};
    static const std::set<std::string> calificadores = {"const", "noexcept", "override", "final", "mutable"};
    std::vector<Ambito> r;
    for (std::size_t b = t.find('{'); b != std::string::npos; b = t.find('{', b + 1)) {
        std::size_t j = b;
        // Back over the qualifiers and a trailing return type.
        while (true) {
            while (j > 0 && std::isspace(static_cast<unsigned char>(t[j - 1]))) --j;
            const std::string antes = fUltimoNombre(t.substr(j >= 12 ? j - 12 : 0, j >= 12 ? 12 : j));
            if (j > 0 && fLetra(t[j - 1]) && calificadores.count(antes)) {
                j -= antes.size();
                continue;
            }
            const auto flecha = t.rfind("->", j);
            if (j > 0 && fLetra(t[j - 1]) && flecha != std::string::npos && flecha > 0 && b - flecha < 80 &&
                t.find_first_of("(){};", flecha) > j) {
                j = flecha;
                continue;
            }
            break;
        }
        if (j == 0 || t[j - 1] != ')') continue;
        const std::size_t abre = fApertura(t, j - 1);
        if (abre == std::string::npos) continue;
        std::size_t k = abre;
        while (k > 0 && std::isspace(static_cast<unsigned char>(t[k - 1]))) --k;
        Ambito a;
        if (k > 0 && t[k - 1] == ']') {
            const std::size_t captura = fApertura(t, k - 1);
            if (captura == std::string::npos) continue;
            a.lambda = true;
            std::size_t m = captura;
            while (m > 0 && std::isspace(static_cast<unsigned char>(t[m - 1]))) --m;
            if (m > 0 && t[m - 1] == '=' && (m < 2 || t[m - 2] != '=')) {
                const std::size_t desde = m > 61 ? m - 61 : 0;
                a.nombre = fUltimoNombre(t.substr(desde, m - 1 - desde));
            }
        } else {
            a.nombre = fUltimoNombre(t.substr(k > 60 ? k - 60 : 0, k > 60 ? 60 : k));
            if (a.nombre.empty() || noFunciones.count(a.nombre) || (k > 0 && !fLetra(t[k - 1])))
                continue;
        }
        const std::string lista = t.substr(abre + 1, j - 1 - abre - 1);
        if (!fRecorte(lista).empty() && fRecorte(lista) != "void") {
            for (const auto& [p, desde] : fPartes(lista, ',', true)) {
                const auto igual = fPartes(p, '=', true);
                const std::string declarada = fRecorte(igual.front().first);
                const std::string nombre = fUltimoNombre(declarada);
                a.parametros.push_back(nombre);
                a.tipos.push_back(declarada.substr(0, declarada.size() - nombre.size()));
                if (igual.size() == 1) a.obligatorios = a.parametros.size();
            }
        }
        a.cuerpo = b;
        a.fin = fCierre(t, b);
        if (a.fin == std::string::npos) continue;
        r.push_back(a);
    }
    return r;
}

// A record type: its members in order, with their types.
struct Registro {
    std::vector<std::string> miembros, tipos, iniciales;
    std::size_t fuente = 0;  // where it is declared
};

std::map<std::string, Registro> fRegistros(const std::vector<Fuente>& fuentes) {
    static const std::regex cabecera(R"(^(?:struct|class)\s+(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{$)");
    std::map<std::string, Registro> r;
    for (std::size_t n = 0; n < fuentes.size(); ++n) {
        const std::string& t = fuentes[n].texto;
        std::vector<std::size_t> inicios = fPalabra(t, "struct"), clases = fPalabra(t, "class");
        inicios.insert(inicios.end(), clases.begin(), clases.end());
        for (const std::size_t p : inicios) {
            const std::size_t abre = t.find_first_of(";{()", p);
            std::smatch it;
            if (abre == std::string::npos || t[abre] != '{') continue;
            const std::string decl = t.substr(p, abre - p + 1);
            if (!std::regex_match(decl, it, cabecera)) continue;
            const std::size_t cierra = fCierre(t, abre);
            if (cierra == std::string::npos) continue;
            const std::string cuerpo = t.substr(abre + 1, cierra - abre - 1);
            Registro reg;
            reg.fuente = n;
            // The declarations: up to a ";" outside brackets, or a function body.
            std::size_t desde = 0;
            int nivel = 0;
            for (std::size_t i = 0; i < cuerpo.size(); ++i) {
                const char c = cuerpo[i];
                if (c == '(' || c == '{' || c == '[') ++nivel;
                else if (c == ')' || c == ']') --nivel;
                else if (c == '}') {
                    if (--nivel == 0 && cuerpo.substr(desde, i - desde).find('(') != std::string::npos &&
                        cuerpo.substr(desde, i - desde).find('=') == std::string::npos) {
                        desde = i + 1;
                    }
                } else if (c == ';' && nivel == 0) {
                    std::string d = fRecorte(cuerpo.substr(desde, i - desde));
                    desde = i + 1;
                    static const std::regex etiqueta(R"(^(public|private|protected)\s*:\s*)");
                    d = std::regex_replace(d, etiqueta, "");
                    static const std::regex otra(R"(^(static|using|friend|enum|struct|class|typedef|template|virtual)\b)");
                    if (d.empty() || std::regex_search(d, otra)) continue;
                    const auto igual = fPartes(d, '=', true);
                    std::string declarada = fRecorte(igual.front().first);
                    std::string inicial = igual.size() > 1 ? fRecorte(d.substr(igual[1].second)) : std::string();
                    if (igual.size() == 1 && !declarada.empty() && declarada.back() == '}') {
                        const std::size_t llave = fApertura(declarada, declarada.size() - 1);
                        if (llave != std::string::npos) {
                            inicial = declarada.substr(llave + 1, declarada.size() - llave - 2);
                            declarada = fRecorte(declarada.substr(0, llave));
                        }
                    }
                    if (declarada.find('(') != std::string::npos) continue;  // a function
                    const std::size_t corchete = declarada.find('[');
                    if (corchete != std::string::npos) declarada = fRecorte(declarada.substr(0, corchete));
                    const std::string nombre = fUltimoNombre(declarada);
                    if (nombre.empty()) continue;
                    reg.miembros.push_back(nombre);
                    reg.tipos.push_back(declarada.substr(0, declarada.size() - nombre.size()));
                    reg.iniciales.push_back(inicial);
                }
            }
            r[it[1].str()] = reg;
        }
    }
    return r;
}

class Recorrido {
public:
    explicit Recorrido(std::vector<Fuente> fuentes) : fuentes_(std::move(fuentes)), registros_(fRegistros(fuentes_)) {
        for (const auto& f : fuentes_) ambitos_.push_back(fAmbitos(f.texto));
    }

    std::vector<NumeroUsado> fRecorrer() {
        for (const char* n : {"fTexto", "fTextoSinMarcador", "fTextoQt"}) pAgregarReceptor(n, 0, 1, 1, false, true);
        pAgregarReceptor("fTextoCon", 0, 2, 2, false, true);
        pAgregarReceptor("fTextoId", 0, 1, 1, true, true);
        // The receivers grow as arguments are followed back: walk until none is new.
        for (std::size_t hechos = 0; hechos < receptores_.size(); ++hechos) {
            const Receptor r = receptores_[hechos];
            for (std::size_t f = 0; f < fuentes_.size(); ++f)
                if (r.fuente == std::string::npos || r.fuente == f) pLlamadas(f, r);
        }
        return usados_;
    }

private:
    // A function that takes a text number: its name, the argument, how many
    // arguments its calls have, and the one source it is called from when it is
    // declared in no header (npos: any).
    struct Receptor {
        std::string nombre;
        std::size_t indice, minimo, maximo;
        bool id, libre;
        std::size_t fuente = std::string::npos;
    };

    // Whether a header declares function `nombre` with a whole number for its
    // argument `indice`.
    bool fEnCabecera(const std::string& nombre, std::size_t indice) const {
        for (const auto& f : fuentes_) {
            if (f.nombre.size() < 2 || f.nombre.compare(f.nombre.size() - 2, 2, ".h") != 0) continue;
            for (const std::size_t p : fPalabra(f.texto, nombre)) {
                const std::size_t abre = fParentesisDeLlamada(f.texto, p, nombre);
                const std::size_t cierra = abre == std::string::npos ? abre : fCierre(f.texto, abre);
                if (cierra == std::string::npos) continue;
                const auto partes = fPartes(f.texto.substr(abre + 1, cierra - abre - 1), ',', true);
                if (indice >= partes.size()) continue;
                const std::string declarada = fRecorte(fPartes(partes[indice].first, '=', true).front().first);
                const std::string n = fUltimoNombre(declarada);
                if (fTipoEntero(declarada.substr(0, declarada.size() - n.size())) || fTipoEntero(declarada)) return true;
            }
        }
        return false;
    }

    void pAgregarReceptor(const std::string& nombre, std::size_t indice, std::size_t minimo, std::size_t maximo, bool id,
                          bool libre, std::size_t fuente = std::string::npos) {
        for (const auto& r : receptores_)
            if (r.nombre == nombre && r.indice == indice && r.fuente == fuente) return;
        receptores_.push_back({nombre, indice, minimo, maximo, id, libre, fuente});
    }

    // The calls of receiver `r` in source `f`: its argument followed back.
    void pLlamadas(std::size_t f, const Receptor& r) {
        const std::string& t = fuentes_[f].texto;
        const Paso paso(pila_, r.nombre + "(#" + std::to_string(r.indice + 1) + ")");
        for (const std::size_t inicio : fPalabra(t, r.nombre)) {
            // The text functions are free functions: a member of the same name is
            // another function.
            if (r.libre && inicio > 0 && (t[inicio - 1] == '.' || (inicio > 1 && t.compare(inicio - 2, 2, "->") == 0)))
                continue;
            const std::size_t abre = fParentesisDeLlamada(t, inicio, r.nombre);
            if (abre == std::string::npos) continue;
            const std::size_t cierra = fCierre(t, abre);
            if (cierra == std::string::npos) continue;
            const auto argumentos = fPartes(t.substr(abre + 1, cierra - abre - 1), ',');
            const std::size_t cuantos = fRecorte(t.substr(abre + 1, cierra - abre - 1)).empty() ? 0 : argumentos.size();
            if (cuantos < r.minimo || cuantos > r.maximo || r.indice >= cuantos) continue;
            const auto& [argumento, desde] = argumentos[r.indice];
            pExpresion(argumento, f, abre + 1 + desde, r.id, r.libre && r.indice == 0, 0);
        }
    }

    void pNumero(std::size_t f, long n, bool id, bool directo) {
        if (n == 0) return;  // no text
        std::string via;
        for (const auto& p : pila_) via += (via.empty() ? "" : " < ") + p;
        usados_.push_back({fuentes_[f].nombre, static_cast<int>(n), id, directo, via});
    }

    // An expression whose value is a text number, at `pos` of source `f`.
    void pExpresion(std::string e, std::size_t f, std::size_t pos, bool id, bool directo, int hondo) {
        if (hondo > 8) return;
        e = fRecorte(e);
        while (!e.empty() && e.front() == '(' && fCierre(e, 0) == e.size() - 1) e = fRecorte(e.substr(1, e.size() - 2));
        static const std::regex molde(R"(^static_cast\s*<[^>]*>\s*\((.*)\)$)");
        std::smatch m;
        if (std::regex_match(e, m, molde)) e = m[1].str();
        if (e.empty()) return;
        // A choice: each branch.
        std::string sinAmbitos = e;
        for (auto p = sinAmbitos.find("::"); p != std::string::npos; p = sinAmbitos.find("::")) sinAmbitos.replace(p, 2, "..");
        const auto pregunta = fPartes(sinAmbitos, '?');
        if (pregunta.size() > 1) {
            const std::string resto = e.substr(pregunta[1].second);
            const auto ramas = fPartes(std::string(sinAmbitos.substr(pregunta[1].second)), ':');
            if (ramas.size() >= 2) {
                pExpresion(resto.substr(0, ramas[1].second - 1), f, pos, id, directo, hondo + 1);
                pExpresion(resto.substr(ramas[1].second), f, pos, id, directo, hondo + 1);
            }
            return;
        }
        static const std::regex numero(R"(^\d+$)");
        if (std::regex_match(e, numero)) {
            if (e.size() <= 6) pNumero(f, std::stol(e), id, directo);
            return;
        }
        if (fEsNombre(e)) {
            pNombre(e, f, pos, id, hondo);
            return;
        }
        static const std::regex elemento(R"(^(\w+)\s*\[[^\[\]]*\]$)");
        static const std::regex campoDeElemento(R"(^(\w+)\s*\[[^\[\]]*\]\s*\.\s*(\w+)$)");
        static const std::regex campo(R"(^\w+(?:\s*(?:\.|->)\s*\w+|\s*\[[^\[\]]*\])*\s*(?:\.|->)\s*(\w+)$)");
        if (std::regex_match(e, m, elemento)) pArreglo(m[1].str(), "", f, id, hondo);
        else if (std::regex_match(e, m, campoDeElemento)) pArreglo(m[1].str(), m[2].str(), f, id, hondo);
        else if (std::regex_match(e, m, campo)) pCampo(m[1].str(), id, hondo);
    }

    // The functions and lambdas of source `f` whose body holds `pos`, innermost first.
    std::vector<const Ambito*> fEnvolventes(std::size_t f, std::size_t pos) const {
        std::vector<const Ambito*> r;
        for (const auto& a : ambitos_[f])
            if (a.cuerpo < pos && pos < a.fin) r.push_back(&a);
        std::sort(r.begin(), r.end(), [](const Ambito* x, const Ambito* y) { return x->cuerpo > y->cuerpo; });
        return r;
    }

    // A name: a parameter, a local or loop variable, or a constant.
    void pNombre(const std::string& nombre, std::size_t f, std::size_t pos, bool id, int hondo) {
        const auto envolventes = fEnvolventes(f, pos);
        for (const Ambito* a : envolventes) {
            const auto p = std::find(a->parametros.begin(), a->parametros.end(), nombre);
            if (p == a->parametros.end()) continue;
            const auto i = static_cast<std::size_t>(p - a->parametros.begin());
            // A function that no header declares, or a lambda, is called in its own
            // source only.
            if (!a->nombre.empty() && fTipoEntero(a->tipos[i]))
                pAgregarReceptor(a->nombre, i, a->obligatorios, a->parametros.size(), id, false,
                                 a->lambda || !fEnCabecera(a->nombre, i) ? f : std::string::npos);
            return;
        }
        const std::string& t = fuentes_[f].texto;
        const std::size_t desde = envolventes.empty() ? 0 : envolventes.back()->cuerpo;
        const std::size_t hasta = envolventes.empty() ? t.size() : envolventes.back()->fin;
        if (pDefiniciones(nombre, f, desde, hasta, id, hondo)) return;
        for (std::size_t g = 0; g < fuentes_.size(); ++g)
            if (pDefiniciones(nombre, g, 0, fuentes_[g].texto.size(), id, hondo, true)) return;
    }

    // The values given to `nombre` between `desde` and `hasta` of source `f` (only
    // constants when `constantes`): answers whether there was one.
    bool pDefiniciones(const std::string& nombre, std::size_t f, std::size_t desde, std::size_t hasta, bool id, int hondo,
                       bool constantes = false) {
        const std::string& t = fuentes_[f].texto;
        bool alguna = false;
        for (const std::size_t donde : fPalabra(t, nombre)) {
            if (donde < desde || donde >= hasta) continue;
            if (donde > 0 && (t[donde - 1] == '.' || t[donde - 1] == '>')) continue;
            const std::size_t valor = fValorTras(t, donde, nombre);
            if (valor == std::string::npos) continue;
            // What stands before the name in its statement: its type, when declared.
            std::size_t inicio = t.find_last_of(";{}(", donde == 0 ? 0 : donde - 1);
            inicio = inicio == std::string::npos ? 0 : inicio + 1;
            const std::string tipo = fTipoDeclarado(t.substr(inicio, donde - inicio));
            if (constantes && tipo.find("const") == std::string::npos) continue;
            if (!tipo.empty() && fEsNombreDeTipo(tipo) && !fTipoEntero(tipo)) continue;
            alguna = true;
            pExpresion(fExpresionDesde(t, valor), f, valor, id, false, hondo + 1);
        }
        if (constantes) return alguna;
        // A loop over a table, or over a range of numbers.
        const std::string tramo = t.substr(desde, hasta - desde);
        if (tramo.find("for") == std::string::npos) return alguna;
        const std::regex sobreTabla("^for\\s*\\([^;:()]*\\b" + nombre + "\\s*:\\s*(\\w+)\\s*\\)");
        const std::regex rango("^for\\s*\\(\\s*int\\s+" + nombre + "\\s*=\\s*(\\d+)\\s*;\\s*" + nombre +
                               "\\s*(<=?)\\s*(\\d+)\\s*;");
        for (const std::size_t p : fPalabra(tramo, "for")) {
            const std::size_t abre = fTrasBlancos(tramo, p + 3);
            if (abre >= tramo.size() || tramo[abre] != '(') continue;
            const std::size_t cierra = fCierre(tramo, abre);
            if (cierra == std::string::npos) continue;
            const std::string cabeza = tramo.substr(p, cierra - p + 1);
            if (fPalabra(cabeza, nombre).empty()) continue;
            std::smatch m;
            if (std::regex_search(cabeza, m, sobreTabla)) {
                alguna = true;
                pArreglo(m[1].str(), "", f, id, hondo + 1);
            } else if (std::regex_search(cabeza, m, rango)) {
                alguna = true;
                const long a = std::stol(m[1].str()), b = std::stol(m[3].str()) - (m[2].str() == "<" ? 1 : 0);
                for (long n = a; n <= b && n - a < 100; ++n) pNumero(f, n, id, false);
            }
        }
        return alguna;
    }

    // The words before a name in its statement without what does not declare it
    // (the condition of an "if", "else", "return", a "case" label).
    static std::string fTipoDeclarado(std::string antes) {
        if (const auto p = antes.rfind(')'); p != std::string::npos) antes = antes.substr(p + 1);
        static const std::regex guia(R"(^\s*(else|do|return|case\s+[^:]+:(?!:)|default\s*:)\s*)");
        std::string previo;
        while (previo != antes) {
            previo = antes;
            antes = std::regex_replace(antes, guia, "", std::regex_constants::format_first_only);
        }
        return fRecorte(antes);
    }

    // Whether the words before a name declare it (a type), rather than use it.
    static bool fEsNombreDeTipo(const std::string& antes) {
        static const std::regex tipo(R"(^[\w:<>,\s&*]+$)");
        return !antes.empty() && std::regex_match(antes, tipo);
    }

    // The elements of table `nombre` (their field `campo` when they are records).
    void pArreglo(const std::string& nombre, const std::string& campo, std::size_t f, bool id, int hondo) {
        if (!arreglosVistos_.insert(nombre + "/" + campo + "/" + std::to_string(f)).second) return;
        const Paso paso(pila_, nombre + "[]");
        // Its definition: a type, the name, "[n]" perhaps, and the braces.
        for (std::size_t g : {f, std::size_t(-1)}) {
            bool hallado = false;
            for (std::size_t h = 0; h < fuentes_.size(); ++h) {
                if (g != std::size_t(-1) ? h != g : h == f) continue;
                const std::string& t = fuentes_[h].texto;
                for (const std::size_t p : fPalabra(t, nombre)) {
                    std::size_t i = fTrasBlancos(t, p + nombre.size());
                    if (i < t.size() && t[i] == '[') {
                        const std::size_t c = fCierre(t, i);
                        if (c == std::string::npos) continue;
                        i = fTrasBlancos(t, c + 1);
                    }
                    if (i < t.size() && t[i] == '=') i = fTrasBlancos(t, i + 1);
                    if (i >= t.size() || t[i] != '{') continue;
                    std::size_t inicio = t.find_last_of(";{}()", p == 0 ? 0 : p - 1);
                    inicio = inicio == std::string::npos ? 0 : inicio + 1;
                    const std::string tipo = fRecorte(t.substr(inicio, p - inicio));
                    if (!fEsNombreDeTipo(tipo)) continue;
                    hallado = true;
                    pElementos(fTipoElemento(tipo), campo, h, i, id, hondo);
                }
            }
            if (hallado) return;
        }
    }

    // The type of the elements of a table declared with type `tipo`
    // ("std::array<RotuloControl, 3>", "RolLinea").
    static std::string fTipoElemento(const std::string& tipo) {
        const auto angulo = tipo.find('<');
        if (angulo == std::string::npos) return fUltimoNombre(tipo);
        std::string dentro = tipo.substr(angulo + 1);
        dentro = fPartes(dentro, ',', true).front().first;
        if (auto c = dentro.find('>'); c != std::string::npos) dentro = dentro.substr(0, c);
        return fUltimoNombre(dentro);
    }

    // The elements of the braces at `abre` of source `f`: each, or field `campo` of
    // each, record of type `tipo`.
    void pElementos(const std::string& tipo, const std::string& campo, std::size_t f, std::size_t abre, bool id, int hondo) {
        const std::string& t = fuentes_[f].texto;
        const std::size_t cierra = fCierre(t, abre);
        if (cierra == std::string::npos) return;
        for (const auto& [e, desde] : fPartes(t.substr(abre + 1, cierra - abre - 1), ',')) {
            const std::size_t pos = abre + 1 + desde;
            if (campo.empty()) pExpresion(e, f, pos, id, false, hondo + 1);
            else pComponente(tipo, campo, f, pos, e, id, hondo);
        }
    }

    // Field `campo` of the record `e` of type `tipo` that starts at `pos`.
    void pComponente(const std::string& tipo, const std::string& campo, std::size_t f, std::size_t pos, std::string e,
                     bool id, int hondo) {
        const auto reg = registros_.find(tipo);
        if (reg == registros_.end()) return;
        const auto& m = reg->second.miembros;
        const auto i = static_cast<std::size_t>(std::find(m.begin(), m.end(), campo) - m.begin());
        if (i == m.size()) return;
        const std::string llano = fRecorte(e);
        std::size_t abre = llano.find('{');
        if (abre == std::string::npos || fCierre(llano, abre) != llano.size() - 1) return;
        const std::size_t offset = e.find('{');
        const auto partes = fPartes(llano.substr(abre + 1, llano.size() - abre - 2), ',');
        for (const auto& [p, d] : partes) {
            static const std::regex designado(R"(^\s*\.\s*(\w+)\s*=)");
            std::smatch m2;
            if (std::regex_search(p, m2, designado)) {
                if (m2[1].str() == campo) pExpresion(p.substr(static_cast<std::size_t>(m2.length(0))), f, pos + offset + 1 + d, id, false, hondo + 1);
                continue;
            }
        }
        if (i < partes.size() && partes[i].first.find('=') == std::string::npos)
            pExpresion(partes[i].first, f, pos + offset + 1 + partes[i].second, id, false, hondo + 1);
    }

    // Field `campo` of a record: every value given to it.
    void pCampo(const std::string& campo, bool id, int hondo) {
        if (!camposVistos_.insert(campo).second) return;
        const Paso paso(pila_, "." + campo);
        for (const auto& [tipo, reg] : registros_) {
            const auto i = static_cast<std::size_t>(std::find(reg.miembros.begin(), reg.miembros.end(), campo) -
                                                    reg.miembros.begin());
            if (i == reg.miembros.size() || !fTipoEntero(reg.tipos[i])) continue;
            // Its start value.
            static const std::regex num(R"(^\s*\d+\s*$)");
            if (std::regex_match(reg.iniciales[i], num)) pNumero(reg.fuente, std::stol(reg.iniciales[i]), id, false);
            for (std::size_t f = 0; f < fuentes_.size(); ++f) {
                const std::string& t = fuentes_[f].texto;
                // Assigned: "x.campo = v", "p->campo = v", ".campo = v".
                for (const std::size_t p : fPalabra(t, campo)) {
                    const std::size_t a = fAntesDeBlancos(t, p);
                    if (a == 0 || (t[a - 1] != '.' && (t[a - 1] != '>' || a < 2 || t[a - 2] != '-'))) continue;
                    const std::size_t valor = fValorTras(t, p, campo, false);
                    if (valor != std::string::npos) pExpresion(fExpresionDesde(t, valor), f, valor, id, false, hondo + 1);
                }
                // Built: "Tipo{...}", "Tipo x{...}", "Tipo x = {...}".
                for (const std::size_t p : fPalabra(t, tipo)) {
                    // Not the declaration of the type itself.
                    const auto antes = fUltimoNombre(t.substr(p > 20 ? p - 20 : 0, p > 20 ? 20 : p));
                    if (antes == "struct" || antes == "class") continue;
                    std::size_t i = fTrasBlancos(t, p + tipo.size());
                    // A list of them: "std::array<Tipo, n> t{...}", "std::vector<Tipo> t = {...}".
                    std::size_t a = fAntesDeBlancos(t, p);
                    if (a >= 5 && t.compare(a - 5, 5, "const") == 0 && (a == 5 || !fLetra(t[a - 6])))
                        a = fAntesDeBlancos(t, a - 5);
                    const bool enLista = a > 0 && t[a - 1] == '<';
                    if (enLista) {
                        const std::size_t cierra = t.find('>', i);
                        if (cierra == std::string::npos || t.find_first_of(";{}()", i) < cierra) continue;
                        i = fTrasBlancos(t, cierra + 1);
                    }
                    // "Tipo{...}", "Tipo x{...}", "Tipo x = {...}", "Tipo t[] = {...}".
                    std::size_t n = i;
                    while (n < t.size() && fLetra(t[n])) ++n;
                    const bool nombrado = n > i;
                    i = fTrasBlancos(t, n);
                    bool tabla = enLista;
                    if (i < t.size() && t[i] == '[' && nombrado) {
                        const std::size_t c = fCierre(t, i);
                        if (c == std::string::npos) continue;
                        i = fTrasBlancos(t, c + 1);
                        tabla = true;
                    }
                    if (i < t.size() && t[i] == '=' && nombrado) i = fTrasBlancos(t, i + 1);
                    if (i >= t.size() || t[i] != '{' || (enLista && !nombrado)) continue;
                    if (tabla) {
                        pElementos(tipo, campo, f, i, id, hondo);
                    } else {
                        const std::size_t cierra = fCierre(t, i);
                        if (cierra != std::string::npos) pComponente(tipo, campo, f, i, t.substr(i, cierra - i + 1), id, hondo);
                    }
                }
            }
            // Functions that take a list of them: the lists written in their calls.
            for (std::size_t f = 0; f < fuentes_.size(); ++f) {
                for (const auto& a : ambitos_[f]) {
                    for (std::size_t k = 0; k < a.tipos.size(); ++k) {
                        static const std::regex lista(R"(\b(span|initializer_list|vector)\s*<\s*(const\s+)?(\w+)\s*>)");
                        std::smatch m;
                        if (!std::regex_search(a.tipos[k], m, lista) || m[3].str() != tipo) continue;
                        pListasEnLlamadas(a.nombre, k, tipo, campo, id, hondo);
                    }
                }
            }
        }
    }

    void pListasEnLlamadas(const std::string& funcion, std::size_t k, const std::string& tipo, const std::string& campo,
                           bool id, int hondo) {
        if (!listasVistas_.insert(funcion + "/" + std::to_string(k) + "/" + campo).second) return;
        for (std::size_t f = 0; f < fuentes_.size(); ++f) {
            const std::string& t = fuentes_[f].texto;
            for (const std::size_t p : fPalabra(t, funcion)) {
                const std::size_t abre = fParentesisDeLlamada(t, p, funcion);
                if (abre == std::string::npos) continue;
                const std::size_t cierra = fCierre(t, abre);
                if (cierra == std::string::npos) continue;
                const auto argumentos = fPartes(t.substr(abre + 1, cierra - abre - 1), ',');
                if (k >= argumentos.size()) continue;
                const std::string arg = fRecorte(argumentos[k].first);
                if (arg.empty() || arg.front() != '{') continue;
                const std::size_t llave = t.find('{', abre + 1 + argumentos[k].second);
                pElementos(tipo, campo, f, llave, id, hondo);
            }
        }
    }

    std::vector<Fuente> fuentes_;
    std::map<std::string, Registro> registros_;
    std::vector<std::vector<Ambito>> ambitos_;
    std::vector<Receptor> receptores_;
    std::vector<NumeroUsado> usados_;
    std::set<std::string> camposVistos_, listasVistas_, arreglosVistos_;
    std::vector<std::string> pila_;
    // A name on the way while it is followed.
    struct Paso {
        Paso(std::vector<std::string>& pila, std::string nombre) : pila_(pila) { pila_.push_back(std::move(nombre)); }
        ~Paso() { pila_.pop_back(); }
        std::vector<std::string>& pila_;
    };
};

std::vector<NumeroUsado> fNumerosDeTextos(const std::vector<Fuente>& fuentes) {
    std::vector<Fuente> limpias;
    for (const auto& f : fuentes) limpias.push_back({f.nombre, fLimpiar(f.texto)});
    return Recorrido(limpias).fRecorrer();
}

std::set<int> fSoloNumeros(const std::vector<NumeroUsado>& usados) {
    std::set<int> r;
    for (const auto& u : usados) r.insert(u.numero);
    return r;
}

// Each way a number reaches the text table, in a small source of its own: the walk
// finds the numbers given, and no other.
TEST(NumerosDeTextos, ElRecorridoSigueCadaCamino) {
    const struct {
        const char* que;
        const char* fuente;
        std::set<int> numeros;
    } casos[] = {
        {"directo y elegido", "void f(bool a) { g(fTexto(11)); g(fTextoCon(a ? 12 : 13, {x})); }", {11, 12, 13}},
        {"un miembro de otro nombre", "void f(T& g) { g.fTexto(0, 5); g->fTexto(7); }", {}},
        {"comentarios y textos", "// fTexto(14)\nvoid f() { g(\"fTexto(15)\"); /* fTexto(16) */ }", {}},
        {"constante", "constexpr int kAviso = 21;\nvoid f() { fTexto(kAviso); }", {21}},
        {"constante en otro lugar", "void f() { fTexto(kLejos); }\ninline constexpr int kLejos = 22;", {22}},
        {"argumento de una función",
         "std::string fT(int n) { return fTexto(n); }\nvoid g() { fT(31); fT(a ? 32 : 33); h(34); }", {31, 32, 33}},
        {"argumento que pasa por dos funciones",
         "void pAviso(int texto, bool b = false) { pMensaje(fTexto(texto)); }\n"
         "void pAvisar(const std::string& r, int cual) { pAviso(cual); }\nvoid g() { pAvisar(\"x\", 35); pAviso(36, true); }",
         {35, 36}},
        {"argumento de una lambda",
         "void g() { auto avisar = [&](int texto) { m(fTexto(texto)); }; avisar(37); }", {37}},
        {"un texto no entero no es un número", "void h(const std::string& n) { fTexto(n); }\nvoid g() { h(\"1\"); }", {}},
        {"variable local", "void f(bool a) { int texto = 0;\n if (a) texto = 41; else texto = b ? 42 : 43;\n fTexto(texto); }",
         {41, 42, 43}},
        {"tabla de números",
         "void f(int i) { static const int kPestanas[3] = {51, 52, 53}; fTextoQt(kPestanas[i]); }", {51, 52, 53}},
        {"tabla recorrida", "constexpr int kClases[] = {54, 55};\nvoid f() { for (int t : kClases) fTextoQt(t); }",
         {54, 55}},
        {"intervalo recorrido", "void f() { for (int t = 56; t <= 58; ++t) fTexto(t); }", {56, 57, 58}},
        {"tabla de registros",
         "struct Rol { int que; bool salida; };\nconst Rol kRoles[2] = {{61, false}, {62, true}};\n"
         "std::string f(long n) { return fTexto(kRoles[n - 1].que); }",
         {61, 62}},
        {"campo de un registro",
         "struct Mensaje {\n    int texto = 0;\n    int titulo = 71;\n    bool b = true;\n};\n"
         "void f(const Mensaje& m) { fTexto(m.texto); fTexto(m.titulo); }\n"
         "Mensaje g() { Mensaje m{72}; m.titulo = 73; return Mensaje{74, 75}; }\n"
         "Mensaje h() { Mensaje m = {.texto = 76}; return m; }\n"
         "void k() { auto vaciar = [&](int texto) { r.push_back(Mensaje{texto}); }; vaciar(77); }",
         {71, 72, 73, 74, 75, 76, 77}},
        {"registro constante",
         "struct Tipo {\n    std::int16_t tabla;  // a table\n    long entrada;\n    int mensaje;\n    std::int16_t v;\n};\n"
         "constexpr Tipo kUno{1, 30, 91, 1};\nconstexpr Tipo kDos{2, 29, 92, 3};\n"
         "void pAviso(int texto) { m(fTexto(texto)); }\nvoid f(const Tipo& k) { pAviso(k.mensaje); }",
         {91, 92}},
        {"lista de registros de una función",
         "struct Rotulo { std::string control; int texto = 0; };\n"
         "void pRotular(QObject* v, std::initializer_list<Rotulo> tabla);\n"
         "void pRotular(QObject* v, std::initializer_list<Rotulo> tabla) { for (const auto& fila : tabla) fTextoQt(fila.texto); }\n"
         "void g() { pRotular(this, {{\"a\", 81}, {\"b\", 82}}); static const Rotulo kT[] = {{\"c\", 83}}; }",
         {81, 82, 83}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(fSoloNumeros(fNumerosDeTextos({{"prueba.cpp", c.fuente}})), c.numeros);
    }
}

std::vector<Fuente> fFuentesDelPrograma() {
    std::vector<Fuente> r;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(prueba::fRutaFuente("src"))) {
        const auto ext = entrada.path().extension();
        if (!entrada.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream archivo(entrada.path());
        std::stringstream contenido;
        contenido << archivo.rdbuf();
        r.push_back({entrada.path().lexically_relative(prueba::fRutaFuente("src")).generic_string(), contenido.str()});
    }
    std::sort(r.begin(), r.end(), [](const Fuente& a, const Fuente& b) { return a.nombre < b.nombre; });
    return r;
}

// Every text number the program uses is in the table, however it reaches the text
// functions: a missing number would show its marker text to the planner.
TEST(NumerosDeTextos, CadaNumeroQueElProgramaUsaExiste) {
    const auto usados = fNumerosDeTextos(fFuentesDelPrograma());
    std::size_t directos = 0, indirectos = 0;
    std::set<std::pair<std::string, int>> vistos;
    for (const auto& u : usados) {
        (u.directo ? directos : indirectos) += 1;
        if (!vistos.insert({u.archivo, u.numero}).second) continue;
        EXPECT_TRUE(fHayTexto(u.id ? u.numero : 10000 + u.numero))
            << u.archivo << ": " << (u.id ? "id " : "text ") << u.numero << " (through " << u.via << ")";
    }
    // The walk reaches the numbers of tables, fields and arguments, not only those
    // written in the calls.
    EXPECT_GT(directos, 1000u);
    EXPECT_GT(indirectos, 143u);
}

}  // namespace
}  // namespace velk
