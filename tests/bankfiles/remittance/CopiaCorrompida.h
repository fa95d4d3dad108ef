// The validator's findings on a corrupted copy of a golden file: the copy's
// records (split at LF, CR kept) and the run's counters are spoilt by the
// case, written to a folder of its own and validated.
#pragma once

#include "bankfiles/remittance/ValidaArquivoRemessa.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

namespace teste {

using Corrompe = std::function<void(QList<QByteArray> &, remessa::DadosValidacao &)>;

inline QStringList AchadosDaCopia(const QByteArray &golden, const remessa::DadosValidacao &dados,
                                  const Corrompe &corrompe) {
    QList<QByteArray> linhas = golden.split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    remessa::DadosValidacao d = dados;
    corrompe(linhas, d);
    QTemporaryDir dir;
    const QString caminho = dir.filePath("PG261200.REM");
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return {QStringLiteral("copy not written")};
    for (const QByteArray &x : linhas)
        f.write(x + "\n");
    f.close();
    return remessa::ValidaArquivo(caminho, d);
}

// One corruption of a golden copy and the findings it must give.
struct CasoCopia {
    const char *nome;
    Corrompe corrompe;
    QStringList esperado;
};

// The copy as written: no findings.
inline CasoCopia ComoGravada() {
    return {"as written", [](QList<QByteArray> &, remessa::DadosValidacao &) {}, {}};
}

// The first record one character short, taken out at the 0-based position.
inline CasoCopia LinhaUmCurta(int pos) {
    return {"line one short", [pos](QList<QByteArray> &l, remessa::DadosValidacao &) { l[0].remove(pos, 1); },
            {"Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!"}};
}

// The run's total written off by a cent (`gerado`) from the total to pay.
inline CasoCopia TotalDifere(double gerado) {
    return {"total differs",
            [gerado](QList<QByteArray> &, remessa::DadosValidacao &d) { d.valorTotalGerado = gerado; },
            {"O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!"}};
}

// The run's counters of a bank's file: its bank code, layout and total.
inline remessa::DadosValidacao DadosDoBanco(int banco, const char *leiaute, double total) {
    remessa::DadosValidacao d;
    d.codigoBanco = banco;
    d.leiaute = leiaute;
    d.valorTotalGerado = d.valorTotalPagar = total;
    return d;
}

inline void ConfereAchados(const QByteArray &golden, const remessa::DadosValidacao &dados,
                           std::initializer_list<CasoCopia> casos) {
    for (const CasoCopia &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AchadosDaCopia(golden, dados, c.corrompe), c.esperado);
    }
}

} // namespace teste
