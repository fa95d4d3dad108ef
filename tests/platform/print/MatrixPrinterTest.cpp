// Matrix-printer jobs as the printer receives them: the bytes, a device on a
// pseudo-terminal, a printer queue played by a recording "lp", and the PDF.
#include "platform/print/MatrixPrinter.h"

#include "platform/ui/ScriptedDialogs.h"
#include "support/Pty.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

// A page of five lines of thirty columns.
void Cheque(print::TMatrixPrinter &p) {
    p.TamanhoQteLinhas = 5;
    p.TamanhoQteColunas = 30;
}

// The whole byte stream is compared, so the test pins the speed code, the padding, the line ends
// and the page ends together.
TEST(MatrixPrinter, TheJobsBytes) {
    print::TMatrixPrinter p;
    p.TamanhoQteLinhas = 5;
    p.TamanhoQteColunas = 30;
    // Eight lines per inch appears in the job as ESC "0", and six lines per inch as ESC "2"
    // further down.
    p.TamanhoQteLPP = print::TLinhasPolegada::Oito;
    p.Abrir();
    // Ten characters from column 20 end at column 29, inside the page; the nineteen columns before
    // them come out as spaces.
    p.Imprime(1, 20, "(1.234,56)");
    p.Imprime(2, 1, "(MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS");   // cut at column 30
    p.Imprime(4, 3, "São Paulo, 28    Março");
    // Written after the text at column 3 but placed before it: the column decides the position,
    // not the order of the calls. Column 2 stays a space.
    p.Imprime(4, 1, "X");
    // The page ends with a form feed after its last used line. The empty third line still gets its
    // CR LF, while the unused fifth one sends nothing.
    p.NovaPagina();
    // Each character becomes one byte of Windows-1252, the euro sign 0x80 and the cedilla 0xE7;
    // UTF-8 would send several bytes and shift the columns.
    p.Imprime(1, 1, "€ç");
    const QByteArray esperado = QByteArray("\x1b" "0") + "                   (1.234,56)\r\n"
                                "(MIL DUZENTOS E TRINTA E QUATR\r\n"
                                "\r\n"
                                "X S\xe3o Paulo, 28    Mar\xe7o\r\n"
                                "\f"
                                "\x80\xe7\r\n"
                                "\f";
    EXPECT_EQ(p.Bytes(), esperado);
    // Bytes() follows the settings in force when it is called, so a change after the texts were
    // written still alters the job.
    p.TamanhoQteLPP = print::TLinhasPolegada::Seis;
    p.Copias = 2;
    // mid(2) drops the two bytes of the old speed code. Each copy repeats the whole job, its
    // opening code included.
    const QByteArray seis = QByteArray("\x1b" "2") + esperado.mid(2);
    EXPECT_EQ(p.Bytes(), seis + seis);
    // A line past the fifth is an error, whereas a text past the last column is just cut.
    EXPECT_THROW(p.Imprime(6, 1, "fora"), data::Exception);
}

TEST(MatrixPrinter, ADeviceThatExistsGetsTheBytesAndAFileIsNeverMade) {
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    print::TMatrixPrinter p;
    Cheque(p);
    p.Destino = {print::DestinoImpressao::Dispositivo, pty.nomeEscravo};
    p.Abrir();
    p.Imprime(1, 1, "CEM REAIS");
    const QByteArray esperado = p.Bytes();
    p.Fechar();
    EXPECT_EQ(pty.Lidos(), esperado);

    QTemporaryDir dir;
    // One pass has no file at the path and the other an ordinary file; neither counts as a device,
    // so the job must be refused in both.
    for (const bool existe : {false, true}) {
        SCOPED_TRACE(existe);
        const QString arquivo = dir.filePath("LPT1");
        if (existe) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("conteudo");
        }
        print::TMatrixPrinter q;
        Cheque(q);
        q.Destino = {print::DestinoImpressao::Dispositivo, arquivo};
        q.Abrir();
        q.Imprime(1, 1, "X");
        // Abrir and Imprime accept the job; the refusal comes from Fechar, where the destination
        // is used.
        EXPECT_THROW(q.Fechar(), data::Exception);
        EXPECT_EQ(QFile::exists(arquivo), existe);
        // That the file still exists would not show a truncation or an overwrite, so its content
        // is read again.
        if (existe) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "conteudo");
        }
    }
}

TEST(MatrixPrinter, AQueueGetsTheRawJobThroughLp) {
    QTemporaryDir dir;
    const QString lp = dir.filePath("lp");
    {
        // The inner block ends the QFile's life, which flushes and closes the script before it is
        // run.
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes one argument per line, so a queue name split at its spaces would show
        // as extra lines. Its standard input is the job. The second argument, after -d, is the
        // queue name, and "recusa" makes it fail with a message.
        f.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/args'\ncat > '%1/job'\n"
                        "[ \"$2\" = \"recusa\" ] && { echo 'lp: fila inexistente' >&2; exit 1; }\nexit 0\n")
                    .arg(dir.path())
                    .toUtf8());
    }
    QFile::setPermissions(lp, QFile::permissions(lp) | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The directory goes in front so that this lp is found first; the old path stays behind it
    // because the script needs cat.
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
    print::TMatrixPrinter p;
    Cheque(p);
    ui::ScriptedDialogs dlg;
    dlg.AnswerPrint("Bremora; rm -rf /");   // a queue name is an argument, never shell text
    ASSERT_TRUE(p.Setup());
    p.Abrir();
    p.Imprime(2, 5, "Emitente");
    p.Fechar();
    QFile args(dir.filePath("args")), job(dir.filePath("job"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    // The name arrives as a single argument, semicolon and spaces intact, and "-o raw" asks for
    // the bytes to be passed on unfiltered.
    EXPECT_EQ(QString::fromUtf8(args.readAll()), "-d\nBremora; rm -rf /\n-o\nraw\n");
    // The content is still there after Fechar, so it can be compared with what was sent.
    EXPECT_EQ(job.readAll(), p.Bytes());

    // The same object is opened again for a second job, now to the queue that the script refuses.
    p.Destino.nome = "recusa";
    p.Abrir();
    p.Imprime(1, 1, "X");
    try {
        p.Fechar();
        FAIL();
    } catch (const data::Exception &e) {
        // The message carries what lp wrote to its standard error, without the line end.
        EXPECT_EQ(e.Message(), "A impressora recusou o trabalho: lp: fila inexistente");
    }
    qputenv("PATH", path);
}

TEST(MatrixPrinter, APdfShowsThePageAsPrinted) {
    QTemporaryDir dir;
    print::TMatrixPrinter p;
    Cheque(p);
    p.Destino = {print::DestinoImpressao::Pdf, dir.filePath("cheque.pdf")};
    p.Abrir();
    p.Imprime(1, 18, "(100,00)");
    p.Imprime(3, 1, "(CEM REAIS****)");
    p.NovaPagina();
    p.Imprime(1, 1, "segunda");
    p.Fechar();
    QProcess t;
    t.start("pdftotext", {"-layout", dir.filePath("cheque.pdf"), "-"});
    t.waitForFinished(30000);
    // pdftotext puts a form feed after each page, so two pages give three parts, the last one
    // empty; hence a minimum of two.
    const QStringList paginas = QString::fromUtf8(t.readAllStandardOutput()).split('\f');
    ASSERT_GE(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("(100,00)")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("(CEM REAIS****)")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains("segunda"));
}

// The workstation's setting sends the jobs to its device or PDF without a
// dialog; a text made for the printer goes as it is, or as pages in a PDF.
TEST(MatrixPrinter, TheSettingsDestinationAndRawTexts) {
    QTemporaryDir dir;
    ui::ScriptedDialogs dlg;   // no print answer: a dialog would cancel
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    qputenv("ERP_IMPRESSORA_MATRICIAL", pty.nomeEscravo.toUtf8());
    print::TMatrixPrinter p;
    ASSERT_TRUE(p.Setup());
    EXPECT_EQ(p.Destino.tipo, print::DestinoImpressao::Dispositivo);
    // The form feed stands between the pages, not at the end. The device must receive exactly
    // this, with no speed code in front and no form feed added.
    const QByteArray texto("Copia: 1/1\r\n   DUP  7712\r\n\fsegunda\r\n");
    p.EnviaBytes(texto);
    EXPECT_EQ(pty.Lidos(), texto);

    // The extension selects the PDF whatever its case, here in capitals.
    qputenv("ERP_IMPRESSORA_MATRICIAL", dir.filePath("copias.PDF").toUtf8());
    EXPECT_EQ(print::DestinoPadrao().tipo, print::DestinoImpressao::Pdf);
    ASSERT_TRUE(p.Setup());
    p.EnviaBytes(texto);
    QProcess t;
    t.start("pdftotext", {"-layout", dir.filePath("copias.PDF"), "-"});
    t.waitForFinished(30000);
    const QStringList paginas = QString::fromUtf8(t.readAllStandardOutput()).split('\f');
    ASSERT_GE(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains("DUP  7712")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains("segunda"));

    qunsetenv("ERP_IMPRESSORA_MATRICIAL");
    EXPECT_EQ(print::DestinoPadrao().tipo, print::DestinoImpressao::Fila);
    EXPECT_FALSE(p.Setup());   // the dialog, cancelled
}

} // namespace

namespace {

// Bold and condensed texts between their ESC/P codes, at the positions of the
// default pitch; a job in 12 characters per inch starts with ESC "M" and
// comes back to it after a condensed text.
TEST(MatrixPrinter, StylesAreSwitchedAroundTheirTexts) {
    print::TMatrixPrinter p;
    p.TamanhoQteLinhas = 3;
    p.TamanhoQteColunas = 20;
    p.PassoPadrao = print::TPassoFonte::Cpp12;
    p.Abrir();
    p.Imprime(1, 1, "A");
    // The codes take up no columns: "NEG" fills columns 5 to 7 and the next text still starts at 9
    // after one space. Bold opens first and closes last, around the pitch change.
    p.ImprimeEstilo(1, 5, "NEG", print::emNegrito | print::emComp12);
    p.ImprimeEstilo(1, 9, "C17", print::emComp17);
    p.ImprimeEstilo(2, 1, "VINTE", print::emComp20);
    // Columns 18 to 20 leave room for three characters, "COR".
    p.ImprimeEstilo(3, 18, "CORTADO", print::emNegrito); // cut at column 20
    // The literals are split after each hex escape because C++ takes every hex digit that follows:
    // "\x1bE" would be read as one number, 0x1BE.
    const QByteArray esperado = QByteArray("\x1b" "2" "\x1b" "M") + "A   " + "\x1b" "E" "\x1b" "M" "NEG" "\x1b" "M" "\x1b" "F" +
                                " " + "\x0f" "C17" "\x12" + "\r\n" + "\x1b" "M\x0f" "VINTE" "\x12\x1b" "M" + "\r\n" +
                                "                 " + "\x1b" "E" "COR" "\x1b" "F" + "\r\n" + "\f";
    EXPECT_EQ(p.Bytes(), esperado);
    // The pages keep the plain characters.
    EXPECT_EQ(p.Paginas().at(0), QStringList({"A   NEG C17", "VINTE", "                 COR"}));

    // In 10 per inch the condensed texts come back with ESC "P".
    print::TMatrixPrinter q;
    q.TamanhoQteLinhas = 1;
    q.TamanhoQteColunas = 10;
    // With the pitch left at its default, the job opens with the line spacing code alone and no
    // pitch code.
    q.Abrir();
    q.ImprimeEstilo(1, 1, "X", print::emComp20);
    EXPECT_EQ(q.Bytes(), QByteArray("\x1b" "2" "\x1b" "M\x0f" "X" "\x12\x1b" "P" "\r\n\f"));
}

} // namespace
