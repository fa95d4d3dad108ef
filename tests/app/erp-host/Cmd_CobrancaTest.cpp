// "erp-host cobranca": the collection remittance of demo titles of Itaú,
// Indusval and Caixa through the slip engine, and a return file's report.
#include "ComandoDemoTeste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Drives the collection command in both directions: titles go out to a remittance file, and a
// hand-built return file comes back as a report. The fixture fixes the command name and reads
// written files as raw rows, so the tests can check record widths and fixed positions byte by
// byte. Files live in a folder that belongs to the fixture, and saida is cleared between runs so
// that its last line belongs to the run under test.
class Cobranca : public ComandoDemo {
protected:
    // Hides the base method of the same name, hence the qualified call; without it the call would
    // look for a match in this class.
    int Executa(const QStringList &args) { return ComandoDemo::Executa("cobranca", args); }
    // A file that can't be opened gives an empty list, which the caller's size check turns into a
    // failure. Splitting at the line feed leaves the carriage return on each row.
    static QList<QByteArray> Linhas(const QString &nome) {
        QFile f(nome);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> l = f.readAll().split('\n');
        // A final line feed yields one empty piece after it, which would count as an extra row.
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    QTemporaryDir dir;
};

TEST_F(Cobranca, RemessaDosTitulosDeDemonstracao) {
    const struct {
        const char *banco, *layout, *titulos;
        int linhas, largura;
        int inicio;                 // the slip number's first position in the first detail
        const char *primeiroDetalhe; // and the number there, whole as the slip carries it
    } casos[] = {
        {"341", "400", "9231,9232,9233", 5, 400, 63, "00010231"},
        {"653", "400", "9234,9235,9236", 5, 400, 63, "00020234"},
        {"104", "400", "9237,9238,9239", 5, 400, 57, "14000000000009237"},
        {"104", "240", "9237,9238,9239", 10, 240, 41, "14000000000009237"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.banco) + "/" + c.layout);
        saida.clear();
        const QString arquivo = dir.filePath(QStringLiteral("%1-%2.rem").arg(c.banco, c.layout));
        ASSERT_EQ(Executa({"remessa", "--banco", c.banco, "--layout", c.layout, "--titulos", c.titulos, "--arquivo",
                           arquivo}),
                  0)
            << saida.join("\n").toStdString();
        EXPECT_EQ(saida.last(), QStringLiteral("Arquivo remessa gravado: %1 (3 títulos)").arg(arquivo));
        const QList<QByteArray> l = Linhas(arquivo);
        // Must stop the test on a wrong count, because the code below indexes into the list.
        ASSERT_EQ(l.size(), c.linhas);
        for (const QByteArray &r : l) EXPECT_EQ(r.size(), c.largura + 1); // and the CR
        const QByteArray numero(c.primeiroDetalhe);
        // The first detail is row 2 in the 240 layout and row 1 in the 400 one. inicio counts from
        // 1 and mid from 0, so 63 reads from offset 62.
        EXPECT_EQ(l[c.largura == 240 ? 2 : 1].mid(c.inicio - 1, numero.size()), numero);
    }

    saida.clear();
    // One title of another bank refuses the whole batch: 9231 fits bank 341, yet no file is
    // written.
    EXPECT_EQ(Executa({"remessa", "--banco", "341", "--titulos", "9231,9237", "--arquivo", dir.filePath("x.rem")}), 1);
    EXPECT_EQ(saida.last(), QStringLiteral("  O título 9237 não é do banco 341."));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.rem")));
    saida.clear();
    EXPECT_EQ(Executa({"remessa", "--banco", "341"}), 2);
}

TEST_F(Cobranca, RetornoMostraORelatorio) {
    // A remittance read back is refused; a return of Itaú gives its report.
    const QString remessa = dir.filePath("itau.rem");
    ASSERT_EQ(Executa({"remessa", "--banco", "341", "--titulos", "9231,9232", "--arquivo", remessa}), 0);
    saida.clear();
    EXPECT_EQ(Executa({"retorno", "--arquivo", remessa}), 1);
    EXPECT_EQ(saida.last(), "  " + remessa + QString::fromUtf8(" não é um arquivo de retorno de cobrança com layout CNAB400"));

    // Records start as 400 blanks and are overwritten at zero-based offsets. Each replacement has
    // the length it replaces, otherwise later fields would shift and the width would change.
    QString cabecalho(400, ' '), detalhe(400, ' '), trailer(400, ' ');
    cabecalho.replace(0, 19, "02RETORNO01COBRANCA").replace(46, 24, "FRIGORIFICO SERRA AZUL L").replace(76, 3, "341");
    cabecalho.replace(94, 6, "281226").replace(108, 5, "00007").replace(394, 6, "000001");
    detalhe.replace(0, 3, "102").replace(3, 14, "12345678000195").replace(17, 4, "0057").replace(23, 6, "123457");
    detalhe.replace(37, 4, "9231").replace(62, 8, "00010231").replace(82, 3, "109").replace(108, 2, "06");
    // Fills the amount fields with zeros first; the next line then overwrites the one at 152, so
    // the order matters.
    for (int p : {152, 175, 214, 227, 240, 266, 279}) detalhe.replace(p, 13, "0000000000000");
    // Amounts carry two implied decimals: 0000000125000 is reported as 1.250,00. The date 301226
    // comes out as 30/12/2026.
    detalhe.replace(152, 13, "0000000125000").replace(295, 6, "301226").replace(324, 21, "ACOUGUE PANTANAL LTDA");
    detalhe.replace(394, 6, "000002");
    trailer.replace(0, 1, "9").replace(394, 6, "000003");
    const QString retorno = dir.filePath("itau.ret");
    QFile f(retorno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Latin-1 gives one byte per character, which keeps each record at 400 bytes.
    f.write((cabecalho + "\r\n" + detalhe + "\r\n" + trailer + "\r\n").toLatin1());
    // Closing flushes the buffered rows before the command opens the file.
    f.close();
    saida.clear();
    ASSERT_EQ(Executa({"retorno", "--arquivo", retorno}), 0) << saida.join("\n").toStdString();
    const QString texto = saida.join("\n");
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Número do arquivo: 7")));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Tipo ocorrência  : O título foi liquidado")));
    EXPECT_TRUE(texto.contains("Valor documento  : 1.250,00"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Data crédito     : 30/12/2026")));
}

} // namespace
