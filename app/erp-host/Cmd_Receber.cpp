// "erp-host receber [--csv ARQUIVO]": the receivables list as a batch run:
// every title the user may see, the first rows printed with their open and
// updated amounts and whether a slip was made, and the list exported as CSV
// (to ARQUIVO, or to a private temporary file whose name is printed).
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "payables/titles/RegrasTituloPagar.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include <QFile>

namespace host {
namespace {

constexpr int kPrimeiras = 8;

int receberCmd(HostContext &, const QStringList &args) {
    QString arquivo;
    for (int i = 0; i + 1 < args.size(); i += 2)
        if (args[i] == "--csv") arquivo = args[i + 1];
    if (arquivo.isEmpty()) arquivo = os::CaminhoTemporarioPrivado(QStringLiteral("titulos_receber.csv"));
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    int rc = 1;
    auto *lista = ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
    try {
        for (ui::TCheckBox *c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
            c->SetChecked(true);
        lista->B_Pesquisa->Click();
        data::TQuery &q = *lista->Q_Titulo_Receber;
        q.FetchAll();
        Say(QStringLiteral("Títulos a receber visíveis: %1").arg(q.RecordCount()));
        Say(QStringLiteral("  Chave  Emp. Número          Favorecido                      Vencimento   Valor Atualizado  "
                           "Boleto"));
        int n = 0;
        for (q.First(); !q.Eof() && n < kPrimeiras; q.Next(), ++n) {
            auto f = [&](const char *c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
            Say(QStringLiteral("  %1 %2 %3 %4 %5 %6  %7")
                    .arg(f("CHAVE"), 5)
                    .arg(f("CODIGO_EMPRESA"), 4)
                    .arg(f("NUMERO_TITULO"), -15)
                    .arg(f("FAVORECIDO").left(30), -30)
                    .arg(q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date().toString("dd/MM/yyyy"), 11)
                    .arg(titulos::FormataValor(q.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsCurrency()), 16)
                    .arg(f("GERADO")));
        }
        if (lista->ExportaCsv(arquivo)) {
            QFile f(arquivo);
            f.open(QIODevice::ReadOnly);
            Say(QStringLiteral("CSV gravado em %1 (%2 linhas).").arg(arquivo).arg(f.readAll().count('\n')));
            rc = 0;
        }
    } catch (const std::exception &e) {
        Say(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
    lista->Free();
    ui::SetDialogs(anterior);
    return rc;
}

const bool registrado = RegisterDemoCommand(
    "receber", "receber [--csv ARQUIVO]: lista os títulos a receber e exporta o CSV da lista", receberCmd);

} // namespace
} // namespace host
