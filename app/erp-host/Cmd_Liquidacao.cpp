// "erp-host liquidacao [--titulo N] [--tipo N]": settles an open receivable
// title by bank receipt on the settlement screen, as an operator who only
// confirms would (the write-off type's account and history, today's date),
// and prints the movement and the receipt rows it stored. Without a title
// (and in "erp-host demo") the first open one of the demo's settlement
// titles ("LQ-..."), with the demo's bank type 60. A key that is not a plain
// positive number is refused (exit 2); a run that received nothing (the
// title settled, or refused) exits 1.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"

#include <QRegularExpression>

namespace host {
namespace {

// The console's answers, and OK on the bank receipt; the movement it stored.
class DialogosLiquidacao : public ConsoleDialogs {
public:
    qint64 movimento = 0;
    void RunModal(ui::TCustomForm *form) override {
        if (auto *b = dynamic_cast<TF_Recebimento_Titulo_Banco *>(form)) {
            form->Show();
            try {
                b->B_OK->Click();
            } catch (const data::EAbort &) {
            }
            if (b->ModalResult() == ui::mrNone) b->SetModalResult(ui::mrCancel);
            movimento = b->movimento_gravado;
            return;
        }
        ConsoleDialogs::RunModal(form);
    }
};

// A key given on the command line: a plain positive whole number (digits
// only, at most 18 of them); anything else is refused, never read in part.
bool Chave(const QString &texto, qint64 &chave) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    if (!digitos.match(texto).hasMatch()) return false;
    chave = texto.toLongLong();
    return chave > 0;
}

int liquidacaoCmd(HostContext &, const QStringList &args) {
    qint64 titulo = 0, tipo = 60;
    bool comTitulo = false;
    for (int i = 0; i < args.size(); i += 2) {
        const QString &opcao = args[i];
        if (opcao != QLatin1String("--titulo") && opcao != QLatin1String("--tipo")) {
            Say(QStringLiteral("Opção desconhecida: %1. Uso: liquidacao [--titulo N] [--tipo N]").arg(opcao));
            return 2;
        }
        qint64 valor = 0;
        if (i + 1 >= args.size() || !Chave(args[i + 1], valor)) {
            Say(QStringLiteral("%1 inválido: \"%2\". Informe a chave (um número inteiro positivo).")
                    .arg(opcao == QLatin1String("--titulo") ? QStringLiteral("Título") : QStringLiteral("Tipo de baixa"),
                         i + 1 < args.size() ? args[i + 1].left(40) : QString()));
            return 2;
        }
        if (opcao == QLatin1String("--titulo")) {
            titulo = valor;
            comTitulo = true;
        } else {
            tipo = valor;
        }
    }
    if (!comTitulo) {
        data::TQuery d;
        d.SetSQLText(QStringLiteral("SELECT min(sequencial_titulo_receber) FROM vorna_fin.v_titulo_receber_aberto"
                                    " WHERE numero_titulo LIKE 'LQ-%'"));
        d.Open();
        titulo = d.Fields(0)->AsLargeInt();
        if (titulo == 0) {
            Say(QStringLiteral("Nenhum título de liquidação em aberto na demonstração."));
            return 1;
        }
    }
    DialogosLiquidacao dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    int rc = 1;
    auto *tela = ui::CreateForm<TF_Recebimento_Titulo>(nullptr);
    try {
        data::TQuery q;
        q.SetSQLText(QStringLiteral("SELECT codigo_empresa_local, numero_titulo FROM vorna_fin.titulo_receber"
                                    " WHERE sequencial_titulo_receber = CAST(:t AS NUMERIC)"));
        q.ParamByName(QStringLiteral("t")).SetValue(titulo);
        q.Open();
        tela->Show();
        if (q.IsEmpty()) {
            Say(QStringLiteral("Título a receber %1 não encontrado.").arg(titulo));
        } else {
            tela->DBLookupComboBox1->SetKeyValue(q.Fields(0)->Value());
            tela->DBLookupComboBox3->SetKeyValue(0);
            tela->Edit1->SetText(QString::number(titulo));
            tela->Edit1Exit(tela->Edit1);
            tela->Edit3->SetText(QString::number(tipo));
            tela->Edit3Exit(tela->Edit3);
            tela->b_baixar->Click();
            // only what this run stored: the movement its receipt wrote
            data::TQuery r;
            r.SetSQLText(QStringLiteral(
                "SELECT r.sequencial_movimento_bancario, m.documento, m.valor, r.valor_bruto, r.valor_liquido,"
                "       r.acrescimo1, r.desconto1, t.data_baixa\n"
                "  FROM vorna_fin.recebimento_titulo r\n"
                "  JOIN vorna_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario\n"
                "  JOIN vorna_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
                " WHERE r.sequencial_titulo_receber = CAST(:t AS NUMERIC)\n"
                "   AND r.sequencial_movimento_bancario = CAST(:m AS NUMERIC)"));
            r.ParamByName(QStringLiteral("t")).SetValue(titulo);
            r.ParamByName(QStringLiteral("m")).SetValue(dialogos.movimento);
            r.Open();
            for (; dialogos.movimento != 0 && !r.Eof(); r.Next()) {
                Say(QStringLiteral("Título %1 (%2) recebido pelo movimento %3, documento %4, valor %5: bruto %6,"
                                   " líquido %7, acréscimo %8, desconto %9, baixa em %10")
                        .arg(titulo)
                        .arg(q.Fields(1)->AsString().trimmed(), r.Fields(0)->AsString(), r.Fields(1)->AsString(),
                             r.Fields(2)->AsString(), r.Fields(3)->AsString(), r.Fields(4)->AsString(),
                             r.Fields(5)->AsString(), r.Fields(6)->AsString())
                        .arg(r.Fields(7)->AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))));
                rc = 0;
            }
            if (rc != 0) Say(QStringLiteral("O título %1 não foi recebido.").arg(titulo));
        }
    } catch (const std::exception &e) {
        Say(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
    ui::FreeAndNil(tela);
    ui::SetDialogs(anterior);
    return rc;
}

const bool registrado = RegisterDemoCommand(
    QStringLiteral("liquidacao"),
    QStringLiteral("liquidacao [--titulo N] [--tipo N]: recebe um título a receber em banco e mostra o movimento"),
    liquidacaoCmd);

} // namespace
} // namespace host
