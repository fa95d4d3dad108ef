/*
 * Writes and reads the fixed-width lines of bank collection files. Going out, each line is a
 * Registro filled by chained Poe calls and taken with Texto, which refuses a layout with gaps.
 * Coming back, each line is wrapped in a Leitura and its fields are cut out by position. The CNAB
 * 400 pair at the end follows the whole path: header, one detail per title and trailer on the way
 * out, header checks and one title per detail line on the way in. Bad data raises an exception
 * part-way, so the output list may then hold only some of the records.
 */
#include "slips/banks/gbArquivos.h"

namespace gbarquivos {

using namespace gbregras;

// ---------------------------------------------------------------- records

Registro::Registro(int Largura) : Texto_(Largura, QLatin1Char(' ')), Escrito_(Largura, QLatin1Char('.')) {}

// The text must be exactly as long as the span: Poe(395, 400, ...) takes 6 characters, so callers
// pad or cut beforehand. The check comes before any writing, and the record itself is returned so
// that calls can be chained.
Registro &Registro::Poe(int Inicio, int Fim, const QString &Texto) {
    const int largura = Fim - Inicio + 1;
    if (Inicio < 1 || Fim > Texto_.size() || largura != Texto.size())
        throw data::Exception(QStringLiteral("Registro de %1 posições: o campo %2-%3 recebeu \"%4\"")
                                  .arg(Texto_.size())
                                  .arg(Inicio)
                                  .arg(Fim)
                                  .arg(Texto));
    // Escrito_ mirrors the record, '.' for a free position and 'x' for a written one, so an
    // overlap is caught at its exact position. The index counts from 0, hence i + 1 in the
    // message.
    for (int i = Inicio - 1; i < Fim; ++i) {
        if (Escrito_.at(i) != QLatin1Char('.'))
            throw data::Exception(
                QStringLiteral("Registro de %1 posições: a posição %2 escrita duas vezes").arg(Texto_.size()).arg(i + 1));
        Escrito_[i] = QLatin1Char('x');
        Texto_[i] = Texto.at(i - Inicio + 1);
    }
    return *this;
}

// The first '.' left in Escrito_ is a gap. The blanks Texto_ starts with do not count as written,
// so even an empty field has to be placed, with Brancos or Zeros.
QString Registro::Texto() const {
    const qsizetype falta = Escrito_.indexOf(QLatin1Char('.'));
    if (falta >= 0)
        throw data::Exception(
            QStringLiteral("Registro de %1 posições: a posição %2 não foi escrita").arg(Texto_.size()).arg(falta + 1));
    return Texto_;
}

// Rounds to cents before counting digits: 1234.56 with n = 13 becomes 123456, then 0000000123456.
// The title serves only to name the slip in the error.
QString Valor(const data::Currency &v, int n, const TgbTitulo &t) {
    const qint64 centavos = v.ArredondaMeioAcima(2).Cents();
    const QString digitos = QString::number(centavos);
    if (centavos < 0 || digitos.size() > n)
        throw data::Exception(QStringLiteral("O valor %1 do título (Nosso número: %2 / Seu número: %3) não cabe no "
                                             "arquivo remessa")
                                  .arg(data::FormatFloat(QStringLiteral("#,##0.00"), v.ToDouble()), t.NossoNumero,
                                       t.SeuNumero));
    return digitos.rightJustified(n, QLatin1Char('0'));
}

// LeData turns these zeros back into a null date, so an unset date survives being written and read
// again.
QString Data6(const QDate &d) {
    return d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000");
}

QString Data8(const QDate &d) {
    return d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000");
}

// ---------------------------------------------------------------- reading

QString Leitura::Campo(int Inicio, int Fim) const {
    // Positions count from 1 and mid from 0, hence the - 1. The padding keeps the field at full
    // width: positions 395 to 400 of a 396-character line give two characters and four blanks.
    return Linha_.mid(Inicio - 1, Fim - Inicio + 1).leftJustified(Fim - Inicio + 1, QLatin1Char(' '));
}

qint64 Leitura::Inteiro(int Inicio, int Fim) const {
    const QString v = Aparado(Inicio, Fim);
    // An empty text starts as a failure, so a blank field is an error and not zero. The loop
    // accepts 0 to 9 only, which also refuses a sign, a comma or an inner blank.
    bool ok = !v.isEmpty();
    for (QChar c : v)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!ok) throw EConvertError(QStringLiteral("\"%1\" não é um valor inteiro válido").arg(Campo(Inicio, Fim)));
    return v.toLongLong();
}

namespace {

QDate LeData(const QString &texto, int largura) {
    const QString v = texto.trimmed();
    // No date is decided before the digit check, since blanks would fail it and zeros would pass
    // it only to form an impossible date.
    if (v.isEmpty() || v == QString(largura, QLatin1Char('0'))) return {};
    bool ok = v.size() == largura;
    for (QChar c : v)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    QDate d;
    if (ok) {
        int ano = v.mid(4).toInt();
        // The two-digit year turns at 70: 69 becomes 2069 and 70 becomes 1970. With eight digits,
        // mid(4) already holds the full year.
        if (largura == 6) ano += ano > 69 ? 1900 : 2000;
        d = QDate(ano, v.mid(2, 2).toInt(), v.left(2).toInt());
    }
    // Two failures meet here: a text of the wrong width or with non-digits leaves d null, and an
    // impossible day such as 310224 makes an invalid QDate.
    if (!d.isValid()) throw EConvertError(QStringLiteral("\"%1\" não é uma data válida").arg(texto));
    return d;
}

} // namespace

QDate Leitura::DataAno2(int Inicio) const {
    return LeData(Campo(Inicio, Inicio + 5), 6);
}

QDate Leitura::DataAno4(int Inicio) const {
    return LeData(Campo(Inicio, Inicio + 7), 8);
}

// ---------------------------------------------------------------- shared

QString OcorrenciaInvalida(const TgbTitulo &t) {
    return QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
        .arg(t.NossoNumero, t.SeuNumero);
}

// The lookup name is built from the code, so "341" asks for "TgbBanco341". An unregistered code,
// or a class without a name function, gives an empty name and no error, which leaves the messages
// using it without a bank name.
QString NomeBanco(const QString &Codigo) {
    const TgbClasseBanco *classe = gbClasseBanco(QStringLiteral("TgbBanco") + Codigo);
    return classe && classe->GetNomeBanco ? classe->GetNomeBanco() : QString();
}

void RecusaArquivo(const char *Mensagem, const char *Classe, const char *Mostrado) {
    // Mostrado fills %1, while Classe only picks the name for %2, so a class can report a code
    // other than its own. Both go through a single arg call, so a percent sign in the name is not
    // taken for a placeholder.
    throw data::Exception(QString::fromUtf8(Mensagem).arg(QString::fromLatin1(Mostrado),
                                                          NomeBanco(QString::fromLatin1(Classe))));
}

QString Inscricao400(TTipoInscricao t) {
    switch (t) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    default: return QStringLiteral("03");
    }
}

// The parts are joined as they stand: an empty complement leaves a trailing blank. The caller
// brings the result to the width of its field.
QString EnderecoSacado(const TgbTitulo &t) {
    const TgbEndereco &e = t.Sacado.Endereco;
    return e.Rua + QLatin1Char(' ') + e.Numero + QLatin1Char(' ') + e.Complemento;
}

// Titulos + 2 is the trailer's own sequence number: the header is 1 and the titles run from 2 to
// Titulos + 1, so three titles give a trailer numbered 5.
QString Trailer400(qint64 Titulos) {
    return Registro(400)
        .Poe(1, 1, QStringLiteral("9"))
        .Brancos(2, 394)
        .Poe(395, 400, Z(QString::number(Titulos + 2), 6))
        .Texto();
}

// Each amount is 13 digits in cents: 0000000012345 is 123.45. Quantia goes through Inteiro, so a
// blank amount raises the conversion error instead of counting as zero.
void LeValores400(const Leitura &l, TgbTitulo &t) {
    t.ValorDocumento = l.Quantia(153, 165);
    t.ValorDespesaCobranca = l.Quantia(176, 188);
    t.ValorIOF = l.Quantia(215, 227);
    t.ValorAbatimento = l.Quantia(228, 240);
    t.ValorDesconto = l.Quantia(241, 253);
    t.ValorMoraJuros = l.Quantia(267, 279);
    t.ValorOutrosCreditos = l.Quantia(280, 292);
}

// The caller supplies the two codes, so layouts that number them differently can share this. A
// text matching neither gives tiOutro, not an error.
TTipoInscricao InscricaoRetorno(const QString &Codigo, const char *Pessoa, const char *Empresa) {
    if (Codigo == QLatin1String(Pessoa)) return tiPessoaFisica;
    if (Codigo == QLatin1String(Empresa)) return tiPessoaJuridica;
    return tiOutro;
}

void RetornoVazio() {
    throw data::Exception(QStringLiteral("O retorno está vazio. Não há dados para processar"));
}

// ---------------------------------------------------------------- Itaú and Indusval CNAB 400

namespace {

QString OcorrenciaItau(const TgbTitulo &t) {
    switch (t.TipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaAlterarNumeroControle: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("18");
    case toRemessaDispensarJuros: return QStringLiteral("47");
    // An occurrence without a code here stops the whole remittance, unlike an unmapped document
    // kind, which EspecieItau sends as 99.
    default: throw data::Exception(OcorrenciaInvalida(t));
    }
}

// Some kinds share a code, so the way back through EspecieRetornoItau is not exact:
// edNotaPromissoriaRural goes out as 02 and returns as edNotaPromissoria.
QString EspecieItau(TEspecieDocumento e) {
    switch (e) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edNotaPromissoria:
    case edNotaPromissoriaRural: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edMensalidadeEscolar: return QStringLiteral("04");
    case edRecibo: return QStringLiteral("05");
    case edContrato: return QStringLiteral("06");
    case edCosseguros: return QStringLiteral("07");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edLetraCambio: return QStringLiteral("09");
    case edNotaDebito: return QStringLiteral("13");
    default: return QStringLiteral("99");
    }
}

TEspecieDocumento EspecieRetornoItau(const QString &codigo) {
    if (codigo.trimmed().isEmpty()) return edOutros;
    bool ok = false;
    // Comparing numbers makes "1" and "01" equal. A text that is not a number converts to 0, which
    // matches no case and ends as edOutros.
    switch (codigo.trimmed().toInt(&ok)) {
    case 1: return edDuplicataMercantil;
    case 2: return edNotaPromissoria;
    case 3: return edNotaSeguro;
    case 4: return edMensalidadeEscolar;
    case 5: return edRecibo;
    case 6: return edContrato;
    case 7: return edCosseguros;
    case 8: return edDuplicataServico;
    case 9: return edLetraCambio;
    case 13: return edNotaDebito;
    default: return edOutros;
    }
}

// Several codes fold into one occurrence, such as 6 and 8 into toRetornoLiquidado. The caller
// keeps the raw text in OcorrenciaOriginal, where they can still be told apart.
TTipoOcorrencia OcorrenciaRetornoItau(const QString &codigo) {
    bool ok = false;
    const int c = codigo.toInt(&ok);
    if (!ok) return toRetornoOutrasOcorrencias;
    switch (c) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6:
    case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16:
    case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 32: return toRetornoProtestado;
    case 34:
    case 45: return toRetornoDespesasProtesto;
    case 35:
    case 46: return toRetornoDespesasSustacaoProtesto;
    default:
        // The ranges only see codes without a case above. Within 26 to 56, the codes 31, 47, 49
        // and 50 match nothing and become toRetornoOutrasOcorrencias.
        if ((c >= 26 && c <= 30) || c == 33 || (c >= 36 && c <= 44) || c == 48 || (c >= 51 && c <= 56))
            return toRetornoDebitoTarifas;
        return toRetornoOutrasOcorrencias;
    }
}

} // namespace

bool RemessaCnab400Itau(const QString &Banco, TgbCobranca &ACobranca, QStringList &Remessa) {
    Remessa.clear();
    const TgbTituloList &titulos = ACobranca.Titulos();
    // The header's account and company name come from the first title, so the list must hold at
    // least one.
    const TgbTitulo &primeiro = *titulos.GetItem(0);
    const TgbContaBancaria &conta = primeiro.Cedente.ContaBancaria;
    const QString nomeBanco = NomeBanco(Banco);

    Remessa << Registro(400)
                   .Poe(1, 11, QStringLiteral("01REMESSA01"))
                   .Poe(12, 26, R(QStringLiteral("COBRANCA"), 15))
                   .Poe(27, 30, Z(conta.CodigoAgencia, 4))
                   .Poe(31, 32, QStringLiteral("00"))
                   .Poe(33, 37, Z(conta.NumeroConta, 5))
                   .Poe(38, 38, R(conta.DigitoConta, 1))
                   .Brancos(39, 46)
                   .Poe(47, 76, R(primeiro.Cedente.Nome, 30))
                   .Poe(77, 79, Z(Banco, 3))
                   .Poe(80, 94, R(nomeBanco, 15))
                   .Poe(95, 100, Data6(ACobranca.DataArquivo.date()))
                   .Brancos(101, 394)
                   .Poe(395, 400, QStringLiteral("000001"))
                   .Texto();

    for (qint64 n = 0; n < titulos.Count(); ++n) {
        const TgbTitulo &t = *titulos.GetItem(n);
        const TgbContaBancaria &c = t.Cedente.ContaBancaria;
        // Only the bank is compared. Agency and account may differ between titles: each detail
        // carries its own, while the header shows those of the first.
        if (Z(c.Banco.Codigo(), 3) != Banco)
            throw data::Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(Banco, nomeBanco));
        // The fields must cover 1 to 400 without gap or overlap, so widening one means narrowing a
        // neighbour, or Poe or Texto raises. The sequence number is n + 2 because n starts at 0
        // and the header holds 1.
        Remessa << Registro(400)
                       .Poe(1, 1, QStringLiteral("1"))
                       .Poe(2, 3, Inscricao400(t.Cedente.TipoInscricao))
                       .Poe(4, 17, Z(t.Cedente.NumeroCPFCGC, 14))
                       .Poe(18, 21, Z(c.CodigoAgencia, 4))
                       .Poe(22, 23, QStringLiteral("00"))
                       .Poe(24, 28, Z(c.NumeroConta, 5))
                       .Poe(29, 29, R(c.DigitoConta, 1))
                       .Brancos(30, 37)
                       .Poe(38, 62, R(t.SeuNumero, 25))
                       .Poe(63, 70, Z(t.NossoNumero, 8))
                       .Zeros(71, 83)
                       .Poe(84, 86, Z(t.Carteira, 3))
                       .Brancos(87, 107)
                       .Poe(108, 108, QStringLiteral("I"))
                       .Poe(109, 110, OcorrenciaItau(t))
                       .Poe(111, 120, R(t.NumeroDocumento, 10))
                       .Poe(121, 126, Data6(t.DataVencimento))
                       .Poe(127, 139, Valor(t.ValorDocumento, 13, t))
                       .Poe(140, 142, Z(Banco, 3))
                       .Zeros(143, 147)
                       .Poe(148, 149, EspecieItau(t.EspecieDocumento))
                       .Poe(150, 150, t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"))
                       .Poe(151, 156, Data6(t.DataDocumento))
                       .Brancos(157, 160)
                       .Poe(161, 173, Valor(t.ValorMoraJuros, 13, t))
                       .Poe(174, 179, Data6(t.DataDesconto))
                       .Poe(180, 192, Valor(t.ValorDesconto, 13, t))
                       .Poe(193, 205, Valor(t.ValorIOF, 13, t))
                       .Poe(206, 218, Valor(t.ValorAbatimento, 13, t))
                       .Poe(219, 220, Inscricao400(t.Sacado.TipoInscricao))
                       .Poe(221, 234, Z(t.Sacado.NumeroCPFCGC, 14))
                       .Poe(235, 264, R(t.Sacado.Nome, 30))
                       .Brancos(265, 274)
                       .Poe(275, 314, R(EnderecoSacado(t), 40))
                       .Poe(315, 326, R(t.Sacado.Endereco.Bairro, 12))
                       .Poe(327, 334, R0(t.Sacado.Endereco.CEP, 8))
                       .Poe(335, 349, R(t.Sacado.Endereco.Cidade, 15))
                       .Poe(350, 351, S(t.Sacado.Endereco.Estado, 2))
                       .Brancos(352, 394)
                       .Poe(395, 400, Z(QString::number(n + 2), 6))
                       .Texto();
    }

    Remessa << Trailer400(titulos.Count());
    return true;
}

bool RetornoCnab400Itau(const QString &Banco, TgbCobranca &ACobranca, const QStringList &Retorno) {
    if (Retorno.isEmpty()) RetornoVazio();
    const Leitura cabecalho(Retorno.first());
    if (cabecalho.Campo(1, 19) != QLatin1String("02RETORNO01COBRANCA"))
        throw data::Exception(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    if (cabecalho.Campo(77, 79) != Banco)
        throw data::Exception(
            QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(Banco, NomeBanco(Banco)));
    // The titles are cleared only after the type and bank checks, so a file refused by those
    // leaves the earlier list intact. An error from here on leaves it empty or partly filled.
    ACobranca.Titulos().Clear();
    const QString empresa = cabecalho.Aparado(47, 76);
    // A blank or zero header date gives an invalid QDateTime, not an exception.
    ACobranca.DataArquivo = QDateTime(cabecalho.DataAno2(95), QTime(0, 0));
    ACobranca.NumeroArquivo = cabecalho.Inteiro(109, 113);

    // The first and last lines are taken as header and trailer by place, the last one unread. A
    // file of just those two yields no titles and still returns true.
    for (qsizetype i = 1; i + 1 < Retorno.size(); ++i) {
        if (!Retorno.at(i).startsWith(QLatin1Char('1'))) continue;
        const Leitura l(Retorno.at(i));
        // A fresh title each line: nothing of the previous line stays.
        TgbTitulo t;
        TgbCedente &ced = t.Cedente;
        ced.TipoInscricao = InscricaoRetorno(l.Campo(2, 3), "01", "02");
        ced.NumeroCPFCGC = l.Campo(4, 17);
        ced.ContaBancaria.Banco.SetCodigo(Banco);
        ced.ContaBancaria.CodigoAgencia = l.Campo(18, 21);
        ced.ContaBancaria.NumeroConta = l.Campo(24, 28);
        ced.ContaBancaria.DigitoConta = l.Campo(29, 29);
        // No separate assignor code is read from the line; the account number and digit are used
        // for it.
        ced.CodigoCedente = ced.ContaBancaria.NumeroConta;
        ced.DigitoCodigoCedente = ced.ContaBancaria.DigitoConta;
        ced.Nome = empresa;
        // Text fields keep their padding: SeuNumero is always 25 characters long here, so trim it
        // before comparing it with a stored number.
        t.SeuNumero = l.Campo(38, 62);
        t.NossoNumero = l.Campo(63, 70);
        // The return has its own positions: the Carteira is read at 83 to 85 but written at 84 to
        // 86 in the remittance.
        t.Carteira = l.Campo(83, 85);
        t.OcorrenciaOriginal = l.Campo(109, 110);
        t.TipoOcorrencia = OcorrenciaRetornoItau(t.OcorrenciaOriginal);
        LeValores400(l, t);
        t.EspecieDocumento = EspecieRetornoItau(l.Campo(174, 175));
        // Zeros or blanks at 296 to 301 leave the credit date null.
        t.DataCredito = l.DataAno2(296);
        t.Sacado.TipoInscricao = tiOutro;
        t.Sacado.Nome = l.Campo(325, 354);
        ACobranca.Titulos().Add(t);
    }
    return true;
}

} // namespace gbarquivos
