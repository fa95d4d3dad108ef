// The client's expedition preferences: the product lines kept through their
// dialog with the SIF codes refused for each, the label models, the label
// layout and the expedition file's layout with its e-mail box; every write
// is logged under the client's entity, and nothing is written on a refusal,
// a failed client save or a locked screen.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/kinds/client/ExpedicaoCliente.h"
#include "entities/kinds/client/U_Entidade2_ClienteLinha.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "platform/ui/UiTesting.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

TEST(ExpedicaoCliente, RefusalTexts) {
    const std::pair<const char *, const char *> sif[] = {
        {"", "Atenção! É necessário informar o Código SIF."},
        {"   ", "Atenção! É necessário informar o Código SIF."},
        {"12a", "Atenção! O Código SIF deve conter apenas números."},
        {"-5", "Atenção! O Código SIF deve conter apenas números."},
        {"1.5", "Atenção! O Código SIF deve conter apenas números."},
        {"2507", ""},
        {" 77 ", ""}};
    for (const auto &[codigo, texto] : sif) {
        SCOPED_TRACE(codigo);
        const auto r = cliente::RecusaCodigoSif(QString::fromUtf8(codigo));
        EXPECT_EQ(r.value_or(QString()), QString::fromUtf8(texto));
    }
    EXPECT_EQ(cliente::RecusaLayoutEtiqueta("88", false, QVariant()).value_or(""),
              "Layout (88) inexistente! Por favor, verifique!");
    // the inactive layout's text ends in a blank
    EXPECT_EQ(cliente::RecusaLayoutEtiqueta("7", true, 0).value_or(""),
              "O Layout (7) encontra-se inativo! Por favor, verifique! ");
    EXPECT_FALSE(cliente::RecusaLayoutEtiqueta("7", true, 1).has_value());
    // two blanks after the first "!"
    EXPECT_EQ(cliente::RecusaLayoutArquivo(true, 'A').value_or(""),
              "O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Arquivo "
              "Expedição/Recepção!");
    EXPECT_EQ(cliente::RecusaLayoutArquivo(true, 'B').value_or(""),
              "O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o Cadastro de Layout "
              "Arquivo Expedição/Recepção!");
    EXPECT_EQ(cliente::RecusaLayoutArquivo(false, ' ').value_or(""),
              "O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!");
    EXPECT_FALSE(cliente::RecusaLayoutArquivo(true, ' ').has_value());
}

void LimpaExpedicao() {
    for (const char *sql : {"DELETE FROM vorna_ven.restricao_sif_cliente", "DELETE FROM vorna_ven.linha_cliente",
                            "DELETE FROM vorna_fin.cliente_etiqueta"})
        testdb::Exec(sql);
}

class Expedicao : public Cliente {
protected:
    void SetUp() override {
        LimpaExpedicao();
        Cliente::SetUp();
        for (const char *sql :
             {"INSERT INTO vorna_ven.linha (sequencial_linha, codigo_linha, descricao) VALUES"
              " (81, 'BOV', 'BOVINOS'), (82, 'SUI', 'SUÍNOS'), (83, 'EMB', 'EMBUTIDOS')"
              " ON CONFLICT (sequencial_linha) DO UPDATE SET codigo_linha = EXCLUDED.codigo_linha,"
              " descricao = EXCLUDED.descricao",
              "INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, ativo, destino) VALUES"
              " (81, 'CAIXA', 1, 'ET'), (82, 'PALETE', 0, 'ET'), (83, 'PEÇA', 1, 'ET'), (84, 'PEDIDOS', 1, 'EX'),"
              " (85, 'BANDEJA', 1, 'ET')"
              " ON CONFLICT (id_layout_exp) DO UPDATE SET descricao = EXCLUDED.descricao, ativo = EXCLUDED.ativo,"
              " destino = EXCLUDED.destino",
              "DELETE FROM vorna_ven.layout_arquivo_exp_rec WHERE id_layout_arquivo_exp_rec BETWEEN 81 AND 89",
              "INSERT INTO vorna_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, recepcao,"
              " expedicao) VALUES (81, 'EXPEDIÇÃO', 1, 0, 1), (82, 'EXPEDIÇÃO VELHA', 0, 0, 1),"
              " (83, 'RECEPÇÃO', 1, 1, 0)",
              "INSERT INTO vorna_ven.linha_cliente VALUES (801, 81, 9001, 30)",
              "INSERT INTO vorna_ven.restricao_sif_cliente VALUES (801, 9001, 2507, 801), (802, 9001, 1234, 801)",
              "INSERT INTO vorna_fin.cliente_etiqueta VALUES (801, 9001, 81), (802, 9001, 82)",
              "DELETE FROM vorna.parametro_log"})
            testdb::Exec(QString::fromUtf8(sql));
    }
    void TearDown() override {
        Cliente::TearDown();
        LimpaExpedicao();
    }
    int dialogos = 0; // line dialogs shown
    static int Historico(const char *tabela, const char *campo) {
        return Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = $1 AND nome_campo = $2 AND"
                     " id_entidade = 9001",
                     {QString::fromLatin1(tabela), QString::fromLatin1(campo)});
    }
};

// The lists as stored: the lines with their refused codes in one text, the
// label models of active layouts only (an inactive one stays stored).
TEST_F(Expedicao, ListsAsStored) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        data::TQuery *l = f->Q_Cliente_Linha.get();
        ASSERT_EQ(l->RecordCount(), 1);
        EXPECT_EQ(l->FieldByName("CODIGO_LINHA").AsString(), "BOV");
        EXPECT_EQ(l->FieldByName("DESCRICAO").AsString(), "BOVINOS");
        EXPECT_EQ(l->FieldByName("SIF_BLOQUEADO").AsString(), "1234, 2507");
        data::TQuery *e = f->Q_Modelo_Etiqueta.get();
        ASSERT_EQ(e->RecordCount(), 1);
        EXPECT_EQ(e->FieldByName("ID_LAYOUT_EXP").AsString(), "81");
        EXPECT_EQ(e->FieldByName("DESCRICAO").AsString(), "CAIXA");
        for (TButton *b : {f->B_AdicionaLinha, f->B_ModificaLinha, f->B_ExcluiLinha, f->B_AdicionaEtiqueta,
                           f->B_ExcluiEtiqueta})
            EXPECT_TRUE(b->Enabled());
        EXPECT_TRUE(f->pcPreferencias->Pages(2)->Enabled());
        EXPECT_TRUE(f->pcPreferencias->Pages(4)->Enabled());
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_etiqueta"), 2);
    // the list's text is cut to 250 characters
    testdb::Exec("INSERT INTO vorna_ven.restricao_sif_cliente SELECT 900 + g, 9001, 100000 + g, 801"
                 " FROM generate_series(1, 60) g");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_EQ(f->Q_Cliente_Linha->FieldByName("SIF_BLOQUEADO").AsString().size(), 250);
    });
}

// A new line through its dialog: the code's exit fills description and key,
// a refused SIF code is stored first with its line, codes are checked and
// each written as it is posted; the save commits the line, and the list is
// read again with the codes. Each table's rows are logged under the client.
TEST_F(Expedicao, NewLineWithItsRefusedCodes) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *l = f->Q_Cliente_Linha.get();
        data::TQuery *r = f->Q_RestricaoSIFCliente.get();
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_ClienteLinha *>(form);
            if (!d) return;
            ++dialogos;
            EXPECT_EQ(d->Caption(), "Preferências por Linha de Produto");
            EXPECT_EQ(l->State(), data::TDataSetState::dsInsert);
            EXPECT_EQ(l->FieldByName("CODIGO_CLIENTE").AsString(), "9001");
            EXPECT_TRUE(r->Active());
            EXPECT_TRUE(r->IsEmpty());
            l->FieldByName("CODIGO_LINHA").SetAsString("SUI");
            d->dbeLinhaExit(d->dbeLinha);
            EXPECT_EQ(l->FieldByName("DESCRICAO").AsString(), "SUÍNOS");
            EXPECT_EQ(l->FieldByName("SEQUENCIAL_LINHA").AsString(), "82");
            l->FieldByName("LIMITE_DATA_PRODUCAO").SetAsInteger(15);
            const qint64 id = l->FieldByName("ID_LINHA_CLIENTE").AsLargeInt();
            // the line is stored before its first code
            EXPECT_TRUE(Clica(d->B_AdicionaSIF)) << dlg.Texts().join(" | ").toStdString();
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.linha_cliente WHERE id_linha_cliente = $1", {id}), 1);
            EXPECT_TRUE(basecomum::EmEdicao(l));
            EXPECT_EQ(r->State(), data::TDataSetState::dsInsert);
            EXPECT_EQ(r->FieldByName("ID_LINHA_CLIENTE").AsLargeInt(), id);
            struct Passo {
                const char *codigo, *recusa;
            };
            for (const Passo &p : {Passo{"", "Atenção! É necessário informar o Código SIF."},
                                   Passo{"12a", "Atenção! O Código SIF deve conter apenas números."},
                                   Passo{"3333", nullptr}}) {
                SCOPED_TRACE(p.codigo);
                dlg.ClearMessages();
                r->FieldByName("CODIGO_SIF").SetAsString(p.codigo);
                const bool gravou = entidadeteste::Clica(d->B_AdicionaSIF);
                if (p.recusa) {
                    EXPECT_FALSE(gravou && dlg.Messages().empty());
                    ASSERT_FALSE(dlg.Messages().empty());
                    EXPECT_EQ(dlg.Last().text, QString::fromUtf8(p.recusa));
                    EXPECT_EQ(r->State(), data::TDataSetState::dsInsert);
                } else {
                    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
                }
            }
            // the second code right after the first, posted by the save
            r->FieldByName("CODIGO_SIF").SetAsString("444");
            EXPECT_EQ(r->Database()
                          ->ExecuteScalar("SELECT count(*) FROM vorna_ven.restricao_sif_cliente WHERE"
                                          " id_linha_cliente = $1",
                                          {id})
                          .toInt(),
                      1);
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        EXPECT_TRUE(Clica(f->B_AdicionaLinha)) << dlg.Texts().join(" | ").toStdString();
        dialogo = nullptr;
        EXPECT_EQ(dialogos, 1);
        ASSERT_TRUE(l->Locate("CODIGO_LINHA", "SUI"));
        EXPECT_EQ(l->FieldByName("SIF_BLOQUEADO").AsString(), "444, 3333");
    });
    const auto r = testdb::Rows("SELECT l.sequencial_linha, l.limite_data_producao, s.codigo_sif, s.codigo_cliente FROM"
                                " vorna_ven.linha_cliente l JOIN vorna_ven.restricao_sif_cliente s ON"
                                " s.id_linha_cliente = l.id_linha_cliente WHERE l.sequencial_linha = 82 ORDER BY 3");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][1].toInt(), 15);
    EXPECT_EQ(r[0][2].toInt(), 444);
    EXPECT_EQ(r[1][2].toInt(), 3333);
    EXPECT_EQ(r[1][3].toInt(), 9001);
    // the line committed by its dialog stays whatever the client screen does
    EXPECT_EQ(Historico("VORNA_VEN.LINHA_CLIENTE", "INCLUSAO"), 1);
}

// The line code's exit: empty clears description and key silently, an
// unknown code is warned of and keeps the focus; a line saved with an
// unknown code is refused and nothing is written.
TEST_F(Expedicao, LineCodeExitAndUnknownLineRefused) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *l = f->Q_Cliente_Linha.get();
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_ClienteLinha *>(form);
            if (!d) return;
            ++dialogos;
            struct Passo {
                const char *codigo, *descricao, *chave;
                bool aviso;
            };
            for (const Passo &p : {Passo{"EMB", "EMBUTIDOS", "83", false}, Passo{"", "", "", false},
                                   Passo{"EMB", "EMBUTIDOS", "83", false}, Passo{"XYZ", "", "83", true}}) {
                SCOPED_TRACE(p.codigo);
                dlg.ClearMessages();
                l->FieldByName("CODIGO_LINHA").SetAsString(p.codigo);
                if (d->dbeLimiteProducao->CanFocus()) d->dbeLimiteProducao->SetFocus();
                d->dbeLinhaExit(d->dbeLimiteProducao);
                EXPECT_EQ(l->FieldByName("DESCRICAO").AsString(), QString::fromUtf8(p.descricao));
                // an unknown code keeps the last key found
                EXPECT_EQ(l->FieldByName("SEQUENCIAL_LINHA").AsString(), p.chave);
                ASSERT_EQ(dlg.Messages().size(), p.aviso ? 1u : 0u) << dlg.Texts().join(" | ").toStdString();
                if (p.aviso) {
                    EXPECT_EQ(dlg.Last().text, "Linha não cadastrada!");
                    EXPECT_EQ(dlg.Last().caption, ".:: Advertência ::.");
                    EXPECT_EQ(d->ActiveControl(), d->dbeLinha);
                }
            }
            dlg.ClearMessages();
            EXPECT_FALSE(Clica(d->B_Grava) && dlg.Messages().empty());
            EXPECT_TRUE(dlg.Texts().contains("Linha não cadastrada!")) << dlg.Texts().join(" | ").toStdString();
            EXPECT_TRUE(basecomum::EmEdicao(l));
            d->Cancela();
            Fecha(d);
        };
        EXPECT_TRUE(Clica(f->B_AdicionaLinha));
        dialogo = nullptr;
        EXPECT_EQ(dialogos, 1);
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.linha_cliente"), 1);
    EXPECT_EQ(Historico("VORNA_VEN.LINHA_CLIENTE", "INCLUSAO"), 0);
}

// F3 in the days edit looks up only the lines the client does not have yet,
// by description; the chosen code runs the exit. A change is logged per
// column, a delete asks first and takes the line's codes with it.
TEST_F(Expedicao, LineLookupChangeAndDelete) {
    const bool criou = F_PesquisaGlobal5 == nullptr;
    if (criou) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *l = f->Q_Cliente_Linha.get();
        QStringList oferecidas;
        dialogo = [&](TCustomForm *form) {
            if (form == F_PesquisaGlobal5) {
                data::TQuery *q = F_PesquisaGlobal5->Query.get();
                for (q->First(); !q->Eof(); q->Next())
                    oferecidas << q->FieldByName("Linha").AsString();
                ASSERT_TRUE(q->Locate("Linha", "EMB"));
                form->SetModalResult(mrOk);
                return;
            }
            auto *d = dynamic_cast<TF_Entidade2_ClienteLinha *>(form);
            if (!d) return;
            ++dialogos;
            EXPECT_EQ(l->FieldByName("CODIGO_LINHA").AsString(), "BOV");
            Word f3 = VK_F3;
            d->dbeLimiteProducao->OnKeyDown(d->dbeLimiteProducao, f3, {});
            EXPECT_EQ(l->FieldByName("CODIGO_LINHA").AsString(), "EMB");
            EXPECT_EQ(l->FieldByName("DESCRICAO").AsString(), "EMBUTIDOS");
            l->FieldByName("LIMITE_DATA_PRODUCAO").SetAsInteger(45);
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        EXPECT_TRUE(Clica(f->B_ModificaLinha));
        dialogo = nullptr;
        EXPECT_EQ(dialogos, 1);
        EXPECT_FALSE(oferecidas.contains("BOV"));
        EXPECT_TRUE(oferecidas.contains("EMB") && oferecidas.contains("SUI")) << oferecidas.join(",").toStdString();
        ASSERT_EQ(l->RecordCount(), 1);
        EXPECT_EQ(l->FieldByName("CODIGO_LINHA").AsString(), "EMB");
        EXPECT_EQ(l->FieldByName("SIF_BLOQUEADO").AsString(), "1234, 2507");
        dlg.Answer(mrNo);
        EXPECT_TRUE(Clica(f->B_ExcluiLinha));
        EXPECT_EQ(l->RecordCount(), 1);
        dlg.ClearMessages();
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiLinha)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(dlg.Messages().front().text, "Deseja excluir registro?");
        EXPECT_TRUE(l->IsEmpty());
        f->qryCliente->Cancel();
        Confirma();
    });
    if (criou) FreeAndNil(F_PesquisaGlobal5);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.linha_cliente"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.restricao_sif_cliente"), 0);
    EXPECT_EQ(Historico("VORNA_VEN.LINHA_CLIENTE", "SEQUENCIAL_LINHA"), 1);
    EXPECT_EQ(Historico("VORNA_VEN.LINHA_CLIENTE", "LIMITE_DATA_PRODUCAO"), 1);
    EXPECT_EQ(Historico("VORNA_VEN.LINHA_CLIENTE", "EXCLUSAO"), 1);
}

// Deleting a refused code needs one in the list, asks nothing and writes at once.
TEST_F(Expedicao, RefusedCodeDelete) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *r = f->Q_RestricaoSIFCliente.get();
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_ClienteLinha *>(form);
            if (!d) return;
            ++dialogos;
            ASSERT_EQ(r->RecordCount(), 2);
            EXPECT_EQ(r->FieldByName("CODIGO_SIF").AsString(), "2507");
            for (int i = 0; i < 3; ++i) {
                dlg.ClearMessages();
                EXPECT_TRUE(Clica(d->B_ExcluiSIF));
                if (i < 2) EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            }
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, "Não existe nenhum registro para ser excluído!");
            EXPECT_EQ(dlg.Last().caption, ".:: Advertência ::.");
            EXPECT_EQ(r->Database()->ExecuteScalar("SELECT count(*) FROM vorna_ven.restricao_sif_cliente").toInt(), 0);
            d->Cancela();
            Fecha(d);
        };
        EXPECT_TRUE(Clica(f->B_ModificaLinha));
        dialogo = nullptr;
        EXPECT_EQ(dialogos, 1);
        EXPECT_TRUE(f->Q_Cliente_Linha->FieldByName("SIF_BLOQUEADO").IsNull());
    });
}

// "Adiciona" of a label model offers only the active label layouts the
// client lacks, by words of the description; the choice is written at once
// with its description; "Exclui" asks first.
TEST_F(Expedicao, LabelModelLookupAddAndDelete) {
    const bool criou = F_PesquisaGlobal == nullptr;
    if (criou) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(nullptr);
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *e = f->Q_Modelo_Etiqueta.get();
        QStringList oferecidos;
        bool palavra = false;
        dialogo = [&](TCustomForm *form) {
            if (form != F_PesquisaGlobal) return;
            palavra = F_PesquisaGlobal->WordSearch;
            data::TQuery *q = F_PesquisaGlobal->Query.get();
            for (q->First(); !q->Eof(); q->Next())
                oferecidos << q->Fields(0)->AsString();
            ASSERT_TRUE(q->Locate(q->Fields(0)->FieldName(), "85"));
            form->SetModalResult(mrOk);
        };
        EXPECT_TRUE(Clica(f->B_AdicionaEtiqueta)) << dlg.Texts().join(" | ").toStdString();
        dialogo = nullptr;
        EXPECT_TRUE(palavra);
        EXPECT_EQ(oferecidos, (QStringList{"85", "83"})); // by description: BANDEJA, PEÇA
        ASSERT_EQ(e->RecordCount(), 2);
        ASSERT_TRUE(e->Locate("ID_LAYOUT_EXP", 85));
        EXPECT_EQ(e->FieldByName("DESCRICAO").AsString(), "BANDEJA");
        EXPECT_EQ(e->Database()
                      ->ExecuteScalar("SELECT count(*) FROM vorna_fin.cliente_etiqueta WHERE id_layout_exp = 85 AND"
                                      " codigo_cliente = 9001")
                      .toInt(),
                  1);
        ASSERT_TRUE(e->Locate("ID_LAYOUT_EXP", 81));
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiEtiqueta));
        EXPECT_EQ(e->RecordCount(), 1);
        f->qryCliente->Cancel();
        Confirma();
    });
    if (criou) FreeAndNil(F_PesquisaGlobal);
    const auto r = testdb::Rows("SELECT id_layout_exp FROM vorna_fin.cliente_etiqueta ORDER BY 1");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][0].toInt(), 82);
    EXPECT_EQ(r[1][0].toInt(), 85);
    EXPECT_EQ(Historico("VORNA_FIN.CLIENTE_ETIQUETA", "INCLUSAO"), 1);
    EXPECT_EQ(Historico("VORNA_FIN.CLIENTE_ETIQUETA", "EXCLUSAO"), 1);
}

// A new client is stored before its first label model, which then names it;
// the client's row is back in editing.
TEST_F(Expedicao, ANewClientIsStoredBeforeItsFirstLabelModel) {
    const bool criou = F_PesquisaGlobal == nullptr;
    if (criou) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(nullptr);
    Abre(9003, [&](TF_Entidade2_Cliente *f) {
        ASSERT_EQ(f->qryCliente->State(), data::TDataSetState::dsInsert);
        Preenche(f);
        dialogo = [&](TCustomForm *form) {
            if (form != F_PesquisaGlobal) return;
            data::TQuery *q = F_PesquisaGlobal->Query.get();
            ASSERT_TRUE(q->Locate(q->Fields(0)->FieldName(), "83"));
            form->SetModalResult(mrOk);
        };
        EXPECT_TRUE(Clica(f->B_AdicionaEtiqueta)) << dlg.Texts().join(" | ").toStdString();
        dialogo = nullptr;
        EXPECT_EQ(f->qryCliente->State(), data::TDataSetState::dsEdit);
        ASSERT_EQ(f->Q_Modelo_Etiqueta->RecordCount(), 1);
        EXPECT_EQ(f->Q_Modelo_Etiqueta->FieldByName("CODIGO_CLIENTE").AsString(), "9003");
        f->qryCliente->Cancel();
        Confirma();
    });
    if (criou) FreeAndNil(F_PesquisaGlobal);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_etiqueta e JOIN vorna_fin.cliente c ON"
                    " c.codigo_cliente = e.codigo_cliente WHERE c.id_entidade = 9003 AND e.id_layout_exp = 83"),
              1);
}

// The label layout's and the file layout's exits, from a minimal set of
// layouts: what is shown, what the row keeps and where the focus goes.
TEST_F(Expedicao, LayoutExits) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        f->PageControl1->SetActivePage(f->tsPreferencias);
        f->pcPreferencias->SetActivePage(f->pcPreferencias->Pages(4));
        auto c = [f](const char *n) -> data::TField & { return f->qryCliente->FieldByName(n); };
        if (!f->chkEnviarArquivoExpedicao->Checked()) ui::user::Click(f->chkEnviarArquivoExpedicao);
        ASSERT_TRUE(f->DBEdit_LayoutExpedicao->Enabled());
        struct Caso {
            bool arquivo;
            const char *codigo, *mensagem, *descricao;
            bool codigoFica;
        };
        const Caso casos[] = {
            {false, "81", nullptr, "CAIXA", true},
            {false, "84", nullptr, "PEDIDOS", true}, // any destination
            {false, "99", "Layout (99) inexistente! Por favor, verifique!", "", true},
            {false, "82", "O Layout (82) encontra-se inativo! Por favor, verifique! ", "", true},
            {false, "", nullptr, "", false},
            {true, "81", nullptr, "EXPEDIÇÃO", true},
            {true, "99", "O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!", "", false},
            {true, "82",
             "O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Arquivo "
             "Expedição/Recepção!",
             "", false},
            {true, "83",
             "O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o Cadastro de Layout "
             "Arquivo Expedição/Recepção!",
             "", false},
            {true, "", nullptr, "", false},
        };
        for (const Caso &k : casos) {
            SCOPED_TRACE(std::string(k.arquivo ? "arquivo " : "etiqueta ") + k.codigo);
            TDBEdit *edit = k.arquivo ? f->DBEdit_LayoutExpedicao : f->DBEdit_LayoutEtiqueta;
            data::TField &codigo = c(k.arquivo ? "ID_LAYOUT_ARQUIVO_EXP_REC" : "LAYOUT_ETQ_CLIENTE_EXPEDICAO");
            data::TField &descricao = c(k.arquivo ? "DESCRICAO_LAYOUT" : "LAYOUT_ETQ_CLIENTE_DESCRICAO");
            // the focus left where the last case put it
            f->SetActiveControl(nullptr);
            descricao.SetAsString("ANTES");
            codigo.SetAsString(k.codigo);
            dlg.ClearMessages();
            if (k.arquivo)
                f->dbeLayoutExpedicaoExit(edit);
            else
                f->dbeLayoutEtiquetaExit(edit);
            EXPECT_EQ(descricao.AsString(), QString::fromUtf8(k.descricao));
            EXPECT_EQ(codigo.AsString(), k.codigoFica ? QString::fromUtf8(k.codigo) : QString());
            if (!k.mensagem) {
                EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
                continue;
            }
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, QString::fromUtf8(k.mensagem));
            EXPECT_EQ(dlg.Last().type, mtError);
            EXPECT_EQ(f->ActiveControl(), edit);
        }
    });
}

// The e-mail box opens the file layout's edit and lookup (window colour) or
// closes them (button face), also as the screen is shown; a locked client
// keeps them closed and its lists write nothing.
TEST_F(Expedicao, EmailBoxOpensTheFileLayoutAndLockedScreenWritesNothing) {
    for (int marcado : {0, 1}) {
        SCOPED_TRACE(marcado);
        testdb::Exec("UPDATE vorna_fin.cliente SET enviar_arquivo_expedicao_email = $1, id_layout_arquivo_exp_rec = 81"
                     " WHERE codigo_cliente = 9001",
                     {marcado});
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            EXPECT_EQ(f->DBEdit_LayoutExpedicao->Enabled(), marcado == 1);
            EXPECT_EQ(f->sbLayoutExpedicao->Enabled(), marcado == 1);
            EXPECT_EQ(f->DBEdit_LayoutExpedicao->Color(), marcado ? clWindow : clBtnFace);
            EXPECT_EQ(f->qryCliente->FieldByName("DESCRICAO_LAYOUT").AsString(), "EXPEDIÇÃO");
            ui::user::Click(f->chkEnviarArquivoExpedicao);
            EXPECT_EQ(f->qryCliente->FieldByName("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL").AsString(), marcado ? "0" : "1");
            EXPECT_EQ(f->DBEdit_LayoutExpedicao->Enabled(), marcado == 0);
            EXPECT_EQ(f->sbLayoutExpedicao->Enabled(), marcado == 0);
            EXPECT_EQ(f->DBEdit_LayoutExpedicao->Color(), marcado ? clBtnFace : clWindow);
        });
    }
    testdb::Exec("UPDATE vorna_ven.entidade SET ativa = 0 WHERE id_entidade = 9001");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        ASSERT_FALSE(f->Editavel());
        EXPECT_EQ(f->Q_Cliente_Linha->RecordCount(), 1);
        EXPECT_EQ(f->Q_Modelo_Etiqueta->RecordCount(), 1);
        for (TButton *b : {f->B_AdicionaLinha, f->B_ModificaLinha, f->B_ExcluiLinha, f->B_AdicionaEtiqueta,
                           f->B_ExcluiEtiqueta})
            EXPECT_FALSE(b->Enabled());
        EXPECT_FALSE(f->DBEdit_LayoutExpedicao->Enabled());
        EXPECT_FALSE(f->sbLayoutExpedicao->Enabled());
        bool abriu = false;
        dialogo = [&](TCustomForm *) { abriu = true; };
        dlg.Answer(mrYes);
        for (int acao : {0, 1, 2})
            f->LinhaClick(acao);
        dlg.Answer(mrYes);
        for (int acao : {0, 2})
            f->EtiquetaClick(acao);
        dialogo = nullptr;
        EXPECT_FALSE(abriu);
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.linha_cliente"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_etiqueta"), 2);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela IN ('VORNA_VEN.LINHA_CLIENTE',"
                    " 'VORNA_FIN.CLIENTE_ETIQUETA')"),
              0);
}

// A client save that fails (its billing postal code has no city) opens no
// line dialog and writes nothing.
TEST_F(Expedicao, NothingWithoutTheClientSaved) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        f->qryCliente->FieldByName("CEP_COBRANCA").SetAsString("78099-999");
        bool abriu = false;
        dialogo = [&](TCustomForm *form) {
            abriu = true;
            form->SetModalResult(mrCancel);
        };
        for (TButton *b : {f->B_AdicionaLinha, f->B_ModificaLinha}) {
            dlg.ClearMessages();
            Clica(b);
            EXPECT_FALSE(dlg.Messages().empty());
            EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
        }
        EXPECT_FALSE(abriu);
        dialogo = nullptr;
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.linha_cliente"), 1);
}

} // namespace
