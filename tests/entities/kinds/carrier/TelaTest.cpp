// The carrier screen opened on the entity the entity record holds open, as
// the user reaches it: the opener, a new row and its save with the kind link,
// a refused save, the card query, the insurance right, the lists' dialogs.
#include "TransportadoraFixture.h"

#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/carrier/U_Entidade2_Transportadora.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "support/FakeSoapServer.h"

#include <QTabWidget>

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;
using transportadorateste::TransportadoraFixture;

namespace {

// Keeps one entity form prepared on entity 9001 for the length of a test and drives every modal
// window from a single handler. Abre hands the carrier screen to the test's own function; any
// other form that opens meanwhile goes to `dialogo`. Tests therefore set `dialogo` and the
// database rows first, then call Abre, then read the tables.
class Tela : public TransportadoraFixture {
protected:
    // The entity row is changed before PreparaDetalhe is called, so the form is prepared on the
    // row as updated here. A test that changes the entity later has to call PreparaDetalhe again,
    // as the card holder test does.
    void SetUp() override {
        TransportadoraFixture::SetUp();
        // The phone set here is the one the new carrier test expects in the carrier's own row, and
        // country 1 goes with the plate mask it checks.
        testdb::Exec(
            "UPDATE vorna_ven.entidade SET fone = '(65) 3321-0000', id_pais = 1 WHERE id_entidade = 9001");
        entidade = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        entidade->PreparaDetalhe(9001, false);
        entidade->situacao = "A";
    }
    // Undoes SetUp in reverse: the form goes first, while what the base fixture set up is still
    // there.
    void TearDown() override {
        entidade->Free();
        TransportadoraFixture::TearDown();
    }
    // Opens the carrier screen through the kind's opener, lets `trabalha` act
    // as the user and closes it dropping what was not saved.
    void Abre(const std::function<void(TF_Entidade2_Transportadora *)> &trabalha) {
        // Runs for each modal form shown while Abre is active, nested ones included. A dialog
        // opened by a button inside `trabalha` comes back into this same handler before `trabalha`
        // has returned.
        dlg.OnModal = [&](TCustomForm *form) {
            auto *f = dynamic_cast<TF_Entidade2_Transportadora *>(form);
            // The cast tells the carrier screen from its dialogs. With no `dialogo` set, another
            // form is left alone and the handler just returns.
            if (!f) {
                if (dialogo) dialogo(form);
                return;
            }
            trabalha(f);
            // Covers only the carrier query. A grid row that a test leaves in insert has to be
            // cancelled by the test itself, as the apportionment and context menu tests do.
            if (basecomum::EmEdicao(f->QryTransportadora.get())) f->QryTransportadora->Cancel();
            Fecha(f);
        };
        // If the opener refuses, no carrier form reaches the handler and `trabalha` never runs;
        // the first test relies on this. The member `entidade` does not hide the namespace here,
        // because a name before `::` is looked up among namespaces and types only.
        entidade::AbreTela(entidade::TipoTransportadora);
        // The handler refers to `trabalha`, which is only guaranteed to live until this function
        // returns, so it must not stay installed.
        dlg.OnModal = nullptr;
    }
    // Commits what the screen left pending on the entity form's connection, for tests that then
    // read the carrier row back. It does nothing when no transaction is open, so calling it after
    // any Abre is harmless.
    void Confirma() {
        data::TDatabase *db = entidade->qryEntidade->Database();
        if (db->InTransaction()) db->Commit();
    }
    // Counts entity 9001's links to the kind whose code is 4, going through the code and not the
    // kind's id. A count is used and not a yes or no, so that a second save adding a duplicate
    // link would show as 2.
    int Vinculos() {
        return Conta("SELECT count(*) FROM vorna_ven.relacionamento_entidade r JOIN vorna_ven.tipo_entidade t"
                     " ON t.id_tipo_entidade = r.id_tipo_entidade WHERE r.id_entidade = 9001"
                     " AND t.codigo_tipo_entidade = 4");
    }
    // Created in SetUp and freed in TearDown; tests use it but must not free it.
    TF_Entidade2_Detalhe *entidade = nullptr;
    // Set by a test before Abre, usually with references to its own locals, which outlive the call
    // because Abre returns before the test ends. It is called once for each modal form that is not
    // the carrier screen.
    std::function<void(TCustomForm *)> dialogo;
    // Holds the modal hook, the messages shown so far and the answers given in advance. Messages
    // pile up over a test, so a check on what one click said needs ClearMessages before it.
    ScriptedDialogs dlg;
};

} // namespace

// Removes company 1, the current one, and expects the opener to stop with a message before any
// screen is shown.
TEST_F(Tela, WithoutTheCurrentCompanyTheScreenDoesNotOpen) {
    testdb::Exec("DELETE FROM vorna_fis.empresa WHERE codigo_empresa = 1");
    // Needed because expectations placed inside the function would pass unnoticed if it never ran;
    // the flag makes "not called" something the test can check.
    bool abriu = false;
    Abre([&](TF_Entidade2_Transportadora *) { abriu = true; });
    EXPECT_FALSE(abriu);
    // Stops the test here when there is no message, so that Last is not asked for one from an
    // empty list.
    ASSERT_FALSE(dlg.Messages().empty());
    EXPECT_EQ(dlg.Last().text, QString::fromUtf8("Empresa atual não cadastrada!"));
}

// Saves twice on purpose: the first save inserts the carrier and its link, the second changes the
// existing carrier and must leave the link count at 1.
TEST_F(Tela, NewCarrierIsSavedWithItsKindLinkOnce) {
    testdb::Exec("DELETE FROM vorna_ven.transportadora");
    // A precondition: only from zero does the later count of 1 prove that the save itself made the
    // link.
    ASSERT_EQ(Vinculos(), 0);
    Abre([&](TF_Entidade2_Transportadora *f) {
        EXPECT_EQ(f->Caption(), "Detalhes Transportadora");
        EXPECT_EQ(f->CNPJ_Empresa, "02457836000107");
        // Save is off while nothing has changed and comes on once the row is in editing with a
        // plate typed, as the second check on the button shows.
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_EQ(f->dbePlaca->EditMask(), "LLL 0A00"); // Brazil's plates
        // Comes before the field is written: the row has to be in editing to take a value.
        f->PoeEmEdicao();
        f->QryTransportadora->FieldByName("PLACA_VEICULO").SetAsString("QBA1C23");
        EXPECT_TRUE(f->B_Grava->Enabled());
        EXPECT_TRUE(Clica(f->B_Grava));
    });
    Confirma();
    // Only the plate was typed, so the name, document and phone found here were taken from the
    // entity, and NS and 1 were filled in by the screen. The row's key equals the entity's id,
    // 9001. In SQL, joining with `||` gives NULL if one part is NULL, so a match also proves that
    // none of the five columns was left empty.
    EXPECT_EQ(
        Valor("SELECT razao_social || '|' || cgc || '|' || telefone || '|' || tipo_transportador || '|' ||"
              " aceita_obs_subcontrato FROM vorna_ven.transportadora WHERE sequencial_transportadora = 9001")
            .toString(),
        "FRIGORIFICO ALFA LTDA|11.222.333/0001-81|(65) 3321-0000|NS|1");
    EXPECT_EQ(Vinculos(), 1);
    // The second opening finds the carrier already stored, so this save takes the update path.
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PoeEmEdicao();
        f->QryTransportadora->FieldByName("CAPACIDADE_CARGA").SetValue(27000);
        EXPECT_TRUE(Clica(f->B_Grava));
    });
    Confirma();
    // Still 1 after the second save: the link is added when missing and not once per save.
    EXPECT_EQ(Vinculos(), 1);
    EXPECT_EQ(
        Valor("SELECT capacidade_carga::int FROM vorna_ven.transportadora WHERE id_entidade = 9001").toInt(),
        27000);
}

// Turns on transport document issue without its series, so the save is refused, then checks both
// sides: the row stays in editing on the screen and the tables are as before.
TEST_F(Tela, RefusedSaveShowsItsMessageAndWritesNothing) {
    // Taken before the screen opens, so that a log row written at any point up to the refusal
    // would change the count.
    const int antes = Conta("SELECT count(*) FROM vorna.parametro_log");
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PageControl1->SetActivePage(f->tsConhecimento);
        f->chkGerarCte->SetChecked(true); // its handler puts the row into editing
        EXPECT_TRUE(basecomum::EmEdicao(f->QryTransportadora.get()));
        EXPECT_EQ(f->QryTransportadora->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsInteger(), 1);
        EXPECT_FALSE(Clica(f->B_Grava));
        EXPECT_EQ(dlg.Last().text,
                  QString::fromUtf8(
                      "ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!"));
        // The refusal does not throw away what the user entered. It is Abre that cancels the row
        // afterwards, on the way out.
        EXPECT_TRUE(basecomum::EmEdicao(f->QryTransportadora.get()));
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), antes);
    // COALESCE makes an empty column and a stored 0 count alike; both mean the option was not
    // turned on.
    EXPECT_EQ(Valor("SELECT COALESCE(gerar_conhecimento_transporte, 0) FROM vorna_ven.transportadora"
                    " WHERE sequencial_transportadora = 9001")
                  .toInt(),
              0);
}

// Entity 9001 is a legal person here, so freight letter is the only type the screen accepts.
TEST_F(Tela, SubcontractingTypeFollowsThePersonKind) {
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PageControl1->SetActivePage(f->tsFreteVenda);
        f->PoeEmEdicao();
        // Checking the box runs the handler that fills in the type and the payable title's data;
        // nothing below types those values.
        f->chkSubcontratado->SetChecked(true);
        // a legal person defaults to freight letter, with the configured title data
        EXPECT_EQ(f->QryTransportadora->FieldByName("TIPO_SUBCONTRATACAO").AsString(), "CF");
        EXPECT_EQ(f->rgTipoSubcontratacao->ItemIndex(), transportadora::CartaFrete);
        EXPECT_EQ(f->QryTransportadora->FieldByName("CODIGO_EMPENHO_PAGAR").AsString(), "2101");
        EXPECT_EQ(f->QryTransportadora->FieldByName("EMPRESA_LOCAL_PAGAR").AsString(), "1");
        EXPECT_EQ(f->QryTransportadora->FieldByName("CODIGO_ESPECIE").AsString(), "CF");
        // any other type goes back to freight letter with the message
        f->rgTipoSubcontratacao->SetItemIndex(transportadora::CiotAutomatico);
        // The index set just above is already undone when the call returns, so the correction
        // happens inside the change itself and not at save time.
        EXPECT_EQ(f->rgTipoSubcontratacao->ItemIndex(), transportadora::CartaFrete);
        // Looks through all the texts and not just the last, so the check does not depend on what
        // else was shown.
        EXPECT_TRUE(
            dlg.Texts().contains(QString::fromUtf8("Para Transportadora do tipo Juridica só é permitido "
                                                   "selecionar o Tipo Subcontratação - Carta Frete.")));
        // The card group stays hidden under freight letter.
        EXPECT_FALSE(f->gbCartao->Visible());
        EXPECT_TRUE(Clica(f->B_Grava));
    });
    Confirma();
    // The title kind is shown by its code and stored by its id: CODIGO_ESPECIE read CF on the
    // screen, while especie_titulo_pagar holds 2. The leading CF is the subcontracting type, a
    // separate column that happens to use the same letters.
    EXPECT_EQ(Valor("SELECT tipo_subcontratacao || '|' || especie_titulo_pagar || '|' || codigo_empenho_pagar"
                    " FROM vorna_ven.transportadora WHERE sequencial_transportadora = 9001")
                  .toString(),
              "CF|2|2101");
}

// Runs the card query against a local server with a prepared answer, then tries to add a policy as
// a user without the right.
TEST_F(Tela, CardQueryStoresTheStatusAndInsuranceNeedsTheRight) {
    fake::FakeSoapServer server;
    server.Start();
    // The answer is set before the screen opens, so it is ready when the query button sends its
    // request.
    server.AnswerFixture("pamcard/findcard.answer.xml");
    // The address stored is that of the server started above, which is why Start comes before this
    // insert.
    testdb::Exec(
        "INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url) VALUES (40, 'PAMCARD', $1)",
        {server.Url("/ws").toString()});
    // Ties the FINDCARD resource to the integration inserted above through its id, 40.
    testdb::Exec(
        "INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso)"
        " VALUES (41, 40, 'FINDCARD')");
    testdb::Exec("UPDATE vorna_ven.transportadora SET numero_cartao = '6036 1234 5678 9012'"
                 " WHERE sequencial_transportadora = 9001");
    // Removes the link so that the count of 1 at the end can only come from the save made by the
    // card query.
    testdb::Exec(
        "DELETE FROM vorna_ven.relacionamento_entidade WHERE id_entidade = 9001 AND id_tipo_entidade IN"
        " (SELECT id_tipo_entidade FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 4)");
    Abre([&](TF_Entidade2_Transportadora *f) {
        EXPECT_TRUE(Clica(f->B_Consultar));
        EXPECT_EQ(dlg.Last().text, QString::fromUtf8("Cartão localizado"));
        // The status is already saved when the click returns: the row is not left in editing, so
        // the cancel in Abre has nothing of it to drop.
        EXPECT_FALSE(basecomum::EmEdicao(f->QryTransportadora.get()));

        // the fixture's user has no insurance right
        f->PageControl1->SetActivePage(f->tsConhecimento);
        f->chkGerarCte->SetChecked(true);
        // Drops the card query's message; without this the check below could be met by a message
        // that was already there.
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_IncluiSeguro));
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(dlg.Last().text,
                  QString::fromUtf8("Atenção! Usuário sem permissão para editar dados do seguro!"));
    });
    // Only the start of the status is compared; what follows the dash is left open.
    EXPECT_TRUE(Valor("SELECT status FROM vorna_ven.transportadora WHERE sequencial_transportadora = 9001")
                    .toString()
                    .startsWith("ATIVO - "));
    EXPECT_EQ(Vinculos(), 1); // saved through the carrier's save, link included
    // One query leaves exactly one integration log row.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_mat.integracao_log"), 1);
}

// The certificate is entered in a dialog over the carrier screen, and its row must survive
// although the carrier itself is never saved.
TEST_F(Tela, CertificateDialogStartsThirtyDaysAheadAndIsWrittenAtOnce) {
    QDate validade;
    dialogo = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Entidade2_Transportadora_CND *>(form);
        // A failed ASSERT inside a lambda leaves only the lambda, not the test. The dialog is then
        // not filled in, and the checks after Abre fail as well.
        ASSERT_TRUE(d);
        data::TQuery *q = d->MainTable;
        // Read before anything is typed, so it holds the date the dialog proposed.
        validade = q->FieldByName("DATA_VALIDADE").AsDateTime().date();
        q->FieldByName("NUMERO").SetAsString("CND-1");
        q->FieldByName("PROTOCOLO").SetAsString("P-1");
        Clica(d->B_Grava);
    };
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PageControl1->SetActivePage(f->tsConhecimento);
        f->pcConhecimento->SetActivePage(f->tsCND);
        EXPECT_TRUE(Clica(f->B_IncluiCND));
    });
    // Compared with the server's date and not the local clock, since the two may differ. A server
    // date of 10 March, for example, must give 9 April.
    EXPECT_EQ(validade, DataServidor().date().addDays(30));
    // Read without calling Confirma, which is what shows that the dialog's save does not wait for
    // the carrier's.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.transportadora_cnd WHERE sequencial_transportadora = 9001"
                    " AND numero = 'CND-1'"),
              1);
}

// Types a code into each edit, leaves it, and checks the description column and the message. One
// screen serves all the cases, so each pass has to put back what the next one needs.
TEST_F(Tela, CodedEditsDescribeTheirCodeOrWarn) {
    Abre([&](TF_Entidade2_Transportadora *f) {
        // One edit and one code. `descricao` names the column that receives the text, `esperada`
        // is that text, and a null `aviso` means that leaving the edit must show no message at
        // all.
        struct Caso {
            const char *nome;
            TDBEdit *edit;
            const char *codigo;
            const char *descricao; // column
            const char *esperada;  // its text after leaving
            const char *aviso;     // nullptr: none
        };
        // The reactions differ by edit. An unknown calculation method, 99, just empties the
        // description, while an unknown company, 77, also warns. Category 6 and an empty category
        // both give <Nenhuma>, but only 6 warns. Codes 31 and 32 show that an e-mail template must
        // belong to the right process.
        const Caso casos[] = {
            {"método de compra", f->dbeMetodoCompra, "10", "DESCRICAO_CALCULO_FRETE_COMPRA", "POR KG",
             nullptr},
            {"método desconhecido", f->dbeMetodoCompra, "99", "DESCRICAO_CALCULO_FRETE_COMPRA", "", nullptr},
            {"empresa local", f->dbeEmpresaLocal, "3", "DESCRICAO_LOCAL_PAGAR", "FRIGORIFICO FILIAL",
             nullptr},
            {"empresa local desconhecida", f->dbeEmpresaLocal, "77", "DESCRICAO_LOCAL_PAGAR", "",
             "ATENÇÃO! Empresa Local não localizada, por favor verifique!"},
            {"espécie do título", f->dbeEspecieTitulo, "CIOT", "DESCRICAO_ESPECIE_TITULO", "CIOT", nullptr},
            {"empenho que não paga", f->dbeEmpenho, "1101", "DESCRICAO_EMPENHO", "",
             "ATENÇÃO! Conta Contábil não localizada, por favor verifique!"},
            {"modelo de e-mail de outro processo", f->dbeAutoTexto, "32", "DESCRICAO_AUTO_TEXTO", "",
             "ATENÇÃO! Auto Texto não localizado. Por favor verifique."},
            {"modelo de e-mail", f->dbeAutoTexto, "31", "DESCRICAO_AUTO_TEXTO", "AVISO TRANSPORTADORA",
             nullptr},
            {"categoria sem MDF-e", f->dbeCategoria, "6", "DESCRICAO_CATEGORIA_PEDIDO", "<Nenhuma>",
             "Categoria inválida ou não cadastrada."},
            {"categoria vazia", f->dbeCategoria, "", "DESCRICAO_CATEGORIA_PEDIDO", "<Nenhuma>", nullptr},
            {"categoria do MDF-e", f->dbeCategoria, "5", "DESCRICAO_CATEGORIA_PEDIDO", "VENDA COM MDFE",
             nullptr},
        };
        // the template edit is writable only while the e-mail box is checked
        f->PoeEmEdicao();
        f->QryTransportadora->FieldByName("ENVIAR_EMAIL_TRANSPORTADORA").SetValue(1);
        // The field was written directly and not through the check box, so the rule that unlocks
        // the template edit is applied by hand.
        f->AplicaEmail();
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // Repeated on each pass so that writing the field does not depend on the state the
            // previous case left.
            f->PoeEmEdicao();
            // The edit itself tells which field it is bound to, so the table needs to name only
            // the description column.
            f->QryTransportadora->FieldByName(c.edit->DataField()).SetAsString(QString::fromUtf8(c.codigo));
            dlg.ClearMessages();
            // Calls the exit handler itself through the dispatcher, so the check runs without real
            // focus having to move.
            Dispatcher::Run(f, [&] { c.edit->OnExit(c.edit); });
            EXPECT_EQ(f->QryTransportadora->FieldByName(QLatin1String(c.descricao)).AsString(),
                      QString::fromUtf8(c.esperada));
            if (c.aviso) {
                ASSERT_FALSE(dlg.Messages().empty());
                EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.aviso));
                // the focus stays on the refused edit: leaving it again would warn again
                f->QryTransportadora->FieldByName(c.edit->DataField()).Clear();
            } else {
                // Proves silence for valid codes too: a right description that came with a warning
                // would still fail.
                EXPECT_TRUE(dlg.Messages().empty());
            }
        }
    });
}

// The counterpart of the refusal in the card query test: with the right granted, the policy dialog
// opens, proposes its dates and saves under the user's name.
TEST_F(Tela, PolicyDialogStartsOnTheServerDateAndIsWrittenWithItsUser) {
    // Must be done before the screen opens, since PermiteSeguro is already expected to be true
    // when the test's function starts.
    testdb::Exec(
        "UPDATE vorna_rh.funcionario SET permite_alterar_dados_seguro = 1 WHERE username = 'OPERADOR'");
    QDate contrato, validade;
    dialogo = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Entidade2_Transportadora_Seguro *>(form);
        ASSERT_TRUE(d);
        data::TQuery *q = d->MainTable;
        // Both dates are read before any field is written, so they are the dialog's own proposals.
        contrato = q->FieldByName("DATA_CONTRATO").AsDateTime().date();
        validade = q->FieldByName("DATA_VALIDADE").AsDateTime().date();
        q->FieldByName("ID_SEGURADORA").SetValue(7);
        // Writing the field does not leave the edit, so its exit handler is run here. No line of
        // the test types the insurer's name, yet the stored row is expected to hold it.
        Dispatcher::Run(d, [d] { d->dbeSeguradoraExit(d->dbeSeguradora); });
        q->FieldByName("NUMERO_APOLICE").SetAsString("AP-9");
        // The proposed validity equals the contract date; a year is added so that the policy
        // covers a period.
        q->FieldByName("DATA_VALIDADE").SetValue(contrato.addYears(1));
        Clica(d->B_Grava);
    };
    Abre([&](TF_Entidade2_Transportadora *f) {
        EXPECT_TRUE(f->PermiteSeguro);
        f->PageControl1->SetActivePage(f->tsConhecimento);
        f->chkGerarCte->SetChecked(true);
        // Adding a policy posts the carrier row first. With document issue on, that post is
        // refused unless the series is filled in, as the refused save test shows, so the row is
        // completed before the click.
        f->QryTransportadora->FieldByName("SERIE_TRANSPORTE").SetAsString("1");
        f->QryTransportadora->FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString("01");
        f->pcConhecimento->SetActivePage(f->tsSeguro);
        EXPECT_TRUE(Clica(f->B_IncluiSeguro));
        // the carrier row was posted (its checks ran) and is being edited again
        EXPECT_TRUE(basecomum::EmEdicao(f->QryTransportadora.get()));
    });
    // `contrato` and `validade` were copied out by the dialog's handler, because the form is no
    // longer at hand here.
    EXPECT_EQ(contrato, DataServidor().date());
    EXPECT_EQ(validade, contrato);
    // The user name is compared in upper case, so the way it is stored does not matter. The text
    // comes from the saved row, with no Confirma before it.
    EXPECT_EQ(Valor("SELECT nome_seguradora || '|' || numero_apolice || '|' || upper(usuario_criacao) FROM"
                    " vorna_ven.transportadora_seguro WHERE sequencial_transportadora = 9001")
                  .toString(),
              "SEGURADORA CARGA|AP-9|OPERADOR");
}

// Covers the rule of one row per company, and the two outcomes of a delete: with an MDF-e series
// the row stays without its CT-e series, without one the row is removed.
TEST_F(Tela, SeriesDialogRefusesACompanyTheCarrierHasAndDeletesKeepTheOtherSeries) {
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
        " codigo_empresa, serie_transporte, serie_mdfe) VALUES (1, 9001, 1, '1', '7')");
    // The row above was inserted with key 1 by hand, bypassing the sequence. After setval to 10
    // the next value drawn is 11, so a new row cannot collide with it.
    testdb::Exec("SELECT setval('vorna_ven.sq_transportadora_cte', 10)");
    QStringList recusas;
    // Read by the dialog handler through a reference: the first opening tries company 1, and the
    // change to 3 before the second click makes that one succeed.
    int empresa = 1;
    dialogo = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Entidade2_Transportadora_Serie *>(form);
        ASSERT_TRUE(d);
        data::TQuery *q = d->MainTable;
        q->FieldByName("CODIGO_EMPRESA").SetValue(empresa);
        q->FieldByName("SERIE_TRANSPORTE").SetAsString("9");
        // Keeps the text of refused saves only, so the list also tells how many there were.
        if (!Clica(d->B_Grava)) recusas << dlg.Last().text;
    };
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PageControl1->SetActivePage(f->tsConhecimento);
        f->chkGerarCte->SetChecked(true);
        f->QryTransportadora->FieldByName("SERIE_TRANSPORTE").SetAsString("1");
        f->QryTransportadora->FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString("01");
        Clica(f->B_IncluiSerie);
        empresa = 3;
        Clica(f->B_IncluiSerie);
        // Company 1 from the insert plus the new company 3; the refused attempt added nothing.
        EXPECT_EQ(f->qryTransportadora_Serie->RecordCount(), 2);
        // the company 1 row keeps its MDF-e series: only its CT-e series go
        ASSERT_TRUE(f->qryTransportadora_Serie->Locate("CODIGO_EMPRESA", 1, false, false));
        // The answer is given in advance because the question is asked while the click below is
        // still running.
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiSerie);
        EXPECT_TRUE(
            dlg.Last().text.startsWith(QString::fromUtf8("Atenção as Séries da empresa 1 serão apenas")));
        // the company 3 row has no MDF-e series: it goes
        ASSERT_TRUE(f->qryTransportadora_Serie->Locate("CODIGO_EMPRESA", 3, false, false));
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiSerie);
    });
    // Exactly one entry: company 1 was refused and company 3 was not.
    EXPECT_EQ(recusas, QStringList{QString::fromUtf8("Empresa já configurada para esta transportadora!")});
    // The dash stands for a NULL CT-e series. Company 1 keeps its row with MDF-e series 7, and
    // company 3 no longer appears.
    EXPECT_EQ(testdb::Rows("SELECT codigo_empresa::int, COALESCE(serie_transporte, '-'), serie_mdfe FROM"
                           " vorna_ven.transportadora_cte WHERE sequencial_transportadora = 9001"),
              (QList<QVariantList>{{"1", "-", "7"}}));
}

namespace {
// Chooses the lookup's row whose first column holds `codigo`.
void Escolhe(TCustomForm *form, const QVariant &codigo) {
    // Stops if the form that opened is not the shared lookup. The tests using this helper derive
    // from TelaComPesquisa, which makes sure that form exists.
    ASSERT_EQ(form, F_PesquisaGlobal5);
    data::TQuery *q = F_PesquisaGlobal5->Query.get();
    // Moves the lookup to the wanted row by its first column, whatever that column is called, so
    // one helper serves every lookup. It must come before the form is accepted, since the current
    // row is the one taken.
    ASSERT_TRUE(q->Locate(q->Fields(0)->FieldName(), codigo));
    form->SetModalResult(mrOk);
}
// A user switching a page control's tab (the screen's OnChange runs).
void TrocaAba(TPageControl *pc, TTabSheet *aba) {
    // Goes to the Qt tab widget underneath, as a click would. Qt signals a change only when the
    // current tab really changes, so asking for the tab already shown runs nothing.
    static_cast<QTabWidget *>(pc->Widget())->setCurrentWidget(aba->Widget());
}
// Sends one key, with no shift keys, straight to the grid's key handler. The function works on its
// own copy of the key, so callers can pass constants.
Word Tecla(TDBGrid *g, Word k) {
    Dispatcher::Run(g, [&] { g->OnKeyDown(g, k, TShiftState()); });
    return k;
}
} // namespace

// For tests in which F3 or a lookup button opens the shared search form. That form is a global, so
// the fixture creates it only when there is none and frees only the one it created.
class TelaComPesquisa : public Tela {
protected:
    void SetUp() override {
        Tela::SetUp();
        // Has to be recorded before the form is created; afterwards the pointer is no longer null
        // and ownership could not be told.
        criou_ = F_PesquisaGlobal5 == nullptr;
        if (criou_) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    }
    void TearDown() override {
        // Also sets the global back to null, so the next test sees that there is no form and
        // creates its own.
        if (criou_) FreeAndNil(F_PesquisaGlobal5);
        Tela::TearDown();
    }
    // True when this fixture created the lookup form and so must free it.
    bool criou_ = false;
};

// Switching between the card's two tabs applies the holder rule: a natural
// person is the holder (name, RG and CPF copied from the entity, locked), a
// legal person types them; outside editing nothing is copied.
TEST_F(Tela, CardHolderFollowsThePersonKindOnEachTabChange) {
    // `habilitados` is an expected result, not an input. For F in editing, the CPF expected is the
    // entity's document just as stored, 11.222.333/0001-81, because only the kind is changed by
    // the test. For F while browsing the edits are locked as well, but the columns stay empty.
    struct Caso {
        const char *tipo;
        bool editando, habilitados;
        const char *nome, *rg, *cpf; // after the switch
    } const casos[] = {
        {"J", true, true, "HOLDER TYPED", "RG TYPED", "CPF TYPED"},
        {"F", true, false, "FRIGORIFICO ALFA LTDA", "11.111.111-1", "11.222.333/0001-81"},
        {"F", false, false, "", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + (c.editando ? " editing" : " browsing"));
        testdb::Exec("UPDATE vorna_ven.entidade SET tipo_entidade = $1, numero_rg = '11.111.111-1'"
                     " WHERE id_entidade = 9001",
                     {QString::fromLatin1(c.tipo)});
        // Empties the stored holder, so that the browsing case can expect empty texts and no case
        // sees data from another.
        testdb::Exec("UPDATE vorna_ven.transportadora SET portador_nome = NULL, portador_rg = NULL,"
                     " portador_cpf = NULL WHERE sequencial_transportadora = 9001");
        // SetUp prepared the form before the kind and RG were changed, so it is prepared again to
        // take up this case's values.
        entidade->PreparaDetalhe(9001, false);
        Abre([&](TF_Entidade2_Transportadora *f) {
            EXPECT_EQ(f->pcCartao->Parent(), f->gbCartao);
            EXPECT_EQ(f->dbePortadorNome->Parent(), f->tsPortador);
            EXPECT_EQ(f->dbeNumeroCartao->Parent(), f->tsDadosCartao);
            if (c.editando) {
                f->PoeEmEdicao();
                f->QryTransportadora->FieldByName("PORTADOR_NOME").SetAsString("HOLDER TYPED");
                f->QryTransportadora->FieldByName("PORTADOR_RG").SetAsString("RG TYPED");
                f->QryTransportadora->FieldByName("PORTADOR_CPF").SetAsString("CPF TYPED");
                // For a natural person the typed values are removed again, so a name, RG and CPF
                // found after the switch can only have been copied from the entity.
                if (QString::fromLatin1(c.tipo) == "F") {
                    for (const char *campo : {"PORTADOR_NOME", "PORTADOR_RG", "PORTADOR_CPF"})
                        f->QryTransportadora->FieldByName(QLatin1String(campo)).Clear();
                }
            }
            // The switch is what applies the rule; the checks below are on what it did.
            TrocaAba(f->pcCartao, f->tsPortador);
            for (TDBEdit *e : {f->dbePortadorNome, f->dbePortadorRG, f->dbePortadorCPF})
                EXPECT_EQ(e->Enabled(), c.habilitados) << e->Name().toStdString();
            EXPECT_EQ(f->QryTransportadora->FieldByName("PORTADOR_NOME").AsString(), QString::fromUtf8(c.nome));
            EXPECT_EQ(f->QryTransportadora->FieldByName("PORTADOR_RG").AsString(), QString::fromUtf8(c.rg));
            EXPECT_EQ(f->QryTransportadora->FieldByName("PORTADOR_CPF").AsString(), QString::fromUtf8(c.cpf));
            // and back again: the rule runs on every switch
            TrocaAba(f->pcCartao, f->tsDadosCartao);
            EXPECT_EQ(f->dbePortadorNome->Enabled(), c.habilitados);
        });
    }
}

// The apportionment grid: a key starts a row, F3 on a title-kind column
// looks the kind up and takes its code, leaving the second kind's column
// posts the row, which is written at once; a refusal selects its column.
TEST_F(TelaComPesquisa, ApportionmentGridStartsLooksUpAndPostsItsRow) {
    // Read by the handler when the lookup opens, so it must be set before each F3.
    QVariant escolha;
    dialogo = [&](TCustomForm *form) { Escolhe(form, escolha); };
    Abre([&](TF_Entidade2_Transportadora *f) {
        data::TQuery *q = f->Q_Rateio_Frete_Compra.get();
        ASSERT_TRUE(q->IsEmpty());
        // On an empty grid this key is enough to start a row in insert, with the whole 100 percent
        // on the first share.
        Tecla(f->grdRateio, 'A');
        ASSERT_EQ(q->State(), data::TDataSetState::dsInsert);
        EXPECT_EQ(q->FieldByName("PERCENTUAL1").AsInteger(), 100);
        q->FieldByName("CODIGO_EMPRESA").SetValue(1);
        // Splits the initial 100 into 60 and 40. Both shares are written by the test; only the
        // title kinds come from the lookup.
        q->FieldByName("PERCENTUAL1").SetValue(60);
        q->FieldByName("PERCENTUAL2").SetValue(40);
        // Column 2 holds the first title kind, column 3 the second share and column 4 the second
        // kind.
        f->grdRateio->SetSelectedIndex(2);
        escolha = 2;
        Tecla(f->grdRateio, VK_F3);
        EXPECT_EQ(q->FieldByName("ESPECIE1").AsInteger(), 2);
        EXPECT_EQ(q->FieldByName("CODIGO_ESPECIE1").AsString(), "CF");
        EXPECT_EQ(f->grdRateio->SelectedIndex(), 3); // on to the second share
        f->grdRateio->SetSelectedIndex(4);
        escolha = 3;
        Tecla(f->grdRateio, VK_F3);
        // No Post is called in the test: taking the second kind with F3 moves on from the last
        // column, and that posts the row.
        EXPECT_EQ(q->State(), data::TDataSetState::dsBrowse);
        // Each share is joined to its kind, so 60 on kind 2 and 40 on kind 3 cannot be swapped
        // unnoticed. The row is read while the screen is still open.
        EXPECT_EQ(Valor("SELECT percentual1::int || '/' || especie1 || '+' || percentual2::int || '/' || especie2 FROM"
                        " vorna_ven.rateio_valor_frete_compra WHERE sequencial_transportadora = 9001")
                      .toString(),
                  "60/2+40/3");

        // a row without its company: leaving the last column is refused there
        Clica(f->B_AdicionaRateio);
        f->grdRateio->SetSelectedIndex(4);
        dlg.ClearMessages();
        Dispatcher::Run(f, [&] { f->grdRateio->SetSelectedIndex(0); }); // leaves the second kind's column
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(dlg.Last().text, QString::fromUtf8("É necessário informar a empresa !"));
        EXPECT_EQ(f->grdRateio->SelectedIndex(), 0);
        // The refused row stays in insert, so the user can still supply the company.
        EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
        // Abre cancels only the carrier query, so this grid's pending row is dropped here.
        q->Cancel();
    });
    // Only the first row was stored; the refused one left nothing behind.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.rateio_valor_frete_compra"), 1);
}

// The sales grid: the status line names what F3 looks up in each column;
// F3 fills a code and its description; leaving a column with a typed code
// refreshes its description.
TEST_F(TelaComPesquisa, SalesGridStatusLineLookupsAndDescriptions) {
    // Set before each F3, as the handler picks whatever value it holds at that moment.
    QVariant escolha;
    dialogo = [&](TCustomForm *form) { Escolhe(form, escolha); };
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PageControl1->SetActivePage(f->tsFreteVenda);
        EXPECT_EQ(f->pcFreteVenda->ActivePage(), f->tsFrete);
        EXPECT_EQ(f->grdFreteVenda->SelectedIndex(), 0);
        EXPECT_EQ(f->sbFreteVenda->SimpleText(), "F3 - Pesquisa Empresa ");
        data::TQuery *q = f->Q_Transportadora_Frete_Venda.get();
        EXPECT_TRUE(q->IsEmpty()); // showing the tab starts no row
        escolha = 3;
        // F3 on the empty grid both starts the row and fills in company 3, so no row has to be
        // added first.
        Tecla(f->grdFreteVenda, VK_F3);
        ASSERT_TRUE(basecomum::EmEdicao(q));
        EXPECT_EQ(q->FieldByName("NOME_EMPRESA").AsString(), "FRIGORIFICO FILIAL");
        // Pairs a column with its expected status text. Columns 1 and 3 have nothing to look up,
        // and their text is a single space and not an empty string.
        const std::pair<int, const char *> status[] = {
            {1, " "}, {2, "F3 - Pesquisa Método Cálculo "}, {3, " "}, {4, "F3 - Pesquisa Método Cálculo "}};
        for (const auto &[coluna, texto] : status) {
            f->grdFreteVenda->SetSelectedIndex(coluna);
            EXPECT_EQ(f->sbFreteVenda->SimpleText(), QString::fromUtf8(texto)) << coluna;
        }
        f->grdFreteVenda->SetSelectedIndex(2);
        escolha = 10;
        Tecla(f->grdFreteVenda, VK_F3);
        EXPECT_EQ(q->FieldByName("DESCRICAO_CALCULO_FRETE").AsString(), "POR KG");
        f->grdFreteVenda->SetSelectedIndex(4);
        // Typed and not looked up: the description for 11 appears only once the selection moves on
        // from column 4 to column 5.
        q->FieldByName("ID_CALCULO_TRANSBORDO").SetValue(11);
        f->grdFreteVenda->SetSelectedIndex(5);
        EXPECT_EQ(q->FieldByName("DESCRICAO_CALCULO_TRANSBORDO").AsString(), "POR VIAGEM");
        // This test posts the row itself; closing through Abre would not do it.
        q->Post();
    });
    EXPECT_EQ(Valor("SELECT codigo_empresa || '|' || id_calculo_frete || '|' || id_calculo_transbordo FROM"
                    " vorna_ven.transportadora_frete_venda WHERE sequencial_transportadora = 9001")
                  .toString(),
              "3|10|11");
}

// Each list's context menu runs its buttons, and only while they are
// enabled; a double click changes the selected row the same way.
TEST_F(Tela, ContextMenusRunTheirButtonsOnlyWhileEnabled) {
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
        " codigo_empresa, serie_transporte) VALUES (1, 9001, 1, '1')");
    // Counts how often the series dialog opened; the handler closes it at once, so each opening
    // adds exactly one.
    int series = 0;
    dialogo = [&](TCustomForm *form) {
        if (dynamic_cast<TF_Entidade2_Transportadora_Serie *>(form)) ++series;
        Fecha(form);
    };
    Abre([&](TF_Entidade2_Transportadora *f) {
        struct Caso {
            TPopupMenu *menu;
            QStringList itens;
        } const menus[] = {
            {f->pmRateio, {"&Adiciona", "&Exclui"}},
            {f->pmFreteVenda, {"&Adiciona", "&Modifica", "&Exclui"}},
            {f->pmSerie, {"&Adiciona", "&Modifica", "&Exclui"}},
            {f->pmSeguro, {"&Adiciona", "&Modifica", "&Exclui"}},
            {f->pmCND, {"&Adiciona", "&Modifica", "&Exclui"}},
            {f->pmSerieMdfe, {"&Adiciona", "&Exclui"}},
        };
        for (const Caso &c : menus) {
            // The captions are collected in order and compared as one list, so a missing, extra or
            // misplaced item fails. The apportionment and MDF-e series menus have no "&Modifica".
            QStringList itens;
            for (int i = 0; i < c.menu->Items()->Count(); ++i) itens << c.menu->Items()->Items(i)->Caption();
            EXPECT_EQ(itens, c.itens) << c.menu->Name().toStdString();
        }
        EXPECT_EQ(f->grdSerie->PopupMenu, f->pmSerie);
        // CT-e off: the series buttons are disabled, their items and the double click do nothing
        f->PageControl1->SetActivePage(f->tsConhecimento);
        // The point of the next two actions is that the button is disabled, so the test stops if
        // it is not.
        ASSERT_FALSE(f->B_AlteraSerie->Enabled());
        Dispatcher::Run(f, [&] { f->pmSerie->Items()->Items(1)->Click(); });
        Dispatcher::Run(f, [&] { f->grdSerie->OnDblClick(f->grdSerie); });
        EXPECT_EQ(series, 0);
        f->chkGerarCte->SetChecked(true);
        // The series and the tax situation are filled in before the dialog is asked for, as in the
        // other tests that open a dialog with CT-e issue on.
        f->QryTransportadora->FieldByName("SERIE_TRANSPORTE").SetAsString("1");
        f->QryTransportadora->FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString("01");
        Dispatcher::Run(f, [&] { f->pmSerie->Items()->Items(1)->Click(); });
        Dispatcher::Run(f, [&] { f->grdSerie->OnDblClick(f->grdSerie); });
        // One opening from the menu item and one from the double click; the two earlier attempts
        // added none.
        EXPECT_EQ(series, 2);
        // the apportionment's "&Adiciona" item appends a row
        Dispatcher::Run(f, [&] { f->pmRateio->Items()->Items(0)->Click(); });
        EXPECT_EQ(f->Q_Rateio_Frete_Compra->State(), data::TDataSetState::dsInsert);
        // The appended row is only needed for the state check and is dropped before the screen
        // closes.
        f->Q_Rateio_Frete_Compra->Cancel();
    });
}

// Every coded edit has its lookup button, which looks up as F3 does; the
// buttons follow their group's rule.
TEST_F(TelaComPesquisa, LookupButtonsBesideCodedEditsFollowTheirRules) {
    // The handler picks 10 in whatever lookup opens; the test clicks only the purchase method's
    // button, where 10 is POR KG.
    dialogo = [&](TCustomForm *form) { Escolhe(form, 10); };
    Abre([&](TF_Entidade2_Transportadora *f) {
        for (TDBEdit *e : {f->dbeMetodoCompra, f->dbeCategoriaEntrada, f->dbeNaturezaDE, f->dbeNaturezaFE,
                           f->dbeSituacaoPisCofins, f->dbeEmpresaLocal, f->dbeEspecieTitulo, f->dbeEmpenho,
                           f->dbeAutoTexto, f->dbeCategoria, f->dbeBanco}) {
            // Found through its edit, so a coded edit without a lookup button fails here under the
            // edit's name.
            TSpeedButton *b = f->BotaoPesquisa(e);
            ASSERT_TRUE(b) << e->Name().toStdString();
            EXPECT_EQ(b->Parent(), e->Parent());
            // The button starts one pixel after the edit's right side: an edit at 100 with width
            // 50 has its button at 151.
            EXPECT_EQ(b->Left(), e->Left() + e->Width() + 1) << e->Name().toStdString();
        }
        // the CTRC rule: off, the three purchase lookups are disabled
        EXPECT_FALSE(f->BotaoPesquisa(f->dbeCategoriaEntrada)->Enabled());
        EXPECT_FALSE(f->BotaoPesquisa(f->dbeNaturezaFE)->Enabled());
        // The purchase method is not part of the CTRC group, so its button stays enabled while the
        // others are off.
        EXPECT_TRUE(f->BotaoPesquisa(f->dbeMetodoCompra)->Enabled());
        // the e-mail rule: off, the template lookup is disabled
        EXPECT_FALSE(f->BotaoPesquisa(f->dbeAutoTexto)->Enabled());
        EXPECT_TRUE(Clica(f->BotaoPesquisa(f->dbeMetodoCompra)));
        // The test never calls PoeEmEdicao: choosing from the lookup puts the row into editing by
        // itself.
        EXPECT_TRUE(basecomum::EmEdicao(f->QryTransportadora.get()));
        EXPECT_EQ(f->QryTransportadora->FieldByName("ID_CALCULO_FRETE_COMPRA").AsInteger(), 10);
        EXPECT_EQ(f->QryTransportadora->FieldByName("DESCRICAO_CALCULO_FRETE_COMPRA").AsString(), "POR KG");
    });
}

// The series dialog: its company lookup fills code and name; a MDF-e series
// is shown right-aligned.
TEST_F(TelaComPesquisa, SeriesDialogLooksTheCompanyUpAndAlignsTheMdfeSeries) {
    // Gives the carrier a row to change; its MDF-e series is the edit whose alignment is checked.
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
        " codigo_empresa, serie_transporte, serie_mdfe) VALUES (1, 9001, 1, '1', '7')");
    QString razao;
    // Starts on the opposite of the expected value, so the final check cannot pass unless the
    // dialog was really reached.
    TAlignment alinhada = taLeftJustify;
    dialogo = [&](TCustomForm *form) {
        // The same handler serves two nested forms: the series dialog, and the company lookup its
        // button opens. The lookup is dealt with first, because the cast below would fail on it.
        if (form == F_PesquisaGlobal5) return Escolhe(form, 3);
        auto *d = dynamic_cast<TF_Entidade2_Transportadora_Serie *>(form);
        ASSERT_TRUE(d);
        alinhada = d->dbeSerieMdfe->Alignment();
        EXPECT_TRUE(Clica(d->sbEmpresa));
        razao = d->MainTable->FieldByName("RAZAO_SOCIAL").AsString();
        EXPECT_EQ(d->MainTable->FieldByName("CODIGO_EMPRESA").AsInteger(), 3);
        // Gives up the change to company 3 before closing, as only the lookup is under test.
        d->MainTable->Cancel();
        Fecha(form);
    };
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PageControl1->SetActivePage(f->tsConhecimento);
        f->chkGerarCte->SetChecked(true);
        f->QryTransportadora->FieldByName("SERIE_TRANSPORTE").SetAsString("1");
        f->QryTransportadora->FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString("01");
        Clica(f->B_AlteraSerie);
    });
    EXPECT_EQ(alinhada, taRightJustify);
    EXPECT_EQ(razao, "FRIGORIFICO FILIAL");
}

// A saved carrier opened and its document tabs looked at: the tabs' check box
// handlers find the row as the boxes say, so nothing is to be saved.
TEST_F(Tela, LookingAtTheDocumentTabsOfASavedCarrierChangesNothing) {
    // The fixture's carrier is removed so that the one examined was saved by the screen itself and
    // holds the values its own save writes.
    testdb::Exec("DELETE FROM vorna_ven.transportadora");
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PoeEmEdicao();
        f->QryTransportadora->FieldByName("PLACA_VEICULO").SetAsString("QBA1C23");
        EXPECT_TRUE(Clica(f->B_Grava));
    });
    Confirma();
    Abre([&](TF_Entidade2_Transportadora *f) {
        // The starting point: a freshly opened saved carrier has nothing to save, so a change seen
        // in the loop comes from a tab.
        EXPECT_FALSE(f->B_Grava->Enabled());
        for (TTabSheet *aba : {f->tsConhecimento, f->tsManifesto, f->tsFreteCompra}) {
            SCOPED_TRACE(aba->Caption().toStdString());
            f->PageControl1->SetActivePage(aba);
            // Checked after each tab and not once at the end, so a failure names the tab that
            // caused it.
            EXPECT_FALSE(f->B_Grava->Enabled());
            EXPECT_FALSE(basecomum::EmEdicao(f->QryTransportadora.get()));
        }
    });
}
