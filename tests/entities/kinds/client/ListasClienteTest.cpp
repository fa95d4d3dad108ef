// The client's contacts and sections typed in their grids: a row short of
// what it needs is refused silently and nothing is written, a complete one
// is written as it is posted and its deletion as it is confirmed, a section
// whose price table the current company lacks is refused with a message;
// the history rows of both.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/kinds/client/U_PropriedadeRuralAgricola.h"

#include "entities/kinds/client/U_Entidade2_Cliente_CND.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Dependente.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;

namespace {

// Gives the tests below a known start: no contacts, two sections, and two price tables of which
// one belongs to the current company.
class Listas : public Cliente {
protected:
    // The base fixture goes first, then the rows are cleared, with the clients' sections removed
    // before the sections they refer to.
    void SetUp() override {
        Cliente::SetUp();
        for (const char *sql :
             {"DELETE FROM vorna_fin.cliente_contato", "DELETE FROM vorna_ven.secao_comercial_cliente",
              "DELETE FROM vorna_ven.secao_comercial"})
            testdb::Exec(QString::fromUtf8(sql));
        testdb::Exec("INSERT INTO vorna_ven.secao_comercial VALUES (1, 'AÇOUGUE'), (2, 'FRIOS')");
        testdb::Exec("DELETE FROM vorna_ven.tabela_preco WHERE sequencial_tabela_preco IN (81, 82)");
        // Users type the table's number, but the row keeps its sequential: number 10 is 81 in the
        // current company, and number 20 is 82 in the company whose code is one higher. Number 20
        // therefore exists but must be refused.
        testdb::Exec("INSERT INTO vorna_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao,"
                     " codigo_empresa) VALUES (81, 10, 'TABELA VAREJO', $1), (82, 20, 'TABELA OUTRA', $1 + 1)",
                     {EmpresaAtual()});
    }
    // Counts the history rows of a table for the whole database, not for one client. The name must
    // be given with its schema and in capitals, as the comparison is exact.
    static int Log(const char *tabela) {
        return Conta(QStringLiteral("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = '%1'")
                         .arg(QLatin1String(tabela)));
    }
};

// The complete contact comes last, so the single row counted after the loop also shows that none
// of the three refused ones was written.
TEST_F(Listas, AContactNeedsNameBirthdayAndPhone) {
    struct Caso {
        const char *nome, *aniversario, *telefone;
        bool grava;
    };
    const Caso casos[] = {{"ANA", "", "", false},
                          {"ANA", "10/05/1980", "", false},
                          {"", "10/05/1980", "65 3322-1100", false},
                          {"ANA", "10/05/1980", "65 3322-1100", true}};
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *q = f->qryContatoCliente.get();
        for (const Caso &c : casos) {
            SCOPED_TRACE(QStringLiteral("%1|%2|%3").arg(c.nome, c.aniversario, c.telefone).toStdString());
            // A refused row is still being edited when the next case starts, so it is dropped to
            // let the button begin a fresh one.
            if (basecomum::EmEdicao(q)) q->Cancel();
            dlg.ClearMessages();
            Clica(f->B_AdicionaContato);
            ASSERT_EQ(q->State(), data::TDataSetState::dsInsert);
            q->FieldByName("NOME").SetAsString(QString::fromUtf8(c.nome));
            q->FieldByName("DATA_ANIVERSARIO").SetAsString(QString::fromUtf8(c.aniversario));
            q->FieldByName("TELEFONE").SetAsString(QString::fromUtf8(c.telefone));
            // Run gives false when the post is refused, so its result is compared directly with
            // what the case expects.
            EXPECT_EQ(ui::Dispatcher::Run(f, [&] { q->Post(); }), c.grava);
            EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            // A refused row stays open for correction; a written one leaves the editing state.
            EXPECT_EQ(basecomum::EmEdicao(q), !c.grava);
        }
        // Read through the form's own database, before Confirma, because the contact must be there
        // as soon as it is posted.
        EXPECT_EQ(q->Database()->ExecuteScalar("SELECT count(*) FROM vorna_fin.cliente_contato").toInt(), 1);
        // a started contact with nothing typed gives no second one
        Clica(f->B_AdicionaContato);
        // The button has already started an empty contact, and appending over it must fail rather
        // than leave a blank row behind.
        EXPECT_FALSE(ui::Dispatcher::Run(f, [&] { q->Append(); }));
        q->Cancel();
        // The answer is queued before the click, since the question comes up during it.
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiContato);
        EXPECT_EQ(q->Database()->ExecuteScalar("SELECT count(*) FROM vorna_fin.cliente_contato").toInt(), 0);
    });
    Confirma();
    // The refused and cancelled rows of the loop leave no history, otherwise the count would pass
    // two.
    EXPECT_EQ(Log("VORNA_FIN.CLIENTE_CONTATO"), 2); // insert and delete
}

TEST_F(Listas, ASectionTakesTheCurrentCompanysPriceTable) {
    struct Caso {
        const char *nome, *secao, *tabela;
        bool grava;
        QString mensagem;
    };
    // An incomplete row is refused without a word, while a number the current company does not
    // have brings the message. Number 20 of the other company and number 99, which no table
    // inserted here has, must be indistinguishable to the user.
    const Caso casos[] = {
        {"no table", "1", "", false, ""},
        {"no section", "", "10", false, ""},
        {"another company's table", "1", "20", false, "Tabela de preço não cadastrada para a empresa!"},
        {"unknown table", "1", "99", false, "Tabela de preço não cadastrada para a empresa!"},
        {"the company's table", "1", "10", true, ""},
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *q = f->Q_Secao.get();
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            if (basecomum::EmEdicao(q)) q->Cancel();
            dlg.ClearMessages();
            Clica(f->B_AdicionaSecao);
            q->FieldByName("ID_SECAO_COMERCIAL").SetAsString(QString::fromLatin1(c.secao));
            q->FieldByName("NUMERO_TABELA").SetAsString(QString::fromLatin1(c.tabela));
            EXPECT_EQ(ui::Dispatcher::Run(f, [&] { q->Post(); }), c.grava);
            if (c.mensagem.isEmpty())
                EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            else
                EXPECT_EQ(dlg.Texts(), QStringList{c.mensagem});
        }
        // The typed number 10 must have been turned into sequential 81 in the stored row.
        EXPECT_EQ(q->Database()
                      ->ExecuteScalar("SELECT sequencial_tabela_preco::text FROM vorna_ven.secao_comercial_cliente")
                      .toString(),
                  "81");
        // leaving the last column of the saved row starts a new one
        f->grdSecoes->SetSelectedIndex(3);
        f->SecaoColExit();
        EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
        // The row just started is dropped, so that the history keeps one entry and the reopened
        // form lists one section.
        q->Cancel();
    });
    Confirma();
    EXPECT_EQ(Log("VORNA_VEN.SECAO_COMERCIAL_CLIENTE"), 1);
    // the row is listed again with its descriptions
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        ASSERT_EQ(f->Q_Secao->RecordCount(), 1);
        EXPECT_EQ(f->Q_Secao->FieldByName("DESCRICAO_SECAO").AsString(), "AÇOUGUE");
        EXPECT_EQ(f->Q_Secao->FieldByName("DESCRICAO_TABELA").AsString(), "TABELA VAREJO");
    });
}

TEST_F(Listas, ADependantsCPFIsCheckedAndTheListFollowsTheSetting) {
    // Checked before the setting is turned on, to show that the tab is hidden without it.
    Abre(9001, [&](TF_Entidade2_Cliente *f) { EXPECT_FALSE(f->tsDependentes->TabVisible()); });
    testdb::Exec("UPDATE vorna.config_vorna SET controla_dependente = '1'");
    struct Caso {
        const char *cpf;
        int validar;
        bool grava;
    };
    // The check digits of 123456789 are 0 and 9. The first weighted sum is 210, which leaves 1
    // over 11 and gives 0; the second is 255, which leaves 2 and gives 9. So a number ending in 00
    // is wrong, yet it is accepted when validation is off, and an empty CPF passes even when it is
    // on.
    const Caso casos[] = {{"12345678900", 1, false}, {"12345678909", 1, true}, {"", 1, true},
                          {"12345678900", 0, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.cpf)).arg(c.validar).toStdString());
        // Dependants and history are emptied for each case, because the counts at the end of the
        // loop expect one row or none.
        testdb::Exec("DELETE FROM vorna_fin.dependentes");
        testdb::Exec("DELETE FROM vorna.parametro_log");
        // The setting is changed before the form is opened, and each case opens a new one.
        testdb::Exec("UPDATE vorna.config_vorna SET validar_cnpj_cpf = $1", {c.validar});
        bool gravou = false;
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            EXPECT_TRUE(f->tsDependentes->TabVisible());
            Preenche(f);
            dialogo = [&](TCustomForm *form) {
                // The handler may be given another form, and leaves anything but the dependant's
                // screen alone.
                auto *d = dynamic_cast<TF_Entidade2_Cliente_Dependente *>(form);
                if (!d) return;
                data::TQuery *q = f->Q_Dependentes.get();
                q->FieldByName("NOME").SetAsString("LUCAS");
                // A time of day is put in on purpose: the count below compares the birth date with
                // a bare date.
                q->FieldByName("DATA_NASCIMENTO").SetValue(QDateTime(QDate(2010, 3, 4), QTime(15, 30)));
                q->FieldByName("CPF").SetAsString(QString::fromLatin1(c.cpf));
                dlg.ClearMessages();
                gravou = Clica(d->B_Grava);
                // After a refusal the screen is still open, so the row is cancelled and the screen
                // closed by hand for the click that opened it to finish.
                if (!gravou) {
                    EXPECT_TRUE(dlg.Texts().contains("CPF inválido !")) << dlg.Texts().join(" | ").toStdString();
                    d->Cancela();
                    entidadeteste::Fecha(d);
                }
            };
            Clica(f->B_AdicionaDependente);
            dialogo = nullptr;
            EXPECT_EQ(f->Q_Dependentes->RecordCount(), c.grava ? 1 : 0);
        });
        Confirma();
        EXPECT_EQ(gravou, c.grava);
        // Sex, relationship and inactive flag are not filled in by the test, so the values asked
        // for here are the defaults of a new dependant.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.dependentes WHERE codigo_cliente = 9001 AND sexo = 'M' AND"
                        " grau_parentesco = 1 AND inativo = 0 AND data_nascimento = DATE '2010-03-04'"),
                  c.grava ? 1 : 0);
        EXPECT_EQ(Log("VORNA_FIN.DEPENDENTES"), c.grava ? 1 : 0);
    }
}

} // namespace

namespace {

TEST_F(Listas, ACertificateNeedsNumberProtocolAndDateInThatOrder) {
    testdb::Exec("DELETE FROM vorna_fin.cliente_cnd");
    struct Caso {
        const char *numero, *protocolo;
        bool data;
        QString mensagem; // empty: saved
    };
    // Each case fills in one thing more than the last. The first lacks all three but must bring
    // only the message about the number, which fixes the order of the checks.
    const Caso casos[] = {
        {"", "", false, "ATENÇÃO! É necessário informar o Número da CND, por favor verifique."},
        {"123", "", false, "ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique."},
        {"123", "P-9", false, "ATENÇÃO! É necessário informar a Data de Validade, por favor verifique."},
        {"123", "P-9", true, ""},
    };
    // Declared outside the form's block because it is compared after the form has closed.
    QDate proposta;
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.mensagem.toStdString());
            bool gravou = false;
            dialogo = [&](TCustomForm *form) {
                auto *d = dynamic_cast<TF_Entidade2_Cliente_CND *>(form);
                if (!d) return;
                data::TQuery *q = f->qryCND.get();
                // Read before the case touches the field, so it is the date the new certificate
                // was offered with.
                proposta = q->FieldByName("DATA_VALIDADE").AsDateTime().date();
                q->FieldByName("NUMERO").SetAsString(QString::fromLatin1(c.numero));
                q->FieldByName("PROTOCOLO").SetAsString(QString::fromLatin1(c.protocolo));
                // The screen proposes a date by itself, so a missing one has to be made by
                // clearing it.
                if (!c.data) q->FieldByName("DATA_VALIDADE").Clear();
                dlg.ClearMessages();
                gravou = Clica(d->B_Grava);
                if (!gravou) {
                    d->Cancela();
                    entidadeteste::Fecha(d);
                }
            };
            Clica(f->btnIncluiCND);
            dialogo = nullptr;
            EXPECT_EQ(gravou, c.mensagem.isEmpty());
            if (!c.mensagem.isEmpty()) EXPECT_EQ(dlg.Texts(), QStringList{c.mensagem});
        }
    });
    Confirma();
    // The proposal is thirty days after the server's date, not the workstation's: 10 March gives 9
    // April.
    EXPECT_EQ(proposta, Valor("SELECT (vorna.data_servidor()::date + 30)::text").toDate());
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente_cnd WHERE numero = '123' AND protocolo = 'P-9'"), 1);
    // The three refused certificates must leave no history, only the saved one.
    EXPECT_EQ(Log("VORNA_FIN.CLIENTE_CND"), 1);
}

} // namespace

namespace {

// The tab lists the client's properties of the agricultural register (not
// the livestock one's) and its screen changes, adds and deletes them: a new
// property takes its defaults, the collection post is resolved from its
// code before the row is written.
TEST_F(Listas, RuralPropertiesAreTheAgriculturalRegisters) {
    // Property 71 has a unit and a post, and 72 has neither, to show that missing descriptions do
    // not drop a row from the list. Property 73 belongs to another entity and 74 to the livestock
    // register, so both must stay out.
    for (const char *sql : {
             "DELETE FROM vorna_agr.propriedade_rural WHERE id_entidade IN (9001, 9002)",
             "DELETE FROM vorna_agr.posto_coleta WHERE id_posto_coleta IN (81, 82)",
             "DELETE FROM vorna_pec.propriedade_rural WHERE id_propriedade_rural = 74",
             "INSERT INTO vorna_agr.posto_coleta VALUES (81, 10, 'POSTO NORTE'), (82, 20, 'POSTO SUL')",
             "INSERT INTO vorna_agr.propriedade_rural (id_propriedade_rural, codigo_propriedade_rural, id_entidade,"
             " nome, cidade, uf, area_total, unidade_area, tipo_posse, id_posto_coleta) VALUES"
             " (71, 71, 9001, 'FAZENDA BOA VISTA', 'Cuiabá', 'MT', 500, 'HA', 'A', 82),"
             " (72, 72, 9001, 'SÍTIO ALEGRE', 'Cuiabá', NULL, NULL, NULL, 'P', NULL),"
             " (73, 73, 9002, 'DE OUTRO', 'Cuiabá', 'MT', NULL, NULL, 'P', NULL)",
             "INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao) VALUES"
             " (74, 9001, 'CURRAL DO GADO')",
             "INSERT INTO vorna_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('HA', 'HECTARE')"
             " ON CONFLICT DO NOTHING",
         })
        testdb::Exec(QString::fromUtf8(sql));
    // The tab is hidden until the current company's line of business is set to AGRI, which the
    // next statement does.
    Abre(9001, [&](TF_Entidade2_Cliente *f) { EXPECT_FALSE(f->tsPropriedades->TabVisible()); });
    testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES ($1, 'MATRIZ',"
                 " 'AGRI') ON CONFLICT (codigo_empresa) DO UPDATE SET ramo_atividade = 'AGRI'",
                 {EmpresaAtual()});
    // Filled inside the form's block and compared after it, together with the key of the new
    // property.
    QStringList listadas, abertas;
    qint64 nova = 0;
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_TRUE(f->tsPropriedades->TabVisible());
        data::TQuery *q = f->Q_Propriedade.get();
        for (q->First(); !q->Eof(); q->Next())
            listadas << q->FieldByName("Nome").AsString() + "/" + q->FieldByName("Desc Unidade Area").AsString() +
                            "/" + q->FieldByName("Nome Posto").AsString();
        // Reading the list left the query at its end; the change below must fall on the first row,
        // property 71.
        q->First();
        // a change: the area and another collection post by its code
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_PropriedadeRuralAgricola *>(form);
            if (!d) return;
            EXPECT_EQ(d->Name(), "F_PropriedadeRuralDetalhe");
            abertas << d->MainTable->FieldByName("Nome").AsString();
            EXPECT_EQ(d->rgTipoPosse->ItemIndex(), 1);   // "Arrendada"
            d->MainTable->FieldByName("Área Total").SetAsString("650");
            // Code 10 belongs to post 81, so the property moves from post 82 to 81 although only
            // the code is typed.
            d->MainTable->FieldByName("Código Posto Coleta").SetAsString("10");
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        Clica(f->B_ModificaPropriedade);
        // a new one: its defaults, an unknown post code leaves no post
        Preenche(f);
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_PropriedadeRuralAgricola *>(form);
            if (!d) return;
            data::TDataSet *m = d->MainTable;
            // The key is already assigned when the screen opens, before anything is saved. It is
            // kept to find the new row afterwards, and the property's code starts equal to it.
            nova = m->FieldByName("ID_PROPRIEDADE_RURAL").AsLargeInt();
            EXPECT_GT(nova, 0);
            EXPECT_EQ(m->FieldByName("Propriedade Rural").AsLargeInt(), nova);
            EXPECT_EQ(m->FieldByName("ID_ENTIDADE").AsLargeInt(), 9001);
            EXPECT_EQ(m->FieldByName("Tipo Posse").AsString(), "P");
            EXPECT_FALSE(d->chkPlantioDireto->Checked());
            EXPECT_FALSE(d->chkAgriculturaPrecisao->Checked());
            m->FieldByName("Nome").SetAsString("CHÁCARA NOVA");
            // No post inserted here has code 99. The save must still succeed, with the post left
            // empty.
            m->FieldByName("Código Posto Coleta").SetAsString("99");
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        Clica(f->B_AdicionaPropriedade);
        dialogo = nullptr;
    });
    // Undone before the final checks, so the company does not stay marked as agricultural whatever
    // they find.
    testdb::Exec("UPDATE vorna_fis.empresa SET ramo_atividade = NULL WHERE codigo_empresa = $1", {EmpresaAtual()});
    // listed with their descriptions, whether or not they have one
    EXPECT_EQ(listadas, (QStringList{"FAZENDA BOA VISTA/HECTARE/POSTO SUL", "SÍTIO ALEGRE//"}));
    EXPECT_EQ(abertas, QStringList{"FAZENDA BOA VISTA"});
    // The area went from 500 to 650 and the post from 82 to 81, hence "650/81".
    EXPECT_EQ(Valor("SELECT area_total::int || '/' || id_posto_coleta FROM vorna_agr.propriedade_rural"
                    " WHERE id_propriedade_rural = 71").toString(), "650/81");
    // concat_ws leaves out nulls, so a missing default would shorten the text and fail the
    // comparison. The post is expected to be null and is therefore turned into a dash. The leading
    // t says that code and key are equal.
    EXPECT_EQ(Valor("SELECT concat_ws('/', codigo_propriedade_rural = id_propriedade_rural, id_entidade, nome,"
                    " plantio_direto, possui_agricultura_precisao, tipo_posse, area_arrendada::int,"
                    " coalesce(id_posto_coleta::text, '-'))"
                    " FROM vorna_agr.propriedade_rural WHERE id_propriedade_rural = $1",
                    {nova}).toString(),
              "t/9001/CHÁCARA NOVA/0/0/P/0/-");
    // The livestock property of the same client must still be there after the work on the
    // agricultural ones.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.propriedade_rural WHERE id_propriedade_rural = 74"), 1);
}

} // namespace
