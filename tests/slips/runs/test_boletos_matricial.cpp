// Slips on pre-printed forms in a matrix printer: the five forms laid out from
// the host's slip query on the demo titles 9241-9243 (first slip number
// 1000), sent to a device (a pseudo-terminal), the slip numbers and printed
// marks stored only after the setup was confirmed and the report sent.
#include "slips/runs/ImpressoraTeste.h"
#include "host/ConsultaBoletosMatricial.h"
#include "slips/runs/U_BoletosMatricial.h"

#include "frame/U_Rotinas_Banco.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Rotina = void (*)(data::TDataSet &, TRDprint &);

class BoletosMatricial : public slipstest::ImpressoraDemo {
protected:
    // The base has to run first: it resets the database and loads the demo titles, which would
    // undo an earlier update.
    void SetUp() override {
        ImpressoraDemo::SetUp();
        // A ten-character amount on the first title.
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET valor = 123456.78 WHERE sequencial_titulo_receber = 9241");
    }
    // The host's dataset of the titles, first slip number 1000.
    void Abre(const QList<qint64> &titulos) {
        // A new printer for each opening, so Paginas() and Bytes() hold only the job that follows.
        impressora = std::make_unique<TRDprint>();
        // The titles reach the query through the shared clause list 10, which is emptied first so
        // that titles of an earlier call are not printed again. With no titles the dataset is
        // empty. Nothing here opens the query; that is left to the printing routine.
        LimpaClausulaIn(10);
        for (qint64 k : titulos) InsereClausulaIn(10, k);
        consulta.Close();
        consulta.SetSQLText(SqlBoletosMatricial());
        consulta.ParamByName("NUMERO_PRIMEIRO_BOLETO").SetValue(1000);
    }
    // Each title reads as number and mark run together, "9241=1000I", with "-" for a null mark.
    // testdb reads in a session of its own, so only committed changes show here.
    static QString Gravados() {
        return testdb::Scalar("SELECT string_agg(sequencial_titulo_receber || '=' || numero_titulo_banco || "
                              "coalesce(situacao, '-'), ' ' ORDER BY 1) FROM vorna_fin.titulo_receber "
                              "WHERE sequencial_titulo_receber BETWEEN 9241 AND 9243")
            .toString();
    }
    // The text at a line and column of a page.
    QString Em(int pagina, int linha, int coluna, int tamanho) const {
        // Pages, lines and columns count from 1, as on the form. A page or line past the end gives
        // an empty text, so a report that is too short fails the comparison and does not read out
        // of range.
        const auto paginas = impressora->Impressora().Paginas();
        if (pagina > int(paginas.size()) || linha > paginas[size_t(pagina - 1)].size()) return {};
        return paginas[size_t(pagina - 1)].at(linha - 1).mid(coluna - 1, tamanho);
    }
    data::TQuery consulta;
    std::unique_ptr<TRDprint> impressora;
};

// The day the demo gave its titles: the server's date, which the slips print
// from the rows (the workstation's date may be another).
QDate DiaDoServidor() {
    return QDate::fromString(testdb::Scalar("SELECT data_emissao FROM vorna_fin.titulo_receber "
                                            "WHERE sequencial_titulo_receber = 9241")
                                 .toString(),
                             Qt::ISODate);
}

// The state before any printing, and the one after the three titles took consecutive numbers from
// 1000 in the order of their keys.
const QString kNaoGravados = "9241=.- 9242=.- 9243=.-";
const QString kGravados = "9241=1000I 9242=1001I 9243=1002I";

TEST_F(BoletosMatricial, CadaFormularioNoDispositivo) {
    const QString hoje = DiaDoServidor().toString("dd/MM/yyyy");
    // The demo titles fall due twenty days after issue, so both dates move with the day the demo
    // was loaded.
    const QString vence = DiaDoServidor().addDays(20).toString("dd/MM/yyyy");
    struct Campo {
        int linha, coluna;
        QString texto;
    };
    // Expected positions for each form, for title 9241 only. Two of the amounts follow from the
    // 123.456,78 set in SetUp: R$ 2.469,14 equals 2% of it and R$ 407,41 equals 0.33%, both
    // rounded to cents.
    const struct {
        const char *nome;
        Rotina rotina;
        // The literals are split because a hexadecimal escape takes every hexadecimal digit that
        // follows: "\x1b2" in one piece would be a single character and not ESC and "2".
        QByteArray inicio; // the line spacing and pitch codes
        // The line count goes with the spacing code. In ESC/P, ESC 2 is six lines per inch and ESC
        // 0 eight, so 24 lines in the first and the 32 of Credinosp both make a form of four
        // inches.
        int linhas, colunas;
        std::vector<Campo> campos; // of the first page
    } casos[] = {
        {"Merando", ImpressaoBoletoMerando, "\x1b" "2", 66, 80,
         {{2, 2, "Rondonópolis"}, {2, 62, vence}, {6, 2, hoje}, {6, 14, "MT-9241"}, {6, 30, "DUPL."}, {6, 39, "N"},
          {7, 62, "123.456,78"}, {9, 36, "R$ 407,41"}, {11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO"},
          {12, 2, "NAO EFETUAR DEPOSITOS"}, {16, 9, "Açougue Pantanal Ltda, 27.865.757/0001-02"},
          {17, 9, "Rua Dom Pedro II, 1200 - Centro"}, {18, 9, "78700-100 - Rondonópolis"}}},
        {"Banco do Brasil", ImprimeBoletosNotaSaidaBancoDoBrasil, "\x1b" "2" "\x1b" "M", 24, 82,
         {{2, 67, vence}, {5, 2, hoje}, {5, 14, "MT-9241"}, {5, 38, "DM"}, {5, 47, "N"}, {5, 51, hoje},
          {6, 71, "123.456,78"}, {8, 2, "1.000"}, {9, 2, "Permanencia por dia: R$ 1,25"},
          {10, 2, "Apos o vencimento pagar somente no Banco do Brasil."}, {11, 2, "CNPJ cedente : "},
          {12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"}, {15, 6, "Açougue Pantanal Ltda, 27.865.757/0001-02"},
          {16, 6, "Rua Dom Pedro II, 1200 - Centro"}, {17, 6, "78700-100 - Rondonópolis"}, {17, 76, "9201/"}}},
        {"Bradesco", ImprimeBoletosNotaSaidaBradesco, "\x1b" "2" "\x1b" "M", 24, 82,
         {{1, 68, vence}, {2, 1, "Rondonópolis"}, {5, 1, hoje}, {5, 13, "MT-9241"}, {5, 43, hoje},
          {6, 68, "123.456,78"}, {8, 1, "R$ 2.469,14"}, {8, 23, DiaDoServidor().addDays(10).toString("dd/MM/yyyy")},
          {8, 35, "R$ 1,25"}, {10, 1, "1.000"}, {11, 1, "CNPJ cedente: "}, {12, 1, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
          {14, 1, "Após o vencimento cobrar mora diária"}, {15, 5, "Açougue Pantanal Ltda - 27.865.757/0001-02"},
          {16, 5, "Rua Dom Pedro II, 1200 - Centro"}, {17, 5, "78700-100 - Rondonópolis - MT"}, {17, 73, "9201/"}}},
        {"Credinosp", ImprimeBoletosNotaSaidaCredinosp, "\x1b" "0" "\x1b" "M", 32, 82,
         {{3, 62, vence}, {7, 1, hoje}, {7, 13, "MT-9241"}, {7, 44, hoje}, {9, 60, "123.456,78"},
          {12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"}, {13, 1, "DE 5% AO MES"},
          {15, 1, "Nota Fiscal: 100234/100235/100236"}, {21, 3, "Açougue Pantanal Ltda - 27.865.757/0001-02"},
          {22, 3, "Rua Dom Pedro II, 1200 - Centro"}, {23, 3, "78700-100 - Rondonópolis - MT"}}},
        {"Banco Real", ImprimeBoletosNotaSaidaReal, "\x1b" "2" "\x1b" "M", 24, 82,
         {{2, 1, "Rondonópolis"}, {2, 68, vence}, {6, 1, hoje}, {6, 13, "MT-9241"}, {6, 47, hoje},
          {7, 68, "123.456,78"}, {9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"}, {10, 1, "AO MES"},
          {12, 1, "Nota Fiscal: 100234/100235/100236"}, {15, 5, "Açougue Pantanal Ltda - 27.865.757/0001-02"},
          {16, 5, "Rua Dom Pedro II, 1200 - Centro"}, {17, 5, "78700-100 - Rondonópolis - MT"}}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The forms share the same three titles, so the numbers and marks of the form before are
        // cleared; otherwise the check of the stored values would pass without this form storing
        // anything.
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET numero_titulo_banco = '.', situacao = NULL "
                     "WHERE sequencial_titulo_receber BETWEEN 9241 AND 9243");
        // Drains what the device still holds, so the bytes read after the routine belong to this
        // form alone.
        dispositivo.Lidos();
        Abre({9241, 9242, 9243});
        caso.rotina(consulta, *impressora);
        EXPECT_EQ(Gravados(), kGravados);
        const QByteArray bytes = dispositivo.Lidos();
        // What arrived at the device must be byte for byte what the printer object recorded, which
        // lets the other tests look at the recorded pages and bytes instead.
        EXPECT_EQ(bytes, impressora->Impressora().Bytes());
        EXPECT_TRUE(bytes.startsWith(caso.inicio));
        // One form feed per title, the last one included, so the paper is left at the top of a new
        // form.
        EXPECT_EQ(bytes.count('\f'), 3);
        EXPECT_FALSE(impressora->Aberto());
        EXPECT_EQ(impressora->TamanhoQteLinhas, caso.linhas);
        EXPECT_EQ(impressora->TamanhoQteColunas, caso.colunas);
        ASSERT_EQ(impressora->Impressora().Paginas().size(), 3u);
        for (const Campo &c : caso.campos) {
            SCOPED_TRACE(QStringLiteral("linha %1, coluna %2").arg(c.linha).arg(c.coluna).toStdString());
            EXPECT_EQ(Em(1, c.linha, c.coluna, int(c.texto.size())), c.texto);
        }
    }
}

TEST_F(BoletosMatricial, NumerosEmOrdemTaxaAdicionalENegrito) {
    Abre({9241, 9242, 9243});
    ImprimeBoletosNotaSaidaBradesco(consulta, *impressora);
    EXPECT_EQ(Gravados(), kGravados);
    // One title per page, so page and number advance together. The form prints the number with a
    // thousands separator, while the column stores it as plain 1000.
    EXPECT_EQ(Em(1, 10, 1, 5), "1.000");
    EXPECT_EQ(Em(2, 10, 1, 5), "1.001");
    EXPECT_EQ(Em(3, 10, 1, 5), "1.002");
    // 9242 is at the minimum amount: no fee; 9243 is one cent below it.
    EXPECT_EQ(Em(2, 13, 1, 40).trimmed(), "");
    EXPECT_EQ(Em(3, 13, 1, 40).trimmed(), "Taxa Adicional: 2,50");
    // The due date in bold and 12 per inch.
    const QByteArray bytes = impressora->Impressora().Bytes();
    const QByteArray vence = DiaDoServidor().addDays(20).toString("dd/MM/yyyy").toLatin1();
    // ESC E and ESC F switch bold on and off, and ESC M sets the pitch before and after the date.
    // The letters E and F are hexadecimal digits, so they must stay in literals apart from the
    // escape.
    EXPECT_TRUE(bytes.contains("\x1b" "E" "\x1b" "M" + vence + "\x1b" "M" "\x1b" "F"));
}

TEST_F(BoletosMatricial, ObservacaoDaNotaCortadaOuEmBranco) {
    // Makes the remarks of the title long enough to need a second line: each note becomes 16
    // characters, such as NF-00000009241-A.
    testdb::Exec("UPDATE vorna_fin.titulo_receber_observacao SET observacao2 = 'NF-0000000' || "
                 "id_titulo_receber_observacao || '-A' WHERE sequencial_titulo_receber = 9241");
    // 13 characters of heading, three notes of 16 and two slashes make 63. The cut at 55 falls
    // inside the third note: the first line ends in "NF-00000" and the second holds the remaining
    // eight, "009243-A".
    const QString nota = "Nota Fiscal: NF-00000009241-A/NF-00000009242-A/NF-00000009243-A";
    for (Rotina r : {ImprimeBoletosNotaSaidaCredinosp, ImprimeBoletosNotaSaidaReal}) {
        // The two forms share the remark logic but place it on different lines, the same ones as
        // in the table of the forms above.
        const int linha = r == ImprimeBoletosNotaSaidaCredinosp ? 15 : 12;
        SCOPED_TRACE(linha);
        // Set again on each pass, because the second half of the loop leaves it at 0.
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_cooperativa = 1");
        Abre({9241, 9242});
        r(consulta, *impressora);
        EXPECT_EQ(Em(1, linha, 1, 80).trimmed(), nota.left(55));
        EXPECT_EQ(Em(1, linha + 1, 1, 80).trimmed(), nota.mid(55));
        // The second title has no remarks: both lines blank.
        EXPECT_EQ(Em(2, linha, 1, 80).trimmed(), "");
        // In 20 per inch.
        EXPECT_TRUE(impressora->Impressora().Bytes().contains("\x1b" "M\x0f" + nota.left(55).toLatin1() + "\x12\x1b" "M"));

        // With this setting at 0 the same title, whose remarks are still there, prints both lines
        // blank: the setting decides, not the data.
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_cooperativa = 0");
        Abre({9241});
        r(consulta, *impressora);
        EXPECT_EQ(Em(1, linha, 1, 80).trimmed(), "");
        EXPECT_EQ(Em(1, linha + 1, 1, 80).trimmed(), "");
    }
}

TEST_F(BoletosMatricial, NadaGravadoSemImpressao) {
    // An empty dataset: nothing sent, nothing asked, nothing stored.
    Abre({});
    ImprimeBoletosNotaSaidaBancoDoBrasil(consulta, *impressora);
    EXPECT_EQ(dispositivo.Lidos(), QByteArray());
    EXPECT_FALSE(impressora->Aberto());

    // The setup cancelled: nothing sent or stored, the report dropped.
    qunsetenv("ERP_IMPRESSORA_MATRICIAL");
    dialogos.AnswerPrint({}, false);
    Abre({9241, 9242, 9243});
    ImprimeBoletosNotaSaidaBradesco(consulta, *impressora);
    EXPECT_EQ(Gravados(), kNaoGravados);
    EXPECT_FALSE(impressora->Aberto());
    EXPECT_EQ(dispositivo.Lidos(), QByteArray());

    // The device cannot take the job: the reason is raised, nothing stored.
    qputenv("ERP_IMPRESSORA_MATRICIAL", "/nao/existe/lpt1");
    Abre({9241, 9242, 9243});
    // The exception has to reach the caller, since the routine returns nothing that could tell a
    // failed job from a printed one.
    EXPECT_THROW(ImpressaoBoletoMerando(consulta, *impressora), data::Exception);
    EXPECT_EQ(Gravados(), kNaoGravados);
}

TEST_F(BoletosMatricial, TransacaoDoHostFicaAberta) {
    data::TDatabase *db = dm->Database1;
    db->StartTransaction();
    Abre({9241, 9242, 9243});
    ImprimeBoletosNotaSaidaReal(consulta, *impressora);
    // Inside the host's transaction, not committed.
    EXPECT_TRUE(db->InTransaction());
    // Read through the host's own connection, which sees its uncommitted changes. The third title
    // shows that the whole run was stored, not just the first slip.
    EXPECT_EQ(db->ExecuteScalar("SELECT numero_titulo_banco || situacao FROM vorna_fin.titulo_receber "
                                "WHERE sequencial_titulo_receber = 9243")
                  .toString(),
              "1002I");
    EXPECT_EQ(Gravados(), kNaoGravados); // another session sees nothing yet
    // If the routine had committed by itself, the numbers would survive this rollback and the last
    // check would find them.
    db->Rollback();
    EXPECT_EQ(Gravados(), kNaoGravados);
}

TEST_F(BoletosMatricial, AsExportacoesRepassamOsArgumentos) {
    const struct {
        // The exports take the address of the dataset pointer and of the printer pointer, which is
        // why the loop below needs both as named variables.
        void (*exporta)(data::TDataSet **, TRDprint **);
        int linhaNumero; // 0: the form prints no slip number
    } casos[] = {{ex_impressao_boleto_merando, 0},
                 {ex_imprime_boletos_nota_saida_banco_do_brasil, 8},
                 {ex_imprime_boletos_nota_saida_bradesco, 10},
                 {ex_imprime_boletos_nota_saida_credinosp, 0},
                 {ex_imprime_boletos_nota_saida_real, 0}};
    for (const auto &c : casos) {
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET numero_titulo_banco = '.', situacao = NULL "
                     "WHERE sequencial_titulo_receber BETWEEN 9241 AND 9243");
        Abre({9241});
        data::TDataSet *ds = &consulta;
        TRDprint *p = impressora.get();
        c.exporta(&ds, &p);
        // Only the title in the clause list gets a number; the other two keep the values of the
        // reset.
        EXPECT_EQ(Gravados(), "9241=1000I 9242=.- 9243=.-");
        if (c.linhaNumero) {
            EXPECT_EQ(Em(1, c.linhaNumero, c.linhaNumero == 8 ? 2 : 1, 5), "1.000");
        }
    }
}

} // namespace
