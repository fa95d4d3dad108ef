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

// The comma expression calls gbRegistrarClassesBanco() while the program's globals are
// initialised, so it has run before main and before Lote picks a bank by its code. The value
// itself is only a carrier for that call.
const bool registradas = (gbRegistrarClassesBanco(), true);
// Sizes the batch, the hand-made return and the count a read must reach, so both directions handle
// the same number of titles.
constexpr int kTitulos = 10000;

// Fills the batch but leaves NomeArquivo to the caller, which must set it before GerarRemessa.
// Only the numbers, due date and amount change from title to title.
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
        // Starting at 10000000 keeps the number eight digits wide to the last title (10009999).
        // EscreveRetorno writes the same series into fixed columns.
        t.NossoNumero = QString::number(10000000 + n);
        t.NumeroDocumento = QString::number(n);
        t.DataDocumento = QDate(2026, 12, 20);
        t.DataVencimento = QDate(2026, 12, 28).addDays(n % 90);
        // Amounts run from 123.45 for n = 0 to 223.44 for n = 9999, and the due dates above cycle
        // over 90 days, from 28 December 2026 to 27 March 2027.
        t.ValorDocumento = data::Currency::FromCents(12345 + n);
        c.Titulos().Add(t);
    }
}

// A return of the batch's size as the bank sends it: its header, one detail
// (CNAB 400) or one segment T and one U (CNAB 240) per title, the trailers.
QString Campo(QString linha, int inicio, const QString &texto) {
    // Columns count from 1, as in a layout table, hence the minus one. The text overwrites as many
    // characters as it has, so the line keeps its length while the field ends inside it: column 8
    // with "0" replaces index 7 alone.
    return linha.replace(inicio - 1, texto.size(), texto);
}

// Builds the lines by hand, without the engine, from blank records of 240 or 400 characters with
// chosen columns filled in.
void EscreveRetorno(const QString &nome, const QString &banco, TLayoutArquivo layout) {
    QStringList l;
    const QString valor = QStringLiteral("0000000012345");
    if (layout == laCNAB240) {
        QString h(240, ' ');
        h = Campo(Campo(Campo(h, 1, banco), 8, "0"), 143, "2");
        l << h << Campo(Campo(Campo(Campo(QString(240, ' '), 1, banco), 8, "1"), 9, "T01"), 184, "0000000105012027");
        for (int n = 0; n < kTitulos; ++n) {
            QString t = Campo(Campo(Campo(QString(240, ' '), 1, banco), 14, "T"), 16, "06");
            // The date takes columns 74 to 81 and the amount, widened from 13 to 15 digits by
            // "00", takes 82 to 96. A wider text here would run into its neighbour.
            t = Campo(Campo(Campo(t, 47, QString::number(10000000 + n)), 74, "15012027"), 82, "00" + valor);
            t = Campo(Campo(t, 133, "1"), 199, "000000000000250");
            QString u = Campo(Campo(QString(240, ' '), 1, banco), 14, "U");
            for (int p : {18, 33, 48, 63, 108, 123}) u = Campo(u, p, "000000000000000");
            l << t << Campo(u, 146, "06012027");
        }
        // With two headers and two lines per title, these two bring the CNAB 240 file to 20,004
        // lines.
        l << QString(240, ' ') << QString(240, ' ');
    } else {
        QString h = Campo(Campo(Campo(QString(400, ' '), 1, "02RETORNO01COBRANCA"), 77, banco), 95, "281226");
        l << Campo(Campo(h, 109, "00001"), 390, "00001");
        for (int n = 0; n < kTitulos; ++n) {
            QString d = Campo(Campo(Campo(QString(400, ' '), 1, "102"), 63, QString::number(10000000 + n)), 109, "06");
            d = Campo(d, 80, "021");
            // Each amount is 13 digits wide, so 215, 228 and 241 adjoin without overlapping, and
            // the last one ends at column 292.
            for (int p : {153, 176, 215, 228, 241, 267, 280}) d = Campo(d, p, valor);
            l << Campo(Campo(d, 294, "060127"), 296, "060127");
        }
        l << Campo(QString(400, ' '), 1, "9");
    }
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    // Latin-1 gives one byte per character, which keeps columns and byte offsets equal. The file
    // is closed when f goes out of scope, before the caller reads it.
    for (const QString &x : l) f.write(x.toLatin1() + "\r\n");
}

// Every iteration times the engine and then the bare equivalent, so the time the library reports
// covers both. The counter is the figure that compares them.
void Mede(benchmark::State &state, const QString &banco, TLayoutArquivo layout, bool leitura) {
    QTemporaryDir dir;
    TgbCobranca c;
    Lote(c, banco, layout);
    c.NomeArquivo = dir.filePath("remessa.txt");
    // Written once outside the timed loop, so that the bare write has exactly the engine's bytes
    // to put in its file.
    c.GerarRemessa();
    QFile f(c.NomeArquivo);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    const QString retorno = dir.filePath("retorno.txt");
    EscreveRetorno(retorno, banco, layout);
    double motor = 0, bruto = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (leitura) {
            // A new object for each pass starts with no titles, so the count check sees this read
            // alone. Its construction and destruction fall within the engine's time.
            TgbCobranca r;
            r.NomeArquivo = retorno;
            r.LerRetorno();
            if (r.Titulos().Count() != kTitulos) state.SkipWithError("not every title read");
        } else {
            c.GerarRemessa();
        }
        motor += double(t.nsecsElapsed());
        t.restart();
        if (leitura) {
            QFile g(retorno);
            g.open(QIODevice::ReadOnly);
            // The file ends with a line break, so the split gives one empty piece more than there
            // are lines: 10,003 for a CNAB 400 return of 10,002 lines.
            const QStringList linhas = QString::fromLatin1(g.readAll()).split(QStringLiteral("\r\n"));
            benchmark::DoNotOptimize(linhas.size());
        } else {
            // The inner block destroys g before the clock is read, so closing the file counts in
            // the bare time.
            QFile g(dir.filePath("bruto.txt"));
            g.open(QIODevice::WriteOnly | QIODevice::Truncate);
            g.write(bytes);
        }
        bruto += double(t.nsecsElapsed());
    }
    // A ratio of totals over all iterations, not a mean of ratios: 60 ms of engine against 20 ms
    // bare gives 3.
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
