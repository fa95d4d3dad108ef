// The entity record: its save refusals, the CPF/CNPJ rule, the kinds and
// their rights, the one transaction with its savepoints and bounded lock
// wait, the change log and the activation switch.
#include "EntidadeFixture.h"

#include "entities/core/U_Entidade2_Tipos.h"
#include "frame/forms/U_Login_Confirmacao.h"

#include <libpq-fe.h>

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Abre drives the screen from inside its modal loop: `trabalha` plays the user, then unsaved work
// is discarded and the window is closed. Tests that check the closing itself, or what stays open
// after a failure, create the form and call ShowModal on their own.
class Detalhe : public entidadeteste::EntidadeFixture {
protected:
    // Opens a new entity, lets `trabalha` act as the user and closes the
    // screen without keeping an unsaved row.
    void ComNova(const std::function<void(TF_Entidade2_Detalhe *)> &trabalha) { Abre(0, true, trabalha); }
    // With `nova` the screen starts a new row and the id passed is 0; otherwise it opens the
    // entity given. PreparaDetalhe and `situacao` ("N" new, "A" existing) must be set before
    // ShowModal, because the handler acts as soon as the window opens.
    void Abre(qint64 id, bool nova, const std::function<void(TF_Entidade2_Detalhe *)> &trabalha) {
        auto *f = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        f->PreparaDetalhe(id, nova);
        f->situacao = nova ? "N" : "A";
        dlg.OnModal = [&](TCustomForm *) {
            trabalha(f);
            // Cancel drops the row being edited. Changes already posted to the dataset but not yet
            // applied need CancelUpdates as well, or closing could still find something to save.
            if (basecomum_EmEdicao(f)) {
                f->qryEntidade->Cancel();
                if (f->qryEntidade->UpdatesPending()) f->qryEntidade->CancelUpdates();
            }
            // A new entity without a kind may not be closed while `situacao` is "N", so it is set
            // to "A" to let the window go.
            f->situacao = "A";
            f->Close();
        };
        f->ShowModal();
        dlg.OnModal = nullptr;
        f->Free();
    }
    // A row being inserted counts as being edited too.
    static bool basecomum_EmEdicao(TF_Entidade2_Detalhe *f) {
        const auto s = f->qryEntidade->State();
        return s == data::TDataSetState::dsEdit || s == data::TDataSetState::dsInsert;
    }
    QStringList Textos() const { return dlg.Texts(); }
    ScriptedDialogs dlg;
};

// Each refusal of the save shows its own message, leaves the row as typed
// and writes nothing.
TEST_F(Detalhe, SaveRefusals) {
    // `muda` spoils one thing in an otherwise valid entity, so the message that follows can be put
    // down to that one change.
    struct Caso {
        const char *nome;
        std::function<void(data::TQuery *)> muda;
        QString texto;
        TMsgDlgType tipo;
        QString caption;
    };
    // The returned setter keeps the two pointers by value; they point to string literals and stay
    // valid after `campo` returns. The value is read as UTF-8.
    auto campo = [](const char *c, const char *v) {
        return
            [c, v](data::TQuery *q) { q->FieldByName(QLatin1String(c)).SetAsString(QString::fromUtf8(v)); };
    };
    const Caso casos[] = {
        // the CEP is looked up before the row is posted
        {"no CEP", campo("CEP", ""), "CEP não encontrado!", mtWarning, ""},
        {"three letters", campo("ENDERECO", "R.U A"),
         "O campo endereço deve conter mais que três caracteres, diferentes "
         "de pontos e espaços! ",
         mtError, ""},
        {"no number", campo("NUMERO", ""), "O Campo Número não pode ser nulo! ", mtError, ""},
        {"no district", campo("BAIRRO", ""), "O Campo Bairro não pode ser nulo! ", mtError, ""},
        {"no city", campo("CIDADE", ""), "O Campo Cidade não pode ser nulo! ", mtError, ""},
        {"no registration", campo("RG_INSCRICAO", ""), "O campo \"RG/Inscr. Est.\" não pode ser nulo.",
         mtWarning, "Mensagem"},
        {"phone too short", campo("FONE", "3321100"), "Campo Telefone, obrigatório ter no mínimo 8 dígitos!",
         mtWarning, ""},
        {"repeated fax", campo("FAX", "33333333"), "Número de FAX Inválido!", mtWarning, ""},
        {"bad e-mail", campo("E_MAIL", "contas@semponto"),
         "Atenção! Este email é inválido! Por favor verifique!", mtError, ""},
        {"wrong check digit", campo("CPF_CNPJ", "33.009.911/0025-07"), "CNPJ inválido! ", mtInformation, ""},
        {"nines", campo("CPF_CNPJ", "99.999.999/9999-99"), "CNPJ inválido! ", mtInformation, ""},
        {"no document", campo("CPF_CNPJ", ""), "O campo CPF/CNPJ não pode ser nulo.", mtWarning, "Mensagem"},
        {"another's document", campo("CPF_CNPJ", "11.222.333/0001-81"),
         "A entidade \"FRIGORIFICO ALFA LTDA\" (código 9001) já possui o CPF/CNPJ \"11.222.333/0001-81\".",
         mtWarning, "Mensagem"},
        {"person without RG",
         [](data::TQuery *q) {
             // The CPF is a valid one, so the document rule passes and the missing RG is what
             // stops the save. By the standard rule its first nine digits give 162, which leaves 8
             // on division by 11, and 11 - 8 = 3 is the first check digit.
             q->FieldByName("TIPO_ENTIDADE").SetAsString("F");
             q->FieldByName("CPF_CNPJ").SetAsString("111.444.777-35");
         },
         "Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! ", mtError, ""},
        {"CEP without city", campo("CEP", "78099-999"), "CEP não encontrado!", mtWarning, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The id is kept outside the lambda because the tables are checked after the window has
        // closed.
        qint64 id = 0;
        ComNova([&](TF_Entidade2_Detalhe *f) {
            PreencheValida(f);
            c.muda(f->qryEntidade);
            // The new row has its id before it is saved, which makes it possible to look for a row
            // that must not exist.
            id = f->qryEntidade->FieldByName("ID_ENTIDADE").AsLargeInt();
            dlg.ClearMessages();
            Clica(f->B_Grava);
            // One message exactly: the save stops at the first refusal and doesn't go on to report
            // others. ASSERT also protects the Last() calls below.
            ASSERT_EQ(dlg.Messages().size(), 1u) << Textos().join(" | ").toStdString();
            EXPECT_EQ(dlg.Last().text, c.texto);
            EXPECT_EQ(dlg.Last().type, c.tipo);
            if (!c.caption.isEmpty()) EXPECT_EQ(dlg.Last().caption, c.caption);
            // Still in insert means that the typed values are there to be corrected, and the modal
            // result shows that the window did not close as if saved.
            EXPECT_EQ(f->qryEntidade->State(), data::TDataSetState::dsInsert);
            EXPECT_NE(f->ModalResult(), mrOk);
        });
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.entidade WHERE id_entidade = $1", {id}), 0);
        // The change log is checked as well, since a refused save must not leave an INCLUSAO row
        // for an entity that does not exist.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE id_entidade = $1", {id}), 0);
    }
}

// The CPF/CNPJ rule by legal form, company country and settings.
TEST_F(Detalhe, CpfCnpjRule) {
    // `valido` and `mensagem` are separate because a document can be reported as wrong and still
    // be accepted; `docTemporario` is the mark the row must carry in that case.
    struct Caso {
        const char *forma, *documento;
        int pais, validar, temporario;
        bool valido;
        const char *mensagem;
        int docTemporario;
    };
    // 11.444.777/0001-61 is right: its first twelve digits give a weighted sum of 214, remainder 5
    // by 11, so 6, and the second sum is 230, remainder 10, so 1. Ending in 62 it is wrong. The
    // CNPJ with letters is checked by the same sums. A wrong document is refused, or accepted as
    // temporary when that setting is 1. With checking off, another country or form "E", the digits
    // aren't judged and no message appears.
    const Caso casos[] = {
        {"J", "11.444.777/0001-61", 55, 1, 0, true, nullptr, 0},
        {"J", "12.ABC.345/01DE-35", 55, 1, 0, true, nullptr, 0},
        {"J", "11.444.777/0001-62", 55, 1, 0, false, "CNPJ inválido! ", 0},
        {"J", "11.444.777/0001-62", 55, 1, 1, true, "CNPJ inválido! ", 1},
        {"J", "99.999.999/9999-99", 55, 1, 0, false, "CNPJ inválido! ", 0},
        {"J", "11.444.777/0001-62", 55, 0, 0, true, nullptr, 0},
        {"J", "11.444.777/0001-62", 5860, 1, 0, true, nullptr, 0},
        {"F", "529.982.247-25", 55, 1, 0, true, nullptr, 0},
        {"F", "529.982.247-26", 55, 1, 0, false, "CPF inválido !", 0},
        {"F", "529.982.247-26", 55, 1, 1, true, "CPF inválido !", 1},
        // eleven equal digits: refused, a temporary document only where allowed
        {"F", "000.000.000-00", 55, 1, 0, false, "CPF inválido !", 0},
        {"F", "111.111.111-11", 55, 1, 1, true, "CPF inválido !", 1},
        {"F", "529.982.247-26", 5860, 1, 0, true, nullptr, 0},
        {"E", "9876", 55, 1, 0, true, nullptr, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.forma) + " " + c.documento + " pais " + std::to_string(c.pais) + " temp " +
                     std::to_string(c.temporario));
        // The three settings are written before the screen is created, so whichever moment it
        // reads them it finds this case's values.
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = $1, validar_cnpj_cpf = $2,"
                     " utiliza_controle_cnpj_temp = $3",
                     {c.pais, c.validar, c.temporario});
        ComNova([&](TF_Entidade2_Detalhe *f) {
            f->qryEntidade->FieldByName("TIPO_ENTIDADE").SetAsString(c.forma);
            f->qryEntidade->FieldByName("CPF_CNPJ").SetAsString(c.documento);
            dlg.ClearMessages();
            // The rule is called directly, so no other check of the save can add a message or
            // change the result.
            EXPECT_EQ(f->ValidaCPFCNPJ(), c.valido);
            if (c.mensagem) {
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.mensagem));
            } else {
                EXPECT_TRUE(dlg.Messages().empty());
            }
            // The mark is checked in every case, so a valid or refused document must leave it at
            // 0.
            EXPECT_EQ(f->qryEntidade->FieldByName("DOCUMENTO_TEMPORARIO").AsInteger(), c.docTemporario);
        });
    }
}

// A new firm is saved with its defaults, and a later change writes one log
// row per changed column under the entity.
TEST_F(Detalhe, SaveAndChangeAreLogged) {
    qint64 id = 0;
    ComNova([&](TF_Entidade2_Detalhe *f) {
        PreencheValida(f);
        id = f->qryEntidade->FieldByName("ID_ENTIDADE").AsLargeInt();
        // A new entity's code is the same number as its id.
        EXPECT_EQ(f->qryEntidade->FieldByName("CODIGO_ENTIDADE").AsLargeInt(), id);
        EXPECT_TRUE(Clica(f->B_Grava)) << Textos().join(" | ").toStdString();
        // saved, but a new entity stays open until it has a kind
        EXPECT_FALSE(Fecha(f));
        EXPECT_EQ(dlg.Last().text, "É necessario relacionar o novo registro a um Tipo de Entidade!");
    });
    // The country is read through its id, so the check is on code 55 and not on a key that depends
    // on the test data.
    const auto linha =
        testdb::Rows("SELECT ativa, aprovacao, usuario, documento_temporario, simples_nacional,"
                     " (SELECT codigo_pais FROM vorna_fis.pais p WHERE p.id_pais = e.id_pais)"
                     " FROM vorna_ven.entidade e WHERE id_entidade = $1",
                     {id});
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha[0][0].toInt(), 1);
    EXPECT_EQ(linha[0][1].toString(), "S");
    EXPECT_EQ(linha[0][2].toString(), "OPERADOR");
    EXPECT_EQ(linha[0][3].toInt(), 0);
    EXPECT_EQ(linha[0][4].toInt(), 0);
    EXPECT_EQ(linha[0][5].toInt(), 55);
    // The inclusion is logged as one row for the whole entity, not one for each column filled in.
    EXPECT_EQ(
        Conta("SELECT count(*) FROM vorna.parametro_log WHERE id_entidade = $1 AND nome_campo = 'INCLUSAO'",
              {id}),
        1);

    Abre(id, false, [&](TF_Entidade2_Detalhe *f) {
        f->qryEntidade->Edit();
        // Two columns change, so two log rows are expected below; the columns left alone must add
        // none.
        f->qryEntidade->FieldByName("NUMERO").SetAsString("901");
        f->qryEntidade->FieldByName("FANTASIA").SetAsString("BETA");
        EXPECT_TRUE(Clica(f->B_Grava)) << Textos().join(" | ").toStdString();
    });
    const auto log = testdb::Rows(
        "SELECT nome_campo, valor_anterior, valor_atual, usuario, nome_tabela FROM vorna.parametro_log"
        " WHERE id_entidade = $1 AND nome_campo <> 'INCLUSAO' ORDER BY nome_campo",
        {id});
    // The rows come sorted by column name, which fixes FANTASIA at index 0 and NUMERO at index 1.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0][0].toString(), "FANTASIA");
    // FANTASIA had no value before, and the log keeps that as NULL rather than as an empty text.
    EXPECT_FALSE(log[0][1].isValid());
    EXPECT_EQ(log[0][2].toString(), "BETA");
    EXPECT_EQ(log[1][0].toString(), "NUMERO");
    // 900 is the number PreencheValida typed into the first save.
    EXPECT_EQ(log[1][1].toString(), "900");
    EXPECT_EQ(log[1][2].toString(), "901");
    EXPECT_EQ(log[1][3].toString(), "OPERADOR");
    EXPECT_EQ(log[1][4].toString(), "VORNA_VEN.ENTIDADE");
}

// A change of the entity reaches its kinds in the same apply; a kind copy
// that fails fails the apply, and the entity row is not written either.
TEST_F(Detalhe, KindCopiesAreOneApply) {
    Abre(9001, false, [&](TF_Entidade2_Detalhe *f) {
        // The entity must already be a client, or there would be no copy for the change to reach.
        EXPECT_TRUE(f->cbCliente->Checked());
        f->qryEntidade->Edit();
        f->qryEntidade->FieldByName("NOME").SetAsString("FRIGORIFICO ALFA S.A.");
        EXPECT_TRUE(Clica(f->B_Grava));
    });
    EXPECT_EQ(Valor("SELECT razao_social FROM vorna_fin.cliente WHERE codigo_cliente = 9001").toString(),
              "FRIGORIFICO ALFA S.A.");

    // The constraint sits on the client table alone, so the entity's own update is acceptable and
    // the failure comes from the copy. The name saved just above passes it, which lets PostgreSQL
    // add it.
    testdb::Exec("ALTER TABLE vorna_fin.cliente ADD CONSTRAINT cliente_sem_omega CHECK (razao_social NOT "
                 "LIKE '%OMEGA%')");
    Abre(9001, false, [&](TF_Entidade2_Detalhe *f) {
        f->qryEntidade->Edit();
        f->qryEntidade->FieldByName("NOME").SetAsString("OMEGA CARNES");
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        // Just the fixed opening of the message is compared; what follows it is not pinned.
        EXPECT_TRUE(dlg.Last().text.startsWith("Erro durante a gravação dos dados.\r"));
        // After the failure the row is again in edit with the typed name, as if the save had not
        // been tried, so the user can correct it and save again.
        EXPECT_EQ(f->qryEntidade->State(), data::TDataSetState::dsEdit);
        EXPECT_EQ(f->qryEntidade->FieldByName("NOME").AsString(), "OMEGA CARNES");
        // the transaction goes on after the refused write
        EXPECT_TRUE(f->qryEntidade->Database()->ExecuteScalar("SELECT 1").isValid());
    });
    // Dropped before the last check so that the constraint doesn't stay behind to refuse names in
    // other tests.
    testdb::Exec("ALTER TABLE vorna_fin.cliente DROP CONSTRAINT cliente_sem_omega");
    // The name is still the one from the first save: the entity's update was undone together with
    // its copy.
    EXPECT_EQ(Valor("SELECT nome FROM vorna_ven.entidade WHERE id_entidade = 9001").toString(),
              "FRIGORIFICO ALFA S.A.");
}

// A second user saving the entity another screen holds waits a bounded
// time, is told so, and loses nothing.
TEST_F(Detalhe, RowHeldByAnotherUserIsToldNotWaitedFor) {
    // The wait for a locked row is cut to 300 ms, so the refused save comes back quickly.
    qputenv("ERP_ESPERA_BLOQUEIO_MS", "300");
    // A second session updates the row and leaves its transaction open, which holds the row's lock
    // until the COMMIT further down.
    PGconn *outro = testdb::Connect("operador");
    frametest::Sql(outro, "BEGIN");
    frametest::Sql(outro, "UPDATE vorna_ven.entidade SET observacao = 'OUTRO' WHERE id_entidade = 9001");
    Abre(9001, false, [&](TF_Entidade2_Detalhe *f) {
        f->qryEntidade->Edit();
        f->qryEntidade->FieldByName("NUMERO").SetAsString("11");
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        // The user is told that the record is in use instead of being shown the server's lock
        // error.
        EXPECT_EQ(dlg.Last().text, "Registro em uso por outro usuário. Tente novamente.");
        EXPECT_EQ(f->qryEntidade->State(), data::TDataSetState::dsEdit);
        EXPECT_EQ(f->qryEntidade->FieldByName("NUMERO").AsString(), "11");
        // The commit releases the lock, and the same click now saves the number that was still in
        // the form; nothing has to be typed again.
        frametest::Sql(outro, "COMMIT");
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_Grava)) << Textos().join(" | ").toStdString();
    });
    // This connection isn't part of the fixture's objects, so the test closes it.
    PQfinish(outro);
    qunsetenv("ERP_ESPERA_BLOQUEIO_MS");
    EXPECT_EQ(Valor("SELECT numero FROM vorna_ven.entidade WHERE id_entidade = 9001").toString(), "11");
}

// A commit the server refuses rolls everything back with its message and
// keeps the screen open.
TEST_F(Detalhe, FailedCommitIsRolledBack) {
    // The reference is deferred: PostgreSQL accepts a row with a missing parent and checks it at
    // COMMIT. That gives a transaction in which each statement succeeds and the commit itself
    // fails.
    testdb::Exec("CREATE TABLE IF NOT EXISTS vorna.trava_commit (id integer PRIMARY KEY, ref integer"
                 " REFERENCES vorna.trava_commit DEFERRABLE INITIALLY DEFERRED)");
    // The screen writes to the table as the application's user, who needs rights on it.
    testdb::Exec("GRANT ALL ON vorna.trava_commit TO vorna_user");
    // Opened without Abre, because Abre would close the window and hide whether the failed save
    // had kept it open.
    auto *f = CreateForm<TF_Entidade2_Detalhe>(nullptr);
    f->PreparaDetalhe(9001, false);
    f->situacao = "A";
    bool fechou = true;
    dlg.OnModal = [&](TCustomForm *) {
        // a pending write the commit will refuse
        f->qryEntidade->Database()->Execute("INSERT INTO vorna.trava_commit VALUES (1, 2)");
        f->qryEntidade->Edit();
        f->qryEntidade->FieldByName("NUMERO").SetAsString("12");
        dlg.ClearMessages();
        Clica(f->B_Grava);
        // Read inside the handler, right after the click, to learn whether the save ended the
        // window.
        fechou = f->ModalEnded();
    };
    f->ShowModal();
    dlg.OnModal = nullptr;
    ASSERT_FALSE(dlg.Messages().empty());
    // The first message is the one that matters here; others may follow it.
    EXPECT_EQ(dlg.Messages().front().text,
              "Problemas ao confirmar as alterações no Banco.\rAs alterações foram descartadas.");
    EXPECT_EQ(dlg.Messages().front().caption, ".:: Advertência ::.");
    EXPECT_EQ(dlg.Messages().front().type, mtError);
    EXPECT_FALSE(fechou);
    f->Free();
    // The number is still 10: the entity's change went back together with the row that spoiled the
    // commit.
    EXPECT_EQ(Valor("SELECT numero FROM vorna_ven.entidade WHERE id_entidade = 9001").toString(), "10");
}

// Kind radios follow the user's rights and the entity's state; removal
// follows the kind's own rules.
TEST_F(Detalhe, KindsRightsAndRemoval) {
    // This takes away the rights over kind 3, the supplier; below, its radio is the one that is
    // disabled.
    testdb::Exec("DELETE FROM vorna_ven.item_setup_entidade WHERE id_tipo_entidade IN"
                 " (SELECT id_tipo_entidade FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 3)");
    Abre(9001, false, [&](TF_Entidade2_Detalhe *f) {
        EXPECT_TRUE(f->rbCliente->Enabled());
        EXPECT_FALSE(f->rbFornecedor->Enabled());
        EXPECT_TRUE(f->rbTransportadora->Enabled());
        f->rbCliente->SetChecked(true);
        EXPECT_TRUE(f->bbEditTipoEntidade->Enabled());
        EXPECT_TRUE(f->bbDelTipoEntidade->Enabled());
        // The user may handle carriers, but 9001 is not one, so there is nothing to remove.
        f->rbTransportadora->SetChecked(true);
        EXPECT_FALSE(f->bbDelTipoEntidade->Enabled()); // not a carrier
    });
    // an inactive entity: only the kinds it has, with the right
    testdb::Exec("INSERT INTO vorna_ven.relacionamento_entidade SELECT "
                 "nextval('vorna_ven.sq_relacionamento_entidade'), 9002, id_tipo_entidade"
                 " FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 4");
    // The kind needs both its link and its own row, so 9002 is given the two.
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora (sequencial_transportadora, id_entidade) VALUES (1, 9002)");
    Abre(9002, false, [&](TF_Entidade2_Detalhe *f) {
        EXPECT_TRUE(f->rbTransportadora->Enabled());
        // The user has the right to clients, as the first block shows, but an inactive entity
        // can't be given a kind it doesn't have.
        EXPECT_FALSE(f->rbCliente->Enabled());
        f->rbTransportadora->SetChecked(true);
        // On an inactive entity even the kind it has can be selected but not removed.
        EXPECT_FALSE(f->bbDelTipoEntidade->Enabled());
    });
    // a client that came from elsewhere is not removed
    testdb::Exec("UPDATE vorna_fin.cliente SET origem = 'I' WHERE codigo_cliente = 9001");
    Abre(9001, false, [&](TF_Entidade2_Detalhe *f) {
        // The same client could be removed in the first block; its origin "I" is the one thing
        // that changed.
        f->rbCliente->SetChecked(true);
        EXPECT_FALSE(f->bbDelTipoEntidade->Enabled());
    });
    // Put back to "C" so that the removal below is allowed again.
    testdb::Exec("UPDATE vorna_fin.cliente SET origem = 'C' WHERE codigo_cliente = 9001");
    // removing the client kind: asked, the row and the link gone when committed
    Abre(9001, false, [&](TF_Entidade2_Detalhe *f) {
        f->rbCliente->SetChecked(true);
        // Answering No is not a refused click: Clica is true, the question was asked, and the kind
        // stays.
        dlg.Answer(mrNo);
        EXPECT_TRUE(Clica(f->bbDelTipoEntidade));
        EXPECT_EQ(dlg.Last().text, "Deseja excluir os dados de cliente?");
        EXPECT_TRUE(f->cbCliente->Checked());
        dlg.Answer(mrYes);
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->bbDelTipoEntidade));
        // The whole list is compared, so the removal asks once and shows nothing else, neither an
        // error nor a second question.
        EXPECT_EQ(dlg.Texts(), QStringList{"Deseja excluir os dados de cliente?"});
        EXPECT_FALSE(f->cbCliente->Checked());
    });
    // Read after the window has closed, when the removal has been committed: the client's row and
    // its link must both be gone.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente WHERE id_entidade = 9001"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.relacionamento_entidade WHERE id_entidade = 9001"), 0);
}

// "&Detalhe" saves the entity first, refuses a national client without its
// state registration, and keeps employee and third party apart.
TEST_F(Detalhe, DetailOfAKind) {
    std::vector<QString> abertas;
    // The registered functions take the place of the kinds' own screens and just note that they
    // were opened. They hold a reference to `abertas`, so they have to be unregistered before the
    // test ends.
    entidade::RegistraTelaTipo(entidade::TipoFornecedor, [&] { abertas.push_back("fornecedor"); });
    entidade::RegistraTelaTipo(entidade::TipoFuncionario, [&] { abertas.push_back("funcionario"); });
    Abre(9001, false, [&](TF_Entidade2_Detalhe *f) {
        f->qryEntidade->Edit();
        // The empty registration makes the save fail, and the list stays empty: a kind's screen
        // opens after the entity is saved, not before.
        f->qryEntidade->FieldByName("RG_INSCRICAO").SetAsString("");
        f->rbFornecedor->SetChecked(true);
        dlg.ClearMessages();
        Clica(f->bbEditTipoEntidade);
        // the entity's own check comes first
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(dlg.Messages().front().text, "O campo \"RG/Inscr. Est.\" não pode ser nulo.");
        EXPECT_TRUE(abertas.empty());
        // "ISENTO" satisfies the check, so the same click now saves and opens the supplier's
        // screen.
        f->qryEntidade->FieldByName("RG_INSCRICAO").SetAsString("ISENTO");
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->bbEditTipoEntidade)) << Textos().join(" | ").toStdString();
        EXPECT_EQ(abertas, std::vector<QString>{"fornecedor"});
    });
    // Type TR with status A makes 9001 an active third party, and the link to kind 10 below is
    // what ticks cbTerceiro.
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, situacao) VALUES"
        " (7001, 'ALFA', 9001, 'TR', 'A')");
    testdb::Exec("INSERT INTO vorna_ven.relacionamento_entidade SELECT "
                 "nextval('vorna_ven.sq_relacionamento_entidade'), 9001, id_tipo_entidade"
                 " FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 10");
    Abre(9001, false, [&](TF_Entidade2_Detalhe *f) {
        EXPECT_TRUE(f->cbTerceiro->Checked());
        f->rbFuncionario->SetChecked(true);
        dlg.ClearMessages();
        Clica(f->bbEditTipoEntidade);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "A Entidade 9001 já está cadastrada como \"Terceiro\"!");
    });
    // Still one: the refused employee did not open a screen.
    EXPECT_EQ(abertas.size(), 1u);
    // The third party's link is left in place and just the status changes to D, so it is the
    // active record that blocks the employee, not the link.
    testdb::Exec("UPDATE vorna_rh.funcionario SET situacao = 'D' WHERE codigo_funcionario = 7001");
    Abre(9001, false, [&](TF_Entidade2_Detalhe *f) {
        f->rbFuncionario->SetChecked(true);
        EXPECT_TRUE(Clica(f->bbEditTipoEntidade));
    });
    EXPECT_EQ(abertas.back(), "funcionario");
    // The functions refer to a local list that is about to end; left registered, a later test
    // would call into it.
    entidade::RegistraTelaTipo(entidade::TipoFornecedor, nullptr);
    entidade::RegistraTelaTipo(entidade::TipoFuncionario, nullptr);
}

// A new entity cannot be closed, nor "&Novo" start the next, without a kind.
TEST_F(Detalhe, NewEntityNeedsAKind) {
    // ComNova would set `situacao` and close the window by itself, so this test opens the form on
    // its own to try the refused closings first.
    auto *f = CreateForm<TF_Entidade2_Detalhe>(nullptr);
    f->PreparaDetalhe(0, true);
    f->situacao = "N";
    dlg.OnModal = [&](TCustomForm *) {
        PreencheValida(f);
        EXPECT_TRUE(f->B_Novo->Enabled());
        Clica(f->B_Novo);
        ASSERT_FALSE(dlg.Messages().empty());
        // The entity is filled in correctly, so the missing kind is what keeps "&Novo" from
        // starting the next one.
        EXPECT_EQ(dlg.Last().text, "É necessario relacionar o novo registro a um Tipo de Entidade!");
        dlg.ClearMessages();
        // Even with the typed row cancelled the refusal stands: it follows from `situacao` being
        // "N", not from unsaved data.
        f->qryEntidade->Cancel();
        EXPECT_FALSE(Fecha(f));
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(dlg.Last().text, "É necessario relacionar o novo registro a um Tipo de Entidade!");
        // As an existing entity the window may close; without this ShowModal would have no way to
        // end.
        f->situacao = "A";
        f->Close();
    };
    f->ShowModal();
    f->Free();
}

// Inactivating asks for the password, checks the typed user's right, records
// the session's user on the row and the authoriser in the audit log.
TEST_F(Detalhe, ActivationSwitch) {
    // CHEFE holds the right to block entities, and the session's user OPERADOR does not.
    testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, tipo, "
                 "permite_bloquear_entidade)"
                 " VALUES (102, 'Chefe', 'CHEFE', 'PR', 1)");
    // Builds the user's behaviour in the password window. The inner lambda copies its values
    // because it runs later, when the window opens, and sets the result fields directly instead of
    // checking a password.
    auto dialogo = [&](const QString &usuario, bool conecta) {
        return [=](TCustomForm *form) {
            // The cast makes sure that the window opened is the password confirmation; ASSERT
            // stops before its fields are used if it is another.
            auto *l = dynamic_cast<TF_Login_Confirmacao *>(form);
            ASSERT_NE(l, nullptr);
            l->Usuario->SetText(usuario);
            l->conectou = conecta;
            l->current_user = conecta ? usuario : QString();
            l->SetModalResult(conecta ? mrOk : mrCancel);
        };
    };
    auto *f = CreateForm<TF_Entidade2_Detalhe>(nullptr);
    f->PreparaDetalhe(9001, false);
    f->situacao = "A";
    std::function<void(TCustomForm *)> senha;
    dlg.OnModal = [&](TCustomForm *form) {
        // Two windows share one handler: the entity screen runs the script below, and a window
        // opened from it goes to the current `senha`. Each step therefore sets `senha` before its
        // click.
        if (form != f) return senha(form);
        // A cancelled password is not an error: the click goes through, and the caption still
        // offers to inactivate.
        senha = dialogo("CHEFE", false);
        EXPECT_TRUE(Clica(f->B_Bloquear));
        EXPECT_EQ(f->B_Bloquear->Caption(), "&Inativar");
        // The password is accepted but OPERADOR lacks the right, so knowing a password is not
        // enough.
        senha = dialogo("OPERADOR", true);
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Bloquear));
        EXPECT_EQ(dlg.Last().text, "Atenção! Usuário sem permissão para Inativar Entidade! Verifique! ");
        senha = dialogo("CHEFE", true);
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_Bloquear));
        EXPECT_EQ(dlg.Last().text, "Entidade Inativada com Sucesso!");
        // The caption names the next action, so it turns to "&Ativar" once the entity is inactive.
        // Saving is then off and leaving stays on.
        EXPECT_EQ(f->B_Bloquear->Caption(), "&Ativar");
        EXPECT_TRUE(f->PnlEntidadeBloqueada->Visible());
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_TRUE(f->B_Sair->Enabled());
        // Leftover edits are dropped first, so that closing has nothing to ask about.
        f->qryEntidade->Cancel();
        EXPECT_TRUE(Fecha(f));
    };
    f->ShowModal();
    f->Free();
    const auto r =
        testdb::Rows("SELECT ativa, usuario_bloqueio_desbloqueio, data_bloqueio_desbloqueio IS NOT NULL"
                     " FROM vorna_ven.entidade WHERE id_entidade = 9001");
    EXPECT_EQ(r[0][0].toInt(), 0);
    // CHEFE authorised the change, but the row names OPERADOR, whose session made it. The
    // authoriser is found in the audit row checked below.
    EXPECT_EQ(r[0][1].toString(), "OPERADOR");
    // PostgreSQL writes a true boolean as "t", and the value is compared as text.
    EXPECT_EQ(r[0][2].toString(), "t");
    EXPECT_EQ(
        Conta("SELECT count(*) FROM vorna.log_vorna WHERE action = 'INATIVAR' AND observacao LIKE '%CHEFE%'"),
        1);
    // The switch is also logged as a change of the column ATIVA, once, apart from the audit row.
    EXPECT_EQ(
        Conta("SELECT count(*) FROM vorna.parametro_log WHERE id_entidade = 9001 AND nome_campo = 'ATIVA'"),
        1);
}

} // namespace
