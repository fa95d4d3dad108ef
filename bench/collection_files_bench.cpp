// The slip engine's collection files: a 10,000-title remittance written and a
// 10,000-title return read per layout (Itaú CNAB 400, Caixa CNAB 240 and 400),
// against writing and reading the same bytes bare (one buffer to the file,
// the file read whole and split into lines). The ratio is the counter
// "vezes_bruto".
#include "BenchSupport.h"

#include "slips/banks/gbRegras.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

const bool registradas = (gbRegistrarClassesBanco(), true);
constexpr int kTitulos = 10000;

void Lote(TgbCobranca &c, const QString &banco, TLayoutArquivo layout) {
    c.DataArquivo = QDateTime(QDate(2026, 12, 28), QTime(10, 0));
    c.NumeroArquivo = 1;
    c.LayoutArquivo = layout;
    for (int n = 0; n < kTitulos; ++n) {
        TgbTitulo t;
        auto &conta = t.Cedente.ContaBancaria;
        conta.Banco.SetCodigo(banco);
        conta.CodigoAgencia = "0057";
        conta.DigitoAgencia = "1";
        conta.NumeroConta = "12345";
        conta.DigitoConta = "6";
        t.Cedente.TipoInscricao = tiPessoaJuridica;
        t.Cedente.NumeroCPFCGC = "12345678000195";
        t.Cedente.Nome = QStringLiteral("Frigorífico Exemplo Ltda");
        t.Cedente.CodigoCedente = "1234567";
        t.Sacado.Nome = QStringLiteral("Açougue Central");
        t.Sacado.NumeroCPFCGC = "11222333000181";
        t.Sacado.Endereco.Rua = "Rua das Flores";
        t.Sacado.Endereco.Numero = QString::number(n);
        t.Sacado.Endereco.CEP = "01310100";
        t.Sacado.Endereco.Cidade = QStringLiteral("São Paulo");
        t.Sacado.Endereco.Estado = "SP";
        t.Carteira = "109";
        t.SeuNumero = QString::number(n);
        t.NossoNumero = QString::number(10000000 + n);
        t.NumeroDocumento = QString::number(n);
        t.DataDocumento = QDate(2026, 12, 20);
        t.DataVencimento = QDate(2026, 12, 28).addDays(n % 90);
        t.ValorDocumento = data::Currency::FromCents(12345 + n);
        c.Titulos().Add(t);
    }
}

// The return the bank would send for the remittance: its header marked as a
// return, the details kept.
void ComoRetorno(const QString &remessa, const QString &retorno, TLayoutArquivo layout) {
    QFile f(remessa);
    f.open(QIODevice::ReadOnly);
    QList<QByteArray> linhas = f.readAll().split('\n');
    if (layout == laCNAB240) {
        linhas[0][142] = '2';
        linhas[1].replace(8, 3, "T01");
        for (qsizetype i = 2; i < linhas.size() - 3; ++i)
            if (linhas[i].size() > 14 && linhas[i][13] == 'P') linhas[i][13] = 'T';
    } else {
        linhas[0].replace(0, 19, "02RETORNO01COBRANCA");
        for (qsizetype i = 1; i < linhas.size() - 2; ++i) linhas[i].replace(108, 2, "06");
        linhas[0].replace(108, 5, "00001");
        linhas[0].replace(389, 5, "00001");
    }
    QFile g(retorno);
    g.open(QIODevice::WriteOnly);
    g.write(linhas.join('\n'));
}

void Mede(benchmark::State &state, const QString &banco, TLayoutArquivo layout, bool leitura) {
    QTemporaryDir dir;
    TgbCobranca c;
    Lote(c, banco, layout);
    c.NomeArquivo = dir.filePath("remessa.txt");
    c.GerarRemessa();
    QFile f(c.NomeArquivo);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    const QString retorno = dir.filePath("retorno.txt");
    ComoRetorno(c.NomeArquivo, retorno, layout);
    double motor = 0, bruto = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (leitura) {
            TgbCobranca r;
            r.NomeArquivo = retorno;
            r.LerRetorno();
            benchmark::DoNotOptimize(r.Titulos().Count());
        } else {
            c.GerarRemessa();
        }
        motor += double(t.nsecsElapsed());
        t.restart();
        if (leitura) {
            QFile g(retorno);
            g.open(QIODevice::ReadOnly);
            const QStringList linhas = QString::fromLatin1(g.readAll()).split(QStringLiteral("\r\n"));
            benchmark::DoNotOptimize(linhas.size());
        } else {
            QFile g(dir.filePath("bruto.txt"));
            g.open(QIODevice::WriteOnly | QIODevice::Truncate);
            g.write(bytes);
        }
        bruto += double(t.nsecsElapsed());
    }
    state.counters["vezes_bruto"] = bruto > 0 ? motor / bruto : 0;
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void BM_RemessaItau400(benchmark::State &s) { Mede(s, "341", laCNAB400, false); }
void BM_RetornoItau400(benchmark::State &s) { Mede(s, "341", laCNAB400, true); }
void BM_RemessaCaixa240(benchmark::State &s) { Mede(s, "104", laCNAB240, false); }
void BM_RetornoCaixa240(benchmark::State &s) { Mede(s, "104", laCNAB240, true); }
void BM_RemessaCaixa400(benchmark::State &s) { Mede(s, "104", laCNAB400, false); }
void BM_RetornoCaixa400(benchmark::State &s) { Mede(s, "104", laCNAB400, true); }
BENCHMARK(BM_RemessaItau400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoItau400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCaixa240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoCaixa240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaCaixa400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RetornoCaixa400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
