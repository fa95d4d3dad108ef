// The manager's load-manifest services on a database of their own: the
// carrier notices queued as notification rows (groups of ten, the list's
// lines, placeholders, the failures that are log lines), the check of a
// document in an active MDF-e, the collection guides, the MDF-e of a
// manifest or trip and the export of the manifest's invoices.
#include "edocs/manager/U_eDoc.h"
#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/Planilha.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Company 1 with its billing address; carrier 50 (two addresses, template
// 900), 51 (no address), 52 (a template that does not exist). Manifest 1001
// (carrier 50, plate "ABC1D23") holds 12 authorised invoices 101..112;
// manifest 1002 (carrier 50) the authorised 201 and 202 and 203 in entry;
// 1003 goes with carrier 51, 1004 with 52 (one authorised invoice each).
class RomaneioFixture : public frametest::DataBaseFixture {
protected:
    // The deletes empty whole tables except for entidade, where only ids 500 to 502 go, so its
    // other rows survive. The trigger is dropped here as well as in TearDown, because one left by
    // a run that stopped halfway would refuse this test's inserts.
    void SetUp() override {
        DataBaseFixture::SetUp();
        for (const char *sql :
             {"DELETE FROM vorna.notificacao", "DELETE FROM vorna.auto_texto", "DELETE FROM vorna.processo_notificacao",
              "DELETE FROM vorna_ven.entidade_email", "DELETE FROM vorna_mat.nota_saida",
              "DELETE FROM vorna_nfe.nota_fiscal", "DELETE FROM vorna_ven.romaneio",
              "DELETE FROM vorna_ven.transportadora", "DELETE FROM vorna_fis.mdfe_documento",
              "DELETE FROM vorna_fis.mdfe", "DELETE FROM vorna.clausula_in_row",
              "DELETE FROM vorna_ven.entidade WHERE id_entidade IN (500, 501, 502)",
              "DROP TRIGGER IF EXISTS notificacao_falha ON vorna.notificacao"})
            testdb::Exec(QString::fromLatin1(sql));
        // The company row is not among the deletes above, so it is inserted or overwritten. The
        // tests compare subject, signature and sender with exactly these two texts.
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, mail_faturamento_saida)"
                     " VALUES (1, 'FRIGORÍFICO SERRA AZUL LTDA', '12457836000107', 'faturamento@serraazul.com.br')"
                     " ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = EXCLUDED.razao_social,"
                     " mail_faturamento_saida = EXCLUDED.mail_faturamento_saida");
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                     " (500, 500, 'TRANSPORTES ALFA', '11222333000181'), (501, 501, 'TRANSPORTES BETA',"
                     " '11444777000161'), (502, 502, 'TRANSPORTES GAMA', '45723174000110')");
        // Entity 501 gets no address on purpose: carrier 51 has a valid template and fails only
        // for want of a recipient. Carrier 50 has two addresses, so each of its notices becomes
        // two rows.
        testdb::Exec("INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, email) VALUES"
                     " (9501, 500, 'logistica@alfa.com.br'), (9502, 500, 'frota@alfa.com.br'), (9503, 502, 'x@gama.com.br')");
        // All three carriers have the e-mail flag on, so what separates them is their addresses
        // and template. Template 999 is never inserted, which gives carrier 52 its missing text.
        testdb::Exec("INSERT INTO vorna_ven.transportadora (sequencial_transportadora, id_entidade, razao_social,"
                     " enviar_email_transportadora, id_auto_texto) VALUES (50, 500, 'TRANSPORTES ALFA LTDA', 1, 900),"
                     " (51, 501, 'TRANSPORTES BETA LTDA', 1, 900), (52, 502, 'TRANSPORTES GAMA LTDA', 1, 999)");
        testdb::Exec("INSERT INTO vorna.processo_notificacao (id_processo_notificacao, descricao) VALUES"
                     " (77, 'Aviso de carregamento')");
        // The placeholders are written in mixed case, as in Placa_Veiculo and
        // RAZAO_SOCIAL_TRANSPORTADORA, so the replacement has to ignore case. The two C++ literals
        // join into one SQL string: the signature follows the list directly, and the line break
        // before it must come from the last block of the list.
        testdb::Exec("INSERT INTO vorna.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES"
                     " (900, 77, 'Romaneio <SEQUENCIAL_ROMANEIO> - <Placa_Veiculo> - <razao_social_empresa>',"
                     " 'Prezados <RAZAO_SOCIAL_TRANSPORTADORA>,' || chr(13) || chr(10) || '<lista_dados_notas>"
                     "Att. <razao_social_empresa>')");
        // Only the manifests of carrier 50 have a plate. Both belong to the same carrier, so a
        // test can tell grouping by manifest from grouping by carrier.
        testdb::Exec("INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora,"
                     " placa_veiculo) VALUES (1001, 1, 50, 'ABC1D23'), (1002, 1, 50, 'XYZ9K87'), (1003, 1, 51, NULL),"
                     " (1004, 1, 52, NULL)");
        // invoice n: outgoing invoice 7000 + n of order 8000 + n
        testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota,"
                     " sequencial_romaneio, sequencial_pedido, peso_bruto, valor_total)"
                     " SELECT 7000 + n, 1, n, r, 8000 + n, 1250.5 + n, 3400.25 FROM (VALUES"
                     " (101, 1001), (102, 1001), (103, 1001), (104, 1001), (105, 1001), (106, 1001), (107, 1001),"
                     " (108, 1001), (109, 1001), (110, 1001), (111, 1001), (112, 1001), (201, 1002), (202, 1002),"
                     " (203, 1002), (301, 1003), (401, 1004)) v(n, r)");
        // An invoice has its number as its id, so tests can name it by n alone. The key is a
        // prefix of 31 digits plus n padded to 13, 44 in all; invoice 201 ends in 0000000000201.
        // Only 203 gets situation D, the rest get A.
        testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao,"
                     " chave_acesso, data_emissao, sequencial_nota_saida)"
                     " SELECT n, 1, n, CASE WHEN n = 203 THEN 'D' ELSE 'A' END,"
                     " '5126121245783600010755001000000' || lpad(n::text, 13, '0'),"
                     " TIMESTAMP '2026-12-05 14:30:00', 7000 + n FROM vorna_mat.nota_saida s,"
                     " LATERAL (SELECT s.numero_nota::int AS n) x");
        // The form is created once the rows are in place, so whatever it reads while being created
        // already sees this data.
        f = ui::CreateForm<TF_eDoc>(nullptr);
    }
    // The form goes before the base fixture is torn down, since it holds queries of its own. The
    // trigger must not outlive its test, or later inserts for that recipient would fail; its
    // function may stay, as it is created with OR REPLACE.
    void TearDown() override {
        f->Free();
        testdb::Exec("DROP TRIGGER IF EXISTS notificacao_falha ON vorna.notificacao");
        DataBaseFixture::TearDown();
    }
    // The notices of the invoices given (as the send buttons hand them over).
    void Avisa(const QString &ids) {
        // The ids are pasted into the SQL as a comma-separated list, so an empty string would not
        // parse. The service receives the open dataset with three columns in ascending id order;
        // the order of the notices is therefore the service's own doing.
        data::TQuery q;
        q.SetSQLText("SELECT id_nota_fiscal, situacao, codigo_empresa FROM vorna_nfe.nota_fiscal"
                     " WHERE id_nota_fiscal IN (" + ids + ") ORDER BY id_nota_fiscal");
        q.Open();
        f->EnviarEmailTransportadora(q);
    }
    // Notification rows in order: recipient, subject, message, key.
    static QList<QVariantList> Avisos() {
        // Sorting by the row id makes the list index the order of insertion, which the tests rely
        // on when they address a[0], a[1] and so on.
        return testdb::Rows("SELECT destinatario, assunto, mensagem, chave FROM vorna.notificacao"
                            " ORDER BY id_notificacao");
    }
    // Each log line ends in CR LF, so the split leaves an empty last piece; skipping empty parts
    // removes it. A blank log line would vanish here too.
    QStringList Log() const { return f->RichProgresso->PlainText().split("\r\n", Qt::SkipEmptyParts); }
    // The list's block of invoice n of manifest 1001.
    static QString Bloco(int n) {
        // For n = 111 this gives order 8111, invoice 111, weight 1361,5 and the key ending in
        // 0000000000111. Decimals use a comma with no thousands separator. The space after Kg and
        // the closing blank line are part of the text compared, and the blank line is what sets a
        // block apart from the next one or from the signature.
        return QStringLiteral("     Pedido: %1\r\n     Nota: %2\r\n     Data: 05/12/2026\r\n"
                              "     Chave de Acesso: 5126121245783600010755001000000%3\r\n"
                              "     Peso Bruto: %4 Kg \r\n     Valor Total: R$ 3400,25\r\n\r\n")
            .arg(8000 + n)
            .arg(n)
            .arg(n, 13, 10, QLatin1Char('0'))
            .arg(QString::number(1250.5 + n).replace('.', ','));
    }
    TF_eDoc *f = nullptr;
    // Stands in for the user in the form's dialogs: answers are queued before the action that
    // opens the dialog, and the requests made are kept for checking.
    ScriptedDialogs dlg;
};

// Twelve invoices split into 101..110 and 111..112. Each group goes to both addresses before the
// next group starts, so the four rows run group by group and not address by address.
TEST_F(RomaneioFixture, TwelveInvoicesGiveTwoNoticesToEachAddress) {
    Avisa("101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112");
    const QList<QVariantList> a = Avisos();
    ASSERT_EQ(a.size(), 4);
    // Only a group that has another after it ends its list with CONTINUE..., placed between the
    // last block and the signature. The second group, with two invoices, closes without it.
    QString dez;
    for (int n = 101; n <= 110; ++n) dez += Bloco(n);
    const QString cabeca = QStringLiteral("Prezados TRANSPORTES ALFA LTDA,\r\n");
    const QString pe = QStringLiteral("Att. FRIGORÍFICO SERRA AZUL LTDA");
    const struct {
        const char *destino;
        QString mensagem;
    } casos[] = {{"logistica@alfa.com.br", cabeca + dez + "CONTINUE..." + pe},
                 {"frota@alfa.com.br", cabeca + dez + "CONTINUE..." + pe},
                 {"logistica@alfa.com.br", cabeca + Bloco(111) + Bloco(112) + pe},
                 {"frota@alfa.com.br", cabeca + Bloco(111) + Bloco(112) + pe}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i][0].toString(), casos[i].destino);
        EXPECT_EQ(a[i][1].toString(), "Romaneio 1001 - ABC1D23 - FRIGORÍFICO SERRA AZUL LTDA");
        EXPECT_EQ(a[i][2].toString(), casos[i].mensagem);
        // The key must be one of the manifest's invoices; which one is left open, so the test does
        // not depend on the row the service happens to stand on.
        const int chave = a[i][3].toInt();
        EXPECT_TRUE(chave >= 101 && chave <= 112) << chave;
    }
    // the row's fixed columns
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.notificacao WHERE tipo = 'E' AND enviado = 0"
                             " AND tabela = 'VORNA_NFE.NOTA_FISCAL' AND codigo_empresa = 1"
                             " AND id_processo_notificacao = 77 AND remetente = 'faturamento@serraazul.com.br'"
                             " AND data_criacao = current_date AND usuario_criacao = 'OPERADOR'")
                  .toInt(),
              4);
    // The log has one line per group, not per recipient: four rows were queued, yet there are two
    // lines for manifest 1001 between the opening and closing lines.
    EXPECT_EQ(Log(), (QStringList{"Enviando e-mail para Transportadora ...",
                                  "E-mail do Romaneio (1001) enviado para Transportadora (50).",
                                  "E-mail do Romaneio (1001) enviado para Transportadora (50).",
                                  "Envio de email para Transportadora finalizado."}));
    // Black marks ordinary progress, so no line of a successful run may be in another colour.
    for (int i = 0; i < f->RichProgresso->LineCount(); ++i) EXPECT_EQ(f->RichProgresso->LineColor(i), clBlack);
}

TEST_F(RomaneioFixture, EachManifestIsItsOwnGroupAndOnlyAuthorisedInvoicesSelectIt) {
    // 203 is in entry: alone it selects nothing
    Avisa("203");
    // With nothing selected the service does not even write its opening line, so both the table
    // and the log stay empty.
    EXPECT_TRUE(Avisos().isEmpty());
    EXPECT_TRUE(Log().isEmpty());
    // 202 brings its manifest in whole, 203 included; 1001 comes through 105
    Avisa("105, 202, 203");
    const QList<QVariantList> a = Avisos();
    // Manifest 1002 has three invoices, one group for two addresses, which makes 2 rows. Manifest
    // 1001 is taken whole although only 105 was given: 12 invoices, two groups for two addresses,
    // 4 rows. Together 6.
    ASSERT_EQ(a.size(), 6);
    // the higher manifest first, its notices about its own invoices
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i][1].toString(), "Romaneio 1002 - XYZ9K87 - FRIGORÍFICO SERRA AZUL LTDA");
        // Invoice 203 did not select the manifest but is listed with it: the situation filter
        // applies to the selection, not to the contents of the notice.
        EXPECT_EQ(a[i][2].toString(), "Prezados TRANSPORTES ALFA LTDA,\r\n" + Bloco(201) + Bloco(202) + Bloco(203) +
                                          "Att. FRIGORÍFICO SERRA AZUL LTDA");
        EXPECT_TRUE(QStringList({"201", "202", "203"}).contains(a[i][3].toString())) << a[i][3].toString().toStdString();
    }
    // The remaining four rows belong to 1001, and their keys must stay within its own invoices,
    // which shows that nothing is carried over from the group handled before.
    for (int i = 2; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(a[i][1].toString().startsWith("Romaneio 1001 - "));
        const int chave = a[i][3].toInt();
        EXPECT_TRUE(chave >= 101 && chave <= 112) << chave;
    }
    // One line for the single group of 1002 and two for the groups of 1001, all between one
    // opening and one closing line: the run is framed once, not per manifest.
    EXPECT_EQ(Log(), (QStringList{"Enviando e-mail para Transportadora ...",
                                  "E-mail do Romaneio (1002) enviado para Transportadora (50).",
                                  "E-mail do Romaneio (1001) enviado para Transportadora (50).",
                                  "E-mail do Romaneio (1001) enviado para Transportadora (50).",
                                  "Envio de email para Transportadora finalizado."}));
}

TEST_F(RomaneioFixture, MissingTemplatesAddressesAndFailingInsertsAreLogLines) {
    // the first address of carrier 50 is refused by the database
    testdb::Exec("CREATE OR REPLACE FUNCTION vorna.notificacao_recusa() RETURNS trigger LANGUAGE plpgsql AS $$"
                 " BEGIN IF NEW.destinatario = 'logistica@alfa.com.br' THEN RAISE EXCEPTION 'recusado'; END IF;"
                 " RETURN NEW; END $$");
    // The trigger fires before each insert and raises for one recipient only, so the same notice
    // fails for the first address and can still succeed for the second.
    testdb::Exec("CREATE TRIGGER notificacao_falha BEFORE INSERT ON vorna.notificacao FOR EACH ROW"
                 " EXECUTE FUNCTION vorna.notificacao_recusa()");
    // One invoice for each outcome: 201 leads to carrier 50 and the refused insert, 301 to carrier
    // 51 without an address, 401 to carrier 52 without a template.
    Avisa("201, 301, 401");
    // The manifests are handled from the highest down, 1004, 1003, 1002, which gives the order of
    // the messages. No failure stops the run. The refused address logs its error, and the group
    // still gets its line because the other address was queued.
    EXPECT_EQ(Log(), (QStringList{"Enviando e-mail para Transportadora ...",
                                  "Texto de E-mail da Transportadora (52) não configurado!",
                                  "Nenhum e-mail da Transportadora (51) configurado!",
                                  "Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário",
                                  "E-mail do Romaneio (1002) enviado para Transportadora (50).",
                                  "Envio de email para Transportadora finalizado."}));
    const QList<QVariantList> a = Avisos();
    // The row for the second address survives, so a refused insert must not undo or block the one
    // that follows it.
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0][0].toString(), "frota@alfa.com.br");
}

TEST_F(RomaneioFixture, PlaceholdersAreReplacedOnceAndNeverRead) {
    // a carrier whose name reads like a placeholder keeps it as text
    testdb::Exec("UPDATE vorna_ven.transportadora SET razao_social = '<lista_dados_notas> & <placa_veiculo>'"
                 " WHERE sequencial_transportadora = 50");
    // The name now holds two placeholder texts. Replacing them one after another over the whole
    // message would expand the name as well; the message must be built in a single pass, in which
    // inserted values are not searched again.
    Avisa("201");
    const QList<QVariantList> a = Avisos();
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0][2].toString(), "Prezados <lista_dados_notas> & <placa_veiculo>,\r\n" + Bloco(201) + Bloco(202) +
                                      Bloco(203) + "Att. FRIGORÍFICO SERRA AZUL LTDA");
}

// ---------------------------------------------------------------- checks

TEST_F(RomaneioFixture, ADocumentTravelsInAnActiveMDFeUnlessTheNewestIsInEntryOrCancelled) {
    // The situations are C cancelled, D in entry and A authorised. MDF-e 4 is cancelled and
    // carries 101 and 102; only 101 appears again, in the authorised 5, so the two invoices differ
    // in nothing but that later row.
    testdb::Exec("INSERT INTO vorna_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (1, 1, 'C'), (2, 1, 'D'),"
                 " (3, 1, 'A'), (4, 1, 'C'), (5, 1, 'A')");
    // CT-e 61 only in a cancelled MDF-e; 62 in entry; 63 authorised; invoice
    // 101 authorised, then cancelled and carried again by an authorised one
    testdb::Exec("INSERT INTO vorna_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo,"
                 " municipio_descarregamento_id, id_cte, id_nota_fiscal) VALUES (1, 1, 1, 1, 61, NULL),"
                 " (2, 2, 1, 1, 62, NULL), (3, 3, 1, 1, 63, NULL), (4, 4, 3, 1, NULL, 101), (5, 5, 3, 1, NULL, 101),"
                 " (6, 4, 3, 1, NULL, 102)");
    // Each call gives one document and leaves the other id at 0. The last case passes 101 as a
    // CT-e: it is false although invoice 101 is travelling, because an id counts only in its own
    // column.
    const struct {
        double cte, nota;
        bool ativo;
    } casos[] = {{60, 0, false}, {61, 0, false}, {62, 0, false}, {63, 0, true},
                 {0, 101, true}, {0, 102, false}, {0, 103, false}, {101, 0, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.cte << "/" << c.nota);
        EXPECT_EQ(f->documentoEmMDFeAtivo(c.cte, c.nota), c.ativo);
    }
}

TEST_F(RomaneioFixture, CollectionGuidesCountOnlyWhereTheCompanyEntersThem) {
    testdb::Exec("DELETE FROM vorna_pec.ordem_compra_guia_rec_icms");
    // Companies 1, 2 and 3 stand for the setting on, off and null. Company 4 gets no row here,
    // which covers a company without parameters.
    testdb::Exec("DELETE FROM vorna_pec.parametro_ordem_compra_gado WHERE codigo_empresa IN (1, 2, 3)");
    testdb::Exec("INSERT INTO vorna_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento)"
                 " VALUES (1, 1), (2, 0), (3, NULL)");
    testdb::Exec("INSERT INTO vorna_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms,"
                 " id_ordem_compra_gado, numero_guia) VALUES (1, 70, '2026-001'), (2, 71, NULL)");
    // Order 71 has a guide without a number and still counts, so the row itself decides. Order 70
    // has a guide too, but is reported only for company 1: with the setting off, null or absent
    // the answer is false.
    const struct {
        double ordem, empresa;
        bool existe;
    } casos[] = {{70, 1, true}, {71, 1, true}, {72, 1, false}, {70, 2, false}, {70, 3, false}, {70, 4, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.ordem << "/" << c.empresa);
        EXPECT_EQ(f->existeGuiaRecolhimento(c.ordem, c.empresa), c.existe);
    }
}

// ---------------------------------------------------------------- MDF-e of a manifest or trip

TEST_F(RomaneioFixture, TheManifestsAndTripsMDFeReplaceTheListAndShowTheTab) {
    // Manifest 1002 becomes a transhipment of master 1001, so a search for 1002 has to reach MDF-e
    // 11 through the master, since no MDF-e names 1002 itself.
    testdb::Exec("UPDATE vorna_ven.romaneio SET transbordo_carga = 1, sequencial_romaneio_mestre = 1001"
                 " WHERE sequencial_romaneio = 1002");
    // 11 of the master manifest, 12 of the trip, 13 of the trip but not closed, 14 of nothing here
    testdb::Exec("INSERT INTO vorna_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe, numero_mdfe,"
                 " sequencial_romaneio, id_cte_viagem, situacao_fechamento) VALUES"
                 " (11, 1, 'A', 5, 1001, NULL, 'F'), (12, 1, 'D', 4, NULL, 77, 'F'), (13, 1, 'D', 3, NULL, 77, 'A'),"
                 " (14, 1, 'A', 2, 1003, NULL, 'F')");
    // The tab is hidden first so that its showing can only come from the call. Manifest 1004 with
    // trip 0 matches nothing and must leave it hidden.
    f->TabSheetMDFe->SetTabVisible(false);
    f->verificarMDFeViagem(1004, 0);
    EXPECT_FALSE(f->TabSheetMDFe->TabVisible());
    f->verificarMDFeViagem(1002, 77);
    EXPECT_TRUE(f->TabSheetMDFe->TabVisible());
    QList<qint64> ids;
    for (f->Q_MDFe.First(); !f->Q_MDFe.Eof(); f->Q_MDFe.Next()) {
        ids << f->Q_MDFe.FieldByName("ID_MDFE").AsLargeInt();
        // SEL is the row's mark, and a freshly loaded list starts with nothing marked.
        EXPECT_EQ(f->Q_MDFe.FieldByName("SEL").AsInteger(), 0);
    }
    // MDF-e 12 comes through the trip and 11 through the master manifest, in one list. The order
    // is not by falling numero_mdfe, as 12 has number 4 and 11 has number 5.
    EXPECT_EQ(ids, (QList<qint64>{12, 11}));
    EXPECT_TRUE(f->Q_MDFe.SQLText().contains("ID_CTE_VIAGEM"));
}

TEST_F(RomaneioFixture, TheTripListLooksForMDFeOnlyWhenItsTripChanges) {
    testdb::Exec("INSERT INTO vorna_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe, numero_mdfe, id_cte_viagem,"
                 " situacao_fechamento) VALUES (21, 1, 'A', 1, 77, 'F'), (22, 1, 'A', 2, 78, 'F')");
    f->montarRomaneio();
    // The list follows the trips only while this tab is hidden, as the last part of the test
    // shows, so it is hidden before the trips are opened.
    f->TabSheetRomaneio->SetTabVisible(false);
    // Made-up trips replace the form's own query: two rows of trip 77, then one of 78. Opening it
    // lands on the first row, which already selects trip 77 and loads its single MDF-e.
    f->Q_Viagem.SetSQLText("SELECT * FROM (VALUES (1, 77), (2, 77), (3, 78)) v(n, id_cte_viagem) ORDER BY n");
    f->Q_Viagem.Open();
    EXPECT_EQ(f->v_sequencial_viagem_selecionada, 77);
    ASSERT_EQ(f->Q_MDFe.RecordCount(), 1);
    // the same trip again leaves the list as it is
    f->Q_MDFe.Close();
    // Q_MDFe was closed by hand as a probe: if moving to another row looked for MDF-e again, the
    // query would be open. It stays closed on the second row of 77 and opens on 78.
    f->Q_Viagem.Next();
    EXPECT_FALSE(f->Q_MDFe.Active());
    f->Q_Viagem.Next();
    EXPECT_EQ(f->v_sequencial_viagem_selecionada, 78);
    ASSERT_TRUE(f->Q_MDFe.Active());
    EXPECT_EQ(f->Q_MDFe.FieldByName("ID_MDFE").AsLargeInt(), 22);
    // on the load-manifest tab the list does not follow the trips
    f->TabSheetRomaneio->SetTabVisible(true);
    f->Q_MDFe.Close();
    // Going back to the first row changes the trip from 78 to 77, which would normally load the
    // list. With the tab showing, neither the query nor the remembered trip may change.
    f->Q_Viagem.First();
    EXPECT_FALSE(f->Q_MDFe.Active());
    EXPECT_EQ(f->v_sequencial_viagem_selecionada, 78);
}

// ---------------------------------------------------------------- export

TEST_F(RomaneioFixture, TheManifestsInvoicesAreExportedToAWorkbook) {
    LimpaClausulaIn(14);
    // The manifests to list are handed over through the rows stored under 14, which abrirRomaneio
    // reads. They are cleared first so that only 1002 is listed.
    InsereClausulaIn(14, qint64(1002));
    f->abrirRomaneio();
    EXPECT_TRUE(f->btnExportaRomaneioExcel->Visible());
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("romaneio.xlsx");
    // The answer has to be queued before the click, because the file dialog is opened and answered
    // inside the handler.
    dlg.AnswerFile(arquivo);
    f->btnExportaRomaneioExcelClick(nullptr);
    ASSERT_TRUE(QFile::exists(arquivo));
    const QJsonArray linhas = testsupport::LinhasPlanilha(arquivo);
    // One heading row plus the three invoices of manifest 1002.
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0].toArray()[0].toString(), "Romaneio");
    EXPECT_EQ(linhas[0].toArray()[3].toString(), "Chave de Acesso");
    const QJsonArray l1 = linhas[1].toArray();
    EXPECT_DOUBLE_EQ(l1[0].toDouble(), 1002);
    EXPECT_DOUBLE_EQ(l1[1].toDouble(), 201);
    // The key has to be a text cell: a number cell holds a double, which cannot keep 44 digits
    // exactly.
    EXPECT_EQ(l1[3].toString(), "51261212457836000107550010000000000000000201");
    EXPECT_EQ(l1[4].toString(), "A");
    EXPECT_EQ(l1[5].toString(), "2026-12-05T14:30:00");
    // The weight is 1250.5 + 201, stored as a number and not as formatted text, so it can be
    // summed in the sheet.
    EXPECT_DOUBLE_EQ(l1[6].toDouble(), 1451.5);
    EXPECT_DOUBLE_EQ(l1[7].toDouble(), 3400.25);
    // Invoice 203, still in entry, is exported as well; the sheet shows the situation instead of
    // filtering by it.
    EXPECT_EQ(linhas[3].toArray()[4].toString(), "D");
    // with no rows nothing is asked
    LimpaClausulaIn(14);
    // The list has to be opened again for the cleared selection to take effect. The count of file
    // requests stays at the 1 of the first export, which proves that the second click opened no
    // dialog.
    f->abrirRomaneio();
    f->btnExportaRomaneioExcelClick(nullptr);
    EXPECT_EQ(dlg.FileRequests.size(), 1u);
}

} // namespace
