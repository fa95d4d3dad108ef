// Trade bills on the host's trade-bill form: Ovalstrand's printer text sent
// to the printer's device or queue, Lurivalda's bills laid out on the form's
// matrix-printer component, on the demo invoices and titles 9251-9255; a
// bill is marked printed ("G" to "I") only once the printer took it.
#include "slips/SlipsFixture.h"
#include "slips/runs/ImpressoraTeste.h"
#include "slips/runs/U_Duplicatas.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "platform/os/Shell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Duplicatas : public slipstest::ImpressoraDemo {
protected:
    void SetUp() override {
        ImpressoraDemo::SetUp();
        form = std::make_unique<TF_Duplicata>();
        form->SQLDuplicata = SqlDuplicataNotaSaida();
        form->RDprint.TamanhoQteColunas = 100; // the bill form's carriage
    }
    void TearDown() override {
        form.reset();
        ImpressoraDemo::TearDown();
    }
    static void Chaves(int chave, const QList<qint64> &k) {
        LimpaClausulaIn(chave);
        for (qint64 n : k) InsereClausulaIn(chave, n);
    }
    static QString Situacoes() {
        return testdb::Scalar("SELECT string_agg(sequencial_titulo_receber || '=' || situacao_duplicata, ' ' ORDER BY 1) "
                              "FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 9251 AND 9255")
            .toString();
    }
    QString Em(int linha, int coluna, int tamanho) const {
        const auto paginas = form->RDprint.Impressora().Paginas();
        if (paginas.empty() || linha > paginas.back().size()) return {};
        return paginas.back().at(linha - 1).mid(coluna - 1, tamanho);
    }
    std::unique_ptr<TF_Duplicata> form;
};

// The day the demo gave its titles: the server's date, which the bills print
// from the rows (the workstation's date may be another).
QDate DiaDoServidor() {
    return QDate::fromString(testdb::Scalar("SELECT data_emissao FROM vorna_fin.titulo_receber "
                                            "WHERE sequencial_titulo_receber = 9251")
                                 .toString(),
                             Qt::ISODate);
}

QString B(int n) { return QString(n, ' '); }

TEST_F(Duplicatas, OvalstrandByteAByte) {
    Chaves(0, {9251});
    ImpressaoDuplicataOvalstrand(*form);
    EXPECT_EQ(Situacoes(), "9251=I 9252=I 9253=G 9254=G 9255=G");
    const QByteArray bytes = dispositivo.Lidos();
    const QStringList linhas = QString::fromLatin1(bytes).split("\r\n");
    ASSERT_EQ(linhas.size(), 2 * 36 + 2); // two blocks, the closing line, the last line end
    EXPECT_EQ(linhas.last(), "");
    EXPECT_EQ(linhas[72], "\x1b\x12");
    const QString hoje = DiaDoServidor().toString("dd/MM/yyyy");
    const struct {
        int bloco;
        QString titulo, valor, vencimento;
    } blocos[] = {{0, "7851/1", "987.654,32", DiaDoServidor().addDays(30).toString("dd/MM/yyyy")},
                  {1, "7851/2", "1.250,00", DiaDoServidor().addDays(60).toString("dd/MM/yyyy")}};
    for (const auto &b : blocos) {
        SCOPED_TRACE(b.bloco);
        const QStringList l = linhas.mid(36 * b.bloco, 36);
        EXPECT_EQ(l[0], "\x1b\x0f");
        for (int i : {1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 22, 23, 27, 28, 29, 30, 31, 32, 33, 34, 35})
            EXPECT_EQ(l[i], "") << "linha " << i + 1;
        EXPECT_EQ(l[5], B(90) + hoje);
        EXPECT_EQ(l[9], B(38) + "007851" + B(17) + b.valor + B(17) + b.titulo + B(9) + b.vencimento);
        EXPECT_EQ(l[16], B(47) + QString::fromUtf8("Açougue Pantanal Ltda"));
        EXPECT_EQ(l[17], B(47) + "Rua Dom Pedro II, 1200");
        EXPECT_EQ(l[18], B(47) + QString::fromUtf8("Rondonópolis") + B(54) + "MT");
        EXPECT_EQ(l[19], B(47) + QString::fromUtf8("Rondonópolis") + " - MT" + B(43) + "78700-100");
        EXPECT_EQ(l[20], B(47) + "Rua Dom Pedro II, 1200");
        EXPECT_TRUE(l[21].startsWith(B(47) + "27.865.757/0001-02" + B(43)));
    }
    // The words of the first amount are longer than 90 characters: 90 on
    // line 25, the rest on 26, line 27 blank after the indentation. The form
    // keeps the words of the last bill.
    const QStringList l = linhas.mid(0, 36);
    EXPECT_EQ(l[24].size(), 47 + 90);
    EXPECT_TRUE(l[24].startsWith(B(47) + "NOVECENTOS E OITENTA E SETE MIL"));
    EXPECT_GT(l[25].size(), 47);
    EXPECT_EQ(l[26], B(47));
    EXPECT_EQ(form->ValorExtenso, "MIL DUZENTOS E CINQUENTA REAIS");
    EXPECT_EQ(linhas[36 + 24], B(47) + "MIL DUZENTOS E CINQUENTA REAIS");
    // The printer file is gone once sent.
    EXPECT_TRUE(form->ArquivoImpressora.endsWith("Dup.txt"));
    EXPECT_FALSE(QFile::exists(form->ArquivoImpressora));
}

TEST_F(Duplicatas, OvalstrandSemSelecaoERomaneio) {
    // Nothing selected and no manifest: the closing line only, still sent.
    Chaves(0, {});
    ImpressaoDuplicataOvalstrand(*form);
    EXPECT_EQ(dispositivo.Lidos(), QByteArray("\x1b\x12\r\n"));

    // The invoice's manifest has invoices: the alternative query, kept for
    // the next call.
    testdb::Exec("INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, "
                 "sequencial_nota_saida) VALUES (9254, 0, 9205)");
    data::TQuery nota;
    nota.SetSQLText("SELECT 77 AS sequencial_romaneio");
    nota.Open();
    form->Q_NotaSaida = &nota;
    form->Q_VerificaRomaneio.SetSQLText("SELECT CAST(:SEQUENCIAL_ROMANEIO AS integer) AS quantidade");
    form->Q_DuplicataAlternativa.SetSQLText(SqlDuplicataRelacionamento());
    Chaves(0, {9205});
    ImpressaoDuplicataOvalstrand(*form);
    EXPECT_EQ(form->SQLDuplicata, SqlDuplicataRelacionamento());
    EXPECT_EQ(Situacoes(), "9251=G 9252=G 9253=G 9254=I 9255=G");
    const QStringList linhas = QString::fromLatin1(dispositivo.Lidos()).split("\r\n");
    ASSERT_EQ(linhas.size(), 38);
    EXPECT_TRUE(linhas[9].contains("7853/2"));
}

TEST_F(Duplicatas, OvalstrandImpressoraRecusaDeixaG) {
    QTemporaryDir dir;
    const QString lp = dir.filePath("lp");
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ncat > /dev/null\necho 'lp: sem impressora' >&2\nexit 1\n");
    }
    QFile::setPermissions(lp, QFile::permissions(lp) | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
    qunsetenv("ERP_IMPRESSORA_MATRICIAL");
    Chaves(0, {9251});
    try {
        ImpressaoDuplicataOvalstrand(*form);
        ADD_FAILURE() << "sem erro";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "A impressora recusou o trabalho: lp: sem impressora");
    }
    qputenv("PATH", path);
    EXPECT_EQ(Situacoes(), "9251=G 9252=G 9253=G 9254=G 9255=G");
    EXPECT_FALSE(QFile::exists(form->ArquivoImpressora));
}

TEST_F(Duplicatas, LurivaldaCampoACampo) {
    dialogos.AnswerInput("3,50%");
    Chaves(2, {9253});
    ImpressaoDuplicataLurivalda(*form);
    EXPECT_EQ(Situacoes(), "9251=G 9252=G 9253=I 9254=G 9255=G");
    const QDate hoje = DiaDoServidor();
    QString mes = MesPorExtenso(hoje.month());
    for (QChar &ch : mes)
        if (ch >= 'a' && ch <= 'z') ch = ch.toUpper(); // capitals of a to z only
    const struct {
        int linha, coluna;
        QString texto;
    } campos[] = {
        {7, 56, hoje.toString("dd") + " DE " + mes + " DE " + hoje.toString("yyyy")},
        {9, 7, mes},
        {9, 22, hoje.toString("yyyy")},
        {11, 29, "7853/1"},
        {11, 38, "R$"},
        {11, 41, "  2.500,00"},
        {11, 53, "7853/1"},
        {11, 62, hoje.addDays(30).toString("dd/MM/yyyy")},
        // the rebate, under the agreement, and no discount
        {13, 36, "R$ 10,00 REF. ACORDO COMERCIAL"},
        {14, 38, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3,50% AO MES"},
        {15, 39, QString::fromUtf8("Açougue Pantanal Ltda")},
        {16, 39, "Rua Dom Pedro II 1200"},
        {17, 39, QString::fromUtf8("Rondonópolis")},
        {17, 66, "78700-100"},
        {17, 77, "MT"},
        {19, 39, "Centro"},
        {20, 39, "27.865.757/0001-02"},
        {22, 38, "DOIS MIL E QUINHENTOS REAIS ***************"},
        {23, 38, "*******************************************"},
        {31, 29, "05"},
        {32, 29, QString::fromUtf8("Cobrança Itaú")},
        {33, 29, "REPRESENTANTE.:"},
    };
    for (const auto &c : campos) {
        SCOPED_TRACE(QStringLiteral("linha %1, coluna %2").arg(c.linha).arg(c.coluna).toStdString());
        EXPECT_EQ(Em(c.linha, c.coluna, int(c.texto.size())), c.texto);
    }
    // no discount nor its date
    EXPECT_FALSE(Em(13, 1, 100).contains(hoje.addDays(10).toString("dd/MM/yyyy")));
    EXPECT_FALSE(Em(13, 1, 100).contains("5,00"));
    EXPECT_TRUE(form->CondicoesPerguntadas);
    EXPECT_TRUE(form->RDprint.Impressora().Bytes().contains("\x0f" "7853/1" "\x12"));

    // The conditions are not asked again; the second form is due on
    // presentation and shows its discount.
    const size_t perguntas = dialogos.Messages().size();
    Chaves(2, {9254});
    ImpressaoDuplicataLurivalda(*form);
    EXPECT_EQ(dialogos.Messages().size(), perguntas);
    EXPECT_EQ(Em(11, 62, 10), "C/Apresen.");
    EXPECT_EQ(Em(13, 38, 4), "2,00");
    EXPECT_EQ(Em(13, 60, 10), hoje.addDays(5).toString("dd/MM/yyyy"));
    EXPECT_EQ(Em(14, 38, 10), "APOS VCTO ");
}

TEST_F(Duplicatas, LurivaldaPropriedadeCondicoesVaziasESetupCancelado) {
    dialogos.AnswerInput("");
    Chaves(2, {9255});
    ImpressaoDuplicataLurivalda(*form);
    EXPECT_EQ(form->CondicoesEspeciais, "");
    EXPECT_EQ(Em(14, 1, 80).trimmed(), "");
    // The rural property's address, city, postal code, state and registration.
    EXPECT_EQ(Em(16, 39, 21), "Rodovia MT-130, km 12");
    EXPECT_EQ(Em(17, 39, 7), QString::fromUtf8("Poxoréu"));
    EXPECT_EQ(Em(17, 66, 9), "78750-000");
    EXPECT_EQ(Em(20, 66, 10), "PR-132.456");
    EXPECT_EQ(Situacoes(), "9251=G 9252=G 9253=G 9254=G 9255=I");

    // A cancelled setup: the bill is not sent and stays "G".
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET situacao_duplicata = 'G' WHERE sequencial_titulo_receber = 9255");
    qunsetenv("ERP_IMPRESSORA_MATRICIAL");
    dialogos.AnswerPrint({}, false);
    dispositivo.Lidos();
    ImpressaoDuplicataLurivalda(*form);
    EXPECT_EQ(Situacoes(), "9251=G 9252=G 9253=G 9254=G 9255=G");
    EXPECT_FALSE(form->RDprint.Aberto());
}

// Bills sent to a PDF file: every bill of the run is a page of the file and
// all are marked; a run that stops at a bill leaves no file and marks none of
// the file's bills.
TEST_F(Duplicatas, LurivaldaEmPdfGuardaTodasAsDuplicatasOuNenhuma) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("duplicatas.pdf");
    qputenv("ERP_IMPRESSORA_MATRICIAL", pdf.toUtf8());
    form->CondicoesPerguntadas = true;
    Chaves(2, {9253, 9254, 9255});
    ImpressaoDuplicataLurivalda(*form);
    EXPECT_EQ(Situacoes(), "9251=G 9252=G 9253=I 9254=I 9255=I");
    const QString info = slipstest::Executa("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\b"))) << info.toStdString();
    const QString texto = slipstest::Executa("pdftotext", {"-layout", pdf, "-"});
    for (const char *numero : {"7853/1", "7853/2", "PDV-9255"})
        EXPECT_TRUE(texto.contains(QLatin1String(numero))) << numero;
    // nothing of the run is left in the private folder
    EXPECT_FALSE(QFile::exists(os::CaminhoTemporarioPrivado("duplicata-9253.pdf")));

    // a bill that cannot be printed stops the run: no file, none marked
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET situacao_duplicata = 'G' WHERE sequencial_titulo_receber >= 9251");
    testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc)"
                 " VALUES (9299, 'Sem Documento', 'J', 'ISENTO')");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET codigo_cliente = 9299 WHERE sequencial_titulo_receber = 9255");
    QFile::remove(pdf);
    Chaves(2, {9253, 9254, 9255});
    EXPECT_THROW(ImpressaoDuplicataLurivalda(*form), data::Exception);
    EXPECT_EQ(Situacoes(), "9251=G 9252=G 9253=G 9254=G 9255=G");
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Duplicatas, LurivaldaDocumentoSemDigitosEMascaras) {
    testdb::Exec("UPDATE vorna_fin.cliente SET cgc = 'ISENTO' WHERE codigo_cliente = 9201");
    form->CondicoesPerguntadas = true;
    Chaves(2, {9254, 9255});
    try {
        ImpressaoDuplicataLurivalda(*form);
        ADD_FAILURE() << "sem erro";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("A duplicata do título 9254 não pode ser impressa: o CPF/CNPJ do "
                                                 "cliente (\"ISENTO\") não tem dígitos."));
    }
    EXPECT_EQ(Situacoes(), "9251=G 9252=G 9253=G 9254=G 9255=G");

    const struct {
        QString entrada, cnpj, cpf;
    } casos[] = {{"27.865.757/0001-02", "27.865.757/0001-02", "278.657.570-00"},
                 {"111.444.777-35", "00.011.144/4777-35", "111.444.777-35"},
                 {"1", "00.000.000/0000-01", "000.000.000-01"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        QString a = c.entrada, b = c.entrada;
        EXPECT_EQ(MascaraCNPJ(a), c.cnpj);
        EXPECT_EQ(a, c.cnpj);
        EXPECT_EQ(MascaraCPF(b), c.cpf);
        EXPECT_EQ(b, c.cpf);
    }
}

TEST_F(Duplicatas, AsExportacoesRecebemOFormulario) {
    Chaves(0, {9251});
    TF_Duplicata *f = form.get();
    ex_impressao_duplicata_ovalstrand(&f);
    EXPECT_EQ(Situacoes(), "9251=I 9252=I 9253=G 9254=G 9255=G");
    dialogos.AnswerInput("");
    Chaves(2, {9253, 9254});
    ex_impressao_duplicata_lurivalda(&f);
    EXPECT_EQ(Situacoes(), "9251=I 9252=I 9253=I 9254=I 9255=G");
}

} // namespace
