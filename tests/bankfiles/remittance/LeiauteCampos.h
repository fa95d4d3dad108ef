// Record layouts of the bank files written as tables of fields, for the
// tests that read a file back field by field: a field is its name, its
// positions (from 1) and its kind; a value shorter than its field is filled
// as the layout fills it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace leiaute {

enum Tipo { N, A }; // numeric (zero-filled) or alphanumeric (blank-filled)

struct Campo {
    const char *nome;
    int ini, fim;
    Tipo tipo;
    const char *fixo = nullptr; // constant of the layout; nullptr: the batch's value
};
using Leiaute = std::vector<Campo>;
using Valores = std::map<std::string, std::string>;

inline Leiaute Junta(Leiaute a, const Leiaute &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Leiaute Detalhe(const char *segmento, const Leiaute &resto) {
    return Junta({{"banco", 1, 3, N}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "3"}, {"sequencial", 9, 13, N},
                  {"segmento", 14, 14, A, segmento}},
                 resto);
}

inline Valores operator+(Valores a, const Valores &b) {
    for (const auto &[k, v] : b) a[k] = v;
    return a;
}

// Filled as the layout fills a field: a value of the field's width is kept;
// a shorter one gets zeros on the left (numbers) or blanks on the right;
// a value of blanks alone stays blank.
inline std::string Preenche(const Campo &c, const std::string &v) {
    const size_t largura = c.fim - c.ini + 1;
    if (v.size() >= largura) return v;
    const bool brancos = v.find_first_not_of(' ') == std::string::npos && !v.empty();
    if (c.tipo == N && !brancos) return std::string(largura - v.size(), '0') + v;
    return v + std::string(largura - v.size(), ' ');
}

// Byte of the Windows-1252 code page that a text line may hold.
inline bool ByteWindows1252(unsigned char b) {
    if (b < 0x20 || b == 0x7F) return false;
    return b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
}

inline bool SoDigitos(const std::string &s) { return s.find_first_not_of("0123456789") == std::string::npos; }
inline bool SemMinusculas(const std::string &s) {
    for (unsigned char ch : s)
        if ((ch >= 'a' && ch <= 'z') || ch >= 0x80) return false;
    return true;
}

// The records of a file split at CR LF (a last line without it fails).
inline std::vector<std::string> Registros(const std::string &bytes) {
    std::vector<std::string> r;
    size_t inicio = 0;
    while (inicio < bytes.size()) {
        const size_t fim = bytes.find("\r\n", inicio);
        if (fim == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF";
            break;
        }
        r.push_back(bytes.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return r;
}

// A layout covers positions 1 to its width once, in order.
inline void ConfereCobertura(const Leiaute &l, int largura, const std::string &nome) {
    int proxima = 1;
    for (const Campo &c : l) {
        EXPECT_EQ(c.ini, proxima) << nome << " " << c.nome;
        proxima = c.fim + 1;
    }
    EXPECT_EQ(proxima, largura + 1) << nome;
}

// Every field of the record against the layout's constant or the value
// worked out for it; a value for a field the layout lacks is a failure too.
// A numeric field must hold digits; with maiusculas an alphanumeric one
// holds no lower case either.
inline void ConfereRegistro(const std::string &r, const Leiaute &l, const Valores &valores,
                            bool maiusculas = false) {
    for (const Campo &c : l) {
        std::string esperado;
        if (c.fixo) {
            esperado = Preenche(c, c.fixo);
        } else {
            const auto it = valores.find(c.nome);
            if (it == valores.end()) {
                ADD_FAILURE() << "no expected value for " << c.nome;
                continue;
            }
            esperado = Preenche(c, it->second);
        }
        if (size_t(c.fim) > r.size()) {
            ADD_FAILURE() << c.nome << " beyond the record";
            continue;
        }
        const std::string fatia = r.substr(c.ini - 1, c.fim - c.ini + 1);
        EXPECT_EQ(fatia, esperado) << c.nome << " (" << c.ini << "-" << c.fim << ")";
        if (c.tipo == N && esperado.find_first_not_of(' ') != std::string::npos) {
            EXPECT_TRUE(SoDigitos(fatia)) << c.nome << " is not a number: [" << fatia << "]";
        }
        if (maiusculas && c.tipo == A) {
            EXPECT_TRUE(SemMinusculas(fatia)) << c.nome << " not upper case: [" << fatia << "]";
        }
    }
    for (const auto &[nome, v] : valores) {
        bool existe = false;
        for (const Campo &c : l) existe = existe || nome == c.nome;
        EXPECT_TRUE(existe) << "value for a field the record does not have: " << nome;
    }
}

// One expected record: its layout and the values worked out for its fields.
struct Esperado {
    const Leiaute *leiaute;
    Valores valores;
};

// A whole file against its expected records, field by field; every record
// has the layout's width.
inline void ConfereArquivo(const std::string &bytes, const std::vector<Esperado> &esperado, int largura,
                           bool maiusculas) {
    const std::vector<std::string> linhas = Registros(bytes);
    ASSERT_EQ(linhas.size(), esperado.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(linhas[i].size(), size_t(largura));
        ConfereRegistro(linhas[i], *esperado[i].leiaute, esperado[i].valores, maiusculas);
    }
}

} // namespace leiaute
