// The client record's receiving-time combo, the newer lookups of the
// delivery sector, registration type and route, and the hourglass while the
// network tab follows the head-office CNPJ.
#include "entities/kinds/client/ClienteFixture.h"

#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;

namespace {

// The form is opened twice because the combo's list is checked as it stands right after opening,
// so rows changed while a form is open would not serve this test.
TEST_F(Cliente, TheReceivingTimesOfferedAreTheOnesInUse) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        // none in use: one empty item
        EXPECT_EQ(f->cbHorarioRecebimento->Items()->Count(), 1);
        EXPECT_EQ(f->cbHorarioRecebimento->Items()->Strings(0), "");
    });
    // The NULL of client 9004 must add no item, since the second opening expects just the two
    // stored times. The later time is written first and the earlier one after it, so the expected
    // list does not follow the order of writing.
    testdb::Exec(
        "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, origem,"
        " horario_recebimento) VALUES (9002, 9002, 'JOSE INATIVO', 'F', 'C', '14:00 AS 18:00'),"
        " (9004, 9002, 'OUTRO', 'F', 'C', NULL)");
    testdb::Exec(
        "UPDATE vorna_fin.cliente SET horario_recebimento = '06:00 AS 11:00' WHERE codigo_cliente = 9001");
    // Set between the two openings, so that the time is required when the second form tries to
    // save.
    ParametroVenda("obriga_inf_horario_recebimento");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        TStrings *itens = f->cbHorarioRecebimento->Items();
        ASSERT_EQ(itens->Count(), 2);
        EXPECT_EQ(itens->Strings(0), "06:00 AS 11:00");
        EXPECT_EQ(itens->Strings(1), "14:00 AS 18:00");
        EXPECT_EQ(f->cbHorarioRecebimento->Text(), "06:00 AS 11:00");
        // a required time left empty points at the combo
        Preenche(f);
        // Cleared after Preenche, so that the time is the one thing the save lacks and exactly one
        // message comes.
        f->qryCliente->FieldByName("HORARIO_RECEBIMENTO").Clear();
        // The network tab is brought to the front first, so that ending on tsPreferencias shows
        // that the refused save changed the page.
        f->PageControl1->SetActivePage(f->tsRede);
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_Grava));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Atenção! Informe o campo Horário Recebimento na aba Preferências.");
        EXPECT_EQ(f->PageControl1->ActivePage(), f->tsPreferencias);
        EXPECT_EQ(f->ActiveControl(), f->cbHorarioRecebimento);
    });
}

// F3 in the sector, registration-type and route edits opens the newer lookup
// on its first search column and operator; the chosen code and its
// description go into the row, and the types listed are only the user's,
// each once and by code.
TEST_F(Cliente, SectorTypeAndRouteLookups) {
    // "ZONA SETOR LESTE" holds the searched word but does not begin with it. A search for SETOR by
    // "Iniciado" therefore finds 10 and 20, while one by "Contendo" would also bring 30.
    testdb::Exec("INSERT INTO vorna_ven.setor_entrega VALUES (1, 10, 'SETOR NORTE'), (2, 20, 'SETOR SUL'),"
                 " (3, 30, 'ZONA SETOR LESTE') ON CONFLICT DO NOTHING");
    // Route 6 carries 210 and must come back in its description as "Km Rota 210.0". Searching its
    // city for NIA also shows that case is ignored, as the name is stored as "Goiânia".
    testdb::Exec("INSERT INTO vorna_fin.cidade_regiao VALUES (5, 1, NULL, 12.5), (6, 2, NULL, 210)");
    testdb::Exec("DELETE FROM vorna_fin.tipo_cadastro_usuario WHERE id_tipo_cadastro = 3");
    // Type 1 now has a row under another user too, which must not make it appear twice in the
    // list.
    testdb::Exec("INSERT INTO vorna_fin.tipo_cadastro_usuario VALUES (1, 'OUTRO')");
    // The lookup form is a global pointer. The test creates it only when there is none and frees
    // it at the end under the same condition, so a form that was already there stays.
    const bool criou = F_PesquisaGlobal5 == nullptr;
    if (criou) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    const struct {
        const char *nome;
        const char *coluna, *operador, *busca;
        QStringList listados; // the result column of the rows found
        const char *escolhido, *campo, *descricaoCampo, *descricao;
    } casos[] = {
        {"sector",
         "Descrição",
         "Iniciado",
         "SETOR",
         {"10", "20"},
         "20",
         "CODIGO_SETOR_ENTREGA",
         "DESCRICAO_SETOR_ENTREGA",
         "SETOR SUL"},
        {"registration type",
         "Descrição",
         "Iniciado",
         "",
         {"1", "2"},
         "2",
         "CODIGO_TIPO_CADASTRO",
         "DESCRICAO_TIPO_CADASTRO",
         "COM SÓCIOS"},
        {"route",
         "Cidade",
         "Contendo",
         "NIA",
         {"6"},
         "6",
         "ID_CIDADE_REGIAO",
         "DESCRICAO_CIDADE_REGIAO",
         "Goiânia - GO - Km Rota 210.0"},
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        // Runs parallel to casos by index, so a new case needs its edit here in the same position.
        // The second member is the column of the lookup's result that holds the code.
        const std::pair<TDBEdit *, const char *> edits[] = {
            {f->DBEdit19, "Código"}, {f->DBEdit20, "Código"}, {f->edtRota, "Código"}};
        for (size_t i = 0; i < std::size(casos); ++i) {
            const auto &c = casos[i];
            SCOPED_TRACE(c.nome);
            TF_PesquisaGlobal5 *p = F_PesquisaGlobal5;
            QString coluna, operador;
            QStringList listados;
            // Runs while the lookup is on screen. Column and operator are copied out before any
            // search, so they are the ones the lookup opened with, and are compared after it
            // closes.
            dialogo = [&](TCustomForm *form) {
                coluna = p->ComboBox1->Text();
                operador = p->ComboBox2->Text();
                // With an empty search text the button is not pressed, and the rows read are those
                // the lookup brought on opening.
                if (*c.busca) {
                    p->Word_Search->SetText(QString::fromUtf8(c.busca));
                    p->B_Pesquisa->Click();
                }
                data::TQuery *q = p->Query.get();
                for (q->First(); !q->Eof(); q->Next())
                    listados << q->FieldByName(QString::fromUtf8(edits[i].second)).AsString();
                // Sorting makes the comparison independent of row order, while a repeated code
                // would still show.
                listados.sort();
                // The loop above left the query at its end, so the chosen row has to be made
                // current again before the lookup is accepted.
                ASSERT_TRUE(q->Locate(QString::fromUtf8(edits[i].second), QString::fromUtf8(c.escolhido)));
                form->SetModalResult(mrOk);
            };
            Word f3 = VK_F3;
            edits[i].first->OnKeyDown(edits[i].first, f3, {});
            dialogo = nullptr;
            EXPECT_EQ(coluna, QString::fromUtf8(c.coluna));
            EXPECT_EQ(operador, QString::fromUtf8(c.operador));
            EXPECT_EQ(listados, c.listados);
            EXPECT_EQ(f->qryCliente->FieldByName(QLatin1String(c.campo)).AsString(),
                      QString::fromUtf8(c.escolhido));
            EXPECT_EQ(f->qryCliente->FieldByName(QLatin1String(c.descricaoCampo)).AsString(),
                      QString::fromUtf8(c.descricao));
        }
        // a cancelled lookup changes nothing
        dialogo = [](TCustomForm *form) { form->SetModalResult(mrCancel); };
        Word f3 = VK_F3;
        // The sector still holds 20 from the first case, and that value must survive the cancel.
        f->DBEdit19->OnKeyDown(f->DBEdit19, f3, {});
        dialogo = nullptr;
        EXPECT_EQ(f->qryCliente->FieldByName("CODIGO_SETOR_ENTREGA").AsString(), "20");
    });
    if (criou) FreeAndNil(F_PesquisaGlobal5);
}

// The head office and branches are re-run under the hourglass, which goes
// back also when the query fails.
TEST_F(Cliente, TheNetworkRefreshShowsTheHourglass) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        // Starts as the default cursor, so an hourglass found here can only have been seen by the
        // hook below.
        TCursor durante = crDefault;
        bool falha = false;
        // The hook runs as the head-office query is about to open, which is the moment the cursor
        // matters. The same hook raises the error for the second half.
        f->qryMatriz->BeforeOpen = [&](data::TDataSet *) {
            durante = Screen->Cursor();
            if (falha) throw std::runtime_error("sem conexão");
        };
        f->qryCliente->FieldByName("CGC_MATRIZ").SetAsString("11.222.333/0001-81");
        EXPECT_EQ(durante, crHourGlass);
        EXPECT_EQ(Screen->Cursor(), crDefault);
        falha = true;
        // Reset, or the second check would pass on the hourglass recorded by the first refresh.
        durante = crDefault;
        // Whether the error reaches the assignment or is handled before it is left open; the test
        // only fixes what the cursor does.
        try {
            f->qryCliente->FieldByName("CGC_MATRIZ").SetAsString("33.009.911/0025-06");
        } catch (const std::exception &) {
        }
        EXPECT_EQ(durante, crHourGlass);
        EXPECT_EQ(Screen->Cursor(), crDefault);
        // The hook refers to locals of this block, so it is taken off before they go out of scope.
        f->qryMatriz->BeforeOpen = nullptr;
    });
}

} // namespace
