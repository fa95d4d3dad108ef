// Caixa's collection files: CNAB 240 (file header, batch "R01", segments P
// and Q, trailers) and CNAB 400, written and read.
#include "slips/banks/gbArquivos.h"

namespace gbarquivos {

namespace {

using namespace gbregras;

// Serves both as the bank field of the CNAB 240 records and as the value that bank codes are
// compared with, so a code has to be brought to three characters with Z before the comparison.
const QString kCaixa = QStringLiteral("104");

QString NomeCaixa() {
    return NomeBanco(kCaixa);
}

// Used for the beneficiary in the file header and the batch header. Any type other than a person
// or a company becomes "3" here, while the payer's segment Q uses "9" for the same case, so the
// two functions cannot be merged.
QString Inscricao240(TTipoInscricao t) {
    switch (t) {
    case tiPessoaFisica: return QStringLiteral("1");
    case tiPessoaJuridica: return QStringLiteral("2");
    default: return QStringLiteral("3");
    }
}

// The payer's variant of Inscricao240, for position 18 of segment Q; only the fallback code
// differs.
QString InscricaoQ(TTipoInscricao t) {
    switch (t) {
    case tiPessoaFisica: return QStringLiteral("1");
    case tiPessoaJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

// Gives the movement code that segments P and Q of one title share. Waiving interest and changing
// the payer's name or address both become "31". An occurrence outside the list throws, which ends
// the whole remittance rather than skipping the title.
QString Ocorrencia240(const TgbTitulo &t) {
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaConcederDesconto: return QStringLiteral("07");
    case toRemessaCancelarDesconto: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("10");
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("31");
    default: throw data::Exception(OcorrenciaInvalida(t));
    }
}

// Fills positions 61 and 62 of segment P, two one-digit fields written as a single pair. The CNAB
// 400 record does not use this function: there, whatever is not ebClienteEmite is written as "1".
QString Emissao(const TgbTitulo &t) {
    switch (t.EmissaoBoleto) {
    case ebBancoEmite: return QStringLiteral("11");
    case ebClienteEmite: return QStringLiteral("22");
    case ebBancoReemite: return QStringLiteral("41");
    case ebBancoNaoReemite: return QStringLiteral("52");
    }
    // There is no default case, so a value outside the four above falls out of the switch and
    // arrives here. The message carries both numbers so that the title can be found.
    throw data::Exception(
        QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: %1 / Seu número: %2")
            .arg(t.NossoNumero, t.SeuNumero));
}

// The numeric codes of segment P, unlike the letters printed on the slip. A kind without a code of
// its own goes out as "99" and does not stop the file.
QString Especie240(TEspecieDocumento e) {
    switch (e) {
    case edCheque: return QStringLiteral("01");
    case edDuplicataMercantil: return QStringLiteral("02");
    case edDuplicataMercantialIndicacao: return QStringLiteral("03");
    case edDuplicataServico: return QStringLiteral("04");
    case edDuplicataServicoIndicacao: return QStringLiteral("05");
    case edDuplicataRural: return QStringLiteral("06");
    case edLetraCambio: return QStringLiteral("07");
    case edNotaCreditoComercial: return QStringLiteral("08");
    case edNotaCreditoExportacao: return QStringLiteral("09");
    case edNotaCreditoIndustrial: return QStringLiteral("10");
    case edNotaCreditoRural: return QStringLiteral("11");
    case edNotaPromissoria: return QStringLiteral("12");
    case edNotaPromissoriaRural: return QStringLiteral("13");
    case edTriplicataMercantil: return QStringLiteral("14");
    case edTriplicataServico: return QStringLiteral("15");
    case edNotaSeguro: return QStringLiteral("16");
    case edRecibo: return QStringLiteral("17");
    case edFatura: return QStringLiteral("18");
    case edNotaDebito: return QStringLiteral("19");
    case edApoliceSeguro: return QStringLiteral("20");
    case edMensalidadeEscolar: return QStringLiteral("21");
    case edParcelaConsorcio: return QStringLiteral("22");
    default: return QStringLiteral("99");
    }
}

// The check digit of agency and account the bank asks in several records.
QString DigitoAgenciaConta(const TgbTitulo &t) {
    // The key is 5 digits of agency and 12 of account, the same widths the records give these two
    // fields. The check digits of agency and account themselves are left out of it.
    const Campos c(t);
    return M11(c.ag(5) + c.cc(12), 9);
}

// Called for the first title before the file header is built and then for each title in the loop,
// so a list that mixes banks is refused. The code is brought to three characters first, to match
// kCaixa.
void ExigeCaixa240(const TgbTitulo &t) {
    if (Z(t.Cedente.ContaBancaria.Banco.Codigo(), 3) != kCaixa)
        throw data::Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                                  .arg(t.NossoNumero, kCaixa, NomeCaixa()));
}

// Days from the due date to a later date, else none.
qint64 DiasAposVencimento(const TgbTitulo &t, const QDate &d) {
    // A missing date, or one on or before the due date, gives 0, which Remessa240 takes as "no
    // instruction". With a due date of 10 March, 15 March gives 5 and 10 March itself gives 0.
    if (!d.isValid() || !t.DataVencimento.isValid() || d <= t.DataVencimento) return 0;
    return t.DataVencimento.daysTo(d);
}

// Writes a file with a single batch: two headers, two segments per title, two trailers. The list
// must hold at least one title, since the first one supplies the beneficiary and account of both
// headers, and Remessa must arrive empty, because the trailers count its lines. If a title throws,
// the lines appended before it remain in Remessa.
bool Remessa240(TgbCobranca &ACobranca, QStringList &Remessa) {
    const TgbTituloList &titulos = ACobranca.Titulos();
    const TgbTitulo &primeiro = *titulos.GetItem(0);
    ExigeCaixa240(primeiro);
    const TgbCedente &ced = primeiro.Cedente;
    const TgbContaBancaria &conta = ced.ContaBancaria;
    const QDate data = ACobranca.DataArquivo.date();
    const QString dac = DigitoAgenciaConta(primeiro);

    // File header: batch "0000", record type "0". Positions are counted from 1 and include both
    // ends, so Poe(1, 3) takes three characters. The "1" in position 143 marks a remittance;
    // Retorno240 demands "2" in the same place. An invalid file date still gives six zeros for the
    // time, keeping the field numeric.
    Remessa << Registro(240)
                   .Poe(1, 3, kCaixa)
                   .Poe(4, 7, QStringLiteral("0000"))
                   .Poe(8, 8, QStringLiteral("0"))
                   .Brancos(9, 17)
                   .Poe(18, 18, Inscricao240(ced.TipoInscricao))
                   .Poe(19, 32, Z(ced.NumeroCPFCGC, 14))
                   .Poe(33, 48, Z(ced.CodigoCedente, 16))
                   .Brancos(49, 52)
                   .Poe(53, 57, Z(conta.CodigoAgencia, 5))
                   .Poe(58, 58, Z(conta.DigitoAgencia, 1))
                   .Poe(59, 70, Z(conta.NumeroConta, 12))
                   .Poe(71, 71, Z(conta.DigitoConta, 1))
                   .Poe(72, 72, dac)
                   .Poe(73, 102, R(ced.Nome, 30))
                   .Poe(103, 132, R(QStringLiteral("CAIXA ECONOMICA FEDERAL"), 30))
                   .Brancos(133, 142)
                   .Poe(143, 143, QStringLiteral("1"))
                   .Poe(144, 151, Data8(data))
                   .Poe(152, 157, ACobranca.DataArquivo.isValid()
                                      ? ACobranca.DataArquivo.time().toString(QStringLiteral("HHmmss"))
                                      : QStringLiteral("000000"))
                   .Poe(158, 163, Z(QString::number(ACobranca.NumeroArquivo), 6))
                   .Poe(164, 166, QStringLiteral("030"))
                   .Zeros(167, 171)
                   .Brancos(172, 191)
                   .Poe(192, 211, ACobranca.TipoMovimento == tmRemessaTeste ? R(QStringLiteral("REMESSA-TESTE"), 20)
                                                                            : QString(20, QLatin1Char(' ')))
                   .Brancos(212, 240)
                   .Texto();

    // Batch header. The beneficiary's registration number takes 15 positions here against 14 in
    // the file header, so the fields from the beneficiary code to the name sit one column further
    // right than above. The file number and date in positions 184 to 199 are in the same columns
    // that Retorno240 reads from the batch header of a return.
    Remessa << Registro(240)
                   .Poe(1, 3, kCaixa)
                   .Poe(4, 7, QStringLiteral("0001"))
                   .Poe(8, 8, QStringLiteral("1"))
                   .Poe(9, 9, QStringLiteral("R"))
                   .Poe(10, 11, QStringLiteral("01"))
                   .Poe(12, 13, QStringLiteral("00"))
                   .Poe(14, 16, QStringLiteral("020"))
                   .Brancos(17, 17)
                   .Poe(18, 18, Inscricao240(ced.TipoInscricao))
                   .Poe(19, 33, Z(ced.NumeroCPFCGC, 15))
                   .Poe(34, 49, Z(ced.CodigoCedente, 16))
                   .Brancos(50, 53)
                   .Poe(54, 58, Z(conta.CodigoAgencia, 5))
                   .Poe(59, 59, Z(conta.DigitoAgencia, 1))
                   .Poe(60, 71, Z(conta.NumeroConta, 12))
                   .Poe(72, 72, Z(conta.DigitoConta, 1))
                   .Poe(73, 73, dac)
                   .Poe(74, 103, R(ced.Nome, 30))
                   .Brancos(104, 183)
                   .Poe(184, 191, Z(QString::number(ACobranca.NumeroArquivo), 8))
                   .Poe(192, 199, Data8(data))
                   .Brancos(200, 240)
                   .Texto();

    // Each title adds a segment P and then a segment Q, numbered from 1 within the batch: the
    // title at n = 0 gets 1 and 2, the one at n = 1 gets 3 and 4. The agency and account come from
    // the title itself, not from the first one.
    for (qint64 n = 0; n < titulos.Count(); ++n) {
        const TgbTitulo &t = *titulos.GetItem(n);
        ExigeCaixa240(t);
        const TgbContaBancaria &c = t.Cedente.ContaBancaria;
        // Worked out before either segment is appended, so an occurrence that is refused cannot
        // leave a segment P without its Q.
        const QString ocorrencia = Ocorrencia240(t);
        // Only an amount above zero counts. Without interest the code is "4", without discount it
        // is "0", and in both cases the date and the amount are written as zeros even if the title
        // holds a date.
        const bool juros = t.ValorMoraJuros > data::Currency();
        const bool desconto = t.ValorDesconto > data::Currency();
        // The day counts become a leading "1" plus the padded number: 5 days to protest give "105"
        // in positions 221 to 223, and 30 days to write-off give "1030" in positions 224 to 227. A
        // count of 0 gives "300" and "2000" instead.
        const qint64 diasProtesto = DiasAposVencimento(t, t.DataProtesto);
        const qint64 diasBaixa = DiasAposVencimento(t, t.DataBaixa);
        // Segment P carries the account, the number, the dates and the amounts. Emissao can still
        // throw while the record is being put together, but the line is appended only once its
        // text is complete, so no partial record gets into the list.
        Remessa << Registro(240)
                       .Poe(1, 3, kCaixa)
                       .Poe(4, 7, QStringLiteral("0001"))
                       .Poe(8, 8, QStringLiteral("3"))
                       .Poe(9, 13, Z(QString::number(2 * n + 1), 5))
                       .Poe(14, 14, QStringLiteral("P"))
                       .Brancos(15, 15)
                       .Poe(16, 17, ocorrencia)
                       .Poe(18, 22, Z(c.CodigoAgencia, 5))
                       .Poe(23, 23, Z(c.DigitoAgencia, 1))
                       .Poe(24, 35, Z(c.NumeroConta, 12))
                       .Poe(36, 36, Z(c.DigitoConta, 1))
                       .Poe(37, 37, DigitoAgenciaConta(t))
                       .Brancos(38, 40)
                       // The modality (two digits) and the fifteen of the
                       // number: the seventeen the slip prints.
                       .Poe(41, 57, Z(t.NossoNumero, 17))
                       .Poe(58, 60, QStringLiteral("111"))
                       .Poe(61, 62, Emissao(t))
                       .Poe(63, 73, Z(t.SeuNumero, 11))
                       .Brancos(74, 77)
                       .Poe(78, 85, Data8(t.DataVencimento))
                       .Poe(86, 100, Valor(t.ValorDocumento, 15, t))
                       .Zeros(101, 105)
                       .Brancos(106, 106)
                       .Poe(107, 108, Especie240(t.EspecieDocumento))
                       .Poe(109, 109, t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"))
                       .Poe(110, 117, Data8(t.DataDocumento))
                       .Poe(118, 118, juros ? QStringLiteral("1") : QStringLiteral("4"))
                       .Poe(119, 126, juros ? Data8(t.DataMoraJuros) : QStringLiteral("00000000"))
                       .Poe(127, 141, juros ? Valor(t.ValorMoraJuros, 15, t) : QString(15, QLatin1Char('0')))
                       .Poe(142, 142, desconto ? QStringLiteral("1") : QStringLiteral("0"))
                       .Poe(143, 150, desconto ? Data8(t.DataDesconto) : QStringLiteral("00000000"))
                       .Poe(151, 165, desconto ? Valor(t.ValorDesconto, 15, t) : QString(15, QLatin1Char('0')))
                       .Poe(166, 180, Valor(t.ValorIOF, 15, t))
                       .Poe(181, 195, Valor(t.ValorAbatimento, 15, t))
                       .Poe(196, 220, R(t.SeuNumero, 25))
                       .Poe(221, 223, diasProtesto > 0 ? QStringLiteral("1") + Z(QString::number(diasProtesto), 2)
                                                       : QStringLiteral("300"))
                       .Poe(224, 227, diasBaixa > 0 ? QStringLiteral("1") + Z(QString::number(diasBaixa), 3)
                                                    : QStringLiteral("2000"))
                       .Poe(228, 229, QStringLiteral("09"))
                       .Brancos(230, 240)
                       .Texto();
        // Segment Q carries the payer. It repeats the movement code of its segment P and takes the
        // next sequence number, which is how the two stay a pair.
        Remessa << Registro(240)
                       .Poe(1, 3, kCaixa)
                       .Poe(4, 7, QStringLiteral("0001"))
                       .Poe(8, 8, QStringLiteral("3"))
                       .Poe(9, 13, Z(QString::number(2 * n + 2), 5))
                       .Poe(14, 14, QStringLiteral("Q"))
                       .Brancos(15, 15)
                       .Poe(16, 17, ocorrencia)
                       .Poe(18, 18, InscricaoQ(t.Sacado.TipoInscricao))
                       .Poe(19, 33, Z(t.Sacado.NumeroCPFCGC, 15))
                       .Poe(34, 73, R(t.Sacado.Nome, 40))
                       .Poe(74, 113, R(EnderecoSacado(t), 40))
                       .Poe(114, 128, R(t.Sacado.Endereco.Bairro, 15))
                       .Poe(129, 136, R0(t.Sacado.Endereco.CEP, 8))
                       .Poe(137, 151, R(t.Sacado.Endereco.Cidade, 15))
                       .Poe(152, 153, S(t.Sacado.Endereco.Estado, 2))
                       .Poe(154, 154, QStringLiteral("0"))
                       .Zeros(155, 169)
                       .Brancos(170, 240)
                       .Texto();
    }

    // The size is read before this line is appended. It counts the file header, which is outside
    // the batch, but not this trailer, which belongs to it, so the two cancel out. Three titles
    // give 2 + 6 = 8 lines so far, and the batch also has 1 + 6 + 1 = 8 records.
    Remessa << Registro(240)
                   .Poe(1, 3, kCaixa)
                   .Poe(4, 7, QStringLiteral("0001"))
                   .Poe(8, 8, QStringLiteral("5"))
                   .Brancos(9, 17)
                   .Poe(18, 23, Z(QString::number(Remessa.size()), 6))
                   .Zeros(24, 46)
                   .Brancos(47, 69)
                   .Zeros(70, 92)
                   .Brancos(93, 240)
                   .Texto();
    // Here the total covers the whole file, so 1 is added for this line itself: with three titles
    // there are 9 lines before it and "000010" is written. The batch count is fixed at one, as
    // Remessa240 opens a single batch.
    Remessa << Registro(240)
                   .Poe(1, 3, kCaixa)
                   .Poe(4, 7, QStringLiteral("9999"))
                   .Poe(8, 8, QStringLiteral("9"))
                   .Brancos(9, 17)
                   .Poe(18, 23, QStringLiteral("000001"))
                   .Poe(24, 29, Z(QString::number(Remessa.size() + 1), 6))
                   .Brancos(30, 240)
                   .Texto();
    return true;
}

// Writes one header, one record per title and one trailer. As in the 240 layout, the first title
// must exist, because it fills the header. The bank is checked inside the loop, after the header
// has been appended, so a title of another bank throws with lines already in Remessa.
bool Remessa400(TgbCobranca &ACobranca, QStringList &Remessa) {
    const TgbTituloList &titulos = ACobranca.Titulos();
    const TgbTitulo &primeiro = *titulos.GetItem(0);
    const TgbContaBancaria &conta = primeiro.Cedente.ContaBancaria;

    Remessa << Registro(400)
                   .Poe(1, 11, QStringLiteral("01REMESSA01"))
                   .Poe(12, 26, R(QStringLiteral("COBRANCA"), 15))
                   .Poe(27, 30, Z(conta.CodigoAgencia, 4))
                   .Poe(31, 41, Z(conta.NumeroConta, 11))
                   .Poe(42, 42, R(conta.DigitoConta, 1))
                   .Brancos(43, 46)
                   .Poe(47, 76, R(primeiro.Cedente.Nome, 30))
                   .Poe(77, 79, Z(conta.Banco.Codigo(), 3))
                   .Poe(80, 94, R(QStringLiteral("C ECON FEDERAL"), 15))
                   .Poe(95, 100, Data6(ACobranca.DataArquivo.date()))
                   .Brancos(101, 389)
                   .Poe(390, 394, Z(QString::number(ACobranca.NumeroArquivo), 5))
                   .Poe(395, 400, QStringLiteral("000001"))
                   .Texto();

    // Unlike the header, each record takes the beneficiary and account from its own title.
    for (qint64 n = 0; n < titulos.Count(); ++n) {
        const TgbTitulo &t = *titulos.GetItem(n);
        const TgbContaBancaria &c = t.Cedente.ContaBancaria;
        if (Z(c.Banco.Codigo(), 3) != kCaixa)
            throw data::Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(kCaixa, NomeCaixa()));
        // The line number is n + 2, because n starts at 0 and the header has used number 1: the
        // first title is "000002" and the third "000004". The bank code in positions 140 to 142
        // has just been checked against kCaixa.
        Remessa << Registro(400)
                       .Poe(1, 1, QStringLiteral("1"))
                       .Poe(2, 3, Inscricao400(t.Cedente.TipoInscricao))
                       .Poe(4, 17, Z(t.Cedente.NumeroCPFCGC, 14))
                       .Poe(18, 21, Z(c.CodigoAgencia, 4))
                       .Poe(22, 27, Z(t.Cedente.CodigoCedente, 6))
                       .Poe(28, 28, t.EmissaoBoleto == ebClienteEmite ? QStringLiteral("2") : QStringLiteral("1"))
                       // the beneficiary delivers the slip; no commission
                       .Poe(29, 29, QStringLiteral("0"))
                       .Poe(30, 31, QStringLiteral("00"))
                       .Poe(32, 56, R(t.SeuNumero, 25))
                       // The modality (two digits) and the fifteen of the
                       // number: the seventeen the slip prints, without its
                       // digit.
                       .Poe(57, 73, Z(t.NossoNumero, 17))
                       .Brancos(74, 76)
                       .Poe(77, 106, R(t.Instrucoes.join(QLatin1Char(' ')), 30))
                       // the collection portfolio: registered collection
                       .Poe(107, 108, QStringLiteral("01"))
                       .Poe(109, 110, QStringLiteral("01"))
                       .Poe(111, 120, R(t.SeuNumero, 10))
                       .Poe(121, 126, Data6(t.DataVencimento))
                       .Poe(127, 139, Valor(t.ValorDocumento, 13, t))
                       .Poe(140, 142, Z(c.Banco.Codigo(), 3))
                       .Zeros(143, 147)
                       .Poe(148, 149, QStringLiteral("09"))
                       .Poe(150, 150, QStringLiteral("N"))
                       .Poe(151, 156, Data6(t.DataDocumento))
                       .Brancos(157, 160)
                       .Zeros(161, 173)
                       .Zeros(174, 179)
                       .Zeros(180, 218)
                       .Poe(219, 220, Inscricao400(t.Sacado.TipoInscricao))
                       .Poe(221, 234, Z(t.Sacado.NumeroCPFCGC, 14))
                       .Poe(235, 274, R(t.Sacado.Nome, 40))
                       .Poe(275, 314, R(EnderecoSacado(t), 40))
                       .Poe(315, 326, R(t.Sacado.Endereco.Bairro, 12))
                       .Poe(327, 334, R0(t.Sacado.Endereco.CEP, 8))
                       .Poe(335, 349, R(t.Sacado.Endereco.Cidade, 15))
                       .Poe(350, 351, S(t.Sacado.Endereco.Estado, 2))
                       .Zeros(352, 357)
                       .Zeros(358, 367)
                       .Brancos(368, 389)
                       .Poe(390, 393, QStringLiteral("0000"))
                       .Poe(394, 394, QStringLiteral("1"))
                       .Poe(395, 400, Z(QString::number(n + 2), 6))
                       .Texto();
    }

    // The trailer gets the number of titles, not a line number. With N titles it stands on line N
    // + 2, after the header and the N records.
    Remessa << Trailer400(titulos.Count());
    return true;
}

// Translates the movement code of segment T. toInt gives 0 for text that is not a number, and as 0
// has no case, such a code ends in toRetornoOutrasOcorrencias without a look at ok. The table
// holds for CNAB 240 only: 2 is a confirmed registration here but a write-off in Ocorrencia400.
TTipoOcorrencia OcorrenciaT(const QString &codigo) {
    bool ok = false;
    switch (codigo.toInt(&ok)) {
    case 2: return toRetornoRegistroConfirmado;
    case 3:
    case 30: return toRetornoRegistroRecusado;
    case 6:
    case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
    }
}

// The CNAB 400 counterpart of OcorrenciaT, with a numbering of its own: 3 is a granted rebate here
// and a refused registration there. Blank or non-numeric text leaves early as another occurrence.
TTipoOcorrencia Ocorrencia400(const QString &codigo) {
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok) return toRetornoOutrasOcorrencias;
    switch (c) {
    case 1: return toRetornoRegistroConfirmado;
    case 2:
    case 23:
    case 24: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 20: return toRetornoTituloEmSer;
    case 21:
    case 22: return toRetornoLiquidado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28:
    case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 31:
    case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default:
        // Codes 6 to 12 and 30 are all reported as changed data, so 8 and 30 give the same type.
        // The exact code is still available in OcorrenciaOriginal, which Retorno400 stores
        // beforehand.
        if ((c >= 6 && c <= 12) || c == 30) return toRetornoDadosAlterados;
        return toRetornoOutrasOcorrencias;
    }
}

// Both return readers end here when the header names another bank. Since it is marked noreturn,
// they need no return statement after the call.
[[noreturn]] void OutroBanco() {
    throw data::Exception(
        QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(kCaixa, NomeCaixa()));
}

// Checks the file header, then the batch header, and only then replaces the titles, so a file
// refused by these checks leaves the earlier titles in place. LayoutArquivo is different: it is
// set to laCNAB240 as soon as the length fits, and keeps that value if a later check throws.
bool Retorno240(TgbCobranca &ACobranca, const QStringList &Retorno) {
    const QString &primeira = Retorno.first();
    if (primeira.size() != 240) {
        ACobranca.LayoutArquivo = laOutro;
        throw data::Exception(
            QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes").arg(primeira.size()));
    }
    ACobranca.LayoutArquivo = laCNAB240;
    const Leitura h(primeira);
    // Position 143 tells the direction of the file. Remessa240 writes "1" there, so a remittance
    // opened by mistake is refused at this point.
    if (h.Campo(143, 143) != QLatin1String("2"))
        throw data::Exception(ACobranca.NomeArquivo +
                              QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
    if (h.Campo(1, 3) != kCaixa) OutroBanco();
    if (h.Campo(8, 8) != QLatin1String("0"))
        throw data::Exception(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));

    // The beneficiary is read once from the file header and assigned to each title in the loop
    // below, because the segments are not read for it.
    TgbCedente cedente;
    cedente.TipoInscricao = InscricaoRetorno(h.Campo(18, 18), "1", "2");
    cedente.NumeroCPFCGC = h.Campo(19, 32);
    cedente.CodigoCedente = h.Campo(33, 48);
    cedente.ContaBancaria.CodigoAgencia = h.Campo(53, 57);
    cedente.ContaBancaria.DigitoAgencia = h.Campo(58, 58);
    cedente.ContaBancaria.NumeroConta = h.Campo(59, 70);
    cedente.ContaBancaria.DigitoConta = h.Campo(71, 71);
    cedente.Nome = h.Aparado(73, 102);
    cedente.ContaBancaria.Banco.SetCodigo(h.Campo(1, 3));

    // value(1) gives an empty string when the file has a single line, where at(1) would be out of
    // range. "T01" is the return's counterpart of the "R" and "01" that Remessa240 writes in the
    // same positions.
    const Leitura lote(Retorno.value(1));
    if (lote.Campo(9, 11) != QLatin1String("T01"))
        throw data::Exception(QStringLiteral("Este não é um lote de retorno de cobrança"));
    // The date and number come from the batch header, not from the file header. The time is set to
    // midnight, as only the day is read.
    ACobranca.DataArquivo = QDateTime(lote.DataAno4(192), QTime(0, 0));
    ACobranca.NumeroArquivo = lote.Inteiro(184, 191);
    ACobranca.Titulos().Clear();

    // Starts after the two headers and stops before the last two lines, which are taken to be the
    // trailers. A file of 10 lines is read from index 2 to index 7, which is three titles of two
    // segments.
    qsizetype i = 2;
    while (i < Retorno.size() - 2) {
        // One title from its segment T and the segment U after it; a line
        // of another segment is passed over.
        TgbTitulo t;
        // A new title is made on each pass, so amounts from one title cannot carry over into the
        // next when a segment is absent.
        t.Cedente.Assign(cedente);
        bool lido = false;
        // mid counts from 0, so mid(13, 1) is position 14 of the record, where Remessa240 puts the
        // segment letter.
        if (Retorno.at(i).mid(13, 1) == QLatin1String("T")) {
            const Leitura l(Retorno.at(i));
            t.OcorrenciaOriginal = l.Campo(16, 17);
            t.TipoOcorrencia = OcorrenciaT(t.OcorrenciaOriginal);
            // the modality and the fifteen digits, as the remittance wrote them
            t.NossoNumero = l.Campo(41, 57);
            t.SeuNumero = l.Campo(59, 69);
            t.DataVencimento = l.DataAno4(74);
            t.ValorDocumento = l.Quantia(82, 96);
            t.Sacado.TipoInscricao = InscricaoRetorno(l.Campo(133, 133), "1", "2");
            t.Sacado.NumeroCPFCGC = l.Campo(134, 148);
            t.Sacado.Nome = l.Aparado(149, 188);
            t.ValorDespesaCobranca = l.Quantia(199, 213);
            t.MotivoRejeicaoComando = l.Campo(214, 223);
            lido = true;
            ++i;
        }
        // After a segment T, i already points to the following line, which may be another T or
        // even the batch trailer, so its letter is tested again. A T with no U still becomes a
        // title, without these amounts, and a U with no T before it becomes a title that has only
        // the beneficiary and the amounts.
        if (i < Retorno.size() && Retorno.at(i).mid(13, 1) == QLatin1String("U")) {
            const Leitura l(Retorno.at(i));
            t.ValorMoraJuros = l.Quantia(18, 32);
            t.ValorDesconto = l.Quantia(33, 47);
            t.ValorAbatimento = l.Quantia(48, 62);
            t.ValorIOF = l.Quantia(63, 77);
            t.ValorOutrasDespesas = l.Quantia(108, 122);
            t.ValorOutrosCreditos = l.Quantia(123, 137);
            t.DataCredito = l.DataAno4(146);
            lido = true;
            ++i;
        }
        // Neither test has moved i in this case, so it must advance here, or the loop would stay
        // on the same line for ever.
        if (!lido) {
            ++i;
            continue;
        }
        ACobranca.Titulos().Add(t);
    }
    return true;
}

// Follows the order of Retorno240: length, header and bank are checked before the old titles are
// cleared, and LayoutArquivo is set before the header text is examined.
bool Retorno400(TgbCobranca &ACobranca, const QStringList &Retorno) {
    const QString &primeira = Retorno.first();
    if (primeira.size() != 400) {
        ACobranca.LayoutArquivo = laOutro;
        throw data::Exception(
            QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes").arg(primeira.size()));
    }
    ACobranca.LayoutArquivo = laCNAB400;
    const Leitura h(primeira);
    // These 19 characters cover the direction and the service together. Remessa400 starts its
    // header with "01REMESSA01", so a remittance does not pass.
    if (h.Campo(1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        throw data::Exception(ACobranca.NomeArquivo +
                              QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
    if (h.Campo(77, 79) != kCaixa) OutroBanco();
    // Kept for the loop, where it becomes the beneficiary's name in each title; the registration
    // number, agency and code are read from the detail line instead.
    const QString empresa = h.Aparado(47, 76);
    ACobranca.DataArquivo = QDateTime(h.DataAno2(95), QTime(0, 0));
    ACobranca.NumeroArquivo = h.Inteiro(390, 394);
    ACobranca.Titulos().Clear();

    // Index 0 is the header, and the condition i + 1 < size leaves out the last line, the trailer.
    // In a file of 5 lines, indexes 1 to 3 are read, and of those only lines starting with "1"
    // become titles.
    for (qsizetype i = 1; i + 1 < Retorno.size(); ++i) {
        if (!Retorno.at(i).startsWith(QLatin1Char('1'))) continue;
        const Leitura l(Retorno.at(i));
        TgbTitulo t;
        TgbCedente &ced = t.Cedente;
        ced.TipoInscricao = InscricaoRetorno(l.Campo(2, 3), "01", "02");
        ced.NumeroCPFCGC = l.Campo(4, 17);
        // The constant is enough here, because the header's bank code has already been compared
        // with it.
        ced.ContaBancaria.Banco.SetCodigo(kCaixa);
        ced.Nome = empresa;
        ced.ContaBancaria.CodigoAgencia = l.Campo(18, 21);
        ced.CodigoCedente = l.Campo(22, 27);
        t.SeuNumero = l.Campo(32, 56);
        // the modality and the fifteen digits, as the remittance wrote them
        t.NossoNumero = l.Campo(57, 73);
        t.MotivoRejeicaoComando = l.Campo(80, 82);
        t.OcorrenciaOriginal = l.Campo(109, 110);
        // The raw code is stored first and then translated, so a code that the table does not know
        // can still be read from the title.
        t.TipoOcorrencia = Ocorrencia400(t.OcorrenciaOriginal);
        t.Carteira = l.Campo(107, 108);
        LeValores400(l, t);
        t.DataCredito = l.DataAno2(294);
        t.Sacado.Nome = l.Campo(325, 354);
        ACobranca.Titulos().Add(t);
    }
    return true;
}

} // namespace

// The caller chooses the layout through LayoutArquivo. Clearing the list first matters for the 240
// layout, whose trailers count the lines in it. Another layout returns false with the list empty,
// while a title that is refused is reported by an exception and not by false.
bool RemessaCaixa(TgbCobranca &ACobranca, QStringList &Remessa) {
    Remessa.clear();
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240: return Remessa240(ACobranca, Remessa);
    case laCNAB400: return Remessa400(ACobranca, Remessa);
    default: return false;
    }
}

// Here the layout is not chosen by the caller: the length of the first line decides, and
// LayoutArquivo is overwritten with the result. Only that line is measured. Any length other than
// 240 or 400, such as 401 from a leftover line-end character, sets laOutro and throws.
bool RetornoCaixa(TgbCobranca &ACobranca, const QStringList &Retorno) {
    // This test has to come first, since first() may not be called on an empty list.
    if (Retorno.isEmpty()) RetornoVazio();
    const qsizetype tamanho = Retorno.first().size();
    if (tamanho == 240) return Retorno240(ACobranca, Retorno);
    if (tamanho == 400) return Retorno400(ACobranca, Retorno);
    ACobranca.LayoutArquivo = laOutro;
    throw data::Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
}

} // namespace gbarquivos
