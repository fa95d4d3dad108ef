// Round trips of a stretch of work on one connection, read from its protocol
// trace: each simple query and each extended-protocol Sync is one trip to the
// server. Tracing starts when the counter is made with a target and stops
// (and counts) when it goes.
#pragma once

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bench {

inline long ContaViagens(const char *trace, size_t n) {
    long viagens = 0;
    const char *p = trace, *fim = trace + n;
    while (p < fim) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(fim - p)));
        if (!nl) nl = fim;
        const std::string linha(p, size_t(nl - p));
        if (linha.find("\tF\t") != std::string::npos &&
            (linha.find("\tQuery\t") != std::string::npos || linha.find("\tSync") != std::string::npos))
            ++viagens;
        p = nl + 1;
    }
    return viagens;
}

class ContadorViagens {
public:
    // With a null target nothing is traced.
    ContadorViagens(PGconn *conexao, long *viagens) : conexao_(conexao), viagens_(viagens) {
        if (!viagens_) return;
        trace_ = open_memstream(&buf_, &len_);
        PQtrace(conexao_, trace_);
    }
    ~ContadorViagens() {
        if (!viagens_) return;
        PQuntrace(conexao_);
        std::fclose(trace_);
        *viagens_ = ContaViagens(buf_, len_);
        std::free(buf_);
    }
    ContadorViagens(const ContadorViagens &) = delete;
    ContadorViagens &operator=(const ContadorViagens &) = delete;

private:
    PGconn *conexao_;
    long *viagens_;
    FILE *trace_ = nullptr;
    char *buf_ = nullptr;
    size_t len_ = 0;
};

} // namespace bench
