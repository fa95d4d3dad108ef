// The shared database routines in the session handed over by the host.
#include "frame/K40213_QV52704.h"
#include "frame/LeiturasDaRodada.h"
#include "frame/U_Rotinas_Banco.h"
#include "FrameFixture.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <limits>

using frametest::DataBaseFixture;
using frametest::Sql;
using frametest::Valor;

namespace {

// Runs f and gives back the text of a data::Exception, so a test can compare the message itself.
// When nothing is thrown the result is "(sem erro)", which makes a missing error show up as a
// mismatch of texts. Exceptions outside the data::Exception family pass through and fail the test.
QString Mensagem(const std::function<void()> &f) {
    try {
        f();
    } catch (const data::Exception &e) {
        return e.Message();
    }
    return "(sem erro)";
}

} // namespace

// ---------------------------------------------------------------- query text

TEST(AtivaTrechoSQL, RegionOfTheExampleRoundTrips) {
    // Switched on, the two markers are complete SQL comments and the text between them is live.
    const QString ativo =
        "/*VENCIMENTO(I)*/    AND v.data_vencimento BETWEEN :inicial AND :final /*VENCIMENTO(F)*/";
    const QString inativo =
        "/*VENCIMENTO(R)    AND v.data_vencimento BETWEEN ::inicial AND ::final VENCIMENTO(R)*/";

    data::TQuery q;
    q.SQL() = QStringList{"SELECT * FROM VORNA_FIN.TITULO_PAGAR v", "WHERE 1 = 1", ativo, "ORDER BY 1"};
    // The region is found by its name among the lines of the query; the lines before and after it
    // must come out untouched.
    AtivaTrechoSQL(&q, {"VENCIMENTO"}, false);
    EXPECT_EQ(q.SQL(),
              (QStringList{"SELECT * FROM VORNA_FIN.TITULO_PAGAR v", "WHERE 1 = 1", inativo, "ORDER BY 1"}));
    // the switched-off parameters are no parameters of the statement
    EXPECT_TRUE(data::ParseSql(q.SQLText()).names.isEmpty());

    // Switching on again halves the doubled colons, so the text must return character for
    // character and both parameters must be back.
    AtivaTrechoSQL(&q, {"VENCIMENTO"}, true);
    EXPECT_EQ(q.SQL().at(2), ativo);
    EXPECT_EQ(data::ParseSql(q.SQLText()).names, (QStringList{"inicial", "final"}));
}

TEST(AtivaTrechoSQL, SwitchesEveryRegionOfTheNameAndLeavesOthers) {
    // Region A appears twice with a live region B between them. The cast in w::date tests the
    // colon handling: a doubled colon already in the text must survive the round trip.
    const QString texto =
        "/*A(I)*/ x = :p /*A(F)*/ and /*B(I)*/ y = :q /*B(F)*/ and /*A(I)*/ z = w::date /*A(F)*/";
    // Both regions A are switched off and B stays live. The colons double one by one, so :p
    // becomes ::p and w::date becomes w::::date, which halves back to exactly two.
    const QString desligado = AtivaTrechoTexto(texto, {"A"}, false);
    EXPECT_EQ(desligado,
              "/*A(R) x = ::p A(R)*/ and /*B(I)*/ y = :q /*B(F)*/ and /*A(R) z = w::::date A(R)*/");
    EXPECT_EQ(AtivaTrechoTexto(desligado, {"A"}, true), texto);
    // already in the wanted form: nothing changes
    EXPECT_EQ(AtivaTrechoTexto(texto, {"A", "B"}, true), texto);
    // Switching off a region that is already off must not double its colons again, or ::p would
    // grow to ::::p and no longer switch back to :p.
    EXPECT_EQ(AtivaTrechoTexto(desligado, {"A"}, false), desligado);
    // several names in one call
    EXPECT_EQ(AtivaTrechoTexto(AtivaTrechoTexto(texto, {"A", "B"}, false), {"B", "A"}, true), texto);
}

TEST(TrocaTextoSQL, ReplacesInEveryLineWithoutRescanning) {
    data::TQuery q;
    q.SQL() = QStringList{"SELECT :X FROM T", "WHERE A = :X AND b = :x"};
    // The new text contains the old one, so a replacement that scanned its own output would find
    // :X again and keep growing. The search also minds case: :x in the second line stays.
    TrocaTextoSQL(&q, ":X", ":X:X");
    EXPECT_EQ(q.SQL(), (QStringList{"SELECT :X:X FROM T", "WHERE A = :X:X AND b = :x"}));
    TrocaTextoSQL(&q, "", "nada");
    EXPECT_EQ(q.SQL().at(0), "SELECT :X:X FROM T");
}

// ---------------------------------------------------------------- lookups

TEST_F(DataBaseFixture, BuscaCampoFindsByKeyAndAddsTheCondition) {
    // Rows are prepared through testdb, whose connection is separate from host. They must be
    // committed before the routines under test, which run in the host's session, can see them.
    testdb::Exec("DELETE FROM vorna_fis.empresa");
    testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES "
                 "(1, 'Frigorífico Um', 'Abate'), (2, 'Frigorífico Dois', NULL)");
    // The key arrives as a double and still finds the integer key 2; the next check passes the key
    // as text and uses a table alias in all three names.
    EXPECT_EQ(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 2.0).toString(),
              "Frigorífico Dois");
    EXPECT_EQ(BuscaCampo("VORNA_FIS.EMPRESA E", "E.RAZAO_SOCIAL", "E.CODIGO_EMPRESA", "", "1").toString(),
              "Frigorífico Um");
    // An unknown key and a null key both give an invalid QVariant instead of an error.
    EXPECT_FALSE(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 9.0).isValid());
    EXPECT_FALSE(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", QVariant()).isValid());
    // the condition narrows the row in parentheses after AND
    EXPECT_FALSE(BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                            "RAMO_ATIVIDADE IS NOT NULL OR 1 = 0", 2.0)
                     .isValid());
    // Row 1 meets the extra condition, so the same kind of call that found nothing above now finds
    // its value.
    EXPECT_TRUE(
        BuscaCampo("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "RAMO_ATIVIDADE = 'Abate'", 1.0)
            .isValid());
    // a null column of a found row is null too
    EXPECT_FALSE(BuscaCampo("VORNA_FIS.EMPRESA", "RAMO_ATIVIDADE", "CODIGO_EMPRESA", "", 2.0).isValid());
}

// The name column holds text, so a lookup succeeds just when the key is turned into exactly the
// text stored there. A double of 12.0 must become "12" and not "12.0", and a date must take the
// ISO form whatever the session's date style.
TEST_F(DataBaseFixture, BuscaCampoBindsTheKeyAsItsText) {
    testdb::Exec("DELETE FROM vorna.parameters");
    const struct {
        QVariant chave;
        const char *texto;
    } casos[] = {
        {QVariant(12.0), "12"},
        {QVariant(2.5), "2.5"},
        {QVariant(-7.0), "-7"},
        {QVariant(1e20), "1e+20"}, // beyond the whole numbers a double keeps exactly
        {QVariant(QDate(2025, 3, 7)), "2025-03-07"},
        {QVariant(QString("ABC")), "ABC"},
    };
    // The same text is stored as name and as value, so the value read back also tells which row
    // was matched.
    for (const auto &c : casos)
        testdb::Exec("INSERT INTO vorna.parameters (name, value) VALUES ($1, $1)", {QString(c.texto)});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(BuscaCampo("VORNA.PARAMETERS", "VALUE", "NAME", "", c.chave).toString(), c.texto);
    }
    // Empties the table again so that these names don't remain for tests that read
    // vorna.parameters.
    testdb::Exec("DELETE FROM vorna.parameters");
}

// SQL can't bind a table or column name as a parameter, so these arguments become part of the
// statement's text. The lookups therefore refuse whatever doesn't have the form of a name, with an
// exception instead of an empty result.
TEST_F(DataBaseFixture, LookupsTakeOnlyNamesForTablesAndColumns) {
    const struct {
        // The rows spoil one argument at a time, in the order table, columns and key, while the
        // other two stay good. A refusal can then be put down to that one argument.
        const char *tabela, *campos, *chave;
    } ruins[] = {
        {"VORNA_FIS.EMPRESA; DELETE FROM VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
        {"VORNA_FIS.EMPRESA", "RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA --", "CODIGO_EMPRESA"},
        {"VORNA_FIS.EMPRESA", "(SELECT 1)", "CODIGO_EMPRESA"},
        {"VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "1 = 1 OR CODIGO_EMPRESA"},
        {"", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
    };
    for (const auto &r : ruins) {
        SCOPED_TRACE(std::string(r.tabela) + " | " + r.campos + " | " + r.chave);
        EXPECT_THROW(BuscaCampo(r.tabela, r.campos, r.chave, "", 1.0), data::Exception);
    }
    // The column name given to LeConfiguracao has to pass the same kind of check as those given to
    // BuscaCampo.
    EXPECT_THROW(LeConfiguracao("ativa_log_auditoria FROM VORNA.CONFIG_VORNA; --"), data::Exception);
    // The check must still let through what real calls use: lists with commas, names qualified by
    // an alias, and AS with a new name.
    EXPECT_TRUE(ListaDeCamposValida("RAZAO_SOCIAL, E.CNPJ AS DOCUMENTO, NOME"));
}

TEST_F(DataBaseFixture, BuscaRegistroGivesEveryColumnAsText) {
    testdb::Exec("DELETE FROM vorna_fis.empresa");
    testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (3, "
                 "'Três', NULL)");
    // The row comes back as a set of named parameters, one for each column asked for. The result
    // tests false when no row has the key.
    auto reg = BuscaRegistro("VORNA_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE",
                             "CODIGO_EMPRESA", "", 3.0);
    ASSERT_TRUE(reg);
    // The number 3 is read as text, and the parameter is found although its name is given in lower
    // case here and in upper case in the column list.
    EXPECT_EQ(reg->ParamByName("codigo_empresa").AsString(), "3");
    EXPECT_EQ(reg->ParamByName("RAZAO_SOCIAL").AsString(), "Três");
    EXPECT_EQ(reg->ParamByName("RAMO_ATIVIDADE").AsString(), "");
    // A null column keeps the text type, so a caller can treat the columns alike without looking
    // at the table's own types.
    EXPECT_EQ(reg->ParamByName("RAMO_ATIVIDADE").DataType, data::TFieldType::ftString);
    // A star is accepted as the column list; this call gives nothing because no row has key 4, not
    // because the star is refused.
    EXPECT_FALSE(BuscaRegistro("VORNA_FIS.EMPRESA", "*", "CODIGO_EMPRESA", "", 4.0));
}

TEST_F(DataBaseFixture, LeConfiguracaoReadsTheSettingsRow) {
    // The settings table is expected to hold its row already: an UPDATE on an empty table would
    // change nothing and the next line would fail.
    testdb::Exec("UPDATE vorna.config_vorna SET ativa_log_auditoria = 0");
    EXPECT_EQ(LeConfiguracao("ATIVA_LOG_AUDITORIA").toInt(), 0);
    // This name has the right form, so it gets past the name check and the failure comes from the
    // database, hence the more specific EDatabaseError.
    EXPECT_THROW(LeConfiguracao("COLUNA_QUE_NAO_EXISTE"), data::EDatabaseError);
    // Without a settings row the reading is an invalid QVariant and not an error, so callers have
    // to be ready for that case.
    testdb::Exec("DELETE FROM vorna.config_vorna");
    EXPECT_FALSE(LeConfiguracao("ativa_log_auditoria").isValid());
    // Puts the settings row back. Other tests change it with UPDATE, which would silently do
    // nothing on an empty table.
    testdb::Exec("INSERT INTO vorna.config_vorna (ativa_log_auditoria) VALUES (1)");
}

TEST_F(DataBaseFixture, ProximoSequencialTrimsTheNameAndNamesItInTheError) {
    // The spaces around the name are trimmed before use: both spellings draw from the same
    // sequence, so the second number is exactly one higher.
    const double a = ProximoSequencial("  VORNA.SQ_PREFERENCIA_USUARIO ");
    EXPECT_EQ(ProximoSequencial("VORNA.SQ_PREFERENCIA_USUARIO"), a + 1);
    EXPECT_EQ(Mensagem([] { ProximoSequencial("  VORNA.SQ_NAO_EXISTE  "); }),
              "Sequence VORNA.SQ_NAO_EXISTE não existe!");
    // Quotes and semicolons in the name are treated as part of the name. No sequence is called
    // that, so the answer is the same message as for an ordinary unknown name.
    EXPECT_EQ(Mensagem([] { ProximoSequencial(" X'); DROP TABLE VORNA.LOG_VORNA; -- "); }),
              "Sequence X'); DROP TABLE VORNA.LOG_VORNA; -- não existe!");
    // a failure inside the caller's transaction leaves it usable
    dm->Database1->StartTransaction();
    // In PostgreSQL a failed statement makes the whole transaction refuse further work until a
    // rollback. This insert is the caller's open work that the failing call below must not
    // endanger.
    Sql(host, "INSERT INTO vorna.log_vorna (usuario, form) VALUES ('T', 'SEQ')");
    EXPECT_THROW(ProximoSequencial("VORNA.SQ_NAO_EXISTE"), data::Exception);
    // Succeeds just if the failure above was undone on its own, leaving the surrounding
    // transaction in working order.
    EXPECT_GT(ProximoSequencial("VORNA.SQ_PREFERENCIA_USUARIO"), a + 1);
    dm->Database1->Commit();
    // Counted over the separate testdb connection after the commit, this proves that the insert
    // made before the failure was kept.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.log_vorna WHERE form = 'SEQ'").toInt(), 1);
}

TEST_F(DataBaseFixture, SessionUserCompanyAndInstallation) {
    EXPECT_EQ(UsuarioBanco(), "OPERADOR");
    // The user's code is the oid of the login role in PostgreSQL, not a number kept in a table of
    // the application.
    EXPECT_EQ(CodigoUsuarioBanco(),
              Valor(host, "SELECT oid FROM pg_roles WHERE rolname = 'operador'").toInt());
    // The current company is state of the database session, set through pkg_vorna; EmpresaAtual
    // reads it back from there.
    Sql(host, "SELECT pkg_vorna.set_empresa(3)");
    EXPECT_EQ(EmpresaAtual(), QVariant(3));
    testdb::Exec("DELETE FROM vorna.parameters");
    // The installation's name comes from the name column of vorna.parameters and is given in upper
    // case. With these two rows it must be serraazul.
    testdb::Exec("INSERT INTO vorna.parameters (name) VALUES ('serraazul'), ('zeta')");
    EXPECT_EQ(NomeInstalacao(), "SERRAAZUL");
    EXPECT_TRUE(UsuarioPossuiRole("VORNA_USER"));
    EXPECT_TRUE(UsuarioPossuiRole("vorna_user"));
    EXPECT_FALSE(UsuarioPossuiRole("VORNA"));
    // The role name is compared whole and without regard to case. A percent sign is no wildcard,
    // so this doesn't match VORNA_USER.
    EXPECT_FALSE(UsuarioPossuiRole("VORNA_US%"));
}

TEST_F(DataBaseFixture, DataServidorIsTheServersClock) {
    // The server's clock and the local one are read at different moments, so the checks allow two
    // seconds on either side.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    Sql(host, QString("SET TimeZone = '%1'").arg(QString::fromUtf8(QTimeZone::systemTimeZoneId())));
    const QDateTime agora = DataServidor();
    EXPECT_GE(agora, antes);
    EXPECT_LE(agora, QDateTime::currentDateTime().addSecs(2));
    // The setting vorna.desvio_relogio shifts the clock that DataServidor reports. With -5 hours
    // the server is behind, so counting from it to the local time gives about 18000 seconds.
    Sql(host, "SET vorna.desvio_relogio = '-5 hours'");
    EXPECT_NEAR(DataServidor().secsTo(QDateTime::currentDateTime()), 5 * 3600, 3);
}

// The host's session in another zone: the clock is the same instant, and the
// three-hour check judges by the real difference.
TEST_F(DataBaseFixture, DataServidorIsAnInstantWhateverTheSessionZone) {
    // The zones lie on both sides of UTC. Reading the session's wall time as local time would be
    // off by whole hours in at least two of them.
    for (const char *zona : {"Asia/Tokyo", "America/Sao_Paulo", "Pacific/Honolulu"}) {
        SCOPED_TRACE(zona);
        Sql(host, QString("SET TimeZone = '%1'").arg(zona));
        // This style makes PostgreSQL write dates as day/month/year text, so the reading must not
        // depend on the session's date format.
        Sql(host, "SET DateStyle = 'SQL, DMY'");
        const QDateTime agora = DataServidor();
        EXPECT_LE(std::abs(agora.secsTo(QDateTime::currentDateTime())), 2);
        // The result also keeps the offset of the session's zone, 9 * 3600 = 32400 seconds for
        // Tokyo, while still naming the same instant.
        EXPECT_EQ(agora.offsetFromUtc(), QTimeZone(zona).offsetFromUtc(QDateTime::currentDateTime()));
        // The compatibility check has to work on instants: a comparison of the wall times would
        // see hours of difference between zones.
        EXPECT_TRUE(frame::RelogiosCompativeis(agora, QDateTime::currentDateTime()));
    }
    Sql(host, "SET DateStyle = 'ISO, MDY'");
}

TEST_F(DataBaseFixture, NomeEmpresa) {
    testdb::Exec("DELETE FROM vorna_fis.empresa");
    testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES "
                 "(1, 'Frigorífico Serra Azul Ltda', 'Abate de bovinos')");
    // Zero and negative codes stand for all companies and give a fixed text without needing a row.
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    // The upper case must cover accented letters too: í becomes Í. The line of business below is
    // returned as stored.
    EXPECT_EQ(NomeEmpresa(1), "FRIGORÍFICO SERRA AZUL LTDA");
    EXPECT_EQ(NomeEmpresa(99), "");
    EXPECT_EQ(RamoAtividadeEmpresa(1), "Abate de bovinos");
    EXPECT_EQ(RamoAtividadeEmpresa(99), "");
}

TEST_F(DataBaseFixture, LogotipoDaEmpresaAtual) {
    testdb::Exec("DELETE FROM vorna_fis.empresa");
    // A tiny picture is built in memory, with unequal sides so that the size check would notice
    // width and height exchanged.
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // The PNG travels as text in PostgreSQL's hex form for bytea, "\x" followed by two digits for
    // each byte. Company 2 has no logo, and company 3 has two bytes that form no picture.
    testdb::Exec(
        "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES (1, 'Um', $1::bytea), "
        "(2, 'Dois', NULL), (3, 'Três', '\\x00ff'::bytea)",
        {QString("\\x") + QString::fromLatin1(png.toHex())});
    Sql(host, "SELECT pkg_vorna.set_empresa(1)");
    // The routine takes no company; it reads the logo of the one set in the session, which is why
    // set_empresa comes before each call.
    auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), QSize(4, 3));
    Sql(host, "SELECT pkg_vorna.set_empresa(2)");
    EXPECT_FALSE(LogotipoEmpresa());
    Sql(host, "SELECT pkg_vorna.set_empresa(3)");
    // Data that can't be decoded as an image counts as no logo, the same as null, so callers need
    // not expect an exception.
    EXPECT_FALSE(LogotipoEmpresa());
}

TEST_F(DataBaseFixture, TraduzMensagem) {
    // The code in front is cut off and the message's own text reaches the user.
    EXPECT_EQ(TraduzMensagem("ORA-20001: Título já baixado"), "Título já baixado");
    EXPECT_EQ(TraduzMensagem("duplicate key value violates unique constraint \"pk_x\""),
              "Registro já cadastrado: já existe um registro com esta chave.");
    // A message that fits no known pattern comes back unchanged, so its information isn't lost.
    EXPECT_EQ(TraduzMensagem("algo que o banco não conhece"), "algo que o banco não conhece");
    // a column's own check names the column; a check of the table does not
    EXPECT_EQ(TraduzMensagem("new row for relation \"cep\" violates check constraint \"cep_cep_check\""),
              "Valor não permitido para o campo CEP.");
    // PostgreSQL names a column's check table_column_check. Both table and column contain
    // underscores here, so the column can be told apart just by removing the relation's name in
    // front: titulo_pagar_codigo_banco_check leaves codigo_banco.
    EXPECT_EQ(TraduzMensagem("new row for relation \"titulo_pagar\" violates check constraint "
                             "\"titulo_pagar_codigo_banco_check\""),
              "Valor não permitido para o campo CODIGO_BANCO.");
    // This name starts with the table but lacks the _check ending, so no column is claimed and the
    // general text is used.
    EXPECT_EQ(TraduzMensagem("new row for relation \"cep\" violates check constraint \"cep_teste\""),
              "Valor não permitido para este campo.");
}

TEST_F(DataBaseFixture, RecursoAPIConfigurado) {
    // The first API has an address and the second has none, while both have a resource. That
    // separates a missing address from a missing resource in the checks below.
    testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url) VALUES "
                 "(1, 'Monitoramento Trafegus', 'https://api.exemplo.com.br'), (2, 'Registro Boleto', NULL)");
    testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_api, nome_recurso) VALUES "
                 "(1, 'Viagem'), (2, 'Boleto')");
    // Part of the API's name is enough, and neither name minds case: "trafegus" finds
    // "Monitoramento Trafegus".
    EXPECT_TRUE(RecursoAPIConfigurado("trafegus", "VIAGEM"));
    EXPECT_FALSE(RecursoAPIConfigurado("trafegus", "Rota"));
    EXPECT_FALSE(RecursoAPIConfigurado("boleto", "Boleto")); // no URL
    // The percent sign is searched for as a character. As a wildcard it would match the first API
    // and wrongly give true.
    EXPECT_FALSE(RecursoAPIConfigurado("%", "Viagem"));
}

// ---------------------------------------------------------------- key lists

TEST_F(DataBaseFixture, InsereClausulaInPlacesTheValueByItsKind) {
    LimpaClausulaIn(7);
    // The column is chosen by the type of the QVariant, not by its value. That is why uint and
    // ushort are refused with a 5 that would fit, while qlonglong with the same 5 is accepted.
    const struct {
        QVariant valor;
        const char *coluna; // nullptr: refused
    } casos[] = {
        {QVariant(int(42)), "numero"},
        {QVariant(short(-3)), "numero"},
        {QVariant::fromValue<uchar>(200), "numero"},
        {QVariant(2.5), "numero"},
        {QVariant(float(1.25f)), "numero"},
        {QVariant(qlonglong(5)), "numero"},
        {QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10))), "data"},
        {QVariant(QDate(2024, 3, 1)), "data"},
        {QVariant(QString("ABC-1")), "caracter"},
        {QVariant(), nullptr},
        {QVariant(true), nullptr},
        {QVariant(uint(5)), nullptr},
        {QVariant::fromValue<ushort>(5), nullptr},
    };
    // Counts the accepted cases, nine in this table, so that the final total also catches rows
    // written by a refused value.
    int esperadas = 0;
    for (const auto &c : casos) {
        // An invalid QVariant has no type name, and a null pointer must not go into the trace
        // text.
        SCOPED_TRACE(c.valor.metaType().name() ? c.valor.metaType().name() : "null");
        if (!c.coluna) {
            EXPECT_EQ(Mensagem([&] { InsereClausulaIn(7, c.valor); }), "Tipo de dado inválido!");
            continue;
        }
        // count over a column skips nulls, so this number rises just when the value landed in that
        // very column.
        const QString conta =
            QString("SELECT count(%1) FROM vorna.clausula_in WHERE chave = 7").arg(c.coluna);
        const int antes = Valor(host, conta).toInt();
        InsereClausulaIn(7, c.valor);
        ++esperadas;
        EXPECT_EQ(Valor(host, conta).toInt(), antes + 1);
    }
    EXPECT_EQ(Valor(host, "SELECT count(*) FROM vorna.clausula_in WHERE chave = 7").toInt(), esperadas);
    // Looks for rows with no value or with more than one of the three columns filled; there must
    // be none.
    EXPECT_EQ(Valor(host, "SELECT count(*) FROM vorna.clausula_in WHERE chave = 7 AND "
                          "num_nonnulls(numero, data, caracter) <> 1")
                  .toInt(),
              0);
    // The small types keep their values, including the negative short, the 200 in an unsigned byte
    // and the fraction of the float.
    EXPECT_EQ(Valor(host, "SELECT string_agg(numero::text, ' ' ORDER BY numero) FROM vorna.clausula_in "
                          "WHERE chave = 7"),
              "-3 1.25 2.5 5 42 200");
    // A plain date is stored as midnight of that day, next to the date with its time kept to the
    // second.
    EXPECT_EQ(
        Valor(host,
              "SELECT string_agg(data::text, ' ' ORDER BY data) FROM vorna.clausula_in WHERE chave = 7"),
        "2024-02-29 13:45:10 2024-03-01 00:00:00");
}

TEST_F(DataBaseFixture, InsereClausulaInKeepsEvery64BitKeyExactly) {
    LimpaClausulaIn(5);
    // Going through a double would round this key to 9007199254740992, which is the key of a
    // different record.
    const qint64 grande = 9007199254740993; // 2^53 + 1: no double holds it
    InsereClausulaIn(5, grande);
    // The largest unsigned 64-bit value doesn't fit PostgreSQL's bigint, so neither the binding
    // nor the column may narrow the number to that type.
    InsereClausulaIn(5, QVariant::fromValue<qulonglong>(18446744073709551615ULL));
    InsereClausulaIn(5, std::numeric_limits<qint64>::min());
    InsereClausulaIn(5, 12);
    // A text made of digits remains a text: it goes to caracter and doesn't add a second number to
    // the list.
    InsereClausulaIn(5, QString("9007199254740993"));
    EXPECT_EQ(Valor(host, "SELECT string_agg(numero::text, ' ' ORDER BY numero) FROM vorna.clausula_in "
                          "WHERE chave = 5"),
              "-9223372036854775808 12 9007199254740993 18446744073709551615");
    EXPECT_EQ(Valor(host, "SELECT string_agg(caracter, ' ') FROM vorna.clausula_in WHERE chave = 5"),
              "9007199254740993");
    // the list names that record and not its neighbour
    EXPECT_EQ(Valor(host, "SELECT string_agg(k::text, ' ' ORDER BY k) FROM (VALUES (9007199254740992::bigint), "
                          "(9007199254740993::bigint), (9007199254740994::bigint)) AS t (k) "
                          "WHERE k IN (SELECT numero FROM vorna.clausula_in WHERE chave = 5)"),
              "9007199254740993");
    // and the session reads it back as the same key
    data::TQuery q;
    // The limits leave one row: 12 is excluded by the first, and the value near 1.8e19 lies above
    // 1e19.
    q.SetSQLText("SELECT numero FROM vorna.clausula_in WHERE chave = 5 AND numero > 12 AND numero < 1e19");
    q.Open();
    EXPECT_EQ(q.FieldByName("NUMERO").AsLargeInt(), grande);
}

// A key list set whole in one statement: what it held before goes, the
// other lists stay, every 64-bit key is kept exactly, and an empty set
// empties it.
TEST_F(DataBaseFixture, DefineClausulaInReplacesTheListWhole) {
    LimpaClausulaIn(3);
    LimpaClausulaIn(4);
    // List 3 starts with a number and a text, because replacing it must clear both kinds of value.
    // List 4 is there to show that other lists are left alone.
    InsereClausulaIn(3, 1);
    InsereClausulaIn(3, QString("texto"));
    InsereClausulaIn(4, 40);
    DefineClausulaIn(3, {9007199254740993, 7, std::numeric_limits<qint64>::min()});
    EXPECT_EQ(Valor(host, "SELECT string_agg(numero::text, ' ' ORDER BY numero) FROM vorna.clausula_in WHERE chave = 3"),
              "-9223372036854775808 7 9007199254740993");
    // Counts the rows whatever column they use; a leftover text row would not appear in the
    // numbers joined above.
    EXPECT_EQ(Valor(host, "SELECT count(*) FROM vorna.clausula_in WHERE chave = 3"), "3");
    EXPECT_EQ(Valor(host, "SELECT string_agg(numero::text, ' ') FROM vorna.clausula_in WHERE chave = 4"), "40");
    DefineClausulaIn(3, {});
    EXPECT_EQ(Valor(host, "SELECT count(*) FROM vorna.clausula_in WHERE chave = 3"), "0");
    // The braces and commas are PostgreSQL's text form of an array, so a whole list can travel as
    // one value. An empty list is still a valid array, not a null.
    EXPECT_EQ(VetorChaves({}), "{}");
    EXPECT_EQ(VetorChaves({-1, 9007199254740993}), "{-1,9007199254740993}");
}

TEST_F(DataBaseFixture, KeyListsBelongToTheirKeyAndTheirSession) {
    LimpaClausulaIn(1);
    LimpaClausulaIn(2);
    InsereClausulaIn(1, 10.0);
    InsereClausulaIn(1, 11.0);
    InsereClausulaIn(2, 20.0);
    // Clears list 1 alone. The check below reads the table without a condition, so it would also
    // show leftovers of that list or a loss in list 2.
    LimpaClausulaIn(1);
    EXPECT_EQ(Valor(host, "SELECT string_agg(chave || ':' || numero, ',') FROM vorna.clausula_in"), "2:20");
    // another session (another user of the same server) has lists of its own
    PGconn *outra = testdb::Connect("operador");
    EXPECT_EQ(Valor(outra, "SELECT count(*) FROM vorna.clausula_in"), "0");
    // Uses the same key 2 on purpose: if the sessions shared the table's rows, the last check
    // would show 2:99 as well.
    Sql(outra, "INSERT INTO vorna.clausula_in (chave, numero) VALUES (2, 99)");
    PQfinish(outra);
    EXPECT_EQ(Valor(host, "SELECT string_agg(chave || ':' || numero, ',') FROM vorna.clausula_in"), "2:20");
}

// ---------------------------------------------------------------- audit

TEST_F(DataBaseFixture, AuditLogIsWrittenOnlyUnderItsConditions) {
    // The audit row needs three things together: the setting at 0, EntryGridCriado true, and a
    // user other than vorna. A setting of 1 or null writes nothing; the last two cases keep the 0
    // and break one of the other conditions.
    const struct {
        const char *ativa; // SQL value of ativa_log_auditoria
        bool gridCriado;
        const char *usuario;
        bool grava;
    } casos[] = {
        {"0", true, "operador", true},   {"1", true, "operador", false}, {"NULL", true, "operador", false},
        {"0", false, "operador", false}, {"0", true, "vorna", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.ativa) + " " + (c.gridCriado ? "grid" : "sem grid") + " " + c.usuario);
        testdb::Exec("DELETE FROM vorna.log_vorna");
        testdb::Exec(QString("UPDATE vorna.config_vorna SET ativa_log_auditoria = %1").arg(c.ativa));
        // Takes a session under the case's own user, because the routine finds out who is working
        // from the connection.
        PGconn *sessao = testdb::Connect(c.usuario);
        dm->Database1->SetHandle(sessao);
        EntryGridCriado = c.gridCriado;
        RegistraLogAuditoria("Título 123 excluído", "EXCLUSAO", "TF_Titulo_Pagar");
        // Hands the host's session back before this one is closed, so that Database1 doesn't keep
        // a handle to a finished connection.
        dm->Database1->SetHandle(host);
        PQfinish(sessao);
        const auto linhas =
            testdb::Rows("SELECT usuario, form, action, observacao, data IS NOT NULL FROM vorna.log_vorna");
        if (c.grava) {
            ASSERT_EQ(linhas.size(), 1);
            // Checks the order of the arguments as well: the observation comes first in the call,
            // then the action and the screen. The user is stored in upper case.
            EXPECT_EQ(linhas[0],
                      (QVariantList{"OPERADOR", "TF_Titulo_Pagar", "EXCLUSAO", "Título 123 excluído", "t"}));
        } else {
            EXPECT_TRUE(linhas.isEmpty());
        }
    }
    // an empty settings table writes nothing
    testdb::Exec("DELETE FROM vorna.config_vorna");
    // With no settings row the setting reads as invalid, not as 0, so nothing is written even
    // though the grid flag is set.
    EntryGridCriado = true;
    RegistraLogAuditoria("x", "y", "z");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.log_vorna").toInt(), 0);
    testdb::Exec("INSERT INTO vorna.config_vorna (ativa_log_auditoria) VALUES (1)");
    // EntryGridCriado lives outside the test, so it is set back for the tests that follow.
    EntryGridCriado = false;
}

TEST_F(DataBaseFixture, AuditRowNeverCommitsNorSpoilsTheCallersWork) {
    testdb::Exec("DELETE FROM vorna.log_vorna");
    testdb::Exec("UPDATE vorna.config_vorna SET ativa_log_auditoria = 0");
    EntryGridCriado = true;

    // the caller's open work is not committed by the audit row
    dm->Database1->StartTransaction();
    // Stands for work the caller has not finished. A commit inside the audit routine would make
    // this row permanent before the rollback.
    Sql(host, "INSERT INTO vorna.log_vorna (usuario, form) VALUES ('CHAMADOR', 'X')");
    RegistraLogAuditoria("obs", "ACAO", "TF_A");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.log_vorna").toInt(), 0); // nothing visible outside
    dm->Database1->Rollback();
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.log_vorna WHERE usuario = 'CHAMADOR'").toInt(), 0);

    // a failing audit insert is silent and the caller's transaction goes on
    dm->Database1->StartTransaction();
    Sql(host, "INSERT INTO vorna.log_vorna (usuario, form) VALUES ('CHAMADOR', 'X')");
    // PostgreSQL reports an error for a text longer than the column. The routine has to hide that
    // error and also undo it, or the caller's transaction could not continue.
    EXPECT_NO_THROW(RegistraLogAuditoria(QString(5000, 'x'), "ACAO", "TF_A")); // longer than the column
    dm->Database1->Commit();
    // The one row is the caller's own: the failed audit insert left nothing, and the rows of the
    // first part went with the rollback.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.log_vorna").toInt(), 1);

    // outside a transaction the row commits by itself
    RegistraLogAuditoria("obs", "ACAO", "TF_B");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.log_vorna WHERE form = 'TF_B'").toInt(), 1);

    // Restores the setting and the flag, both of which would otherwise let later tests write audit
    // rows.
    testdb::Exec("UPDATE vorna.config_vorna SET ativa_log_auditoria = 1");
    EntryGridCriado = false;
}

// ---------------------------------------------------------------- business checks

TEST_F(DataBaseFixture, ChecksOfCategoryEntityAndLayout) {
    testdb::Exec(
        "INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa) VALUES "
        "(1, 'Ativa', 1), (2, 'Desativada', 0)");
    testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa)"
                 " VALUES (5, 5, 'E', '5', 0), (6, 6, 'F', '6', 1)");
    testdb::Exec("INSERT INTO vorna_ven.layout_exp (id_layout_exp, ativo) VALUES (1, 1)");
    // Records the message boxes shown while it exists, so that their texts and kinds can be
    // checked without anyone answering them.
    ui::ScriptedDialogs dlg;
    EXPECT_TRUE(CategoriaPedidoAtiva(1));
    // Category 0 passes although no such row exists, and without a message.
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    EXPECT_TRUE(dlg.Messages().empty());
    // A disabled category and an unknown one both give false; they differ in the message shown and
    // in its kind, error against warning.
    EXPECT_FALSE(CategoriaPedidoAtiva(2));
    EXPECT_FALSE(CategoriaPedidoAtiva(3));
    ASSERT_EQ(dlg.Messages().size(), 2u);
    EXPECT_EQ(dlg.Messages()[0].text, "Atenção! Esta categoria está desativada!");
    EXPECT_EQ(dlg.Messages()[0].caption, "Atenção");
    EXPECT_EQ(dlg.Messages()[0].type, ui::mtError);
    EXPECT_EQ(dlg.Messages()[1].text, "Categoria não cadastrada!");
    EXPECT_EQ(dlg.Messages()[1].type, ui::mtWarning);

    EXPECT_EQ(EntidadeAtiva(5), 0);
    EXPECT_EQ(EntidadeAtiva(6), 1);
    // An entity that doesn't exist gives 0, the same as an inactive one, and no message is shown.
    // The layout check behaves alike for an unknown layout.
    EXPECT_EQ(EntidadeAtiva(7), 0);
    EXPECT_EQ(LayoutExportacaoAtivo(1), 1);
    EXPECT_EQ(LayoutExportacaoAtivo(2), 0);
    EXPECT_TRUE(PermiteImprimir());
}

TEST_F(DataBaseFixture, BoletoHomologado) {
    testdb::Exec("INSERT INTO vorna_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente) "
                 "VALUES (12, 300)");
    ui::ScriptedDialogs dlg;
    EXPECT_TRUE(BoletoHomologado("1234-5", true, 300, 12));
    // The second argument decides whether a refusal shows a message. With false the routine just
    // answers, so the list of messages stays empty.
    EXPECT_FALSE(BoletoHomologado("1234-5", false, 300, 13));
    EXPECT_TRUE(dlg.Messages().empty());
    EXPECT_FALSE(BoletoHomologado("1234-5", true, 301, 12));
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().caption, ".:: Advertência ::.");
    EXPECT_EQ(dlg.Last().type, ui::mtWarning);
    // The charge kind is written with five digits, so 12 appears as 00012 in the text.
    EXPECT_EQ(
        dlg.Last().text.toStdString(),
        "ATENÇÃO: Não está homologada a impressão de boleto para a conta 1234-5, espécie de cobrança 00012 "
        "e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!");
}

// A run over many titles reads the settings, the user, the clock and an
// account's certification once; the end of its outermost scope forgets them.
TEST_F(DataBaseFixture, ARunReadsItsSettingsUserAndClockOnce) {
    testdb::Exec("UPDATE vorna.config_vorna SET ativa_log_auditoria = 0");
    testdb::Exec("INSERT INTO vorna_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente) "
                 "VALUES (12, 300)");
    {
        // From here on, readings made through the routines are kept until the outermost of these
        // objects is destroyed.
        LeiturasDaRodada rodada;
        EXPECT_TRUE(LeiturasDaRodada::Ativa());
        EXPECT_EQ(LeConfiguracao("ativa_log_auditoria").toInt(), 0);
        EXPECT_EQ(UsuarioBanco(), "OPERADOR");
        EXPECT_TRUE(BoletoHomologado("1234-5", false, 300, 12));
        const QDateTime primeira = DataServidor();
        // The setting, the certification and the clock are changed behind the run's back. The same
        // questions must still get the first answers, which proves that they come from memory.
        testdb::Exec("UPDATE vorna.config_vorna SET ativa_log_auditoria = 1");
        testdb::Exec("DELETE FROM vorna_fin.homologacao_boleto WHERE sequencial_conta_corrente = 300");
        Sql(host, "SET vorna.desvio_relogio = '-5 hours'");
        {
            LeiturasDaRodada interna; // joins the run: its end forgets nothing
        }
        // Asked in upper case after a first reading in lower case, so the remembered setting is
        // found without regard to case.
        EXPECT_EQ(LeConfiguracao("ATIVA_LOG_AUDITORIA").toInt(), 0);
        EXPECT_TRUE(BoletoHomologado("1234-5", false, 300, 12));
        // the clock read once goes on with the time passed
        const QDateTime segunda = DataServidor();
        // Had the clock been read again, the shift of -5 hours would put the second time before
        // the first.
        EXPECT_GE(segunda, primeira);
        EXPECT_LE(primeira.msecsTo(segunda), 2000);
        // a reading that fails keeps nothing
        int leituras = 0;
        // The reader counts its calls: this one raises leituras to 1 and then throws, and no value
        // may be kept under the key.
        EXPECT_THROW(LembraNaRodada("chave", [&]() -> QVariant {
                         ++leituras;
                         throw data::Exception("falhou");
                     }),
                     data::Exception);
        // As nothing was kept, the reader runs again and gives 2. The next line must also give 2,
        // now from memory; another call of the reader would give 3.
        EXPECT_EQ(LembraNaRodada("chave", [&] { return QVariant(++leituras); }).toInt(), 2);
        EXPECT_EQ(LembraNaRodada("chave", [&] { return QVariant(++leituras); }).toInt(), 2);
    }
    // With the outer scope gone, the checks below see the values changed during the run.
    EXPECT_FALSE(LeiturasDaRodada::Ativa());
    EXPECT_EQ(LeConfiguracao("ativa_log_auditoria").toInt(), 1);
    EXPECT_FALSE(BoletoHomologado("1234-5", false, 300, 12));
    EXPECT_NEAR(DataServidor().secsTo(QDateTime::currentDateTime()), 5 * 3600, 3);
    // Without a run the reader is simply called: the result is its 9 and not the 2 remembered
    // under the same key.
    EXPECT_EQ(LembraNaRodada("chave", [] { return QVariant(9); }).toInt(), 9);
    // The shift belongs to the host's session, so it is taken back along with the changed setting.
    Sql(host, "RESET vorna.desvio_relogio");
    testdb::Exec("UPDATE vorna.config_vorna SET ativa_log_auditoria = 0");
}

TEST_F(DataBaseFixture, VerificaPermissaoCTe) {
    const QString aviso =
        "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
        "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!";
    ui::ScriptedDialogs dlg;
    testdb::Exec("DELETE FROM vorna_rh.funcionario");
    // The refusal is a message to the user followed by EAbort, so the caller's action stops
    // without needing a check of its own.
    EXPECT_THROW(VerificaPermissaoCTe(), data::EAbort); // no employee row
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cte_permitir_faturar) "
        "VALUES (1, 'Operador', 'OPERADOR', NULL)");
    EXPECT_NO_THROW(VerificaPermissaoCTe()); // null counts as allowed
    testdb::Exec("UPDATE vorna_rh.funcionario SET cte_permitir_faturar = 0");
    EXPECT_THROW(VerificaPermissaoCTe(), data::EAbort);
    // Two refusals gave two messages; the null permission in between passed silently.
    ASSERT_EQ(dlg.Messages().size(), 2u);
    EXPECT_EQ(dlg.Messages()[0].text, aviso);
    EXPECT_EQ(dlg.Messages()[0].type, ui::mtWarning);
}

TEST_F(DataBaseFixture, DueDateReleaseAndReceivableNumbers) {
    // The first title is released for one user. The second names no user, which makes its release
    // count for whoever asks.
    testdb::Exec(
        "INSERT INTO vorna_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo, "
        "data_vencimento, usuario_liberado) VALUES (1, 50, 'NF123', '2025-03-10', 'OPERADOR'), "
        "(1, 50, 'NF124', '2025-03-10', NULL)");
    // The time of day must not matter: 15:30 still matches the release stored for that date, while
    // one day later does not.
    const QDateTime dia(QDate(2025, 3, 10), QTime(15, 30));
    EXPECT_EQ(VerificaLiberacaoVencimento("NF123", "OPERADOR", 1, 50, dia), 1);
    EXPECT_EQ(VerificaLiberacaoVencimento("NF123", "OUTRO", 1, 50, dia), 0);
    EXPECT_EQ(VerificaLiberacaoVencimento("NF124", "OUTRO", 1, 50, dia), 1);
    EXPECT_EQ(VerificaLiberacaoVencimento("NF123", "OPERADOR", 1, 50, dia.addDays(1)), 0);

    // Clears both settings so that they can't supply a separator or a format, and the results
    // depend on the arguments and the routine's own defaults.
    testdb::Exec(
        "UPDATE vorna.config_vorna SET separador_parcela_receber = NULL, formato_sufixo_parcela = NULL");
    // The format gives the width of the number: "000" turns 2 into 002, placed after the
    // separator.
    EXPECT_EQ(FormataNumeroTituloReceber("4711", "-", "000", 1, 2), "4711-002");
    EXPECT_EQ(FormataNumeroTituloReceber("4711", "", "", 1, 3), "4711/03");
    // The format "A" writes the number as a letter counted from A, so 3 becomes C.
    EXPECT_EQ(FormataNumeroTituloReceber("4711", "", "A", 1, 3), "4711/C");
    // Number 0 means no instalment: the title keeps its number, without separator or suffix.
    EXPECT_EQ(FormataNumeroTituloReceber("4711", "", "", 1, 0), "4711");
}

// ---------------------------------------------------------------- records

TEST_F(DataBaseFixture, RegistroAlteradoAndImagesInBlobs) {
    testdb::Exec("DELETE FROM vorna_fis.empresa");
    testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um')");
    data::TQuery q;
    q.SQL() = QStringList{"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO FROM VORNA_FIS.EMPRESA"};
    q.RequestLive = true;
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.Open();
    // Opening the query and entering edit mode are not changes yet; the answer turns true when a
    // field really differs.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.Edit();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("RAZAO_SOCIAL").SetAsString("Um");
    // The comparison is by value: assigning "Um" over "Um" writes to the field but changes
    // nothing.
    EXPECT_FALSE(RegistroAlterado(&q)); // same text
    q.FieldByName("RAZAO_SOCIAL").SetAsString("Outro");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();

    QTemporaryDir dir;
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // The extension in capitals checks that the file type is recognised without regard to case;
    // nao.jpg gets a picture's extension but plain text inside.
    const QString bmp = dir.filePath("logo.BMP"), jpg = dir.filePath("logo.jpg"),
                  txt = dir.filePath("nao.jpg");
    ASSERT_TRUE(img.save(bmp, "BMP"));
    ASSERT_TRUE(img.save(jpg, "JPG"));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("texto");
    f.close();

    CarregaImagemBlob(&q, "LOGOTIPO", bmp); // browsing: nothing happens
    EXPECT_TRUE(q.FieldByName("LOGOTIPO").IsNull());
    q.Edit();
    CarregaImagemBlob(&q, "LOGOTIPO", bmp);
    const QByteArray gravado = q.FieldByName("LOGOTIPO").AsBytes();
    // FF D8 are the two bytes a JPEG begins with, so the bitmap was converted on its way into the
    // field.
    EXPECT_TRUE(gravado.startsWith("\xFF\xD8")); // JPEG data
    EXPECT_TRUE(RegistroAlterado(&q));
    // A file that is already a JPEG is stored byte for byte. Encoding it again would lose quality
    // and give different bytes.
    CarregaImagemBlob(&q, "LOGOTIPO", jpg);
    QFile j(jpg);
    ASSERT_TRUE(j.open(QIODevice::ReadOnly));
    EXPECT_EQ(q.FieldByName("LOGOTIPO").AsBytes(), j.readAll());
    // The extension is not enough: content that can't be read as an image is refused with an
    // exception.
    EXPECT_THROW(CarregaImagemBlob(&q, "LOGOTIPO", txt), data::Exception);
    q.Cancel();

    q.Insert();
    // A new record counts as unchanged until a field gets a value, so an untouched insert can be
    // dropped without asking.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
}

// ---------------------------------------------------------------- own connection

TEST(ConexaoPropria, PreparesRoleLanguageAndCompany) {
    // The company comes from the DEFAULT COMPANY line. A missing line and one that is no number,
    // such as "sete", both fall back to company 1.
    const struct {
        const char *parametro; // DEFAULT COMPANY line, nullptr: none
        int empresa;
    } casos[] = {{"DEFAULT COMPANY=7", 7}, {nullptr, 1}, {"DEFAULT COMPANY=sete", 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.parametro ? c.parametro : "(sem parâmetro)");
        TDataModule_Library dm(nullptr);
        dm.Database1->ConnectionString = testdb::ConnectionString("operador");
        dm.Database1->Params = c.parametro ? QStringList{"LANGUAGE=1", c.parametro} : QStringList{};
        // a query on "Data_Base" with nothing attached connects by itself
        EXPECT_EQ(EmpresaAtual(), QVariant(c.empresa));
        // The query above opened the connection, so a handle exists here without a call of Open,
        // and it belongs to the module instead of being shared.
        PGconn *own = dm.Database1->Handle();
        ASSERT_TRUE(own);
        EXPECT_FALSE(dm.Database1->HandleIsShared());
        // Preparation switches the session to the application role, yet UsuarioBanco must still
        // report the login user, so the two are read in different ways.
        EXPECT_EQ(Valor(own, "SELECT current_user"), "vorna_user");
        EXPECT_EQ(Valor(own, "SHOW DateStyle"), "ISO, DMY");
        EXPECT_EQ(UsuarioBanco(), "OPERADOR");
    }
}

TEST(ConexaoPropria, FailingPreparationClosesTheConnection) {
    TDataModule_Library dm(nullptr);
    // "consulta" may log in but holds no application role
    dm.Database1->ConnectionString = testdb::ConnectionString("consulta");
    // The login works and a later step fails. The connection must be closed then, or later queries
    // would run in a session without its role and company.
    EXPECT_THROW(dm.Database1->Open(), data::EDatabaseError);
    EXPECT_FALSE(dm.Database1->Connected());
}

TEST(ConexaoPropria, AttachingTheHostsHandleRunsNoPreparation) {
    PGconn *host = testdb::Connect("operador");
    // The host chose company 4 before the module came in. The default of 7 set below must not
    // replace it, and the session must keep its own role.
    Sql(host, "SELECT pkg_vorna.set_empresa(4)");
    {
        TDataModule_Library dm(nullptr);
        dm.Database1->Params = QStringList{"DEFAULT COMPANY=7"};
        dm.Database1->SetHandle(host);
        EXPECT_EQ(EmpresaAtual(), QVariant(4));
        EXPECT_EQ(Valor(host, "SELECT current_user"), "operador");
        // An explicit call does change the company, even in a session that belongs to the host.
        dm.SetEmpresa(2);
        EXPECT_EQ(EmpresaAtual(), QVariant(2));
    }
    // freeing the module leaves the host's connection open
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(Valor(host, "SELECT 1"), "1");
    // The test opened this connection, so the test closes it, after the module that borrowed it is
    // gone.
    PQfinish(host);
}

// ---------------------------------------------------------------- control-bound routines

namespace {

// A screen with three check boxes inside a group, one of them a level deeper in a panel, and a
// fourth directly on the form. The form is declared first because the initialisers of the others
// use its address.
struct TelaComCaixas {
    ui::TForm form{nullptr};
    ui::TGroupBox *grupo = new ui::TGroupBox(&form);
    ui::TPanel *painel = new ui::TPanel(&form);
    ui::TCheckBox *a = new ui::TCheckBox(&form), *b = new ui::TCheckBox(&form), *c = new ui::TCheckBox(&form);
    ui::TCheckBox *fora = new ui::TCheckBox(&form);
    TelaComCaixas() {
        grupo->SetParent(&form);
        painel->SetParent(grupo); // nested container
        a->SetParent(grupo);
        b->SetParent(painel);
        c->SetParent(grupo);
        fora->SetParent(&form);
        a->SetName("CB_Vencidos");
        b->SetName("CB_Aprovados");
        c->SetName("CB_Cancelados");
        fora->SetName("CB_Fora");
    }
};

} // namespace

TEST_F(DataBaseFixture, PreferencesRoundTripPerUserAndScreen) {
    testdb::Exec("DELETE FROM vorna.preferencia_usuario");
    {
        TelaComCaixas t;
        t.a->SetChecked(true);
        t.b->SetChecked(true);
        t.fora->SetChecked(true);
        // The group decides what is saved. CB_Fora is checked but sits outside it, so it must not
        // appear in the stored text.
        SalvaPreferencias("TF_Titulo_Pagar", t.grupo);
        t.b->SetChecked(false);
        SalvaPreferencias("TF_Titulo_Pagar", t.grupo); // the row is updated, not doubled
    }
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.preferencia_usuario").toInt(), 1);
    EXPECT_EQ(testdb::Scalar("SELECT username FROM vorna.preferencia_usuario").toString(), "OPERADOR");
    // The stored form is INI text in UTF-8, with CRLF line ends and a blank line after each
    // section. CB_Aprovados comes first because its panel entered the group before the other two
    // boxes.
    EXPECT_EQ(
        testdb::Scalar("SELECT convert_from(preferencia, 'UTF8') FROM vorna.preferencia_usuario").toString(),
        "[CB_Aprovados]\r\nChecked=False\r\n\r\n[CB_Vencidos]\r\nChecked=True\r\n\r\n"
        "[CB_Cancelados]\r\nChecked=False\r\n\r\n");

    TelaComCaixas t;
    t.b->SetChecked(true);
    t.c->SetChecked(true);
    CarregaPreferencias("TF_Outra_Tela", t.grupo); // nothing saved: every box as it was
    EXPECT_FALSE(t.a->Checked());
    EXPECT_TRUE(t.b->Checked());
    // Boxes b and c start out checked, so their change to false proves that a saved False is
    // applied and not just skipped.
    CarregaPreferencias("TF_Titulo_Pagar", t.grupo);
    EXPECT_TRUE(t.a->Checked());
    EXPECT_FALSE(t.b->Checked());
    EXPECT_FALSE(t.c->Checked());
    EXPECT_FALSE(t.fora->Checked());
}

TEST(Preferencias, MissingOrBadValuesKeepTheBoxAsItWas) {
    TelaComCaixas t;
    t.a->SetChecked(true);
    t.c->SetChecked(true);
    // The text uses bare line feeds, a section name in lower case and spaces around the equals
    // sign; the reader has to accept these although the routine that saves writes another form.
    AplicaPreferencias(
        "[cb_vencidos]\nChecked=talvez\n[CB_Aprovados]\nchecked = TRUE\n[CB_Cancelados]\nOutro=False\n",
        t.grupo);
    EXPECT_TRUE(t.a->Checked()); // not a Boolean text
    EXPECT_TRUE(t.b->Checked()); // names without regard to case
    EXPECT_TRUE(t.c->Checked()); // no "Checked" key
}

TEST_F(DataBaseFixture, HabilitaDiferimento) {
    testdb::Exec("DELETE FROM vorna_fis.situacao_tributaria");
    testdb::Exec("INSERT INTO vorna_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento) VALUES "
                 "('051', 1), ('000', 0)");
    data::TQuery q;
    // The field comes from a constant and needs no table; it gives the edit control something to
    // be bound to.
    q.SQL() = QStringList{"SELECT 12.5::numeric AS PERCENTUAL_DIFERIMENTO"};
    q.Open();
    data::TDataSource ds;
    ds.SetDataSet(&q);
    ui::TForm form(nullptr);
    auto *edit = new ui::TDBEdit(&form);
    edit->SetParent(&form);
    edit->SetDataSource(&ds);
    edit->SetDataField("PERCENTUAL_DIFERIMENTO");

    // The routine may set the field to zero, so the query has to be in edit mode before the calls.
    q.Edit();
    // The value -1 means not known yet, so the routine looks the code up. 051 allows the deferral,
    // and the 12.5 in the field is left alone.
    HabilitaDiferimento("051", edit, -1);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->Color(), ui::clWindow);
    EXPECT_EQ(q.FieldByName("PERCENTUAL_DIFERIMENTO").AsFloat(), 12.5);

    HabilitaDiferimento("000", edit, -1);
    EXPECT_FALSE(edit->Enabled());
    EXPECT_EQ(edit->Color(), ui::clMenu);
    // Disabling also clears the percentage, so that a value the user can no longer edit isn't
    // saved with the record.
    EXPECT_EQ(q.FieldByName("PERCENTUAL_DIFERIMENTO").AsFloat(), 0);

    HabilitaDiferimento("", edit, 1); // the caller's own value
    EXPECT_TRUE(edit->Enabled());
    HabilitaDiferimento("000", edit, 1); // a known value is not read again
    EXPECT_TRUE(edit->Enabled());
    // A lookup is needed here and the code has no row, which is an error and not a quiet
    // "disabled".
    EXPECT_THROW(HabilitaDiferimento("999", edit, -1), data::Exception);
    q.Cancel();
}

// ---------------------------------------------------------------- package stand-ins

TEST_F(DataBaseFixture, RightsOfTheUserOnTheCurrentScreen) {
    testdb::Exec("DELETE FROM vorna.permissao_form");
    testdb::Exec("INSERT INTO vorna.permissao_form (username, form, no_insert, no_update, no_delete) VALUES "
                 "('OPERADOR', 'TF_TITULO_PAGAR', 0, 1, 1), ('OUTRO', 'TF_BANCO', 1, 1, 1)");
    // Joins the three flags into one text in the order insert, update, delete, so "011" means that
    // updating and deleting are barred.
    const QString direitos =
        "SELECT pkg_vorna.get_no_insert()::text || pkg_vorna.get_no_update() || pkg_vorna.get_no_delete()";
    EXPECT_EQ(Valor(host, direitos), "000"); // no screen named yet
    Sql(host, "SELECT pkg_vorna.set_form('TF_Titulo_Pagar')");
    // The row stores the screen in capitals and set_form got mixed case, so the comparison ignores
    // case.
    EXPECT_EQ(Valor(host, direitos), "011");
    Sql(host, "SELECT pkg_vorna.set_form('TF_Banco')"); // another user's row
    EXPECT_EQ(Valor(host, direitos), "000");
    // the current company and the screen belong to the session
    Sql(host, "SELECT pkg_vorna.set_empresa(3)");
    PGconn *outra = testdb::Connect("operador");
    // A fresh session starts with company 1 and no screen, whatever the host's session has set.
    EXPECT_EQ(Valor(outra, "SELECT pkg_vorna.get_empresa() || '/' || pkg_vorna.get_form()"), "1/");
    PQfinish(outra);
}
