// The MDF-e TX2 document built from the demo manifests (db/demo/88_mdfe.sql)
// and compared byte for byte with documents written by hand from the
// layout's tables; the session runs at -03:00.
#include "edocs/mdfe/U_MDFeTX2.h"

#include "edocs/core/eDocRetornos.h"
#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Interface.h"

#include <QFile>
#include <QSet>

using namespace edoc;

namespace {

// A file that can't be opened gives an empty string. As a golden text it then fails the
// comparison; as a script it loads no rows, and the tests fail on what they don't find.
QString Arquivo(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QString Golden(const char *nome) {
    return Arquivo(QStringLiteral(ERP_FIXTURES_DIR "/tx2/") + QString::fromLatin1(nome));
}

// The lines a document holds, as a golden file holds them.
QString Texto(const QStringList &linhas) { return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

// The 44-digit key's check digit (mod 11, weights 2 to 9 from the right).
bool DigitoConfere(const QString &chave) {
    // The positions 42 and 43 are read without a further check, so a key of another length, or an
    // empty one, must be turned away here.
    if (chave.size() != 44) return false;
    int soma = 0, peso = 2;
    // Starts just left of the check digit and goes to the front; after weight 9 comes 2 again.
    for (int i = 42; i >= 0; --i) {
        soma += chave[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which aren't digits, so both give 0. The key of
    // manifest 9001 sums to 551, remainder 1, and ends in 0; the invoice key ending in 312 sums to
    // 570, remainder 9, and ends in 2.
    return chave[43].digitValue() == (resto < 2 ? 0 : 11 - resto);
}

// Drives TMDFeTX2 directly, with callbacks in place of the manager. The document goes to the
// returned TMDFe, messages go to log, and the set vigentes decides which notes are in force. A
// test changes vigentes or the rows first and then calls Monta.
class MDFeTX2Test : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        PGconn *dono = testdb::Connect("vorna");
        // The rows are deleted by the demo's fixed keys and loaded anew for each test, so changes
        // made to them by one test don't reach the next.
        frametest::Sql(dono, QStringLiteral(
                                 "DELETE FROM vorna_fis.mdfe WHERE id_mdfe BETWEEN 9001 AND 9003;"
                                 "DELETE FROM vorna_fin.cidade WHERE id_cidade BETWEEN 9101 AND 9104;"
                                 "DELETE FROM vorna_ven.entidade WHERE id_entidade = 9851;"
                                 "DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 9101 AND 9104;"
                                 "DELETE FROM vorna_fis.cte WHERE id_cte BETWEEN 9101 AND 9105;"
                                 "DELETE FROM vorna_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 9101;"
                                 "DELETE FROM vorna_nfe.parametros WHERE codigo_empresa = 1;"));
        frametest::Sql(dono, Arquivo(QStringLiteral(ERP_SOURCE_DIR "/db/demo/88_mdfe.sql")));
        PQfinish(dono);
        frametest::Sql(host, QStringLiteral("SET TimeZone = 'America/Sao_Paulo'"));
    }

    // Uses a new builder and a new TMDFe for each call. The log isn't cleared, so a second call
    // would add to the messages of the first.
    TMDFe Monta(qint64 id, double lote) {
        TMDFeTX2 tx2(
            [](QStringList &l, data::TDataSet &q) {
                // Stops before the last field, which is never written as a line; a query must
                // therefore keep its last column for something other than a tag. A null field
                // gives no line at all, while an empty text still gives its name and the equals
                // sign.
                for (int i = 0; i + 1 < q.FieldCount(); ++i)
                    if (!q.Fields(i)->IsNull())
                        l << q.Fields(i)->FieldName() + QLatin1Char('=') + JuntaLinhas(q.Fields(i)->AsString());
            },
            [this](const QString &t, bool vermelho) { log << (vermelho ? "R:" : "B:") + t; },
            [this](const QString &codigo, double, qint64) { return vigentes.contains(codigo); });
        TMDFe m;
        m.id_mdfe = id;
        tx2.montarTX2MDFe(m, lote);
        return m;
    }

    // Codes of the notes taken as in force. The callback looks at the code alone and ignores the
    // version and the third argument, so these tests don't depend on the table of dates.
    QSet<QString> vigentes = {QStringLiteral("2021.001"), QStringLiteral("2021.002"), QStringLiteral("2022.001")};
    QStringList log;
};

TEST_F(MDFeTX2Test, ManifestWithEveryGroupMatchesTheHandWrittenDocumentAndIsStored) {
    const TMDFe m = Monta(9001, 42);
    EXPECT_EQ(Texto(m.MDFe), Golden("mdfe_9001.tx2"));
    // The key is returned beside the document, so the caller needn't read it from the text.
    EXPECT_EQ(m.chave_acesso, QStringLiteral("51261212457836000107580010000015011000090010"));
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
    // The build itself stores the document, without a separate call, joined by CR LF rather than
    // the golden file's line feeds.
    EXPECT_EQ(testdb::Scalar("SELECT arquivo_tx2 FROM vorna_fis.mdfe WHERE id_mdfe = 9001").toString(),
              m.MDFe.join(QStringLiteral("\r\n")));
}

TEST_F(MDFeTX2Test, ManifestWithoutOptionalGroupsWritesHeaderMainGroupAndUnloadingCities) {
    // the technician's hash switched off: neither CSRT line
    testdb::Exec("UPDATE vorna_nfe.parametros SET envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 1");
    // By default this manifest does get both CSRT lines, as the hash test below shows, so the
    // golden file fits only with the switch off.
    EXPECT_EQ(Texto(Monta(9003, 7).MDFe), Golden("mdfe_9003.tx2"));
}

TEST_F(MDFeTX2Test, EveryAccessKeyOfTheFixturesPassesItsCheckDigit) {
    const QList<QVariantList> chaves = testdb::Rows(
        "SELECT chave_acesso FROM vorna_fis.mdfe WHERE id_mdfe BETWEEN 9001 AND 9003 UNION ALL "
        "SELECT chave_acesso FROM vorna_fis.cte WHERE id_cte BETWEEN 9101 AND 9104 UNION ALL "
        "SELECT chave_acesso FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal IN (9101, 9102) UNION ALL "
        "SELECT chave_acesso FROM vorna_fis.mdfe_documento WHERE chave_acesso IS NOT NULL");
    // Three manifests, four CT-e and two invoices leave one key from the manifests' documents.
    // UNION ALL keeps repeated keys in the count, and stopping here prevents a short or empty
    // result from passing the loop unnoticed.
    ASSERT_EQ(chaves.size(), 10);
    for (const QVariantList &c : chaves) {
        SCOPED_TRACE(c[0].toString().toStdString());
        EXPECT_TRUE(DigitoConfere(c[0].toString()));
    }
}

// The hash is taken over the CSRT followed directly by the key, and the 20 raw bytes are encoded,
// not their hexadecimal text; hence 28 characters ending in one equals sign.
TEST_F(MDFeTX2Test, TechnicianHashIsBase64OfSha1OfCsrtAndKey) {
    // printf %s "$CSRT$CHAVE" | openssl sha1 -binary | base64
    EXPECT_EQ(hashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"),
                       QStringLiteral("51261212457836000107580010000015031000090030")),
              QStringLiteral("zoGZXn5N2+V6JHr6/MTEYf60GF4="));
    const QStringList l = Monta(9003, 1).MDFe;
    EXPECT_TRUE(l.contains(QStringLiteral("hashCSRT_184=zoGZXn5N2+V6JHr6/MTEYf60GF4=")));
    EXPECT_TRUE(l.contains(QStringLiteral("idCSRT_183=01")));
    // The CSRT itself must not reach the document: the receiver gets just its number and the hash.
    for (const QString &linha : l) EXPECT_FALSE(linha.contains(QStringLiteral("G8063VRTND")));
}

// A missing CSRT doesn't stop the build: the document comes out without the two lines, and one red
// message says why.
TEST_F(MDFeTX2Test, FlagOnWithoutCsrtWritesNeitherCsrtLineAndLogsWhy) {
    testdb::Exec("UPDATE vorna_nfe.parametros SET csrt_resp_tecnico = NULL WHERE codigo_empresa = 1");
    const QStringList l = Monta(9001, 42).MDFe;
    for (const QString &linha : l) {
        EXPECT_FALSE(linha.startsWith(QStringLiteral("idCSRT_183"))) << linha.toStdString();
        EXPECT_FALSE(linha.startsWith(QStringLiteral("hashCSRT_184"))) << linha.toStdString();
    }
    // Must stop on another size, since the next line reads the first entry.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("R:MDFe 1501: o CSRT do responsável técnico"))) << log[0].toStdString();
}

TEST_F(MDFeTX2Test, NotesOutOfForceDropTheirFieldsAndBringTheBankLinesBack) {
    vigentes.clear();
    // The expected document is derived from the golden one, so the two can't drift apart. The
    // empty entry after the final line break goes, as the builder's list has none.
    QStringList esperado = Golden("mdfe_9001.tx2").split(QLatin1Char('\n'));
    esperado.removeLast();
    const QStringList fora = {"CATEGCOMBVEIC_RODO_213=09",       "tpValePed_rodo_212=01", "tpValePed_rodo_212=02",
                              "indAltoDesemp_214=1",             "PIX_215=financeiro@cerrado.com.br",
                              "vAdiant_216=2000.00",             "indAntecipaAdiant_217=1",
                              "tpAntecip_218=0"};
    for (const QString &l : fora) {
        SCOPED_TRACE(l.toStdString());
        // Each line must be in the golden file exactly once. If the fixture loses one, the test
        // stops here and names it, instead of going on to check less than it seems to.
        ASSERT_EQ(esperado.removeAll(l), 1);
    }
    // without the PIX key's note the account goes (no IPEF on the row)
    esperado.insert(esperado.indexOf(QStringLiteral("indPag_190=1")) + 1, QStringLiteral("codBanco_191=001"));
    // The order counts: the agency follows the bank's code, and both come straight after the
    // payment indicator.
    esperado.insert(esperado.indexOf(QStringLiteral("codBanco_191=001")) + 1, QStringLiteral("codAgencia_192=3456-7"));
    EXPECT_EQ(Monta(9001, 42).MDFe, esperado);
}

// Manifest 9002 is built with note 2022.001 in force and then without it. The contract's number
// and global value depend on it, while the contracting party's name stays in both. The second
// party has no contract lines even with the note.
TEST_F(MDFeTX2Test, ContractingPartyElectronicDocumentsAndNoteFields) {
    struct Caso {
        bool nota2022;
        QStringList contratantes;
    } casos[] = {
        {true,
         {"INCLUIRINFCONTRATANTE", "CNPJ_rodo_173=33444555000181", "xNome_210=Transportes Cerrado Ltda",
          "NroContrato_219=CT-2026-17", "vContratoGlobal_220=48500.75", "SALVARINFCONTRATANTE",
          "INCLUIRINFCONTRATANTE", "CPF_rodo_172=52998224725", "xNome_210=João Batista Prado",
          "SALVARINFCONTRATANTE"}},
        {false,
         {"INCLUIRINFCONTRATANTE", "CNPJ_rodo_173=33444555000181", "xNome_210=Transportes Cerrado Ltda",
          "SALVARINFCONTRATANTE", "INCLUIRINFCONTRATANTE", "CPF_rodo_172=52998224725",
          "xNome_210=João Batista Prado", "SALVARINFCONTRATANTE"}},
    };
    // layout 3.00 unloads electronic documents only
    const QStringList cidade = {"incluirinfMunDescarga",
                                "cMunDescarga_46=5107909",
                                "xMunDescarga_47=Sinop",
                                "incluirinfCTe",
                                "chCTe_49=51261212457836000107570010000003051700000510",
                                "salvarinfCTe",
                                "incluirinfNFe",
                                "chNFe_58=51261212457836000107550010000041031800000312",
                                "salvarinfNFe",
                                "salvarinfMunDescarga"};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nota2022 ? "2022.001 em vigor" : "2022.001 fora de vigor");
        // The two notes of 2021 are out of force in both cases, so the difference between them
        // comes from 2022.001 alone.
        vigentes = c.nota2022 ? QSet<QString>{QStringLiteral("2022.001")} : QSet<QString>{};
        const QStringList l = Monta(9002, 3).MDFe;
        const int i = l.indexOf(QStringLiteral("INCLUIRINFCONTRATANTE"));
        ASSERT_GE(i, 0);
        // Compares an unbroken run of lines from the first group on, so an extra, missing or
        // misplaced line inside it fails, which separate searches would not notice.
        EXPECT_EQ(l.mid(i, c.contratantes.size()), c.contratantes);
        const int d = l.indexOf(QStringLiteral("incluirinfMunDescarga"));
        ASSERT_GE(d, 0);
        EXPECT_EQ(l.mid(d, cidade.size()), cidade);
        // Groups with nothing to hold must be left out whole, without even their opening line.
        EXPECT_FALSE(l.contains(QStringLiteral("incluirdisp")));
        EXPECT_FALSE(l.contains(QStringLiteral("INCLUIRINFCIOT")));
    }
}

TEST_F(MDFeTX2Test, ManifestWithoutKeyStopsWithTheMessage) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET chave_acesso = NULL WHERE id_mdfe = 9003");
    try {
        Monta(9003, 1);
        // Reached only if the build raised nothing. It ends the test as failed, so the missing
        // exception can't pass unnoticed.
        FAIL() << "no error";
    } catch (const EeDoc &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    // SetUp reloaded the row, so a null here means that the build stopped before storing anything.
    EXPECT_TRUE(testdb::Scalar("SELECT arquivo_tx2 FROM vorna_fis.mdfe WHERE id_mdfe = 9003").isNull());
}

TEST_F(MDFeTX2Test, FailedStoreLeavesARedLineAndTheDocument) {
    // a trigger refusing the store stands for any failure of the update
    testdb::Exec("CREATE OR REPLACE FUNCTION vorna_fis.recusa_tx2() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$ BEGIN RAISE EXCEPTION 'gravação recusada'; END $$");
    // The trigger fires only for an update that names arquivo_tx2, so the rest of the build runs
    // as usual and the store alone fails.
    testdb::Exec("CREATE TRIGGER recusa_tx2 BEFORE UPDATE OF arquivo_tx2 ON vorna_fis.mdfe "
                 "FOR EACH ROW EXECUTE FUNCTION vorna_fis.recusa_tx2()");
    // In PostgreSQL a failed statement makes the whole transaction refuse further ones until a
    // rollback. Opening one here shows whether the builder keeps its failed store from spoiling
    // the caller's work.
    dm->Database1->StartTransaction();
    const TMDFe m = Monta(9003, 7);
    // the caller's transaction goes on
    EXPECT_TRUE(dm->Database1->InTransaction());
    // InTransaction alone would also hold for an aborted transaction; a query that succeeds shows
    // that it can still be used.
    EXPECT_NO_THROW(dm->Database1->ExecuteScalar(QStringLiteral("SELECT 1")));
    // Comes before the trigger is dropped: that needs an exclusive lock on the table, for which
    // another session would wait while this transaction is open.
    dm->Database1->Rollback();
    testdb::Exec("DROP TRIGGER recusa_tx2 ON vorna_fis.mdfe");
    EXPECT_FALSE(m.MDFe.isEmpty());
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("R:Não foi possível gravar o TX2 da MDFe de chave "
                                                 "51261212457836000107580010000015031000090030: ")));
    // The server's own reason follows the key in the message, so the log tells why the store
    // failed.
    EXPECT_TRUE(log[0].contains(QStringLiteral("gravação recusada"))) << log[0].toStdString();
}

TEST_F(MDFeTX2Test, AnAliasLeftUnquotedFailsTheComparison) {
    // The labels are the TX2 names: the server folds an unquoted one to lower case.
    auto principal = [this](const QString &sql) {
        // Runs the main query alone and writes its fields as Monta's callback does, leaving out
        // nulls and the last column. The hash is bound as null, since the builder isn't there to
        // compute it.
        data::TQuery q;
        q.SetSQLText(sql);
        q.ParamByName(QStringLiteral("ID_MDFE")).SetValue(qint64(9003));
        q.ParamByName(QStringLiteral("hashCSRT")).SetValue(QVariant());
        q.Open();
        QStringList l;
        for (int i = 0; i + 1 < q.FieldCount(); ++i)
            if (!q.Fields(i)->IsNull()) l << q.Fields(i)->FieldName() + QLatin1Char('=') + q.Fields(i)->AsString();
        return l;
    };
    testdb::Exec("UPDATE vorna_nfe.parametros SET envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 1");
    QStringList golden = Golden("mdfe_9003.tx2").split(QLatin1Char('\n'));
    // Cuts out the lines of the main query: the first three come before it, and the line closing
    // the group comes after. With that line at index 20, for example, 17 lines would be kept from
    // index 3.
    golden = golden.mid(3, golden.indexOf(QStringLiteral("salvarenviMDFe")) - 3);
    // The untouched query must match first; only then can the difference below be put down to the
    // alias.
    EXPECT_EQ(principal(TMDFeTX2::Q_TagsMDFe()), golden);
    QString quebrada = TMDFeTX2::Q_TagsMDFe();
    // If the query no longer held this alias in this form, nothing would be replaced, and the two
    // checks that follow would fail.
    quebrada.replace(QStringLiteral("AS \"cUF_5\""), QStringLiteral("AS cUF_5"));
    const QStringList l = principal(quebrada);
    EXPECT_NE(l, golden);
    // The value is still there and only the name has changed case, so the query runs without an
    // error and just a comparison of the text reveals it.
    EXPECT_TRUE(l.contains(QStringLiteral("cuf_5=51")));
}

} // namespace
