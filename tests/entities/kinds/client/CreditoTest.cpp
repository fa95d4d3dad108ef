// The client's credit-limit requests: raised, changed and deleted on the
// client's credit tab (one pending at a time with credit approval), raised
// from "Solicitar Crédito" with origin "ES" through the request register's
// detail, and the register itself (its two permission gates, the period
// that takes the whole end day, every client or one, the delete rule); the
// right to raise a request wherever it is raised, an unknown situation
// code, the client's credit position, and the history rows.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/kinds/client/CreditoCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Documento_Credito.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Solicitacao_Credito.h"
#include "entities/kinds/client/U_Simulador_Credito.h"
#include "entities/kinds/client/U_Solicita_Alteracao_Limite_Credito.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Expected whole by the tab's request dialog, the "Solicitar Crédito" detail and the register's
// gate. The comparison is by the complete text, so a change to the wording on screen must be
// repeated here.
const char *const kSemPermissao =
    "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
    "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.";

// Starts each test where a request can be raised: credit approval on, credit analysis on, the
// right granted, and client 9001 with registration type 1 and a limit of 1500. A test about a
// refusal then takes away just the one condition it is about.
class Credito : public Cliente {
protected:
    // The base runs first because the statements below are UPDATEs: on a missing settings row or a
    // missing client 9001 they would change nothing and raise no error, and the tests would run
    // with credit approval off.
    void SetUp() override {
        Cliente::SetUp();
        testdb::Exec("UPDATE vorna.config_vorna SET aprovacao_limite_credito = 1");
        testdb::Exec("UPDATE vorna_fin.cliente SET id_tipo_cadastro = 1, limite_credito = 1500 WHERE "
                     "codigo_cliente = 9001");
        ParametroVenda("ativar_controle_anali_credito");
        Permite(true);
    }
    // Deletes before inserting, so a test can switch the right on and off repeatedly and still
    // leave a single row for the current company and OPERADOR. A refusal is stored as a row
    // holding 0, not as a missing row.
    static void Permite(bool sim) {
        testdb::Exec("DELETE FROM vorna_ven.permissao_analise_credito");
        testdb::Exec("INSERT INTO vorna_ven.permissao_analise_credito VALUES ($1, 'OPERADOR', $2)",
                     {EmpresaAtual(), sim ? 1 : 0});
    }
    // Writes a request straight into the table, past the screens and their checks, so a test can
    // start from a situation or date it could not type. The caller picks the id, which must be
    // unique within the test; the amount is 100 and the origin "MA" for all of them.
    static void Solicitacao(qint64 id, const char *situacao, const char *data = "2026-12-20 10:00:00",
                            qint64 cliente = 9001) {
        testdb::Exec(QStringLiteral("INSERT INTO vorna_fin.limite_solicitacao (id_limite_solicitacao, "
                                    "codigo_cliente, data, usuario, valor_solicitado, situacao, origem) VALUES "
                                    "($1, $2, $3::timestamp, 'OPERADOR', 100, $4, 'MA')"),
                     {id, cliente, QString::fromLatin1(data), QString::fromLatin1(situacao)});
        // the requests the screen adds draw their keys past the fixture's
        testdb::Exec("SELECT setval('vorna_fin.sq_limite_solicitacao', greatest((SELECT max(id_limite_solicitacao)"
                     " FROM vorna_fin.limite_solicitacao)::bigint, (SELECT last_value FROM vorna_fin.sq_limite_solicitacao)))");
    }
    // Runs `preenche` on the request dialog, then "&Grava"; a refused save
    // is cancelled.
    bool NaDialogo(TF_Entidade2_Cliente *f, int acao, const std::function<void(data::TQuery *)> &preenche,
                   int resposta = mrYes) {
        // Stays false when the request dialog never opens, so a true result means that the dialog
        // appeared and its save went through. For a delete there is no such dialog to save, and
        // the caller ignores the result.
        bool gravou = false;
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Solicitacao_Credito *>(form);
            // The hook is handed whatever form opens while it is set; the cast leaves forms other
            // than the request dialog alone.
            if (!d) return;
            // The values go into the client screen's own Q_Limite, the dataset the dialog saves,
            // and not into the dialog's edit boxes.
            if (preenche) preenche(f->Q_Limite.get());
            gravou = Clica(d->B_Grava);
            // A refused save leaves the dialog open with its record half edited. The edit is
            // dropped first and the window closed after, so that LimiteClick can return.
            if (!gravou) {
                d->Cancela();
                Fecha(d);
            }
        };
        // Only the delete asks a question. The answer has to be queued before the click because
        // the question comes up inside LimiteClick, and one queued for another action would be
        // left over for a later question.
        if (acao == 2) dlg.Answer(resposta);
        // Run returns false for a refused action, which the delete test further down relies on.
        // Here its value is dropped, since gravou already tells how the save went.
        ui::Dispatcher::Run(f, [&] { f->LimiteClick(acao); });
        // The hook holds references to gravou and preenche, which end with this call. Left in
        // place, the next form to open would run it on dead variables.
        dialogo = nullptr;
        return gravou;
    }
    // Looks only at client 9001 and only at situation 'P', so a request that was approved or
    // cancelled lowers the count just as a deleted one does.
    static int Pendentes() {
        return Conta("SELECT count(*) FROM vorna_fin.limite_solicitacao WHERE codigo_cliente = 9001 AND "
                     "situacao = 'P'");
    }
};

// Adds and deletes within one opening of the screen, so the buttons have to follow the request
// without a reload. The row is gone at the end, but the log must still hold both steps.
TEST_F(Credito, OnePendingRequestAtATimeAndItsDeleteGivesAddBack) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_TRUE(f->tsCredito->TabVisible());
        EXPECT_TRUE(f->tsCredito->Enabled());
        EXPECT_TRUE(f->B_AdicionaLimite->Enabled());
        // The limit in force is bound to the client's own column and cannot be typed over while
        // credit approval is on; a new amount has to go through a request.
        EXPECT_EQ(f->dbeLimiteVigencia->DataField(), "LIMITE_CREDITO");
        EXPECT_TRUE(f->dbeLimiteVigencia->ReadOnly());
        // This is the situation of the client itself. The request filled in below has a
        // CODIGO_SITUACAO of its own, here 2 against the client's 1.
        f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
        const bool gravou = NaDialogo(f, 0, [](data::TQuery *q) {
            q->FieldByName("VALOR_SOLICITADO").SetAsString("2500,10");
            q->FieldByName("CODIGO_SITUACAO").SetAsString("2");
            q->FieldByName("OBSERVACAO").SetAsString("SAFRA");
        });
        EXPECT_TRUE(gravou) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(Pendentes(), 1);
        EXPECT_FALSE(f->B_AdicionaLimite->Enabled());
        EXPECT_TRUE(f->B_ExcluiLimite->Enabled());
        // Two different situations are read here. DESC_SITUACAO spells out the request's own
        // state, 'P' as "Pendente", while DESCRICAO names the client situation asked for, code 2
        // as "SUSPENSO".
        EXPECT_EQ(f->Q_Limite->FieldByName("DESC_SITUACAO").AsString(), "Pendente");
        EXPECT_EQ(f->Q_Limite->FieldByName("DESCRICAO").AsString(), "SUSPENSO");
        // deleting it, after the question, gives "Adiciona" back
        dlg.ClearMessages();
        // The empty function means nothing is filled in, and the default mrYes answers the delete
        // question.
        NaDialogo(f, 2, {});
        EXPECT_EQ(Pendentes(), 0);
        EXPECT_TRUE(f->B_AdicionaLimite->Enabled());
    });
    Confirma();
    const auto r = testdb::Rows("SELECT usuario, data, situacao, valor_solicitado::text, data_situacao = data "
                                 "FROM vorna_fin.limite_solicitacao");
    EXPECT_TRUE(r.empty());
    // the request's insert and delete, by the user and at the server's time
    const auto log = testdb::Rows(
        "SELECT nome_campo, usuario,"
        " data_alteracao BETWEEN vorna.data_servidor() - interval '1 minute' AND vorna.data_servidor()"
        " FROM vorna.parametro_log WHERE "
        "nome_tabela = 'VORNA_FIN.LIMITE_SOLICITACAO' ORDER BY id_parametro_log");
    // Stops the test on any other size, because the next lines index both rows. Ordering by the
    // log's key puts the insert at 0 and the delete at 1.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0][0].toString(), "INCLUSAO");
    EXPECT_EQ(log[1][0].toString(), "EXCLUSAO");
    EXPECT_EQ(log[0][1].toString(), "OPERADOR");
}

// The amount has seven digits before the comma and two after, so rounding or a misread separator
// would show: "1234567,89" as typed must be stored as 1234567.89.
TEST_F(Credito, ANewRequestIsStoredAsTypedWithTheServerTimeAndUser) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
        EXPECT_TRUE(NaDialogo(f, 0, [](data::TQuery *q) {
            q->FieldByName("VALOR_SOLICITADO").SetAsString("1234567,89");
            q->FieldByName("CODIGO_SITUACAO").SetAsString("1");
        })) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    // The times are compared inside the database, against its own clock, so the clock and time
    // zone of the machine running the test play no part. The amount is read as text to keep a
    // conversion to floating point out of the comparison.
    const auto r = testdb::Rows(
        "SELECT usuario, situacao, valor_solicitado::text,"
        " data BETWEEN vorna.data_servidor() - interval '1 minute' AND vorna.data_servidor(), data_situacao = data,"
        " sequencial_situacao_cliente::text FROM vorna_fin.limite_solicitacao");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toString(), "OPERADOR");
    EXPECT_EQ(r[0][1].toString(), "P");
    EXPECT_EQ(r[0][2].toString(), "1234567.89");
    // A true boolean arrives as "t". A null date would make the comparison null and not "t", so
    // this also proves that the date was filled in.
    EXPECT_TRUE((r[0][3].toString() == "t"));
    EXPECT_TRUE((r[0][4].toString() == "t"));
    EXPECT_EQ(r[0][5].toString(), "1");
}

// Each case breaks one condition and keeps the other good: the first has a known situation but no
// right, the second the right but situation 77. The message therefore points to the check that
// stopped the save.
TEST_F(Credito, RequestRefusals) {
    struct Caso {
        const char *nome;
        bool direito;
        const char *situacao;
        QString mensagem;
    };
    const Caso casos[] = {
        {"without the right to raise requests", false, "1", kSemPermissao},
        {"an unknown client situation", true, "77", "Situação do cliente não cadastrada!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Permite(c.direito);
        // Empties the log so that the zero expected at the end of the pass speaks for this case
        // alone.
        testdb::Exec("DELETE FROM vorna.parametro_log");
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
            dlg.ClearMessages();
            EXPECT_FALSE(NaDialogo(f, 0, [&](data::TQuery *q) {
                q->FieldByName("VALOR_SOLICITADO").SetAsString("10");
                q->FieldByName("CODIGO_SITUACAO").SetAsString(QString::fromLatin1(c.situacao));
            }));
            // Looks for the message among those shown and does not compare the whole list, so
            // other messages raised on the way do not fail the case.
            EXPECT_TRUE(dlg.Texts().contains(c.mensagem)) << dlg.Texts().join(" | ").toStdString();
        });
        Confirma();
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.limite_solicitacao"), 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = "
                        "'VORNA_FIN.LIMITE_SOLICITACAO'"),
                  0);
    }
}

// One seeded request is moved through the situations E, A and C, and both screens must refuse it
// with the same words. As neither may delete it, the same row serves all three passes.
TEST_F(Credito, OnlyAPendingRequestIsDeletedOnTheTabAndInTheRegister) {
    Solicitacao(1, "P", "2026-12-01 10:00:00");
    for (const char *s : {"E", "A", "C"}) {
        SCOPED_TRACE(s);
        // Needs no WHERE, because request 1 is the only row in the table during this test.
        testdb::Exec("UPDATE vorna_fin.limite_solicitacao SET situacao = $1", {QString::fromLatin1(s)});
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            dlg.ClearMessages();
            // No answer is queued, and the refusal must be the only text shown: the situation is
            // checked before the delete question would be asked.
            EXPECT_FALSE(ui::Dispatcher::Run(f, [&] { f->LimiteClick(2); }));
            EXPECT_EQ(dlg.Texts(), QStringList{"Solicitação não está pendente, não pode ser excluída!"});
        });
        auto *lista = CreateForm<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
        // Both ends are the same day. The request at 10:00 on 1 December is still found, because
        // the period runs on to the end of its last day.
        lista->edtDataInicio->SetDate(QDate(2026, 12, 1));
        lista->edtDataFinal->SetDate(QDate(2026, 12, 1));
        lista->FormShow(lista);
        lista->AbreSolicitacoes();
        // The delete works on the current row. Without a row here, the refusal below would say
        // nothing about the request's situation.
        ASSERT_EQ(lista->MainTable->RecordCount(), 1);
        dlg.ClearMessages();
        EXPECT_FALSE(ui::Dispatcher::Run(lista, [&] { lista->B_ExcluiClick(lista); }));
        EXPECT_EQ(dlg.Texts(), QStringList{"Solicitação não está pendente, não pode ser excluída!"});
        // Created without an owner, so the test has to free it, once in each pass.
        lista->Free();
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.limite_solicitacao"), 1);
    }
}

// Follows the button from the client screen into the register's detail form, saves there, and
// checks both what the form offered and what was stored. The earlier request is already approved,
// so no pending one is in the way.
TEST_F(Credito, SolicitarCreditoRaisesAnESRequestThroughTheRegistersDetail) {
    Solicitacao(1, "A", "2026-11-01 10:00:00");
    testdb::Exec("UPDATE vorna_fin.cliente SET id_limite_solicitacao = 1 WHERE codigo_cliente = 9001");
    // Filled in by the hook while the form exists and checked after it is gone. Their starting
    // values fail the checks, so the test cannot pass if the detail never opens.
    QString origem, razao;
    bool codigoFixo = false;
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        ASSERT_TRUE(f->btnSolicitarCredito->Enabled());
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe *>(form);
            if (!d) return;
            origem = d->MainTable->FieldByName("ORIGEM_SOLICITACAO").AsString();
            razao = d->MainTable->FieldByName("RAZAO_SOCIAL").AsString();
            // With the code locked and "Novo" off, the detail can only raise a request for the
            // client it was opened from.
            codigoFixo = !d->dbeCodigoCliente->Enabled() && !d->B_Novo->Enabled();
            d->MainTable->FieldByName("VALOR_SOLICITADO").SetAsString("3000");
            d->MainTable->FieldByName("MOTIVO").SetAsString("AMPLIAÇÃO");
            Clica(d->B_Grava);
        };
        f->btnSolicitarCredito->Click();
        dialogo = nullptr;
        // The seeded request plus the new one, counted while the screen is still open: the tab's
        // list must take up a request saved in another form.
        EXPECT_EQ(f->Q_Limite->RecordCount(), 2);
    });
    Confirma();
    EXPECT_EQ(origem, "Entidade Solicitação");
    EXPECT_EQ(razao, "FRIGORIFICO ALFA LTDA");
    EXPECT_TRUE(codigoFixo);
    // Leaves out the seeded request 1, so the single row expected is the one the detail saved.
    const auto r = testdb::Rows("SELECT origem, situacao, valor_solicitado::text, motivo FROM "
                                 "vorna_fin.limite_solicitacao WHERE id_limite_solicitacao <> 1");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toString(), "ES");
    EXPECT_EQ(r[0][1].toString(), "P");
    EXPECT_EQ(r[0][2].toString(), "3000.00");
    EXPECT_EQ(r[0][3].toString(), "AMPLIAÇÃO");
    // the register is no window of its own on that path
    EXPECT_EQ(F_Solicita_Alteracao_Limite_Credito, nullptr);
}

// The screen is opened while the right is still there, so the button can be clicked. The refusal
// has to come from the save itself, which must look the right up again.
TEST_F(Credito, SolicitarCreditoWithoutTheRightIsRefusedAndWritesNothing) {
    Solicitacao(1, "A", "2026-11-01 10:00:00");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        // the right went away after the screen was shown
        Permite(false);
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe *>(form);
            if (!d) return;
            d->MainTable->FieldByName("VALOR_SOLICITADO").SetAsString("3000");
            dlg.ClearMessages();
            EXPECT_FALSE(Clica(d->B_Grava));
            EXPECT_TRUE(dlg.Texts().contains(kSemPermissao)) << dlg.Texts().join(" | ").toStdString();
            d->Cancela();
            Fecha(d);
        };
        f->btnSolicitarCredito->Click();
        dialogo = nullptr;
    });
    Confirma();
    // The one row is the seeded request; the refused one added nothing.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.limite_solicitacao"), 1);
}

// Adds the register's list form to the credit fixture and keeps hold of every form handed out, so
// a test that stops halfway at an ASSERT still has its forms freed.
class Registro : public Credito {
protected:
    TF_Solicita_Alteracao_Limite_Credito *Lista() {
        auto *l = CreateForm<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
        listas.push_back(l);
        return l;
    }
    // The forms go before the base fixture is taken down, in the reverse of the order they were
    // built up.
    void TearDown() override {
        for (auto *l : listas)
            l->Free();
        Credito::TearDown();
    }
    std::vector<TF_Solicita_Alteracao_Limite_Credito *> listas;
};

// Opens the list modally with each gate closed in turn and once with both open. A closed gate must
// give exactly one error and a modal result of its own; open gates must give neither.
TEST_F(Registro, TheTwoPermissionGatesCloseTheList) {
    struct Caso {
        const char *nome;
        std::function<void()> preparo;
        QString mensagem; // empty: stays open
    };
    const Caso casos[] = {
        {"credit analysis off",
         [] { testdb::Exec("UPDATE vorna_ven.parametros SET ativar_controle_anali_credito = 0"); },
         "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise "
         "de Crédito\" estiver marcado. Por favor, verifique!"},
        {"no sales settings", [] { testdb::Exec("DELETE FROM vorna_ven.parametros"); },
         "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise "
         "de Crédito\" estiver marcado. Por favor, verifique!"},
        {"no right to raise requests", [] { Permite(false); }, kSemPermissao},
        {"both", {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both gates are opened again on every pass, because the case before may have closed one.
        // The second case deletes the settings row altogether, so this call must work on an empty
        // table as well.
        ParametroVenda("ativar_controle_anali_credito");
        Permite(true);
        if (c.preparo) c.preparo();
        auto *l = Lista();
        dlg.ClearMessages();
        TModalResult fim = mrNone;
        dlg.OnModal = [&](TCustomForm *f) {
            // Reads the result before Close is called, since closing could set one itself. mrNone
            // at this point means that the list meant to stay open.
            if (f == l) fim = l->ModalResult();
            f->Close();
        };
        l->ShowModal();
        dlg.OnModal = nullptr;
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            EXPECT_EQ(fim, mrNone);
        } else {
            // Just one message: the list stops at the first gate that is closed and does not go on
            // to report the other.
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, c.mensagem);
            EXPECT_EQ(dlg.Last().type, mtError);
            EXPECT_NE(fim, mrNone);
        }
    }
}

// The requests sit on the edges of 1 to 2 December. Number 1 is one second too early, 2 falls on
// the first instant, 3 on the last second of the end day, and 4 on the midnight after it, so 2 and
// 3 are in and 1 and 4 are out.
TEST_F(Registro, ThePeriodTakesTheWholeEndDayAndCodeZeroEveryClient) {
    testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (9002, 9002, "
                 "'JOSE INATIVO')");
    Solicitacao(1, "P", "2026-11-30 23:59:59");
    Solicitacao(2, "P", "2026-12-01 00:00:00");
    Solicitacao(3, "A", "2026-12-02 23:59:59");
    Solicitacao(4, "C", "2026-12-03 00:00:00");
    Solicitacao(5, "E", "2026-12-02 12:00:00", 9002);
    struct Caso {
        const char *cliente;
        std::vector<qint64> ids;
    };
    // Order counts, as the vectors are compared whole: the list runs by date, which puts 5 (2
    // December, noon) between 2 and 3. Code 0 takes both clients, while 9001 loses 5 and 9002
    // keeps only that one. The situations differ too, and none is filtered out.
    const Caso casos[] = {{"0", {2, 5, 3}}, {"9001", {2, 3}}, {"9002", {5}}};
    auto *l = Lista();
    l->FormShow(l);
    l->edtDataInicio->SetDate(QDate(2026, 12, 1));
    l->edtDataFinal->SetDate(QDate(2026, 12, 2));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cliente);
        l->edtCodigoCliente->SetText(QString::fromLatin1(c.cliente));
        l->B_LocalizaClick(l);
        std::vector<qint64> ids;
        for (l->MainTable->First(); !l->MainTable->Eof(); l->MainTable->Next())
            ids.push_back(l->MainTable->FieldByName("ID_LIMITE_SOLICITACAO").AsLargeInt());
        EXPECT_EQ(ids, c.ids);
    }
    // The name left by the last case, 9002, so this line depends on the order of the cases. The
    // exit handler has not been called by the test up to here.
    EXPECT_EQ(l->lblNomeCliente->Caption(), "JOSE INATIVO");
    l->edtCodigoCliente->SetText("0");
    l->edtCodigoClienteExit(l->edtCodigoCliente);
    EXPECT_EQ(l->lblNomeCliente->Caption(), "< Todos >");
    dlg.ClearMessages();
    // An unknown code must be reported and wiped from the box, so that it cannot stay behind as a
    // filter.
    l->edtCodigoCliente->SetText("4242");
    l->edtCodigoClienteExit(l->edtCodigoCliente);
    EXPECT_EQ(dlg.Texts(), QStringList{"Cliente não Cadastrado no Sistema!"});
    EXPECT_EQ(l->edtCodigoCliente->Text(), "");
}

// Raises a request from the list itself, where the client is typed in, then approves it in the
// database and opens it again to see the detail locked.
TEST_F(Registro, ANewRequestInTheListIsManualAndAnApprovedOneCannotChange) {
    auto *l = Lista();
    l->FormShow(l);
    QString origem;
    dlg.OnModal = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe *>(form);
        // Any other form is closed at once; left open, its modal loop would hold up the test.
        if (!d) return form->Close();
        d->MainTable->FieldByName("CODIGO_CLIENTE").SetAsString("9001");
        // Setting a field from code does not move the focus, so the exit handler that a user would
        // trigger by leaving the box is called by hand.
        d->dbeCodigoClienteExit(d->dbeCodigoCliente);
        d->MainTable->FieldByName("VALOR_SOLICITADO").SetAsString("450,55");
        origem = d->MainTable->FieldByName("ORIGEM").AsString();
        Clica(d->B_Grava);
    };
    l->B_NovoClick(l);
    EXPECT_EQ(origem, "MA");
    ASSERT_EQ(l->MainTable->RecordCount(), 1);
    EXPECT_EQ(l->MainTable->FieldByName("ORIGEM_SOLICITACAO").AsString(), "Manual");
    EXPECT_EQ(Valor("SELECT valor_solicitado::text FROM vorna_fin.limite_solicitacao").toString(), "450.55");
    testdb::Exec("UPDATE vorna_fin.limite_solicitacao SET situacao = 'A'");
    // The approval was written behind the form's back. The list has to be read again, or its row
    // would still show the request as pending.
    l->B_LocalizaClick(l);
    bool travada = false;
    dlg.OnModal = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe *>(form);
        if (!d) return form->Close();
        // True only if all four controls are off; one that stayed enabled would leave a way to
        // edit the approved request.
        travada = !d->dbeValorSolicitado->Enabled() && !d->dbeMotivo->Enabled() && !d->B_Grava->Enabled() &&
                  !d->dbeCodigoCliente->Enabled();
        d->Cancela();
        Fecha(d);
    };
    l->B_AlteraClick(l);
    dlg.OnModal = nullptr;
    EXPECT_TRUE(travada);
}

// Uses amounts that binary floating point cannot hold: 0.10 + 0.20 must be exactly 0.30, and
// 1000.10 less 0.30 exactly 999.80. The expected values are given in cents for the same reason.
TEST_F(Registro, TheClientPositionAddsDebtAndPendingOrdersExactly) {
    testdb::Exec("UPDATE vorna_fin.cliente SET limite_credito = 1000.10, limite_pedido = 250.05, cgc_matriz = "
                 "NULL WHERE codigo_cliente = 9001");
    // Orders 1 and 2 have no invoice date and count as pending. Order 3 is invoiced, so its 999
    // must stay out of the debt.
    testdb::Exec("INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_cliente, valor_total, data_faturamento) "
                 "VALUES (1, 9001, 0.10, NULL), (2, 9001, 0.20, NULL), (3, 9001, 999, DATE '2026-12-01') ON "
                 "CONFLICT DO NOTHING");
    Solicitacao(1, "P", "2026-12-01 10:00:00");
    auto *l = Lista();
    l->edtDataInicio->SetDate(QDate(2026, 12, 1));
    l->edtDataFinal->SetDate(QDate(2026, 12, 1));
    l->FormShow(l);
    l->AbreSolicitacoes();
    data::TQuery *pos = nullptr;
    // Starts as true, the opposite of what is expected, so the check fails if the detail never
    // opens.
    bool rede = true;
    std::map<QString, data::Currency> valores;
    dlg.OnModal = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe *>(form);
        if (!d) return form->Close();
        pos = d->Q_Situacao_Cliente.get();
        // The amounts are copied out while the detail is open, because the query they come from
        // belongs to it.
        for (const char *c : {"VALOR_CREDITO_TOTAL", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_TOTAL",
                              "VALOR_DISPONIVEL_EXIBICAO", "VALOR_LIMITE_PEDIDO", "VALOR_TOLERANCIA_CTG"})
            valores[c] = pos->FieldByName(c).AsCurrency();
        rede = d->ValoresRede.front()->Visible();
        d->Cancela();
        Fecha(d);
    };
    l->B_AlteraClick(l);
    dlg.OnModal = nullptr;
    testdb::Exec("DELETE FROM vorna_ven.pedido WHERE sequencial_pedido IN (1, 2, 3)");
    EXPECT_EQ(valores["VALOR_CREDITO_TOTAL"], data::Currency::FromCents(100010));
    EXPECT_EQ(valores["VALOR_DEBITO_PED_EXIBICAO"], data::Currency::FromCents(30));
    EXPECT_EQ(valores["VALOR_DEBITO_TOTAL"], data::Currency::FromCents(30));
    EXPECT_EQ(valores["VALOR_DISPONIVEL_EXIBICAO"], data::Currency::FromCents(99980));
    EXPECT_EQ(valores["VALOR_LIMITE_PEDIDO"], data::Currency::FromCents(25005));
    EXPECT_EQ(valores["VALOR_TOLERANCIA_CTG"], data::Currency());
    // a head office shows no network values
    EXPECT_FALSE(rede);
}

// A branch shows its head office's order limit in the network column; the
// head office is the client whose CNPJ is the branch's head-office CNPJ.
TEST_F(Registro, ABranchShowsItsHeadOfficesOrderLimit) {
    // The head office is found by its cgc, which equals the cgc_matriz given to client 9001 below.
    // Its limit of 500.05 differs from the branch's 250, so swapped columns would show.
    testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, limite_pedido) VALUES"
                 " (9002, 9002, 'MATRIZ', '45.821.094/0001-06', 500.05)");
    testdb::Exec("UPDATE vorna_fin.cliente SET limite_pedido = 250, cgc_matriz = '45.821.094/0001-06' WHERE"
                 " codigo_cliente = 9001");
    Solicitacao(1, "P", "2026-12-01 10:00:00");
    auto *l = Lista();
    l->edtDataInicio->SetDate(QDate(2026, 12, 1));
    l->edtDataFinal->SetDate(QDate(2026, 12, 1));
    l->FormShow(l);
    l->AbreSolicitacoes();
    bool rede = false;
    data::Currency cliente, matriz;
    dlg.OnModal = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe *>(form);
        if (!d) return form->Close();
        // Checks for an empty list first, as front() on an empty vector is undefined.
        rede = !d->ValoresRede.empty() && d->ValoresRede.front()->Visible();
        cliente = d->Q_Situacao_Cliente->FieldByName("VALOR_LIMITE_PEDIDO").AsCurrency();
        matriz = d->Q_Situacao_Cliente->FieldByName("VALOR_LIMITE_PEDIDO_REDE").AsCurrency();
        d->Cancela();
        Fecha(d);
    };
    l->B_AlteraClick(l);
    dlg.OnModal = nullptr;
    EXPECT_TRUE(rede);
    EXPECT_EQ(cliente, data::Currency::FromUnits(250));
    EXPECT_EQ(matriz, data::Currency::FromCents(50005));
}

// Hectares are the quantity divided by the yield, rounded to whole numbers: 145 / 58 = 2.5 gives 3
// and -145 gives -3, 28 / 58 is about 0.48 and gives 0, and 100 / 58.50 is about 1.71 and gives 2.
// A yield of zero gives 0 and is not divided by.
TEST(CreditoRegras, HectaresAndKilograms) {
    struct Caso {
        qint64 quantidade;
        data::Currency produtividade;
        qint64 hectares;
    };
    const Caso casos[] = {{1234, data::Currency(), 0},
                          {145, data::Currency::FromUnits(58), 3}, // 2,5 half away from zero
                          {29, data::Currency::FromUnits(58), 1},  // 0,5
                          {28, data::Currency::FromUnits(58), 0},
                          {100, data::Currency::FromCents(5850), 2},
                          {-145, data::Currency::FromUnits(58), -3}};
    for (const Caso &c : casos)
        EXPECT_EQ(credito::Hectares(c.quantidade, c.produtividade), c.hectares) << c.quantidade;
    // 1234 units of 0.50 kg make 617 kg. The text has a point between thousands, a comma before
    // the decimals and as many decimals as asked for, and the minus sign stays in front of the
    // grouped number.
    EXPECT_EQ(credito::TextoQuantia(credito::Quilos(1234, data::Currency::FromCents(50)), 3), "617,000");
    EXPECT_EQ(credito::TextoQuantia(credito::Quilos(1000000, data::Currency::FromUnits(60)), 3), "60.000.000,000");
    EXPECT_EQ(credito::TextoQuantia(data::Currency::FromCents(-123456), 2), "-1.234,56");
}

// First runs the simulator alone over three crops, then opens it from the request dialog and
// follows the amount there and back.
TEST_F(Credito, TheSimulatorTurnsTheAmountIntoACropAndHandsItBack) {
    for (const char *sql : {"DELETE FROM vorna_agr.cotacao_cultura", "DELETE FROM vorna_agr.cultura"})
        testdb::Exec(QString::fromUtf8(sql));
    testdb::Exec("INSERT INTO vorna_agr.cultura VALUES (1, 10, 'SOJA', 'SC', 58, 60), (2, 30, 'ALGODÃO', 'AR', 0, 0.5)");
    // The quote to use is the latest one not after today: 131.20, not the old 200 and not
    // tomorrow's 1. Dates relative to CURRENT_DATE keep this true on whatever day the test runs.
    testdb::Exec("INSERT INTO vorna_agr.cotacao_cultura VALUES (1, 1, DATE '2000-01-01', 200),"
                 " (2, 1, CURRENT_DATE, 131.20), (3, 2, CURRENT_DATE, 10), (4, 1, CURRENT_DATE + 1, 1)");
    struct Caso {
        const char *cultura, *valor, *quantidade, *unidade, *hectares, *quilos;
    };
    // For crop 10, 13120 / 131.20 = 100 units, 100 / 58 rounds to 2 hectares, and 100 x 60 = 6000
    // kg. Crop 30 has no yield, so its hectares are 0 while its 1234 units still weigh 617 kg. The
    // unknown crop 99 leaves all four results empty.
    const Caso casos[] = {{"10", "13.120,00", "100", "SC", "2", "6.000,000"},
                          {"30", "12.340,00", "1234", "AR", "0", "617,000"},
                          {"99", "100,00", "", "", "", ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cultura);
        auto *s = CreateForm<TF_Simulador_Credito>(nullptr);
        s->valor = data::Currency::FromUnits(5);
        s->FormShow(s);
        EXPECT_EQ(s->edtValor->Text(), "5,00");
        s->edtValor->SetText(QString::fromUtf8(c.valor));
        s->edtCultura->SetText(QString::fromLatin1(c.cultura));
        s->edtCulturaExit(s->edtCultura);
        EXPECT_EQ(s->edtQuantidade->Text(), QString::fromLatin1(c.quantidade));
        EXPECT_EQ(s->lblUnidade->Caption(), QString::fromLatin1(c.unidade));
        EXPECT_EQ(s->edtHectares->Text(), QString::fromLatin1(c.hectares));
        EXPECT_EQ(s->edtQuilos->Text(), QString::fromUtf8(c.quilos));
        s->Free();
    }
    // from the request dialog: a new request takes the simulator's amount
    bool okLigado = false;
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        // Serves two forms, one inside the other: the click on the simulator button below opens
        // the second form while the first call is still running, so the simulator is handled first
        // and returns early.
        dialogo = [&](TCustomForm *form) {
            if (auto *sim = dynamic_cast<TF_Simulador_Credito *>(form)) {
                okLigado = sim->B_OK->Enabled();
                // The request's 100 must arrive in the simulator. The 777,25 typed there then
                // replaces it in the request, and that is the amount saved.
                EXPECT_EQ(sim->edtValor->Text(), "100,00");
                sim->edtValor->SetText("777,25");
                Clica(sim->B_OK);
                return;
            }
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Solicitacao_Credito *>(form);
            if (!d) return;
            f->Q_Limite->FieldByName("VALOR_SOLICITADO").SetAsString("100");
            f->Q_Limite->FieldByName("CODIGO_SITUACAO").SetAsString("1");
            Clica(d->btnSimulador);
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        Clica(f->B_AdicionaLimite);
        dialogo = nullptr;
    });
    Confirma();
    EXPECT_TRUE(okLigado);
    EXPECT_EQ(Valor("SELECT valor_solicitado::text FROM vorna_fin.limite_solicitacao").toString(), "777.25");
}

// The end is the first instant after the last day, so 31 December gives midnight of 1 January of
// the next year, and a query can compare with "before" without losing the last second.
TEST(CreditoRegras, PeriodAndOrigins) {
    const credito::Periodo p = credito::PeriodoDe(QDate(2026, 12, 1), QDate(2026, 12, 31));
    EXPECT_EQ(p.inicio, QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    EXPECT_EQ(p.fim, QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    // The last pair stands for a code that is not in the table: it comes back as it is, not as an
    // empty text.
    const std::pair<const char *, const char *> origens[] = {
        {"MA", "Manual"},         {"TE", "Telemarketing"}, {"EN", "Entidade Novo"}, {"ES", "Entidade Solicitação"},
        {"PD", "Pedido Desktop"}, {"PW", "Pedido Web"},    {"FC", "Perfil Cliente"}, {"XX", "XX"}};
    for (const auto &[c, n] : origens)
        EXPECT_EQ(credito::DescricaoOrigem(QString::fromLatin1(c)), QString::fromUtf8(n)) << c;
}

} // namespace

namespace {

// Takes one document through its life: refused for the wrong registration type, added with its due
// date, delivered, and from then on locked against deletion.
TEST_F(Credito, DocumentsOfTheRegistrationTypeDueByTheirTermAndDelivered) {
    for (const char *sql : {"DELETE FROM vorna_fin.cliente_documentos", "DELETE FROM vorna_fin.tipo_cadastro_documento"})
        testdb::Exec(QString::fromUtf8(sql));
    // The client's registration type is 1, so document 1 with its term of 15 days fits, and
    // document 2, which belongs to type 2, must be refused.
    testdb::Exec("INSERT INTO vorna_fin.tipo_cadastro_documento VALUES (1, 1, 'CONTRATO SOCIAL', 15),"
                 " (2, 2, 'BALANÇO', 30)");
    auto adiciona = [&](TF_Entidade2_Cliente *f, const char *tipo) {
        bool gravou = false;
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Documento_Credito *>(form);
            if (!d) return;
            f->Q_Documentacao->FieldByName("ID_TIPO_CADASTRO_DOCUMENTO").SetAsString(QString::fromLatin1(tipo));
            // The code is set through the dataset, which does not count as leaving the box, so the
            // lookup on exit is run by hand before the save.
            d->dbeCodigoExit(d->dbeCodigo);
            gravou = Clica(d->B_Grava);
            if (!gravou) {
                d->Cancela();
                Fecha(d);
            }
        };
        Clica(f->B_AdicionaDocumento);
        dialogo = nullptr;
        return gravou;
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        dlg.ClearMessages();
        EXPECT_FALSE(adiciona(f, "2"));
        EXPECT_TRUE(dlg.Texts().contains("Este documento não pertence ao tipo de cadastro informado no cliente !"))
            << dlg.Texts().join(" | ").toStdString();
        EXPECT_TRUE(adiciona(f, "1")) << dlg.Texts().join(" | ").toStdString();
        ASSERT_EQ(f->Q_Documentacao->RecordCount(), 1);
        EXPECT_TRUE(f->B_RegistrarDocumento->Enabled());
        Clica(f->B_RegistrarDocumento);
        EXPECT_FALSE(f->B_RegistrarDocumento->Enabled());
        EXPECT_FALSE(f->B_ExcluiDocumento->Enabled());
        dlg.ClearMessages();
        // The delete button is already off, so the handler is called directly to show that it
        // refuses by itself and without asking first.
        f->DocumentoClick(2);
        EXPECT_EQ(dlg.Texts(), QStringList{"Documentação já foi entregue, não pode ser excluída!"});
    });
    Confirma();
    // Due date and term are compared in the database by its own date: delivery does not move the
    // due date, which stays 15 days after the day the document was added.
    const auto r = testdb::Rows(
        "SELECT data_vencimento::date = vorna.data_servidor()::date + 15, usuario, data_entrega IS NOT NULL"
        " FROM vorna_fin.cliente_documentos");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toString(), "t");
    EXPECT_EQ(r[0][1].toString(), "OPERADOR");
    EXPECT_EQ(r[0][2].toString(), "t");
    // the insert and the delivery's two columns
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIN.CLIENTE_DOCUMENTOS'"),
              3);
}

} // namespace
