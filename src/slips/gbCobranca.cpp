/*
 * Builds a bank slip's bar code, typeable line and printed fields from the slip model, leaving
 * what differs between banks to a table of functions per bank. Those tables sit in one shared
 * registry under "TgbBanco" plus the three-digit code, so a bank must be registered before its
 * slips ask for a bar code, a check digit or formatted fields. CodigoBarra validates the slip,
 * takes the free field from the bank's table and hands the finished digits to TgbCobCodBar, which
 * derives both the typeable line and the picture from them. The text and check-digit routines at
 * the top serve these steps, and failures surface as exceptions with Portuguese messages.
 */
#include "slips/gbCobranca.h"

#include <QHash>
#include <QLocale>
#include <QPainter>

#include "platform/report/Report.h"

namespace {

bool LetraOuDigitoAscii(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// Folds one character to plain ASCII. Only capital accented letters are in the table, so the text
// must be upper-cased first: "ã" passed directly becomes a blank, "Ã" becomes "A". Whatever is
// neither listed nor plain ASCII also becomes one blank, which keeps the text's length.
QChar DobraCaractere(QChar c) {
    static const QString sinais = QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    if (c == QLatin1Char(' ') || LetraOuDigitoAscii(c) || sinais.contains(c)) return c;
    static const struct {
        const char16_t *de;
        char para;
    } dobras[] = {{u"ÀÁÂÃÄ", 'A'}, {u"Ç", 'C'}, {u"ÈÉÊË", 'E'}, {u"ÌÍÎÏ", 'I'},
                  {u"Ñ", 'N'},     {u"ÒÓÔÕÖ", 'O'}, {u"ÙÚÛÜ", 'U'}};
    for (const auto &d : dobras)
        if (QString::fromUtf16(d.de).contains(c)) return QLatin1Char(d.para);
    return QLatin1Char(' ');
}

// Every character must be a digit; the conversion error otherwise.
void ExigeDigitos(const QString &Digitos) {
    for (QChar c : Digitos)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw EConvertError(QStringLiteral("\"%1\" não é um valor numérico válido").arg(Digitos));
}

// The code a slip's messages name: Bradesco's 229 is reported as 237.
QString CodigoMensagem(const QString &Codigo) {
    return Codigo == QLatin1String("229") ? QStringLiteral("237") : Codigo;
}

// The table is a local static, built on first use, so registrations made while other static
// objects are being initialised find it ready whatever their order.
QHash<QString, const TgbClasseBanco *> &Registro() {
    static QHash<QString, const TgbClasseBanco *> registro;
    return registro;
}

// Pads the code to the three digits used in the class names and the bar code: "1" gives "001", and
// a bank without a code gives "000".
QString CodigoBancoTitulo(const TgbTitulo &Titulo) {
    return gbAjustarCampo(Titulo.Cedente.ContaBancaria.Banco.Codigo(), 3, false, QLatin1Char('0'));
}

// The class of the slip's bank for a slip operation.
const TgbClasseBanco &ClasseDoTitulo(const TgbTitulo &Titulo) {
    const QString codigo = CodigoBancoTitulo(Titulo);
    const TgbClasseBanco *classe = gbClasseBanco(QStringLiteral("TgbBanco") + codigo);
    if (!classe)
        throw data::Exception(
            QStringLiteral("Os boletos para o banco %1 não estão disponíveis").arg(CodigoMensagem(codigo)));
    return *classe;
}

} // namespace

// ---------------------------------------------------------------- shared routines

QString gbAjustarCampo(const QString &Texto, int Largura, bool AlinharEsquerda, QChar Preenchimento) {
    // Upper-casing comes before the folding because the fold table knows capitals only. The width
    // is then exact: with width 3 and fill "0", "7" aligned right gives "007"; "12345" keeps its
    // last characters, "345", when aligned right and its first, "123", when aligned left.
    QString t = Texto.toUpper().trimmed();
    for (QChar &c : t)
        c = DobraCaractere(c);
    // A fill character that is not an ASCII letter or digit is replaced by a blank.
    const QChar fill = LetraOuDigitoAscii(Preenchimento) ? Preenchimento : QLatin1Char(' ');
    const int largura = std::max(Largura, 0);
    if (AlinharEsquerda)
        t = t.left(largura).leftJustified(largura, fill);
    else
        t = t.right(largura).rightJustified(largura, fill);
    // The second pass matters for a lower-case fill letter, which was added after the first.
    return t.toUpper();
}

// Text with a non-digit raises EConvertError before any calculation; an empty text passes that
// check.
QString gbModulo10(const QString &Digitos) {
    ExigeDigitos(Digitos);
    return QString::number(CalculaDVModulo(Digitos, 10));
}

QString gbModulo11(const QString &Digitos, int PesoMaximo, bool SomenteResto) {
    return CalculaModulo11(Digitos, PesoMaximo, SomenteResto);
}

QString gbModulo11Pesos2a9(const QString &Digitos) {
    return gbModulo11(Digitos, 9, false);
}

// Works from the bare remainder and maps it by its own rule: 0 gives "1", 1 gives "0", and the
// rest give 11 minus the remainder, so 4 gives "7". With SomenteResto the remainder is returned
// unmapped.
QString gbModulo11Safra(const QString &Digitos, int PesoMaximo, bool SomenteResto) {
    const QString resto = gbModulo11(Digitos, PesoMaximo, true);
    if (SomenteResto) return resto;
    const int r = resto.toInt();
    if (r == 0) return QStringLiteral("1");
    if (r == 1) return QStringLiteral("0");
    return QString::number(11 - r);
}

// Weights are matched from the left, so the first digit always weighs 0 and the length of the
// number matters. The result is the last digit of the sum itself, not its complement to ten:
// "1234" gives 0 + 2 + 27 + 28 = 57, hence "7".
QString gbModuloRural(const QString &Digitos) {
    static const QString pesos = QStringLiteral("019731973197319731973");
    ExigeDigitos(Digitos);
    if (Digitos.size() > pesos.size())
        throw EConvertError(QStringLiteral("\"%1\" tem mais de 21 dígitos").arg(Digitos));
    int soma = 0;
    for (int i = 0; i < Digitos.size(); ++i)
        soma += (Digitos.at(i).unicode() - '0') * (pesos.at(i).unicode() - '0');
    return QString::number(soma % 10);
}

// Drops everything before the first digit 1 to 9 or minus sign, letters included: "00120" gives
// "120" and "00-5" gives "-5". A text of zeros alone comes back empty, not as "0".
QString gbCortarZerosEsquerda(const QString &Texto) {
    for (int i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto.at(i);
        if (c == QLatin1Char('-') || (c >= QLatin1Char('1') && c <= QLatin1Char('9'))) return Texto.mid(i);
    }
    return {};
}

// Padding on the left keeps the factor aligned in the four positions CodigoBarra gives it.
QString gbFatorVencimento(const QDate &Data) {
    return QString::number(FatorVencimento(Data)).rightJustified(4, QLatin1Char('0'));
}

QString gbFormatarMascara(const QString &Mascara, const QString &Texto) {
    // The mask is its first section; the third names the blank character.
    QString mascara;
    int i = 0;
    for (; i < Mascara.size() && Mascara.at(i) != QLatin1Char(';'); ++i) {
        mascara += Mascara.at(i);
        // An escaped character is copied together with its backslash, so an escaped semicolon does
        // not end the section and the loop below still sees the escape.
        if (Mascara.at(i) == QLatin1Char('\\') && i + 1 < Mascara.size()) mascara += Mascara.at(++i);
    }
    // The remainder begins with the semicolon itself, so entry 0 is empty and entry 2 is the
    // mask's third section. In "00.000-0;0;_" that is "_".
    const QStringList secoes = Mascara.mid(i).split(QLatin1Char(';'));
    const QChar branco = secoes.size() > 2 && !secoes.at(2).isEmpty() ? secoes.at(2).at(0) : QLatin1Char(' ');
    static const QString posicoes = QStringLiteral("09#AaLlCc");
    QString r;
    int k = 0;
    for (int m = 0; m < mascara.size(); ++m) {
        const QChar c = mascara.at(m);
        // The case marks are dropped without effect: the text's letters are copied as they come.
        if (c == QLatin1Char('!') || c == QLatin1Char('<') || c == QLatin1Char('>')) continue;
        // Takes the next mask character literally, even one that would otherwise stand for a
        // position.
        if (c == QLatin1Char('\\') && m + 1 < mascara.size()) {
            r += mascara.at(++m);
        } else if (posicoes.contains(c)) {
            // Positions are filled in order without checking the kind of character. With the mask
            // "00.000-0;0;_", "123456" gives "12.345-6" and "12" gives "12.___-_"; text beyond the
            // last position is left out.
            r += k < Texto.size() ? Texto.at(k) : branco;
            ++k;
        } else {
            r += c;
        }
    }
    return r;
}

// ---------------------------------------------------------------- model

void TgbBanco::SetCodigo(const QString &Valor) {
    // An empty or zero code is normalised to "000" and stored as no code at all, which is what
    // Digito tests for.
    const QString codigo = gbAjustarCampo(Valor, 3, false, QLatin1Char('0'));
    if (codigo == QLatin1String("000"))
        Codigo_.clear();
    else if (codigo != Codigo_)
        Codigo_ = codigo;
}

QString TgbBanco::Digito() const {
    return Codigo_.isEmpty() ? QString() : gbModulo11(Codigo_, 9, false);
}

// Distinguishes a bank that is not registered from one registered without a name function; both
// raise an exception. A bank without a code is looked up, and reported, as "000".
QString TgbBanco::Nome() const {
    const QString codigo = gbAjustarCampo(Codigo_, 3, false, QLatin1Char('0'));
    const TgbClasseBanco *classe = gbClasseBanco(QStringLiteral("TgbBanco") + codigo);
    if (!classe) throw data::Exception(QStringLiteral("O banco %1 não está disponível").arg(codigo));
    if (!classe->GetNomeBanco)
        throw data::Exception(QStringLiteral("O nome do banco %1 não está disponível").arg(codigo));
    return classe->GetNomeBanco();
}

void TgbContaBancaria::Assign(const TgbContaBancaria &Origem) {
    Banco.SetCodigo(Origem.Banco.Codigo());
    CodigoAgencia = Origem.CodigoAgencia;
    DigitoAgencia = Origem.DigitoAgencia;
    PostoAgencia = Origem.PostoAgencia;
    NumeroConta = Origem.NumeroConta;
    DigitoConta = Origem.DigitoConta;
    NomeCliente = Origem.NomeCliente;
    TipoConta = Origem.TipoConta;
    UsoBanco = Origem.UsoBanco;
    TipoContrato = Origem.TipoContrato;
    NumeroContrato = Origem.NumeroContrato;
    DigitoContrato = Origem.DigitoContrato;
}

void TgbPessoa::Assign(const TgbPessoa &Origem) {
    TipoInscricao = Origem.TipoInscricao;
    NumeroCPFCGC = Origem.NumeroCPFCGC;
    Nome = Origem.Nome;
    EnderecoCedente = Origem.EnderecoCedente;
    RazaoSocial = Origem.RazaoSocial;
    Endereco.Assign(Origem.Endereco);
    ContaBancaria.Assign(Origem.ContaBancaria);
}

void TgbCedente::Assign(const TgbCedente &Origem) {
    TgbPessoa::Assign(Origem);
    CodigoConvenio = Origem.CodigoConvenio;
    CodigoCedente = Origem.CodigoCedente;
    DigitoCodigoCedente = Origem.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = Origem.LinhaDigitavelRecibPagador;
    Cedente7posicoes = Origem.Cedente7posicoes;
}

// Copies field by field, with the parties going through their own Assign, and TgbTituloList::Add
// relies on it for its copies. A new field of the slip has to be added here to reach them.
void TgbTitulo::Assign(const TgbTitulo &Origem) {
    OcorrenciaOriginal = Origem.OcorrenciaOriginal;
    TipoOcorrencia = Origem.TipoOcorrencia;
    MotivoRejeicaoComando = Origem.MotivoRejeicaoComando;
    Cedente.Assign(Origem.Cedente);
    Sacado.Assign(Origem.Sacado);
    SacadoAvalista.Assign(Origem.SacadoAvalista);
    LocalPagamento = Origem.LocalPagamento;
    SeuNumero = Origem.SeuNumero;
    NossoNumero = Origem.NossoNumero;
    NumeroDocumento = Origem.NumeroDocumento;
    Carteira = Origem.Carteira;
    AceiteDocumento = Origem.AceiteDocumento;
    ImprimeComprovanteEntrega = Origem.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = Origem.ImprimeFichaRegistro;
    EspecieDocumento = Origem.EspecieDocumento;
    DataProcessamento = Origem.DataProcessamento;
    DataDocumento = Origem.DataDocumento;
    DataVencimento = Origem.DataVencimento;
    DataOcorrencia = Origem.DataOcorrencia;
    DataCredito = Origem.DataCredito;
    DataAbatimento = Origem.DataAbatimento;
    DataDesconto = Origem.DataDesconto;
    DataMoraJuros = Origem.DataMoraJuros;
    DataProtesto = Origem.DataProtesto;
    DataBaixa = Origem.DataBaixa;
    ValorDocumento = Origem.ValorDocumento;
    DescontoAbatimento = Origem.DescontoAbatimento;
    ValorCobrado = Origem.ValorCobrado;
    ValorDespesaCobranca = Origem.ValorDespesaCobranca;
    ValorAbatimento = Origem.ValorAbatimento;
    ValorDesconto = Origem.ValorDesconto;
    ValorMoraJuros = Origem.ValorMoraJuros;
    ValorIOF = Origem.ValorIOF;
    ValorOutrasDespesas = Origem.ValorOutrasDespesas;
    ValorOutrosCreditos = Origem.ValorOutrosCreditos;
    Instrucoes = Origem.Instrucoes;
    EmissaoBoleto = Origem.EmissaoBoleto;
    Parcela = Origem.Parcela;
    TipoIdentificadorBoleto = Origem.TipoIdentificadorBoleto;
    CobrancaRegistrada = Origem.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = Origem.GeraObsevacaoPadraoVariaveis;
}

// The digit's rule belongs to the bank, and a bank may be registered without one; that case raises
// an exception rather than returning an empty digit.
QString TgbTitulo::CalcularDigitoNossoNumero() const {
    const TgbClasseBanco &classe = ClasseDoTitulo(*this);
    if (!classe.CalcularDigitoNossoNumero)
        throw data::Exception(
            QStringLiteral("O cálculo do dígito do nosso número para o banco %1 não está disponível")
                .arg(CodigoMensagem(CodigoBancoTitulo(*this))));
    return classe.CalcularDigitoNossoNumero(*this);
}

// Lays out 44 digits: bank (3), "9", check digit (1), due-date factor (4), amount in cents (10)
// and the bank's free field (25). Every check runs before the code is assembled, so an invalid
// slip raises an exception and yields no partial code. Besides returning a new object that the
// caller owns, it updates ChaveASBACE on the slip.
std::unique_ptr<TgbCobCodBar> TgbTitulo::CodigoBarra() {
    const QString banco = CodigoBancoTitulo(*this);
    const QString bancoMensagem = CodigoMensagem(banco);
    const TgbClasseBanco &classe = ClasseDoTitulo(*this);
    if (!classe.GetCampoLivreCodigoBarra)
        throw data::Exception(
            QStringLiteral("A geração de código de barras para títulos do banco %1 não está disponível")
                .arg(bancoMensagem));

    // The factor has no value for a due date before its base, and the amount
    // field holds ten digits of cents.
    if (!DataVencimento.isValid() || DataVencimento < QDate(1997, 10, 7))
        throw data::Exception(QStringLiteral("O boleto do banco %1 precisa de uma data de vencimento a partir de "
                                             "07/10/1997 para o código de barras")
                                  .arg(bancoMensagem));
    // Rounding comes before the range check, so the limit applies to the cents actually encoded:
    // 1234.56 becomes 123456 and is written "0000123456".
    const qint64 centavos = ValorDocumento.ArredondaMeioAcima(2).Cents();
    if (centavos < 0 || centavos > 9999999999LL)
        throw data::Exception(QStringLiteral("O valor do boleto do banco %1 não cabe no código de barras: deve "
                                             "estar entre 0,00 e 99.999.999,99")
                                  .arg(bancoMensagem));

    // The free field is the bank's own work and is verified here, since another length would
    // change the 44 positions that LinhaDigitavel cuts by index.
    const QString campoLivre = classe.GetCampoLivreCodigoBarra(*this);
    bool digitos = campoLivre.size() == 25;
    for (QChar c : campoLivre)
        digitos = digitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digitos)
        throw data::Exception(QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos: "
                                             "\"%2\"")
                                  .arg(bancoMensagem, campoLivre));
    // Kept for bank 021 and cleared for the others, so a slip moved to another bank does not carry
    // an old key.
    ChaveASBACE = banco == QLatin1String("021") ? campoLivre : QString();

    // Position 5 holds the general check digit of the other 43.
    QString codigo = banco + QLatin1Char('9') + QLatin1Char('0') + gbFatorVencimento(DataVencimento) +
                     QString::number(centavos).rightJustified(10, QLatin1Char('0')) + campoLivre;
    // Index 4 held a "0" as placeholder while the digit was calculated. The addition to '0' needs
    // a result from 0 to 9.
    codigo[4] = QChar('0' + CalculaDVCodigoBarras(codigo));
    return std::make_unique<TgbCobCodBar>(codigo);
}

// Fills general defaults first and then lets the bank's function, if it has one, work on them. The
// agency and beneficiary default reads like "1234/56789", except for bank 399, which shows the
// beneficiary code alone.
void TgbTitulo::FormatarBoleto(QString &AAgenciaCodigoCedente, QString &ANossoNumero, QString &ACarteira,
                               QString &AEspecieDocumento, QString &AUsoBanco) const {
    const TgbClasseBanco &classe = ClasseDoTitulo(*this);
    const TgbContaBancaria &conta = Cedente.ContaBancaria;
    AAgenciaCodigoCedente = CodigoBancoTitulo(*this) == QLatin1String("399")
                                ? Cedente.CodigoCedente
                                : conta.CodigoAgencia + QLatin1Char('/') + Cedente.CodigoCedente;
    // The check digit is requested only when the account prints it, so a bank without a digit rule
    // raises no error here otherwise.
    ANossoNumero = conta.ImprimirDigitoBoleto == 1 ? NossoNumero + QLatin1Char('-') + CalcularDigitoNossoNumero()
                                                   : NossoNumero;
    ACarteira = Carteira;
    // Cleared because the caller's strings may hold earlier content and a bank without its own
    // function would leave it there.
    AEspecieDocumento.clear();
    AUsoBanco.clear();
    if (classe.FormatarBoleto)
        classe.FormatarBoleto(*this, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento, AUsoBanco);
}

// Adds the three values as numbers in Brazilian notation, where the dot groups thousands: "1.000",
// "20" and "3" give "1023". An empty or unreadable value raises EConvertError.
QString TgbTitulo::ModuloHsbc(const QString &Valor1, const QString &Valor2, const QString &Valor3) const {
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    double soma = 0;
    for (const QString &v : {Valor1, Valor2, Valor3}) {
        bool ok = false;
        soma += local.toDouble(v.trimmed(), &ok);
        if (!ok) throw EConvertError(QStringLiteral("\"%1\" não é um valor numérico válido").arg(v));
    }
    QLocale saida = local;
    // Without this option the sum would come back with thousands dots.
    saida.setNumberOptions(QLocale::OmitGroupSeparator);
    return saida.toString(soma, 'g', 15);
}

// ---------------------------------------------------------------- list

qint64 TgbTituloList::Add(const TgbTitulo &ATitulo) {
    // The list stores its own copy, so later changes to the caller's slip do not reach it. Insert
    // and SetItem take over the object they are given instead.
    auto copia = std::make_unique<TgbTitulo>();
    copia->Assign(ATitulo);
    Itens_.push_back(std::move(copia));
    return Count() - 1;
}

// The pointer stays owned by the list and ends with the item's removal or replacement. A bad index
// throws, including a negative one, which turns into a huge unsigned value.
TgbTitulo *TgbTituloList::GetItem(qint64 Index) const {
    return Itens_.at(size_t(Index)).get();
}

// The slip previously at this index is destroyed.
void TgbTituloList::SetItem(qint64 Index, std::unique_ptr<TgbTitulo> ATitulo) {
    Itens_.at(size_t(Index)) = std::move(ATitulo);
}

// An index equal to Count is accepted and appends.
void TgbTituloList::Insert(qint64 Index, std::unique_ptr<TgbTitulo> ATitulo) {
    if (Index < 0 || Index > Count()) throw data::Exception(QStringLiteral("Índice da lista fora dos limites (%1)").arg(Index));
    Itens_.insert(Itens_.begin() + Index, std::move(ATitulo));
}

// Compares addresses, not contents: an equal slip stored elsewhere is not found and gives -1.
qint64 TgbTituloList::IndexOf(const TgbTitulo *ATitulo) const {
    for (qint64 i = 0; i < Count(); ++i)
        if (Itens_[size_t(i)].get() == ATitulo) return i;
    return -1;
}

// Destroys the slip, so the pointer passed in must not be used afterwards. A pointer that is not
// in the list is ignored.
void TgbTituloList::Remove(const TgbTitulo *ATitulo) {
    const qint64 i = IndexOf(ATitulo);
    if (i >= 0) Itens_.erase(Itens_.begin() + i);
}

// ---------------------------------------------------------------- bar code

QString TgbCobCodBar::LinhaDigitavel() const {
    // The free field starts at index 19 and is split 5, 10 and 10. Its first five digits join the
    // bank and currency in field 1, and each of the three fields gains its own modulo 10 digit and
    // a dot after the fifth character. The general check digit follows alone, then the factor and
    // amount together (14 digits).
    const QString &c = Codigo_;
    const QString campo1 = c.mid(0, 4) + c.mid(19, 5);
    const QString campo2 = c.mid(24, 10);
    const QString campo3 = c.mid(34, 10);
    const QString f1 = campo1 + gbModulo10(campo1);
    const QString f2 = campo2 + gbModulo10(campo2);
    const QString f3 = campo3 + gbModulo10(campo3);
    return f1.left(5) + QLatin1Char('.') + f1.mid(5) + QLatin1Char(' ') + f2.left(5) + QLatin1Char('.') +
           f2.mid(5) + QLatin1Char(' ') + f3.left(5) + QLatin1Char('.') + f3.mid(5) + QLatin1Char(' ') +
           c.mid(4, 1) + QLatin1Char(' ') + c.mid(5, 14);
}

// Returns one character a module, "1" wide and "0" narrow, alternating bar and space. In each pair
// the first digit sets the bars and the second the spaces: "12" mixes 10001 and 01001 into
// "1001000011", between the start "0000" and the stop "100". A non-digit gives the text "Erro"
// instead of an exception, and Imagem tests for it.
QString gbPadraoIntercalado2de5(const QString &Digitos) {
    static const char *const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                            "10100", "01100", "00011", "10010", "01010"};
    for (QChar c : Digitos)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QStringLiteral("Erro");
    // Digits are encoded in pairs, so an odd count gets a leading zero.
    const QString d = Digitos.size() % 2 ? QLatin1Char('0') + Digitos : Digitos;
    QString r = QStringLiteral("0000");
    for (int i = 0; i + 1 < d.size(); i += 2) {
        const char *barras = padroes[d.at(i).unicode() - '0'];
        const char *espacos = padroes[d.at(i + 1).unicode() - '0'];
        for (int k = 0; k < 5; ++k) {
            r += QLatin1Char(barras[k]);
            r += QLatin1Char(espacos[k]);
        }
    }
    return r + QStringLiteral("100");
}

QImage TgbCobCodBar::Imagem() const {
    constexpr int altura = 50;
    if (gbPadraoIntercalado2de5(Codigo_) == QLatin1String("Erro")) {
        QImage erro(60, altura, QImage::Format_RGB32);
        erro.fill(Qt::white);
        {
            // The inner block ends the painter before the image is converted.
            QPainter p(&erro);
            p.drawText(QRect(0, 0, 60, altura), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Erro"));
        }
        return erro.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    }
    // The report engine's bars, one pixel a narrow module and three a wide one.
    int largura = 0;
    // Sums the modules to size the picture exactly, so each falls on whole pixels. A digit takes 9
    // pixels (two wide, three narrow), so 44 digits need 396, plus 4 for the start and 5 for the
    // stop: 405.
    for (QChar c : gbPadraoIntercalado2de5(Codigo_)) largura += c == QLatin1Char('1') ? 3 : 1;
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        report::PaintInterleaved2of5(p, QRectF(0, 0, largura, altura), Codigo_, 3.0);
    }
    // Thresholding turns each pixel plainly black or white, with no dither pattern to blur the
    // bars' edges.
    return img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// ---------------------------------------------------------------- registry

void gbRegistrarClasseBanco(const QString &Nome, const TgbClasseBanco *Classe) {
    // Stores the pointer without owning it, so the table must outlive its use. Registering a name
    // again replaces the earlier entry.
    Registro().insert(Nome, Classe);
}

// Gives null for an unregistered name; callers turn that into their own message.
const TgbClasseBanco *gbClasseBanco(const QString &Nome) {
    return Registro().value(Nome, nullptr);
}
