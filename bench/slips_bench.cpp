// The slip engine: bar codes per second (the 44 digits, the typeable line, the
// zint picture), and one slip written to its own PDF against the report engine
// writing a page of the same boxes and texts without slip rules or bars.
#include "BenchSupport.h"

#include "slips/banks/gbRegras.h"
#include "slips/gbBoleto.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
// into a plain report, without the slip rules and without the bars.
void BM_MesmaPaginaSemRegras(benchmark::State &state) {
    TgbTitulo t;
    Exemplo(t, 1);
    TBoleto modelo;
    modelo.Preencher(t);
    QTemporaryDir dir;
    for (auto _ : state) {
        report::TReport rep;
        rep.Page = modelo.Page;
        rep.ShowProgress = false;
        report::TRBand *b = rep.AddBand(report::TBandType::rbSummary, QStringLiteral("Pagina"));
        b->Height = 0;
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
        rep.ExportToPdf(dir.filePath(QStringLiteral("pagina.pdf")));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MesmaPaginaSemRegras)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratio("um boleto em PDF contra a mesma página sem regras nem barras", "BM_BoletoPdf",
                   "BM_MesmaPaginaSemRegras");
    benchmark::Shutdown();
    return 0;
}
