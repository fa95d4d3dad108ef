// The third party record's rules over the staff table: the lowest free
// numeric reference, the references a vehicle owner still lacks, the codes a
// new row gets (shared with the employee row) and the block and reference
// descriptions.
#include "entities/kinds/employee/CodigosFuncionario.h"
#include "entities/kinds/thirdparty/RegrasTerceiro.h"
#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each test starts with an open `db` and no staff rows. Seeding and checking go through `testdb`,
// while `db` is what gets handed to the rules under test, so a rule is always exercised through
// the application's own connection class.
class Terceiro : public ::testing::Test {
protected:
    data::TDatabase db;

    void SetUp() override {
        db.DatabaseName = QStringLiteral("Data_Base");
        db.ConnectionString = testdb::ConnectionString();
        db.Open();
        testdb::Exec("DELETE FROM vorna_rh.funcionario"); // its references and dependants go with it
    }
    void TearDown() override { db.Close(); }

    static void Entidade(qint64 id) {
        // One id serves as key, code and document text. ON CONFLICT lets the same id be asked for
        // again, which happens because SetUp clears staff rows but not entities.
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, nome, cpf_cnpj) "
                     "VALUES ($1::numeric, $1::numeric, 'F', 'PESSOA', $1::numeric::text) ON CONFLICT DO NOTHING",
                     {id});
    }
    // A staff row of entity `entidade` (types 'TR' and 'PR' alike).
    static void Linha(qint64 codigo, qint64 entidade, const QVariant &referencia,
                      const char *tipo = "TR") {
        // The entity goes in first, so the staff row's id_entidade has something to refer to.
        // Company 1 and situation 'A' are fixed here; a test that needs other values updates the
        // row afterwards.
        Entidade(entidade);
        testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, "
                     "codigo_empresa, situacao, referencia_numerica) VALUES ($1, 'PESSOA', $2, $3, 1, 'A', $4)",
                     {codigo, entidade, QString::fromLatin1(tipo), referencia});
    }
};

TEST_F(Terceiro, LowestFreeNumericReferenceOverDistinctValues) {
    // "a repeated value counts once" guards against numbering rows: sorted 1, 1, 2 against row
    // numbers 1, 2, 3 would differ at the second row and give 2, while the distinct values 1, 2
    // give 3.
    const struct {
        const char *nome;
        std::vector<QVariant> referencias;
        qint64 proxima;
    } casos[] = {
        {"none stored", {}, 1},
        {"only empty references", {QVariant(), QVariant()}, 1},
        {"a gap after 2", {1, 2, 4}, 3},
        {"no gap", {1, 2, 3}, 4},
        {"1 free below the others", {2, 10}, 1},
        {"a repeated value counts once", {1, 1, 2}, 3},
        {"repeats after the gap", {1, 3, 3, 3}, 2},
        {"zero is no reference", {0, 1}, 2},
        {"unordered keys", {5, 1, 3, 2}, 4},
        {"the largest reference", {999998, 1}, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // SetUp runs once for the whole test, so each case has to remove the rows of the one
        // before it.
        testdb::Exec("DELETE FROM vorna_rh.funcionario");
        qint64 codigo = 100;
        for (const QVariant &r : c.referencias) {
            // The code's parity alternates the types, so a case of several rows mixes them. For 1,
            // 2, 4 the rows are TR, PR, TR; looking at 'TR' alone would see 1 and 4 and answer 2
            // instead of 3.
            Linha(codigo, codigo, r, codigo % 2 ? "PR" : "TR");
            ++codigo;
        }
        EXPECT_EQ(terceiro::ProximaReferenciaNumerica(&db), c.proxima);
    }
}

TEST_F(Terceiro, MissingPersonalAndCommercialReferences) {
    Linha(500, 500, QVariant());
    Linha(501, 501, QVariant());
    const QString pessoal =
        QStringLiteral("É Necessário Informar uma Referência do Tipo Pessoal na Aba Referências!");
    const QString comercial =
        QStringLiteral("É Necessário Informar uma Referência do Tipo Comercial na Aba Referências!");
    const struct {
        const char *nome;
        std::vector<const char *> tipos; // references of row 500
        // Compared as an ordered list: when both are missing, the personal message has to come
        // before the commercial one.
        QStringList faltas;
    } casos[] = {
        {"none", {}, {pessoal, comercial}},
        {"personal only", {"P"}, {comercial}},
        {"commercial only", {"C", "C"}, {pessoal}},
        {"both", {"C", "P"}, {}},
    };
    // another row's references never count for this one
    testdb::Exec("INSERT INTO vorna_rh.funcionario_referencia (id_funcionario_referencia, codigo_funcionario, "
                 "referencia, nome) VALUES (nextval('vorna_rh.sq_funcionario_referencia'), 501, 'P', 'X'), "
                 "(nextval('vorna_rh.sq_funcionario_referencia'), 501, 'C', 'Y')");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears row 500 alone. The two references of row 501 stay through all the cases, so the
        // "none" case also proves they are not counted for 500.
        testdb::Exec("DELETE FROM vorna_rh.funcionario_referencia WHERE codigo_funcionario = 500");
        for (const char *t : c.tipos)
            testdb::Exec("INSERT INTO vorna_rh.funcionario_referencia (id_funcionario_referencia, "
                         "codigo_funcionario, referencia, nome) VALUES "
                         "(nextval('vorna_rh.sq_funcionario_referencia'), 500, $1, 'REF')",
                         {QString::fromLatin1(t)});
        EXPECT_EQ(terceiro::ReferenciasFaltando(&db, qint64(500)), c.faltas);
    }
}

TEST_F(Terceiro, ReferencesAreLoggedForTheirEntity) {
    // Row code and entity id differ on purpose: the 77 expected in the log can then only come from
    // the staff row's entity, not from its code 600.
    Linha(600, 77, QVariant());
    // Emptied after the staff row is in, so that the two log lines expected below belong to the
    // insert and the delete of the reference.
    testdb::Exec("DELETE FROM vorna.parametro_log");
    testdb::Exec("INSERT INTO vorna_rh.funcionario_referencia (id_funcionario_referencia, codigo_funcionario, "
                 "referencia, nome) VALUES (9, 600, 'C', 'LOJA')");
    testdb::Exec("DELETE FROM vorna_rh.funcionario_referencia WHERE id_funcionario_referencia = 9");
    const auto linhas = testdb::Rows("SELECT nome_tabela, chave_tabela, nome_campo, id_entidade FROM "
                                     "vorna.parametro_log ORDER BY id_parametro_log");
    // Must stop the test on a mismatch, because the lines below index both rows.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0][0].toString(), "VORNA_RH.FUNCIONARIO_REFERENCIA");
    EXPECT_EQ(linhas[0][1].toString(), "9");
    EXPECT_EQ(linhas[0][2].toString(), "INCLUSAO");
    EXPECT_EQ(linhas[0][3].toString(), "77");
    EXPECT_EQ(linhas[1][2].toString(), "EXCLUSAO");
}

TEST_F(Terceiro, NewRowCodeAndRegistrationNumber) {
    // the entity's first staff row takes its id; with any row already there
    // (an employee row) the next entity sequence value
    EXPECT_EQ(funcionario::CodigoNovaLinha(&db, qint64(700)).toLongLong(), 700);
    Linha(700, 700, QVariant(), "PR");
    // Read before the call that may advance the sequence. An unused PostgreSQL sequence hands out
    // last_value itself, a used one last_value + 1, hence the lower bound of `proximo - 1` below.
    const qint64 proximo = testdb::Scalar("SELECT last_value + 1 FROM vorna_ven.sq_entidade").toLongLong();
    const qint64 codigo = funcionario::CodigoNovaLinha(&db, qint64(700)).toLongLong();
    EXPECT_GE(codigo, proximo - 1);
    EXPECT_NE(codigo, 700);

    // Has no WHERE, so it must run while row 700 is the sole staff row; row 701 is added after it
    // and gets its own number and company.
    testdb::Exec("UPDATE vorna_rh.funcionario SET codigo_re = 41, codigo_empresa = 1");
    Linha(701, 701, QVariant());
    testdb::Exec("UPDATE vorna_rh.funcionario SET codigo_re = 7, codigo_empresa = 2 WHERE codigo_funcionario = 701");
    // 'E' repeats the row code passed in (900), also with blanks around the letter. 'R' goes one
    // past the company's highest: 41 gives 42 in company 1, 7 gives 8 in company 2, and company 3,
    // which has no rows, starts at 1. An empty company gives 42 here. 'S' and an empty mode draw
    // from the sequence.
    const struct {
        const char *modo;
        QVariant empresa;
        qint64 esperado; // -1: the registration sequence's next value
    } casos[] = {
        {"E", 1, 900}, {" E ", QVariant(), 900}, {"R", 1, 42}, {"R", 2, 8},
        {"R", 3, 1},   {"R", QVariant(), 42},    {"S", 1, -1}, {"", 1, -1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.empresa.toString().toStdString());
        // Taken anew for each case, since a sequence case moves it on. The check below allows
        // last_value itself, for the same unused sequence reason as above.
        const qint64 seq = testdb::Scalar("SELECT last_value FROM vorna_rh.sq_codigo_re").toLongLong();
        const qint64 re =
            funcionario::ProximoRegistro(&db, QString::fromLatin1(c.modo), c.empresa, qint64(900)).toLongLong();
        if (c.esperado >= 0)
            EXPECT_EQ(re, c.esperado);
        else
            EXPECT_GT(re, seq - 1);
    }
}

TEST_F(Terceiro, NewRowFixedValuesAreStoredAsGiven) {
    // one insert of every fixed column: a column the table lacks, or a value
    // it cannot take, fails here
    QStringList colunas{QStringLiteral("CODIGO_FUNCIONARIO"), QStringLiteral("NOME"),
                        QStringLiteral("ID_ENTIDADE")};
    QStringList marcas{QStringLiteral("$1"), QStringLiteral("$2"), QStringLiteral("$3")};
    QVariantList valores{qint64(800), QStringLiteral("TERCEIRO"), qint64(800)};
    QSet<QString> vistas;
    Entidade(800);
    for (const auto &v : terceiro::ValoresNovaLinha()) {
        const QString coluna = QString::fromLatin1(v.coluna);
        // PostgreSQL refuses an insert that names a column twice; checking here first puts the
        // culprit's name in the failure.
        EXPECT_FALSE(vistas.contains(coluna)) << coluna.toStdString() << " twice";
        vistas.insert(coluna);
        colunas << coluna;
        valores << v.valor;
        // The value is appended before its marker, so the list size is already the parameter
        // number: with three values ahead of the loop, the first fixed column gets $4.
        marcas << QStringLiteral("$%1").arg(valores.size());
    }
    testdb::Exec(QStringLiteral("INSERT INTO vorna_rh.funcionario (%1) VALUES (%2)")
                     .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                 valores);
    const struct {
        const char *coluna, *valor;
    } casos[] = {
        {"tipo", "TR"},
        {"situacao", "A"},
        {"sexo", "F"},
        {"tipo_conta", "S"},
        {"liberacao_modo", "N"},
        {"modo_emissao_documento_edoc", "I"},
        {"modo_alteracao_comissao", "2"},
        {"dias_primeiro_periodo", "30"},
        {"periodicidade_exame", "6"},
        {"permite_inf_qtde_ganchos_roman", "1"},
        {"permite_inf_qtde_pallet_roman", "1"},
        {"permite_reabrir_req_produto", "1"},
        {"ajustar_limite_cliente", "0"},
        {"contribui_confederativa", "0"},
        {"contribui_sindical", "0"},
        {"casado_brasileiro", "0"},
        {"permite_encerrar_romaneio_exp", "0"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.coluna);
        // A column name cannot be a bound parameter, so it goes into the SQL text. The cast to
        // text lets one comparison serve both numbers and letters.
        EXPECT_EQ(testdb::Scalar(QStringLiteral("SELECT %1::text FROM vorna_rh.funcionario WHERE "
                                                "codigo_funcionario = 800")
                                     .arg(QString::fromLatin1(c.coluna)))
                      .toString(),
                  QString::fromLatin1(c.valor));
    }
    // every payroll and permission flag the record never shows is 0 but
    // for the three kept at 1
    int uns = 0;
    // Counts over the list itself, not the stored row, so a flag added later with the value 1
    // fails here even if nobody lists it in the cases above. Text values are left out by the type
    // test.
    for (const auto &v : terceiro::ValoresNovaLinha())
        if (v.valor.typeId() == QMetaType::Int && v.valor.toInt() == 1) ++uns;
    EXPECT_EQ(uns, 3);
}

// Needs no fixture, as the functions work on the text alone. An empty value takes the same
// description as 'B' and as 'C' respectively.
TEST(DescricoesTerceiro, BlockAndReferenceTexts) {
    EXPECT_EQ(terceiro::DescricaoBloqueio("D"), "Desbloqueado");
    EXPECT_EQ(terceiro::DescricaoBloqueio("B"), "Bloqueado");
    EXPECT_EQ(terceiro::DescricaoBloqueio(""), "Bloqueado");
    EXPECT_EQ(terceiro::DescricaoReferencia("P"), "Pessoal");
    EXPECT_EQ(terceiro::DescricaoReferencia("C"), "Comercial");
    EXPECT_EQ(terceiro::DescricaoReferencia(""), "Comercial");
}

} // namespace
