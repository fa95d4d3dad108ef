// The collection remittance and return files: the batch object, the
// recognition of a return's layout, the report, and the layouts of Itaú and
// Indusval (CNAB 400) and Caixa (CNAB 240 and 400), with the refusals of the
// other banks.
//
// The expected records are written by hand, field by field, from the banks'
// published record tables:
// - Itaú, "Cobrança — layout de arquivos CNAB 400": remittance header (type 0,
//   "01REMESSA01COBRANCA", agency, "00", account and digit, company name,
//   341 and the bank's name, date ddmmyy, sequence 000001), detail (type 1,
//   registration kind and number, agency/account, company use 38-62, slip
//   number 63-70, currency quantity 71-83, portfolio 84-86, "I" in 108,
//   occurrence 109-110, document 111-120, due date, amount in 13 digits,
//   bank, collecting agency, kind, acceptance, issue date, interest, discount
//   date and amount, IOF, rebate, payer's kind/number/name/address/district/
//   CEP/city/state, sequence) and trailer (type 9, sequence); the return
//   header (02RETORNO01COBRANCA, company 47-76, bank 77-79, date 95-100, file
//   number 109-113) and detail (occurrence 109-110, amount 153-165, kind
//   174-175, fee 176-188, IOF 215-227, rebate 228-240, discount 241-253,
//   interest 267-279, other credits 280-292, credit date 296-301, payer
//   325-354). Indusval's collection file follows the same tables.
// - FEBRABAN CNAB 240 as Caixa's collection uses it: file header (record 0,
//   layout version 164-166), batch header (record 1, operation "R",
//   service "01", batch layout 14-16), segments P and Q (record 3, sequence
//   9-13, segment 14, movement 16-17), batch trailer (record 5, record count
//   18-23) and file trailer (record 9, batches 18-23, records 24-29); the
//   return's segments T (movement 16-17, slip number, own number, due date,
//   amount, payer, fee, reasons 214-223) and U (interest, discount, rebate,
//   IOF, other expenses and credits, credit date 146-153).
// - Caixa, "Leiaute de Arquivo Eletrônico Padrão CNAB 240/400 - Cobrança
//   Bancária CAIXA - SIGCB": segment P and the return's segment T carry the
//   slip number's modality at 41-42 and its fifteen digits at 43-57 (T: the
//   beneficiary code 24-29, the carteira 58, the document number 59-69); the
//   CNAB 400 remittance detail: registration kind 2-3 and number 4-17,
//   agency 18-21, beneficiary code 22-27, slip issuer 28 ("1" the bank, "2"
//   the beneficiary), delivery 29, commission "00" 30-31, the company's own
//   id 32-56, modality 57-58 and the fifteen digits 59-73, blanks 74-76,
//   message 77-106, carteira "01" 107-108, occurrence 109-110, then document
//   number, due date, amount, "104", species, acceptance, issue date, payer
//   and sequence as in the tail below; header and trailer as Itaú's. Its
//   return's detail: the company's id 32-56, modality and number 57-73, the
//   rejection reasons 80-82, carteira 107-108, occurrence 109-110, credit
//   date 294-299.
#include "slips/banks/gbArquivos.h"

#include "slips/SlipsFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using slipstest::Mensagem;

namespace {

// Checks the remittance files written and the return files read for the banks, position by
// position. Record tables built by hand become full-width lines through Linha; for a remittance
// they are compared with what GerarRemessa wrote, for a return they are saved to a temporary file
// and read back with LerRetorno into the batch's titles. The bank classes have to be registered
// before a batch looks one up, so this constant does it while the program starts, the comma giving
// it a value to hold. A test sets the layout, where it matters, and the file name before either
// call.
const bool registradas = (gbRegistrarClassesBanco(), true);

// ---------------------------------------------------------------- records by hand

struct F {
    // Both ends count and the first position is 1, as in the banks' tables: {27, 30, "0057"} fills
    // four characters.
    int inicio, fim;
    QString texto; // a shorter text is left-aligned and filled with blanks; empty: blanks
};

// A record of the width from its fields; every position must be given once.
QString Linha(int largura, const std::vector<F> &campos) {
    // The mark stands for a position no field has filled yet, which is how gaps and overlaps are
    // found. A field's own text therefore cannot hold '#': it would be reported as missing or
    // repeated.
    QString r(largura, QLatin1Char('#'));
    for (const F &f : campos) {
        const int n = f.fim - f.inicio + 1;
        // A text too long is reported but its first n characters are still laid down. ADD_FAILURE
        // does not stop the test, so one run shows all the faults of a table.
        if (f.texto.size() > n) ADD_FAILURE() << "campo " << f.inicio << "-" << f.fim << " longo: " << f.texto.toStdString();
        const QString t = f.texto.leftJustified(n, QLatin1Char(' '));
        for (int i = 0; i < n; ++i) {
            // Positions start at 1 and the string at 0, hence the -1 here; the message gives the
            // bank's position, without it.
            if (r.at(f.inicio - 1 + i) != QLatin1Char('#')) ADD_FAILURE() << "posição " << f.inicio + i << " repetida";
            r[f.inicio - 1 + i] = t.at(i);
        }
    }
    // Names the first gap alone; a second one shows up once the first is filled.
    if (r.contains(QLatin1Char('#'))) ADD_FAILURE() << "posição " << r.indexOf(QLatin1Char('#')) + 1 << " faltando";
    return r;
}

// For numeric fields with nothing to say. They go out as zeros, while an empty text in a field
// table would expect blanks.
QString Zeros(int n) { return QString(n, QLatin1Char('0')); }

// The fields of the expected record that differ in the written one.
void ComparaRegistro(const QString &esperado, const QString &obtido, const std::vector<F> &campos) {
    // Records of unequal length would shift every field after the difference, so the fields are
    // compared just when the sizes agree. The ASSERT leaves this function alone; the caller goes
    // on with its next record.
    ASSERT_EQ(esperado.size(), obtido.size()) << obtido.toStdString();
    // Walking the same table that built the line makes a failure name the field's positions
    // instead of showing two strings of 400 characters.
    for (const F &f : campos) {
        const QString e = esperado.mid(f.inicio - 1, f.fim - f.inicio + 1);
        const QString o = obtido.mid(f.inicio - 1, f.fim - f.inicio + 1);
        EXPECT_EQ(e, o) << "posições " << f.inicio << "-" << f.fim;
    }
}

// A file that cannot be opened gives a text no record could equal, so the comparison fails with a
// readable value. The file is opened without text mode, which keeps the "\r\n" of each line for
// the checks.
QByteArray LeArquivo(const QString &nome) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) return "(sem arquivo)";
    return f.readAll();
}

// Writes one byte for each character, in Latin-1, so that accents could not move the positions
// behind them. Truncate lets a test write the same name again without remains of the longer file
// before.
void GravaArquivo(const QString &nome, const QStringList &linhas) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &l : linhas)
        f.write(l.toLatin1() + "\r\n");
}

// ---------------------------------------------------------------- the batch

// Beneficiary: company 12.345.678/0001-95 "FRIGORÍFICO VALE VERDE LTDA",
// agency 0057, account 12345-6, code 1234567. Three titles:
// 1000: register, 1.234,565 (rounded 1.234,57), due 15/01/2027, interest
//       0,41, discount 12,35 until 10/01/2027, payer José da Silva (person);
// 1001: write off, 99,99, no discount date, a company payer;
// 1002: waive interest, 500,00 with IOF 0,38 and rebate 5,00, an "other"
//       payer with a name longer than the field.
void PreencheLote(TgbCobranca &c, const QString &banco) {
    // Shows up as "281226" in CNAB 400 and as "28122026" with the time "101112" in CNAB 240.
    c.DataArquivo = QDateTime(QDate(2026, 12, 28), QTime(10, 11, 12));
    c.NumeroArquivo = 37;
    for (int i = 0; i < 3; ++i) {
        TgbTitulo t;
        // The shared filler sets bank, account and a plain slip first; the lines below override
        // part of it, such as the portfolio, which goes from 09 to 109.
        slipstest::PreencheTitulo(t, banco);
        t.Cedente.TipoInscricao = tiPessoaJuridica;
        t.Cedente.NumeroCPFCGC = "12345678000195";
        // Accented on purpose for the writer: the expected records carry FRIGORIFICO and SAO
        // PAULO, so the accents have to be taken off on the way out.
        t.Cedente.Nome = QStringLiteral("FRIGORÍFICO VALE VERDE LTDA");
        t.SeuNumero = QString::number(1000 + i);
        t.NumeroDocumento = QStringLiteral("NF%1/1").arg(1000 + i);
        t.Carteira = "109";
        t.DataDocumento = QDate(2026, 12, 20);
        t.Sacado.Endereco.Rua = "RUA DAS FLORES";
        t.Sacado.Endereco.Numero = QString::number(100 + i);
        t.Sacado.Endereco.Bairro = "CENTRO";
        t.Sacado.Endereco.CEP = "01310100";
        t.Sacado.Endereco.Cidade = QStringLiteral("SÃO PAULO");
        t.Sacado.Endereco.Estado = "SP";
        c.Titulos().Add(t);
    }
    // GetItem points at the title held by the batch, so what is set through it is what the file
    // and the report will show.
    TgbTitulo &a = *c.Titulos().GetItem(0);
    a.NossoNumero = "1234";
    a.TipoOcorrencia = toRemessaRegistrar;
    // Rounded half up when written: 1234.565 becomes 1.234,57, in the file "0000000123457".
    // Rounding half to even would give 1.234,56 and fail.
    a.ValorDocumento = data::Currency::Parse("1234.565");
    a.DataVencimento = QDate(2027, 1, 15);
    a.AceiteDocumento = adSim;
    // Interest and discount are each given with a date here and without one in the other two
    // titles, which covers both forms of their flags in segment P.
    a.ValorMoraJuros = data::Currency::Parse("0.41");
    a.DataMoraJuros = QDate(2027, 1, 16);
    a.DataDesconto = QDate(2027, 1, 10);
    a.ValorDesconto = data::Currency::Parse("12.35");
    a.Sacado.TipoInscricao = tiPessoaFisica;
    a.Sacado.NumeroCPFCGC = "11144477735";
    a.Sacado.Nome = QStringLiteral("JOSÉ DA SILVA");
    a.Sacado.Endereco.Complemento = "SALA 2";
    // Two instructions of 16 and 21 characters: Caixa's CNAB 400 joins them with a blank and cuts
    // the result at 30.
    a.Instrucoes = QStringList{"NAO RECEBER APOS", "30 DIAS DO VENCIMENTO"};
    a.EmissaoBoleto = ebBancoEmite;
    // Ten days after the due date of 15/01/2027, written as "110" in segment P: the flag 1 and the
    // 10 days.
    a.DataProtesto = QDate(2027, 1, 25);
    TgbTitulo &b = *c.Titulos().GetItem(1);
    b.NossoNumero = "1235";
    b.TipoOcorrencia = toRemessaBaixar;
    b.ValorDocumento = data::Currency::Parse("99.99");
    b.DataVencimento = QDate(2027, 2, 1);
    b.EspecieDocumento = edRecibo;
    b.Sacado.TipoInscricao = tiPessoaJuridica;
    b.Sacado.NumeroCPFCGC = "11222333000181";
    b.Sacado.Nome = "MERCADO BOM PRECO";
    // Thirty days after the due date of 01/02/2027, as February 2027 has 28 days; segment P
    // carries it as "1030", the flag 1 and 030.
    b.DataBaixa = QDate(2027, 3, 3);
    TgbTitulo &d = *c.Titulos().GetItem(2);
    d.NossoNumero = "1240";
    d.TipoOcorrencia = toRemessaDispensarJuros;
    d.ValorDocumento = data::Currency::Parse("500");
    d.DataVencimento = QDate(2027, 3, 10);
    d.EspecieDocumento = edFatura;
    d.ValorIOF = data::Currency::Parse("0.38");
    d.ValorAbatimento = data::Currency::Parse("5");
    d.Sacado.TipoInscricao = tiOutro;
    d.Sacado.NumeroCPFCGC = "123";
    // Forty characters: cut to "COOPERATIVA DOS CRIADORES DO V" by the 30 positions of Itaú's
    // record, and an exact fit for the 40 of Caixa's.
    d.Sacado.Nome = "COOPERATIVA DOS CRIADORES DO VALE DO RIO";
}

class ArquivosCobranca : public ::testing::Test {
protected:
    // A new directory for each test, deleted with the fixture, so that no test finds a file
    // another one left.
    QTemporaryDir dir;
    QString Caminho(const QString &nome) const { return dir.filePath(nome); }
};

// ---------------------------------------------------------------- Itaú and Indusval remittance

std::vector<F> Cabecalho400(const QString &banco, const QString &nomeBanco) {
    // The batch's file number does not appear in this header: 101 to 394 are blank. Caixa's CNAB
    // 400 header, written out in its own test, does carry it, at 390-394.
    return {{1, 11, "01REMESSA01"}, {12, 26, "COBRANCA"}, {27, 30, "0057"},          {31, 32, "00"},
            {33, 37, "12345"},       {38, 38, "6"},        {39, 46, ""},              {47, 76, "FRIGORIFICO VALE VERDE LTDA"},
            {77, 79, banco},         {80, 94, nomeBanco},  {95, 100, "281226"},       {101, 394, ""},
            {395, 400, "000001"}};
}

// The record expected for title n of PreencheLote, counted from 0. What differs between the titles
// stands in the table, what they share in the list of fields, so a change to the batch has to be
// made here too.
std::vector<F> DetalheItau(const QString &banco, int n) {
    struct Titulo {
        QString seu, nn, ocorrencia, doc, venc, valor, especie, aceite, juros, dataDesc, desc, iof, abat, tipo, insc,
            nome, rua;
    };
    // Amounts are in cents, without a separator and filled with zeros: 12,35 is "0000000001235". A
    // date that is not set is "000000", not blanks, and the payer's number "123" is filled up to
    // 14 digits.
    const Titulo t[3] = {
        {"1000", "00001234", "01", "NF1000/1", "150127", "0000000123457", "01", "A", "0000000000041", "100127",
         "0000000001235", Zeros(13), Zeros(13), "01", "00011144477735", "JOSE DA SILVA", "RUA DAS FLORES 100 SALA 2"},
        {"1001", "00001235", "02", "NF1001/1", "010227", "0000000009999", "05", "N", Zeros(13), "000000", Zeros(13),
         Zeros(13), Zeros(13), "02", "11222333000181", "MERCADO BOM PRECO", "RUA DAS FLORES 101"},
        {"1002", "00001240", "47", "NF1002/1", "100327", "0000000050000", "99", "N", Zeros(13), "000000", Zeros(13),
         "0000000000038", "0000000000500", "03", "00000000000123", "COOPERATIVA DOS CRIADORES DO V",
         "RUA DAS FLORES 102"},
    };
    const Titulo &x = t[n];
    // The sequence at the end is n + 2 because the header is record 1 and the first title record
    // 2. A single digit follows the zeros, which is enough for the three titles.
    return {{1, 1, "1"},        {2, 3, "02"},         {4, 17, "12345678000195"}, {18, 21, "0057"},
            {22, 23, "00"},     {24, 28, "12345"},    {29, 29, "6"},             {30, 37, ""},
            {38, 62, x.seu},    {63, 70, x.nn},       {71, 83, Zeros(13)},       {84, 86, "109"},
            {87, 107, ""},      {108, 108, "I"},      {109, 110, x.ocorrencia},  {111, 120, x.doc},
            {121, 126, x.venc}, {127, 139, x.valor},  {140, 142, banco},         {143, 147, "00000"},
            {148, 149, x.especie}, {150, 150, x.aceite}, {151, 156, "201226"},   {157, 160, ""},
            {161, 173, x.juros}, {174, 179, x.dataDesc}, {180, 192, x.desc},     {193, 205, x.iof},
            {206, 218, x.abat}, {219, 220, x.tipo},   {221, 234, x.insc},        {235, 264, x.nome},
            {265, 274, ""},     {275, 314, x.rua},    {315, 326, "CENTRO"},      {327, 334, "01310100"},
            {335, 349, "SAO PAULO"}, {350, 351, "SP"}, {352, 394, ""},           {395, 400, QStringLiteral("00000%1").arg(n + 2)}};
}

// Takes the trailer's own sequence number, which is also the number of records in the file: 5 for
// a header, three titles and the trailer.
std::vector<F> Trailer400(int registros) {
    return {{1, 1, "9"}, {2, 394, ""}, {395, 400, QStringLiteral("%1").arg(registros, 6, 10, QLatin1Char('0'))}};
}

// Compares a whole written file with its tables: first the number of lines, then the line ends,
// the width and the fields of each record.
void ComparaArquivo(const QString &nome, int largura, const std::vector<std::vector<F>> &registros) {
    const QByteArray bytes = LeArquivo(nome);
    const QList<QByteArray> linhas = bytes.split('\n');
    // The last record ends in a line break too, so the split leaves one empty piece after it: five
    // records give six pieces. ASSERT here, as the loop indexes the pieces by record.
    ASSERT_EQ(linhas.size(), qsizetype(registros.size() + 1)) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    for (size_t i = 0; i < registros.size(); ++i) {
        SCOPED_TRACE("registro " + std::to_string(i + 1));
        // Proves the "\r" is there before chopped(1) removes the last character; without it a
        // digit of the sequence would be lost unseen.
        ASSERT_TRUE(linhas[qsizetype(i)].endsWith('\r'));
        const QString obtido = QString::fromLatin1(linhas[qsizetype(i)].chopped(1));
        EXPECT_EQ(obtido.size(), largura);
        ComparaRegistro(Linha(largura, registros[i]), obtido, registros[i]);
    }
}

// Both banks share one record layout, so the same tables serve for the two and just the code and
// name of the bank change.
TEST_F(ArquivosCobranca, RemessaItauIndusvalCnab400CampoACampo) {
    const struct {
        const char *banco, *nomeBanco;
    } casos[] = {{"341", "BANCO ITAU S.A."}, {"653", "BANCO INDUSVAL"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.banco);
        TgbCobranca c;
        PreencheLote(c, caso.banco);
        c.NomeArquivo = Caminho(QStringLiteral("remessa%1.txt").arg(caso.banco));
        ASSERT_TRUE(c.GerarRemessa());
        // The type was not set beforehand: generating the file marks the batch as a remittance.
        EXPECT_EQ(c.TipoMovimento, tmRemessa);
        ComparaArquivo(c.NomeArquivo, 400,
                       {Cabecalho400(caso.banco, caso.nomeBanco), DetalheItau(caso.banco, 0),
                        DetalheItau(caso.banco, 1), DetalheItau(caso.banco, 2), Trailer400(5)});
    }
}

// A batch that is refused must leave the file on disk as it was. Each case takes a good Itaú batch
// and spoils one thing.
TEST_F(ArquivosCobranca, RemessaRecusadaNaoGravaArquivo) {
    const QString nome = Caminho("remessa.txt");
    const struct {
        const char *caso;
        // Which title is changed matters. Another bank on the first title changes the bank the
        // batch is processed for, as the messages for 998, 001 and 356 show; on a later title it
        // makes that title a stranger to bank 341.
        std::function<void(TgbCobranca &)> prepara;
        // Compared whole, so the slip number and the company's number in it also prove that the
        // right title is blamed.
        QString mensagem;
    } casos[] = {
        {"lote vazio", [](TgbCobranca &c) { c.Titulos().Clear(); },
         "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"},
        {"título de outro banco",
         [](TgbCobranca &c) { c.Titulos().GetItem(1)->Cedente.ContaBancaria.Banco.SetCodigo("237"); },
         "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        {"conceder desconto no Itaú",
         [](TgbCobranca &c) { c.Titulos().GetItem(2)->TipoOcorrencia = toRemessaConcederDesconto; },
         "Ocorrência inválida em remessa - Nosso número: 1240 / Seu número: 1002"},
        {"valor negativo",
         [](TgbCobranca &c) { c.Titulos().GetItem(1)->ValorDocumento = data::Currency::Parse("-1"); },
         "O valor -1,00 do título (Nosso número: 1235 / Seu número: 1001) não cabe no arquivo remessa"},
        {"banco sem classe", [](TgbCobranca &c) { c.Titulos().GetItem(0)->Cedente.ContaBancaria.Banco.SetCodigo("998"); },
         "Processamento de arquivos remessa / retorno para o banco 998 não está disponível"},
        {"banco sem layout", [](TgbCobranca &c) { c.Titulos().GetItem(0)->Cedente.ContaBancaria.Banco.SetCodigo("001"); },
         "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"},
        {"Banco Real 275 como 356",
         [](TgbCobranca &c) { c.Titulos().GetItem(0)->Cedente.ContaBancaria.Banco.SetCodigo("275"); },
         "Geração de arquivo remessa não está disponível para o banco 356 - Banco Real S.A."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Written anew for each case. Finding "anterior" afterwards shows that the titles are
        // checked before the file is opened for writing, even when the title refused is the last
        // of the batch.
        GravaArquivo(nome, {"anterior"});
        TgbCobranca c;
        PreencheLote(c, "341");
        c.NomeArquivo = nome;
        // Runs after the batch is filled, or PreencheLote would put the good values back.
        caso.prepara(c);
        EXPECT_EQ(Mensagem([&] { c.GerarRemessa(); }), caso.mensagem);
        EXPECT_EQ(LeArquivo(nome), QByteArray("anterior\r\n"));
    }
}

// For these banks there is no exception: the call returns false and creates no file. Callers must
// therefore look at the result, not just catch errors.
TEST_F(ArquivosCobranca, BancosQueNaoGeramRemessaRespondemFalsoSemArquivo) {
    for (const char *banco : {"094", "224", "237", "329", "457", "707", "748", "756"}) {
        SCOPED_TRACE(banco);
        TgbCobranca c;
        PreencheLote(c, banco);
        c.NomeArquivo = Caminho(QStringLiteral("r%1.txt").arg(banco));
        // Starts from another type so that tmRemessa afterwards can come from the call alone; it
        // is set even when nothing is generated.
        c.TipoMovimento = tmOutro;
        EXPECT_FALSE(c.GerarRemessa());
        EXPECT_FALSE(QFile::exists(c.NomeArquivo));
        EXPECT_EQ(c.TipoMovimento, tmRemessa);
    }
}

// ---------------------------------------------------------------- Itaú and Indusval return

QString CabecalhoRetorno400(const QString &banco, const QString &data, const QString &numeroItau,
                            const QString &numeroCaixa = "     ") {
    // The file number has two places: Itaú and Indusval are given it at 109-113, Caixa at 390-394.
    // A test fills the one its bank uses and leaves the other blank.
    return Linha(400, {{1, 19, "02RETORNO01COBRANCA"}, {20, 46, ""}, {47, 76, "FRIGORIFICO VALE VERDE LTDA"},
                       {77, 79, banco}, {80, 94, "BANCO"}, {95, 100, data}, {101, 108, ""}, {109, 113, numeroItau},
                       {114, 389, ""}, {390, 394, numeroCaixa}, {395, 400, "000001"}});
}

// The remittance's trailer table made into a line, since both directions share it here.
QString Trailer400Ret(int registros) { return Linha(400, Trailer400(registros)); }

struct DetalheRet {
    // The defaults make a detail with no amounts and no credit date, so DetalheRet{"02"} is a
    // complete line for occurrence 02. Braced values follow the order of the fields: occurrence,
    // amount, kind, fee, IOF, rebate, discount, interest, other credits, credit date, name, first
    // character.
    QString ocorrencia, valor = Zeros(13), especie = "01", tarifa = Zeros(13), iof = Zeros(13),
                        abatimento = Zeros(13), desconto = Zeros(13), juros = Zeros(13), outros = Zeros(13),
                        credito = "000000", nome = "JOSE DA SILVA", inicio = "1";
};

// Not the remittance's detail read backwards: the portfolio is at 83-85 here and at 84-86 there,
// and the payer's name moves from 235 to 325. The last argument is the line's own sequence number.
QString DetalheRetornoItau(const DetalheRet &d, int seq) {
    return Linha(400, {{1, 1, d.inicio},         {2, 3, "02"},         {4, 17, "12345678000195"},
                       {18, 21, "0057"},         {22, 23, "00"},        {24, 28, "12345"},
                       {29, 29, "6"},            {30, 37, ""},          {38, 62, "1000"},
                       {63, 70, "00001234"},     {71, 82, ""},          {83, 85, "109"},
                       {86, 108, ""},            {109, 110, d.ocorrencia}, {111, 152, ""},
                       {153, 165, d.valor},      {166, 173, ""},        {174, 175, d.especie},
                       {176, 188, d.tarifa},     {189, 214, ""},        {215, 227, d.iof},
                       {228, 240, d.abatimento}, {241, 253, d.desconto}, {254, 266, Zeros(13)},
                       {267, 279, d.juros},      {280, 292, d.outros},  {293, 295, ""},
                       {296, 301, d.credito},    {302, 324, ""},        {325, 354, d.nome},
                       {355, 394, ""},           {395, 400, QStringLiteral("%1").arg(seq, 6, 10, QLatin1Char('0'))}});
}

// Reads one file for each bank with a settled title, a line of another type and a confirmed title,
// and checks every field the first one fills.
TEST_F(ArquivosCobranca, RetornoItauIndusvalCnab400) {
    for (const char *banco : {"341", "653"}) {
        SCOPED_TRACE(banco);
        DetalheRet liquidado{"06", "0000000123457", "05", "0000000000250", "0000000000038", "0000000000500",
                             "0000000001235", "0000000000041", "0000000000100", "050127", "JOSE DA SILVA"};
        DetalheRet confirmado{"02"};
        confirmado.valor = "0000000009999";
        // Two blanks instead of a kind: the read must take it as edOutros, not fail.
        confirmado.especie = "  ";
        confirmado.nome = "MERCADO BOM PRECO";
        DetalheRet outroTipo{"06"};
        // A line that does not begin with "1" is no title. It is left out without an error, which
        // is why three details give two titles below.
        outroTipo.inicio = "4";
        const QString nome = Caminho(QStringLiteral("retorno%1.ret").arg(banco));
        GravaArquivo(nome, {CabecalhoRetorno400(banco, "311270", "00042"), DetalheRetornoItau(liquidado, 2),
                            DetalheRetornoItau(outroTipo, 3), DetalheRetornoItau(confirmado, 4), Trailer400Ret(5)});
        TgbCobranca c;
        c.NomeArquivo = nome;
        ASSERT_TRUE(c.LerRetorno());
        EXPECT_EQ(c.LayoutArquivo, laCNAB400);
        EXPECT_EQ(c.TipoMovimento, tmRetorno);
        // The year has two digits: 70 is read as 1970. The test of the occurrences reads 69 as
        // 2069, so together they fix where the century changes.
        EXPECT_EQ(c.DataArquivo.date(), QDate(1970, 12, 31));
        EXPECT_EQ(c.NumeroArquivo, 42);
        // ASSERT, as the two titles are dereferenced right after.
        ASSERT_EQ(c.Titulos().Count(), 2);
        const TgbTitulo &a = *c.Titulos().GetItem(0);
        EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
        EXPECT_EQ(a.Cedente.TipoInscricao, tiPessoaJuridica);
        EXPECT_EQ(a.Cedente.NumeroCPFCGC, "12345678000195");
        EXPECT_EQ(a.Cedente.Nome, "FRIGORIFICO VALE VERDE LTDA");
        EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), banco);
        EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, "0057");
        EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, "12345");
        // Itaú's return has no code of its own for the beneficiary; the account and its digit are
        // taken as the code.
        EXPECT_EQ(a.Cedente.CodigoCedente, "12345");
        EXPECT_EQ(a.Cedente.DigitoCodigoCedente, "6");
        EXPECT_EQ(a.NossoNumero, "00001234");
        EXPECT_EQ(a.Carteira, "109");
        // Trimmed in the test because the field comes back at its full 25 positions, with the
        // blanks after "1000".
        EXPECT_EQ(a.SeuNumero.trimmed(), "1000");
        EXPECT_EQ(a.EspecieDocumento, edRecibo);
        EXPECT_EQ(a.ValorDocumento, data::Currency::Parse("1234.57"));
        EXPECT_EQ(a.ValorDespesaCobranca, data::Currency::Parse("2.50"));
        EXPECT_EQ(a.ValorIOF, data::Currency::Parse("0.38"));
        EXPECT_EQ(a.ValorAbatimento, data::Currency::Parse("5"));
        EXPECT_EQ(a.ValorDesconto, data::Currency::Parse("12.35"));
        EXPECT_EQ(a.ValorMoraJuros, data::Currency::Parse("0.41"));
        EXPECT_EQ(a.ValorOutrosCreditos, data::Currency::Parse("1"));
        // "050127" becomes a date in 2027, while the "000000" of the second title gives an invalid
        // date and no error.
        EXPECT_EQ(a.DataCredito, QDate(2027, 1, 5));
        // This record does not say whether the payer is a person or a company, so the type stays
        // at "other".
        EXPECT_EQ(a.Sacado.TipoInscricao, tiOutro);
        EXPECT_EQ(a.Sacado.Nome.trimmed(), "JOSE DA SILVA");
        // A fresh title each line: the second keeps nothing of the first.
        const TgbTitulo &b = *c.Titulos().GetItem(1);
        EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroConfirmado);
        EXPECT_EQ(b.EspecieDocumento, edOutros);
        EXPECT_EQ(b.ValorDocumento, data::Currency::Parse("99.99"));
        EXPECT_EQ(b.ValorIOF, data::Currency());
        EXPECT_EQ(b.ValorMoraJuros, data::Currency());
        EXPECT_FALSE(b.DataCredito.isValid());
        EXPECT_EQ(b.Sacado.Nome.trimmed(), "MERCADO BOM PRECO");
    }
}

// Puts all the codes into one file, a line for each, and reads it once. Several codes share one
// meaning, such as 06 and 08, both settled; a code without a meaning of its own, such as 01, falls
// to toRetornoOutrasOcorrencias, and kind 10 to edOutros.
TEST_F(ArquivosCobranca, OcorrenciasEEspeciesDoRetornoItau) {
    const struct {
        const char *codigo;
        TTipoOcorrencia ocorrencia;
    } ocorrencias[] = {
        {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"06", toRetornoLiquidado},
        {"08", toRetornoLiquidado}, {"09", toRetornoBaixado}, {"11", toRetornoTituloEmSer},
        {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado},
        {"14", toRetornoVencimentoAlterado}, {"16", toRetornoComandoRecusado}, {"17", toRetornoComandoRecusado},
        {"19", toRetornoRecebimentoInstrucaoProtestar}, {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
        {"23", toRetornoEncaminhadoACartorio}, {"32", toRetornoProtestado}, {"34", toRetornoDespesasProtesto},
        {"45", toRetornoDespesasProtesto}, {"35", toRetornoDespesasSustacaoProtesto},
        {"46", toRetornoDespesasSustacaoProtesto}, {"26", toRetornoDebitoTarifas}, {"30", toRetornoDebitoTarifas},
        {"33", toRetornoDebitoTarifas}, {"36", toRetornoDebitoTarifas}, {"44", toRetornoDebitoTarifas},
        {"48", toRetornoDebitoTarifas}, {"51", toRetornoDebitoTarifas}, {"56", toRetornoDebitoTarifas},
        {"25", toRetornoOutrasOcorrencias}, {"31", toRetornoOutrasOcorrencias}, {"47", toRetornoOutrasOcorrencias},
        {"57", toRetornoOutrasOcorrencias}, {"01", toRetornoOutrasOcorrencias},
    };
    const struct {
        const char *codigo;
        TEspecieDocumento especie;
    } especies[] = {{"01", edDuplicataMercantil}, {"02", edNotaPromissoria}, {"03", edNotaSeguro},
                    {"04", edMensalidadeEscolar}, {"05", edRecibo}, {"06", edContrato}, {"07", edCosseguros},
                    {"08", edDuplicataServico}, {"09", edLetraCambio}, {"13", edNotaDebito}, {"99", edOutros},
                    {"10", edOutros}};
    QStringList linhas{CabecalhoRetorno400("341", "010169", "00001")};
    // The header is record 1. After both loops seq holds the number of the trailer, so it is
    // passed on as it is.
    int seq = 2;
    for (const auto &o : ocorrencias) linhas << DetalheRetornoItau(DetalheRet{o.codigo}, seq++);
    for (const auto &e : especies) {
        // The kinds are tried on a confirmed entry, so that the occurrence plays no part in them.
        DetalheRet d{"02"};
        d.especie = e.codigo;
        linhas << DetalheRetornoItau(d, seq++);
    }
    linhas << Trailer400Ret(seq);
    TgbCobranca c;
    c.NomeArquivo = Caminho("ocorrencias.ret");
    GravaArquivo(c.NomeArquivo, linhas);
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.DataArquivo.date(), QDate(2069, 1, 1));
    // The two tables together: no line may be lost, or each later title would be compared with the
    // wrong code.
    ASSERT_EQ(c.Titulos().Count(), qint64(std::size(ocorrencias) + std::size(especies)));
    // Runs on through both loops, since the titles come in the order of the lines: occurrences
    // first, then kinds.
    qint64 i = 0;
    for (const auto &o : ocorrencias) {
        SCOPED_TRACE(o.codigo);
        EXPECT_EQ(c.Titulos().GetItem(i++)->TipoOcorrencia, o.ocorrencia);
    }
    for (const auto &e : especies) {
        SCOPED_TRACE(std::string("espécie ") + e.codigo);
        EXPECT_EQ(c.Titulos().GetItem(i++)->EspecieDocumento, e.especie);
    }
}

// ---------------------------------------------------------------- recognition of a return

QString Linha240(char tipoArquivo, const QString &banco = "104", char registro = '0') {
    // A line with just what recognition looks at: the bank in 1-3, the record type in 8 and the
    // file type in 143, at indexes 7 and 142 of the string. The tests also use it as a trailer,
    // with record type 5 or 9.
    QString l(240, QLatin1Char(' '));
    l.replace(0, 3, banco);
    l[7] = QLatin1Char(registro);
    l[142] = QLatin1Char(tipoArquivo);
    return l;
}

// The length of the header picks the layout, its contents then decide whether it is a return, and
// the bank in it who reads it. The cases go through these steps in that order, from a wrong file
// type to banks that cannot read returns.
TEST_F(ArquivosCobranca, ReconheceOLayoutDoRetorno) {
    const QString nome = Caminho("retorno.ret");
    const QString trailer = Trailer400Ret(3);
    // Three lines in each case on purpose: with two, LerRetorno returns false before it looks at
    // the header.
    const QString detalhe = DetalheRetornoItau(DetalheRet{"02"}, 2);
    const struct {
        const char *caso;
        QStringList linhas;
        QString mensagem; // empty: read
        // Expected after a refusal too. The layout is set as soon as it is recognised, so a file
        // of a bank without a reader still leaves laCNAB400 or laCNAB240, while 399 and 401
        // characters leave laOutro.
        TLayoutArquivo layout;
    } casos[] = {
        {"CNAB 240 de remessa", {Linha240('1'), Linha240('1'), Linha240('1')},
         nome + " não é um arquivo de retorno de cobrança com layout CNAB240", laCNAB240},
        {"CNAB 400 sem o prefixo", {QString(400, QLatin1Char('0')), detalhe, trailer},
         nome + " não é um arquivo de retorno de cobrança com layout CNAB400", laCNAB400},
        {"399 posições", {CabecalhoRetorno400("341", "010126", "00001").left(399), detalhe, trailer},
         nome + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400", laOutro},
        {"401 posições", {CabecalhoRetorno400("341", "010126", "00001") + " ", detalhe, trailer},
         nome + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400", laOutro},
        {"CNAB 400 do Itaú", {CabecalhoRetorno400("341", "010126", "00001"), detalhe, trailer}, {}, laCNAB400},
        {"banco sem classe", {CabecalhoRetorno400("998", "010126", "00001"), detalhe, trailer},
         "Processamento de arquivos remessa / retorno para o banco 998 não está disponível", laCNAB400},
        {"Bradesco sem leitura", {CabecalhoRetorno400("237", "010126", "00001"), detalhe, trailer},
         "O processamento de arquivo retorno do banco 237 não está disponível", laCNAB400},
        {"Sicoob sem leitura em CNAB 240", {Linha240('2', "756"), Linha240('2', "756"), Linha240('2', "756")},
         "O processamento de arquivo retorno do banco 756 não está disponível", laCNAB240},
        {"Banco do Brasil", {CabecalhoRetorno400("001", "010126", "00001"), detalhe, trailer},
         "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA", laCNAB400},
        {"Sudameris", {CabecalhoRetorno400("347", "010126", "00001"), detalhe, trailer},
         "Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS", laCNAB400},
        {"Industrial", {CabecalhoRetorno400("604", "010126", "00001"), detalhe, trailer},
         "Processamento de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL",
         laCNAB400},
        {"Real 275", {CabecalhoRetorno400("275", "010126", "00001"), detalhe, trailer},
         "Processamento de arquivo retorno não está disponível para o banco 356 - Banco Real S.A.", laCNAB400},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        GravaArquivo(nome, caso.linhas);
        TgbCobranca c;
        c.NomeArquivo = nome;
        c.TipoMovimento = tmOutro;
        // A neutral start, so that the layout checked at the end was set by this read.
        c.LayoutArquivo = laOutro;
        if (caso.mensagem.isEmpty()) {
            EXPECT_TRUE(c.LerRetorno());
            // The detail in the file is a single one, and an empty message means it was really
            // read, not just accepted.
            EXPECT_EQ(c.Titulos().Count(), 1);
        } else {
            EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }), caso.mensagem);
        }
        EXPECT_EQ(c.LayoutArquivo, caso.layout);
    }
}

// What happens at the edges of a read: no file, too few lines, no titles and a bad number. Some
// end in an exception, some in false and some in true, and the batch is left in a different state
// each time.
TEST_F(ArquivosCobranca, RetornoCurtoOuAusente) {
    TgbCobranca c;
    c.NomeArquivo = Caminho("nao-existe.ret");
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }), "O arquivo " + c.NomeArquivo + " não foi localizado");

    // Two lines: nothing read, the layout and movement as they were, the
    // batch emptied.
    c.NomeArquivo = Caminho("duas.ret");
    GravaArquivo(c.NomeArquivo, {CabecalhoRetorno400("341", "010126", "00001"), Trailer400Ret(2)});
    // Values the read would not choose for this file, so finding them again proves they were not
    // touched.
    c.LayoutArquivo = laCNAB240;
    c.TipoMovimento = tmRemessaTeste;
    // One title left from before: it must go even though the read ends with false.
    c.Titulos().Add(TgbTitulo());
    EXPECT_FALSE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.TipoMovimento, tmRemessaTeste);
    EXPECT_EQ(c.Titulos().Count(), 0);

    // Header and trailer only, with lines of other kinds: no titles, no error.
    GravaArquivo(c.NomeArquivo, {CabecalhoRetorno400("653", "010126", "00001"), QString(400, QLatin1Char('2')),
                                 Trailer400Ret(3)});
    // Three lines are enough to be read, and the middle one begins with "2", so it is passed over.
    // A return without titles answers true, unlike one that is too short.
    EXPECT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.Titulos().Count(), 0);

    // A figure that is not a number stops the read; the lines before stay.
    DetalheRet ruim{"06"};
    // Still thirteen characters, so the positions after it hold and the conversion to a number is
    // the sole thing that can fail.
    ruim.valor = "00000001234X5";
    GravaArquivo(c.NomeArquivo, {CabecalhoRetorno400("341", "010126", "00001"), DetalheRetornoItau(DetalheRet{"02"}, 2),
                                 DetalheRetornoItau(ruim, 3), Trailer400Ret(4)});
    EXPECT_EQ(Mensagem([&] { c.LerRetorno(); }), "\"00000001234X5\" não é um valor inteiro válido");
    // The good detail came before the bad one and stays in the batch. After an exception a caller
    // may thus hold part of a file and must not take it for the whole.
    EXPECT_EQ(c.Titulos().Count(), 1);
}

// ---------------------------------------------------------------- Caixa CNAB 240

const QString kNome = "FRIGORIFICO VALE VERDE LTDA";

// The agency and account digit the bank asks: modulo 11 of 00057 and
// 000000012345, weights 2 to 9 from the right (sum 127, remainder 6): 5.
const QString kDac = "5";

// The text argument goes to 192-211: empty for a real file, which expects blanks there, and
// REMESSA-TESTE for a test one.
std::vector<F> Cabecalho240(const QString &teste = {}) {
    // Numbers are widened with zeros to the size of their field: agency 0057 to five digits,
    // account 12345 to twelve, the beneficiary's code to sixteen. The file number 37 takes six
    // digits here and eight in the batch header.
    return {{1, 3, "104"},          {4, 7, "0000"},        {8, 8, "0"},
            {9, 17, ""},            {18, 18, "2"},         {19, 32, "12345678000195"},
            {33, 48, "0000000001234567"}, {49, 52, ""},    {53, 57, "00057"},
            {58, 58, "1"},          {59, 70, "000000012345"}, {71, 71, "6"},
            {72, 72, kDac},         {73, 102, kNome},      {103, 132, "CAIXA ECONOMICA FEDERAL"},
            {133, 142, ""},         {143, 143, "1"},       {144, 151, "28122026"},
            {152, 157, "101112"},   {158, 163, "000037"},  {164, 166, "030"},
            {167, 171, "00000"},    {172, 191, ""},        {192, 211, teste},
            {212, 240, ""}};
}

std::vector<F> Lote240() {
    // Almost the data of the file header at other positions: the company's registration has
    // fifteen digits instead of fourteen, which moves everything behind it by one.
    return {{1, 3, "104"},    {4, 7, "0001"},     {8, 8, "1"},       {9, 9, "R"},
            {10, 11, "01"},   {12, 13, "00"},     {14, 16, "020"},   {17, 17, ""},
            {18, 18, "2"},    {19, 33, "012345678000195"}, {34, 49, "0000000001234567"}, {50, 53, ""},
            {54, 58, "00057"}, {59, 59, "1"},     {60, 71, "000000012345"}, {72, 72, "6"},
            {73, 73, kDac},   {74, 103, kNome},   {104, 183, ""},    {184, 191, "00000037"},
            {192, 199, "28122026"}, {200, 240, ""}};
}

// The first of the two records of title n, counted from 0; SegmentoQ gives the second, with the
// payer.
std::vector<F> SegmentoP(int n) {
    struct Titulo {
        QString ocorrencia, nn, emissao, seu, venc, valor, especie, aceite, jurosFlag, jurosData, juros, descFlag,
            descData, desc, iof, abat, protesto, baixa;
    };
    const QString z15 = Zeros(15), z8 = Zeros(8);
    // Flag and value go together. With an interest date the flag is 1 and the date and 0,41
    // follow; without one it is 4 with zeros. A discount has 1 or 0 in the same way. Protest and
    // write-off join flag and days: "110" is 1 and 10 days, "1030" is 1 and 030, while "300" and
    // "2000" stand for titles without those dates.
    const Titulo t[3] = {
        {"01", "14000000000009237", "11", "00000001000", "15012027", "000000000123457", "02", "A", "1", "16012027",
         "000000000000041", "1", "10012027", "000000000001235", z15, z15, "110", "2000"},
        {"02", "00000000000001235", "22", "00000001001", "01022027", "000000000009999", "17", "N", "4", z8, z15, "0", z8,
         z15, z15, z15, "300", "1030"},
        {"31", "00000000000001240", "22", "00000001002", "10032027", "000000000050000", "18", "N", "4", z8, z15, "0", z8,
         z15, "000000000000038", "000000000000500", "300", "2000"},
    };
    const Titulo &x = t[n];
    // The sequence inside the batch is 2n + 1 for segment P and 2n + 2 for Q, so the three titles
    // number their records 1 to 6 without a gap.
    return {{1, 3, "104"},         {4, 7, "0001"},        {8, 8, "3"},
            {9, 13, QStringLiteral("%1").arg(2 * n + 1, 5, 10, QLatin1Char('0'))},
            {14, 14, "P"},         {15, 15, ""},          {16, 17, x.ocorrencia},
            {18, 22, "00057"},     {23, 23, "1"},         {24, 35, "000000012345"},
            {36, 36, "6"},         {37, 37, kDac},        {38, 40, ""},
            {41, 57, x.nn},        {58, 60, "111"},       {61, 62, x.emissao},
            {63, 73, x.seu},       {74, 77, ""},          {78, 85, x.venc},
            {86, 100, x.valor},    {101, 105, "00000"},   {106, 106, ""},
            {107, 108, x.especie}, {109, 109, x.aceite},  {110, 117, "20122026"},
            {118, 118, x.jurosFlag}, {119, 126, x.jurosData}, {127, 141, x.juros},
            {142, 142, x.descFlag}, {143, 150, x.descData}, {151, 165, x.desc},
            {166, 180, x.iof},     {181, 195, x.abat},    {196, 220, QString::number(1000 + n)},
            {221, 223, x.protesto}, {224, 227, x.baixa},  {228, 229, "09"},
            {230, 240, ""}};
}

// The payer's record. It must follow its segment P with the next sequence number and repeat the
// title's occurrence.
std::vector<F> SegmentoQ(int n) {
    // Person, company and other are 1, 2 and 9 here. In CNAB 400 the same three are 01, 02 and 03.
    const char *tipo[3] = {"1", "2", "9"};
    // Filled with zeros to fifteen digits, whatever the kind: eleven digits of a person get four,
    // fourteen of a company get one.
    const char *insc[3] = {"000011144477735", "011222333000181", "000000000000123"};
    const char *nome[3] = {"JOSE DA SILVA", "MERCADO BOM PRECO", "COOPERATIVA DOS CRIADORES DO VALE DO RIO"};
    const char *rua[3] = {"RUA DAS FLORES 100 SALA 2", "RUA DAS FLORES 101", "RUA DAS FLORES 102"};
    const char *ocorrencia[3] = {"01", "02", "31"};
    return {{1, 3, "104"},      {4, 7, "0001"},      {8, 8, "3"},
            {9, 13, QStringLiteral("%1").arg(2 * n + 2, 5, 10, QLatin1Char('0'))},
            {14, 14, "Q"},      {15, 15, ""},        {16, 17, ocorrencia[n]},
            {18, 18, tipo[n]},  {19, 33, insc[n]},   {34, 73, nome[n]},
            {74, 113, rua[n]},  {114, 128, "CENTRO"}, {129, 136, "01310100"},
            {137, 151, "SAO PAULO"}, {152, 153, "SP"}, {154, 154, "0"},
            {155, 169, Zeros(15)}, {170, 240, ""}};
}

// Segment P carries the slip number as the slip prints it: the modality
// ("14", registered and issued by the beneficiary) and its fifteen digits.
TEST_F(ArquivosCobranca, RemessaCaixaCnab240CampoACampo) {
    TgbCobranca c;
    PreencheLote(c, "104");
    // A full number of seventeen digits for one title; the other two keep the short 1235 and 1240,
    // which the file fills with zeros to the same width.
    c.Titulos().GetItem(0)->NossoNumero = "14000000000009237";
    c.LayoutArquivo = laCNAB240;
    c.NomeArquivo = Caminho("caixa240.rem");
    ASSERT_TRUE(c.GerarRemessa());
    // Eight records in the batch: its header, the six segments and this trailer.
    const std::vector<F> trailerLote = {{1, 3, "104"}, {4, 7, "0001"}, {8, 8, "5"},         {9, 17, ""},
                                        {18, 23, "000008"}, {24, 46, Zeros(23)}, {47, 69, ""}, {70, 92, Zeros(23)},
                                        {93, 240, ""}};
    // One batch and ten records: the eight of the batch with the file's own header and trailer.
    const std::vector<F> trailerArquivo = {{1, 3, "104"},       {4, 7, "9999"},      {8, 8, "9"}, {9, 17, ""},
                                           {18, 23, "000001"}, {24, 29, "000010"}, {30, 240, ""}};
    ComparaArquivo(c.NomeArquivo, 240,
                   {Cabecalho240(), Lote240(), SegmentoP(0), SegmentoQ(0), SegmentoP(1), SegmentoQ(1), SegmentoP(2),
                    SegmentoQ(2), trailerLote, trailerArquivo});

    // A test file says so in its header.
    c.TipoMovimento = tmRemessaTeste;
    ASSERT_TRUE(c.GerarRemessa());
    // A test remittance stays one. Generating sets tmRemessa for a batch of another type, but must
    // not do so over tmRemessaTeste, or the header would lose its mark the next time.
    EXPECT_EQ(c.TipoMovimento, tmRemessaTeste);
    // The first 240 bytes are the header without its line end.
    const QString cabecalho = QString::fromLatin1(LeArquivo(c.NomeArquivo).left(240));
    ComparaRegistro(Linha(240, Cabecalho240("REMESSA-TESTE")), cabecalho, Cabecalho240("REMESSA-TESTE"));
}

// Refusals of Caixa's two layouts. The same mistake has its own message in each, so the layout is
// part of the case.
TEST_F(ArquivosCobranca, RemessaCaixaRecusas) {
    const QString nome = Caminho("caixa.rem");
    const struct {
        const char *caso;
        TLayoutArquivo layout;
        std::function<void(TgbCobranca &)> prepara;
        QString mensagem;
    } casos[] = {
        {"240: título de outro banco", laCNAB240,
         [](TgbCobranca &c) { c.Titulos().GetItem(1)->Cedente.ContaBancaria.Banco.SetCodigo("341"); },
         "O título (Nosso Número: 1235) não pertence ao banco 104 (Caixa Econ. Federal)"},
        {"400: título de outro banco", laCNAB400,
         [](TgbCobranca &c) { c.Titulos().GetItem(2)->Cedente.ContaBancaria.Banco.SetCodigo("341"); },
         "Titulo não pertence ao banco 104 - Caixa Econ. Federal"},
        {"240: ocorrência sem código", laCNAB240,
         [](TgbCobranca &c) { c.Titulos().GetItem(0)->TipoOcorrencia = toRemessaAlterarNumeroControle; },
         "Ocorrência inválida em remessa - Nosso número: 1234 / Seu número: 1000"},
        {"240: emissão desconhecida", laCNAB240,
         [](TgbCobranca &c) { c.Titulos().GetItem(1)->EmissaoBoleto = TEmissaoBoleto(7); },
         "Identificação inválida de emissão de boleto em remessa - Nosso número: 1235 / Seu número: 1001"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // The name is shared by the cases, so a file left by one would hide or fake the result of
        // the next.
        QFile::remove(nome);
        TgbCobranca c;
        PreencheLote(c, "104");
        c.LayoutArquivo = caso.layout;
        c.NomeArquivo = nome;
        caso.prepara(c);
        EXPECT_EQ(Mensagem([&] { c.GerarRemessa(); }), caso.mensagem);
        EXPECT_FALSE(QFile::exists(nome));
    }
    // Another layout writes nothing.
    TgbCobranca c;
    PreencheLote(c, "104");
    c.LayoutArquivo = laOutro;
    c.NomeArquivo = nome;
    // An unknown layout is no error here: the answer is false and no file is made.
    EXPECT_FALSE(c.GerarRemessa());
    EXPECT_FALSE(QFile::exists(nome));
}

// ---------------------------------------------------------------- Caixa CNAB 400

// The detail of each title: its slip number whole (modality "14" and fifteen
// digits, or a shorter stored number filled with zeros as the slip prints it)
// and the beneficiary's six-digit code.
std::vector<F> DetalheCaixa400(int n) {
    // Goes into two fields, the company's own id at 32-56 and the document number at 111-120, so
    // either can lead a return back to the title.
    const char *seu[3] = {"1000", "1001", "1002"};
    // Modality and number stand side by side at 57-73, so one text of seventeen digits fills both
    // fields.
    const char *nn[3] = {"14000000000009237", "00000000000001235", "00000000000001240"};
    // The first title is issued by the bank (ebBancoEmite), the others by the beneficiary; in
    // segment P the same difference is "11" and "22".
    const char *emissor[3] = {"1", "2", "2"};
    const char *venc[3] = {"150127", "010227", "100327"};
    const char *valor[3] = {"0000000123457", "0000000009999", "0000000050000"};
    const char *tipo[3] = {"01", "02", "03"};
    const char *insc[3] = {"00011144477735", "11222333000181", "00000000000123"};
    const char *nome[3] = {"JOSE DA SILVA", "MERCADO BOM PRECO", "COOPERATIVA DOS CRIADORES DO VALE DO RIO"};
    const char *rua[3] = {"RUA DAS FLORES 100 SALA 2", "RUA DAS FLORES 101", "RUA DAS FLORES 102"};
    // The message at 77-106 is the title's instructions in one line: "NAO RECEBER APOS" and "30
    // DIAS DO VENCIMENTO" with a blank between them, cut after thirty characters at "VE". Titles
    // without instructions have blanks.
    return {{1, 1, "1"},          {2, 3, "02"},          {4, 17, "12345678000195"},
            {18, 21, "0057"},     {22, 27, "123456"},    {28, 28, emissor[n]},
            {29, 29, "0"},        {30, 31, "00"},        {32, 56, seu[n]},
            {57, 73, nn[n]},      {74, 76, ""},
            {77, 106, n == 0 ? "NAO RECEBER APOS 30 DIAS DO VE" : ""},
            {107, 108, "01"},     {109, 110, "01"},      {111, 120, seu[n]},
            {121, 126, venc[n]},  {127, 139, valor[n]},  {140, 142, "104"},
            {143, 147, "00000"},  {148, 149, "09"},      {150, 150, "N"},
            {151, 156, "201226"}, {157, 160, ""},        {161, 173, Zeros(13)},
            {174, 179, "000000"}, {180, 218, Zeros(39)}, {219, 220, tipo[n]},
            {221, 234, insc[n]},  {235, 274, nome[n]},   {275, 314, rua[n]},
            {315, 326, "CENTRO"}, {327, 334, "01310100"}, {335, 349, "SAO PAULO"},
            {350, 351, "SP"},     {352, 357, "000000"},  {358, 367, Zeros(10)},
            {368, 389, ""},       {390, 393, "0000"},    {394, 394, "1"},
            {395, 400, QStringLiteral("00000%1").arg(n + 2)}};
}

// A Caixa batch: the beneficiary's code of six digits, the first title's
// number as the account's counter gives it (modality 14).
void PreencheLoteCaixa(TgbCobranca &c) {
    PreencheLote(c, "104");
    // Comes after PreencheLote, which sets the seven digits 1234567: the field at 22-27 has room
    // for six.
    for (qint64 i = 0; i < c.Titulos().Count(); ++i) c.Titulos().GetItem(i)->Cedente.CodigoCedente = "123456";
    c.Titulos().GetItem(0)->NossoNumero = "14000000000009237";
}

TEST_F(ArquivosCobranca, RemessaCaixaCnab400CampoACampo) {
    TgbCobranca c;
    PreencheLoteCaixa(c);
    c.LayoutArquivo = laCNAB400;
    c.NomeArquivo = Caminho("caixa400.rem");
    ASSERT_TRUE(c.GerarRemessa());
    // Close to Cabecalho400 but not the same: the account takes eleven digits at 31-41 with its
    // digit at 42, and the file number 37 stands at 390-394.
    const std::vector<F> cabecalho = {{1, 11, "01REMESSA01"}, {12, 26, "COBRANCA"}, {27, 30, "0057"},
                                      {31, 41, "00000012345"}, {42, 42, "6"},       {43, 46, ""},
                                      {47, 76, kNome},          {77, 79, "104"},     {80, 94, "C ECON FEDERAL"},
                                      {95, 100, "281226"},      {101, 389, ""},      {390, 394, "00037"},
                                      {395, 400, "000001"}};
    ComparaArquivo(c.NomeArquivo, 400,
                   {cabecalho, DetalheCaixa400(0), DetalheCaixa400(1), DetalheCaixa400(2), Trailer400(5)});
}

// ---------------------------------------------------------------- Caixa returns

QString Cabecalho240Ret(const QString &banco = "104", const QString &tipo = "2", const QString &registro = "0") {
    // The three arguments are what the class checks in this header: the bank, the file type at
    // 143, where 2 is a return, and the record type at 8. Changing one of them gives each of the
    // refusals tested further down.
    return Linha(240, {{1, 3, banco}, {4, 7, "0000"}, {8, 8, registro}, {9, 17, ""}, {18, 18, "2"},
                       {19, 32, "12345678000195"}, {33, 48, "0000000001234567"}, {49, 52, ""}, {53, 57, "00057"},
                       {58, 58, "1"}, {59, 70, "000000012345"}, {71, 71, "6"}, {72, 72, kDac}, {73, 102, kNome},
                       {103, 142, ""}, {143, 143, tipo}, {144, 240, ""}});
}

QString Lote240Ret(const QString &operacao = "T01") {
    // The file number and date the batch ends up with come from this record: the return's file
    // header here has none, and 42 and 05/01/2027 are expected after the read.
    return Linha(240, {{1, 3, "104"}, {4, 7, "0001"}, {8, 8, "1"}, {9, 11, operacao}, {12, 183, ""},
                       {184, 191, "00000042"}, {192, 199, "05012027"}, {200, 240, ""}});
}

QString SegmentoT(const QString &ocorrencia, const QString &nn, const QString &valor, const QString &tipo) {
    // The first thirteen characters are bank 104, batch 0001, record type 3 and sequence 00001.
    // Each T made here carries the same sequence, so the reader is shown not to depend on it.
    return Linha(240, {{1, 13, "1040001300001"}, {14, 14, "T"}, {15, 15, ""}, {16, 17, ocorrencia}, {18, 23, ""},
                       {24, 29, "123456"}, {30, 40, ""},
                       {41, 57, nn}, {58, 58, "1"}, {59, 69, "1000"}, {70, 73, ""}, {74, 81, "15012027"},
                       {82, 96, valor}, {97, 132, ""}, {133, 133, tipo}, {134, 148, "000011144477735"},
                       {149, 188, "JOSE DA SILVA"}, {189, 198, ""}, {199, 213, "000000000000250"},
                       {214, 223, "0000000000"}, {224, 240, ""}});
}

QString SegmentoU(const QString &credito) {
    // The amounts stand in the order interest, discount, rebate, IOF, then other expenses at 108
    // and other credits at 123. They all differ, so two fields read in each other's place would be
    // noticed.
    return Linha(240, {{1, 13, "1040001300002"}, {14, 14, "U"}, {15, 15, ""}, {16, 17, "06"},
                       {18, 32, "000000000000041"}, {33, 47, "000000000001235"}, {48, 62, "000000000000500"},
                       {63, 77, "000000000000038"}, {78, 107, ""}, {108, 122, "000000000000010"},
                       {123, 137, "000000000000100"}, {138, 145, ""}, {146, 153, credito}, {154, 240, ""}});
}

// A title is spread over two lines here: T opens it and U adds amounts and credit date. The file
// has a full pair, a foreign segment and a T alone at the end.
TEST_F(ArquivosCobranca, RetornoCaixaCnab240) {
    const QString outro = Linha(240, {{1, 13, "1040001300003"}, {14, 14, "Y"}, {15, 240, ""}});
    const QString trailer = Linha240(' ', "104", '5');
    TgbCobranca c;
    c.NomeArquivo = Caminho("caixa240.ret");
    GravaArquivo(c.NomeArquivo,
                 {Cabecalho240Ret(), Lote240Ret(), SegmentoT("06", "14000000000009237", "000000000123457", "1"),
                  SegmentoU("06012027"), outro, SegmentoT("02", "00000000000001235", "000000000009999", "2"), trailer,
                  Linha240(' ', "104", '9')});
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.DataArquivo.date(), QDate(2027, 1, 5));
    EXPECT_EQ(c.NumeroArquivo, 42);
    // The segment that is neither T nor U is passed over; a T without its U
    // still gives its title.
    ASSERT_EQ(c.Titulos().Count(), 2);
    const TgbTitulo &a = *c.Titulos().GetItem(0);
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(a.Cedente.TipoInscricao, tiPessoaJuridica);
    // Kept as it stands in the file, zeros included; code, agency and account of a CNAB 240 return
    // are wider than those stored with the account.
    EXPECT_EQ(a.Cedente.CodigoCedente, "0000000001234567");
    EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, "00057");
    EXPECT_EQ(a.Cedente.ContaBancaria.DigitoAgencia, "1");
    EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, "000000012345");
    EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), "104");
    EXPECT_EQ(a.Cedente.Nome, kNome);
    EXPECT_EQ(a.NossoNumero, "14000000000009237");
    EXPECT_EQ(a.SeuNumero.trimmed(), "1000");
    EXPECT_EQ(a.DataVencimento, QDate(2027, 1, 15));
    EXPECT_EQ(a.ValorDocumento, data::Currency::Parse("1234.57"));
    EXPECT_EQ(a.Sacado.TipoInscricao, tiPessoaFisica);
    // Compared without trimming, unlike the name in the CNAB 400 returns: this reader takes the
    // blanks off itself.
    EXPECT_EQ(a.Sacado.Nome, "JOSE DA SILVA");
    EXPECT_EQ(a.ValorDespesaCobranca, data::Currency::Parse("2.50"));
    EXPECT_EQ(a.ValorMoraJuros, data::Currency::Parse("0.41"));
    EXPECT_EQ(a.ValorDesconto, data::Currency::Parse("12.35"));
    EXPECT_EQ(a.ValorAbatimento, data::Currency::Parse("5"));
    EXPECT_EQ(a.ValorIOF, data::Currency::Parse("0.38"));
    EXPECT_EQ(a.ValorOutrasDespesas, data::Currency::Parse("0.10"));
    EXPECT_EQ(a.ValorOutrosCreditos, data::Currency::Parse("1"));
    EXPECT_EQ(a.DataCredito, QDate(2027, 1, 6));
    const TgbTitulo &b = *c.Titulos().GetItem(1);
    EXPECT_EQ(b.NossoNumero, "00000000000001235");
    EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(b.Sacado.TipoInscricao, tiPessoaJuridica);
    // The first title's U must not spill over: without a U of its own the second has no amounts
    // and no credit date.
    EXPECT_EQ(b.ValorMoraJuros, data::Currency());
    EXPECT_FALSE(b.DataCredito.isValid());

    // These meanings belong to CNAB 240 alone. Code 02 confirms a registration here and is a
    // write-off in Caixa's CNAB 400; 06 is a settlement here and a change of data there.
    const struct {
        const char *codigo;
        TTipoOcorrencia ocorrencia;
    } codigos[] = {{"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado},
                   {"30", toRetornoRegistroRecusado}, {"06", toRetornoLiquidado}, {"17", toRetornoLiquidado},
                   {"09", toRetornoBaixado}, {"12", toRetornoRecebimentoInstrucaoConcederAbatimento},
                   {"13", toRetornoRecebimentoInstrucaoCancelarAbatimento},
                   {"14", toRetornoRecebimentoInstrucaoAlterarVencimento},
                   {"19", toRetornoRecebimentoInstrucaoProtestar},
                   {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"23", toRetornoEncaminhadoACartorio},
                   {"24", toRetornoRetiradoDeCartorio}, {"25", toRetornoProtestado}, {"26", toRetornoComandoRecusado},
                   {"27", toRetornoRecebimentoInstrucaoAlterarDados}, {"28", toRetornoDebitoTarifas},
                   {"36", toRetornoRecebimentoInstrucaoConcederDesconto},
                   {"37", toRetornoRecebimentoInstrucaoCancelarDesconto},
                   {"43", toRetornoProtestoOuSustacaoEstornado}, {"44", toRetornoBaixaOuLiquidacaoEstornada},
                   {"45", toRetornoDadosAlterados}, {"01", toRetornoOutrasOcorrencias},
                   {"99", toRetornoOutrasOcorrencias}};
    QStringList linhas{Cabecalho240Ret(), Lote240Ret()};
    for (const auto &k : codigos) linhas << SegmentoT(k.codigo, "14000000000000001", "000000000000100", "1");
    // The reader needs two closing lines in place of batch and file trailer; for this check the
    // same one serves as both.
    linhas << trailer << trailer;
    GravaArquivo(c.NomeArquivo, linhas);
    ASSERT_TRUE(c.LerRetorno());
    // The same batch object is read into a second time. The count equals the codes alone, so the
    // two titles of the first read are gone.
    ASSERT_EQ(c.Titulos().Count(), qint64(std::size(codigos)));
    for (qint64 i = 0; i < c.Titulos().Count(); ++i) {
        SCOPED_TRACE(codigos[i].codigo);
        EXPECT_EQ(c.Titulos().GetItem(i)->TipoOcorrencia, codigos[i].ocorrencia);
    }
}

// The class's own checks, called directly (the engine refuses a header of
// another length before).
TEST_F(ArquivosCobranca, RetornoCaixaRecusasDaClasse) {
    const TgbClasseBanco *caixa = gbClasseBanco("TgbBanco104");
    // Both parts are needed: the class is found by its name, and a bank without a reader has no
    // LerRetorno to call.
    ASSERT_TRUE(caixa && caixa->LerRetorno);
    // Fills the lines up to three where their contents do not matter, because the header or the
    // batch header is refused before.
    const QString u = SegmentoU("00000000");
    const struct {
        const char *caso;
        QStringList linhas;
        QString mensagem;
        // Shows how far the call came. An empty list leaves the layout a new batch has, 239
        // characters give laOutro, and a refusal after the length was recognised keeps the layout
        // found.
        TLayoutArquivo layout;
    } casos[] = {
        {"vazio", {}, "O retorno está vazio. Não há dados para processar", laCNAB400},
        {"239 posições", {QString(239, QLatin1Char(' ')), u, u}, "Tamanho de registro inválido: 239", laOutro},
        {"240 de remessa", {Cabecalho240Ret("104", "1"), Lote240Ret(), u},
         "caixa.ret não é um arquivo de retorno de cobrança com layout CNAB240", laCNAB240},
        {"240 de outro banco", {Cabecalho240Ret("341"), Lote240Ret(), u},
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal", laCNAB240},
        {"240 sem header", {Cabecalho240Ret("104", "2", "1"), Lote240Ret(), u},
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240", laCNAB240},
        {"240 sem lote de retorno", {Cabecalho240Ret(), Lote240Ret("R01"), u},
         "Este não é um lote de retorno de cobrança", laCNAB240},
        {"400 sem prefixo", {QString(400, QLatin1Char('0')), u, u},
         "caixa.ret não é um arquivo de retorno de cobrança com layout CNAB400", laCNAB400},
        {"400 de outro banco", {CabecalhoRetorno400("341", "010126", "", "00001"), u, u},
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal", laCNAB400},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        TgbCobranca c;
        // Just a text for the messages: the lines are handed over directly and nothing is read
        // from disk.
        c.NomeArquivo = "caixa.ret";
        EXPECT_EQ(Mensagem([&] { caixa->LerRetorno(c, caso.linhas); }), caso.mensagem);
        EXPECT_EQ(c.LayoutArquivo, caso.layout);
    }
}

// A detail of Caixa's CNAB 400 return: the occurrence at 109-110, the
// rejection reasons at 80-82.
QString DetalheCaixa400Ret(const QString &ocorrencia, const QString &inicio = "1", const QString &motivo = "000",
                           const QString &nn = "14000000000009237") {
    // Differs from Itaú's detail where it matters: modality and number at 57-73, rejection reasons
    // at 80-82 and the credit date at 294-299, two positions earlier. The sequence is always
    // 000002, so the reader cannot rely on it.
    return Linha(400, {{1, 1, inicio}, {2, 3, "02"}, {4, 17, "12345678000195"}, {18, 21, "0057"},
                       {22, 27, "123456"}, {28, 31, ""}, {32, 56, "1000"}, {57, 73, nn}, {74, 79, ""},
                       {80, 82, motivo}, {83, 106, ""}, {107, 108, "01"}, {109, 110, ocorrencia},
                       {111, 152, ""}, {153, 165, "0000000123457"}, {166, 175, ""}, {176, 188, "0000000000250"},
                       {189, 214, ""}, {215, 227, "0000000000038"}, {228, 240, "0000000000500"},
                       {241, 253, "0000000001235"}, {254, 266, ""}, {267, 279, "0000000000041"},
                       {280, 292, "0000000000100"}, {293, 293, ""}, {294, 299, "060127"}, {300, 324, ""},
                       {325, 354, "JOSE DA SILVA"}, {355, 394, ""}, {395, 400, "000002"}});
}

TEST_F(ArquivosCobranca, RetornoCaixaCnab400) {
    // Has to be kept apart from the table of the CNAB 240 test: here 01 confirms a registration
    // and 99 is a refusal, there both are "other occurrences".
    const struct {
        const char *codigo;
        TTipoOcorrencia ocorrencia;
    } codigos[] = {{"01", toRetornoRegistroConfirmado}, {"02", toRetornoBaixado}, {"23", toRetornoBaixado},
                   {"24", toRetornoBaixado}, {"03", toRetornoAbatimentoConcedido},
                   {"04", toRetornoAbatimentoCancelado}, {"05", toRetornoVencimentoAlterado},
                   {"06", toRetornoDadosAlterados}, {"12", toRetornoDadosAlterados},
                   {"30", toRetornoDadosAlterados}, {"20", toRetornoTituloEmSer}, {"21", toRetornoLiquidado},
                   {"22", toRetornoLiquidado}, {"25", toRetornoProtestado}, {"26", toRetornoEncaminhadoACartorio},
                   {"27", toRetornoProtestoSustado}, {"28", toRetornoProtestoOuSustacaoEstornado},
                   {"29", toRetornoProtestoOuSustacaoEstornado}, {"31", toRetornoDebitoTarifas},
                   {"32", toRetornoDebitoTarifas}, {"33", toRetornoBaixaOuLiquidacaoEstornada},
                   {"99", toRetornoRegistroRecusado}, {"13", toRetornoOutrasOcorrencias},
                   {"00", toRetornoOutrasOcorrencias}};
    // The first detail is refused with its reasons; the others have none.
    QStringList linhas{CabecalhoRetorno400("104", "311226", "", "00042"), DetalheCaixa400Ret("21", "2")};
    // Reason "008" goes with code 99, the one that maps to a refused registration; the rest carry
    // "000", so the check below can tell that each title got its own line's reasons.
    for (const auto &k : codigos) linhas << DetalheCaixa400Ret(k.codigo, "1", k.codigo == QLatin1String("99") ? "008" : "000");
    // The list still lacks the trailer at this point, so its size plus one is the trailer's
    // sequence number.
    linhas << Trailer400Ret(int(linhas.size()) + 1);
    TgbCobranca c;
    c.NomeArquivo = Caminho("caixa400.ret");
    GravaArquivo(c.NomeArquivo, linhas);
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.DataArquivo.date(), QDate(2026, 12, 31));
    // Read from 390-394; the place Itaú uses, 109-113, is blank in this header.
    EXPECT_EQ(c.NumeroArquivo, 42);
    // The file has one detail more, the one added first that begins with "2". It gives no title,
    // which also keeps title i in step with codigos[i] in the loop.
    ASSERT_EQ(c.Titulos().Count(), qint64(std::size(codigos)));
    for (qint64 i = 0; i < c.Titulos().Count(); ++i) {
        SCOPED_TRACE(codigos[i].codigo);
        const TgbTitulo &t = *c.Titulos().GetItem(i);
        EXPECT_EQ(t.TipoOcorrencia, codigos[i].ocorrencia);
        // The code as the file had it is kept beside the translated one, so codes that share a
        // meaning, such as 21 and 22, can still be told apart.
        EXPECT_EQ(t.OcorrenciaOriginal, codigos[i].codigo);
        EXPECT_EQ(t.MotivoRejeicaoComando, codigos[i].ocorrencia == toRetornoRegistroRecusado ? "008" : "000");
    }
    const TgbTitulo &a = *c.Titulos().GetItem(0);
    EXPECT_EQ(a.Cedente.Nome, kNome);
    EXPECT_EQ(a.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, "0057");
    EXPECT_EQ(a.Cedente.CodigoCedente, "123456");
    EXPECT_EQ(a.SeuNumero.trimmed(), "1000");
    EXPECT_EQ(a.NossoNumero, "14000000000009237");
    EXPECT_EQ(a.Carteira, "01");
    EXPECT_EQ(a.ValorDocumento, data::Currency::Parse("1234.57"));
    EXPECT_EQ(a.ValorDespesaCobranca, data::Currency::Parse("2.50"));
    EXPECT_EQ(a.ValorIOF, data::Currency::Parse("0.38"));
    EXPECT_EQ(a.ValorAbatimento, data::Currency::Parse("5"));
    EXPECT_EQ(a.ValorDesconto, data::Currency::Parse("12.35"));
    EXPECT_EQ(a.ValorMoraJuros, data::Currency::Parse("0.41"));
    EXPECT_EQ(a.ValorOutrosCreditos, data::Currency::Parse("1"));
    EXPECT_EQ(a.DataCredito, QDate(2027, 1, 6));
    EXPECT_EQ(a.Sacado.Nome.trimmed(), "JOSE DA SILVA");
}

// The number a Caixa slip prints (without its digit) goes out in either
// remittance and comes back from either return as it was stored, so a
// return finds its title: the bank echoes the remittance's number field.
TEST_F(ArquivosCobranca, NumeroDoBoletoCaixaIdaEVolta) {
    const struct {
        // What the title holds before sending, and the seventeen digits expected on the slip and
        // in both returns. For the short number they differ: 9237 comes back as 00000000000009237,
        // so whoever looks the title up has to allow for the zeros.
        const char *caso, *armazenado, *impresso;
    } casos[] = {
        {"modalidade 14 e quinze dígitos", "14000000000009237", "14000000000009237"},
        {"número curto", "9237", "00000000000009237"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        TgbCobranca c;
        PreencheLoteCaixa(c);
        TgbTitulo &t = *c.Titulos().GetItem(0);
        t.NossoNumero = caso.armazenado;
        // what the slip prints: the number and its digit
        QString ag, nn, cart, esp, uso;
        t.FormatarBoleto(ag, nn, cart, esp, uso);
        // Ties the files to the paper: the slip shows the same seventeen digits, then a dash and
        // the check digit, which the files leave out.
        ASSERT_EQ(nn, QString(caso.impresso) + "-" + t.CalcularDigitoNossoNumero());

        c.LayoutArquivo = laCNAB240;
        c.NomeArquivo = Caminho("ida.rem");
        ASSERT_TRUE(c.GerarRemessa());
        const QString p = QString::fromLatin1(LeArquivo(c.NomeArquivo).split('\n').at(2));
        // Position 14 holds the segment's letter. If the order of the records changed, the digits
        // cut out below would mean something else, so the test stops here.
        ASSERT_EQ(p.mid(13, 1), "P");
        TgbCobranca r;
        r.NomeArquivo = Caminho("volta240.ret");
        GravaArquivo(r.NomeArquivo, {Cabecalho240Ret(), Lote240Ret(),
                                     SegmentoT("06", p.mid(40, 17), "000000000123457", "1"),
                                     SegmentoU("06012027"), Linha240(' ', "104", '5'), Linha240(' ', "104", '9')});
        ASSERT_TRUE(r.LerRetorno());
        ASSERT_EQ(r.Titulos().Count(), 1);
        EXPECT_EQ(r.Titulos().GetItem(0)->NossoNumero, caso.impresso);

        c.LayoutArquivo = laCNAB400;
        // Same batch and same file name: the second remittance replaces the first, whose line was
        // already taken into p.
        ASSERT_TRUE(c.GerarRemessa());
        const QString d = QString::fromLatin1(LeArquivo(c.NomeArquivo).split('\n').at(1));
        r.NomeArquivo = Caminho("volta400.ret");
        GravaArquivo(r.NomeArquivo, {CabecalhoRetorno400("104", "311226", "", "00042"),
                                     DetalheCaixa400Ret("21", "1", "000", d.mid(56, 17)), Trailer400Ret(3)});
        ASSERT_TRUE(r.LerRetorno());
        ASSERT_EQ(r.Titulos().Count(), 1);
        EXPECT_EQ(r.Titulos().GetItem(0)->NossoNumero, caso.impresso);
        // mid(31, 25) is 32 to 56, the company's own id, the second way to find the title again.
        EXPECT_EQ(r.Titulos().GetItem(0)->SeuNumero.trimmed(), d.mid(31, 25).trimmed());
    }
}

// ---------------------------------------------------------------- report

TEST_F(ArquivosCobranca, RelatorioDeUmRetorno) {
    // The settled title of the Itaú return test, used again because each of its amounts is
    // different and so each line of the report can be recognised.
    DetalheRet liquidado{"06", "0000000123457", "05", "0000000000250", "0000000000038", "0000000000500",
                         "0000000001235", "0000000000041", "0000000000100", "050127", "JOSE DA SILVA"};
    TgbCobranca c;
    c.NomeArquivo = Caminho("relatorio.ret");
    GravaArquivo(c.NomeArquivo,
                 {CabecalhoRetorno400("341", "311270", "00042"), DetalheRetornoItau(liquidado, 2), Trailer400Ret(3)});
    ASSERT_TRUE(c.LerRetorno());
    // The text follows what the file gave. The time is 00:00:00 as the header has a date only, the
    // company's number keeps the blanks of its 25 positions and the payer's name those of its 30,
    // and the payer's registration is empty. IOF has a line of its own but is not part of the
    // credit: 1.234,57 less 19,85 plus 1,41 is 1.216,13.
    const QStringList esperado = {
        QString(80, '='),
        "",
        "Nome do arquivo  : " + c.NomeArquivo,
        "Número do arquivo: 42",
        "Data do arquivo  : 31/12/1970 00:00:00",
        "Layout do arquivo: CNAB400",
        "Tipo de movimento: Retorno",
        "",
        QString(80, '='),
        "",
        "Tipo ocorrência  : O título foi liquidado",
        "Seu número       : 1000" + QString(21, ' '),
        "Nosso número     : 00001234",
        "Carteira         : 109",
        "Data crédito     : 05/01/2027",
        "Valor documento  : 1.234,57",
        "Despesa cobrança : 2,50",
        "Valor abatimento : 5,00",
        "Valor desconto   : 12,35",
        "Valor mora/juros : 0,41",
        "Outros acréscimos: 1,00",
        "Valor IOF        : 0,38",
        // 1.234,57 - 2,50 - 5,00 - 12,35 + 0,41 + 1,00
        "Valor do crédito : 1.216,13",
        "CEDENTE",
        " Nome / CNPJ     : FRIGORIFICO VALE VERDE LTDA / 12.345.678/0001-95",
        " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 0057 / 12345-6",
        " Código cedente  : 12345-6",
        "SACADO",
        " Nome / Inscrição: JOSE DA SILVA" + QString(17, ' ') + " / ",
        "",
        QString(80, '-'),
    };
    // Joined into one text, so a line too many, missing or out of order fails as well as a wrong
    // one.
    EXPECT_EQ(c.Relatorio().join('\n').toStdString(), esperado.join('\n').toStdString());
}

// Reports on a batch filled in memory instead of read from a file, to reach the lines a return
// does not produce: dates for discount, interest, protest and write-off, instructions and the
// payer's address.
TEST_F(ArquivosCobranca, RelatorioDatasDeDescontoJurosEInstrucoes) {
    TgbCobranca c;
    PreencheLote(c, "104");
    // An occurrence the report has no text for, which must give "Outra ocorrência não
    // identificada" and not an empty line.
    c.Titulos().GetItem(1)->TipoOcorrencia = toRetornoLiquidadoEmCartorio;
    // Adds the check digit to the slip number in the report, 1234-3 instead of 1234; the report of
    // the return above shows the number without one.
    c.Titulos().GetItem(0)->Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    const QStringList r = c.Relatorio();
    for (const QString &linha :
         {QString("Tipo de movimento: Retorno"), QString("Layout do arquivo: CNAB400"),
          QString("Data do arquivo  : 28/12/2026 10:11:12"), QString("Tipo ocorrência  : Registrar o título no banco"),
          QString("Nosso número     : 1234-3"), QString("Desconto até     : 10/01/2027"),
          QString("Vr. desconto/dia : 12,35"), QString("Juros a partir de: 16/01/2027"),
          QString("Valor juros/dia  : 0,41"), QString("Protestar em     : 25/01/2027"),
          QString("Baixar em        : 03/03/2027"), QString("Tipo ocorrência  : Outra ocorrência não identificada"),
          QString("Tipo ocorrência  : Dispensar juros"), QString("<INSTRUÇÕES>     :"),
          QString("NAO RECEBER APOS\r\n30 DIAS DO VENCIMENTO"),
          QString(" Endereço        : RUA DAS FLORES 100 SALA 2 - CENTRO - SÃO PAULO - SP - 01310-100"),
          QString(" Nome / CNPJ     : MERCADO BOM PRECO / 11.222.333/0001-81"),
          QString(" Nome / CPF      : JOSÉ DA SILVA / 111.444.777-35"),
          QString(" Nome / Inscrição: COOPERATIVA DOS CRIADORES DO VALE DO RIO / 123"),
          QString("Valor documento  : 99,99")}) {
        SCOPED_TRACE(linha.toStdString());
        // QStringList::contains compares whole lines, so blanks and alignment count. The two
        // instructions are a single entry of the list with a line break inside, and are looked for
        // as such.
        EXPECT_TRUE(r.contains(linha));
    }
    // No credit date: no credit line; no discount date: the plain discount.
    EXPECT_FALSE(r.join('\n').contains("Valor do crédito"));
    // With a discount date the first title's 12,35 is printed as a discount per day up to that
    // date, and this line must not repeat it.
    EXPECT_FALSE(r.contains("Valor desconto   : 12,35"));
    // One dashed line closes each title, so three titles give three.
    EXPECT_EQ(r.count(QString(80, '-')), 3);
}

} // namespace
