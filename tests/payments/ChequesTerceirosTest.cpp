// Received cheques that pay a write-off: their open and updated values, and
// the liquidation that takes the chosen cheques (key list 2) for a payment
// transaction (key list 10), settles them and is undone on failure.
#include "PagamentoTeste.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "payments/ChequesTerceirosBaixa.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "platform/serial/ComPort.h"
#include "support/Pty.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <stdexcept>

using namespace teste;

namespace {

// Client 901's cheques of company 1: 8101 and 8102 open, 8103 half settled,
// 8104 settled, 8105 of local company 2.
const char *kCheques = R"SQL(
INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social) VALUES (901, 'Açougue Boi Gordo Ltda');
INSERT INTO vorna_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
       vencimento, data_baixa, codigo_cliente, codigo_empresa, codigo_empresa_local, valor, valor_baixado) VALUES
  (8101, '001', '1234', '123456', '000101', DATE '2027-01-10', NULL, 901, 1, 1, 600.00, 0),
  (8102, '237', '0452', '078901', '004512', DATE '2027-01-20', NULL, 901, 1, 1, 400.10, 0),
  (8103, '341', '1500', '055500', '000077', DATE '2027-02-05', NULL, 901, 1, 1, 1000.00, 500.00),
  (8104, '001', '1234', '123456', '000102', DATE '2026-12-20', DATE '2026-12-22', 901, 1, 1, 250.00, 250.00),
  (8105, '104', '0567', '099887', '000555', DATE '2027-01-15', NULL, 901, 1, 2, 300.00, 0);
UPDATE vorna_fin.cheque_pre SET codigo_barra = '00112345018000101500001234560' WHERE sequencial_cheque_pre = 8101;
UPDATE vorna_fin.cheque_pre SET codigo_barra = '23704522018004512700000789010' WHERE sequencial_cheque_pre = 8102
)SQL";

// Liquida and Situacao call the SQL functions directly, without a dialog. The derived fixtures
// reuse the same five cheques, so a change to their values or dates moves the totals and lists
// expected in the later tests.
class ChequesTerceiros : public PagamentoTeste {
public:
    void SetUp() override {
        PagamentoTeste::SetUp();
        Semeia(QString::fromUtf8(kCheques));
    }

    // Replaces the whole list under one key for the current session; rows of other sessions stay.
    // An empty numeros just clears the key, which Liquida uses both to leave data out and to clean
    // up.
    static void Lista(int chave, const QList<qint64> &numeros) {
        testdb::Exec("DELETE FROM vorna.clausula_in_row WHERE sessao = vorna.sessao_atual() AND chave = $1", {chave});
        for (qint64 n : numeros)
            testdb::Exec("INSERT INTO vorna.clausula_in_row (chave, numero) VALUES ($1, $2)", {chave, n});
    }

    // The confirmation's steps in order, each committed; on a failure the
    // liquidation is cancelled and the lists emptied. The error text, or
    // empty when the cheques were settled.
    static QString Liquida(const QList<qint64> &cheques, qint64 empresa, qint64 local, const char *valor,
                           qint64 transacao = 4242) {
        // A transacao of 0 leaves list 10 empty, the case of a liquidation without its payment
        // transaction.
        Lista(10, transacao ? QList<qint64>{transacao} : QList<qint64>{});
        Lista(2, cheques);
        // The id is drawn from the sequence before the liquidation exists, so that the later steps
        // and the cancellation can all name it.
        const qint64 id = testdb::Scalar("SELECT nextval('vorna_fin.sq_transacao_liquidacao_cheque')").toLongLong();
        qint64 gerada = id;
        try {
            try {
                testdb::Exec("SELECT pkg_transacao_liquidacao_chq.gera_transacao_liquidacao_chq($1, $2, $3, "
                             "DATE '2026-12-26')",
                             {id, empresa, local});
            } catch (...) {
                // The first step failed, so no liquidation is known under this id. The exception
                // goes on to the outer handler, which still calls the cancellation, but with 0.
                gerada = 0;
                throw;
            }
            const qint64 tb = testdb::Scalar("SELECT nextval('vorna_fin.sq_transacao_tipo_baixa_cheque')").toLongLong();
            // The value goes as text, so 1500.10 reaches the database digit by digit and not by
            // way of a double; it has to match the cheques' total to the cent.
            testdb::Exec("SELECT pkg_transacao_liquidacao_chq.gera_transacao_tipo_baixa_chq($1, $2, 34, $3, 0)",
                         {tb, id, QString::fromLatin1(valor)});
            testdb::Exec("SELECT pkg_transacao_liquidacao_chq.liquidacao_cheques($1)", {id});
            return {};
        } catch (const std::runtime_error &e) {
            // The steps before the failure are already committed, so no rollback can take them
            // back and the cancellation has to remove them. After a success the lists are not
            // emptied here; the next call overwrites both.
            testdb::Exec("SELECT pkg_transacao_liquidacao_chq.cancel_transacaoliquidacao_chq($1)", {gerada});
            Lista(2, {});
            Lista(10, {});
            return QString::fromUtf8(e.what());
        }
    }

    // Sorts by the key as text, which agrees with the order of the numbers while all keys have the
    // same number of digits. A missing date reads aberto and a missing type a dash, so the rows
    // compare as plain strings.
    static QList<QVariantList> Situacao() {
        return testdb::Rows("SELECT sequencial_cheque_pre::text, valor_baixado::text, "
                            "coalesce(to_char(data_baixa, 'DD/MM/YYYY'), 'aberto'), coalesce(codigo_tipo_baixa::text, '-') "
                            "FROM vorna_fin.cheque_pre ORDER BY 1");
    }
};

// The open value is the amount less what was settled: 8103 gives 1000.00 - 500.00 = 500.00 and
// 8104 gives 0. The unknown key 9999 also yields 0, neither null nor an error.
TEST_F(ChequesTerceiros, ValorAbertoEAtualizado) {
    struct Caso {
        qint64 chave;
        const char *aberto;
    } casos[] = {{8101, "600.00"}, {8102, "400.10"}, {8103, "500.00"}, {8104, "0"}, {9999, "0"}};
    for (const Caso &c : casos) {
        const QVariantList r = testdb::Rows("SELECT pkg_cheque_pre.valor_aberto($1, DATE '2026-12-26')::numeric(15,2)::text, "
                                            "pkg_cheque_pre.valor_atualizado($1, DATE '2026-12-26')::numeric(15,2)::text",
                                            {c.chave})
                                    .value(0);
        // Turns the bare 0 of the table into 0.00, the form in which numeric(15,2) is printed.
        const QString esperado = QString::number(QString::fromLatin1(c.aberto).toDouble(), 'f', 2);
        EXPECT_EQ(r.value(0).toString(), esperado) << c.chave;
        // The open cheques fall due after 26/12/2026, and on that date the updated value is the
        // same as the open one.
        EXPECT_EQ(r.value(1).toString(), esperado) << c.chave;
    }
}

// 8103 counts with its open half: 600.00 + 400.10 + 500.00 = 1500.10. Once settled, its
// valor_baixado is the full 1000.00. 8104 and 8105 are not in the list and keep their state.
TEST_F(ChequesTerceiros, LiquidaOsChequesEscolhidosPeloValorAberto) {
    EXPECT_EQ(Liquida({8101, 8102, 8103}, 0, 1, "1500.10"), QString());
    const QList<QVariantList> esperado{
        Linha({"8101", "600.00", "26/12/2026", "34"}), Linha({"8102", "400.10", "26/12/2026", "34"}),
        Linha({"8103", "1000.00", "26/12/2026", "34"}), Linha({"8104", "250.00", "22/12/2026", "-"}),
        Linha({"8105", "0.00", "aberto", "-"})};
    EXPECT_EQ(Situacao(), esperado);
    // The inner selects have no filter, so they rely on this being the single liquidation in the
    // database; a second type line would make the query itself fail.
    EXPECT_EQ(testdb::Rows("SELECT id_transacao_pagamento::text, situacao, (SELECT count(*) FROM "
                           "vorna_fin.transacao_cheque_liquidado)::text, (SELECT valor::text FROM "
                           "vorna_fin.transacao_tipo_baixa_cheque) FROM vorna_fin.transacao_liquidacao_cheque"),
              (QList<QVariantList>{Linha({"4242", "L", "3", "1500.10"})}));

    // A settled cheque is not taken twice.
    const QString segunda = Liquida({8101}, 1, 1, "600.00");
    // The refused try may clean up only after itself. The first liquidation has to survive, as its
    // id is read from the table next.
    EXPECT_TRUE(segunda.contains(QStringLiteral("Cheque 8101 já foi liquidado"))) << segunda.toStdString();

    // Cancelling the liquidation opens the cheques again as they were.
    const qint64 id = testdb::Scalar("SELECT id_transacao_liquidacao_cheque FROM vorna_fin.transacao_liquidacao_cheque")
                          .toLongLong();
    testdb::Exec("SELECT pkg_transacao_liquidacao_chq.cancel_transacaoliquidacao_chq($1)", {id});
    // 8103 goes back to 500.00 and not to 0, because that part was settled before this
    // liquidation.
    const QList<QVariantList> reabertos{
        Linha({"8101", "0.00", "aberto", "-"}), Linha({"8102", "0.00", "aberto", "-"}),
        Linha({"8103", "500.00", "aberto", "-"}), Linha({"8104", "250.00", "22/12/2026", "-"}),
        Linha({"8105", "0.00", "aberto", "-"})};
    EXPECT_EQ(Situacao(), reabertos);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.transacao_liquidacao_cheque").toString(), "0");
}

// The values keep the reasons apart: 850.00 is exactly 600.00 + 250.00, so the first case fails by
// the settled 8104 and not by its total, while the fifth is ten cents short of 600.00 + 400.10.
// 8105 fails by its local company, and 8101 by company 2 being asked for when it belongs to 1.
TEST_F(ChequesTerceiros, RecusasDesfazemALiquidacao) {
    struct Caso {
        QList<qint64> cheques;
        qint64 empresa, local;
        const char *valor;
        qint64 transacao;
        const char *erro;
    } casos[] = {
        {{8101, 8104}, 0, 1, "850.00", 4242, "Cheque 8104 já foi liquidado."},
        {{8101, 7777}, 0, 1, "600.00", 4242, "Cheque 7777 inexistente."},
        {{8105}, 0, 1, "300.00", 4242, "Cheque 8105 não pertence à empresa da liquidação."},
        {{8101}, 2, 1, "600.00", 4242, "Cheque 8101 não pertence à empresa da liquidação."},
        {{8101, 8102}, 0, 1, "1000.00", 4242, "O valor 1000.00 não confere com o total 1000.10 dos cheques"},
        {{}, 0, 1, "0", 4242, "Nenhum cheque informado para a liquidação."},
        {{8101}, 0, 1, "600.00", 0, "Transação de pagamento não informada"},
    };
    // Read once for the whole table: each refusal must leave the cheques as they were, so the
    // cases can run one after the other on the same data.
    const QList<QVariantList> antes = Situacao();
    for (const Caso &c : casos) {
        const QString erro = Liquida(c.cheques, c.empresa, c.local, c.valor, c.transacao);
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << erro.toStdString();
        EXPECT_EQ(Situacao(), antes) << c.erro;
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.transacao_liquidacao_cheque").toString(), "0") << c.erro;
        // Both lists must be empty whichever step failed; keys left in them could be taken for
        // those of the next payment.
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.clausula_in WHERE chave IN (2, 10)").toString(), "0");
    }
}

using Dialogo = TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro;

// Drives the search dialog by calling its handlers. With codigo_empresa 0 the company does not
// limit the search, while local company 1 keeps 8105 out. The chosen cheques travel in key list 9,
// apart from the lists 2 and 10 that a liquidation works with.
class AdicionarCheques : public ChequesTerceiros {
public:
    void SetUp() override {
        ChequesTerceiros::SetUp();
        // Emptied before the dialog shows, because a key still in list 9 counts as already chosen
        // and the search refuses it.
        LimpaClausulaIn(9);
        d = ui::CreateForm<Dialogo>(nullptr);
        d->codigo_empresa = 0;
        d->codigo_empresa_local = 1;
        d->FormShow(d);
    }
    void TearDown() override {
        d->Free();
        ChequesTerceiros::TearDown();
    }
    // Calls the handler itself, so the change of mode does not depend on SetChecked firing it. The
    // change also empties the list of the earlier search.
    void Modo(ui::TRadioButton *r) {
        r->SetChecked(true);
        d->validarRadiosGroup(r);
    }
    // A handler ends a refused entry by throwing data::EAbort. Sai swallows that one type so that
    // the test can go on to read the message; other exceptions still fail the test.
    template <class F> void Sai(F f) {
        try {
            f();
        } catch (const data::EAbort &) {
        }
    }
    // Keys listed, with their ticks.
    QStringList Lista() {
        // Inside this class the name hides the base's Lista, which fills a key list; this one
        // reads the dialog's query.
        QStringList l;
        data::TQuery &q = d->Q_ChequesTerceiro;
        if (!q.Active()) return l;
        // The loop leaves the query at its end, so a test that needs a current row has to call
        // Locate afterwards.
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("CHAVE").AsString() + ":" + q.FieldByName("FLAG").AsString();
        return l;
    }
    // List 9 belongs to the screen's session, so it is read over pagamentos::Banco() and not
    // through testdb. string_agg gives null when there are no rows, which coalesce turns into an
    // empty text.
    static QString Escolhidos() {
        return pagamentos::Banco()
            ->ExecuteScalar("SELECT coalesce(string_agg(numero::text, ',' ORDER BY numero), '') FROM vorna.clausula_in "
                            "WHERE chave = 9")
            .toString();
    }
    Dialogo *d = nullptr;
};

TEST_F(AdicionarCheques, PorChaveListaMarcadoEAvisaOQueNaoSeria) {
    // Puts 8102 in the list as if it had been chosen earlier; the search must then refuse it
    // although the cheque is open.
    InsereClausulaIn(9, 8102.0);
    struct Caso {
        const char *chave;
        const char *lista;
        const char *mensagem;
    } casos[] = {
        {"8101", "8101:1", ""},
        {"8103", "8101:1,8103:1", ""},
        {"8102", "8101:1,8103:1", "A Chave 8102 já foi selecionado pra esta liquidação.!"},
        {"8104", "8101:1,8103:1", "A Chave 8104 inexistente ou já foi liquidado.!"},
        {"8105", "8101:1,8103:1", "A Chave 8105 inexistente ou já foi liquidado.!"},
        {"9999", "8101:1,8103:1", "A Chave 9999 inexistente ou já foi liquidado.!"},
    };
    // The cases build on each other: a cheque found is added already ticked, and a refused key
    // leaves the list as it was. 8103 is accepted because half of it is still open. Settled
    // cheques, those of another local company and unknown keys share one message.
    for (const Caso &c : casos) {
        dialogos.ClearMessages();
        d->Edit1->SetText(c.chave);
        Sai([&] { d->Edit1Exit(d->Edit1); });
        EXPECT_EQ(Lista().join(","), c.lista) << c.chave;
        EXPECT_EQ(Mensagens(), c.mensagem) << c.chave;
        EXPECT_EQ(d->Edit1->Text(), "") << c.chave;
    }
    EXPECT_TRUE(d->B_OK->Enabled());
    d->B_OKClick(d->B_OK);
    // OK adds the ticked 8101 and 8103 to list 9 and keeps the 8102 that was there before.
    EXPECT_EQ(Escolhidos(), "8101,8102,8103");
}

TEST_F(AdicionarCheques, PorDadosBancariosECodigoDeBarras) {
    Modo(d->rbNumeroCheque);
    d->Edt_Banco->SetText("237");
    d->Edt_Agencia->SetText("0452");
    d->Edt_Conta->SetText("078901");
    // The number is found in spite of the blanks around it.
    d->Edt_Cheque->SetText(" 004512 ");
    Sai([&] { d->Edt_ChequeExit(d->Edt_Cheque); });
    EXPECT_EQ(Lista().join(","), "8102:1");
    // A hit empties the edits, so the next search has a bank and a number but no agency or
    // account, and it finds nothing.
    EXPECT_EQ(d->Edt_Banco->Text(), "");
    d->Edt_Banco->SetText("237");
    d->Edt_Cheque->SetText("004512");
    Sai([&] { d->Edt_ChequeExit(d->Edt_Cheque); });
    EXPECT_EQ(Mensagens(), "Cheque 004512 inexistente ou já foi liquidado.!");

    // The reader's marks are dropped from a bar code.
    Modo(d->rbCodigoBarras);
    EXPECT_TRUE(Lista().isEmpty());
    // Without the marks <, > and : this is 00112345018000101500001234560, the code stored for
    // 8101.
    d->Edit8->SetText("<00112345<018000101>500001234560:");
    Sai([&] { d->Edit8Exit(d->Edit8); });
    EXPECT_EQ(Lista().join(","), "8101:1");
    dialogos.ClearMessages();
    d->Edit8->SetText("999");
    Sai([&] { d->Edit8Exit(d->Edit8); });
    EXPECT_EQ(Mensagens(), "Código de Barras 999 inexistente ou já foi liquidado.!");
}

TEST_F(AdicionarCheques, PorClienteEPeriodoOUsuarioMarca) {
    Modo(d->rbCliente);
    d->Edt_Cliente->SetText("901");
    Sai([&] { d->Edt_ClienteExit(d->Edt_Cliente); });
    EXPECT_EQ(d->Lbl_Cliente->Caption(), "Açougue Boi Gordo Ltda");
    // Unlike a search by key, this one lists the cheques unticked. 8104 is settled and 8105 is of
    // local company 2, so neither appears.
    EXPECT_EQ(Lista().join(","), "8101:0,8102:0,8103:0");
    Sai([&] { d->B_OKClick(d->B_OK); });
    EXPECT_EQ(Mensagens(), QString::fromUtf8("ATENÇÃO! Nenhum cheque foi selecionado. Por favor verifique."));
    EXPECT_EQ(Escolhidos(), "");

    Modo(d->rbPeriodo);
    d->Edt_DataInicio->SetDate(QDate(2027, 1, 31));
    d->Edt_DataFinal->SetDate(QDate(2027, 1, 1));
    dialogos.ClearMessages();
    Sai([&] { d->Edt_DataFinalExit(d->Edt_DataFinal); });
    EXPECT_EQ(Mensagens(), "Data Inicial não pode ser maior que Data Final !");
    d->Edt_DataInicio->SetDate(QDate(2027, 1, 1));
    d->Edt_DataFinal->SetDate(QDate(2027, 1, 31));
    Sai([&] { d->Edt_DataFinalExit(d->Edt_DataFinal); });
    // The due dates decide: 8101 on 10/01 and 8102 on 20/01 fall in the period, 8103 on 05/02 does
    // not.
    EXPECT_EQ(Lista().join(","), "8101:0,8102:0");
    ASSERT_TRUE(d->Q_ChequesTerceiro.Locate("CHAVE", 8102));
    // Ticks the query's current row, hence the Locate just before; Lista had left the query at its
    // end.
    d->MarcaCheque();
    d->B_OKClick(d->B_OK);
    EXPECT_EQ(Escolhidos(), "8102");
    // The total covers both listed cheques, 600.00 + 400.10, although only 8102 is ticked.
    EXPECT_EQ(d->lblTotal->Caption(), "1.000,10");
}


// The lookup of clients by a word of their name: the code chosen goes into
// the client edit and lists the client's cheques.
TEST_F(AdicionarCheques, PesquisaDeClienteLevaOCodigo) {
    Semeia("INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES "
           "(902, 'Casa de Carnes O''Boi Ltda', 'O Boi'), (903, 'Mercado Central', 'Central')");
    // The lookup form is held in a global pointer, so the test creates it first and at the end
    // frees it and sets the pointer back to null.
    F_PesquisaGlobal2 = ui::CreateForm<TF_PesquisaGlobal2>(nullptr);
    QStringList titulos, achados;
    int abertos = 0;
    const char *escolha = "901";
    // Plays the user whenever a form is shown modally. It captures by reference, so changing
    // escolha later decides what the next lookup picks; null stands for Cancel.
    dialogos.OnModal = [&](ui::TCustomForm *f) {
        auto *p = dynamic_cast<TF_PesquisaGlobal2 *>(f);
        ASSERT_NE(p, nullptr);
        ++abertos;
        data::TQuery &q = *p->Query;
        titulos.clear();
        for (int i = 0; i < q.FieldCount(); ++i) titulos << q.Fields(i)->FieldName();
        // The word with an apostrophe comes first: it must not break the search, and the plain
        // word must still work on the same form afterwards.
        p->Word_Search->SetText("boi'");
        p->B_Pesquisa->Click();
        p->Word_Search->SetText("boi");
        p->B_Pesquisa->Click();
        achados.clear();
        for (q.First(); !q.Eof(); q.Next()) achados << q.Fields(1)->AsString();
        // Reading the codes left the query at its end, so the wanted row has to be made current
        // again before the form is accepted.
        if (escolha && q.Locate(q.Fields(1)->FieldName(), QString::fromLatin1(escolha))) p->SetModalResult(ui::mrOk);
        else p->SetModalResult(ui::mrCancel);
    };
    // Outside the mode "Cliente" the lookup is off.
    d->b_clienteClick(d->b_cliente);
    // The handler was called directly, past the disabled button, and even so must open nothing.
    EXPECT_FALSE(d->b_cliente->Enabled());
    EXPECT_EQ(abertos, 0);

    Modo(d->rbCliente);
    EXPECT_TRUE(d->b_cliente->Enabled());
    ui::Word f3 = ui::VK_F3;
    d->Edt_Cliente->OnKeyDown(d->Edt_Cliente, f3, {});
    EXPECT_EQ(abertos, 1);
    EXPECT_EQ(titulos, (QStringList{QString::fromUtf8("Razão Social"), QString::fromUtf8("Código"), "Fantasia"}));
    // The word is matched inside the name and without regard to case: boi finds 901 and the O'Boi
    // of 902, but not 903.
    EXPECT_EQ(achados, (QStringList{"901", "902"}));
    // An accepted lookup fills in the code and runs the search at once; the test does not have to
    // leave the edit.
    EXPECT_EQ(d->Edt_Cliente->Text(), "901");
    EXPECT_EQ(d->Lbl_Cliente->Caption(), "Açougue Boi Gordo Ltda");
    EXPECT_EQ(Lista().join(","), "8101:0,8102:0,8103:0");

    // A client without cheques says so; a cancelled lookup changes nothing.
    escolha = "902";
    Sai([&] { d->b_cliente->Click(); });
    EXPECT_EQ(d->Edt_Cliente->Text(), "902");
    EXPECT_EQ(Mensagens(), QString::fromUtf8("Não foi encontrado cheque para o cliente 902-Casa de Carnes O'Boi Ltda ou "
                                             "o cheque já foi liquidados.!"));
    escolha = nullptr;
    d->b_cliente->Click();
    EXPECT_EQ(abertos, 3);
    EXPECT_EQ(d->Edt_Cliente->Text(), "902");
    ui::FreeAndNil(F_PesquisaGlobal2);
}

// The workstation's reader as the dialog opens: its settings for the
// dialog's company (0 when all companies are shown) on a port that must be
// a device; nothing but the port's state and at most one message.
TEST_F(AdicionarCheques, OLeitorAbrePelosParametrosDaEstacao) {
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    // A short folder: the port's setting holds 30 characters.
    QTemporaryDir pasta(QStringLiteral("/tmp/lch-XXXXXX"));
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath("leitor");
    {
        // A regular file in place of a port, with content that shows at the end whether opening it
        // changed anything.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteúdo");
    }
    // Written in small letters while the settings rows hold CAIXA01: the station has to match
    // regardless of case.
    qputenv("ClientName", "caixa01");
    const QString falha = QString::fromUtf8(
        "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de parâmetros "
        "ou no botão \"Leitor\" desta Tela.!");
    struct Caso {
        int usa;
        double empresa;     // the dialog's
        qint64 empresaLinha; // of the settings row (-1: none)
        const char *tipo, *porta;
        bool aberta;
        bool erro;
    } casos[] = {
        {1, 0, 0, "S", "pty", true, false},
        {1, 1, 1, "S", "pty", true, false},
        {1, 0, 1, "S", "pty", false, false},   // another company's reader
        {1, 0, -1, "S", "pty", false, false},
        {1, 0, 0, "N", "pty", false, false},
        {1, 0, 0, "S", "arquivo", false, true},
        {1, 0, 0, "S", "ausente", false, true},
        {0, 0, 0, "S", "pty", false, false},
    };
    // A closed port is not always an error. Without a settings row for the dialog's company, or
    // with tipo N, it stays closed in silence; the message comes when a configured port is a
    // regular file or does not exist.
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.porta) + " " + c.tipo + " " + std::to_string(c.empresaLinha));
        testdb::Exec("UPDATE vorna.config_vorna SET utiliza_leitor_cheque = $1", {c.usa});
        // Emptied in each round, so that the case with empresaLinha -1 really has no row to find.
        testdb::Exec("DELETE FROM vorna_pcp.parametro_balanca");
        const QString porta = QString::fromLatin1(c.porta) == "pty"       ? pty.nomeEscravo
                              : QString::fromLatin1(c.porta) == "arquivo" ? arquivo
                                                                          : pasta.filePath("ttyNada");
        if (c.empresaLinha >= 0)
            testdb::Exec("INSERT INTO vorna_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                         "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                         "controle_fluxo_leitor) VALUES ($1, 'CAIXA01', $2, $3, 9600, 8, '1', 'Nenhum', 'Nenhum')",
                         {c.empresaLinha, QString::fromLatin1(c.tipo), porta});
        dialogos.ClearMessages();
        // Set again for each case because FormClose puts it back to 0.
        d->codigo_empresa = c.empresa;
        d->FormShow(d);
        QCoreApplication::processEvents();
        EXPECT_EQ(d->ComPort->Connected(), c.aberta);
        // The button and the light follow utiliza_leitor_cheque alone. They show even when the
        // port could not be opened, and the error message sends the user to that button.
        EXPECT_EQ(d->SB_Leitor->Visible(), c.usa == 1);
        EXPECT_EQ(d->ComLed1->Visible(), c.usa == 1);
        EXPECT_EQ(Mensagens(), c.erro ? falha : QString());
        if (c.aberta) {
            EXPECT_EQ(d->ComLed1->Hint(), "Leitor Ativado");
        }
        d->FormClose();
        EXPECT_FALSE(d->ComPort->Connected());
        EXPECT_EQ(d->codigo_empresa, 0);
    }
    // The regular file is left as it was, and no file is made for a missing port.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("conteúdo"));
    EXPECT_FALSE(QFile::exists(pasta.filePath("ttyNada")));
    // The environment belongs to the whole process, so the name is removed before other tests run.
    qunsetenv("ClientName");
}

// Readings over the reader's port: the bank data of "Número Cheque" and the
// bar code of "Código de Barras" search as if typed; other modes and a
// dialog that is not the active window drop them.
TEST_F(AdicionarCheques, LeiturasDoLeitorPesquisamOsCheques) {
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    qputenv("ClientName", "CAIXA01");
    testdb::Exec("UPDATE vorna.config_vorna SET utiliza_leitor_cheque = 1");
    testdb::Exec("INSERT INTO vorna_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                 "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
                 "VALUES (0, 'CAIXA01', 'S', $1, 9600, 8, '1', 'Nenhum', 'Nenhum')",
                 {pty.nomeEscravo});
    // Shows the dialog for real instead of just calling FormShow, since readings count only while
    // it is the active window.
    d->Show();
    ASSERT_TRUE(d->ComPort->Connected());
    int leituras = 0;
    // Wraps the dialog's own handler to count the packets and passes each one on; the count tells
    // le that its reading has arrived.
    d->ComDataPacket1->OnPacket = [&](ui::TObject *s, const QString &t) {
        ++leituras;
        d->ComDataPacket1Packet(s, t);
    };
    // Sends one reading between the bytes 02 and 03 and waits for its packet. The data arrives
    // through the event loop, so events are processed for up to 5 seconds; a plain sleep would not
    // deliver it.
    auto le = [&](const QString &leitura) {
        const int antes = leituras;
        ASSERT_TRUE(pty.Escreve(QByteArray("\x02<") + leitura.toLatin1() + ":\x03"));
        QElapsedTimer t;
        t.start();
        while (leituras == antes && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(leituras, antes + 1);
    };
    // Positions 1-3 bank, 4-7 agency, 13-18 cheque, 26-31 account.
    auto cmc7 = [](const char *banco, const char *agencia, const char *cheque, const char *conta) {
        // The fixed digits keep the fields at their positions: 3 + 4 + 5 fixed + 6 + 7 fixed + 6 +
        // 1 fixed make 32 characters.
        return QString::fromLatin1(banco) + agencia + "02018" + cheque + "7000000" + conta + "4";
    };
    struct Caso {
        ui::TRadioButton *modo;
        QString leitura;
        const char *lista;
        const char *campos;   // bank/agency/account/cheque left in the edits
        const char *mensagem;
    } casos[] = {
        {d->rbNumeroCheque, cmc7("237", "0452", "004512", "078901"), "8102:1", "///", ""},
        {d->rbNumeroCheque, cmc7("237", "0452", "004512", "078999"), "", "237/0452/078999/",
         "Cheque 004512 inexistente ou já foi liquidado.!"},
        {d->rbNumeroCheque, "2370452020", "", "237/0452//", ""},
        {d->rbNumeroCheque, "", "", "///", ""},
        {d->rbCodigoBarras, "<00112345<018000101>500001234560", "8101:1", "///", ""},
        {d->rbCodigoBarras, "<999>", "", "///", "Código de Barras 999 inexistente ou já foi liquidado.!"},
        {d->rbChave, cmc7("237", "0452", "004512", "078901"), "", "///", ""},
        {d->rbPeriodo, "00112345018000101500001234560", "", "///", ""},
    };
    // A hit empties all four edits, while a miss clears just the cheque number. The ten-character
    // reading ends before the number's position 13, so bank and agency are filled in but nothing
    // is searched and no message comes.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.leitura.toStdString());
        Modo(c.modo);
        dialogos.ClearMessages();
        le(c.leitura);
        EXPECT_EQ(Lista().join(","), c.lista);
        EXPECT_EQ(QStringList({d->Edt_Banco->Text(), d->Edt_Agencia->Text(), d->Edt_Conta->Text(),
                               d->Edt_Cheque->Text()})
                      .join("/"),
                  QString::fromUtf8(c.campos));
        EXPECT_EQ(Mensagens(), QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(d->Edit1->Text().isEmpty());
        EXPECT_TRUE(d->Edit8->Text().isEmpty() || c.modo == d->rbCodigoBarras);
    }

    // "&Leitor": the port closed while its set-up shows, then open again.
    bool abertaNoAjuste = true;
    // abertaNoAjuste starts as true, so the check below also fails if the set-up form never opens.
    dialogos.OnModal = [&](ui::TCustomForm *f) {
        abertaNoAjuste = d->ComPort->Connected();
        f->SetModalResult(ui::mrCancel);
    };
    d->SB_Leitor->Click();
    EXPECT_FALSE(abertaNoAjuste);
    EXPECT_TRUE(d->ComPort->Connected());
    // Taken off because the handler writes to a local variable of this test.
    dialogos.OnModal = nullptr;

    // Not the active window: the reading is dropped.
    Modo(d->rbNumeroCheque);
    // The port stays open while the dialog is hidden. le still sees its packet arrive, so it is
    // the dialog's handler that ignores the reading.
    d->Hide();
    le(cmc7("237", "0452", "004512", "078901"));
    EXPECT_TRUE(Lista().isEmpty());
    EXPECT_TRUE(d->Edt_Banco->Text().isEmpty());

    d->FormClose();
    EXPECT_FALSE(d->ComPort->Connected());
    EXPECT_EQ(d->ComLed1->Hint(), "Leitor Desativado");
    qunsetenv("ClientName");
}


// The panel of the write-off dialog for type 'T': the cheques added through
// the search dialog, their updated total, and "Exclui".
TEST_F(ChequesTerceiros, PainelChequesSelecionados) {
    Semeia("INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES "
           "(34, 'Cheques de terceiros', 'T', 1);"
           "INSERT INTO vorna_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, "
           "sequencial_conta_corrente) VALUES (34, NULL, 1)");
    Relogio relogio;
    ListaFornecedor(501);
    Marca(7001);
    Tipo(34);
    bool visivel = false;
    QString depoisAdicionar, depoisExcluir, restantes, recusa, semCheque;
    // The lambda works on the open write-off dialog and keeps what it sees in the variables above,
    // which are checked after the dialog has closed.
    Baixa({}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        TChequesTerceirosBaixa *p = d->ChequesTerceiros;
        visivel = p->Pn_ChequesSelecionados->Visible();
        OutroModal = [&](ui::TCustomForm *f) {
            auto *c = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro *>(f);
            ASSERT_NE(c, nullptr);
            c->FormShow(c);
            for (const char *chave : {"8101", "8102", "8103"}) {
                c->Edit1->SetText(chave);
                c->Edit1Exit(c->Edit1);
            }
            c->B_OKClick(c->B_OK);
        };
        Clica(p->btn_AdicionaCheque);
        // Counts 8103 by its open value: 600.00 + 400.10 + 500.00 = 1.500,10.
        depoisAdicionar = p->lblTotalCheques->Caption() + " / " + p->lblQtdCheques->Caption();
        ASSERT_TRUE(p->Q_ChequesSelecionados.Locate("SEQUENCIAL_CHEQUE_PRE", 8102));
        // The first click is answered No and must remove nothing. If it took 8102 out, the second
        // click would remove another cheque and the expected 1.100,00 / 2 would not come out.
        dialogos.Answer(ui::mrNo);
        Clica(p->btn_ExcluiCheque);
        dialogos.Answer(ui::mrYes);
        Clica(p->btn_ExcluiCheque);
        depoisExcluir = p->lblTotalCheques->Caption() + " / " + p->lblQtdCheques->Caption();
        data::TQuery &q = p->Q_ChequesSelecionados;
        for (q.First(); !q.Eof(); q.Next())
            restantes += q.FieldByName("SEQUENCIAL_CHEQUE_PRE").AsString() + ":" +
                         q.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString() + ";";
        // The cheques must pay the titles' total exactly.
        dialogos.ClearMessages();
        Clica(d->B_OK);
        recusa = Mensagens();
        // AbreSelecionados reloads the panel from list 9. With the list emptied, OK must complain
        // that there are no cheques and not compare totals.
        LimpaClausulaIn(9);
        p->AbreSelecionados();
        dialogos.ClearMessages();
        Clica(d->B_OK);
        semCheque = Mensagens();
        d->B_CancelaClick(d->B_Cancela);
    });
    EXPECT_EQ(recusa, QString::fromUtf8("Operação não permitida! O valor líquido total do(s) título(s) R$1.500,00 não "
                                        "confere com o valor total R$ 1.100,00 do(s) cheque(s)."));
    EXPECT_EQ(semCheque, QString::fromUtf8("ATENÇÃO! Nenhum Cheque foi informado. Por favor verifique."));
    EXPECT_TRUE(visivel);
    EXPECT_EQ(depoisAdicionar, "1.500,10 / 3") << Mensagens().toStdString();
    EXPECT_EQ(depoisExcluir, "1.100,00 / 2");
    EXPECT_EQ(restantes, QString::fromUtf8("8101:Açougue Boi Gordo Ltda;8103:Açougue Boi Gordo Ltda;"));
}


// A write-off of type 'T' confirmed with received cheques: the title's bill
// and its link, the cheques settled by one liquidation, all in one
// transaction; no question and no receipt. A failure midway leaves nothing
// and keeps the dialog for another try; the paid list's row cancellation
// undoes the payment and opens the cheques again.
class PagamentoComCheques : public ChequesTerceiros {
public:
    void SetUp() override {
        ChequesTerceiros::SetUp();
        // 8106 is worth 400.00 so that 600.00 + 500.00 + 400.00 meets the title's 1.500,00
        // exactly. Receipts are switched on, so the test can show that a payment by cheques skips
        // the receipt question. The operator gets cancelar_liquidacao 1 for the cancellation at
        // the end.
        Semeia("INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES "
               "(34, 'Cheques de terceiros', 'T', 1);"
               "INSERT INTO vorna_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, "
               "sequencial_conta_corrente) VALUES (34, NULL, 1);"
               "INSERT INTO vorna_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, "
               "numero_cheque, vencimento, codigo_cliente, codigo_empresa, codigo_empresa_local, valor, valor_baixado) "
               "VALUES (8106, '001', '1234', '123456', '000103', DATE '2027-01-25', 901, 1, 1, 400.00, 0);"
               "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cancelar_liquidacao) "
               "VALUES (1, 'Operador', 'OPERADOR', 1);"
               "UPDATE vorna.config_vorna SET imprime_recibo_liq_pagar = 1, ativa_log_auditoria = 0");
        LimpaClausulaIn(9);
    }
    // The cheques of `chaves` added through "Adicionar Cheques".
    void Escolhe(TF_Pagamento_Titulo_Novo_Baixa *d, const QStringList &chaves) {
        // The keys are captured by value because the lambda is stored in OutroModal. Edit1Exit is
        // called without a guard for data::EAbort, so the keys must be ones that the search
        // accepts.
        OutroModal = [chaves](ui::TCustomForm *f) {
            auto *c = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro *>(f);
            ASSERT_NE(c, nullptr);
            c->FormShow(c);
            for (const QString &chave : chaves) {
                c->Edit1->SetText(chave);
                c->Edit1Exit(c->Edit1);
            }
            c->B_OKClick(c->B_OK);
        };
        Clica(d->ChequesTerceiros->btn_AdicionaCheque);
        OutroModal = {};
    }
    // Puts the state in one text: bills as title:type:value:date or a dash; the counts of links,
    // stored titles, liquidations and payment cheques; and the three cheques with their type or
    // aberto. Bills 901 and 902 are skipped, so the text starts with a dash before the payment.
    static QString Estado() {
        return testdb::Scalar(
                   "SELECT (SELECT coalesce(string_agg(sequencial_titulo_pagar || ':' || codigo_tipo_baixa || ':' || "
                   "valor_liquido || ':' || to_char(data, 'DD/MM'), ','), '-') FROM vorna_fin.pagamento_fatura "
                   "WHERE id_pagamento_fatura NOT IN (901, 902)) || ' | ' || (SELECT count(*) FROM "
                   "vorna_fin.transacao_pagar_efetuada) || '/' || (SELECT count(*) FROM vorna_fin.transacao_titulo_pagar) "
                   "|| '/' || (SELECT count(*) FROM vorna_fin.transacao_liquidacao_cheque) || '/' || (SELECT count(*) "
                   "FROM vorna_fin.transacao_pagar_cheques) || ' | ' || (SELECT string_agg(sequencial_cheque_pre || ':' "
                   "|| coalesce(codigo_tipo_baixa::text, 'aberto'), ',' ORDER BY sequencial_cheque_pre) FROM vorna_fin.cheque_pre WHERE "
                   "sequencial_cheque_pre IN (8101, 8103, 8106))")
            .toString();
    }
    // Key lists 2 and 10 of the screen's session.
    static QString Listas() {
        // Transactions come first and cheques second: 1/3 means one payment transaction and three
        // cheques.
        return pagamentos::Banco()
            ->ExecuteScalar("SELECT count(*) FILTER (WHERE chave = 10) || '/' || count(*) FILTER (WHERE chave = 2) "
                            "FROM vorna.clausula_in WHERE chave IN (2, 10)")
            .toString();
    }
};

TEST_F(PagamentoComCheques, ConfirmaCancelaEDesfazEmFalha) {
    Relogio relogio;
    ListaFornecedor(501);
    Marca(7001);
    Tipo(34);
    const QString antes = "- | 0/0/0/0 | 8101:aberto,8103:aberto,8106:aberto";
    ASSERT_EQ(Estado(), antes);
    // The last step of the liquidation fails: nothing stays, the dialog stays open.
    testdb::Exec("CREATE FUNCTION vorna_fin.falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
                 "'falha simulada'; END $$");
    // The trigger fails a late insert, after other steps have run. Anything of theirs left in
    // Estado would show that the steps do not share one transaction.
    testdb::Exec("CREATE TRIGGER falha BEFORE INSERT ON vorna_fin.transacao_pagar_cheques FOR EACH ROW EXECUTE "
                 "FUNCTION vorna_fin.falha()");
    QString depoisFalha, mensagemFalha, legendaFalha;
    ui::TModalResult resultadoFalha = ui::mrNone, resultado = ui::mrNone;
    Baixa({}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        Escolhe(d, {"8101", "8103", "8106"});
        EXPECT_EQ(d->ChequesTerceiros->lblTotalCheques->Caption(), "1.500,00");
        dialogos.ClearMessages();
        Clica(d->B_OK);
        resultadoFalha = d->ModalResult();
        mensagemFalha = Mensagens();
        legendaFalha = dialogos.Last().caption;
        depoisFalha = Estado() + " | " + Listas();
        // With the trigger gone, the same dialog is confirmed again without choosing the cheques
        // anew. The failed try therefore has to keep list 9 while it empties lists 2 and 10.
        testdb::Exec("DROP TRIGGER falha ON vorna_fin.transacao_pagar_cheques");
        dialogos.ClearMessages();
        Clica(d->B_OK);
        resultado = d->ModalResult();
    });
    EXPECT_EQ(resultadoFalha, ui::mrNone);
    EXPECT_TRUE(mensagemFalha.contains("falha simulada")) << mensagemFalha.toStdString();
    EXPECT_EQ(legendaFalha, QString::fromUtf8(".:: Advertência ::."));
    EXPECT_EQ(depoisFalha, antes + " | 0/0");
    // Confirmed again: one bill of the title by the cheques, its link and
    // stored line, the liquidation, the three cheques settled.
    EXPECT_EQ(resultado, ui::mrOk) << Mensagens().toStdString();
    EXPECT_EQ(Estado(), "7001:34:1500.00:26/12 | 1/1/1/1 | 8101:34,8103:34,8106:34");
    // Unlike after the failure, lists 2 and 10 still hold their keys once the payment succeeds.
    EXPECT_EQ(Listas(), "1/3");
    EXPECT_EQ(Titulo(7001).section(' ', 0, 0), "1500.00");
    EXPECT_FALSE(dialogos.Texts().contains(QString::fromUtf8("Deseja Imprimir recibo?")));
    EXPECT_FALSE(dialogos.Texts().contains(QString::fromUtf8("Confirma baixa do título!")));

    // The paid list shows the payment as one row of the transaction; its
    // cancellation takes the bill, its link and the liquidation away.
    TPagamentoPagos *pagos = PagosDaTela(tela);
    ASSERT_TRUE(pagos);
    tela->permite_cancelar = 1;
    pagos->dDataInicial->SetDate(QDate(2026, 12, 1));
    pagos->dDataFinal->SetDate(QDate(2026, 12, 31));
    pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
    data::TQuery &q = pagos->Q_Cheque;
    ASSERT_TRUE(q.Locate("TIPO", "T"));
    // Called directly to load the bills of the row found by Locate, which the next check reads.
    pagos->Q_ChequeAfterScroll(&q);
    EXPECT_EQ(pagos->Q_Pagamento_Fatura.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt(), 7001);
    // Queued before the click, since the cancellation asks its question while it runs.
    dialogos.Answer(ui::mrYes);
    try {
        pagos->SpeedButton2Click(pagos->SpeedButton2);
    } catch (const std::exception &e) {
        FAIL() << e.what() << " | " << Mensagens().toStdString();
    }
    EXPECT_TRUE(pagos->Cancelou);
    EXPECT_EQ(Estado(), antes);
    EXPECT_EQ(Titulo(7001), "- aberto");
    // Estado shows just the type of each cheque, so the half of 8103 settled before the payment is
    // checked by itself: it must remain.
    EXPECT_EQ(testdb::Scalar("SELECT valor_baixado::text FROM vorna_fin.cheque_pre WHERE sequencial_cheque_pre = 8103")
                  .toString(),
              "500.00");
    // The cancellation leaves exactly one line in the log, although SetUp turned
    // ativa_log_auditoria off.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.log_vorna WHERE observacao = 'Usuário efetuou cancelamento da "
                             "baixa do título de chave: 7001'")
                  .toString(),
              "1");
}

} // namespace
