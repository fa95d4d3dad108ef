// The slip engine: bar codes per second (the 44 digits, the typeable line, the
// zint picture); one slip written to its own PDF, and 1,000 slips written a
// file each and into one 1,000-page file, against the report engine writing
// the same pages of boxes and texts without slip rules or bars.
#include "BenchSupport.h"
#include "platform/data/Data.h"

#include "slips/banks/gbRegras.h"
#include "slips/gbBoleto.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <memory>

namespace {

const bool registradas = (gbRegistrarClassesBanco(), true);

void Exemplo(TgbTitulo &t, int n) {
    auto &conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo("341");
    conta.CodigoAgencia = "0057";
    conta.NumeroConta = "12345";
    t.Cedente.CodigoCedente = "12345";
    t.Cedente.DigitoCodigoCedente = "7";
    t.Cedente.Nome = "Frigorífico Exemplo Ltda";
    t.Sacado.Nome = "Açougue Central";
    t.Sacado.Endereco.Rua = "Rua das Flores";
    t.Sacado.Endereco.CEP = "01310100";
    t.Carteira = "109";
    t.NossoNumero = QString::number(10000000 + n);
    t.NumeroDocumento = QString::number(n);
    t.DataVencimento = QDate(2026, 12, 28).addDays(n % 90);
    t.ValorDocumento = data::Currency::FromCents(12345 + n);
    t.Instrucoes = QStringList{QStringLiteral("Não receber após 30 dias do vencimento")};
}

void BM_CodigoELinha(benchmark::State &state) {
    TgbTitulo t;
    int n = 0;
    for (auto _ : state) {
        Exemplo(t, ++n);
        const auto c = t.CodigoBarra();
        benchmark::DoNotOptimize(c->LinhaDigitavel());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CodigoELinha);

void BM_ImagemZint(benchmark::State &state) {
    const TgbCobCodBar c(QStringLiteral("00193373700000001000500940144816060680935031"));
    for (auto _ : state) benchmark::DoNotOptimize(c.Imagem());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ImagemZint);

void BM_BoletoPdf(benchmark::State &state) {
    TgbTitulo t;
    QStringList instrucoes;
    int n = 0;
    for (auto _ : state) {
        Exemplo(t, ++n);
        QFile::remove(t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoletoPdf)->Unit(benchmark::kMillisecond);

// The same boxes and texts as the slip's page, copied from a filled layout
// into a band of a plain report, without the slip rules and without the bars.
void PaginaSemRegras(report::TRBand *b, TBoleto &modelo) {
    double topo = 0;
    for (report::TRBand *origem : {static_cast<report::TRBand *>(modelo.QRSubDetail1), modelo.bandDetalhe}) {
        for (const auto &item : origem->Items()) {
            if (auto *l = dynamic_cast<report::TRLabel *>(item.get())) {
                auto *c = b->AddLabel(l->Name, l->Caption, l->Left, topo + l->Top, l->Width);
                c->AutoSize = false;
                c->Height = l->Height;
                c->Font = l->Font;
                c->Alignment = l->Alignment;
            } else if (auto *s = dynamic_cast<report::TRShape *>(item.get())) {
                auto *c = b->Add<report::TRShape>(s->Name);
                c->Left = s->Left;
                c->Top = topo + s->Top;
                c->Width = s->Width;
                c->Height = s->Height;
            }
        }
        topo += origem->Height;
    }
    b->Height = topo;
}

// A plain report of Paginas pages, each the slip's boxes and texts.
std::unique_ptr<report::TReport> RelatorioSemRegras(int Paginas) {
    TgbTitulo t;
    Exemplo(t, 1);
    TBoleto modelo;
    modelo.Preencher(t);
    auto rep = std::make_unique<report::TReport>();
    rep->Page = modelo.Page;
    rep->ShowProgress = false;
    report::TRBand *b = rep->AddBand(report::TBandType::rbDetail, QStringLiteral("Pagina"));
    PaginaSemRegras(b, modelo);
    b->ForceNewPage = true;
    rep->OnNeedData = [n = 0, Paginas](report::TReport *, bool &mais) mutable { mais = n++ < Paginas; };
    return rep;
}

void BM_MesmaPaginaSemRegras(benchmark::State &state) {
    QTemporaryDir dir;
    for (auto _ : state) RelatorioSemRegras(1)->ExportToPdf(dir.filePath(QStringLiteral("pagina.pdf")));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MesmaPaginaSemRegras)->Unit(benchmark::kMillisecond);

// A thousand slips, each to its own PDF (as a slip run writes them), against
// the report engine writing the same number of one-page files without rules.
constexpr int Mil = 1000;   // the work is per slip: more slips only add time

void BM_MilBoletosUmArquivoCada(benchmark::State &state) {
    TgbTitulo t;
    QStringList instrucoes;
    for (auto _ : state) {
        for (int n = 1; n <= Mil; ++n) {
            Exemplo(t, n);
            QFile::remove(t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes));
        }
    }
    state.SetItemsProcessed(state.iterations() * Mil);
}
BENCHMARK(BM_MilBoletosUmArquivoCada)->Unit(benchmark::kSecond)->Iterations(1);

void BM_MilPaginasSemRegrasUmArquivoCada(benchmark::State &state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        for (int n = 1; n <= Mil; ++n) {
            const QString arquivo = dir.filePath(QStringLiteral("pagina%1.pdf").arg(n));
            RelatorioSemRegras(1)->ExportToPdf(arquivo);
            QFile::remove(arquivo);
        }
    }
    state.SetItemsProcessed(state.iterations() * Mil);
}
BENCHMARK(BM_MilPaginasSemRegrasUmArquivoCada)->Unit(benchmark::kSecond)->Iterations(1);

// A thousand slips into one 1,000-page file: each slip's layout filled and
// its page drawn on the next page of one PDF writer, against the engine
// writing one report of 1,000 such pages.
void BM_MilBoletosNumArquivo(benchmark::State &state) {
    QTemporaryDir dir;
    TgbTitulo t;
    for (auto _ : state) {
        QPdfWriter w(dir.filePath(QStringLiteral("boletos.pdf")));
        w.setResolution(600);
        w.setPageSize(QPageSize(QPageSize::A4));
        w.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&w);
        const double s = w.resolution() / 25.4;
        for (int n = 1; n <= Mil; ++n) {
            Exemplo(t, n);
            TBoleto boleto;
            boleto.Preencher(t);
            boleto.Prepare();
            if (n > 1) w.newPage();
            boleto.RenderPage(0, p, s);
        }
        p.end();
        benchmark::DoNotOptimize(QFileInfo(dir.filePath(QStringLiteral("boletos.pdf"))).size());
    }
    state.SetItemsProcessed(state.iterations() * Mil);
}
BENCHMARK(BM_MilBoletosNumArquivo)->Unit(benchmark::kSecond)->Iterations(1);

void BM_MilPaginasSemRegrasNumArquivo(benchmark::State &state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        auto rep = RelatorioSemRegras(Mil);
        rep->ExportToPdf(dir.filePath(QStringLiteral("paginas.pdf")));
        if (rep->PageCount() != Mil) state.SkipWithError("o relatório não tem 1.000 páginas");
    }
    state.SetItemsProcessed(state.iterations() * Mil);
}
BENCHMARK(BM_MilPaginasSemRegrasNumArquivo)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // A slip takes its dates from the server's clock: a database of its own.
    if (!bench::StartDatabase()) return 1;
    PGconn *sessao = testdb::Connect("operador");
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.SetHandle(sessao);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratio("um boleto em PDF contra a mesma página sem regras nem barras", "BM_BoletoPdf",
                   "BM_MesmaPaginaSemRegras");
    reporter.Ratio("1.000 boletos, um PDF cada, contra as mesmas páginas", "BM_MilBoletosUmArquivoCada",
                   "BM_MilPaginasSemRegrasUmArquivoCada", "s");
    reporter.Ratio("1.000 boletos num PDF de 1.000 páginas, contra as mesmas", "BM_MilBoletosNumArquivo",
                   "BM_MilPaginasSemRegrasNumArquivo", "s");
    benchmark::Shutdown();
    db.SetHandle(nullptr);
    PQfinish(sessao);
    return 0;
}
