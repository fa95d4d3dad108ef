// The payable-title record on the list's query: defaults of a new title,
// every refusal before a save, deletion rules, the list's search and the
// audit rows of a save.
#include "TitulosFixture.h"

#include <QDate>

using namespace titulostest;
using namespace ui;

namespace {

// Nearly every test here works on lista->Q_TituloPagar in the same way: store rows with Titulo,
// run the search with AbreTodos, reach a row with Vai, then edit, post or delete. A save has two
// steps. Post runs the checks and fills derived fields, and ApplyUpdates followed by CommitUpdates
// takes the row to the table. Tests that only look at Post's result therefore end with Cancel or
// CancelUpdates.
class TituloPagar : public Titulos {
protected:
    // A new title that passes every check.
    void Novo() {
        // The search has to run first, since Insert works on the open query.
        AbreTodos();
        lista->Q_TituloPagar->Insert();
        auto &q = *lista->Q_TituloPagar;
        q.FieldByName("NUMERO_TITULO").SetAsString("NF-100");
        // Supplier 10 is seeded as active and linked to an active entity, so neither supplier
        // check stops the title.
        q.FieldByName("CODIGO_FORNECEDOR").SetValue(10);
        // The name is filled beside the code because a title with an empty name is refused as
        // having no supplier, even when the code is valid.
        q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Fornecedor Ativo");
        q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(DataServidor().date().addDays(20));
        q.FieldByName("DATA_VENCIMENTO").SetValue(DataServidor().date().addDays(20));
        q.FieldByName("VALOR").SetAsCurrency(R("250.00"));
    }
};

// Looks at the row straight after Insert, before any Post, so every value here comes from the
// new-row defaults and not from the save.
TEST_F(TituloPagar, NewTitleDefaults) {
    AbreTodos();
    lista->Q_TituloPagar->Insert();
    auto &q = *lista->Q_TituloPagar;
    EXPECT_GT(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt(), 0);
    // "<Todas>" in the box: the current company; the collection place comes
    // from the current company's parameters
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    // The seeded parameters of company 1 name company 2 as the place for payable titles, so this
    // differs from CODIGO_EMPRESA on purpose.
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_LOCAL").AsString(), "Filial Teste");
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "D");
    EXPECT_EQ(q.FieldByName("USUARIO_CRIACAO").AsString(), "OPERADOR");
    EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "00");
    // OPERADOR is granted kinds 901 (DUP) and 902 (TIT), and DUP is the one proposed. The next
    // test takes the grants away one at a time.
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "DUP");
    EXPECT_EQ(q.FieldByName("DESC_TIPO_DESCONTO").AsString(), "%");
    // Compared with the server's date, not the clock of the machine that runs the test.
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime().date(), DataServidor().date());
    EXPECT_TRUE(q.FieldByName("VALOR").AsCurrency().IsZero());
    EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsInteger(), 1);
}

// With both grants the default is DUP. Without 901 it falls to TIT, and without any grant the
// field stays null instead of taking a kind the user may not use.
TEST_F(TituloPagar, KindDefaultWithoutGrantsStaysEmpty) {
    testdb::Exec("DELETE FROM vorna_fin.especie_titulo_usuario WHERE usuario = 'OPERADOR' AND "
                 "id_especie_titulo = 901");
    AbreTodos();
    lista->Q_TituloPagar->Insert();
    EXPECT_EQ(lista->Q_TituloPagar->FieldByName("CODIGO_ESPECIE").AsString(), "TIT");
    // Drops the first new row so that the next Insert works out its defaults again, now with no
    // grants left.
    lista->Q_TituloPagar->Cancel();
    testdb::Exec("DELETE FROM vorna_fin.especie_titulo_usuario WHERE usuario = 'OPERADOR'");
    lista->Q_TituloPagar->Insert();
    EXPECT_TRUE(lista->Q_TituloPagar->FieldByName("CODIGO_ESPECIE").IsNull());
    lista->Q_TituloPagar->Cancel();
    // Both grants must go back by hand: Semeia runs once per process and Limpa does not touch this
    // table, so later tests would otherwise find no permitted kind.
    testdb::Exec("INSERT INTO vorna_fin.especie_titulo_usuario VALUES (901, 'OPERADOR'), (902, 'OPERADOR')");
}

// Each case takes the valid title from Novo and spoils one thing, so the message seen can only
// come from the check under test. The second half tries the limits of the issue date.
TEST_F(TituloPagar, RefusalsBeforeSaveLeaveTheRowAndWriteNothing) {
    // Allows issue dates up to 5 days back. Limpa empties this table before the next test, so it
    // needs no undoing here.
    testdb::Exec("INSERT INTO vorna_fis.parametro_contabil (nome, valor_n) VALUES "
                 "('p$dias_emissao_titulo_avulso', 5)");
    // The codes used below lean on the seed: supplier 11 is inactive, supplier 12 is active but
    // its entity is not, company 9 exists without being granted to OPERADOR, and kind NF has no
    // grant.
    struct Caso {
        const char *nome;
        // Runs on the new row after Novo has filled it and before Post.
        std::function<void(data::TQuery &)> muda;
        const char *mensagem;
        TMsgDlgType tipo;
    } casos[] = {
        {"sem fornecedor", [](data::TQuery &q) { q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear(); },
         "Fornecedor inexistente ou inativo!", mtError},
        {"fornecedor inativo", [](data::TQuery &q) { q.FieldByName("CODIGO_FORNECEDOR").SetValue(11); },
         "ATENÇÃO: Este fornecedor está inativo !", mtError},
        {"entidade inativa", [](data::TQuery &q) { q.FieldByName("CODIGO_FORNECEDOR").SetValue(12); },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         mtError},
        {"empresa não permitida", [](data::TQuery &q) { q.FieldByName("CODIGO_EMPRESA").SetValue(9); },
         "Empresa não permitida para este usuário! ", mtError},
        {"local não permitido", [](data::TQuery &q) { q.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(9); },
         "Local de Cobrança não permitido para este usuário! ", mtError},
        {"desconto sem data", [](data::TQuery &q) { q.FieldByName("DESCONTO").SetAsCurrency(R("0.01")); },
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por "
         "favor, "
         "verifique!",
         mtError},
        {"espécie não liberada", [](data::TQuery &q) { q.FieldByName("CODIGO_ESPECIE").SetAsString("NF"); },
         "Espécie de título não permitida para o usuário! Por favor, verifique!", mtError},
        {"contrato ausente", [](data::TQuery &q) { q.FieldByName("ORIGEM").SetAsString("T"); },
         "É necessário informar o contrato !", mtWarning},
        {"contrato de outro fornecedor",
         [](data::TQuery &q) {
             // Origin T makes a contract necessary, as the case before shows. Filling in a number
             // gets past that check and reaches the one on the contract's supplier; the seed has
             // no contract 999.
             q.FieldByName("ORIGEM").SetAsString("T");
             q.FieldByName("ID_CONTRATO").SetValue(999);
         },
         "Este contrato não pertence a este fornecedor !", mtWarning},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Novo();
        c.muda(*lista->Q_TituloPagar);
        // Cleared after Novo so that only messages raised by Post are looked at.
        dlg->ClearMessages();
        EXPECT_THROW(lista->Q_TituloPagar->Post(), data::EAbort);
        // An ASSERT, because Last() below needs at least one message to read.
        ASSERT_FALSE(dlg->Messages().empty());
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(dlg->Last().type, c.tipo);
        // The refused row stays in insert state, so the user can correct the values instead of
        // typing them again.
        EXPECT_EQ(lista->Q_TituloPagar->State(), data::TDataSetState::dsInsert);
        // The refused row must be dropped before the next pass, where Novo runs the search again
        // and inserts a new one.
        lista->Q_TituloPagar->Cancel();
        // The test stores no title of its own, so any row found here would have been written by a
        // refused save.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar"), 0);
    }

    // issue date of a hand-typed title: from 5 days back to today
    const QDate hoje = DataServidor().date();
    // Both ends are inclusive. With the parameter at 5, today and 5 days back pass, while 6 days
    // back and tomorrow are refused.
    struct Data {
        int dias;
        bool passa;
    } datas[] = {{0, true}, {-5, true}, {-6, false}, {1, false}};
    for (const Data &d : datas) {
        SCOPED_TRACE(d.dias);
        Novo();
        lista->Q_TituloPagar->FieldByName("DATA_EMISSAO").SetValue(hoje.addDays(d.dias));
        dlg->ClearMessages();
        if (d.passa) {
            lista->Q_TituloPagar->Post();
            EXPECT_TRUE(dlg->Messages().empty());
            // Here Post succeeded, so the row is a pending update and no longer an open insert.
            // CancelUpdates discards it before it reaches the table.
            lista->Q_TituloPagar->CancelUpdates();
        } else {
            EXPECT_THROW(lista->Q_TituloPagar->Post(), data::EAbort);
            ASSERT_FALSE(dlg->Messages().empty());
            // This refusal comes as a message box with its own caption, unlike the cases above,
            // which are checked by dialog type.
            EXPECT_EQ(dlg->Last().kind, DialogMessage::MessageBox);
            EXPECT_EQ(dlg->Last().caption, QString::fromUtf8("Atenção"));
            // The text names both limits, worked out from the parameter and the server's date, so
            // it has to be built here rather than kept as a constant.
            EXPECT_EQ(dlg->Last().text,
                      QString::fromUtf8("Data de Emissão não permitida!\n Informe uma data entre ") +
                          hoje.addDays(-5).toString("dd/MM/yyyy") + " e " + hoje.toString("dd/MM/yyyy"));
            lista->Q_TituloPagar->Cancel();
        }
    }
}

// The rebate field is recalculated on every Post from the title's occurrences; neither the stored
// nor the typed value counts.
TEST_F(TituloPagar, RebateIsWhatTheOccurrencesGrant) {
    // The two occurrence types differ in atualiza_titulo: type 1 has it set and changes the title,
    // type 2 does not.
    testdb::Exec("INSERT INTO vorna_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, "
                 "tipo_complemento,"
                 " campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES (1, 'Abatimento', 1, 'N', "
                 "'A', 'A', 1),"
                 " (2, 'Contato', 1, 'N', 'A', 'A', 0)");
    Titulo(501, "A-1", "100.00");
    // A stored 40 with no occurrence behind it, so a result of 0 shows that the old value is not
    // kept either.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET abatimento = 40 WHERE sequencial_titulo_pagar = 501");
    AbreTodos();
    Vai(501);
    auto &q = *lista->Q_TituloPagar;
    // typed by hand, with no rebate occurrence: 0
    q.Edit();
    q.FieldByName("ABATIMENTO").SetAsCurrency(R("12.00"));
    q.Post();
    EXPECT_EQ(q.FieldByName("ABATIMENTO").AsCurrency(), R("0"));
    // Takes back the posted change, so the second edit starts from the stored row again.
    q.CancelUpdates();
    // The amounts are held as text in complemento. The two of type 1 add up, 10.50 + 4.25 = 14.75;
    // the 99 belongs to type 2 and is left out.
    testdb::Exec("INSERT INTO vorna_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,"
                 " sequencial_titulo_pagar, complemento, data_criacao) VALUES (1, 1, 501, '10.50', now()),"
                 " (2, 1, 501, '4.25', now()), (3, 2, 501, '99', now())");
    q.Edit();
    // No field was changed by hand, yet Post still recalculates the rebate.
    q.Post();
    EXPECT_EQ(q.FieldByName("ABATIMENTO").AsCurrency(), R("14.75"));
    q.CancelUpdates();
}

// The list's query carries only the first 255 characters of a remark. Saving another field must
// not write that shortened text over the full one.
TEST_F(TituloPagar, LongRemarkSurvivesASave) {
    // 303 characters in all. The closing FIM lies beyond the 255 the list shows, so losing the
    // tail would be noticed.
    const QString longa = QString(300, QLatin1Char('x')) + "FIM";
    Titulo(502, "L-1", "10.00");
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET observacao = $1 WHERE sequencial_titulo_pagar = 502",
                 {longa});
    AbreTodos();
    Vai(502);
    auto &q = *lista->Q_TituloPagar;
    EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString().size(), 255);
    q.Edit();
    // Changes a field other than the remark, so the update has something to write while OBSERVACAO
    // stays as loaded.
    q.FieldByName("VALOR").SetAsCurrency(R("11.00"));
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    // Read from the table, since the dataset itself holds only the shortened text.
    EXPECT_EQ(
        testdb::Scalar("SELECT observacao FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 502")
            .toString(),
        longa);
    // a remark the user changed is written
    q.Edit();
    // Once the user edits the remark, the new text replaces the whole stored one, including the
    // part the list did not show.
    q.FieldByName("OBSERVACAO").SetAsString("curta");
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(
        testdb::Scalar("SELECT observacao FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 502")
            .toString(),
        "curta");
}

// Covers two refusals, by origin and by approval, then a deletion through the button and one made
// directly on the query.
TEST_F(TituloPagar, DeletionRules) {
    Titulo(503, "M-1", "10.00", "M");
    Titulo(504, "D-1", "10.00", "D");
    Titulo(505, "D-2", "10.00", "D");
    testdb::Exec("INSERT INTO vorna_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, "
                 "sequencial_titulo_pagar, tipo,"
                 " usuario, data) VALUES (1, 505, 'A', 'X', now())");
    // Set by hand because the fixture creates the form without showing it. The value decides
    // whether the origin rule applies: with "T" title 503 is refused, and with "O" further down
    // the same title can be deleted.
    lista->v_origem = "T"; // the list was shown
    AbreTodos();
    struct Caso {
        qlonglong chave;
        const char *mensagem;
    } casos[] = {
        {503, "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos "
              "e Conversão "
              "por suas respectivas Telas!"},
        {505, "Atenção! Não é permitido excluir um título já aprovado!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        Vai(c.chave);
        dlg->ClearMessages();
        EXPECT_THROW(lista->Q_TituloPagar->Delete(), data::EAbort);
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(dlg->Last().type, mtInformation);
    }
    // a pending title without approval rows goes
    Vai(504);
    // The answer is queued before the click, because the confirmation is asked while Click is
    // still running.
    dlg->Answer(mrYes);
    // The button also carries the deletion through to the table, so no ApplyUpdates is needed
    // before counting.
    lista->B_Exclui->Click();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 504"), 0);
    // a list other screens never showed lets them delete any origin
    lista->v_origem = "O";
    Vai(503);
    // Called directly on the query, so the test has to apply and commit the deletion itself.
    lista->Q_TituloPagar->Delete();
    lista->Q_TituloPagar->ApplyUpdates();
    lista->Q_TituloPagar->CommitUpdates();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 503"), 0);
}

TEST_F(TituloPagar, SearchRegionsAndBoundValues) {
    // Kept in a local variable because the last entry of buscas holds a bare pointer into it.
    const QByteArray hojeTexto = DataServidor().date().toString("dd/MM/yyyy").toLatin1();
    Titulo(601, "AB-1", "10.00");                                                    // open, due later
    Titulo(602, "XAB-2", "20.00", "D", "data_vencimento = current_date - 3");        // overdue
    Titulo(603, "AB-3", "30.00", "D", "data_baixa = current_date, valor_pago = 30"); // settled
    Titulo(604, "AB-4", "40.00", "D", "usuario_criacao = 'OUTRO'");                  // someone else's
    Titulo(605, "AB-5", "50.00", "D", "sequencial_especie_titulo = 903");            // kind not granted
    // Collects the keys the list shows, sorted so that the list's own order plays no part in the
    // comparison. It leaves the query at its end.
    auto chaves = [&] {
        QList<qlonglong> r;
        auto &q = *lista->Q_TituloPagar;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsLargeInt();
        std::sort(r.begin(), r.end());
        return r;
    };
    struct Caso {
        // The boxes for open, settled and overdue, in that order. With none ticked the result is
        // the same as with all three. Title 605 never appears, because its kind is not granted to
        // the user.
        bool a, l, v;
        QList<qlonglong> esperado;
    } casos[] = {
        {true, false, false, {601, 604}},
        {false, true, false, {603}},
        {false, false, true, {602}},
        {true, false, true, {601, 602, 604}},
        {true, true, true, {601, 602, 603, 604}},
        {false, false, false, {601, 602, 603, 604}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString("%1%2%3").arg(c.a).arg(c.l).arg(c.v).toStdString());
        lista->CheckBox4->SetChecked(false);
        lista->CheckBox1->SetChecked(c.a);
        lista->CheckBox2->SetChecked(c.l);
        lista->CheckBox3->SetChecked(c.v);
        lista->B_Pesquisa->Click();
        EXPECT_EQ(chaves(), c.esperado);
    }
    // only his own titles for a user who may not see the others'
    testdb::Exec("UPDATE vorna_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE username = 'OPERADOR'");
    // Runs the search again under the changed right; 604 drops out because OUTRO created it.
    AbreTodos();
    EXPECT_EQ(chaves(), (QList<qlonglong>{601, 602, 603}));
    // The employee row is seeded once, so the right must be restored for later tests and for the
    // searches below, which expect 604 again.
    testdb::Exec("UPDATE vorna_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE username = 'OPERADOR'");

    // the search text is bound, with the operator from the fixed list
    struct Busca {
        // Position in ComboBox1. The rows found show what the positions used here search: 0 the
        // title number, 1 the key, 7 the due date and 9 the amount.
        int campo;
        // Text matching ignores case: "ab-" within the number also finds XAB-2, while as a
        // beginning it does not. Amounts are typed with a decimal comma, so "25,00" finds the
        // titles of 10 and 20. Text holding a quote is compared as plain text and finds nothing.
        const char *operador, *texto;
        QList<qlonglong> esperado;
    } buscas[] = {
        {0, "Contendo", "ab-", {601, 602, 603, 604}},
        {0, "Iniciado", "ab-", {601, 603, 604}},
        {0, "Finalizado", "-2", {602}},
        {0, "=", "ab-1", {601}},
        {1, ">=", "603", {603, 604}},
        {9, "<", "25,00", {601, 602}},
        {0, "Contendo", "' OR 1=1 --", {}},
        {7, "<", hojeTexto.constData(), {602}},
    };
    lista->CheckBox1->SetChecked(true);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    for (const Busca &b : buscas) {
        SCOPED_TRACE(std::string(b.operador) + " " + b.texto);
        lista->ComboBox1->SetItemIndex(b.campo);
        // Called before the operator is chosen, because the next line looks the operator up by its
        // text in ComboBox2's current items.
        lista->ComboBox1Change(lista->ComboBox1);
        lista->ComboBox2->SetItemIndex(lista->ComboBox2->Items()->IndexOf(b.operador));
        lista->Word_Search->SetText(QString::fromUtf8(b.texto));
        lista->B_Pesquisa->Click();
        EXPECT_EQ(chaves(), b.esperado);
    }
    // a key that is no number: the error, the list closed
    lista->ComboBox1->SetItemIndex(1);
    lista->ComboBox1Change(lista->ComboBox1);
    lista->Word_Search->SetText("abc");
    EXPECT_THROW(lista->B_Pesquisa->Click(), data::Exception);
    // After the failed search the query stays closed, so rows of the previous search are not taken
    // for the new result.
    EXPECT_FALSE(lista->Q_TituloPagar->Active());
}

// Drives the real path, from the change button through the modal detail form to its save button,
// and counts the audit rows left behind.
TEST_F(TituloPagar, AuditRowsFollowTheSave) {
    Titulo(701, "AU-1", "10.00");
    auto linhas = [] { return Conta("SELECT count(*) FROM vorna.log_vorna WHERE action = 'Alteração'"); };
    struct Caso {
        // An audit row is written when the column holds "0". With "1" or null a save leaves none.
        const char *gate; // ativa_log_auditoria
        bool grava;
        int esperado;
    } casos[] = {{"0", true, 1}, {"0", false, 0}, {"1", true, 0}, {nullptr, true, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.gate ? c.gate : "vazio") + (c.grava ? " grava" : " cancela"));
        // Emptied on each pass so that the count belongs to this case alone.
        testdb::Exec("DELETE FROM vorna.log_vorna");
        // A null gate is bound as an empty QVariant, which stores SQL NULL.
        testdb::Exec("UPDATE vorna.config_vorna SET ativa_log_auditoria = $1",
                     {c.gate ? QVariant(QString::fromLatin1(c.gate)) : QVariant()});
        AbreTodos();
        Vai(701);
        // Must be set before the click below: the handler plays the user while the detail form is
        // open, and Click returns only after that form is closed.
        dlg->OnModal = [&](TCustomForm *) {
            lista->Q_TituloPagar->FieldByName("VALOR").SetAsCurrency(R("12.00"));
            if (c.grava) {
                detalhe->B_Grava->Click();
            } else {
                // Closing with a changed amount asks a question, so the No has to be waiting
                // before Close is called.
                dlg->Answer(mrNo);
                detalhe->Close();
            }
        };
        lista->B_Altera->Click();
        EXPECT_EQ(linhas(), c.esperado);
        // The text is read only where a row is expected; the other cases leave the log empty.
        if (c.esperado) {
            EXPECT_TRUE(testdb::Scalar("SELECT observacao FROM vorna.log_vorna")
                            .toString()
                            .startsWith("Chave: 701; Emissao: "));
        }
    }
}

// Compares the screen's calculation with the database routine for the same title and day, so the
// two cannot drift apart unnoticed. No fixed amounts are expected here.
TEST_F(TituloPagar, NetValueAgreesWithTheDatabaseRoutine) {
    // Only the original due date is moved into the past; data_vencimento stays 30 days ahead. This
    // title carries a fine, daily interest, further interest and a slip fee together.
    Titulo(801, "NV-1", "1000.00", "D",
           "data_vencimento_original = current_date - 4, multa = 20, mora_diaria = 1.5, valor_juros = 3, "
           "taxa_boleto = 2.5, abatimento = 0");
    // Not yet due, with a discount whose limit is tomorrow and a daily discount on top.
    Titulo(802, "NV-2", "333.33", "D",
           "data_vencimento_original = current_date + 10, desconto = 1.5, data_desconto = current_date + 1, "
           "desconto_diario = 0.1");
    // late, but with nothing to charge: its amount and the slip fee
    Titulo(803, "NV-3", "250.10", "D",
           "data_vencimento_original = current_date - 4, multa = 0, mora_diaria = 0, desconto = 0, "
           "taxa_boleto = 1.25, abatimento = 0");
    AbreTodos();
    for (qlonglong chave : {801, 802, 803}) {
        SCOPED_TRACE(chave);
        // ValorLiquidoTitulo takes no key and works on the current row, so the list must be moved
        // first.
        Vai(chave);
        const auto banco =
            R(testdb::Scalar("SELECT pkg_titulo_pagar.valor_atualizado($1, current_date)", {chave})
                  .toString()
                  .toLatin1()
                  .constData());
        EXPECT_EQ(detalhe->ValorLiquidoTitulo(), banco);
    }
}

} // namespace
