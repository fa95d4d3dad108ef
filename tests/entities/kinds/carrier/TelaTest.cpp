// The carrier screen opened on the entity the entity record holds open, as
// the user reaches it: the opener, a new row and its save with the kind link,
// a refused save, the card query, the insurance right, the lists' dialogs.
#include "TransportadoraFixture.h"

#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/carrier/U_Entidade2_Transportadora.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "support/FakeSoapServer.h"

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;
using transportadorateste::TransportadoraFixture;

namespace {

class Tela : public TransportadoraFixture {
protected:
    void SetUp() override {
        TransportadoraFixture::SetUp();
        testdb::Exec(
            "UPDATE vorna_ven.entidade SET fone = '(65) 3321-0000', id_pais = 1 WHERE id_entidade = 9001");
        entidade = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        entidade->PreparaDetalhe(9001, false);
        entidade->situacao = "A";
    }
    void TearDown() override {
        entidade->Free();
        TransportadoraFixture::TearDown();
    }
    // Opens the carrier screen through the kind's opener, lets `trabalha` act
    // as the user and closes it dropping what was not saved.
    void Abre(const std::function<void(TF_Entidade2_Transportadora *)> &trabalha) {
        dlg.OnModal = [&](TCustomForm *form) {
            auto *f = dynamic_cast<TF_Entidade2_Transportadora *>(form);
            if (!f) {
                if (dialogo) dialogo(form);
                return;
            }
            trabalha(f);
            if (basecomum::EmEdicao(f->QryTransportadora.get())) f->QryTransportadora->Cancel();
            Fecha(f);
        };
        entidade::AbreTela(entidade::TipoTransportadora);
        dlg.OnModal = nullptr;
    }
    void Confirma() {
        data::TDatabase *db = entidade->qryEntidade->Database();
        if (db->InTransaction()) db->Commit();
    }
    int Vinculos() {
        return Conta("SELECT count(*) FROM vorna_ven.relacionamento_entidade r JOIN vorna_ven.tipo_entidade t"
                     " ON t.id_tipo_entidade = r.id_tipo_entidade WHERE r.id_entidade = 9001"
                     " AND t.codigo_tipo_entidade = 4");
    }
    TF_Entidade2_Detalhe *entidade = nullptr;
    std::function<void(TCustomForm *)> dialogo;
    ScriptedDialogs dlg;
};

} // namespace

TEST_F(Tela, WithoutTheCurrentCompanyTheScreenDoesNotOpen) {
    testdb::Exec("DELETE FROM vorna_fis.empresa WHERE codigo_empresa = 1");
    bool abriu = false;
    Abre([&](TF_Entidade2_Transportadora *) { abriu = true; });
    EXPECT_FALSE(abriu);
    ASSERT_FALSE(dlg.Messages().empty());
    EXPECT_EQ(dlg.Last().text, QString::fromUtf8("Empresa atual não cadastrada!"));
}

TEST_F(Tela, NewCarrierIsSavedWithItsKindLinkOnce) {
    testdb::Exec("DELETE FROM vorna_ven.transportadora");
    ASSERT_EQ(Vinculos(), 0);
    Abre([&](TF_Entidade2_Transportadora *f) {
        EXPECT_EQ(f->Caption(), "Detalhes Transportadora");
        EXPECT_EQ(f->CNPJ_Empresa, "02457836000107");
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_EQ(f->dbePlaca->EditMask(), "LLL 0A00"); // Brazil's plates
        f->PoeEmEdicao();
        f->QryTransportadora->FieldByName("PLACA_VEICULO").SetAsString("QBA1C23");
        EXPECT_TRUE(f->B_Grava->Enabled());
        EXPECT_TRUE(Clica(f->B_Grava));
    });
    Confirma();
    EXPECT_EQ(
        Valor("SELECT razao_social || '|' || cgc || '|' || telefone || '|' || tipo_transportador || '|' ||"
              " aceita_obs_subcontrato FROM vorna_ven.transportadora WHERE sequencial_transportadora = 9001")
            .toString(),
        "FRIGORIFICO ALFA LTDA|11.222.333/0001-81|(65) 3321-0000|NS|1");
    EXPECT_EQ(Vinculos(), 1);
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PoeEmEdicao();
        f->QryTransportadora->FieldByName("CAPACIDADE_CARGA").SetValue(27000);
        EXPECT_TRUE(Clica(f->B_Grava));
    });
    Confirma();
    EXPECT_EQ(Vinculos(), 1);
    EXPECT_EQ(
        Valor("SELECT capacidade_carga::int FROM vorna_ven.transportadora WHERE id_entidade = 9001").toInt(),
        27000);
}

TEST_F(Tela, RefusedSaveShowsItsMessageAndWritesNothing) {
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
        EXPECT_TRUE(basecomum::EmEdicao(f->QryTransportadora.get()));
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), antes);
    EXPECT_EQ(Valor("SELECT COALESCE(gerar_conhecimento_transporte, 0) FROM vorna_ven.transportadora"
                    " WHERE sequencial_transportadora = 9001")
                  .toInt(),
              0);
}

TEST_F(Tela, SubcontractingTypeFollowsThePersonKind) {
    Abre([&](TF_Entidade2_Transportadora *f) {
        f->PageControl1->SetActivePage(f->tsFreteVenda);
        f->PoeEmEdicao();
        f->chkSubcontratado->SetChecked(true);
        // a legal person defaults to freight letter, with the configured title data
        EXPECT_EQ(f->QryTransportadora->FieldByName("TIPO_SUBCONTRATACAO").AsString(), "CF");
        EXPECT_EQ(f->rgTipoSubcontratacao->ItemIndex(), transportadora::CartaFrete);
        EXPECT_EQ(f->QryTransportadora->FieldByName("CODIGO_EMPENHO_PAGAR").AsString(), "2101");
        EXPECT_EQ(f->QryTransportadora->FieldByName("EMPRESA_LOCAL_PAGAR").AsString(), "1");
        EXPECT_EQ(f->QryTransportadora->FieldByName("CODIGO_ESPECIE").AsString(), "CF");
        // any other type goes back to freight letter with the message
        f->rgTipoSubcontratacao->SetItemIndex(transportadora::CiotAutomatico);
        EXPECT_EQ(f->rgTipoSubcontratacao->ItemIndex(), transportadora::CartaFrete);
        EXPECT_TRUE(
            dlg.Texts().contains(QString::fromUtf8("Para Transportadora do tipo Juridica só é permitido "
                                                   "selecionar o Tipo Subcontratação - Carta Frete.")));
        EXPECT_FALSE(f->gbCartao->Visible());
        EXPECT_TRUE(Clica(f->B_Grava));
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT tipo_subcontratacao || '|' || especie_titulo_pagar || '|' || codigo_empenho_pagar"
                    " FROM vorna_ven.transportadora WHERE sequencial_transportadora = 9001")
                  .toString(),
              "CF|2|2101");
}

TEST_F(Tela, CardQueryStoresTheStatusAndInsuranceNeedsTheRight) {
    fake::FakeSoapServer server;
    server.Start();
    server.AnswerFixture("pamcard/findcard.answer.xml");
    testdb::Exec(
        "INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url) VALUES (40, 'PAMCARD', $1)",
        {server.Url("/ws").toString()});
    testdb::Exec(
        "INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso)"
        " VALUES (41, 40, 'FINDCARD')");
    testdb::Exec("UPDATE vorna_ven.transportadora SET numero_cartao = '6036 1234 5678 9012'"
                 " WHERE sequencial_transportadora = 9001");
    testdb::Exec(
        "DELETE FROM vorna_ven.relacionamento_entidade WHERE id_entidade = 9001 AND id_tipo_entidade IN"
        " (SELECT id_tipo_entidade FROM vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 4)");
    Abre([&](TF_Entidade2_Transportadora *f) {
        EXPECT_TRUE(Clica(f->B_Consultar));
        EXPECT_EQ(dlg.Last().text, QString::fromUtf8("Cartão localizado"));
        EXPECT_FALSE(basecomum::EmEdicao(f->QryTransportadora.get()));

        // the fixture's user has no insurance right
        f->PageControl1->SetActivePage(f->tsConhecimento);
        f->chkGerarCte->SetChecked(true);
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_IncluiSeguro));
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(dlg.Last().text,
                  QString::fromUtf8("Atenção! Usuário sem permissão para editar dados do seguro!"));
    });
    EXPECT_TRUE(Valor("SELECT status FROM vorna_ven.transportadora WHERE sequencial_transportadora = 9001")
                    .toString()
                    .startsWith("ATIVO - "));
    EXPECT_EQ(Vinculos(), 1); // saved through the carrier's save, link included
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_mat.integracao_log"), 1);
}

TEST_F(Tela, CertificateDialogStartsThirtyDaysAheadAndIsWrittenAtOnce) {
    QDate validade;
    dialogo = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Entidade2_Transportadora_CND *>(form);
        ASSERT_TRUE(d);
        data::TQuery *q = d->MainTable;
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
    EXPECT_EQ(validade, DataServidor().date().addDays(30));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.transportadora_cnd WHERE sequencial_transportadora = 9001"
                    " AND numero = 'CND-1'"),
              1);
}

TEST_F(Tela, CodedEditsDescribeTheirCodeOrWarn) {
    Abre([&](TF_Entidade2_Transportadora *f) {
        struct Caso {
            const char *nome;
            TDBEdit *edit;
            const char *codigo;
            const char *descricao; // column
            const char *esperada;  // its text after leaving
            const char *aviso;     // nullptr: none
        };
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
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            f->PoeEmEdicao();
            f->QryTransportadora->FieldByName(c.edit->DataField()).SetAsString(QString::fromUtf8(c.codigo));
            dlg.ClearMessages();
            Dispatcher::Run(f, [&] { c.edit->OnExit(c.edit); });
            EXPECT_EQ(f->QryTransportadora->FieldByName(QLatin1String(c.descricao)).AsString(),
                      QString::fromUtf8(c.esperada));
            if (c.aviso) {
                ASSERT_FALSE(dlg.Messages().empty());
                EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.aviso));
                // the focus stays on the refused edit: leaving it again would warn again
                f->QryTransportadora->FieldByName(c.edit->DataField()).Clear();
            } else {
                EXPECT_TRUE(dlg.Messages().empty());
            }
        }
    });
}

TEST_F(Tela, PolicyDialogStartsOnTheServerDateAndIsWrittenWithItsUser) {
    testdb::Exec(
        "UPDATE vorna_rh.funcionario SET permite_alterar_dados_seguro = 1 WHERE username = 'OPERADOR'");
    QDate contrato, validade;
    dialogo = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Entidade2_Transportadora_Seguro *>(form);
        ASSERT_TRUE(d);
        data::TQuery *q = d->MainTable;
        contrato = q->FieldByName("DATA_CONTRATO").AsDateTime().date();
        validade = q->FieldByName("DATA_VALIDADE").AsDateTime().date();
        q->FieldByName("ID_SEGURADORA").SetValue(7);
        Dispatcher::Run(d, [d] { d->dbeSeguradoraExit(d->dbeSeguradora); });
        q->FieldByName("NUMERO_APOLICE").SetAsString("AP-9");
        q->FieldByName("DATA_VALIDADE").SetValue(contrato.addYears(1));
        Clica(d->B_Grava);
    };
    Abre([&](TF_Entidade2_Transportadora *f) {
        EXPECT_TRUE(f->PermiteSeguro);
        f->PageControl1->SetActivePage(f->tsConhecimento);
        f->chkGerarCte->SetChecked(true);
        f->QryTransportadora->FieldByName("SERIE_TRANSPORTE").SetAsString("1");
        f->QryTransportadora->FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").SetAsString("01");
        f->pcConhecimento->SetActivePage(f->tsSeguro);
        EXPECT_TRUE(Clica(f->B_IncluiSeguro));
        // the carrier row was posted (its checks ran) and is being edited again
        EXPECT_TRUE(basecomum::EmEdicao(f->QryTransportadora.get()));
    });
    EXPECT_EQ(contrato, DataServidor().date());
    EXPECT_EQ(validade, contrato);
    EXPECT_EQ(Valor("SELECT nome_seguradora || '|' || numero_apolice || '|' || upper(usuario_criacao) FROM"
                    " vorna_ven.transportadora_seguro WHERE sequencial_transportadora = 9001")
                  .toString(),
              "SEGURADORA CARGA|AP-9|OPERADOR");
}

TEST_F(Tela, SeriesDialogRefusesACompanyTheCarrierHasAndDeletesKeepTheOtherSeries) {
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
        " codigo_empresa, serie_transporte, serie_mdfe) VALUES (1, 9001, 1, '1', '7')");
    testdb::Exec("SELECT setval('vorna_ven.sq_transportadora_cte', 10)");
    QStringList recusas;
    int empresa = 1;
    dialogo = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Entidade2_Transportadora_Serie *>(form);
        ASSERT_TRUE(d);
        data::TQuery *q = d->MainTable;
        q->FieldByName("CODIGO_EMPRESA").SetValue(empresa);
        q->FieldByName("SERIE_TRANSPORTE").SetAsString("9");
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
        EXPECT_EQ(f->qryTransportadora_Serie->RecordCount(), 2);
        // the company 1 row keeps its MDF-e series: only its CT-e series go
        ASSERT_TRUE(f->qryTransportadora_Serie->Locate("CODIGO_EMPRESA", 1, false, false));
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiSerie);
        EXPECT_TRUE(
            dlg.Last().text.startsWith(QString::fromUtf8("Atenção as Séries da empresa 1 serão apenas")));
        // the company 3 row has no MDF-e series: it goes
        ASSERT_TRUE(f->qryTransportadora_Serie->Locate("CODIGO_EMPRESA", 3, false, false));
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiSerie);
    });
    EXPECT_EQ(recusas, QStringList{QString::fromUtf8("Empresa já configurada para esta transportadora!")});
    EXPECT_EQ(testdb::Rows("SELECT codigo_empresa::int, COALESCE(serie_transporte, '-'), serie_mdfe FROM"
                           " vorna_ven.transportadora_cte WHERE sequencial_transportadora = 9001"),
              (QList<QVariantList>{{"1", "-", "7"}}));
}
