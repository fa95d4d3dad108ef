// The supplier record's entry rules: the reception mode and its models, the
// model and type edits, the Pix key as it is typed, the inspection fields.
#include "entities/kinds/supplier/FornecedorFixture.h"

#include "payables/approval/U_Aprovacao_Consultas.h"

using namespace ui;
using entidadeteste::Clica;

namespace {

// Rebuilds the model and type tables for a test and adds supplier 9001, which uses model 1 of both
// kinds and has no supplier type yet.
class RegistroFornecedor : public fornecedorteste::Fornecedor {
protected:
    void SetUp() override {
        Fornecedor::SetUp();
        // The order matters: old rows go first, then the models and the type, and last the
        // supplier that refers to them. File model 1 is active and for reception, 2 is active but
        // not for reception, 3 is for reception but inactive. Label model 1 is active, 2 is not.
        // The type has id 1 and code 10, kept different so that a mix-up of the two shows.
        for (const char *sql : {
                 "DELETE FROM vorna_ven.layout_arquivo_exp_rec",
                 "DELETE FROM vorna_ven.layout_etiqueta_terceiros",
                 "DELETE FROM vorna_mat.tipo_fornecedor",
                 "INSERT INTO vorna_ven.layout_arquivo_exp_rec VALUES (1, 'RECEPCAO EDI', 1, 1), (2, "
                 "'EXPEDICAO',"
                 " 1, 0), (3, 'ANTIGO', 0, 1)",
                 "INSERT INTO vorna_ven.layout_etiqueta_terceiros VALUES (1, 'ETIQUETA GS1', 2, 1), (2, "
                 "'VELHA', 1, 0)",
                 "INSERT INTO vorna_mat.tipo_fornecedor VALUES (1, 10, 'INSUMOS')",
                 "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao,"
                 " id_layout_arquivo_exp_rec, id_layout_etiqueta_terceiros) VALUES (9001, 9001, 'FRIGORIFICO "
                 "ALFA"
                 " LTDA', 'A', 1, 1)",
             })
            testdb::Exec(QString::fromUtf8(sql));
    }
};

// Choosing a mode keeps the models it uses and clears the others.
TEST_F(RegistroFornecedor, ReceptionModeKeepsOrClearsModels) {
    // The index chosen in the combo, and whether the file model and the label model must survive
    // that choice.
    struct Caso {
        int item;
        bool arquivo, etiqueta;
    };
    // Item 1 keeps the file model, items 2 and 5 the label model, and the remaining three clear
    // both.
    const Caso casos[] = {{0, false, false}, {1, true, false},  {2, false, true},
                          {3, false, false}, {4, false, false}, {5, false, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.item);
        Abre([&](TF_Entidade2_Fornecedor *f) {
            // Holds on each pass because nothing is saved: the reopened screen reads the stored
            // models again. A save inside the loop would break the next case here.
            EXPECT_EQ(f->qryFornecedor->FieldByName("DESCRICAO_MODELO_ARQUIVO").AsString(), "RECEPCAO EDI");
            f->cbFormaRecepcao->SetItemIndex(c.item);
            // The change handler is called directly, so the test does not depend on SetItemIndex
            // raising the event.
            f->cbFormaRecepcaoChange(f->cbFormaRecepcao);
            EXPECT_EQ(!f->qryFornecedor->FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC").IsNull(), c.arquivo);
            EXPECT_EQ(!f->qryFornecedor->FieldByName("DESCRICAO_MODELO_ARQUIVO").IsNull(), c.arquivo);
            EXPECT_EQ(!f->qryFornecedor->FieldByName("ID_LAYOUT_ETIQUETA_TERCEIROS").IsNull(), c.etiqueta);
            // The stored mode is the index less one: item 1 is stored as "0", item 5 as "4", and
            // item 0 leaves the field empty.
            EXPECT_EQ(f->qryFornecedor->FieldByName("FORMA_RECEPCAO_PROD_MAT").AsString(),
                      c.item == 0 ? QString() : QString::number(c.item - 1));
        });
    }
}

TEST_F(RegistroFornecedor, ModelAndTypeEdits) {
    // The field to edit, the value typed and the message expected; arquivo chooses which of the
    // two exit handlers the loop calls.
    struct Caso {
        const char *campo, *valor, *mensagem;
        bool arquivo;
    };
    // Each value fails one test alone: 9 does not exist, file model 3 is for reception but
    // inactive, file model 2 is active but not for reception, label model 2 is inactive.
    const Caso casos[] = {
        {"ID_LAYOUT_ARQUIVO_EXP_REC", "9",
         "O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!", true},
        {"ID_LAYOUT_ARQUIVO_EXP_REC", "3",
         "O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de Layout Arquivo "
         "Expedição/Recepção!",
         true},
        {"ID_LAYOUT_ARQUIVO_EXP_REC", "2",
         "O Modelo Arquivo escolhido não é do Tipo \"Recepção\"! Por favor, verifique o Cadastro de Layout "
         "Arquivo "
         "Expedição/Recepção!",
         true},
        {"ID_LAYOUT_ETIQUETA_TERCEIROS", "9",
         "Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout Etiqueta Terceiros!",
         false},
        {"ID_LAYOUT_ETIQUETA_TERCEIROS", "2",
         "Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Etiqueta "
         "Terceiros!",
         false},
    };
    Abre([&](TF_Entidade2_Fornecedor *f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.valor);
            f->qryFornecedor->Edit();
            f->qryFornecedor->FieldByName(c.campo).SetAsString(c.valor);
            // A refused model shows its message and then throws EAbort, which stops whatever was
            // leaving the field.
            if (c.arquivo)
                EXPECT_THROW(f->dbeModeloArquivoExit(f->dbeModeloArquivo), data::EAbort);
            else
                EXPECT_THROW(f->dbeModeloEtiquetaExit(f->dbeModeloEtiqueta), data::EAbort);
            EXPECT_EQ(dlg.Last().text.toStdString(), c.mensagem);
            EXPECT_EQ(dlg.Last().type, mtError);
            // The refused code is also cleared, so it cannot be saved later with the record.
            EXPECT_TRUE(f->qryFornecedor->FieldByName(c.campo).IsNull());
        }
        // The last label case left this field empty. A valid code now goes through the same
        // handler, which returns normally and fills in the description.
        f->qryFornecedor->FieldByName("ID_LAYOUT_ETIQUETA_TERCEIROS").SetAsString("1");
        f->dbeModeloEtiquetaExit(f->dbeModeloEtiqueta);
        EXPECT_EQ(f->qryFornecedor->FieldByName("DESCRICAO_MODELO_ETIQUETA").AsString(), "ETIQUETA GS1");
        // the type is resolved from its code on save
        f->qryFornecedor->FieldByName("CODIGO_TIPO_FORNECEDOR").SetAsString("77");
        // Emptied so that the message checked next can come only from this save.
        dlg.ClearMessages();
        // Code 77 was typed without running dbeTipoExit, so the save itself has to look the type
        // up and refuse it.
        EXPECT_FALSE(Clica(f->B_Grava));
        EXPECT_EQ(dlg.Last().text, "Tipo Fornecedor Inválido !");
        f->qryFornecedor->FieldByName("CODIGO_TIPO_FORNECEDOR").SetAsString("10");
        f->dbeTipoExit(f->dbeTipo);
        EXPECT_EQ(f->qryFornecedor->FieldByName("DESCRICAO").AsString(), "INSUMOS");
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    // In SQL, || gives NULL if either side is NULL, so one comparison covers both columns. The
    // first 1 is the type's id, found from the typed code 10; the second is the label model.
    EXPECT_EQ(
        Valor("SELECT id_tipo_fornecedor || '/' || id_layout_etiqueta_terceiros FROM vorna_mat.fornecedor")
            .toString(),
        "1/1");
}

// The Pix key as it is typed: digits only for a phone or a CPF/CNPJ, and a
// phone's first digit turned into +55 on the second.
TEST_F(RegistroFornecedor, PixKeyTyping) {
    // Kind of key, text before and key pressed; then the text the handler leaves and whether it
    // lets the key through.
    struct Caso {
        const char *tipo, *antes;
        char tecla;
        const char *depois;
        bool aceita;
    };
    // The text is the one before the control adds the key. With "6" in the box, pressing 5 gives
    // "+556", and the accepted 5 would then make it "+5565". A lone first digit is left as it is,
    // and so "123" stays "123" when 4 is accepted. The last case sends character 8, backspace,
    // which passes although it is no digit.
    const Caso casos[] = {
        {"01", "6", '5', "+556", true},
        {"01", "", '6', "", true},
        {"01", "+5565", 'a', "+5565", false},
        {"03", "123", '-', "123", false},
        {"03", "123", '4', "123", true},
        {"02", "a", '@', "a", true},
        {"04", "", 'x', "", true},
        {"01", "+556", 8, "+556", true},
    };
    Abre([&](TF_Entidade2_Fornecedor *f) {
        f->qryFornecedor->Edit();
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.tipo) + "/" + c.antes + "/" + c.tecla);
            f->qryFornecedor->FieldByName("TIPO_CHAVE").SetAsString(c.tipo);
            f->mmChavePix->SetText(c.antes);
            // A copy that can be written to: the handler takes the key by reference and sets it to
            // 0 to swallow it, which is what the check below reads.
            char k = c.tecla;
            f->mmChavePixKeyPress(f->mmChavePix, k);
            EXPECT_EQ(k != 0, c.aceita);
            EXPECT_EQ(f->mmChavePix->Text().toStdString(), c.depois);
        }
        // choosing a kind sets the key's limit and empties it
        const std::pair<const char *, int> limites[] = {{"01", 14}, {"02", 77}, {"03", 14}, {"04", 40}};
        for (const auto &[tipo, limite] : limites) {
            // Puts something in the key first, so that finding it empty afterwards shows the
            // change of kind cleared it.
            f->qryFornecedor->FieldByName("CHAVE_PIX").SetAsString("X");
            f->cbTipoChave->SetText(tipo);
            f->cbTipoChaveChange(f->cbTipoChave);
            EXPECT_EQ(f->mmChavePix->MaxLength(), limite);
            EXPECT_TRUE(f->qryFornecedor->FieldByName("CHAVE_PIX").IsNull());
        }
    });
}

TEST_F(RegistroFornecedor, InspectionOnlyForRawMaterial) {
    Abre([&](TF_Entidade2_Fornecedor *f) {
        // The seeded supplier has no TIPO_FORNECEDOR, so the inspection fields start disabled.
        EXPECT_FALSE(f->dbeSIF->Enabled());
        f->qryFornecedor->Edit();
        f->qryFornecedor->FieldByName("TIPO_FORNECEDOR").SetAsString("P");
        // Called directly after the field is written, to apply the new type to the controls.
        f->HabilitaInspecao();
        EXPECT_TRUE(f->dbeSIF->Enabled());
        EXPECT_TRUE(f->dbeOrgaoSanitario->Enabled());
        EXPECT_GE(f->dbeOrgaoSanitario->Items()->Count(), 1);
    });
    // a raw-material supplier with an inspection number reads its body as SIF
    testdb::Exec(
        "UPDATE vorna_mat.fornecedor SET tipo_fornecedor = 'P', sif = '1234', orgao_sanitario = NULL");
    // Needs a second opening, since the row was changed behind the screen. The column itself is
    // NULL, so the "SIF" read here is supplied on loading.
    Abre([&](TF_Entidade2_Fornecedor *f) {
        EXPECT_EQ(f->qryFornecedor->FieldByName("ORGAO_SANITARIO").AsString(), "SIF");
    });
}

} // namespace

namespace {

// The purchase approval opens the supplier screen read-only on its entity;
// a supplier without an entity gets the plain record.
TEST_F(RegistroFornecedor, ApprovalOpensTheSupplierReadOnly) {
    testdb::Exec(
        "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES (9060, 'SEM"
        " ENTIDADE', 'A')");
    // Frees the fixture's own entity form, so the read-only route has to work without one already
    // open. The pointer is cleared with it and filled again at the end of the test.
    entidade->Free();
    entidade = nullptr;
    std::vector<QString> telas;
    // Both start at the value that fails, so the checks at the end hold only if the supplier
    // screen was really shown.
    bool gravavel = true, sair = false;
    // Runs for each modal form and records the class names in opening order. It captures locals of
    // this test by reference, so it is removed again before the test ends.
    dlg.OnModal = [&](TCustomForm *form) {
        telas.push_back(form->className());
        if (auto *f = dynamic_cast<TF_Entidade2_Fornecedor *>(form)) {
            // Joined with "or", so a single enabled button out of the three is enough to fail the
            // test.
            gravavel =
                f->B_Grava->Enabled() || f->B_BloquearCompra->Enabled() || f->B_AdicionaConta->Enabled();
            sair = f->B_Sair->Enabled();
            EXPECT_EQ(f->qryFornecedor->FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORIFICO ALFA LTDA");
            // Disabled buttons are not enough: the dataset too must refuse to enter edit mode.
            EXPECT_THROW(f->qryFornecedor->Edit(), data::EAbort);
        }
        form->SetModalResult(mrCancel);
    };
    ASSERT_TRUE(fornecedor::MostraSomenteLeitura(nullptr, 9001));
    // False tells the caller that the supplier has no entity and that no screen was shown;
    // ConsultaFornecedor then falls back to another form for the same code.
    EXPECT_FALSE(fornecedor::MostraSomenteLeitura(nullptr, 9060));
    aprovacao::ConsultaFornecedor(nullptr, 9060);
    dlg.OnModal = nullptr;
    // Two forms from three calls: the supplier screen for 9001, nothing for the refused 9060, and
    // the plain record from ConsultaFornecedor. ASSERT is used because the indexes below need both
    // entries.
    ASSERT_EQ(telas.size(), 2u);
    EXPECT_EQ(telas[0], "TF_Entidade2_Fornecedor");
    EXPECT_NE(telas[1], "TF_Entidade2_Fornecedor");
    EXPECT_FALSE(gravavel);
    EXPECT_TRUE(sair);
    // The read-only route leaves no entity form behind. The fixture's form is then created anew,
    // so that the member does not stay null after the test.
    EXPECT_EQ(F_Entidade2_Detalhe, nullptr);
    entidade = CreateForm<TF_Entidade2_Detalhe>(nullptr);
}

} // namespace
