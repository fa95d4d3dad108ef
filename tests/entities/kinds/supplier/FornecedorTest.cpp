// The supplier record on the entity the entity record holds open: its save
// refusals, the bank details as the transfer files take them, the first save
// with its code and kind link, the purchase block and the read-only openings.
#include "entities/kinds/supplier/FornecedorFixture.h"

#include "entities/kinds/supplier/ContaBancaria.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;
using fornecedorteste::Fornecedor;

namespace {

// ConfereConta is called here with plain values, without a form or a query: whether the bank is
// registered comes in as a flag. The table walks the limits of each field from both sides. An
// agency of five digits passes and one of six is refused, and an account of 12 digits passes while
// one of 13 is refused.
TEST(ContaBancaria, AsTheTransferSegmentsTakeIt) {
    using fornecedor::CampoConta;
    struct Caso {
        const char *banco;
        bool cadastrado;
        const char *agencia, *dvAgencia, *conta, *dvConta;
        // The field the check must report. Nenhum stands for accepted details, and each refused
        // row has a single wrong field, so the expected answer does not depend on the order of the
        // checks.
        CampoConta campo;
    };
    // An empty bank passes although its flag is false, so the flag counts when a code was given,
    // as with "999". The agency digit may be "X" but not "x". The account digit may have two
    // characters, as in "P1", but not three.
    const Caso casos[] = {
        {"237", true, "2290", "7", "0012345", "6", CampoConta::Nenhum},
        {"001", true, "12345", "X", "123456789012", "P1", CampoConta::Nenhum},
        {"", false, "", "", "", "", CampoConta::Nenhum},
        {"999", false, "1", "1", "1", "1", CampoConta::Banco},
        {"237", true, "123456", "1", "1", "1", CampoConta::Agencia},
        {"237", true, "12A4", "1", "1", "1", CampoConta::Agencia},
        {"237", true, "1234", "12", "1", "1", CampoConta::DigitoAgencia},
        {"237", true, "1234", "x", "1", "1", CampoConta::DigitoAgencia},
        {"237", true, "1234", "1", "1234567890123", "1", CampoConta::Conta},
        {"237", true, "1234", "1", "12.345", "1", CampoConta::Conta},
        {"237", true, "1234", "1", "1", "123", CampoConta::DigitoConta},
    };
    for (const Caso &c : casos) {
        // Names the row in a failure, for example "237/12A4-1/1-1". The expectations below do not
        // stop the loop, so one run reports every row that fails.
        SCOPED_TRACE(std::string(c.banco) + "/" + c.agencia + "-" + c.dvAgencia + "/" + c.conta + "-" +
                     c.dvConta);
        const auto p =
            fornecedor::ConfereConta(c.banco, c.cadastrado, c.agencia, c.dvAgencia, c.conta, c.dvConta);
        EXPECT_EQ(p.campo, c.campo);
        // Holds in both directions: a refused field must bring a message, and accepted details
        // must bring none.
        EXPECT_EQ(p.mensagem.isEmpty(), c.campo == CampoConta::Nenhum);
    }
}

// Each case opens a fresh screen on an entity that has no supplier record, writes its fields,
// saves, and then removes what an accepted save left behind. The cases are therefore independent
// of each other.
TEST_F(Fornecedor, SaveRefusals) {
    struct Caso {
        const char *nome;
        // Written in this order over the defaults of a new record. FORMA_LANCAMENTO starts as "B",
        // so a row that does not set it is neither a deposit "D" nor a Pix "P", and missing bank
        // details are not what refuses it.
        std::vector<std::pair<const char *, const char *>> campos;
        // The exact message expected. An empty text marks a case whose save must succeed.
        QString texto;
    };
    // The deposit rows grow by one field at a time, so each expects the next missing one: bank,
    // then agency, then account. The Pix rows do the same with the kind and the key, and then give
    // each kind a malformed key. For kind "03" the key has 12 digits, which is neither the 11 of a
    // CPF nor the 14 of a CNPJ.
    const Caso casos[] = {
        {"deposit without bank",
         {{"FORMA_LANCAMENTO", "D"}},
         "Atenção! É obrigatório informar o Banco! Por favor, verifique!!"},
        {"deposit without agency",
         {{"FORMA_LANCAMENTO", "D"}, {"CODIGO_BANCO", "237"}},
         "Atenção! É obrigatório informar a Agência! Por favor, verifique!!"},
        {"deposit without account",
         {{"FORMA_LANCAMENTO", "D"}, {"CODIGO_BANCO", "237"}, {"CODIGO_AGENCIA", "2290"}},
         "Atenção! É obrigatório informar a Conta! Por favor, verifique!!"},
        {"unknown bank", {{"CODIGO_BANCO", "998"}}, "Atenção! Banco não cadastrado! Por favor, verifique!!"},
        {"agency of letters",
         {{"CODIGO_BANCO", "237"}, {"CODIGO_AGENCIA", "22A0"}},
         "Atenção! A Agência deve conter somente números, no máximo 5! Por favor, verifique!!"},
        {"account digit of three",
         {{"CODIGO_BANCO", "237"}, {"CONTA_CORRENTE_FORNECEDOR", "123"}, {"DIGITO_CONTA_CORRENTE", "1"}},
         ""},
        {"Pix without kind",
         {{"FORMA_LANCAMENTO", "P"}},
         "Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!"},
        {"Pix without key",
         {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "04"}},
         "Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!"},
        {"e-mail key without @",
         {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "contas.gama.com"}},
         "Padrão tipo chave E-mail está incorreto! Por favor, verifique!"},
        {"CPF/CNPJ key of 12",
         {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "123456789012"}},
         "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"},
        {"short phone key",
         {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "01"}, {"CHAVE_PIX", "+556533211"}},
         "Padrão tipo chave Telefone está incorreto! Por favor, verifique!"},
        {"file mode without model",
         {{"FORMA_RECEPCAO_PROD_MAT", "0"}},
         "Campo Modelo Arquivo é obrigatório preenchimento!\nFoi selecionada a Forma Recepção "
         "Produtos/Materiais "
         "\"Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo\"!"},
        {"raw material with SIF, no sanitary body",
         {{"TIPO_FORNECEDOR", "P"}, {"SIF", "1234"}},
         "Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Abre([&](TF_Entidade2_Fornecedor *f) {
            Novo(f);
            for (const auto &[campo, valor] : c.campos)
                f->qryFornecedor->FieldByName(campo).SetAsString(QString::fromUtf8(valor));
            // Cleared after the fields are set and just before the click, so that the count of one
            // message below covers the save alone.
            dlg.ClearMessages();
            const bool gravou = Clica(f->B_Grava);
            if (c.texto.isEmpty()) {
                EXPECT_TRUE(gravou) << dlg.Texts().join(" | ").toStdString();
                // Leaves the lambda, not the test: Abre still closes the screen and the cleanup
                // after it still runs.
                return;
            }
            EXPECT_FALSE(gravou);
            // Guards the reads of the last message. When it fails it returns from this lambda
            // only, so the loop goes on with the cleanup and the next case.
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, c.texto);
            EXPECT_EQ(dlg.Last().type, mtError);
            // A refused save must leave the record in edit, with what the user typed. Abre then
            // cancels it, which is why the count after the screen closes is expected to be 0.
            EXPECT_TRUE(basecomum_EmEdicao(f));
        });
        if (!c.texto.isEmpty())
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna_mat.fornecedor WHERE id_entidade = 9001"), 0);
        // An accepted save also links the entity to kind 3. The link goes too, so the next case
        // starts from an entity that is not yet a supplier.
        testdb::Exec(
            "DELETE FROM vorna_ven.relacionamento_entidade WHERE id_entidade = 9001 AND id_tipo_entidade ="
            " (SELECT id_tipo_entidade FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 3)");
        Confirma();
        // Runs after the commit. If the row stayed, Novo would find a record in the next case and
        // edit it instead of inserting one.
        testdb::Exec("DELETE FROM vorna_mat.fornecedor WHERE id_entidade = 9001");
    }
}

// Saves the same supplier twice, in two openings of the screen. The first save inserts the record
// and the second edits it, which shows what must happen once and what must be logged on a change.
TEST_F(Fornecedor, FirstSaveGivesTheCodeAndOneKindLink) {
    // Counts the entity's links of kind 3, finding the kind by its code rather than by its id. The
    // same query runs after both saves: 1 and then still 1 means that the second save adds no
    // link.
    const QString link =
        "SELECT count(*) FROM vorna_ven.relacionamento_entidade r JOIN vorna_ven.tipo_entidade t"
        " ON t.id_tipo_entidade = r.id_tipo_entidade WHERE r.id_entidade = 9001 AND"
        " t.codigo_tipo_entidade = 3";
    Abre([&](TF_Entidade2_Fornecedor *f) {
        Novo(f);
        // the new supplier's defaults
        EXPECT_EQ(f->qryFornecedor->FieldByName("FORMA_LANCAMENTO").AsString(), "B");
        EXPECT_EQ(f->qryFornecedor->FieldByName("SITUACAO").AsString(), "A");
        EXPECT_EQ(f->qryFornecedor->FieldByName("SUJEITO_RETENCAO_IVA").AsInteger(), 0);
        // The one field typed before the first save. The code, the name and the cgc read back
        // below must therefore be filled in without the user.
        f->qryFornecedor->FieldByName("NOME_VENDEDOR").SetAsString("CARLOS");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    // In SQL a null operand makes the whole concatenation null, so this one comparison also fails
    // if any of the three columns was left empty.
    EXPECT_EQ(Valor("SELECT codigo_fornecedor || '/' || razao_social || '/' || cgc FROM vorna_mat.fornecedor"
                    " WHERE id_entidade = 9001")
                  .toString(),
              "9001/FRIGORIFICO ALFA LTDA/11.222.333/0001-81");
    EXPECT_EQ(Conta(link), 1);
    Abre([&](TF_Entidade2_Fornecedor *f) {
        // The record exists since the first save, so this opening edits it directly.
        f->qryFornecedor->Edit();
        f->qryFornecedor->FieldByName("CODIGO_BANCO").SetAsString("237");
        f->qryFornecedor->FieldByName("CODIGO_AGENCIA").SetAsString("2290");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Conta(link), 1);
    // the payee's bank details are logged with old and new values
    const auto log = testdb::Rows(
        "SELECT nome_campo, valor_anterior, valor_atual FROM vorna.parametro_log WHERE"
        " nome_tabela = 'VORNA_MAT.FORNECEDOR' AND nome_campo <> 'INCLUSAO' ORDER BY nome_campo");
    // Two fields were changed, so two rows are expected once INCLUSAO is left out. The check stops
    // the test before the indexing below could go past the end, and the sort by field name puts
    // CODIGO_AGENCIA at 0 and CODIGO_BANCO at 1.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0][0].toString(), "CODIGO_AGENCIA");
    EXPECT_EQ(log[1][0].toString(), "CODIGO_BANCO");
    EXPECT_EQ(log[1][2].toString(), "237");
}

// The default of SUJEITO_RETENCAO_IVA follows the company's country: 1 with the code set here,
// while the first save test sees 0 without it. The setting is changed before the screen opens, and
// the insert is never saved, because Abre cancels it.
TEST_F(Fornecedor, ParaguayanCompanyRetainsIva) {
    testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = 5860");
    Abre([&](TF_Entidade2_Fornecedor *f) {
        Novo(f);
        EXPECT_EQ(f->qryFornecedor->FieldByName("SUJEITO_RETENCAO_IVA").AsInteger(), 1);
    });
}

// Drives one button through a cancelled prompt, a block and an unblock. The button's caption names
// the action that comes next, so it shows the supplier's current state, and each completed action
// leaves one row of history.
TEST_F(Fornecedor, PurchaseBlockTwice) {
    testdb::Exec(
        "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (9001, 9001,"
        " 'FRIGORIFICO ALFA LTDA')");
    Abre([&](TF_Entidade2_Fornecedor *f) {
        EXPECT_EQ(f->B_BloquearCompra->Caption(), "&Bloquear Compra");
        // The answer has to be set before the click, because the prompt opens and closes inside
        // it. This first one is a prompt given up, and it must leave neither a history row nor a
        // blocked supplier.
        dlg.AnswerInput("", false);
        EXPECT_TRUE(Clica(f->B_BloquearCompra));
        EXPECT_EQ(f->qryHistoricoBloqueio->RecordCount(), 0);
        dlg.AnswerInput("ENTREGA ATRASADA");
        EXPECT_TRUE(Clica(f->B_BloquearCompra));
        EXPECT_EQ(f->B_BloquearCompra->Caption(), "Des&bloquear Compra");
        dlg.AnswerInput("REGULARIZADO");
        EXPECT_TRUE(Clica(f->B_BloquearCompra));
        EXPECT_EQ(f->B_BloquearCompra->Caption(), "&Bloquear Compra");
        // One row for the block and one for the unblock. The prompt given up earlier adds none.
        EXPECT_EQ(f->qryHistoricoBloqueio->RecordCount(), 2);
    });
    Confirma();
    // Sorted by its sequence, so row 0 is the block "B" and row 1 the unblock "D". The user and
    // the date are filled in without the test giving them.
    const auto r = testdb::Rows(
        "SELECT tipo, motivo, usuario, data IS NOT NULL FROM vorna_mat.historico_bloqueio_fornecedor"
        " ORDER BY sequencial_historico_bloqueio");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0].toString(), "B");
    EXPECT_EQ(r[0][1].toString(), "ENTREGA ATRASADA");
    EXPECT_EQ(r[0][2].toString(), "OPERADOR");
    EXPECT_EQ(r[1][0].toString(), "D");
}

// An inactive entity, a user without the supplier right and a view opening
// leave only "&Sair".
TEST_F(Fornecedor, ReadOnlyOpenings) {
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        // Handed to Abre as the screen's SomenteLeitura. It is true in the view case alone, so in
        // the other two the screen must find out by itself that it may not edit.
        bool somenteLeitura;
    };
    const Caso casos[] = {
        {"view", [] {}, true},
        {"inactive entity", [&] { entidade->qryEntidade->FieldByName("ATIVA").SetValue(0); }, false},
        {"no supplier right",
         [&] {
             testdb::Exec(
                 "DELETE FROM vorna_ven.item_setup_entidade WHERE id_tipo_entidade ="
                 " (SELECT id_tipo_entidade FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 3)");
             // SetUp already prepared the entity while the right existed, so it is prepared again
             // now that the right is gone. Nothing in the loop restores the deleted rows, which is
             // why this case has to stay last.
             entidade->PreparaDetalhe(9001, false);
         },
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The entity goes into edit so that the inactive case can change ATIVA. The change is not
        // posted, and the Cancel at the end of the loop drops it, so the next case finds the
        // entity active again.
        entidade->qryEntidade->Edit();
        c.prepara();
        Abre(
            [&](TF_Entidade2_Fornecedor *f) {
                EXPECT_TRUE(f->B_Sair->Enabled());
                EXPECT_FALSE(f->B_Grava->Enabled());
                EXPECT_FALSE(f->B_BloquearCompra->Enabled());
                // The disabled buttons are not the only barrier: the query itself refuses an
                // insert by raising EAbort, so code that bypasses the buttons cannot start a
                // record either.
                EXPECT_THROW(f->qryFornecedor->Insert(), data::EAbort);
            },
            c.somenteLeitura);
        // The state is checked first because a case may already have ended the edit, for instance
        // by preparing the entity again.
        if (basecomum::EmEdicao(entidade->qryEntidade)) entidade->qryEntidade->Cancel();
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_mat.fornecedor WHERE id_entidade = 9001"), 0);
}

} // namespace

namespace {

// Adds nothing to the supplier fixture. Its name gives the bank account tests a suite of their own
// with the same setup and helpers.
class Contas : public Fornecedor {};

// A first account saves the new supplier; the account's own checks refuse
// with their messages and keep the dialog's row.
TEST_F(Contas, FirstAccountAndItsRefusals) {
    testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                 " (9050, 9050, 'PAGADOR', '1')");
    testdb::Exec(
        "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao, "
        "codigo_banco,"
        " codigo_agencia, conta_corrente_fornecedor) VALUES (9050, 9050, 'PAGADOR', 'A', '237', '1', '2'),"
        " (9051, NULL, 'PAGADOR INATIVO', 'I', NULL, NULL, NULL)");
    struct Passo {
        const char *nome;
        // Fills the row of the account dialog, which is the current record of qryContas on the
        // supplier screen. An empty `mensagem` marks the step whose save must go through.
        std::function<void(data::TQuery *)> preenche;
        QString mensagem;
    };
    const Passo passos[] = {
        {"without bank", [](data::TQuery *) {},
         "Atenção! É obrigatório informar o Banco! Por favor, verifique!!"},
        {"agency too long",
         [](data::TQuery *q) {
             q->FieldByName("CODIGO_BANCO").SetAsString("237");
             q->FieldByName("AGENCIA").SetAsString("123456");
             q->FieldByName("CONTA").SetAsString("1");
         },
         "Atenção! A Agência deve conter somente números, no máximo 5! Por favor, verifique!!"},
        {"payee not chosen",
         [](data::TQuery *q) {
             q->FieldByName("CODIGO_BANCO").SetAsString("237");
             q->FieldByName("AGENCIA").SetAsString("1234");
             q->FieldByName("CONTA").SetAsString("1");
             // Says that the account belongs to someone else. Bank, agency and account are valid
             // here, so the missing payee is the one thing left to refuse.
             q->FieldByName("BENEFICIARIO_TERCEIRO").SetAsInteger(1);
         },
         "Atenção! É Necessário informar o Favorecido!"},
        {"own account",
         [](data::TQuery *q) {
             q->FieldByName("CODIGO_BANCO").SetAsString("237");
             q->FieldByName("AGENCIA").SetAsString("1234");
             q->FieldByName("DIGITO_AGENCIA").SetAsString("X");
             q->FieldByName("CONTA").SetAsString("99887");
             q->FieldByName("DIGITO_CONTA").SetAsString("1P");
         },
         ""},
    };
    Abre([&](TF_Entidade2_Fornecedor *f) {
        // The supplier has no record yet and the test does not call Novo, so the supplier row
        // found at the end must come from adding the account.
        ASSERT_TRUE(f->qryFornecedor->IsEmpty());
        for (const Passo &p : passos) {
            SCOPED_TRACE(p.nome);
            dlg.ClearMessages();
            dialogo = [&](TCustomForm *) {
                p.preenche(f->qryContas.get());
                Clica(F_Entidade2_Fornecedor_ContasBancarias->B_Grava);
                if (!p.mensagem.isEmpty()) {
                    ASSERT_FALSE(dlg.Messages().empty());
                    EXPECT_EQ(dlg.Last().text, p.mensagem);
                    // Still inserting means that the refused row was not posted and keeps the
                    // values the user typed.
                    EXPECT_EQ(f->qryContas->State(), data::TDataSetState::dsInsert);
                }
            };
            bool abriu = false;
            // Copies the handler before `dialogo` is replaced. The wrapper must call this copy,
            // since a call to `dialogo` from inside it would call the wrapper again without end.
            auto preenche = dialogo;
            dialogo = [&](TCustomForm *form) {
                abriu = true;
                preenche(form);
            };
            EXPECT_TRUE(Clica(f->B_AdicionaConta)) << dlg.Texts().join(" | ").toStdString();
            // Without this flag, a click that opened no dialog would skip the checks inside the
            // handler and the step would pass unnoticed.
            EXPECT_TRUE(abriu);
            // The handler refers to variables of this loop pass, so it is dropped before they go
            // out of scope.
            dialogo = nullptr;
        }
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT codigo_fornecedor FROM vorna_mat.fornecedor WHERE id_entidade = 9001").toString(),
              "9001");
    // Traces the last step into the table: agency 1234 with X, account 99887 with 1P. The name is
    // the supplier's own, because that step did not mark the account as a third party's.
    EXPECT_EQ(
        Valor("SELECT agencia || '-' || digito_agencia || '/' || conta || '-' || digito_conta || '/' || nome"
              " FROM vorna_fin.conta_corrente_entidade WHERE id_entidade = 9001")
            .toString(),
        "1234-X/99887-1P/FRIGORIFICO ALFA LTDA");
    // Four dialogs were opened and one row exists, so the three refusals left nothing behind. The
    // log likewise holds a single entry.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.conta_corrente_entidade WHERE id_entidade = 9001"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = "
                    "'VORNA_FIN.CONTA_CORRENTE_ENTIDADE'"),
              1);
}

} // namespace

namespace {

// The payee chosen in its lookup brings the payee's own bank details; an
// inactive supplier typed as payee is refused and clears them.
TEST_F(Contas, PayeeByItsLookup) {
    testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                 " (9050, 9050, 'PAGADOR', '1')");
    testdb::Exec(
        "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao, cgc,"
        " tipo_pessoa, codigo_banco, codigo_agencia, conta_corrente_fornecedor, digito_conta_corrente) VALUES"
        " (9050, 9050, 'PAGADOR', 'A', '04.252.011/0001-10', 'J', '237', '1234', '556677', '8'),"
        " (9051, NULL, 'PAGADOR INATIVO', 'I', NULL, 'J', NULL, NULL, NULL, NULL)");
    // The lookup form is a global that may already exist. It is created here only when missing,
    // and the same flag decides at the end whether this test frees it.
    const bool criou = F_PesquisaGlobal5 == nullptr;
    if (criou) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    Abre([&](TF_Entidade2_Fornecedor *f) {
        // One handler serves two dialogs. The click on sbFavorecido below opens the lookup while
        // the account dialog is still being handled, so the handler is entered a second time and
        // tells them apart by the form.
        dialogo = [&](TCustomForm *form) {
            auto *d = F_Entidade2_Fornecedor_ContasBancarias;
            data::TQuery *q = f->qryContas.get();
            if (form == F_PesquisaGlobal5) {
                ASSERT_TRUE(F_PesquisaGlobal5->Query->Locate("Código", 9050));
                form->SetModalResult(mrOk);
                return;
            }
            EXPECT_FALSE(d->sbFavorecido->Enabled());
            q->FieldByName("BENEFICIARIO_TERCEIRO").SetAsInteger(1);
            // Called directly after the field is set, to apply the rule that links the flag to the
            // lookup button: disabled for the supplier's own account, enabled for a third party's.
            d->RegraFavorecido();
            EXPECT_TRUE(d->sbFavorecido->Enabled());
            EXPECT_TRUE(Clica(d->sbFavorecido));
            EXPECT_EQ(q->FieldByName("NOME").AsString(), "PAGADOR");
            // Account 556677 with digit 8 is what supplier 9050 was given above, so choosing the
            // payee copied its details into the row.
            EXPECT_EQ(q->FieldByName("CONTA").AsString() + "-" + q->FieldByName("DIGITO_CONTA").AsString(),
                      "556677-8");
            EXPECT_EQ(q->FieldByName("NOME_BANCO").AsString(), "BRADESCO");
            // Supplier 9051 exists but has situation 'I', so it is refused for being inactive and
            // not for being unknown.
            q->FieldByName("CODIGO_FORNECEDOR").SetAsInteger(9051);
            EXPECT_THROW(d->dbeFavorecidoExit(d->dbeFavorecido), data::EAbort);
            EXPECT_EQ(dlg.Last().text, "Favorecido inválido, ou não ativo no Sistema!");
            // The details of the payee chosen before must go, or the row would pair one supplier's
            // code with another's account.
            EXPECT_TRUE(q->FieldByName("CONTA").IsNull());
            q->Cancel();
            Fecha(form);
        };
        EXPECT_TRUE(Clica(f->B_AdicionaConta)) << dlg.Texts().join(" | ").toStdString();
        dialogo = nullptr;
    });
    if (criou) FreeAndNil(F_PesquisaGlobal5);
}

// A bank code with no bank is refused on leaving the field, and the name of
// the bank typed before it does not stay on screen.
TEST_F(Contas, UnknownBankIsRefusedOnLeavingItsField) {
    Abre([&](TF_Entidade2_Fornecedor *f) {
        dialogo = [&](TCustomForm *form) {
            auto *d = F_Entidade2_Fornecedor_ContasBancarias;
            data::TQuery *q = f->qryContas.get();
            q->FieldByName("CODIGO_BANCO").SetAsString("237");
            // The exit handler is called by hand, as if the user had left the field. The known
            // bank comes first so that there is a name on screen for the refusal to clear.
            d->dbeBancoExit(d->dbeBanco);
            EXPECT_EQ(q->FieldByName("NOME_BANCO").AsString(), "BRADESCO");
            q->FieldByName("CODIGO_BANCO").SetAsString("998");
            EXPECT_THROW(d->dbeBancoExit(d->dbeBanco), data::EAbort);
            EXPECT_EQ(dlg.Last().text, "Banco não encontrado. Verifique!");
            EXPECT_TRUE(q->FieldByName("NOME_BANCO").IsNull());
            // Agency and account are made valid so that the bank alone can stop the save.
            q->FieldByName("AGENCIA").SetAsString("1234");
            q->FieldByName("CONTA").SetAsString("1");
            dlg.ClearMessages();
            Clica(d->B_Grava);
            // The messages were cleared after the exit handler ran, so this counts the save by
            // itself: it must refuse the bank again, and say so once.
            EXPECT_EQ(dlg.Texts().count("Banco não encontrado. Verifique!"), 1);
            EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
            q->Cancel();
            Fecha(form);
        };
        EXPECT_TRUE(Clica(f->B_AdicionaConta)) << dlg.Texts().join(" | ").toStdString();
        dialogo = nullptr;
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.conta_corrente_entidade WHERE codigo_banco = 998"), 0);
}

} // namespace
