// The client's commercial information and commercial preferences: the codes
// checked as they are left, the cascade from the service type and the
// channel from client type and service type, the price tables a client type
// hands down, the order categories, price tables and activities of the
// client with their checks and history, and the final-consumer flag the
// activities decide; nothing is written on a refusal or a locked screen.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/core/U_Tipo_Tabela.h"
#include "entities/kinds/client/ComercialCliente.h"
#include "entities/kinds/client/U_Entidade2_ClienteCateg.h"
#include "frame/forms/C_PesquisaGlobal5.h"

#include <QAbstractButton>

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// The rules behind the screen that need neither form nor database: plain values go in, so a
// failure here points at the rule itself and not at the screen or the stored rows.
TEST(ComercialCliente, FinalConsumerAndPriceTableRules) {
    struct Caso {
        // The setting's value as it comes from the database; a null QVariant stands for a setting
        // that was never filled in.
        QVariant ajuste;
        qint64 atividades, revendas;
        // No value means that the rule has no opinion and the stored flag must stay as it is,
        // which is different from deciding 0.
        std::optional<int> flag;
    };
    // With the setting at 1 the answer is 1 only when there is an activity and none is resale: 2
    // activities and 0 resale give 1, 2 and 1 give 0. No activity at all also gives 0, not "leave
    // alone". A setting of 0, null or 2 decides nothing, so any value other than 1 counts as off.
    const Caso casos[] = {{1, 0, 0, 0},           {1, 2, 0, 1},           {1, 2, 1, 0},
                          {1, 1, 1, 0},           {0, 2, 0, std::nullopt}, {QVariant(), 2, 0, std::nullopt},
                          {2, 0, 0, std::nullopt}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ajuste.toString().toStdString() + "/" + std::to_string(c.atividades) + "/" +
                     std::to_string(c.revendas));
        // Both sides are optionals, so a returned 0 does not match an expected empty result; the
        // two outcomes cannot be mixed up here.
        EXPECT_EQ(cliente::ConsumidorFinal(c.ajuste, c.atividades, c.revendas), c.flag);
    }
    // the tables are replaced only when the type changed to one that keeps them
    EXPECT_TRUE(cliente::SubstituiTabelas(QVariant(1), QVariant(2), true));
    // A client that had no type yet counts as changed, so its first type hands its tables down
    // too.
    EXPECT_TRUE(cliente::SubstituiTabelas(QVariant(), QVariant(2), true));
    // The number 2 and the text "2" are the same type: a code that comes back from a field in
    // another form must not look like a change, or the client's tables would be replaced without
    // cause.
    EXPECT_FALSE(cliente::SubstituiTabelas(QVariant(2), QVariant(QStringLiteral("2")), true));
    // The type did change from 1 to 2, but the new one does not keep default tables, so the
    // client's own stay.
    EXPECT_FALSE(cliente::SubstituiTabelas(QVariant(1), QVariant(2), false));
    // The two spaces before the code belong to the expected text; the comparison is exact, so
    // trimming either side breaks it.
    EXPECT_EQ(cliente::AvisoTabelaDoTipo("21", "REDE"),
              "Atenção! O Tipo deste cliente utiliza Tabela de Preço Padrão, favor realizar a manutenção no Tipo de "
              "Cliente  21 - REDE");
}

// Fixture of the tests below: it lays down a small, fixed set of commercial codes over the base
// fixture's client data, and answers the lookup form in the user's place. Codes used in a test but
// not inserted here, such as client type 14, have to come from the base fixture.
class Comercial : public Cliente {
protected:
    void SetUp() override {
        // The base comes first because the statements below work on what it prepared, for instance
        // the UPDATE of client type 1.
        Cliente::SetUp();
        // Link rows are deleted before the rows they name. Type 1 has channel 701 of its own and
        // 703 together with service type 801. Type 21 keeps default tables, 901 plus the extra
        // 902; type 22 keeps 902 alone. Service type 801 has two items, 802 has one without staff
        // or level, 803 has none. Table 903 belongs to company 2 and 904 is cancelled. The history
        // is emptied last, so that the counts in the tests start from zero.
        for (const char *sql : {
                 "DELETE FROM vorna_ven.categoria_pedido_cliente", "DELETE FROM vorna_fin.cliente_tabela_preco",
                 "DELETE FROM vorna_ven.cnae_cliente", "DELETE FROM vorna_ven.cnae",
                 "DELETE FROM vorna_fin.tipo_cliente_canal", "DELETE FROM vorna_fin.tipo_cliente_tabela_preco",
                 "DELETE FROM vorna_ven.tipo_atendimento_item", "DELETE FROM vorna_ven.tipo_atendimento",
                 "DELETE FROM vorna_ven.canal_vendas", "DELETE FROM vorna_ven.publico_vendas",
                 "DELETE FROM vorna_fin.cliente_tamanho", "DELETE FROM vorna_fin.cliente_metragem",
                 "DELETE FROM vorna_fin.cliente_funcionarios", "DELETE FROM vorna_fin.cliente_niveis",
                 "DELETE FROM vorna_ven.tabela_preco_representante", "DELETE FROM vorna_ven.tabela_preco",
                 "INSERT INTO vorna_ven.canal_vendas VALUES (701, 'VAREJO'), (702, 'ATACADO'), (703, 'AUTOSSERVIÇO')",
                 "INSERT INTO vorna_ven.publico_vendas VALUES (711, 'REVENDA')",
                 "INSERT INTO vorna_fin.cliente_tamanho VALUES (721, 'GRANDE')",
                 "INSERT INTO vorna_fin.cliente_metragem VALUES (731, 'ATÉ 100'), (732, 'ACIMA DE 100')",
                 "INSERT INTO vorna_fin.cliente_funcionarios VALUES (741, 'ATÉ 10'), (742, 'ACIMA DE 10')",
                 "INSERT INTO vorna_fin.cliente_niveis VALUES (751, 'OURO'), (752, 'PRATA')",
                 "INSERT INTO vorna_ven.tipo_atendimento VALUES (801, 'AUTOSSERVIÇO'), (802, 'BALCÃO'),"
                 " (803, 'SEM ITENS')",
                 "INSERT INTO vorna_ven.tipo_atendimento_item VALUES (811, 801, 1, 732, 742, 751),"
                 " (812, 801, 0, 731, 741, 752), (813, 802, 2, 731, NULL, NULL)",
                 "UPDATE vorna_fin.tipo_cliente SET detalhes = 'LOJAS', id_canal_vendas = 701,"
                 " utiliza_tabela_preco_padrao = NULL, sequencial_tabela_preco = NULL WHERE codigo_tipo_cliente = 1",
                 "INSERT INTO vorna_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao,"
                 " detalhes, utiliza_tabela_preco_padrao, sequencial_tabela_preco, id_canal_vendas) VALUES"
                 " (21, 21, 'REDE', 'NEGOCIADA', 1, 901, 702), (22, 22, 'REDE B', NULL, 1, 902, NULL)",
                 "INSERT INTO vorna_fin.tipo_cliente_canal VALUES (1, 1, 801, 703)",
                 "INSERT INTO vorna_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao,"
                 " codigo_empresa, cancelado) VALUES (901, 101, 'ATACADO', 1, 0), (902, 102, 'VAREJO', 1, NULL),"
                 " (903, 103, 'OUTRA EMPRESA', 2, 0), (904, 104, 'CANCELADA', 1, 1)",
                 "INSERT INTO vorna_fin.tipo_cliente_tabela_preco VALUES (1, 21, 902)",
                 "INSERT INTO vorna_ven.cnae VALUES (61, '4711-3/02', 'SUPERMERCADOS', 1),"
                 " (62, '5611-2/01', 'RESTAURANTES', 0), (63, '8411-6/00', 'ADMINISTRAÇÃO PÚBLICA', 0)",
                 "DELETE FROM vorna.parametro_log"})
            testdb::Exec(QString::fromUtf8(sql));
        // The lookup form is a global shared with whoever created it earlier; remembering whether
        // it was made here lets TearDown free only what this fixture owns.
        criou5_ = F_PesquisaGlobal5 == nullptr;
        if (criou5_) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    }
    void TearDown() override {
        // Freed before the base fixture is torn down, since the form holds a query and should not
        // outlive what the base set up.
        if (criou5_) FreeAndNil(F_PesquisaGlobal5);
        Cliente::TearDown();
    }
    static data::TField &C(TF_Entidade2_Cliente *f, const char *n) {
        return f->qryCliente->FieldByName(QLatin1String(n));
    }
    // Leaves `saida` as the user does; false when the exit was cancelled.
    static bool Sai(TF_Entidade2_Cliente *f, const std::function<void()> &saida) {
        return ui::Dispatcher::Run(f, saida);
    }
    // The lookup answers with the row whose first column is `codigo`; its
    // listed first columns go to `listados`.
    void Escolhe(const QVariant &codigo, QStringList *listados = nullptr) {
        // The handler keeps a bare pointer to `listados`, so a list local to a test must outlive
        // it: tests that pass one set `dialogo` back to nullptr, or replace it, before the list
        // goes away.
        dialogo = [this, codigo, listados](TCustomForm *form) {
            // The same hook receives other dialogs as well; anything but the lookup is left
            // untouched.
            if (form != F_PesquisaGlobal5) return;
            data::TQuery *l = F_PesquisaGlobal5->Query.get();
            // The listing runs before Locate because it moves the cursor to the end, and the row
            // that is current when the form closes is the one chosen.
            if (listados)
                for (l->First(); !l->Eof(); l->Next())
                    *listados << l->FieldByName(QStringLiteral("Código")).AsString();
            // A code that is not on offer leaves the modal result unset, so the lookup is not
            // confirmed and the caller gets no row.
            if (l->Locate(QStringLiteral("Código"), codigo)) form->SetModalResult(mrOk);
            // Runs once the row is picked but before the caller goes on to use it, the gap in
            // which a test can change the database behind the screen.
            if (antesDeEscolher) antesDeEscolher();
        };
    }
    // `acao` is matched against nome_campo, which holds either the kind of event (INCLUSAO,
    // EXCLUSAO) or, for a changed row, the name of the changed field, such as PADRAO. Only rows of
    // entity 9001 are counted.
    int Historico(const char *tabela, const char *acao) {
        return Conta(QStringLiteral("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = $1 AND nome_campo = "
                                    "$2 AND id_entidade = 9001"),
                     {QString::fromLatin1(tabela), QString::fromLatin1(acao)});
    }
    // Optional hook of Escolhe, empty unless a test sets it; it is looked up when the dialog
    // opens, so it may be set after calling Escolhe.
    std::function<void()> antesDeEscolher;
    // True only when SetUp created the lookup form, and so the condition for freeing it.
    bool criou5_ = false;
};

// Client type × service type: the type's fields and the channel of the
// type-and-service row, else the type's own, else none; an unknown type is
// refused and the same code left twice is looked up once.
TEST_F(Comercial, ClientTypeExitSetsTheTypeFieldsAndTheChannel) {
    struct Caso {
        const char *nome;
        // A service type of 0 is written to the field as null, whereas a client type of 0 is
        // written as the number 0.
        int tipo, atendimento;
        const char *canal, *descricao; // expected channel, type description ("" cleared)
        bool padrao;
    };
    // Type 1 with 801 finds the row (1, 801) and takes 703; with 802 there is no such row, so the
    // type's own 701 applies; type 14 has neither and the channel is emptied. Type 21 has 702 of
    // its own, yet without a service type the channel is not looked up and 999 survives.
    const Caso casos[] = {
        {"type-and-service row", 1, 801, "703", "SUPERMERCADO", false},
        {"the type's own channel", 1, 802, "701", "SUPERMERCADO", false},
        {"no channel at all", 14, 801, "", "ÓRGÃO PÚBLICO", false},
        {"without a service type the channel stays", 21, 0, "999", "REDE", true},
        {"type cleared", 0, 801, "", "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The screen is opened again for each case, so no case starts with the type code that the
        // previous one had looked up. An ASSERT that fails inside the lambda leaves the lambda
        // only, not the test.
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            Preenche(f);
            C(f, "ID_TIPO_ATENDIMENTO").SetValue(c.atendimento ? QVariant(c.atendimento) : QVariant());
            // 999 is not one of the channels inserted by SetUp. It marks the field, which tells a
            // channel that was left alone (999) from one that was emptied or replaced.
            C(f, "ID_CANAL_VENDAS").SetAsInteger(999);
            C(f, "CODIGO_TIPO_CLIENTE").SetValue(c.tipo);
            // The handler is called directly but run through the dispatcher, so that a cancelled
            // exit comes back as false instead of leaving the lambda as an error.
            EXPECT_TRUE(Sai(f, [f] { f->dbeTipoClienteExit(f->dbeTipoCliente); }));
            EXPECT_EQ(C(f, "ID_CANAL_VENDAS").AsString(), c.canal);
            EXPECT_EQ(C(f, "DESCRICAO_TIPO_CLIENTE").AsString(), QString::fromUtf8(c.descricao));
            EXPECT_EQ(f->V_UtilizaTabelaPrecoPadrao, c.padrao);
            if (c.tipo == 1) {
                EXPECT_EQ(C(f, "DETALHE_TIPO_CLIENTE").AsString(), "LOJAS");
                EXPECT_EQ(C(f, "SEQUENCIAL_TIPO_CLIENTE").AsString(), "1");
                EXPECT_EQ(C(f, "DESCRICAO_CANAL_VENDAS").IsNull(), false);
            }
            // With the type cleared, the default-tables field ends as 0 and not as null, and the
            // remembered code returns to 0 so that it no longer stands for the type that was there
            // before.
            if (c.tipo == 0) {
                EXPECT_TRUE(C(f, "SEQUENCIAL_TIPO_CLIENTE").IsNull());
                EXPECT_EQ(C(f, "UTILIZA_TABELA_PRECO_PADRAO").AsInteger(), 0);
                EXPECT_EQ(f->vCodigoTipoClienteOld, 0);
            }
        });
    }
    // From here on the same open screen is used for all exits, because what is under test is the
    // code it remembers between them.
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        C(f, "CODIGO_TIPO_CLIENTE").SetAsInteger(1);
        ASSERT_TRUE(Sai(f, [f] { f->dbeTipoClienteExit(f->dbeTipoCliente); }));
        // the same code again is not looked up
        C(f, "DESCRICAO_TIPO_CLIENTE").SetAsString("ALTERADA");
        // A second lookup would write SUPERMERCADO over the text just set; the altered description
        // surviving is the proof that none took place.
        ASSERT_TRUE(Sai(f, [f] { f->dbeTipoClienteExit(f->dbeTipoCliente); }));
        EXPECT_EQ(C(f, "DESCRICAO_TIPO_CLIENTE").AsString(), "ALTERADA");
        C(f, "CODIGO_TIPO_CLIENTE").SetAsInteger(99);
        // an unknown type cannot be left, the second time either
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            dlg.ClearMessages();
            // A refused code must not be remembered as already looked up. If it were, the second
            // round would take the "same code" shortcut and let the unknown type 99 through.
            EXPECT_FALSE(Sai(f, [f] { f->dbeTipoClienteExit(f->dbeTipoCliente); }));
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, "Tipo Cliente não Cadastrado!");
            EXPECT_EQ(dlg.Last().type, mtWarning);
            EXPECT_EQ(f->ActiveControl(), f->dbeTipoCliente);
            // The refusal must not end the edit: the user is still in the record, with the focus
            // on the field to correct.
            EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
        }
    });
}

// The service type's first item fixes floor area, staff, level and tray
// flag (replacing what was there) and the channel follows; a type without
// items, or without a client type, cannot be left; clearing it clears the
// three codes but keeps the tray flag.
TEST_F(Comercial, ServiceTypeCascade) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        // The client type is settled first, since a service type cannot be left without one and
        // the channel depends on both.
        C(f, "CODIGO_TIPO_CLIENTE").SetAsInteger(1);
        ASSERT_TRUE(Sai(f, [f] { f->dbeTipoClienteExit(f->dbeTipoCliente); }));
        // 731 and 2 both differ from what the first item of 801 brings (732 and 1), so the checks
        // below show values being replaced and not merely empty fields being filled.
        C(f, "ID_CLIENTE_METRAGEM").SetAsInteger(731);
        C(f, "BANDEJADO").SetAsInteger(2);
        C(f, "ID_TIPO_ATENDIMENTO").SetAsInteger(801);
        ASSERT_TRUE(Sai(f, [f] { f->dbeTipoAtendimentoExit(f->dbeTipoAtendimento); }))
            << dlg.Texts().join(" | ").toStdString();
        // Traced from SetUp: item 811 is the first of 801 and brings 732, 742, 751 and tray flag
        // 1, while 812 would have brought 731, 741, 752 and 0. The channel is 703 from the row for
        // type 1 with 801, not the type's own 701.
        const std::pair<const char *, const char *> esperado[] = {
            {"DESCRICAO_TIPO_ATENDIMENTO", "AUTOSSERVIÇO"}, {"ID_CLIENTE_METRAGEM", "732"},
            {"DESCRICAO_CLIENTE_METRAGEM", "ACIMA DE 100"}, {"ID_CLIENTE_FUNCIONARIOS", "742"},
            {"DESCRICAO_CLIENTE_FUNCIONARIO", "ACIMA DE 10"}, {"ID_CLIENTE_NIVEIS", "751"},
            {"NIVEL", "OURO"},  {"BANDEJADO", "1"}, {"ID_CANAL_VENDAS", "703"},
            {"DESCRICAO_CANAL_VENDAS", "AUTOSSERVIÇO"}};
        for (const auto &[campo, valor] : esperado)
            EXPECT_EQ(C(f, campo).AsString(), QString::fromUtf8(valor)) << campo;

        // `foco` differs by case: the focus goes to the field the user has to correct, which for a
        // missing client type is not the one being left.
        struct Recusa {
            const char *nome;
            int tipoCliente, atendimento;
            const char *texto;
            TWinControl *foco;
        };
        const Recusa recusas[] = {
            {"no items", 1, 803, "Itens do Tipo de Atendimento não Cadastrado!", f->dbeTipoAtendimento},
            {"no client type", 0, 802, "É Necessário informar o Tipo de Cliente!", f->dbeTipoCliente},
        };
        // The edits sit on this page, and a control can take the focus only while its page is
        // shown.
        f->PageControl1->SetActivePage(f->tsInformacoesComerciais);
        for (const Recusa &r : recusas) {
            SCOPED_TRACE(r.nome);
            // from a field without checks, with values that pass
            C(f, "CODIGO_TIPO_CLIENTE").SetAsInteger(1);
            // The previous round left refused values in the fields. Moving the focus runs the exit
            // of the field that holds it, so a passing pair (1 and 801) must be in place before
            // SetFocus, or the move itself would be refused.
            C(f, "ID_TIPO_ATENDIMENTO").SetAsInteger(801);
            ASSERT_TRUE(Sai(f, [f] { f->dbeDetalheTipoCliente->SetFocus(); }));
            // Here a missing client type is a real null, unlike the 0 of the previous test.
            C(f, "CODIGO_TIPO_CLIENTE").SetValue(r.tipoCliente ? QVariant(r.tipoCliente) : QVariant());
            C(f, "ID_TIPO_ATENDIMENTO").SetAsInteger(r.atendimento);
            dlg.ClearMessages();
            // Called through the event and not by the method's name, so the check also covers that
            // the handler is attached to the edit.
            EXPECT_FALSE(Sai(f, [f] { f->dbeTipoAtendimento->OnExit(f->dbeTipoAtendimento); }));
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, QString::fromUtf8(r.texto));
            EXPECT_EQ(dlg.Last().type, mtWarning);
            EXPECT_EQ(f->ActiveControl(), r.foco);
            // what the item had set stays
            EXPECT_EQ(C(f, "ID_CLIENTE_METRAGEM").AsString(), "732");
        }
        // Again a passing pair before the focus moves, for the same reason as inside the loop; it
        // also puts 801 back as the service type that is then cleared.
        C(f, "CODIGO_TIPO_CLIENTE").SetAsInteger(1);
        C(f, "ID_TIPO_ATENDIMENTO").SetAsInteger(801);
        ASSERT_TRUE(Sai(f, [f] { f->dbeDetalheTipoCliente->SetFocus(); }));
        C(f, "ID_TIPO_ATENDIMENTO").Clear();
        ASSERT_TRUE(Sai(f, [f] { f->dbeTipoAtendimentoExit(f->dbeTipoAtendimento); }));
        for (const char *c : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "NIVEL",
                              "DESCRICAO_TIPO_ATENDIMENTO"})
            EXPECT_TRUE(C(f, c).IsNull()) << c;
        EXPECT_EQ(C(f, "BANDEJADO").AsString(), "1");
        // Without a service type the channel 703 of the pair no longer applies, and leaving this
        // field falls back to the type's own 701. Leaving the client type without a service type
        // behaves differently: there the channel stays as it is.
        EXPECT_EQ(C(f, "ID_CANAL_VENDAS").AsString(), "701");
        // The remembered service type is reset too, so it does not keep standing for the one that
        // was cleared.
        EXPECT_EQ(f->vIdTipoAtendimentoOld, 0);
    });
}

// Each code's exit: the description, or the code's message with the focus
// back on its edit; the codes of the items need a service type and must be
// named by one of its items.
TEST_F(Comercial, CodeExits) {
    // One exit of one code field. `foco` says whether a refusal brings the focus back to that
    // edit, and `codigoLimpo` is read only for code 0: whether the 0 is turned into null.
    struct Caso {
        const char *nome, *campo;
        QVariant codigo;
        int atendimento;
        const char *descricao; // expected when it passes
        const char *texto;     // the warning, empty when it passes
        bool foco, codigoLimpo;
    };
    // Service type 802 has the single item 813, which names floor area 731 and neither staff nor
    // level. So 732 is refused and 731 passes, and staff 741 is refused although it exists in its
    // own register. Level 752 passes under that same item, which shows that a typed level is
    // checked against its register and not against the items.
    const Caso casos[] = {
        {"size", "ID_CLIENTE_TAMANHO", 721, 0, "GRANDE", "", false, false},
        {"size unknown", "ID_CLIENTE_TAMANHO", 729, 0, "", "Tamanho Cliente não Cadastrado!", true, false},
        {"size 0", "ID_CLIENTE_TAMANHO", 0, 0, "", "", false, true},
        {"floor area without a service type", "ID_CLIENTE_METRAGEM", 731, 0, "",
         "É Necessário Informar o Tipo de Atendimento!", false, false},
        {"floor area of another service type", "ID_CLIENTE_METRAGEM", 732, 802, "",
         "Metragem Cliente não Cadastrada para este Tipo de Atendimento!", true, false},
        {"floor area of the service type", "ID_CLIENTE_METRAGEM", 731, 802, "ATÉ 100", "", false, false},
        {"staff not of the items", "ID_CLIENTE_FUNCIONARIOS", 741, 802, "", "Funcionário Cliente não Cadastrado!",
         true, false},
        {"audience unknown", "ID_PUBLICO_VENDAS", 719, 0, "", "Publico Vendas não Cadastrado!", true, false},
        {"audience 0 keeps its code", "ID_PUBLICO_VENDAS", 0, 0, "", "", false, false},
        {"level", "ID_CLIENTE_NIVEIS", 752, 802, "PRATA", "", false, false},
        {"level unknown", "ID_CLIENTE_NIVEIS", 759, 802, "", "Níveis Cliente não Cadastrado!", true, false},
        {"level 0", "ID_CLIENTE_NIVEIS", 0, 802, "", "", false, true},
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // The description of each code, which also names the field that receives its text; the
            // test takes that name from here so that it follows the table the screen works from.
            const cliente::CodigoComercial *cc = cliente::CodigoComercialDe(QLatin1String(c.campo));
            ASSERT_TRUE(cc);
            TDBEdit *edit = nullptr;
            // The edit is found by the field it is bound to, so an edit bound to the wrong field
            // fails the test.
            for (TDBEdit *e : {f->dbeTamanho, f->dbeMetragem, f->dbeFuncionarios, f->dbePublicoVendas, f->dbeNivel})
                if (e->DataField() == QLatin1String(c.campo)) edit = e;
            ASSERT_TRUE(edit);
            // from a field without checks, the codes empty
            for (const cliente::CodigoComercial &o : cliente::CodigosComerciais())
                C(f, o.campo).Clear();
            f->PageControl1->SetActivePage(f->tsInformacoesComerciais);
            ASSERT_TRUE(Sai(f, [f] { f->dbeDetalheTipoCliente->SetFocus(); }));
            C(f, "ID_TIPO_ATENDIMENTO").SetValue(c.atendimento ? QVariant(c.atendimento) : QVariant());
            // A marker with two uses: a refusal must leave it in place, and an exit that passes
            // must replace it, even if only with an empty text, as for code 0.
            C(f, cc->descricao).SetAsString("ANTES");
            C(f, c.campo).SetValue(c.codigo);
            dlg.ClearMessages();
            const bool passou = Sai(f, [edit] { edit->OnExit(edit); });
            // An empty expected text stands for a case that passes, so the message and the
            // cancelled exit must go together.
            EXPECT_EQ(passou, QString::fromUtf8(c.texto).isEmpty());
            if (!passou) {
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.texto));
                EXPECT_EQ(dlg.Last().type, mtWarning);
                // Compared as two booleans because one refusal does not return to the edit:
                // without a service type the floor area itself is not what needs correcting.
                EXPECT_EQ(f->ActiveControl() == edit, c.foco);
                EXPECT_EQ(C(f, cc->descricao).AsString(), "ANTES");
                // The checks below are for accepted codes only.
                continue;
            }
            EXPECT_TRUE(dlg.Messages().empty());
            EXPECT_EQ(C(f, cc->descricao).AsString(), QString::fromUtf8(c.descricao));
            // Size and level turn a 0 into null, while the audience keeps the 0 as its code; both
            // have their description emptied.
            if (c.codigo.toInt() == 0) EXPECT_EQ(C(f, c.campo).IsNull(), c.codigoLimpo);
        }
        // the lookups of the item codes need a service type too
        for (const cliente::CodigoComercial &o : cliente::CodigosComerciais())
            C(f, o.campo).Clear();
        ASSERT_TRUE(Sai(f, [f] { f->dbeDetalheTipoCliente->SetFocus(); }));
        C(f, "ID_TIPO_ATENDIMENTO").Clear();
        dlg.ClearMessages();
        // The click itself completes, hence true; the missing service type is told by a message
        // and not by a cancelled event. Comparing the whole list below also proves that no second
        // message followed.
        EXPECT_TRUE(Clica(f->sbMetragem));
        EXPECT_EQ(dlg.Texts(), QStringList{"É Necessário Informar o Tipo de Atendimento!"});
        // with one, only the floor areas of its items are offered
        C(f, "ID_TIPO_ATENDIMENTO").SetAsInteger(801);
        QStringList listados;
        Escolhe(732, &listados);
        EXPECT_TRUE(Clica(f->sbMetragem));
        // Drops the handler that points to the local `listados`, which lives only as long as this
        // lambda.
        dialogo = nullptr;
        // Sorted because the test is about which rows are offered and not about their order.
        listados.sort();
        EXPECT_EQ(listados, (QStringList{"731", "732"}));
        EXPECT_EQ(C(f, "ID_CLIENTE_METRAGEM").AsString(), "732");
        EXPECT_EQ(C(f, "DESCRICAO_CLIENTE_METRAGEM").AsString(), "ACIMA DE 100");
    });
}

// A change to a type that keeps default price tables replaces the client's
// at once (committed) and reads the list again; another type, or the same
// type left again, leaves them alone. A new client is saved first, and a
// failed save replaces nothing.
TEST_F(Comercial, ClientTypeWithDefaultTablesReplacesTheClientsTables) {
    // The client starts with table 903, which neither type 21 nor type 22 brings, so whether it is
    // still there tells if a replacement ran.
    testdb::Exec("INSERT INTO vorna_fin.cliente_tabela_preco VALUES (1, 9001, 903, 1)");
    // Emptied after the seed row, so that the count further down holds only what the screen wrote.
    testdb::Exec("DELETE FROM vorna.parametro_log");
    // Reads through the test's own connection, which sees only committed rows, and gives each as
    // "table/default", for instance "903/1".
    auto tabelas = [](qint64 cliente) {
        QStringList t;
        for (const auto &r : testdb::Rows("SELECT sequencial_tabela_preco, padrao FROM vorna_fin.cliente_tabela_preco"
                                          " WHERE codigo_cliente = $1 ORDER BY 1",
                                          {cliente}))
            t << r[0].toString() + "/" + r[1].toString();
        return t;
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        auto tipo = [&](int codigo) {
            C(f, "CODIGO_TIPO_CLIENTE").SetAsInteger(codigo);
            return Sai(f, [f] { f->dbeTipoClienteExit(f->dbeTipoCliente); });
        };
        // Type 1 does not keep default tables, so although the type changed, the client's 903
        // stays.
        ASSERT_TRUE(tipo(1));
        EXPECT_EQ(tabelas(9001), QStringList{"903/1"});
        // Type 21 brings its own table 901 as the default and the extra 902 as not default; 903
        // goes.
        ASSERT_TRUE(tipo(21)) << dlg.Texts().join(" | ").toStdString();
        // committed: another connection sees it
        EXPECT_EQ(tabelas(9001), (QStringList{"901/1", "902/0"}));
        // The list on the screen must have been read again; otherwise it would still show the
        // single row 903.
        EXPECT_EQ(f->Q_TabelaPreco->RecordCount(), 2);
        // The replacement is committed halfway through the user's work, yet the record must be
        // open for editing again afterwards.
        EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
        // once per change: leaving again, or a type without default tables
        testdb::Exec("DELETE FROM vorna_fin.cliente_tabela_preco WHERE sequencial_tabela_preco = 902");
        // Table 902 was just deleted behind the screen's back. Had the repeated exit replaced the
        // tables again, 902 would be back in the list.
        ASSERT_TRUE(Sai(f, [f] { f->dbeTipoClienteExit(f->dbeTipoCliente); }));
        ASSERT_TRUE(tipo(14));
        EXPECT_EQ(tabelas(9001), QStringList{"901/1"});
        // Type 22 has a table of its own and no extra ones, so 902 returns, this time as the
        // default.
        ASSERT_TRUE(tipo(22));
        EXPECT_EQ(tabelas(9001), QStringList{"902/1"});
    });
    // Three additions in all: 901 and 902 when type 21 was chosen, then 902 once more for type 22.
    // The exits that replaced nothing must not add to the count.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIN.CLIENTE_TABELA_PRECO'"
                    " AND nome_campo = 'INCLUSAO' AND id_entidade = 9001"),
              3);
    // a new client: stored first, then given the type's tables
    for (const bool valido : {false, true}) {
        // The invalid round comes first on purpose: it must leave client 9003 unstored, so that
        // the valid round can open the same code as a new record again.
        SCOPED_TRACE(valido);
        Abre(9003, [&](TF_Entidade2_Cliente *f) {
            ASSERT_EQ(f->qryCliente->State(), data::TDataSetState::dsInsert);
            // Without the required fields filled in, the save that has to precede the tables is
            // refused with a message.
            if (valido) Preenche(f);
            C(f, "CODIGO_TIPO_CLIENTE").SetAsInteger(21);
            dlg.ClearMessages();
            // The result is not checked here; the messages, the tables and the stored client tell
            // the two rounds apart.
            Sai(f, [f] { f->dbeTipoClienteExit(f->dbeTipoCliente); });
            EXPECT_EQ(dlg.Messages().empty(), valido) << dlg.Texts().join(" | ").toStdString();
            EXPECT_EQ(tabelas(9003), (valido ? QStringList{"901/1", "902/0"} : QStringList{}));
        });
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente WHERE codigo_cliente = 9003"), valido ? 1 : 0);
    }
}

// Order categories through their dialog: code 0 passes, a missing or an
// inactive category is refused with the focus on the code and nothing
// written; an added, changed and deleted row each leave their history.
TEST_F(Comercial, OrderCategories) {
    // Written as an insert or update, so the test does not depend on whether categories 31 and 32
    // are already there or in which state.
    testdb::Exec("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa) VALUES"
                 " (31, 'MERCADO INTERNO', 1), (32, 'BONIFICAÇÃO', 0) ON CONFLICT (sequencial_categoria_pedido) DO"
                 " UPDATE SET descricao = EXCLUDED.descricao, ativa = EXCLUDED.ativa");
    struct Caso {
        int categoria;
        const char *texto; // empty: saved
        unsigned icone;
    };
    // The refused categories come first: each round must leave the list without a row of its own,
    // and the history counted at the end shows it.
    const Caso casos[] = {{32, "Atenção! Esta categoria está desativada!", MB_ICONERROR},
                          {39, "Categoria não cadastrada!", MB_ICONWARNING},
                          {0, "", 0},
                          {31, "", 0}};
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        // The dialog edits through this same query, so setting its fields here is the same as
        // filling in the dialog.
        data::TQuery *q = f->Q_Categoria_Pedido_Cliente.get();
        dlg.ClearMessages();
        // With the list still empty, deletion must say so and not ask for a confirmation.
        EXPECT_TRUE(Clica(f->B_ExcluiCategoriaPedido));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Não existe nenhum registro para ser excluído!");
        EXPECT_EQ(dlg.Last().caption, ".:: Advertência ::.");
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.categoria);
            // Captures the case by reference, which holds because the dialog opens and closes
            // within the click at the end of this same round.
            dialogo = [&](TCustomForm *form) {
                auto *d = dynamic_cast<TF_Entidade2_ClienteCateg *>(form);
                if (!d) return;
                EXPECT_EQ(d->Caption(), "Categorias do Cliente");
                // The new row arrives already tied to the client and not marked as default; the
                // dialog is not where the client's code is set.
                EXPECT_EQ(q->FieldByName("CODIGO_CLIENTE").AsString(), "9001");
                EXPECT_EQ(q->FieldByName("DEFAULT").AsInteger(), 0);
                q->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(c.categoria);
                // Setting the field by code moves no focus, so the exit that a user would cause by
                // leaving the edit is called by hand.
                d->dbSequencialCategExit(d->dbSequencialCateg);
                q->FieldByName("DEFAULT").SetAsInteger(1);
                // Cleared after the exit, so that only what the save reports is counted.
                dlg.ClearMessages();
                const bool gravou = Clica(d->B_Grava);
                EXPECT_EQ(gravou, QString::fromUtf8(c.texto).isEmpty()) << dlg.Texts().join(" | ").toStdString();
                if (!gravou) {
                    ASSERT_EQ(dlg.Messages().size(), 1u);
                    EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.texto));
                    EXPECT_EQ(dlg.Last().caption, "Atenção");
                    // The mask drops the button bits. In the Windows values the warning icon
                    // (0x30) contains the error icon (0x10), so the masked value is compared
                    // whole; testing a single bit would confuse the two.
                    EXPECT_EQ(dlg.Last().flags & (MB_ICONERROR | MB_ICONWARNING), c.icone);
                    EXPECT_EQ(d->ActiveControl(), d->dbSequencialCateg);
                    // A refusal leaves the dialog open with the row still being edited: the edit
                    // is dropped first and the form closed after it, so that nothing of the
                    // refused row is kept.
                    d->Cancela();
                    Fecha(d);
                } else {
                    // The readable column follows the flag: "Sim" for 1, and null, not a "no", for
                    // 0, as the modification further down shows.
                    EXPECT_EQ(q->FieldByName("DESCRICAO_DEFAULT").AsString(), "Sim");
                }
            };
            EXPECT_TRUE(Clica(f->B_AdicionaCategoriaPedido));
        }
        // Modifying acts on the current row, so the cursor has to be placed first.
        ASSERT_TRUE(q->Locate("SEQUENCIAL_CATEGORIA_PEDIDO", 31));
        EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "MERCADO INTERNO");
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2_ClienteCateg *>(form);
            if (!d) return;
            q->FieldByName("DEFAULT").SetAsInteger(0);
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
            EXPECT_TRUE(q->FieldByName("DESCRICAO_DEFAULT").IsNull());
        };
        EXPECT_TRUE(Clica(f->B_ModificaCategoriaPedido));
        dialogo = nullptr;
        ASSERT_TRUE(q->Locate("SEQUENCIAL_CATEGORIA_PEDIDO", 0));
        // The answer is queued before the click because the confirmation is asked, and answered,
        // while the click runs.
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiCategoriaPedido)) << dlg.Texts().join(" | ").toStdString();
    });
    // "default" is a reserved word in SQL, hence the quotes around the column's name.
    const auto r = testdb::Rows("SELECT sequencial_categoria_pedido, \"default\" FROM"
                                " vorna_ven.categoria_pedido_cliente WHERE codigo_cliente = 9001");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toInt(), 31);
    EXPECT_EQ(r[0][1].toInt(), 0);
    // Categories 0 and 31 were added, the default of 31 went from 1 to 0, and 0 was deleted. The
    // refused 32 and 39 must not appear in any of the three counts.
    EXPECT_EQ(Historico("VORNA_VEN.CATEGORIA_PEDIDO_CLIENTE", "INCLUSAO"), 2);
    EXPECT_EQ(Historico("VORNA_VEN.CATEGORIA_PEDIDO_CLIENTE", "DEFAULT"), 1);
    EXPECT_EQ(Historico("VORNA_VEN.CATEGORIA_PEDIDO_CLIENTE", "EXCLUSAO"), 1);
}

// Price tables: the lookup offers the tables neither cancelled nor the
// client's (of the company when they are decentralised); the first added is
// the default, the second not; a second default is refused; a client whose
// type keeps the tables gets the warning and a read-only grid.
TEST_F(Comercial, PriceTables) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *q = f->Q_TabelaPreco.get();
        QStringList listados;
        Escolhe(101, &listados);
        EXPECT_TRUE(Clica(f->B_AdicionaTabelaPreco)) << dlg.Texts().join(" | ").toStdString();
        listados.sort();
        // 104 is missing because it is cancelled; 102, whose cancelled column is null, counts as
        // not cancelled. 103 belongs to company 2 and is still offered, as the tables are not
        // decentralised yet.
        EXPECT_EQ(listados, (QStringList{"101", "102", "103"}));
        // the setting is read as the tabs are opened
        ParametroVenda("tabela_preco_descentralizada");
        f->AbreComercial();
        // Escolhe appends to the list, so the codes of the first lookup have to go.
        listados.clear();
        Escolhe(102, &listados);
        EXPECT_TRUE(Clica(f->B_AdicionaTabelaPreco)) << dlg.Texts().join(" | ").toStdString();
        // Of the three offered before, 101 is now the client's own and 103 belongs to another
        // company, which leaves 102.
        EXPECT_EQ(listados, QStringList{"102"});
        dialogo = nullptr;
        ASSERT_EQ(q->RecordCount(), 2);
        // the first added is the default, the second not
        ASSERT_TRUE(q->Locate("NUMERO_TABELA", 101));
        EXPECT_EQ(q->FieldByName("PADRAO").AsInteger(), 1);
        ASSERT_TRUE(q->Locate("NUMERO_TABELA", 102));
        EXPECT_EQ(q->FieldByName("PADRAO").AsInteger(), 0);
        dlg.ClearMessages();
        q->Edit();
        q->FieldByName("PADRAO").SetAsInteger(1);
        // 102 is ticked while 101 still is the default, so the post is cancelled and Run gives
        // false.
        EXPECT_FALSE(ui::Dispatcher::Run(f, [q] { q->Post(); }));
        EXPECT_EQ(dlg.Texts(), QStringList{"Atenção! Marque somente uma tabela de preço como padrão!"});
        EXPECT_EQ(dlg.Last().type, mtWarning);
        // The refused row is still being edited with the tick in it; cancelling discards the tick
        // before the cursor moves on, since moving could try to post it again.
        q->Cancel();
        // the default moves once the first is unticked, each tick written at
        // once into the record's transaction
        for (const int numero : {101, 102}) {
            // The order matters: 101 has to lose the tick before 102 gets it, as two defaults at
            // once are what the check refuses.
            ASSERT_TRUE(q->Locate("NUMERO_TABELA", numero));
            q->Edit();
            q->FieldByName("PADRAO").SetAsInteger(numero == 101 ? 0 : 1);
            EXPECT_TRUE(ui::Dispatcher::Run(f, [q] { q->Post(); })) << dlg.Texts().join(" | ").toStdString();
        }
        // Read through the query's own connection, because the ticks are not committed yet and the
        // test's other connection would still see the old state.
        EXPECT_EQ(q->Database()
                      ->ExecuteScalar("SELECT string_agg(sequencial_tabela_preco || '/' || padrao, ',' ORDER BY 1) FROM"
                                      " vorna_fin.cliente_tabela_preco WHERE codigo_cliente = 9001")
                      .toString(),
                  "901/0,902/1");
        ASSERT_TRUE(q->Locate("NUMERO_TABELA", 101));
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiTabelaPreco));
        EXPECT_EQ(q->RecordCount(), 1);
        // Confirming is what commits the additions, ticks and deletion made so far; the counts
        // after this block read them from outside.
        Confirma();
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_tabela_preco WHERE codigo_cliente = 9001 AND"
                    " sequencial_tabela_preco = 902 AND padrao = 1"),
              1);
    // the refused tick left none
    EXPECT_EQ(Historico("VORNA_FIN.CLIENTE_TABELA_PRECO", "INCLUSAO"), 2);
    // Two changes: 101 from 1 to 0 and 102 from 0 to 1.
    EXPECT_EQ(Historico("VORNA_FIN.CLIENTE_TABELA_PRECO", "PADRAO"), 2);
    EXPECT_EQ(Historico("VORNA_FIN.CLIENTE_TABELA_PRECO", "EXCLUSAO"), 1);

    // the type's flag decides, whatever the client row's copy says
    testdb::Exec("UPDATE vorna_fin.cliente SET sequencial_tipo_cliente = 21, utiliza_tabela_preco_padrao = 0"
                 " WHERE codigo_cliente = 9001");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_TRUE(f->V_UtilizaTabelaPrecoPadrao);
        f->pcPreferencias->SetActivePage(f->pcPreferencias->Pages(6));
        EXPECT_TRUE(f->grdTabelaPreco->ReadOnly());
        bool abriu = false;
        // Stays true once the lookup has been seen, so a different dialog opening later cannot
        // hide it.
        dialogo = [&](TCustomForm *form) { abriu = abriu || form == F_PesquisaGlobal5; };
        for (TButton *b : {f->B_AdicionaTabelaPreco, f->B_ExcluiTabelaPreco}) {
            dlg.ClearMessages();
            EXPECT_TRUE(Clica(b));
            EXPECT_EQ(dlg.Texts(), QStringList{cliente::AvisoTabelaDoTipo("21", "REDE")});
            EXPECT_EQ(dlg.Last().type, mtWarning);
        }
        EXPECT_FALSE(abriu);
        dialogo = nullptr;
    });
    // Only table 902 from the first half is left; neither button added, removed or logged
    // anything.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_tabela_preco"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
}

// The activities decide the stored final-consumer flag with the setting on
// (committed at once), and nothing with it off; adding or removing one keeps
// what the user typed in the record (saved first), and an activity that
// vanished meanwhile is reported.
TEST_F(Comercial, ActivitiesAndTheFinalConsumerFlag) {
    // One visit to the screen: an activity is added or removed under a given setting, and
    // `consumidor` is the flag expected in the database afterwards.
    struct Passo {
        const char *nome;
        bool adiciona;
        int cnae; // added (by its code's row) or removed
        int ajuste;
        QString consumidor; // stored flag afterwards
    };
    // The steps build on one another, so their order is part of the test. 62 alone gives 1; 61, a
    // resale activity, beside it gives 0; removing 61 gives 1 again; removing 62 leaves none and
    // gives 0. In the last step 62 returns with the setting off: the rule would give 1, and the 0
    // that remains shows it was not applied.
    const Passo passos[] = {
        {"non-resale activity", true, 62, 1, "1"},   {"resale activity", true, 61, 1, "0"},
        {"the resale one removed", false, 61, 1, "1"}, {"the last one removed", false, 62, 1, "0"},
        {"setting off", true, 62, 0, "0"},
    };
    testdb::Exec("UPDATE vorna_fin.cliente SET consumidor_final = 0 WHERE codigo_cliente = 9001");
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.nome);
        testdb::Exec("UPDATE vorna.config_vorna SET atualiza_consumidor_final = $1", {p.ajuste});
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            Preenche(f);
            // Typed but not saved when the activity button is clicked; if the screen merely read
            // the record again, this text would be lost.
            C(f, "CONTATO").SetAsString(QStringLiteral("CONTATO %1").arg(p.cnae));
            data::TQuery *q = f->Q_CNAECliente.get();
            if (p.adiciona) {
                // The lookup picks its row by the code in its first column, not by the id, so the
                // id is translated first.
                const QString codigo =
                    testdb::Scalar("SELECT codigo_cnae FROM vorna_ven.cnae WHERE id_cnae = $1", {p.cnae}).toString();
                Escolhe(codigo);
                EXPECT_TRUE(Clica(f->B_AdicionaCNAE)) << dlg.Texts().join(" | ").toStdString();
                dialogo = nullptr;
            } else {
                ASSERT_TRUE(q->Locate("ID_CNAE", p.cnae));
                dlg.Answer(mrYes);
                EXPECT_TRUE(Clica(f->B_ExcluiCNAE)) << dlg.Texts().join(" | ").toStdString();
            }
            // Adding or removing saves the record along the way, but the user must find it still
            // open for editing, with the typed contact and the new flag in it.
            EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
            EXPECT_EQ(C(f, "CONTATO").AsString(), QStringLiteral("CONTATO %1").arg(p.cnae));
            EXPECT_EQ(C(f, "CONSUMIDOR_FINAL").AsString(), p.consumidor);
            Confirma();
        });
        // Read again once the screen is closed, this time from the table, to show that the flag
        // and the contact were both stored.
        EXPECT_EQ(Valor("SELECT consumidor_final FROM vorna_fin.cliente WHERE codigo_cliente = 9001").toString(),
                  p.consumidor);
        EXPECT_EQ(Valor("SELECT contato FROM vorna_fin.cliente WHERE codigo_cliente = 9001").toString(),
                  QStringLiteral("CONTATO %1").arg(p.cnae));
    }
    // Added: 62, 61 and 62 again, the last with the setting off, so the history does not depend on
    // the setting. Removed: 61 and 62.
    EXPECT_EQ(Historico("VORNA_VEN.CNAE_CLIENTE", "INCLUSAO"), 3);
    EXPECT_EQ(Historico("VORNA_VEN.CNAE_CLIENTE", "EXCLUSAO"), 2);
    // chosen, then gone before it is added
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        Escolhe("8411-6/00");
        // The activity disappears after its row was chosen and before the screen uses it, as if
        // another user had deleted it in between.
        antesDeEscolher = [] { testdb::Exec("DELETE FROM vorna_ven.cnae WHERE id_cnae = 63"); };
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_AdicionaCNAE));
        antesDeEscolher = nullptr;
        dialogo = nullptr;
        EXPECT_EQ(dlg.Texts(), QStringList{"Código CNAE não encontrado! Por favor, verifique."});
        EXPECT_EQ(dlg.Last().type, mtError);
    });
    // An activity that could not be found leaves no trace in the history either.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_VEN.CNAE_CLIENTE'"), 0);
}

// A locked client's lists and commercial lists write nothing.
TEST_F(Comercial, LockedClientWritesNothing) {
    testdb::Exec("INSERT INTO vorna_ven.categoria_pedido_cliente VALUES (1, 9001, 1, 1)");
    testdb::Exec("INSERT INTO vorna_fin.cliente_tabela_preco VALUES (1, 9001, 901, 1)");
    testdb::Exec("INSERT INTO vorna_ven.cnae_cliente VALUES (1, 9001, 62)");
    // An inactive entity is what locks the screen here; the three lists get one row each
    // beforehand, so there is something that could be changed or deleted.
    testdb::Exec("UPDATE vorna_ven.entidade SET ativa = 0 WHERE id_entidade = 9001");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        ASSERT_FALSE(f->Editavel());
        // Disabled buttons are only the first barrier. The handlers are then called directly
        // below, to show that they write nothing even when reached some other way.
        for (TButton *b : {f->B_AdicionaCategoriaPedido, f->B_ModificaCategoriaPedido, f->B_ExcluiCategoriaPedido,
                           f->B_AdicionaTabelaPreco, f->B_ExcluiTabelaPreco, f->B_AdicionaCNAE, f->B_ExcluiCNAE})
            EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
        // Should a handler wrongly ask for confirmation, it gets a yes; the row would then really
        // be deleted and the counts below would fail, instead of a "no" hiding the mistake.
        dlg.Answer(mrYes);
        dlg.Answer(mrYes);
        f->CategoriaPedidoClick(2);
        f->TabelaPrecoClick(false);
        f->CNAEClick(false);
        f->AtualizaConsumidorFinal();
        f->dbeTipoClienteExit(f->dbeTipoCliente);
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.categoria_pedido_cliente"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_tabela_preco"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.cnae_cliente"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log"), 0);
}

// The advance reason is open only while "Não calcula Antecipação do ICMS
// ST" is ticked; unticking with a reason chosen puts it back to 0.
TEST_F(Comercial, AdvanceReasonFollowsItsBox) {
    // Starts with the box ticked and reason 1 chosen, the only state in which unticking has a
    // reason to put back.
    testdb::Exec("UPDATE vorna_fin.cliente SET calcula_icmsst_antecipado = 1, motivo_icmsst_antecipado = 1"
                 " WHERE codigo_cliente = 9001");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        // The click goes to the Qt widget itself, so the change travels the same way as a user's
        // click; setting the field would not exercise that.
        auto *caixa = qobject_cast<QAbstractButton *>(f->chkCalculaICMSSTAntecipado->Widget());
        ASSERT_TRUE(caixa);
        EXPECT_TRUE(f->rgMotivoICMSST->Enabled());
        caixa->click();
        EXPECT_FALSE(f->rgMotivoICMSST->Enabled());
        EXPECT_EQ(C(f, "CALCULA_ICMSST_ANTECIPADO").AsString(), "0");
        // The reason becomes 0 and not null, together with the box, so a disabled group cannot
        // keep a reason that no longer applies.
        EXPECT_EQ(C(f, "MOTIVO_ICMSST_ANTECIPADO").AsString(), "0");
        caixa->click();
        // Ticking again opens the group once more.
        EXPECT_TRUE(f->rgMotivoICMSST->Enabled());
    });
}

// The register of price-table kinds opens from the client screen's button.
TEST_F(Comercial, PriceTableKindsOpenFromTheButton) {
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_EQ(f->sbCadastraTipoTabela->Hint(), "Cadastrar Tipo de Tabela");
        bool abriu = false;
        dialogo = [&](TCustomForm *form) {
            if (auto *t = dynamic_cast<TF_Tipo_Tabela *>(form)) {
                abriu = true;
                EXPECT_EQ(t->Caption(), "Tipos Tabela");
            }
        };
        EXPECT_TRUE(Clica(f->sbCadastraTipoTabela));
        dialogo = nullptr;
        EXPECT_TRUE(abriu);
        // The global pointer is null again once the dialog has closed, so no reference to a
        // finished form is left for the next click.
        EXPECT_EQ(F_Tipo_Tabela, nullptr);
    });
}

} // namespace

namespace {

// The freight modalities are listed by their code as a number, each shown as
// "code - description" with its transport kind spelled.
TEST_F(Comercial, FreightModalitiesInNumericOrder) {
    // The rows are replaced by four whose codes expose the order and whose kinds cover each
    // spelling, including a null one.
    testdb::Exec("DELETE FROM vorna_fis.modalidade_frete_nfe");
    testdb::Exec("INSERT INTO vorna_fis.modalidade_frete_nfe VALUES ('9', 'SEM FRETE', 'X'), ('10', 'OUTRA', NULL),"
                 " ('0', 'REMETENTE', 'T'), ('3', 'PRÓPRIO', 'P')");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        data::TQuery *q = f->Q_ModalidadeFrete.get();
        QStringList linhas;
        for (q->First(); !q->Eof(); q->Next())
            linhas << q->FieldByName("DESCRICAO").AsString() + "/" + q->FieldByName("TIPO_TRANSPORTE").AsString();
        // The codes are stored as text, and as text "10" would come before "3"; compared as
        // numbers it comes last. T is shown as Terceiro, P as Próprio, X as "-", and a null kind
        // as an empty text. The list is not sorted here, since its order is what is being checked.
        EXPECT_EQ(linhas, (QStringList{"0 - REMETENTE/Terceiro", "3 - PRÓPRIO/Próprio", "9 - SEM FRETE/-",
                                       "10 - OUTRA/"}));
    });
}

} // namespace
