// The rural property screen: what its show sets from the row and the
// settings, the postal code on leaving its field, the two searches and the
// register, the close check, and the distances grid with the save refusal.
#include "PropriedadeFixture.h"

#include "entities/core/RespostaCEP.h"
#include "entities/core/U_CEP.h"
#include "entities/core/U_CepCadastro.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "integrations/ruralproperty/U_PropriedadeRuralDetalheDocumentos.h"
#include "support/FakeSoapServer.h"

#include <QTabWidget>

using namespace propriedadeteste;

namespace {

// Adds nothing to the shared fixture. The tests start from property 701 with its one distance and
// act through Abre, which closes the screen at the end; the last test opens a new property by
// itself.
class Propriedade : public PropriedadeFixture {};

// Runs a handler as the user's action does: an abort ends it silently.
bool Executa(TCustomForm *f, const std::function<void()> &acao) {
    // The result is false when the handler aborted, which the postal code test uses to tell a
    // stopped lookup from a finished one.
    return ui::Dispatcher::Run(f, acao);
}

} // namespace

// Each case writes the settings, the entity, the producer and the property, then opens the screen,
// as the label and the fields are set on showing. The custom label counts only abroad: with
// country 55 and Registro Rural the label is still Inscrição Estadual in Pará. The ADEPARA field
// appears for Pará, also when the state is stored as lower-case pa.
TEST_F(Propriedade, ShowSetsTheRegistrationLabelAdeparaAndTheOtherDestination) {
    const struct {
        const char *caso;
        int pais;
        const char *nomenclatura, *tipo;
        int cnpj;
        const char *uf, *destino;
        const char *rotulo;
        bool adepara, outros;
    } casos[] = {
        {"firm in Mato Grosso", 55, nullptr, "J", 0, "MT", "E", "Inscrição Produtor", false, false},
        {"person with CNPJ in Pará", 55, "Registro Rural", "F", 1, "PA", "O", "Inscrição Estadual", true, true},
        {"abroad with its own name", 595, "Registro Rural", "F", 1, "pa", "C", "Registro Rural", true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A missing custom label is stored as NULL and not as an empty text.
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = $1, nomenclatura_insc_produtor = $2",
                     {c.pais, c.nomenclatura ? QVariant(QString::fromUtf8(c.nomenclatura)) : QVariant()});
        testdb::Exec("UPDATE vorna_ven.entidade SET tipo_entidade = $1 WHERE id_entidade = 9001", {c.tipo});
        testdb::Exec("DELETE FROM vorna_pec.pecuarista");
        testdb::Exec("INSERT INTO vorna_pec.pecuarista (id_pecuarista, id_entidade, possui_cnpj) VALUES (1, 9001, $1)",
                     {c.cnpj});
        // There is no filter because 701 is the only property after the fixture's seeding.
        testdb::Exec("UPDATE vorna_pec.propriedade_rural SET uf = $1, destino_animal_morto = $2",
                     {c.uf, c.destino});
        Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
            EXPECT_EQ(f->Caption(), "Detalhes das Propriedades Rurais");
            EXPECT_EQ(f->lblInscricao->Caption(), QString::fromUtf8(c.rotulo));
            EXPECT_EQ(f->lblAdepara->Visible(), c.adepara);
            EXPECT_EQ(f->dbeAdepara->Visible(), c.adepara);
            EXPECT_EQ(f->memoDestinoOutros->Visible(), c.outros);
            EXPECT_EQ(f->PageControl1->ActivePage(), f->tsDadosGerais);
            EXPECT_EQ(f->dbePecuarista->Text(), "FRIGORIFICO ALFA LTDA");
            EXPECT_EQ(f->dbeNome->Text(), "FAZENDA ALFA");
            EXPECT_EQ(f->Q_Distancia->RecordCount(), 1);
            // The total is worked out from the stored parts: 100 paved plus 20 dirt gives 120.
            EXPECT_EQ(f->Q_Distancia->FieldByName("DISTANCIA_TOTAL").AsFloat(), 120.0);
            EXPECT_EQ(f->Q_Distancia->FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORIFICO UM LTDA");
            // choosing "Outros" shows its memo
            f->MainTable->FieldByName("DESTINO_ANIMAL_MORTO").SetAsString("O");
            // The field was set by code, so the rule for the memo is applied by a direct call.
            f->AplicaDestino();
            EXPECT_TRUE(f->memoDestinoOutros->Visible());
            // the ADEPARA number takes digits and backspace only
            for (const auto &[tecla, aceita] : {std::pair{'7', true}, {'\b', true}, {'a', false}, {'-', false}}) {
                // The handler takes the key by reference and sets it to 0 to swallow it, so a key
                // that survives was accepted.
                char k = tecla;
                f->dbeAdepara->OnKeyPress(f->dbeAdepara, k);
                EXPECT_EQ(k != 0, aceita) << int(tecla);
            }
            // Drops the destination changed above, so that Abre can close the screen without the
            // question about unsaved data.
            f->MainTable->Cancel();
        });
    }
    // The fixture resets only the custom label in this settings table, so the country is put back
    // here for the tests that follow.
    testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = 55");
}

// Leaving the field looks the code up in the local register or in the web service, depending on a
// setting. A hit replaces the address; a miss or failure shows one message and keeps the old
// address. An unchanged or empty code asks nothing.
TEST_F(Propriedade, PostalCodeOnLeavingTheField) {
    fake::FakeSoapServer servidor;
    servidor.Start();
    entidadeteste::ApontaServicoCEP(servidor.Url("/WS/ConsultaCepWS.dll/soap/IKTWCep"));
    // The values are city code, postal code, street, state, city and district. The state is set to
    // PA on purpose: the property starts in MT, so a successful lookup must also make the ADEPARA
    // field appear.
    const QStringList nova = {"5107602", "78740200", "AV. LIONS INTERNACIONAL", "PA", "Rondonópolis", "VILA AURORA"};
    const struct {
        const char *caso;
        int servico;
        const char *cep;
        std::function<void()> responde;
        bool completa; // the lookup ran to its end
        const char *mensagem, *endereco, *bairro, *cidade, *uf;
        bool adepara;
        // Counts the requests that reach the web service. The register cases need none, and
        // neither do the unchanged code and the empty mask, though the service is switched on for
        // both.
        int pedidos;
    } casos[] = {
        {"register: found", 0, "74003-010", {}, true, nullptr, "AV. GOIÁS", "CENTRO", "Goiânia", "GO", false, 0},
        {"register: not found", 0, "11111-111", {}, true, "CEP Inválido!!", "RUA BARÃO DE MELGAÇO", "CENTRO",
         "Cuiabá", "MT", false, 0},
        {"register: code without its city", 0, "78099-999", {}, true, "CEP Inválido!!", "RUA BARÃO DE MELGAÇO",
         "CENTRO", "Cuiabá", "MT", false, 0},
        {"service: found", 1, "78740-200", [&] { servidor.AnswerEnvelope(entidadeteste::Resposta({nova})); }, true,
         nullptr, "AV. LIONS INTERNACIONAL", "VILA AURORA", "Rondonópolis", "PA", true, 1},
        {"service: unknown code", 1, "78740-200", [&] { servidor.AnswerEnvelope(entidadeteste::Resposta({})); }, false,
         "CEP não encontrado!", "RUA BARÃO DE MELGAÇO", "CENTRO", "Cuiabá", "MT", false, 1},
        {"service: failure", 1, "78740-200", [&] { servidor.AnswerFault("SOAP-ENV:Server", "fora do ar"); }, false,
         "Falha na Comunicação!", "RUA BARÃO DE MELGAÇO", "CENTRO", "Cuiabá", "MT", false, 1},
        {"unchanged code of the property", 1, "78005-100", {}, true, nullptr, "RUA BARÃO DE MELGAÇO", "CENTRO",
         "Cuiabá", "MT", false, 0},
        {"empty mask", 1, "     -   ", {}, true, nullptr, "RUA BARÃO DE MELGAÇO", "CENTRO", "Cuiabá", "MT", false, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        testdb::Exec("UPDATE vorna.config_vorna SET utiliza_webservice_cep = $1", {c.servico});
        // Drops an answer the previous case may have left over, so that each case meets only its
        // own.
        servidor.ClearAnswers();
        if (c.responde) c.responde();
        const int antes = servidor.Requests().size();
        Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
            dlg.ClearMessages();
            f->MainTable->FieldByName("CEP").SetAsString(c.cep);
            // A code missing from the register shows its message and still runs to the end,
            // whereas an unknown code or a failure at the service aborts the handler. Running it
            // through Executa keeps that abort from ending the test.
            EXPECT_EQ(Executa(f, [&] { f->DBEdit6Exit(f->DBEdit6); }), c.completa);
            if (c.mensagem) {
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.mensagem));
            } else {
                EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            }
            auto campo = [&](const char *n) { return f->MainTable->FieldByName(QString::fromUtf8(n)).AsString(); };
            EXPECT_EQ(campo("Endereço"), QString::fromUtf8(c.endereco));
            // For a register lookup that ends in a message the district is left out of the
            // comparison; street, city and state are compared in every case.
            if (c.servico == 1 || !c.mensagem) {
                EXPECT_EQ(campo("Bairro"), QString::fromUtf8(c.bairro));
            }
            EXPECT_EQ(campo("Cidade"), QString::fromUtf8(c.cidade));
            EXPECT_EQ(campo("UF"), QString::fromUtf8(c.uf));
            // The field follows the state just filled in: hidden for GO and MT, shown once the
            // service answers PA.
            EXPECT_EQ(f->dbeAdepara->Visible(), c.adepara);
            f->MainTable->Cancel();
        });
        // The server counts over the whole test, so only the difference belongs to this case.
        EXPECT_EQ(servidor.Requests().size() - antes, c.pedidos);
    }
    // The setting is stored in the database and the service address outside the screen, so both
    // are put back for later tests.
    testdb::Exec("UPDATE vorna.config_vorna SET utiliza_webservice_cep = 0");
    entidadeteste::DesapontaServicoCEP();
}

// The search button opens the global search over the local register or the web service's own
// search form, following the same setting. Both ways end in a lookup of the chosen code that fills
// the address.
TEST_F(Propriedade, PostalCodeSearchAndRegister) {
    fake::FakeSoapServer servidor;
    servidor.Start();
    entidadeteste::ApontaServicoCEP(servidor.Url("/WS/ConsultaCepWS.dll/soap/IKTWCep"));
    // The search form is global. The test creates it only if none exists and frees it at the end
    // only in that case, so a form owned by someone else survives.
    const bool criou = F_PesquisaGlobal5 == nullptr;
    if (criou) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    const QStringList nova = {"5107602", "78740200", "AV. LIONS INTERNACIONAL", "MT", "Rondonópolis", "VILA AURORA"};
    int cadastros = 0;
    TF_CEP *cep = nullptr;
    std::function<void(TF_CEP *)> pesquisa;
    // Routes each dialog by its type: the global search picks a fixed row, the service search runs
    // the current step's function, and the postal code register is counted and cancelled.
    dialogo = [&](TCustomForm *form) {
        if (form == F_PesquisaGlobal5) {
            ASSERT_TRUE(F_PesquisaGlobal5->Query->Locate("CEP", "74003-010"));
            form->SetModalResult(mrOk);
        } else if (auto *c = dynamic_cast<TF_CEP *>(form)) {
            cep = c;
            pesquisa(c);
        } else if (dynamic_cast<TF_CepCadastro *>(form)) {
            ++cadastros;
            EXPECT_EQ(F_CepCadastro, form);
            form->SetModalResult(mrCancel);
        }
    };
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        // the local register's lookup writes the code and looks it up
        testdb::Exec("UPDATE vorna.config_vorna SET utiliza_webservice_cep = 0");
        // Picking 74003-010 is not enough by itself; the city and street prove that the lookup ran
        // on it as well.
        EXPECT_TRUE(Clica(f->sbConsultaCep)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(f->MainTable->FieldByName("CEP").AsString(), "74003-010");
        EXPECT_EQ(f->MainTable->FieldByName("Cidade").AsString(), "Goiânia");
        EXPECT_EQ(f->MainTable->FieldByName("Endereço").AsString(), "AV. GOIÁS");

        // the service's search: cancelled does nothing, a chosen row fills the address
        testdb::Exec("UPDATE vorna.config_vorna SET utiliza_webservice_cep = 1");
        pesquisa = [&](TF_CEP *c) { c->SetModalResult(mrCancel); };
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->sbConsultaCep));
        EXPECT_TRUE(dlg.Messages().empty());
        // The code still comes from the register search above, so a cancelled search must not
        // touch it.
        EXPECT_EQ(f->MainTable->FieldByName("CEP").AsString(), "74003-010");
        pesquisa = [&](TF_CEP *c) {
            servidor.AnswerEnvelope(entidadeteste::Resposta({nova}, "ConsultaEndereco"));
            c->edtUF->SetText("MT");
            c->edtEndereco->SetText("AV");
            ASSERT_TRUE(Clica(c->B_Localizar));
            // Two answers are needed. The first filled the result grid during the click, and this
            // one waits for the lookup of the chosen code that follows the OK.
            servidor.AnswerEnvelope(entidadeteste::Resposta({nova}));
            c->Grid->SetItemIndex(0);
            c->SetModalResult(mrOk);
        };
        EXPECT_TRUE(Clica(f->sbConsultaCep)) << dlg.Texts().join(" | ").toStdString();
        // The service search uses the form the screen itself holds, not one created for the click.
        EXPECT_EQ(cep, f->F_CEP);
        EXPECT_EQ(f->MainTable->FieldByName("CEP").AsString(), "78740-200");
        EXPECT_EQ(f->MainTable->FieldByName("Endereço").AsString(), "AV. LIONS INTERNACIONAL");
        EXPECT_EQ(f->MainTable->FieldByName("Bairro").AsString(), "VILA AURORA");
        EXPECT_EQ(f->MainTable->FieldByName("Cidade").AsString(), "Rondonópolis");
        // a failing search says so
        pesquisa = [&](TF_CEP *c) {
            servidor.ClearAnswers();
            servidor.AnswerFault("SOAP-ENV:Server", "fora do ar");
            c->Grid->SetItemIndex(0);
            c->SetModalResult(mrOk);
        };
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->sbConsultaCep));
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(dlg.Last().text, "Falha na Comunicação!");

        // the register opens owned by the screen and is released on return
        EXPECT_TRUE(Clica(f->btnCadastrarCep));
        EXPECT_EQ(cadastros, 1);
        // The global pointer was set while the register was open and must be null again, or later
        // code could reach a freed form.
        EXPECT_EQ(F_CepCadastro, nullptr);
        f->MainTable->Cancel();
    });
    testdb::Exec("UPDATE vorna.config_vorna SET utiliza_webservice_cep = 0");
    entidadeteste::DesapontaServicoCEP();
    if (criou) FreeAndNil(F_PesquisaGlobal5);
}

// Closing looks up the postal code. An unknown one shows a message and refuses the close; a known
// one lets it through and leaves the city, its code and the street in the form's data.
TEST_F(Propriedade, CloseCheckKeepsTheScreenOpenForAnUnknownCode) {
    bool fechou = false;
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        f->MainTable->FieldByName("CEP").SetAsString("11111-111");
        dlg.ClearMessages();
        EXPECT_FALSE(Fecha(f));
        EXPECT_TRUE(dlg.Texts().contains("CEP não encontrado!")) << dlg.Texts().join(" | ").toStdString();
        // Brings back the stored code, so the close that Abre performs afterwards is not refused
        // by the same check.
        f->MainTable->Cancel();
    });
    // a known code closes and fills the lookup's data
    Abre(
        701,
        [&](TF_PropriedadeRuralDetalhe *f) {
            // Starts as false, so a true afterwards can only have come from the handler.
            bool pode = false;
            f->FormCloseQuery(f, pode);
            EXPECT_TRUE(pode);
            EXPECT_EQ(f->F_CEP->Dados.Municipio, "Cuiabá");
            EXPECT_EQ(f->F_CEP->Dados.CodigoMunicipio, "5103403");
            EXPECT_EQ(f->F_CEP->Dados.Endereco, QStringLiteral("RUA BARÃO DE MELGAÇO"));
        },
        &fechou);
    EXPECT_TRUE(fechou);
}

// A distance needs both parts or neither. With one part the post is refused with an error, with
// none the row is dropped without a word, and with both it goes straight to the table, without a
// press of the save button.
TEST_F(Propriedade, DistancesAreCheckedAndWrittenAtOnce) {
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        data::TQuery *d = f->Q_Distancia.get();
        const struct {
            const char *caso;
            QVariant asfalto, terra;
            const char *mensagem;
            // This is the table's total after the case. The seeded row gives 1, and only the last
            // case brings it to 2.
            int linhas;
        } casos[] = {
            {"only the dirt road", QVariant(), 12.5, "Informe a distância corretamente! ", 1},
            {"only the paved road", 40, QVariant(), "Informe a distância corretamente! ", 1},
            {"none: dropped silently", QVariant(), QVariant(), nullptr, 1},
            {"both", 40, 12.5, nullptr, 2},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.caso);
            dlg.ClearMessages();
            EXPECT_TRUE(Clica(f->btnIncluiDistancia));
            ASSERT_EQ(d->State(), data::TDataSetState::dsInsert);
            // Including a row unlocks the grid as a whole, yet columns 1 and 4 keep their own
            // lock.
            EXPECT_FALSE(f->grdDistancia->ReadOnly());
            EXPECT_TRUE(f->grdDistancia->Columns()->Items(1)->ReadOnly());
            EXPECT_TRUE(f->grdDistancia->Columns()->Items(4)->ReadOnly());
            EXPECT_FALSE(f->grdDistancia->Columns()->Items(2)->ReadOnly());
            d->FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
            d->FieldByName("DISTANCIA_ASFALTO").SetValue(c.asfalto);
            d->FieldByName("DISTANCIA_TERRA").SetValue(c.terra);
            // A refused post ends in an abort, so it runs through Executa and the outcome is
            // judged by the message and the row count.
            Executa(f, [&] { d->Post(); });
            if (c.mensagem) {
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.mensagem));
                EXPECT_EQ(dlg.Last().type, mtError);
                // A refused row stays in insert state; dropping it lets the next case start from a
                // browsing dataset.
                d->Cancel();
            } else {
                EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            }
            // Counted with SQL right after the post, so a row held only in the dataset would not
            // pass.
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural_distancia"), c.linhas);
        }
        // Reading the distances again shows that the total and the company name come with the
        // stored row: 40 plus 12.5 gives 52.5.
        f->AbreDistancias();
        ASSERT_TRUE(d->Locate("CODIGO_EMPRESA", 2));
        EXPECT_EQ(d->FieldByName("DISTANCIA_TOTAL").AsFloat(), 52.5);
        EXPECT_EQ(d->FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORIFICO DOIS LTDA");
        // the property's pending change was saved before its distance
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural_distancia WHERE id_propriedade_rural = 701 "
                        "AND codigo_empresa = 2 AND distancia_asfalto = 40 AND distancia_terra = 12.5"),
                  1);

        // delete: asked, "No" keeps it; a failing delete is rolled back and shown
        dlg.Answer(mrNo);
        EXPECT_TRUE(Clica(f->btnExcluiDistancia));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural_distancia"), 2);
        testdb::Exec("CREATE OR REPLACE FUNCTION vorna_pec.teste_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                     "RAISE EXCEPTION 'distância em uso'; END $$");
        // Makes the database refuse the delete, which forces the path that has to roll back.
        testdb::Exec("CREATE TRIGGER teste_recusa BEFORE DELETE ON vorna_pec.propriedade_rural_distancia FOR EACH ROW "
                     "EXECUTE FUNCTION vorna_pec.teste_recusa()");
        dlg.ClearMessages();
        dlg.Answer(mrYes);
        // The error ends the action, so the click reports false. Afterwards no transaction may be
        // open, and both rows must be back in the grid.
        EXPECT_FALSE(Clica(f->btnExcluiDistancia));
        EXPECT_EQ(dlg.Messages().front().text, "Deseja excluir registro?");
        EXPECT_FALSE(f->MainTable->Database()->InTransaction());
        EXPECT_EQ(d->RecordCount(), 2);
        // Without the trigger the same click and answer succeed, which shows the failure left the
        // screen usable.
        testdb::Exec("DROP TRIGGER teste_recusa ON vorna_pec.propriedade_rural_distancia");
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->btnExcluiDistancia));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural_distancia"), 1);
        EXPECT_EQ(d->RecordCount(), 1);
    });
}

TEST_F(Propriedade, SavingWithoutDistancesIsRefused) {
    testdb::Exec("DELETE FROM vorna_pec.propriedade_rural_distancia");
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        f->MainTable->FieldByName("Nome").SetAsString("FAZENDA ALFA II");
        dlg.ClearMessages();
        // The click reports success although nothing is saved: the refusal is a warning and not an
        // error. The query below proves the old name is still stored.
        EXPECT_TRUE(Clica(f->B_Grava));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "É necessário informar a distância da propriedade rural");
        EXPECT_EQ(dlg.Last().type, mtWarning);
        EXPECT_EQ(Valor("SELECT descricao FROM vorna_pec.propriedade_rural WHERE id_propriedade_rural = 701").toString(),
                  "FAZENDA ALFA");
        // with a distance it is saved
        testdb::Exec("INSERT INTO vorna_pec.propriedade_rural_distancia VALUES (802, 701, 2, 5, 1)");
        // The distance was added straight to the table while the screen was open, so this save has
        // to notice it without the user touching the grid.
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(Valor("SELECT descricao FROM vorna_pec.propriedade_rural WHERE id_propriedade_rural = 701").toString(),
                  "FAZENDA ALFA II");
    });
}

// The grid is driven by its key and column handlers alone. Insert starts a row, F3 looks up the
// company, leaving a column fills what depends on it, and Ctrl+Del removes the row.
TEST_F(Propriedade, DistanceGridKeysCompanyLookupAndTotal) {
    const bool criou = F_PesquisaGlobal5 == nullptr;
    if (criou) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    dialogo = [&](TCustomForm *form) {
        if (form != F_PesquisaGlobal5) return;
        ASSERT_TRUE(F_PesquisaGlobal5->Query->Locate("Código", 2));
        form->SetModalResult(mrOk);
    };
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        data::TQuery *d = f->Q_Distancia.get();
        TDBGrid *g = f->grdDistancia;
        auto tecla = [&](Word k, TShiftState s) { Executa(f, [&] { g->OnKeyDown(g, k, s); }); };
        tecla(VK_INSERT, {});
        ASSERT_EQ(d->State(), data::TDataSetState::dsInsert);
        // F3 in the company column writes the chosen company and its name
        g->SetSelectedIndex(0);
        tecla(VK_F3, {});
        EXPECT_EQ(d->FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
        EXPECT_EQ(d->FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORIFICO DOIS LTDA");
        // leaving the company column names it; leaving a distance sums them
        d->FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
        g->OnColExit(g);
        EXPECT_EQ(d->FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORIFICO UM LTDA");
        d->FieldByName("DISTANCIA_ASFALTO").SetAsFloat(7.5);
        d->FieldByName("DISTANCIA_TERRA").SetAsFloat(2);
        // The handler looks at the column being left; index 3 is a distance, so 7.5 plus 2 gives a
        // total of 9.5.
        g->SetSelectedIndex(3);
        g->OnColExit(g);
        EXPECT_EQ(d->FieldByName("DISTANCIA_TOTAL").AsFloat(), 9.5);
        // Ctrl+Del on the new row drops it; on a stored one asks first
        tecla(VK_DELETE, {ssCtrl});
        // The unsaved row goes at once, leaving the stored one as the current row for the next
        // Ctrl+Del.
        EXPECT_EQ(d->State(), data::TDataSetState::dsBrowse);
        EXPECT_EQ(d->RecordCount(), 1);
        dlg.ClearMessages();
        dlg.Answer(mrNo);
        tecla(VK_DELETE, {ssCtrl});
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Deseja excluir registro?");
        // The answer was no, so the seeded distance must still be in the table.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural_distancia"), 1);
        f->MainTable->Cancel();
    });
    if (criou) FreeAndNil(F_PesquisaGlobal5);
}

namespace {
// A user switching the page control's tab (the screen's OnChange runs).
void TrocaAba(TPageControl *pc, TTabSheet *aba) {
    // Qt signals a tab change only when the new tab differs from the current one, so picking the
    // active tab again would not run the screen's handler.
    static_cast<QTabWidget *>(pc->Widget())->setCurrentWidget(aba->Widget());
}
} // namespace

// "Sair" runs the family's close: its question saves (Yes), drops the change
// (No) or keeps the screen open (Cancel), and then what is still typed stays
// in the caller's cache with the row in edit.
TEST_F(Propriedade, ExitAsksAndKeepsWhatIsStillTypedInTheCallersCache) {
    // For the cancel case the stored and the shown name differ: the table keeps FAZENDA ALFA while
    // the screen still shows FAZENDA ALFA II. In the other two cases both agree.
    const struct {
        const char *caso;
        int resposta;
        bool fechou, emEdicao;
        const char *gravado, *mostrado;
    } casos[] = {
        {"yes saves", mrYes, true, false, "FAZENDA ALFA II", "FAZENDA ALFA II"},
        {"no drops", mrNo, true, false, "FAZENDA ALFA", "FAZENDA ALFA"},
        {"cancel stays", mrCancel, false, true, "FAZENDA ALFA", "FAZENDA ALFA II"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The yes case changes the stored name, so each round starts by putting it back.
        testdb::Exec("UPDATE vorna_pec.propriedade_rural SET descricao = 'FAZENDA ALFA' WHERE id_propriedade_rural = 701");
        Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
            f->MainTable->FieldByName("Nome").SetAsString("FAZENDA ALFA II");
            dlg.ClearMessages();
            dlg.Answer(c.resposta);
            Clica(f->B_Sair);
            ASSERT_FALSE(dlg.Messages().empty());
            EXPECT_EQ(dlg.Messages().front().text, "Dados alterados. Deseja gravar o registro?");
            // A modal result is what closes the screen, so its absence means the screen stayed
            // open.
            EXPECT_EQ(f->ModalResult() != mrNone, c.fechou);
            EXPECT_EQ(f->MainTable->State() == data::TDataSetState::dsEdit, c.emEdicao);
            EXPECT_EQ(f->MainTable->FieldByName("Nome").AsString(), QString::fromUtf8(c.mostrado));
            if (c.emEdicao) EXPECT_TRUE(f->MainTable->UpdatesPending()); // posted into the cache
            if (!c.fechou) dlg.Answer(mrNo); // the close that ends the test drops it
        });
        // Read after Abre has closed the screen, so the closing itself must not have written
        // anything more.
        EXPECT_EQ(Valor("SELECT descricao FROM vorna_pec.propriedade_rural WHERE id_propriedade_rural = 701").toString(),
                  QString::fromUtf8(c.gravado));
    }
}

// "Novo" saves the property as "Grava" does, refused without a distance,
// then starts a new row on the general tab.
TEST_F(Propriedade, NewSavesTheShownPropertyFirst) {
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        // Deleted after the screen opened, so the refusal has to rest on what the table holds now
        // and not on the distances loaded at opening.
        testdb::Exec("DELETE FROM vorna_pec.propriedade_rural_distancia");
        f->MainTable->FieldByName("Nome").SetAsString("FAZENDA ALFA II");
        // Leaves the general tab, so that the return to it for the new row can be seen.
        f->PageControl1->SetActivePage(f->tsDistancia);
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_Novo));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "É necessário informar a distância da propriedade rural");
        // A refused save must not go on to the new row; the screen still shows 701 with its typed
        // name unsaved.
        EXPECT_EQ(f->MainTable->FieldByName("ID_PROPRIEDADE_RURAL").AsLargeInt(), 701);
        EXPECT_EQ(Valor("SELECT descricao FROM vorna_pec.propriedade_rural WHERE id_propriedade_rural = 701").toString(),
                  "FAZENDA ALFA");

        testdb::Exec("INSERT INTO vorna_pec.propriedade_rural_distancia VALUES (802, 701, 2, 5, 1)");
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_Novo)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(Valor("SELECT descricao FROM vorna_pec.propriedade_rural WHERE id_propriedade_rural = 701").toString(),
                  "FAZENDA ALFA II");
        EXPECT_EQ(f->MainTable->State(), data::TDataSetState::dsInsert);
        // The new row has already replaced the old key, while its name is still empty.
        EXPECT_NE(f->MainTable->FieldByName("ID_PROPRIEDADE_RURAL").AsLargeInt(), 701);
        EXPECT_TRUE(f->MainTable->FieldByName("Nome").AsString().isEmpty());
        EXPECT_EQ(f->PageControl1->ActivePage(), f->tsDadosGerais);
        // Drops the empty new row, so the close does not try to save it.
        f->MainTable->Cancel();
    });
}

// Each tab the user picks focuses its first control; the characterisation
// tab opens on its first inner tab.
TEST_F(Propriedade, TabChangeFocusesItsFirstControl) {
    Abre(701, [&](TF_PropriedadeRuralDetalhe *f) {
        // Selects the last inner tab first, so that finding the first one at the end proves the
        // screen moved it.
        f->PageControl2->SetActivePage(f->PageControl2->Pages(f->PageControl2->PageCount() - 1));
        // The general tab comes last because it is the one active on opening; placed first, it
        // would cause no change and no focus.
        const struct {
            TTabSheet *aba;
            TWinControl *foco;
        } casos[] = {
            {f->tsComplementares, f->dbeNirf},
            {f->tsHistoricoBloqueio, f->grdHistoricoBloqueio},
            {f->tsCaracterizacao, f->rgInfraEstrutura.front()},
            {f->tsDadosGerais, f->dbeNome},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.aba->Caption().toStdString());
            TrocaAba(f->PageControl1, c.aba);
            EXPECT_EQ(f->ActiveControl(), c.foco);
        }
        EXPECT_EQ(f->PageControl2->ActivePage(), f->tsInfraEstrutura);
    });
}

// A document needs a stored property: on a new one "Incluir arquivo" saves
// it first as "Grava" does, so without a distance it is refused with that
// message and no dialog opens; once its distance saved it, the dialog opens.
TEST_F(Propriedade, DocumentOfANewPropertyWaitsForItsSave) {
    // Abre opens a stored property by its id, but this test needs the owner's list and a new row,
    // so it prepares its own query. The query and its update statements are declared before the
    // screen and outlive it.
    data::TQuery q;
    data::TUpdateSQL u;
    entidade::PreparaConsultaPropriedades(&q, &u, true);
    q.ParamByName("ID_ENTIDADE").SetValue(9001);
    q.Open();
    auto *f = dynamic_cast<TF_PropriedadeRuralDetalhe *>(entidade::CriaTelaPropriedade(nullptr));
    ASSERT_NE(f, nullptr);
    int documentos = 0;
    // The first modal form is the screen itself and runs the test's steps; each other form is
    // counted if it is the document dialog, and cancelled at once.
    dlg.OnModal = [&](TCustomForm *form) {
        if (form != f) {
            if (dynamic_cast<TF_PropriedadeRuralDetalheDocumentos *>(form)) ++documentos;
            form->SetModalResult(mrCancel);
            return;
        }
        // The id is taken before anything is saved. The check at the end compares it with the
        // stored row, so saving must keep the number the new row was given.
        const QVariant id = f->MainTable->FieldByName("ID_PROPRIEDADE_RURAL").Value();
        f->MainTable->FieldByName("Nome").SetAsString("FAZENDA NOVA");
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->btnIncluiArquivo));
        EXPECT_EQ(documentos, 0);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "É necessário informar a distância da propriedade rural");
        // The refused click must not leave a property without a distance in the table.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural WHERE descricao = 'FAZENDA NOVA'"), 0);

        EXPECT_TRUE(Clica(f->btnIncluiDistancia));
        f->Q_Distancia->FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
        f->Q_Distancia->FieldByName("DISTANCIA_ASFALTO").SetValue(10);
        f->Q_Distancia->FieldByName("DISTANCIA_TERRA").SetValue(2);
        // Posting the distance saves the new property as well, since the distance refers to its
        // id.
        EXPECT_TRUE(Executa(f, [&] { f->Q_Distancia->Post(); })) << dlg.Texts().join(" | ").toStdString();
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->btnIncluiArquivo)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(documentos, 1);
        // One row and not two: the second click found the property stored and did not insert it
        // again.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural WHERE descricao = 'FAZENDA NOVA'"), 1);
        EXPECT_EQ(Valor("SELECT id_propriedade_rural FROM vorna_pec.propriedade_rural WHERE descricao = 'FAZENDA NOVA'"),
                  id);
        // Drops anything still being edited, so the close asks nothing and no answer has to be
        // scripted.
        f->MainTable->Cancel();
        Fecha(f);
    };
    f->NovoRegistro(&q);
    // The handler refers to this function's variables, so it is removed as soon as the screen has
    // returned.
    dlg.OnModal = nullptr;
    f->Free();
}
