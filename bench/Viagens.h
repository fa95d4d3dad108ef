// Round trips of a stretch of work on one connection, read from its protocol
// trace: each simple query and each extended-protocol Sync is one trip to the
// server. Tracing starts when the counter is made with a target and stops
// (and counts) when it goes.
#pragma once

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace bench {

// The statement of a Parse line of the trace, its first `n` characters.
inline std::string TextoDoParse(const std::string &linha, std::string *nome, size_t n = 90) {
    const size_t p = linha.find("\tParse\t");
    const size_t a = linha.find('"', p), b = linha.find('"', a + 1);
    if (a == std::string::npos || b == std::string::npos) return {};
    if (nome) *nome = linha.substr(a + 1, b - a - 1);
    const size_t c = linha.find('"', b + 1);
    if (c == std::string::npos) return {};
    std::string texto = linha.substr(c + 1);
    // A text on one line ends in its quote and the parameter types.
    const size_t fecha = texto.rfind('"');
    if (fecha != std::string::npos && texto.find_first_not_of("0123456789 ", fecha + 1) == std::string::npos)
        texto.resize(fecha);
    return texto.substr(0, n);
}

// Round trips in a trace; with `porComando`, also how many each statement
// took (by the start of its text; a prepared one by the text it was
// prepared with).
inline long ContaViagens(const char *trace, size_t n, std::map<std::string, long> *porComando = nullptr) {
    long viagens = 0;
    std::map<std::string, std::string> preparados;
    std::string atual;
    const char *p = trace, *fim = trace + n;
    while (p < fim) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(fim - p)));
        if (!nl) nl = fim;
        const std::string linha(p, size_t(nl - p));
        p = nl + 1;
        if (linha.find("\tF\t") == std::string::npos) continue;
        if (porComando && linha.find("\tParse\t") != std::string::npos) {
            std::string nome;
            atual = TextoDoParse(linha, &nome);
            if (!nome.empty()) preparados[nome] = atual;
        } else if (porComando && linha.find("\tBind\t") != std::string::npos) {
            // Bind "portal" "statement" ...
            const size_t a = linha.find('"'), b = linha.find('"', a + 1), c = linha.find('"', b + 1),
                         d = linha.find('"', c + 1);
            if (d != std::string::npos && d > c + 1) atual = preparados[linha.substr(c + 1, d - c - 1)];
        }
        const bool simples = linha.find("\tQuery\t") != std::string::npos;
        if (simples || linha.find("\tSync") != std::string::npos) {
            ++viagens;
            if (porComando) ++(*porComando)[simples ? linha.substr(linha.find("\tQuery\t") + 7, 90) : atual];
        }
    }
    return viagens;
}

class ContadorViagens {
public:
    // With a null target nothing is traced.
    ContadorViagens(PGconn *conexao, long *viagens, std::map<std::string, long> *porComando = nullptr)
        : conexao_(conexao), viagens_(viagens), porComando_(porComando) {
        if (!viagens_) return;
        trace_ = open_memstream(&buf_, &len_);
        PQtrace(conexao_, trace_);
    }
    ~ContadorViagens() {
        if (!viagens_) return;
        PQuntrace(conexao_);
        std::fclose(trace_);
        *viagens_ = ContaViagens(buf_, len_, porComando_);
        std::free(buf_);
    }
    ContadorViagens(const ContadorViagens &) = delete;
    ContadorViagens &operator=(const ContadorViagens &) = delete;

private:
    PGconn *conexao_;
    long *viagens_;
    std::map<std::string, long> *porComando_;
    FILE *trace_ = nullptr;
    char *buf_ = nullptr;
    size_t len_ = 0;
};

} // namespace bench
