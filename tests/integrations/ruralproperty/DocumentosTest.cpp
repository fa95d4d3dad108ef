// The documents of a rural property: the list (only rows of the service's
// kinds, withdrawn ones hidden), a new row's defaults, the dialog's kind and
// sub-kind, its PDF, a sent document read-only, withdrawing and deleting,
// and the link of the service's file.
#include "PropriedadeFixture.h"

#include "integrations/ruralproperty/U_PropriedadeRuralDetalheDocumentos.h"

using namespace propriedadeteste;

namespace {

// Each seeded row differs in something the screen decides on: 901 is unsent (id_integracao 0), 902
// is sent (77) and has a link, 903 has kind 9, 904 has sub-kind 4 under kind 1, and 905 is
// withdrawn. The first test takes these rows through the list, the dialog and the delete button.
// The second uses only the link of 902 and the service address.
class Documentos : public PropriedadeFixture {
protected:
    void SetUp() override {
        PropriedadeFixture::SetUp();
        // The rows go in after the base SetUp, which empties this table and creates property 701;
        // seeded earlier, they would be wiped. In 904 only the pair is wrong: sub-kind 4 is valid
        // under kind 2, as 902 shows, so a filter that checked the two columns separately would
        // still let it through.
        testdb::Exec("INSERT INTO vorna_pec.propriedade_rural_documentos (id_propriedade_rural_doctos, "
                     "id_propriedade_rural, descricao, tipo, sub_tipo, numero, nome_arquivo, url_retorno_niceplanet, "
                     "id_integracao, excluido) VALUES "
                     "(901, 701, 'MATRÍCULA', 1, 1, '12.345', 'matricula.pdf', NULL, 0, 0), "
                     "(902, 701, 'CAR ENVIADO', 2, 4, 'MT-1', 'car.pdf', 'https://127.0.0.1:8443/smgeo/arq/902.pdf', 77, 0), "
                     "(903, 701, 'TIPO FORA DAS LISTAS', 9, 1, NULL, NULL, NULL, 0, 0), "
                     "(904, 701, 'SUBTIPO DE OUTRO TIPO', 1, 4, NULL, NULL, NULL, 0, 0), "
                     "(905, 701, 'RETIRADO', 1, 2, NULL, NULL, NULL, 55, 1)");
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url) VALUES "
                     "(9010, 'SMGEO', 'https://127.0.0.1:8443/smgeo') ON CONFLICT DO NOTHING");
    }
    void TearDown() override {
        // The property clean-up does not cover this table, so the row is removed here by its key.
        testdb::Exec("DELETE FROM vorna_mat.integracao_api WHERE id_integracao_api = 9010");
        PropriedadeFixture::TearDown();
    }
    // Walks the whole dataset and leaves it at Eof, so a caller has to Locate a row before it
    // reads a field. The ids come back in dataset order, which means a comparison with a list
    // checks the order too.
    static QStringList Lista(data::TQuery *q) {
        QStringList l;
        for (q->First(); !q->Eof(); q->Next()) l << q->FieldByName("ID_PROPRIEDADE_RURAL_DOCTOS").AsString();
        return l;
    }
};

} // namespace

TEST_F(Documentos, ListNewRowDialogAndFile) {
    // Both files end in .pdf and only the first starts with the %PDF marker. The refusal of the
    // second must therefore come from its content, not from its name or the dialog's filter.
    const QString pdf = Arquivo("licença ambiental.pdf", "%PDF-1.7 licença");
    const QString zip = Arquivo("falso.pdf", "PK\x03\x04 não é pdf");
    // Holds the current step's work inside the dialog. The handler below captures it by reference,
    // so it must be assigned before each click that opens the dialog; calling an empty
    // std::function throws.
    std::function<void(TF_PropriedadeRuralDetalheDocumentos *)> preenche;
    // Runs while the dialog is modal: first the step's own work, then a click on save if the
    // dialog is still undecided and save is enabled.
    dialogo = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_PropriedadeRuralDetalheDocumentos *>(form);
        if (!d) return;
        EXPECT_EQ(d->Caption(), "Documentos Propriedade Rural");
        preenche(d);
        if (d->ModalResult() == mrNone && d->B_Grava->Enabled()) {
            EXPECT_TRUE(Clica(d->B_Grava));
        }
        // Ends the dialog when save was disabled, as for the sent document, or did not close it.
        // Without a result the modal loop would have no way out.
        if (d->ModalResult() == mrNone) d->SetModalResult(mrCancel);
    };
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        data::TQuery *q = f->Q_Documentos.get();
        // a kind or sub-kind outside the service's lists, or a withdrawn one, is not listed
        EXPECT_EQ(Lista(q), (QStringList{"901", "902"}));
        ASSERT_TRUE(q->Locate("ID_PROPRIEDADE_RURAL_DOCTOS", 901));
        EXPECT_EQ(q->FieldByName("DESCRICAO_TIPO").AsString(), "1 - Documentos da propriedade");
        EXPECT_EQ(q->FieldByName("DESCRICAO_SUBTIPO").AsString(), "1 - Matrícula do imóvel");

        // a new row: its defaults, the first kind and its first sub-kind, then a new kind
        preenche = [&](TF_PropriedadeRuralDetalheDocumentos *d) {
            data::TDataSet *m = d->MainTable;
            EXPECT_EQ(m->FieldByName("ID_PROPRIEDADE_RURAL").AsInteger(), 701);
            EXPECT_EQ(m->FieldByName("EXCLUIDO").AsInteger(), 0);
            EXPECT_EQ(m->FieldByName("TIPO").AsInteger(), 1);
            EXPECT_GT(m->FieldByName("ID_PROPRIEDADE_RURAL_DOCTOS").AsInteger(), 0);
            EXPECT_EQ(d->Q_SubTipos->RecordCount(), 3);
            EXPECT_EQ(m->FieldByName("SUB_TIPO").AsInteger(), 1);
            EXPECT_TRUE(d->cbTipo->Enabled());
            m->FieldByName("DESCRICAO").SetAsString("LICENÇA");
            // The handlers are called by hand in the order a user causes them: enter, pick, close
            // the list. Going from kind 1 to kind 2 shrinks the sub-kinds from 3 to 2 and moves
            // SUB_TIPO from 1 to 4.
            d->cbTipo->OnEnter(d->cbTipo);
            m->FieldByName("TIPO").SetAsInteger(2);
            d->cbTipo->OnCloseUp(d->cbTipo);
            EXPECT_EQ(d->Q_SubTipos->RecordCount(), 2);
            EXPECT_EQ(m->FieldByName("SUB_TIPO").AsInteger(), 4);
            // 5 is valid under kind 2 but is not the default 4, so an exit that reset the sub-kind
            // by mistake would show.
            m->FieldByName("SUB_TIPO").SetAsInteger(5);
            d->cbTipo->OnExit(d->cbTipo); // the same kind: the sub-kind stays
            EXPECT_EQ(m->FieldByName("SUB_TIPO").AsInteger(), 5);
            // a file that is no PDF is refused, a PDF is stored in the row
            dlg.ClearMessages();
            dlg.AnswerFile(zip);
            EXPECT_TRUE(Clica(d->sbArquivo));
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, "O arquivo escolhido não é um PDF.");
            // The refusal must also leave the new row unwritten, hence a count in the database
            // while the dialog is still open.
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural_documentos WHERE descricao = 'LICENÇA'"),
                      0);
            dlg.AnswerFile(pdf);
            EXPECT_TRUE(Clica(d->sbArquivo)) << dlg.Texts().join(" | ").toStdString();
            EXPECT_EQ(d->OpenDialogArquivo->Filter, "Arquivos pdf (*.pdf)|*.pdf");
        };
        // The function above runs inside this click, because the dialog is modal. When the click
        // returns the row is already saved and can be read back with SQL.
        EXPECT_TRUE(Clica(f->btnIncluiArquivo)) << dlg.Texts().join(" | ").toStdString();
        const auto linha = testdb::Rows("SELECT tipo, sub_tipo, excluido, nome_arquivo, arquivo, id_integracao FROM "
                                        "vorna_pec.propriedade_rural_documentos WHERE descricao = 'LICENÇA'");
        ASSERT_EQ(linha.size(), 1);
        EXPECT_EQ(linha[0][0], "2");
        EXPECT_EQ(linha[0][1], "5");
        EXPECT_EQ(linha[0][2], "0");
        EXPECT_EQ(linha[0][3], "licença ambiental.pdf");
        // PostgreSQL shows a bytea as \x followed by two hex digits per byte, so the expected text
        // is built the same way from the file's bytes.
        EXPECT_EQ(linha[0][4].toString(), "\\x" + QByteArray("%PDF-1.7 licença").toHex());
        // A new document starts with 0 here, the same value as the unsent 901.
        EXPECT_EQ(linha[0][5], "0");
        EXPECT_EQ(q->RecordCount(), 3);

        // a sent document opens with every control disabled
        ASSERT_TRUE(q->Locate("ID_PROPRIEDADE_RURAL_DOCTOS", 902));
        // The checks include B_Grava itself. As it is disabled, the dialog handler skips the save
        // and closes with cancel.
        preenche = [&](TF_PropriedadeRuralDetalheDocumentos *d) {
            for (TWinControl *c : std::initializer_list<TWinControl *>{d->dbeDescricao, d->dbeNumero, d->cbTipo,
                                                                      d->cbSubTipo, d->dbeDataValidade})
                EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            EXPECT_FALSE(d->sbArquivo->Enabled());
            EXPECT_FALSE(d->B_Grava->Enabled());
            EXPECT_EQ(d->cbSubTipo->DisplayText(), "4-Cadastro Ambiental Rural (CAR)");
        };
        EXPECT_TRUE(Clica(f->btnAlteraItem));
        // an unsent one opens editable
        ASSERT_TRUE(q->Locate("ID_PROPRIEDADE_RURAL_DOCTOS", 901));
        preenche = [&](TF_PropriedadeRuralDetalheDocumentos *d) {
            EXPECT_TRUE(d->cbTipo->Enabled());
            EXPECT_TRUE(d->sbArquivo->Enabled());
            // Only the field is set here; the dialog handler then presses save, and the query
            // after the click proves the new number reached the table.
            d->MainTable->FieldByName("NUMERO").SetAsString("99.999");
        };
        EXPECT_TRUE(Clica(f->btnAlteraItem));
        EXPECT_EQ(Valor("SELECT numero FROM vorna_pec.propriedade_rural_documentos WHERE id_propriedade_rural_doctos = "
                        "901")
                      .toString(),
                  "99.999");

        // withdrawing a sent one keeps it marked; an unsent one is deleted
        ASSERT_TRUE(q->Locate("ID_PROPRIEDADE_RURAL_DOCTOS", 902));
        dlg.ClearMessages();
        // The answer is scripted before the click because the question appears during it. Row 902
        // has id_integracao 77, so a yes sets excluido to 1 and the row leaves the list but stays
        // in the table.
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->btnExcluiArquivo));
        EXPECT_EQ(dlg.Messages().front().text, "Deseja excluir registro?");
        EXPECT_EQ(Valor("SELECT excluido FROM vorna_pec.propriedade_rural_documentos WHERE id_propriedade_rural_doctos "
                        "= 902")
                      .toInt(),
                  1);
        EXPECT_FALSE(q->Locate("ID_PROPRIEDADE_RURAL_DOCTOS", 902));
        ASSERT_TRUE(q->Locate("ID_PROPRIEDADE_RURAL_DOCTOS", 901));
        // A no must leave the row alone. The same click with a yes then removes 901 from the table
        // entirely, since its id_integracao is 0.
        dlg.Answer(mrNo);
        EXPECT_TRUE(Clica(f->btnExcluiArquivo));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural_documentos WHERE id_propriedade_rural_doctos "
                        "= 901"),
                  1);
        ASSERT_TRUE(q->Locate("ID_PROPRIEDADE_RURAL_DOCTOS", 901));
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->btnExcluiArquivo));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural_documentos WHERE id_propriedade_rural_doctos "
                        "= 901"),
                  0);
    });
}

// The refused links differ from the service address in scheme, in host, or in both, and the last
// one names a local file. A refusal is one warning and no navigation.
TEST_F(Documentos, ServiceLinksOpenOnlyOnTheServiceHostOverHttps) {
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        const struct {
            const char *link;
            bool abre;
        } casos[] = {
            {"https://127.0.0.1:8443/smgeo/arq/902.pdf", true},
            {"http://127.0.0.1:8443/smgeo/arq/902.pdf", false},
            {"https://outro.example.test/smgeo/arq/902.pdf", false},
            {"file:///etc/passwd", false},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.link);
            // The recorders keep adding up across cases, so this one is emptied each round. The
            // list of opened files is not: it must stay empty through all of them.
            navegados.clear();
            dlg.ClearMessages();
            f->AbreLinkServico(c.link);
            if (c.abre) {
                EXPECT_EQ(navegados, QStringList{c.link});
                EXPECT_TRUE(dlg.Messages().empty());
            } else {
                EXPECT_TRUE(navegados.isEmpty());
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().type, mtWarning);
            }
            EXPECT_TRUE(abertos.isEmpty());
        }
        // the list's link column opens its row's address
        navegados.clear();
        ASSERT_TRUE(f->Q_Documentos->Locate("ID_PROPRIEDADE_RURAL_DOCTOS", 902));
        // The handler works on the current row, so 902 is located first. Index 6 is the link
        // column's position in the grid and has to follow any change in the column order.
        f->grdDocumentos->OnCellClick(f->grdDocumentos->Columns()->Items(6));
        EXPECT_EQ(navegados, QStringList{"https://127.0.0.1:8443/smgeo/arq/902.pdf"});
    });
}
