// "erp-host pagamento --titulo N [--titulo N...] [--tipo T] [--historico H]":
// writes off payable titles through the payment screen as an operator would
// (titles typed by key, the write-off type, the dialog confirmed with the
// type's default account) and prints the rows the write-off made. As a step
// of the demonstration it pays the demo's late title and the one with
// discounts.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "payables/titles/RegrasTituloPagar.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

#include <libpq-fe.h>

namespace host {
namespace {

// Runs a query with text parameters ($1, $2...) and returns the rows as text. A NULL comes back as
// an empty string. A query that fails gives an empty list, the same as one that finds no rows, so
// callers cannot tell them apart.
QList<QStringList> Linhas(PGconn *c, const char *sql, const QStringList &valores) {
    std::vector<QByteArray> v;
    std::vector<const char *> p;
    for (const QString &s : valores) v.push_back(s.toUtf8());
    // `p` holds pointers into the byte arrays of `v`, so `v` has to be complete before this loop
    // and both must live until PQexecParams returns.
    for (const QByteArray &b : v) p.push_back(b.constData());
    PGresult *r = PQexecParams(c, sql, int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    QList<QStringList> l;
    if (PQresultStatus(r) == PGRES_TUPLES_OK)
        for (int i = 0; i < PQntuples(r); ++i) {
            QStringList row;
            for (int j = 0; j < PQnfields(r); ++j) row << QString::fromUtf8(PQgetvalue(r, i, j));
            l << row;
        }
    PQclear(r);
    return l;
}

// The console's answers, and the write-off dialog filled and confirmed. The
// offset against the party's receivable titles is taken (every title
// offered) only when `compensa` is set; otherwise its question is answered No.
class DialogosPagamento : public ConsoleDialogs {
public:
    // Paga replaces `historico` and `compensa` before the screen opens; `documento` keeps its
    // default.
    QString historico = QStringLiteral("10");
    QString documento = QStringLiteral("DEMO");
    bool compensa = false;
    // Set only when the write-off dialog has run, so it also stays false when that dialog was not
    // reached. Paga takes it as the proof that something was paid.
    bool confirmado = false;
    // The base class handles the message first, so the question still goes through the console;
    // only then is the answer replaced by No. The question is recognised by its opening words, so
    // this depends on the screen's wording.
    int Message(const ui::DialogMessage &m) override {
        const int r = ConsoleDialogs::Message(m);
        if (m.text.startsWith(QLatin1String("Identificamos que o Fornecedor")) && !compensa) return ui::mrNo;
        return r;
    }
    // Takes the place of the operator: it recognises the dialog by its type, works its controls
    // and returns. Forms it does not know go to the base class.
    void RunModal(ui::TCustomForm *form) override {
        if (auto *e = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao *>(form)) {
            Say(QStringLiteral("  Títulos a receber oferecidos: %1").arg(e->Q_Titulo_Compensacao.RecordCount()));
            // Ticks the offered titles before pressing the add button. An abort from that button
            // is swallowed, and the write-off dialog goes on without it.
            e->MarcaTodos(1);
            try {
                e->btnAdicionaClick(e->btnAdiciona);
            } catch (const data::EAbort &) {
            }
            return;
        }
        auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa *>(form);
        // The dialog's values live in a query of the main screen, so without that global form the
        // dialog cannot be filled here.
        if (!d || !F_Pagamento_Titulo_Novo) return ConsoleDialogs::RunModal(form);
        data::TQuery &tp = F_Pagamento_Titulo_Novo->Q_TransacaoPag;
        Say("  Diálogo de baixa: total " + d->Label9->Caption() + ", a compensar " + d->lblTotalCompValor->Caption() +
            ", líquido " + d->lblLiquidoValor->Caption() + ", conta " + tp.FieldByName("NUMERO_CONTA").AsString() +
            " " + d->lblNomeConta->Caption());
        try {
            // A record already being inserted or edited is left in that state; only a browsing one
            // is put into edit, which the assignments below need.
            if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
            tp.FieldByName("CODIGO_HISTORICO_BANCARIO").SetAsString(historico);
            // The value was set in code and not typed, so the exit handler is called by hand to do
            // what leaving the field would.
            d->dbHistBancExit(nullptr);
            tp.FieldByName("DOCUMENTO").SetAsString(documento);
            d->B_OK->Click();
        } catch (const data::EAbort &) {
        }
        // The dialog's result decides, not the lack of an exception: an abort during the click is
        // swallowed above. A dialog that did not end in mrOk is closed through its cancel handler.
        confirmado = d->ModalResult() == ui::mrOk;
        if (!confirmado) d->B_CancelaClick(d->B_Cancela);
    }
};

// Drives the payment screen for these titles and prints what the database then holds. Returns 0
// when the write-off was confirmed, 1 when it was not, and 2 when an error stopped it.
int Paga(HostContext &ctx, const QStringList &titulos, const QString &tipo, const QString &historico,
         bool compensa = false) {
    DialogosPagamento dialogos;
    dialogos.historico = historico;
    dialogos.compensa = compensa;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    int rc = 0;
    auto *tela = ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
    // RunModal above reads this global, so it must be set before the write-off starts. It is
    // cleared before the form is freed, so that it does not point to a destroyed form.
    F_Pagamento_Titulo_Novo = tela;
    try {
        tela->Show();
        // The search mode must be "by key" before the titles are typed, since the numbers given
        // are keys and not title numbers. Handlers are called by hand after each value set in
        // code.
        tela->ComboBox1->SetItemIndex(TF_Pagamento_Titulo_Novo::crChave);
        tela->ComboBox1Change(tela->ComboBox1);
        for (const QString &t : titulos) {
            tela->Edit1->SetText(t);
            // An abort refuses one title only; the loop goes on with the next ones.
            try {
                tela->Edit1Exit(tela->Edit1);
            } catch (const data::EAbort &) {
            }
        }
        const int listados = tela->Q_Titulo_Aberto.Active() ? tela->Q_Titulo_Aberto.RecordCount() : 0;
        Say(QStringLiteral("  Títulos listados: %1").arg(listados));
        tela->Edit2->SetText(tipo);
        tela->Edit2Exit(tela->Edit2);
        // With no title listed the dialog is not opened, `confirmado` stays false and the function
        // returns 1.
        if (listados > 0) {
            try {
                tela->SpeedButton3Click(tela->SpeedButton3);
            } catch (const data::EAbort &) {
            }
        }
        if (!dialogos.confirmado) rc = 1;
        // The transaction key is a double, so it is written below with format 'f' and no decimals:
        // 1234567 becomes "1234567", where the default format would give "1.23457e+06", useless as
        // a key.
        const double transacao = tela->seqTransacaoPag;
        // Amounts as the screens show them ("1.137,00"), from the database's exact text.
        const auto valor = [](const QString &texto) {
            // An empty text is a NULL from the query, such as a day without a balance row, and is
            // shown as it is instead of being parsed.
            return texto.isEmpty() ? texto : titulos::FormataValor(data::Currency::Parse(texto));
        };
        for (const QStringList &l : Linhas(
                 ctx.conn,
                 "SELECT t.numero_titulo, p.valor_bruto, p.acrescimo1 + p.acrescimo2, p.desconto1 + p.desconto2, "
                 "p.valor_liquido, coalesce(to_char(t.data_baixa, 'DD/MM/YYYY'), 'em aberto') "
                 "FROM vorna_fin.transacao_pagar_efetuada e "
                 "JOIN vorna_fin.pagamento_titulo p ON p.sequencial_pagamento_titulo = e.sequencial_pagamento_titulo "
                 "JOIN vorna_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar "
                 "WHERE e.id_transacao_pagamento = $1::numeric ORDER BY t.numero_titulo",
                 {QString::number(transacao, 'f', 0)}))
            Say(QStringLiteral("  Pago %1: bruto %2, acréscimos %3, descontos %4, líquido %5; baixa %6")
                    .arg(l.value(0), valor(l.value(1)), valor(l.value(2)), valor(l.value(3)), valor(l.value(4)),
                         l.value(5)));
        // Prints nothing when no offset was made. Payables and receivables meet through the
        // transaction, not one to one: one payable settled against two receivables gives two
        // lines, both repeating the payable's amount.
        for (const QStringList &l : Linhas(
                 ctx.conn,
                 "SELECT t.numero_titulo, f.valor_liquido, r.numero_titulo, b.valor_liquido "
                 "FROM vorna_fin.transacao_pagar_efetuada e "
                 "JOIN vorna_fin.pagamento_fatura f ON f.id_pagamento_fatura = e.id_pagamento_fatura "
                 "JOIN vorna_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar "
                 "JOIN vorna_fin.transacao_receber_pagar rp ON rp.id_transacao_pagamento = e.id_transacao_pagamento "
                 "JOIN vorna_fin.transacao_baixas_efetuadas x ON x.id_transacao_liquidacao = rp.id_transacao_liquidacao "
                 "JOIN vorna_fin.recebimento_fatura b ON b.id_recebimento_fatura = x.id_recebimento_fatura "
                 "JOIN vorna_fin.titulo_receber r ON r.sequencial_titulo_receber = b.sequencial_titulo_receber "
                 "WHERE e.id_transacao_pagamento = $1::numeric ORDER BY t.numero_titulo, r.numero_titulo",
                 {QString::number(transacao, 'f', 0)}))
            Say(QStringLiteral("  Compensado %1: %2 com o título a receber %3 (%4)")
                    .arg(l.value(0), valor(l.value(1)), l.value(2), valor(l.value(3))));
        // The LEFT JOIN keeps the bank movement when its account has no balance for that date; the
        // balance is then printed empty.
        for (const QStringList &l : Linhas(
                 ctx.conn,
                 "SELECT m.sequencial_movimento_bancario, c.numero_conta, m.valor, m.documento, s.saldo_dia "
                 "FROM vorna_fin.movimento_bancario m "
                 "JOIN vorna_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente "
                 "LEFT JOIN vorna_fin.saldo_conta s ON s.sequencial_conta_corrente = m.sequencial_conta_corrente "
                 "AND s.data = m.data WHERE m.id_transacao_pagamento = $1::numeric",
                 {QString::number(transacao, 'f', 0)}))
            Say(QStringLiteral("  Movimento %1 na conta %2: %3 (documento %4); saldo do dia %5")
                    .arg(l.value(0), l.value(1), valor(l.value(2)), l.value(3), valor(l.value(4))));
        if (!dialogos.confirmado) Say(QStringLiteral("  Nenhuma baixa feita."));
    } catch (const data::Exception &e) {
        Say("  Erro: " + e.Message());
        rc = 2;
    }
    F_Pagamento_Titulo_Novo = nullptr;
    tela->Free();
    ui::SetDialogs(anterior);
    return rc;
}

int pagamentoCmd(HostContext &ctx, const QStringList &args) {
    QStringList titulos;
    QString tipo = QStringLiteral("1"), historico = QStringLiteral("10");
    if (ctx.inDemo) {
        Say("== Pagamento de títulos a pagar ==");
        // The demo's late title (fine and late charge) and the one with discounts, while open.
        for (const QStringList &l : Linhas(ctx.conn,
                                           "SELECT sequencial_titulo_pagar FROM vorna_fin.titulo_pagar "
                                           "WHERE sequencial_titulo_pagar IN (3002, 3003) AND data_baixa IS NULL "
                                           "ORDER BY 1",
                                           {}))
            titulos << l.value(0);
        // The query above leaves out titles already written off, so running the demonstration
        // again ends here with success.
        if (titulos.isEmpty()) {
            Say("  Os títulos da demonstração já estão pagos.");
            return 0;
        }
        // Only an error (2) fails the demonstration; a write-off left unconfirmed (1) lets it go
        // on to the offset.
        if (Paga(ctx, titulos, tipo, historico) == 2) return 1;
        // A title of a supplier that is also a client: its open receivables
        // are offset and the rest paid from the account.
        Say("== Pagamento com encontro de contas ==");
        // Looks again for an open title before paying, so a repeated run reports it as paid and
        // does not open the screen.
        if (Linhas(ctx.conn,
                   "SELECT 1 FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 3001 AND data_baixa IS NULL",
                   {})
                .isEmpty()) {
            Say("  O título da demonstração já está pago.");
            return 0;
        }
        // The last argument accepts the offset; this is the only call that does so.
        return Paga(ctx, {QStringLiteral("3001")}, tipo, historico, true) == 2 ? 1 : 0;
    }
    // Each option takes the next word as its value. An unknown word, or an option with nothing
    // after it, empties the list and ends the loop, so {"--titulo", "3001", "--tipo"} pays nothing
    // and prints the usage.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--titulo" && i + 1 < args.size())
            titulos << args[++i];
        else if (args[i] == "--tipo" && i + 1 < args.size())
            tipo = args[++i];
        else if (args[i] == "--historico" && i + 1 < args.size())
            historico = args[++i];
        else
            titulos.clear(), i = int(args.size());
    }
    if (titulos.isEmpty()) {
        Say("uso: erp-host pagamento --titulo N [--titulo N...] [--tipo T] [--historico H]");
        return 2;
    }
    // The offset is left at its default, false, so from the command line the question about
    // receivables is answered No.
    return Paga(ctx, titulos, tipo, historico);
}

const bool registrado = RegisterDemoCommand(
    "pagamento", "pagamento --titulo N [--tipo T] [--historico H]: baixa títulos a pagar pela tela de pagamento",
    pagamentoCmd);

} // namespace
} // namespace host
