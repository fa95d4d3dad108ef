// The client's billing preferences: the collection kinds with their default
// checks, the instructions with the complement closed for the kind that takes
// none, each kept through its dialog from the "Preferências" tab, written at
// once under the client's history, and nothing written on a refusal, a failed
// client save or a locked screen.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/kinds/client/PreferenciasCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Detalhe_Cobranca.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Checks the rules on plain values, with no screen or table. The dialog tests below rely on the
// same rules through the forms.
TEST(PreferenciasCliente, KindSpellingAndDefaultRefusal) {
    // "DN" and an empty kind both give "À Vista". The codes are plain ASCII, but the texts have
    // accents and must be read as UTF-8.
    const std::pair<const char *, const char *> tipos[] = {
        {"CO", "Cobrança"}, {"CA", "Carteira"}, {"CH", "Cheque-Pré"}, {"DN", "À Vista"}, {"", "À Vista"}};
    for (const auto &[tipo, texto] : tipos) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(cliente::TipoCobranca(QString::fromLatin1(tipo)), QString::fromUtf8(texto));
    }
    struct Caso {
        int padrao;
        QVariant permite;
        bool recusa;
    };
    // A refusal needs both a default of 1 and a permission of 0, as number or as text. A null or
    // empty permission does not forbid, and a kind that is not the default passes even with
    // permission 0.
    const Caso casos[] = {{1, 0, true},          {1, QStringLiteral("0"), true}, {0, 0, false},
                          {1, 1, false},         {1, QVariant(), false},        {1, QStringLiteral(""), false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.permite.toString().toStdString() + "/" + std::to_string(c.padrao));
        // The result holds the message when the default is refused and is empty otherwise. The
        // code 72 and the description are there to be found in the text.
        const auto r = cliente::RecusaEspeciePadrao(c.padrao, 72, QStringLiteral("CARTEIRA"), c.permite);
        EXPECT_EQ(r.has_value(), c.recusa);
        if (r)
            EXPECT_EQ(*r, "A Espécie de cobrança 72 - CARTEIRA, não possui permissão para ser utilizada como padrão! "
                          "Por favor, verifique!");
    }
    // Of the three values tried "V" closes the complement. A null, which is what an instruction
    // without a kind has, leaves it open.
    EXPECT_FALSE(cliente::ComplementoDigitavel(QStringLiteral("V")));
    EXPECT_TRUE(cliente::ComplementoDigitavel(QStringLiteral("N")));
    EXPECT_TRUE(cliente::ComplementoDigitavel(QVariant()));
}

// Each test starts with client 9001 holding one collection kind, 61, as its default in row 601,
// and no instruction. Kind 62 may not be a default, and 63 leaves its permission null.
class Preferencias : public Cliente {
protected:
    void SetUp() override {
        Cliente::SetUp();
        // The register rows are overwritten if their codes already exist, so the tests can count
        // on these descriptions and flags. Row 601 points to kind 61 and so comes after it, and
        // the history is cleared last to leave out the seeding.
        for (const char *sql :
             {"INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, permite_padrao) VALUES"
              " (61, 'BOLETO', 'CO', 1), (62, 'CARTEIRA', 'CA', 0), (63, 'CHEQUE', 'CH', NULL)"
              " ON CONFLICT (id_especie_cobranca) DO UPDATE SET descricao = EXCLUDED.descricao,"
              " tipo = EXCLUDED.tipo, permite_padrao = EXCLUDED.permite_padrao",
              "INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, tipo_complemento)"
              " VALUES (91, 'PROTESTAR APÓS DIAS', NULL), (92, 'NÃO PROTESTAR', 'V')"
              " ON CONFLICT (codigo_instrucao_cobranca) DO UPDATE SET descricao = EXCLUDED.descricao,"
              " tipo_complemento = EXCLUDED.tipo_complemento",
              "INSERT INTO vorna_fin.especie_cobranca_cliente VALUES (601, 9001, 61, 1)",
              "DELETE FROM vorna.parametro_log"})
            testdb::Exec(QString::fromUtf8(sql));
    }
    // The buttons of both lists save the client before opening their dialog, so the tests fill
    // this field on the client's record first.
    static void Situacao(TF_Entidade2_Cliente *f) { f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1"); }
};

// Adding kinds through the dialog: a kind that may be nobody's default is
// refused as the default with its code and description, a second default is
// warned of, and each refused row stays in the dialog for the user to correct.
TEST_F(Preferencias, CollectionKindChecksBeforeTheRowIsWritten) {
    // `tipo` counts just when `texto` is filled. It tells the error, which ends with the row
    // dropped, from the warning, which ends with the row corrected.
    struct Caso {
        const char *nome;
        int especie, padrao;
        QString texto; // empty: saved
        TMsgDlgType tipo;
    };
    // Row 601 is already the default in each case. Kind 62 as default breaks both rules, yet one
    // message is expected, the one about its permission; kind 63 may be a default and so reaches
    // the check for a second one.
    const Caso casos[] = {
        {"not the default, of a kind that may not be", 62, 0, "", mtInformation},
        {"default of a kind that may not be", 62, 1,
         "A Espécie de cobrança 62 - CARTEIRA, não possui permissão para ser utilizada como padrão! Por favor, "
         "verifique!",
         mtError},
        {"second default", 63, 1,
         "ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! Por favor verifique.",
         mtWarning},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Brings the client back to row 601 alone, since a row kept by one case would change the
        // next.
        testdb::Exec("DELETE FROM vorna_fin.especie_cobranca_cliente WHERE id_especie_cobranca_cliente <> 601");
        testdb::Exec("DELETE FROM vorna.parametro_log");
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            Situacao(f);
            data::TQuery *q = f->Q_Especie_Cobranca.get();
            dialogo = [&](TCustomForm *form) {
                auto *d = dynamic_cast<TF_Entidade2_Cliente_Detalhe_Especie_Cobranca *>(form);
                if (!d) return;
                // The dialog opens on a row already being inserted, not yet the default and tied
                // to the client.
                EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
                EXPECT_EQ(q->FieldByName("PADRAO").AsInteger(), 0);
                EXPECT_EQ(q->FieldByName("CODIGO_CLIENTE").AsString(), "9001");
                q->FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(c.especie);
                // Setting the code on the query moves no focus, so the exit that looks the kind up
                // is called directly.
                d->dbeEspecieExit(d->dbeEspecie);
                q->FieldByName("PADRAO").SetAsInteger(c.padrao);
                dlg.ClearMessages();
                const bool gravou = Clica(d->B_Grava);
                EXPECT_EQ(gravou, c.texto.isEmpty()) << dlg.Texts().join(" | ").toStdString();
                if (!c.texto.isEmpty()) {
                    // A failed ASSERT returns from this lambda alone and leaves the dialog's row
                    // as it is.
                    ASSERT_EQ(dlg.Messages().size(), 1u) << dlg.Texts().join(" | ").toStdString();
                    EXPECT_EQ(dlg.Last().text, c.texto);
                    EXPECT_EQ(dlg.Last().type, c.tipo);
                    // After a refusal the row is still being edited and the form has no result, so
                    // the typed values are there to be corrected.
                    EXPECT_TRUE(basecomum::EmEdicao(q));
                    EXPECT_EQ(d->ModalResult(), mrNone);
                    if (c.tipo == mtWarning) {
                        // unticking the default lets the row be kept
                        q->FieldByName("PADRAO").SetAsInteger(0);
                        EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
                        return;
                    }
                    d->Cancela();
                    Fecha(d);
                }
            };
            EXPECT_TRUE(Clica(f->B_AdicionaEspecie));
            dialogo = nullptr;
        });
        // Two cases end with a row: kind 62 saved at the first try, and kind 63 once its default
        // was unticked. Kind 62 as default leaves none.
        const bool guardado = c.texto.isEmpty() || c.tipo == mtWarning;
        const auto r = testdb::Rows("SELECT padrao FROM vorna_fin.especie_cobranca_cliente WHERE codigo_cliente = 9001"
                                    " AND id_especie_cobranca = $1",
                                    {c.especie});
        ASSERT_EQ(r.size(), guardado ? 1 : 0);
        // Both stored rows end with 0, the second because the default was taken off before the
        // save that worked.
        if (guardado) EXPECT_EQ(r[0][0].toInt(), 0);
        // The history gets one insert for each row kept. For kind 63 the refused first try must
        // not add a second.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela ="
                        " 'VORNA_FIN.ESPECIE_COBRANCA_CLIENTE' AND nome_campo = 'INCLUSAO' AND id_entidade = 9001"),
                  guardado ? 1 : 0);
    }
}

// The list spells type and default, the code's exit fills the dialog's
// description and type (empty for an unknown code), and the default moves
// from one kind to another once the old one is unticked.
TEST_F(Preferencias, CollectionKindListExitAndChange) {
    // The list now has a row that is the default and one that is not, so both spellings of the
    // flag can be checked.
    testdb::Exec("INSERT INTO vorna_fin.especie_cobranca_cliente VALUES (602, 9001, 62, 0)");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Situacao(f);
        data::TQuery *q = f->Q_Especie_Cobranca.get();
        QStringList linhas;
        for (q->First(); !q->Eof(); q->Next())
            linhas << q->FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString() + "/" +
                          q->FieldByName("TIPO_COBRANCA").AsString() + "/" +
                          q->FieldByName("DESCRICAO_PADRAO").AsString();
        EXPECT_EQ(linhas, (QStringList{"BOLETO/Cobrança/Sim", "CARTEIRA/Carteira/Não"}));
        // The modify button works on the current row, so row 601 is selected first.
        ASSERT_TRUE(q->Locate("ID_ESPECIE_COBRANCA", 61));
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Detalhe_Especie_Cobranca *>(form);
            if (!d) return;
            // No kind 99 is seeded. Leaving the edit must clear the description and type of kind
            // 61, not leave them beside the new code.
            q->FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(99);
            d->dbeEspecieExit(d->dbeEspecie);
            EXPECT_TRUE(q->FieldByName("DESCRICAO_ESPECIE_COBRANCA").IsNull());
            EXPECT_TRUE(q->FieldByName("TIPO_COBRANCA").IsNull());
            q->FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(63);
            d->dbeEspecieExit(d->dbeEspecie);
            EXPECT_EQ(q->FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString(), "CHEQUE");
            EXPECT_EQ(q->FieldByName("TIPO_COBRANCA").AsString(), "Cheque-Pré");
            // Row 601 gives up the default here. The next dialog can set its own just because no
            // other row of the client still has it.
            q->FieldByName("PADRAO").SetAsInteger(0);
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
            // The spelled flag follows the save without the list being reopened.
            EXPECT_EQ(q->FieldByName("DESCRICAO_PADRAO").AsString(), "Não");
        };
        EXPECT_TRUE(Clica(f->B_ModificaEspecie));
        // Row 602 still has kind 62, so it can be found by that code even though row 601 now has
        // 63.
        ASSERT_TRUE(q->Locate("ID_ESPECIE_COBRANCA", 62));
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Detalhe_Especie_Cobranca *>(form);
            if (!d) return;
            // 62 may not be the default; 63 may (its flag is empty)
            q->FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(63);
            q->FieldByName("PADRAO").SetAsInteger(1);
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        EXPECT_TRUE(Clica(f->B_ModificaEspecie));
        dialogo = nullptr;
    });
    // Sorted by the row's own key, 601 comes first with the default off and 602 second with it on.
    // Both now have kind 63, so the same kind twice for one client is accepted.
    const auto r = testdb::Rows("SELECT id_especie_cobranca_cliente, id_especie_cobranca, padrao FROM"
                                " vorna_fin.especie_cobranca_cliente ORDER BY 1");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][1].toInt(), 63);
    EXPECT_EQ(r[0][2].toInt(), 0);
    EXPECT_EQ(r[1][1].toInt(), 63);
    EXPECT_EQ(r[1][2].toInt(), 1);
}

// Deleting asks first, and works with only the delete button enabled; a
// "No" keeps the row.
TEST_F(Preferencias, DeleteAsksAndNeedsOnlyItsButton) {
    testdb::Exec("INSERT INTO vorna_fin.instrucao_cliente VALUES (701, 9001, 91, '5')");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Situacao(f);
        // With these four disabled, a delete that depended on the add or modify button being
        // enabled would fail.
        for (TButton *b : {f->B_AdicionaEspecie, f->B_ModificaEspecie, f->B_AdicionaInstrucao,
                           f->B_ModificaInstrucao})
            b->SetEnabled(false);
        for (TButton *b : {f->B_ExcluiEspecie, f->B_ExcluiInstrucao}) {
            dlg.ClearMessages();
            // Each button is pressed twice on the same row, first answering no and then yes. The
            // row must survive the first press for the second to have something to delete.
            dlg.Answer(mrNo);
            // Clica gives true for a "No" as well, so what was really deleted is read from the
            // tables and the history below.
            EXPECT_TRUE(Clica(b));
            dlg.Answer(mrYes);
            EXPECT_TRUE(Clica(b)) << dlg.Texts().join(" | ").toStdString();
            EXPECT_TRUE(dlg.Texts().contains("Deseja excluir registro?")) << dlg.Texts().join(" | ").toStdString();
        }
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.especie_cobranca_cliente"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_cliente"), 0);
    // One row for the kind and one for the instruction; the two presses answered "No" leave none.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_campo = 'EXCLUSAO' AND id_entidade = 9001"),
              2);
}

// The complement is closed for an instruction of kind 'V' (a complement
// already stored stays) and open for the others; the description follows
// the code typed.
TEST_F(Preferencias, InstructionComplementByItsKind) {
    // Instruction 92 is of kind 'V' and still has a complement, the case in which the edit is
    // closed over a stored value.
    testdb::Exec("INSERT INTO vorna_fin.instrucao_cliente VALUES (701, 9001, 92, 'ANTIGO')");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Situacao(f);
        data::TQuery *q = f->Q_Instrucao_Cliente.get();
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "NÃO PROTESTAR");
        EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORIFICO ALFA LTDA");
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca *>(form);
            if (!d) return;
            // The edit is already closed when the dialog opens, before any exit handler runs, and
            // the old text is still in the row.
            EXPECT_FALSE(d->dbeComplemento->Enabled());
            EXPECT_EQ(d->dbeComplemento->Color(), clBtnFace);
            EXPECT_EQ(q->FieldByName("COMPLEMENTO").AsString(), "ANTIGO");
            struct Passo {
                int codigo;
                const char *descricao;
                bool aberto;
            };
            // The codes go open, unknown, closed and open again, so the edit is seen to change
            // both ways. The unknown 99 gives an empty description and, having no kind, leaves the
            // complement open. Ending on 91 lets the complement below be filled.
            for (const Passo &p : {Passo{91, "PROTESTAR APÓS DIAS", true}, Passo{99, "", true},
                                   Passo{92, "NÃO PROTESTAR", false}, Passo{91, "PROTESTAR APÓS DIAS", true}}) {
                SCOPED_TRACE(p.codigo);
                q->FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetAsInteger(p.codigo);
                d->dbeInstrucaoExit(d->dbeInstrucao);
                EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), QString::fromUtf8(p.descricao));
                EXPECT_EQ(d->dbeComplemento->Enabled(), p.aberto);
                // The colour must change together with the enabled state: window colour when open,
                // grey when closed.
                EXPECT_EQ(d->dbeComplemento->Color(), p.aberto ? clWindow : clBtnFace);
            }
            q->FieldByName("COMPLEMENTO").SetAsString("10");
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        EXPECT_TRUE(Clica(f->B_ModificaInstrucao));
        // Replaces the callback for the second button. This row is added with instruction 92 and
        // no complement typed.
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca *>(form);
            if (!d) return;
            EXPECT_EQ(q->FieldByName("CODIGO_CLIENTE").AsString(), "9001");
            q->FieldByName("CODIGO_INSTRUCAO_COBRANCA").SetAsInteger(92);
            d->dbeInstrucaoExit(d->dbeInstrucao);
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        EXPECT_TRUE(Clica(f->B_AdicionaInstrucao));
        dialogo = nullptr;
    });
    // Sorted by code, the changed row comes first: it went from 92 with "ANTIGO" to 91 with "10".
    // The added row, with 92, comes second.
    const auto r = testdb::Rows("SELECT codigo_instrucao_cobranca, complemento FROM vorna_fin.instrucao_cliente"
                                " WHERE codigo_cliente = 9001 ORDER BY codigo_instrucao_cobranca");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0].toInt(), 91);
    EXPECT_EQ(r[0][1].toString(), "10");
    EXPECT_EQ(r[1][0].toInt(), 92);
    // The complement not typed is stored as null, not as an empty text.
    EXPECT_TRUE(r[1][1].isNull());
}

// A client save that fails (its billing postal code is not registered)
// opens neither dialog; a locked client's buttons are off and its lists
// write nothing.
TEST_F(Preferencias, NoDialogWithoutTheClientSavedNorOnALockedClient) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Situacao(f);
        f->qryCliente->FieldByName("CEP_COBRANCA").SetAsString("78099-999");
        bool abriu = false;
        // Both preference dialogs are of this type, so one cast catches either. Any form that does
        // appear is cancelled, so the click can return.
        dialogo = [&](TCustomForm *form) {
            if (dynamic_cast<TF_DialogoFornecedor *>(form)) abriu = true;
            form->SetModalResult(mrCancel);
        };
        for (TButton *b : {f->B_AdicionaEspecie, f->B_AdicionaInstrucao}) {
            // Cleared for each button, so that each must show a message of its own.
            dlg.ClearMessages();
            Clica(b);
            EXPECT_FALSE(dlg.Messages().empty());
            // The failed save leaves the client's record in edit, with the user's changes still
            // pending.
            EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
        }
        EXPECT_FALSE(abriu);
        dialogo = nullptr;
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
    // Making the entity inactive is what locks the client's screen when it is opened again.
    testdb::Exec("UPDATE vorna_ven.entidade SET ativa = 0 WHERE id_entidade = 9001");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        ASSERT_FALSE(f->Editavel());
        EXPECT_EQ(f->Q_Especie_Cobranca->RecordCount(), 1);
        for (TButton *b : {f->B_AdicionaEspecie, f->B_ModificaEspecie, f->B_ExcluiEspecie, f->B_AdicionaInstrucao,
                           f->B_ModificaInstrucao, f->B_ExcluiInstrucao})
            EXPECT_FALSE(b->Enabled());
        // Called directly, since the disabled buttons cannot be pressed. The handler must itself
        // leave the row alone on a locked client.
        f->EspecieCobrancaClick(2);
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.especie_cobranca_cliente"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_cliente"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
}

// F3 in a dialog's code edit lists every row of its register without word
// search, writes the chosen code and runs the exit; closing with a pending
// row asks whether to save it, and "No" writes nothing.
TEST_F(Preferencias, DialogLookupAndCloseQuestion) {
    // The lookup goes through this one global form. The test creates it when there is none and
    // frees it at the end just in that case, leaving another owner's form alone.
    const bool criou = F_PesquisaGlobal == nullptr;
    if (criou) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(nullptr);
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Situacao(f);
        struct Caso {
            TButton *botao;
            data::TQuery *q;
            const char *campo, *escolha, *descricao, *campoDescricao, *todos;
        };
        const Caso casos[] = {
            {f->B_AdicionaEspecie, f->Q_Especie_Cobranca.get(), "ID_ESPECIE_COBRANCA", "63", "CHEQUE",
             "DESCRICAO_ESPECIE_COBRANCA", "SELECT id_especie_cobranca::text FROM vorna_fin.especie_cobranca"},
            {f->B_AdicionaInstrucao, f->Q_Instrucao_Cliente.get(), "CODIGO_INSTRUCAO_COBRANCA", "92",
             "NÃO PROTESTAR", "DESCRICAO",
             "SELECT codigo_instrucao_cobranca::text FROM vorna_fin.instrucao_cobranca"},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.campo);
            QStringList listados;
            // Starts true and must come back false, so a search form that does not open is noticed
            // too.
            bool palavra = true;
            dialogo = [&](TCustomForm *form) {
                // One callback serves two forms, one inside the other: F3 in the dialog opens the
                // search while the dialog's own call is still running. The search is handled first
                // and returns, and the dialog's part then goes on.
                if (form == F_PesquisaGlobal) {
                    palavra = F_PesquisaGlobal->WordSearch;
                    data::TQuery *l = F_PesquisaGlobal->Query.get();
                    // Column 1 of the search result holds the code. All of them are collected
                    // before the cursor is moved to the choice.
                    for (l->First(); !l->Eof(); l->Next())
                        listados << l->Fields(1)->AsString();
                    // The lookup takes the row the search is on when it closes with mrOk, so the
                    // choice has to be current before the result is set.
                    ASSERT_TRUE(l->Locate(l->Fields(1)->FieldName(), c.escolha));
                    form->SetModalResult(mrOk);
                    return;
                }
                auto *d = dynamic_cast<TF_DialogoFornecedor *>(form);
                if (!d) return;
                // The dialog's first field in tab order is its code edit, which lets the same
                // steps serve both dialogs without naming their controls.
                auto *edit = dynamic_cast<TDBEdit *>(d->FirstTabField);
                ASSERT_TRUE(edit);
                Word f3 = VK_F3;
                edit->OnKeyDown(edit, f3, {});
                // When the key's handler returns, the search has closed, the code is in the row
                // and the exit has filled the description.
                EXPECT_EQ(c.q->FieldByName(c.campo).AsString(), c.escolha);
                EXPECT_EQ(c.q->FieldByName(c.campoDescricao).AsString(), QString::fromUtf8(c.descricao));
                dlg.ClearMessages();
                // Cancela is not called here, unlike in the other tests, so the row is still
                // pending and closing has something to ask about.
                dlg.Answer(mrNo);
                EXPECT_TRUE(Fecha(d));
                ASSERT_FALSE(dlg.Messages().empty());
                EXPECT_EQ(dlg.Messages().front().text, "Deseja gravar os dados?");
            };
            EXPECT_TRUE(Clica(c.botao));
            EXPECT_FALSE(palavra);
            // every row of the register, whatever was typed
            QStringList todos;
            for (const auto &r : testdb::Rows(QString::fromUtf8(c.todos)))
                todos << r[0].toString();
            // The search and the table may give their rows in different orders, so both lists are
            // sorted as text before they are compared.
            listados.sort();
            todos.sort();
            EXPECT_EQ(listados, todos);
        }
        dialogo = nullptr;
    });
    if (criou) FreeAndNil(F_PesquisaGlobal);
    // Row 601 is the one left: both rows begun in the dialogs went with the "No".
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.especie_cobranca_cliente"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_cliente"), 0);
}

// The list's type column is spelled by the database as the dialog spells it.
TEST_F(Preferencias, DatabaseSpellsTheKindsAsTheScreen) {
    for (const char *tipo : {"CO", "CA", "CH", "DN"}) {
        SCOPED_TRACE(tipo);
        // The expression is built around a parameter and not a column, and the cast gives that
        // parameter its type. Each code thus goes through the database and must come back spelled
        // as the function spells it.
        const QVariant v = Valor(QStringLiteral("SELECT ") + cliente::TipoCobrancaSql(QStringLiteral("$1::text")),
                                 {QString::fromLatin1(tipo)});
        EXPECT_EQ(v.toString(), cliente::TipoCobranca(QString::fromLatin1(tipo)));
    }
}

} // namespace
