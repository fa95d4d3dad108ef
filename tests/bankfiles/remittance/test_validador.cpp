// The remittance file validator, each finding shown by a corrupted file.
#include "bankfiles/remittance/ValidaArquivoRemessa.h"
#include "frame/U_Rotinas_Formatacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "Impressao.h"

#include <gtest/gtest.h>

using namespace remessa;

namespace {

// Pads with blanks or, because of the last argument, cuts to exactly `tamanho` characters, so the
// length of a built record is never in doubt. Anything appended afterwards adds to it: Linha("0",
// 494) + "000001" gives 500.
QString Linha(const QString &inicio, int tamanho = 240) {
    return inicio.leftJustified(tamanho, ' ', true);
}

// A well-formed CNAB 240 file of bank `b`: header, lote header, two details,
// lote trailer, file trailer.
QStringList Cnab240(const QString &b) {
    // After the three digits of the bank, four characters number the lote and the next one, index
    // 7, is the record type: 0 and 9 open and close the file, 1 and 5 the lote, 3 is a detail. The
    // corruptions below rely on this order of lines and on that index.
    return {Linha(b + "00000"),        Linha(b + "00011C2001030"), Linha(b + "00013000010A"),
            Linha(b + "00013000020B"), Linha(b + "00015"),         Linha(b + "99999")};
}

// Owns the temporary directory, which is removed with the object, so it must outlive the
// validation that reads the returned path.
struct Arquivo {
    QTemporaryDir dir;
    // Reuses one file name, so each call replaces the contents of the previous one. The file is
    // closed when `f` goes out of scope, before the caller gets the path.
    QString Grava(const QStringList &linhas, bool crlf = true) {
        const QString caminho = dir.filePath("PG261200.REM");
        QFile f(caminho);
        // Opened without the Text flag, so the line ends reach the disk exactly as chosen by
        // `crlf` on every platform.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString &l : linhas)
            f.write(l.toLatin1() + (crlf ? "\r\n" : "\n"));
        return caminho;
    }
};

// The figures agree with the file of Cnab240: 6 records, of which 4 are headers and trailers,
// leave 2 details. Both totals start equal, so a finding comes only from what a test changes
// afterwards.
DadosValidacao Dados(int banco, const char *leiaute = "CNAB 240") {
    DadosValidacao d;
    d.codigoBanco = banco;
    d.leiaute = leiaute;
    d.qtdeRegistrosArquivo = 6;
    d.qtdeRegistrosControle = 4;
    d.qtdeDetalhes = 2;
    d.valorTotalGerado = d.valorTotalPagar = 150.25;
    return d;
}

// The messages are compared as whole strings, so accents and the bare \r between sentences count.
// Lines are numbered from 1: this one answers to index 2 of the list.
const QString kTamanho3 = "Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!";
const QString kHeader = "Problemas com o Header do arquivo, tente gerá-lo novamente!";
const QString kHeaderLote = "Problemas com o Header do Lote, tente gerá-lo novamente!";
const QString kFinal =
    "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!";
const QString kFaltando = "Faltando linhas no arquivo, tente gerá-lo novamente!";
const QString kQuantidade =
    "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!";
const QString kTotal =
    "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!";

} // namespace

TEST(ValidaArquivoRemessa, WellFormedFilesPass) {
    Arquivo a;
    EXPECT_TRUE(ValidaArquivo(a.Grava(Cnab240("356")), Dados(356)).isEmpty());
    EXPECT_TRUE(ValidaArquivo(a.Grava(Cnab240("237")), Dados(237)).isEmpty());
    // A generic bank of the 240 layout is measured and its total checked only.
    EXPECT_TRUE(ValidaArquivo(a.Grava(Cnab240("104")), Dados(104)).isEmpty());
    // Line ends of LF alone read the same.
    EXPECT_TRUE(ValidaArquivo(a.Grava(Cnab240("341"), false), Dados(341)).isEmpty());
}

TEST(ValidaArquivoRemessa, EachFindingOfACorruptedFile) {
    // One corruption and the full list of findings it must give. `corrompe` may change the lines,
    // the expected figures or both.
    struct Caso {
        const char *nome;
        int banco;
        std::function<void(QStringList &, DadosValidacao &)> corrompe;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"record one character short at line 3",
         356,
         [](QStringList &l, DadosValidacao &) { l[2].chop(1); },
         {kTamanho3}},
        {"record too long at line 3 (an account number written whole)",
         237,
         [](QStringList &l, DadosValidacao &) { l[2] += "9"; },
         {kTamanho3}},
        {"file header with another record type",
         356,
         [](QStringList &l, DadosValidacao &) { l[0][7] = '1'; },
         {kHeader}},
        {"file header of another bank",
         237,
         [](QStringList &l, DadosValidacao &) { l[0].replace(0, 3, "341"); },
         {kHeader}},
        {"lote header missing", 341, [](QStringList &l, DadosValidacao &) { l.removeAt(1); }, {kHeaderLote}},
        {"trailer missing",
         356,
         [](QStringList &l, DadosValidacao &) { l.removeLast(); },
         {"Problemas com o registro Trailler(linha 5)! Tente gerá-lo novamente!"}},
        {"trailer missing, banks 1 and 399",
         399,
         [](QStringList &l, DadosValidacao &) { l.removeLast(); },
         {kFinal}},
        {"details counted differently",
         237,
         [](QStringList &, DadosValidacao &d) { d.qtdeDetalhes = 3; },
         {kQuantidade}},
        {"details counted differently, bank 1",
         1,
         [](QStringList &, DadosValidacao &d) { d.qtdeDetalhes = 1; },
         {"A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a "
          "quantidade gerada!"}},
        {"total differs",
         104,
         [](QStringList &, DadosValidacao &d) { d.valorTotalGerado = 99.99, d.valorTotalPagar = 100.00; },
         {kTotal}},
        {"totals equal once rounded to cents",
         356,
         [](QStringList &, DadosValidacao &d) { d.valorTotalGerado = 100.004, d.valorTotalPagar = 100.0; },
         {}},
        {"several findings in the order of the checks",
         356,
         [](QStringList &l, DadosValidacao &d) {
             l[3].chop(2);
             l.removeLast();
             d.valorTotalPagar = 0;
         },
         {"Arquivo com erro na linha 4 (Tamanho inválido).\rTente gerá-lo novamente!",
          "Problemas com o registro Trailler(linha 5)! Tente gerá-lo novamente!", kTotal}},
    };
    for (const Caso &c : casos) {
        // A new directory for each case, so no case can read the file of another.
        Arquivo a;
        // The file carries the bank in three digits, so bank 1 becomes "001".
        const QString codigo = QString::number(c.banco).rightJustified(3, '0');
        QStringList linhas = Cnab240(codigo);
        DadosValidacao d = Dados(c.banco);
        // Works on this round's own copies and must run before Grava, which writes the lines as
        // they then are.
        c.corrompe(linhas, d);
        // Comparing the whole list makes an extra, absent or reordered finding fail too. EXPECT_EQ
        // lets the loop go on, and the name tells which case failed.
        EXPECT_EQ(ValidaArquivo(a.Grava(linhas), d), c.esperado) << c.nome;
    }
}

TEST(ValidaArquivoRemessa, OtherLayoutsOfTheTable) {
    Arquivo a;
    // Bradesco CNAB 500: header, one detail, trailer counting 3 records.
    QStringList b500{Linha("0", 494) + "000001", Linha("1", 500), Linha("9", 494) + "000003"};
    // The layout text matters here: the same bank 237 is tested above with records of 240.
    DadosValidacao d = Dados(237, "CNAB 500");
    d.qtdeDetalhes = 1;
    EXPECT_TRUE(ValidaArquivo(a.Grava(b500), d).isEmpty());
    // Without its trailer: the trailer message, no count of lines, then the details.
    b500.removeLast();
    EXPECT_EQ(ValidaArquivo(a.Grava(b500), d),
              (QStringList{kFinal, "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere "
                                   "com a quantidade gerada!"}));

    // Citibank: two PAY records and a trailer counting them.
    QStringList citi{Linha("PAY1", 600), Linha("PAY2", 600), Linha("TRL000000000000002", 100)};
    EXPECT_TRUE(ValidaArquivo(a.Grava(citi), Dados(745, "")).isEmpty());
    // Three PAY records now stand against a trailer that still says 2. The trailer itself is only
    // 100 characters long, yet gives no length finding.
    citi.insert(0, Linha("PAY0", 600));
    EXPECT_EQ(ValidaArquivo(a.Grava(citi), Dados(745, "")), QStringList{kFaltando});

    // No layout known: every non-empty record fails the length, the total is still judged.
    DadosValidacao semLeiaute = Dados(999, "");
    // 1 against the 150.25 generated, to show that the total is compared even after the length
    // finding.
    semLeiaute.valorTotalPagar = 1;
    EXPECT_EQ(
        ValidaArquivo(a.Grava({Linha("X", 10)}), semLeiaute),
        (QStringList{"Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!", kTotal}));
}

TEST(ValidaArquivoRemessa, Unibanco320AndTheOtherTrailers) {
    // Bank 409: header with 000001 at 315-320, two details, trailer counting the records.
    const QStringList unibanco{Linha("0", 314) + "000001", Linha("1", 320), Linha("1", 320),
                               Linha("9", 314) + "000004"};
    struct Caso {
        const char *nome;
        int banco;
        const char *leiaute;
        QStringList linhas;
        std::function<void(QStringList &, DadosValidacao &)> corrompe;
        QStringList esperado;
    };
    // For cases whose lines are already wrong as listed, or that need no change.
    const auto nada = [](QStringList &, DadosValidacao &) {};
    const Caso casos[] = {
        {"409 well formed", 409, "", unibanco, nada, {}},
        {"409 header",
         409,
         "",
         unibanco,
         [](QStringList &l, DadosValidacao &) { l[0][0] = '1'; },
         {"Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"}},
        {"409 trailer missing",
         409,
         "",
         unibanco,
         [](QStringList &l, DadosValidacao &) { l.removeLast(); },
         {"Problemas com o registro Trailler(linha 3)! Tente gerá-lo novamente!"}},
        {"409 trailer counting another number",
         409,
         "",
         unibanco,
         [](QStringList &l, DadosValidacao &) { l[3].replace(314, 6, "000005"); },
         {kFaltando}},
        {"409 details: records plus control records",
         409,
         "",
         unibanco,
         [](QStringList &, DadosValidacao &d) { d.qtdeDetalhes = 3; },
         {kQuantidade}},
        {"745 trailer missing",
         745,
         "",
         {Linha("PAY1", 600), Linha("PAY2", 600)},
         nada,
         {"Problemas com o registro Trailler(linha 2)! Tente gerá-lo novamente!"}},
        {"237 CNAB 500 header",
         237,
         "CNAB 500",
         {Linha("0", 494) + "000002", Linha("1", 500), Linha("9", 494) + "000003"},
         nada,
         {kHeader}},
    };
    for (const Caso &c : casos) {
        Arquivo a;
        QStringList linhas = c.linhas;
        DadosValidacao d = Dados(c.banco, c.leiaute);
        // The Unibanco count: every record plus the control records equals the details.
        d.qtdeRegistrosArquivo = 1;
        // Here 1 + 1 = 2 details, unlike the 6 and 4 set by Dados. The assignments come before
        // `corrompe`, so a case can still override them, as the one that asks for 3 details does.
        d.qtdeRegistrosControle = 1;
        d.qtdeDetalhes = 2;
        c.corrompe(linhas, d);
        EXPECT_EQ(ValidaArquivo(a.Grava(linhas), d), c.esperado) << c.nome;
    }
}

TEST(ValidaArquivoRemessa, APositionThatIsNotANumberEndsTheValidation) {
    Arquivo a;
    QStringList l = Cnab240("356");
    // The record type is read as a number: a wrong digit here gives the header finding, while a
    // letter raises EConvertError and no list is returned.
    l[0][7] = 'X';
    EXPECT_THROW(ValidaArquivo(a.Grava(l), Dados(356)), EConvertError);
    // A file that cannot be found is also reported by an exception, of another type, so callers
    // have both to handle besides the list.
    EXPECT_THROW(ValidaArquivo(a.dir.filePath("NAO_EXISTE.REM"), Dados(356)), data::Exception);
}
