/*
 * Turns the lines of a bank's payment return into grid rows, with a LeitorRetorno supplying the
 * layout's rules. Processa goes through the FonteLinhas twice: once to count lines and turn away
 * empty files and files with overlong lines, then again to classify each detail, find its item
 * through the Consultas and let the reader fill a LinhaRetorno. Execucao is the state the passes
 * of one run share with the reader: line number, detail counter, notices, and the field
 * conversions. Bad input leaves by exception, RecusaArquivo for a file that is refused and
 * ErroArquivo for one that breaks halfway, and Processa turns both into a ResultadoRetorno.
 */
#include "bankfiles/returns/RetornoComum.h"

#include "bankfiles/remittance/RemessaComum.h"

#include <QBuffer>
#include <QHash>

#include <unordered_map>

namespace retorno {

const QString MsgArquivoRemessa =
    QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
const QString MsgArquivoVazio =
    QStringLiteral("O arquivo retorno está vazio: não há itens para processar.");
const QString RotuloPagamentos = QStringLiteral("Confirmação de Pagamentos");
const QString RotuloAgendamento = QStringLiteral("Confirmação de Agendamento");
const QString MsgSemTrailer =
    QStringLiteral("O arquivo retorno não termina com o trailer do arquivo (a última linha, %1, não é um trailer): "
                   "o arquivo pode estar incompleto e ter perdido itens.");

// ------------------------------------------------------------ grid row

const std::vector<ColunaRetorno> &ColunasRetorno() {
    // The names must stay equal to the keys LinhaRetorno::Colunas() fills, since they are matched
    // as text; a column added here needs its entry there too.
    static const std::vector<ColunaRetorno> colunas = {
        {"ID", 'N', 0},
        {"SITUACAO", 'T', 26},
        {"CGC", 'T', 26},
        {"FORNECEDOR", 'T', 26},
        {"BANCO", 'N', 0},
        {"AGENCIA", 'T', 26},
        {"DIGITO_AGENCIA", 'T', 26},
        {"CONTA_CORRENTE", 'N', 0},
        {"DIGITO_CONTA_CORRENTE", 'T', 26},
        {"CAMPO_TOTAL", 'T', 51},
        {"NUMERO_PAGAMENTO", 'T', 26},
        {"TIPO", 'T', 1},
        {"VALOR_DOCUMENTO", 'N', 0},
        {"VALOR_PAGAMENTO", 'N', 0},
        {"TIPO_DOCUMENTO", 'N', 0},
        {"FORMA_PAGAMENTO", 'N', 0},
        {"DATA_VENCIMENTO", 'D', 0},
        {"DATA_PAGAMENTO", 'D', 0},
        {"IR1", 'T', 26},
        {"IR2", 'T', 26},
        {"IR3", 'T', 26},
        {"IR4", 'T', 26},
        {"IR5", 'T', 26},
        {"NUMERO_TITULO", 'T', 26},
        {"CODIGO_BANCO", 'N', 0},
        {"ID_TITULO_PAGAR_MODALIDADE", 'N', 0},
        {"PROCESSAR", 'N', 0},
        {"AGENDAMENTO", 'N', 0},
    };
    return colunas;
}

// Empty text becomes an invalid QVariant, so the column reads as null instead of as an empty
// string; Dia does the same for an invalid date.
static QVariant Texto(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); }
static QVariant Dia(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }

QVariantMap LinhaRetorno::Colunas() const {
    QVariantMap m;
    m["ID"] = ID;
    m["SITUACAO"] = Texto(SITUACAO);
    m["CGC"] = Texto(CGC);
    m["FORNECEDOR"] = Texto(FORNECEDOR);
    m["BANCO"] = BANCO;
    m["AGENCIA"] = Texto(AGENCIA);
    m["DIGITO_AGENCIA"] = Texto(DIGITO_AGENCIA);
    m["CONTA_CORRENTE"] = CONTA_CORRENTE;
    m["DIGITO_CONTA_CORRENTE"] = Texto(DIGITO_CONTA_CORRENTE);
    m["CAMPO_TOTAL"] = Texto(CAMPO_TOTAL);
    m["NUMERO_PAGAMENTO"] = Texto(NUMERO_PAGAMENTO);
    m["TIPO"] = Texto(TIPO);
    m["VALOR_DOCUMENTO"] = VALOR_DOCUMENTO;
    m["VALOR_PAGAMENTO"] = VALOR_PAGAMENTO;
    m["TIPO_DOCUMENTO"] = TIPO_DOCUMENTO;
    m["FORMA_PAGAMENTO"] = FORMA_PAGAMENTO;
    m["DATA_VENCIMENTO"] = Dia(DATA_VENCIMENTO);
    m["DATA_PAGAMENTO"] = Dia(DATA_PAGAMENTO);
    m["IR1"] = Texto(IR1);
    m["IR2"] = Texto(IR2);
    m["IR3"] = Texto(IR3);
    m["IR4"] = Texto(IR4);
    m["IR5"] = Texto(IR5);
    m["NUMERO_TITULO"] = Texto(NUMERO_TITULO);
    m["CODIGO_BANCO"] = CODIGO_BANCO;
    m["ID_TITULO_PAGAR_MODALIDADE"] = ID_TITULO_PAGAR_MODALIDADE;
    m["PROCESSAR"] = PROCESSAR;
    m["AGENDAMENTO"] = AGENDAMENTO;
    return m;
}

// Text for a number held in any QVariant type. Null gives an empty string, a whole number its
// plain digits, the text "12.5" falls to the double branch and gives "12", and text that is no
// number comes back unchanged.
QString NumeroTexto(const QVariant &v) {
    if (!v.isValid() || v.isNull())
        return {};
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (ok)
        return QString::number(n);
    const double f = v.toDouble(&ok);
    return ok ? QString::number(qlonglong(f)) : v.toString();
}

// Bank 1, branch 1234-5 and account 678-9 give "1/1234-5/678-9". Empty parts leave their
// separators in place, so the shape stays the same.
QString FormaDadosBancarios(const LinhaRetorno &l) {
    return NumeroTexto(l.BANCO) + "/" + l.AGENCIA + "-" + l.DIGITO_AGENCIA + "/" +
           NumeroTexto(l.CONTA_CORRENTE) + "-" + l.DIGITO_CONTA_CORRENTE;
}

QString FormaNome(const LinhaRetorno &l) { return NumeroTexto(l.BANCO) + "/" + l.FORNECEDOR; }

// Fills in what the bank's file left out, from the payee stored with the item. It must run after
// the reader has filled the row, because it compares the row's own CAMPO_TOTAL. A CGC read from
// the file wins over the stored one.
void CompletaFavorecido(LinhaRetorno &row, const FavorecidoItem &f) {
    if (row.CGC.isEmpty())
        row.CGC = f.cnpjCpf.trimmed();
    // Only a CAMPO_TOTAL still in the name form, such as "341/FULANO", is replaced. One that
    // already shows bank data, or is empty, stays as the reader left it.
    if (row.CAMPO_TOTAL.isEmpty() || row.CAMPO_TOTAL != FormaNome(row))
        return;
    LinhaRetorno conta;
    // A separate row holds the account so that the columns of the real row keep what the file
    // said; only CAMPO_TOTAL is taken from it. A stored bank that is not a number falls back to
    // the row's bank.
    if (!f.conta.trimmed().isEmpty()) {
        const std::optional<qint64> banco = NumeroInteiro(f.banco);
        conta.BANCO = banco ? QVariant(*banco) : row.BANCO;
        conta.AGENCIA = f.agencia.trimmed();
        conta.DIGITO_AGENCIA = f.digitoAgencia.trimmed();
        conta.CONTA_CORRENTE = f.conta.trimmed();
        conta.DIGITO_CONTA_CORRENTE = f.digitoConta.trimmed();
    } else if (row.BANCO.isValid() && !row.BANCO.isNull()) {
        conta.BANCO = row.BANCO;
    } else {
        return;   // neither bank nor account to show (a key of an instant payment)
    }
    row.CAMPO_TOTAL = FormaDadosBancarios(conta);
}

// ------------------------------------------------------------ conversions

qlonglong SomenteNumerosValor(const QString &texto) {
    // Never fails: no digits at all, or more digits than a qlonglong can hold, both give 0. Use
    // NumeroInteiro where a missing number must be told apart from zero.
    const QString d = SomenteNumeros(texto);
    if (d.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong n = d.toLongLong(&ok);
    return ok ? n : 0;
}

// Needed beside toLongLong, which also accepts a sign: "-5" and "+5" convert but are not valid in
// a field of digits. Empty text is not digits either, so callers that allow a blank field test for
// it first.
static bool SoDigitos(const QString &s) {
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::optional<qint64> NumeroInteiro(const QString &texto) {
    const QString t = texto.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!SoDigitos(t) || !ok)
        return std::nullopt;
    return n;
}

// A leading letter picks the kind of item: "T123" looks up transfer 123 only, "D45" electronic
// item 45 only, and "678" is looked up as an electronic item first and then as a transfer. When
// what remains is no number, chave is not assigned.
void ChaveDaReferencia(const QString &campo, Detalhe &d) {
    QString t = campo.trimmed();
    d.busca = TipoBusca::ItemEletronico;
    d.tambemTransferencia = true;
    if (!t.isEmpty() && (t[0] == QLatin1Char('D') || t[0] == QLatin1Char('T'))) {
        if (t[0] == QLatin1Char('T'))
            d.busca = TipoBusca::ItemTransferencia;
        d.tambemTransferencia = false;
        t = t.mid(1);
    }
    if (const std::optional<qint64> n = NumeroInteiro(t))
        d.chave = *n;
}

// Positions count from 1 and include both ends, as bank layouts are written: 8 to 8 is the single
// character at index 7. A field that begins past the end of the line gives empty text, and one
// that the end cuts gives the part that is there.
QString Execucao::Cru(const QString &linha, int de, int ate) {
    if (de < 1 || ate < de || de > linha.size())
        return {};
    return linha.mid(de - 1, ate - de + 1);
}

static QString Posicoes(int de, int ate) {
    return de == ate ? QStringLiteral("posição %1").arg(de)
                     : QStringLiteral("posições %1-%2").arg(de).arg(ate);
}

// Throws through Falha, so the callers need no return after it. The texts go in by one
// multi-argument arg() call, so a "%" sequence inside the field's content is not taken for a
// placeholder.
void Execucao::FalhaCampo(const QString &nomeCampo, int de, int ate, const QString &texto,
                          const QString &esperado) {
    Falha(QStringLiteral("Arquivo retorno inválido na linha %1: o campo %2 (%3) contém \"%4\", "
                         "que não é %5.\nO processamento do arquivo foi interrompido.")
              .arg(numeroLinha)
              .arg(nomeCampo, Posicoes(de, ate), texto, esperado));
}

// For readers to call before grading an item: true means the line is too short and a notice has
// been left. Setting linhaAvisada is what keeps Processa from reporting the same line a second
// time.
bool Execucao::RegistroCortado(const QString &linha, int tamanho, const QString &item) {
    if (linha.size() >= tamanho)
        return false;
    linhaAvisada = numeroLinha;
    Aviso(QStringLiteral("Linha %1 (item %2): registro incompleto, com %3 de %4 posições; "
                         "o item não foi classificado.")
              .arg(numeroLinha)
              .arg(item)
              .arg(linha.size())
              .arg(tamanho));
    return true;
}

// Recognises a file by its first line, so a refusal can name what the user really chose. The tests
// run in order and the first match wins; an unknown header gives the default result, which
// RecusaOutroArquivo takes as unrecognised when its description is empty.
ArquivoCabecalho ArquivoDoCabecalho(const QString &c) {
    auto cru = [&c](int de, int ate) { return Execucao::Cru(c, de, ate); };
    const QString tipo = cru(3, 9);
    const bool rotulado = tipo == QLatin1String("RETORNO") || tipo == QLatin1String("REMESSA");
    const QString arquivo = tipo == QLatin1String("REMESSA") ? QStringLiteral("uma remessa") : QStringLiteral("um retorno");
    if (c.size() == 240 && SoDigitos(cru(1, 3)) && cru(8, 8) == QLatin1String("0"))
        return {LeiauteCabecalho::Cnab240, QStringLiteral("um arquivo CNAB 240 do banco ") + cru(1, 3)};
    // The service name is tested before the two-digit codes at 10-11 that the next tests accept,
    // so a header carrying "CONTAS A PAGAR" is settled by that name whatever its code is.
    if (rotulado && cru(12, 25) == QLatin1String("CONTAS A PAGAR"))
        return {LeiauteCabecalho::Unibanco, arquivo + QStringLiteral(" de contas a pagar do Unibanco")};
    if (rotulado && (cru(10, 11) == QLatin1String("11") || cru(12, 26) == QLatin1String("PAGTOS FORNECED")))
        return {LeiauteCabecalho::Safra, arquivo + QStringLiteral(" de pagamentos a fornecedores do Safra")};
    if (rotulado && (cru(10, 11) == QLatin1String("01") || cru(12, 19) == QLatin1String("COBRANCA"))) {
        const QString banco = cru(77, 79);
        return {LeiauteCabecalho::Cobranca, arquivo + QStringLiteral(" de cobrança (CNAB %1)").arg(c.size()) +
                                                 (SoDigitos(banco) ? QStringLiteral(" do banco ") + banco : QString())};
    }
    // Pagfor: the company's code, and the service of payments to suppliers
    if (cru(1, 1) == QLatin1String("0") && cru(66, 67) == QLatin1String("20") && SoDigitos(cru(2, 9)))
        return {LeiauteCabecalho::Pagfor,
                (cru(106, 106) == QLatin1String("0") ? QStringLiteral("uma remessa") : QStringLiteral("um retorno")) +
                    QStringLiteral(" Pagfor do Bradesco")};
    return {};
}

// Does not return: Recusa throws, so the second message is reached only when the header matched no
// known file.
void RecusaOutroArquivo(const QString &cabecalho, const QString &proprio, Execucao &ex) {
    const QString arquivo = ArquivoDoCabecalho(cabecalho).descricao;
    if (!arquivo.isEmpty())
        ex.Recusa(QStringLiteral("O arquivo é %1, não %2.\nEscolha o banco do arquivo; nenhum item foi classificado.")
                      .arg(arquivo, proprio));
    ex.Recusa(QStringLiteral("O cabeçalho do arquivo (linha 1) não é o de %1; nenhum item foi classificado.")
                  .arg(proprio));
}

// Accepts the banks of the reader's own list plus those the bank register assigns to it. The bank
// is compared as a number, so "001" matches 1; blank or non-numeric text matches none and is
// refused. With both lists empty every bank is refused, so a reader open to any bank must not call
// this.
void ConfereBanco(const QString &banco, const QList<qint64> &proprios, const QString &leitor, Execucao &ex) {
    QList<qint64> aceitos = proprios;
    for (qint64 b : ex.BancosDoLeitor(leitor))
        if (!aceitos.contains(b))
            aceitos << b;
    const std::optional<qint64> n = NumeroInteiro(banco);
    if (n && aceitos.contains(*n))
        return;
    QStringList nomes;
    // Shown with three digits, as banks are written in the files: 1 appears as "001".
    for (qint64 b : aceitos)
        nomes << QString::number(b).rightJustified(3, QLatin1Char('0'));
    ex.Recusa(QStringLiteral("O arquivo retorno é do banco %1, e este leitor lê os retornos do(s) banco(s) %2.\n"
                             "Escolha o banco do arquivo; nenhum item foi classificado.")
                  .arg(banco.trimmed().isEmpty() ? QStringLiteral("(não informado)") : banco.trimmed(),
                       nomes.join(QStringLiteral(", "))));
}

// A blank field fails here, unlike in Numero, where it gives a null value. Reading *n is valid
// only because FalhaCampo throws.
qint64 Execucao::NumeroObrigatorio(const QString &linha, int de, int ate, const QString &nomeCampo) {
    const QString t = Campo(linha, de, ate);
    const std::optional<qint64> n = NumeroInteiro(t);
    if (!n)
        FalhaCampo(nomeCampo, de, ate, t, QStringLiteral("um número"));
    return *n;
}

QVariant Execucao::Numero(const QString &linha, int de, int ate, const QString &nomeCampo) {
    const QString t = Campo(linha, de, ate);
    if (t.isEmpty())
        return {};
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!SoDigitos(t) || !ok)
        FalhaCampo(nomeCampo, de, ate, t, QStringLiteral("um número"));
    return n;
}

static QVariant Centavos(qlonglong n) { return QVariant::fromValue(data::Currency::FromCents(n)); }

// For layouts that keep the whole part and the decimals in separate fields: "000123" and "45" make
// 12345 cents, that is 123.45. A blank part counts as zero.
QVariant Execucao::ValorPartes(const QString &linha, int deInteiro, int ateInteiro, int deDecimais, int ateDecimais,
                             const QString &nomeCampo) {
    const QString inteiro = Campo(linha, deInteiro, ateInteiro);
    const QString decimais = Campo(linha, deDecimais, ateDecimais);
    bool ok = true;
    const qlonglong n = inteiro.isEmpty() ? 0 : inteiro.toLongLong(&ok);
    if (!inteiro.isEmpty() && (!SoDigitos(inteiro) || !ok))
        FalhaCampo(nomeCampo, deInteiro, ateInteiro, inteiro, QStringLiteral("um valor"));
    // The decimals must fill their whole width. A lone "5" in a two-position field could mean 5 or
    // 50 cents, so it stops the file instead of being guessed.
    if (!decimais.isEmpty() && (!SoDigitos(decimais) || decimais.size() != ateDecimais - deDecimais + 1))
        FalhaCampo(nomeCampo, deDecimais, ateDecimais, decimais, QStringLiteral("um valor"));
    return Centavos(n * 100 + (decimais.isEmpty() ? 0 : decimais.toInt()));
}

// The field holds cents with no separator: "0000012345" is 123.45. Blank gives a zero amount, not
// a null one.
QVariant Execucao::Valor(const QString &linha, int de, int ate, const QString &nomeCampo) {
    const QString t = Campo(linha, de, ate);
    if (t.isEmpty())
        return Centavos(0);
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!SoDigitos(t) || !ok)
        FalhaCampo(nomeCampo, de, ate, t, QStringLiteral("um valor"));
    return Centavos(n);
}

// The length must match the order exactly, so a six-digit date is never read as an eight-digit
// one. Two-digit years are taken as 20xx: "310124" in DDMMAA is 31 January 2024. Impossible days
// such as "310224" give an invalid QDate.
static QDate DataDigitos(const QString &t, OrdemData ordem) {
    const int tamanho = ordem == OrdemData::DDMMAAAA || ordem == OrdemData::AAAAMMDD ? 8 : 6;
    if (t.size() != tamanho || !SoDigitos(t))
        return {};
    switch (ordem) {
    case OrdemData::DDMMAAAA:
        return QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    case OrdemData::AAAAMMDD:
        return QDate(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
    case OrdemData::DDMMAA:
        return QDate(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    case OrdemData::AAMMDD:
        return QDate(2000 + t.left(2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt());
    }
    return {};
}

// Zeros, blanks and unreadable dates all give an invalid date and the file goes on. Data is the
// strict counterpart: it stops the file with the field's name and positions.
QDate Execucao::DataOpcional(const QString &texto, OrdemData ordem) {
    const QString t = texto.trimmed();
    if (!t.isEmpty() && t.count(QLatin1Char('0')) == t.size())
        return {};
    return DataDigitos(t, ordem);
}

QDate Execucao::Data(const QString &texto, int de, int ate, const QString &nomeCampo, OrdemData ordem) {
    const QDate d = DataDigitos(texto.trimmed(), ordem);
    if (!d.isValid())
        FalhaCampo(nomeCampo, de, ate, texto.trimmed(), QStringLiteral("uma data válida"));
    return d;
}

// ------------------------------------------------------------ run state

void Execucao::DefineTipo(int tipo, const QString &rotulo) {
    TipoRetorno = tipo;
    tipoDefinido = true;
    DefineRotulo(rotulo);
}

void Execucao::DefineRotulo(const QString &rotulo) {
    Label8 = rotulo;
    labelDefinido = true;
}

// Keeps at most AvisosGuardados texts and only counts the rest, so a file with a problem on every
// line cannot grow the list without limit.
void Execucao::Aviso(const QString &texto) {
    if (avisos.size() < AvisosGuardados)
        avisos << texto;
    else
        ++avisosOmitidos;
}

// Without a query configured the answer is "0". A failing query becomes an ErroArquivo that names
// the line, because going on would leave rows without their item.
QString Execucao::ItemDaModalidade(const QVariant &idTituloPagarModalidade) {
    if (!consultas.localizaPagamento)
        return QStringLiteral("0");
    try {
        return consultas.localizaPagamento(idTituloPagarModalidade);
    } catch (const FalhaConsulta &e) {
        Falha(QStringLiteral("Linha %1: não foi possível consultar o item de pagamento da modalidade %2: %3\n"
                             "O processamento do arquivo foi interrompido.")
                  .arg(numeroLinha)
                  .arg(NumeroTexto(idTituloPagarModalidade), e.mensagem));
    }
}

QList<qint64> Execucao::BancosDoLeitor(const QString &leitor) {
    if (!consultas.bancosDoLeitor)
        return {};
    try {
        return consultas.bancosDoLeitor(leitor);
    } catch (const FalhaConsulta &e) {
        Falha(QStringLiteral("Não foi possível consultar os bancos do leitor %1: %2\n"
                             "O processamento do arquivo foi interrompido.")
                  .arg(leitor, e.mensagem));
    }
}

// Recusa is for a file that should not be read at all: Processa drops its rows. Falha is for one
// that breaks while being read: the rows made so far are kept for display, but bProcessa is false
// in both cases.
void Execucao::Recusa(const QString &mensagem) { throw RecusaArquivo{mensagem}; }

void Execucao::Falha(const QString &mensagem) { throw ErroArquivo{mensagem}; }

// ------------------------------------------------------------ the file

bool LinhasEmMemoria::Proxima(QString &linha, qint64 &tamanho) {
    if (i_ >= linhas_.size())
        return false;
    linha = linhas_[i_++];
    tamanho = linha.size();
    return true;
}

// Every piece of reading state is reset along with the device. A leftover block or a pending CR
// would put old bytes, or a wrongly swallowed line feed, into the second pass. The device must
// allow seek.
void LinhasDoDispositivo::Reinicia() {
    d_.seek(0);
    bloco_.clear();
    pos_ = 0;
    crPendente_ = false;
}

// Makes sure there is an unread byte at pos_, loading the next 64 KiB block when the current one
// is used up. False means nothing more could be read.
bool LinhasDoDispositivo::Enche() {
    if (pos_ < bloco_.size())
        return true;
    constexpr qint64 kBloco = 1 << 16;
    bloco_ = d_.read(kBloco);
    pos_ = 0;
    return !bloco_.isEmpty();
}

// Ends a line at LF, CR or CR LF. tamanho is the length in bytes, which equals the number of
// positions because the text is Windows-1252, one byte per character.
bool LinhasDoDispositivo::Proxima(QString &linha, qint64 &tamanho) {
    tamanho = 0;
    QByteArray bytes;
    // The last block ended exactly on a CR. If the next one begins with LF, both belong to the
    // same line end; without this the file would gain a blank line and the count would be off.
    if (crPendente_) {
        crPendente_ = false;
        if (Enche() && bloco_[pos_] == '\n')
            ++pos_;
    }
    bool leu = false;
    while (Enche()) {
        leu = true;
        const char *inicio = bloco_.constData() + pos_;
        const char *fim = bloco_.constData() + bloco_.size();
        const char *p = inicio;
        while (p < fim && *p != '\n' && *p != '\r')
            ++p;
        const qint64 n = p - inicio;
        // Only the first LimiteLinha bytes are stored, so a huge file without line ends does not
        // fill the memory, while tamanho goes on counting. Processa therefore still sees the true
        // length and can refuse the line.
        if (tamanho < LimiteLinha)
            bytes.append(inicio, qsizetype(qMin(n, LimiteLinha - tamanho)));
        tamanho += n;
        pos_ += n;
        if (p < fim) {
            ++pos_;
            if (*p == '\r') {
                if (pos_ < bloco_.size()) {
                    if (bloco_[pos_] == '\n')
                        ++pos_;
                } else {
                    crPendente_ = true;
                }
            }
            linha = remessa::DecodificaWindows1252(bytes);
            return true;
        }
    }
    // Separates the end of the file from a last line without a line end: that line is still
    // returned, while a file that ends in a line end yields no extra blank line.
    if (!leu)
        return false;
    linha = remessa::DecodificaWindows1252(bytes);
    return true;
}

QStringList LinhasDoArquivo(const QByteArray &conteudo) {
    QByteArray copia = conteudo;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    LinhasDoDispositivo fonte(buffer);
    QStringList linhas;
    QString linha;
    qint64 tamanho = 0;
    while (fonte.Proxima(linha, tamanho))
        linhas << linha;
    return linhas;
}

// ------------------------------------------------------------ the procedure

namespace {

// The items already given a row, by kind and key, with the line that
// answered them: a bank that answers one item twice gets one row.
class Respondidos {
public:
    // The line that answered the item before, or 0.
    qint64 Linha(const Detalhe &d) const {
        // Tracking keys are text and have their own table; the other kinds are numbers, with
        // transfers kept apart because an electronic item and a transfer can carry the same
        // number. Zero can mean "not answered" since lines count from 1.
        if (d.busca == TipoBusca::RastreamentoModalidade)
            return rastreios_.value(d.chave.toString(), 0);
        const qint64 n = d.chave.toLongLong();
        if (const qint64 l = Busca(d.busca, n))
            return l;
        return d.tambemTransferencia ? Busca(TipoBusca::ItemTransferencia, n) : 0;
    }
    void Marca(const Detalhe &d, qint64 linha) {
        if (d.busca == TipoBusca::RastreamentoModalidade)
            rastreios_.insert(d.chave.toString(), linha);
        else
            (d.busca == TipoBusca::ItemTransferencia ? transferencias_ : itens_).emplace(d.chave.toLongLong(), linha);
    }

private:
    qint64 Busca(TipoBusca tipo, qint64 n) const {
        const auto &m = tipo == TipoBusca::ItemTransferencia ? transferencias_ : itens_;
        auto it = m.find(n);
        return it == m.end() ? 0 : it->second;
    }
    std::unordered_map<qint64, qint64> itens_, transferencias_;
    QHash<QString, qint64> rastreios_;
};

QString TextoChave(const Detalhe &d) {
    return d.busca == TipoBusca::RastreamentoModalidade ? d.chave.toString() : NumeroTexto(d.chave);
}

} // namespace

// A line of blanks or control characters alone (the end-of-file mark some
// systems still write) is no record.
static bool EmBranco(const QString &linha) {
    for (QChar c : linha)
        if (c > QLatin1Char(' '))
            return false;
    return true;
}

// Returns its outcome in fim rather than throwing RecusaArquivo or ErroArquivo to the caller. The
// source must be able to restart, as it is read twice.
ResultadoRetorno Processa(FonteLinhas &fonte, LeitorRetorno &leitor, const Consultas &consultas) {
    ResultadoRetorno r;
    QString linha;
    qint64 tamanho = 0;

    // count first; a line longer than the layout's records (even by blanks:
    // a character put before the first position pushes a blank out at the
    // end) has its fields shifted, so the file is refused before any grade
    const int registro = leitor.TamanhoRegistro();
    qint64 contagem = 0, linhaLonga = 0, tamanhoLonga = 0;
    bool vazio = true, algumaCompleta = false;
    fonte.Reinicia();
    while (fonte.Proxima(linha, tamanho)) {
        ++contagem;
        if (vazio && !linha.trimmed().isEmpty())
            vazio = false;
        if (tamanho == registro)
            algumaCompleta = true;
        // A record size of 0 means the layout has no fixed length, which turns off the length
        // checks here and below. Only the first overlong line is kept, for the message.
        if (registro > 0 && tamanho > registro && linhaLonga == 0) {
            linhaLonga = contagem;
            tamanhoLonga = tamanho;
        }
    }
    if (vazio) {
        r.fim = ResultadoRetorno::Vazio;
        r.mensagem = MsgArquivoVazio;
        r.bProcessa = false;
        return r;
    }
    if (linhaLonga > 0) {
        r.fim = ResultadoRetorno::Recusado;
        r.mensagem = QStringLiteral("O arquivo não está no leiaute %1 de %2 posições: a linha %3 tem %4 posições.\n"
                                    "Um arquivo de outro leiaute, salvo em outra codificação (como UTF-8) ou "
                                    "alterado à mão tem as posições deslocadas; nenhum item foi classificado.")
                         .arg(leitor.NomeLeiaute())
                         .arg(registro)
                         .arg(linhaLonga)
                         .arg(tamanhoLonga);
        return r;
    }
    // Called only once the file has passed the checks for emptiness and overlong lines, and before
    // any line is classified.
    if (consultas.aposContagem)
        consultas.aposContagem();

    Execucao ex;
    ex.contagemLinhas = contagem;
    ex.consultas = consultas;
    ex.TipoRetorno = consultas.tipoRetornoInicial;
    // no line of the layout's length: a file of a shorter layout (a remittance
    // the header tells is refused as one)
    auto recusaOutroLeiaute = [&] {
        ex.Recusa(QStringLiteral("O arquivo não está no leiaute %1: nenhuma linha tem as %2 posições dos "
                                 "registros desse leiaute; nenhum item foi classificado.")
                      .arg(leitor.NomeLeiaute())
                      .arg(registro));
    };
    // Known already, but acted on only after the header has been read, so that the header reader
    // has the chance to refuse the file for a more exact reason.
    const bool outroLeiaute = registro > 0 && !algumaCompleta;

    fonte.Reinicia();
    // a record shorter than the layout, wherever it stands, is reported by
    // its line (once: a reader that grades it reports it with its item)
    auto avisaCortada = [&](const QString &l, qint64 t) {
        if (registro > 0 && t < registro && !EmBranco(l) && ex.linhaAvisada != ex.numeroLinha) {
            ex.linhaAvisada = ex.numeroLinha;
            ex.Aviso(QStringLiteral("Linha %1: registro incompleto, com %2 de %3 posições; a linha não foi lida.")
                         .arg(ex.numeroLinha)
                         .arg(t)
                         .arg(registro));
        }
    };
    // the last line that is not blank, and whether it is the file's trailer
    qint64 ultimaLinha = 0;
    bool terminaNoTrailer = false;
    auto registraUltima = [&](const QString &l, qint64 t) {
        if (EmBranco(l))
            return;
        // Overwritten by each line that is not blank, so after the loop both values describe the
        // last one. A trailer cut short does not count as a trailer, since the end of the file may
        // be missing with it.
        ultimaLinha = ex.numeroLinha;
        terminaNoTrailer = (registro == 0 || t == registro) && leitor.EhTrailer(l);
    };
    Respondidos respondidos;
    // One detail line: classified, matched, its row filled.
    auto leDetalhe = [&](const QString &l) {
        std::optional<Detalhe> d = leitor.Classifica(l, ex);
        if (!d)
            return;
        std::optional<ItemLocalizado> item;
        // A detail without a usable key is not looked up and gets no row, yet it still counts in
        // contador below.
        if (d->chave.isValid() && !d->chave.isNull()) {
            if (const qint64 antes = respondidos.Linha(*d)) {
                ex.Aviso(QStringLiteral("Linha %1: o item %2 já foi respondido na linha %3; a repetição "
                                        "não foi classificada.")
                             .arg(ex.numeroLinha)
                             .arg(TextoChave(*d))
                             .arg(antes));
                // Repetitions are counted as well, because the limit by line count in the main
                // loop compares contador with the lines of the file.
                ex.contador++;
                return;
            }
            if (consultas.localizador) {
                try {
                    item = consultas.localizador(d->busca, d->chave);
                    // A key without a letter that is not an electronic item is tried as a
                    // transfer. When that succeeds the kind is changed, so Marca files it under
                    // transfers: if "678" was found that way, a later "T678" is recognised as the
                    // same item.
                    if (!item && d->tambemTransferencia && d->busca == TipoBusca::ItemEletronico) {
                        item = consultas.localizador(TipoBusca::ItemTransferencia, d->chave);
                        if (item)
                            d->busca = TipoBusca::ItemTransferencia;
                    }
                } catch (const FalhaConsulta &e) {
                    ex.Falha(QStringLiteral("Linha %1: não foi possível consultar o item %2 no banco de "
                                            "dados: %3\nO processamento do arquivo foi interrompido.")
                                 .arg(ex.numeroLinha)
                                 .arg(TextoChave(*d), e.mensagem));
                }
            }
        }
        if (item) {
            LinhaRetorno row;
            // The ID is the detail's place in the file, not in the list: when details 1 and 3
            // match an item and 2 does not, the rows have IDs 1 and 3.
            row.ID = ex.contador + 1;
            leitor.Preenche(*d, *item, row, ex);
            if (item->favorecido)
                CompletaFavorecido(row, *item->favorecido);
            r.linhas.push_back(std::move(row));
            // Marked only when a row was made, so a key that found no item does not turn a later
            // line with the same key into a repetition.
            respondidos.Marca(*d, ex.numeroLinha);
        }
        ex.contador++;
    };
    try {
        leitor.Inicio(ex);
        if (leitor.LeCabecalho()) {
            ex.numeroLinha = 1;
            if (!fonte.Proxima(linha, tamanho))
                linha.clear();
            if (!outroLeiaute)
                leitor.ConfereLeiaute(linha, ex);
            // A header from a shorter layout can fail on a field that is not where it is expected.
            // The message about the layout is more useful there than one about the field, so it
            // takes its place.
            try {
                leitor.Cabecalho(linha, ex);
            } catch (const ErroArquivo &) {
                if (outroLeiaute)
                    recusaOutroLeiaute();
                throw;
            }
            avisaCortada(linha, tamanho);
            registraUltima(linha, tamanho);
        }
        if (outroLeiaute)
            recusaOutroLeiaute();
        while (fonte.Proxima(linha, tamanho)) {
            ++ex.numeroLinha;
            registraUltima(linha, tamanho);
            // past the details the count allows stand the trailer and blank
            // lines; any other line there (a detail of a file cut short, whose
            // last line is no trailer) is read as the detail it is
            const bool cortada = registro > 0 && tamanho < registro;
            const bool alemDaContagem = leitor.LimitaPelaContagem() && ex.contador >= ex.contagemLinhas - 2;
            if (alemDaContagem && (EmBranco(linha) || (!cortada && leitor.EhTrailer(linha))))
                continue;
            leDetalhe(linha);
            avisaCortada(linha, tamanho);
        }
        if (leitor.TemTrailer() && ultimaLinha > 0 && !terminaNoTrailer)
            ex.Aviso(MsgSemTrailer.arg(ultimaLinha));
        // Kept inside the try so that a refusal or failure raised at the end is handled like any
        // other; bProcessa is copied only afterwards, since Final may still change it.
        leitor.Final(ex);
        r.fim = ResultadoRetorno::Concluido;
        r.bProcessa = ex.bProcessa;
    } catch (const RecusaArquivo &e) {
        r.fim = ResultadoRetorno::Recusado;
        r.mensagem = e.mensagem;
        // Leaves at once with no rows, type, label or notices: only the message is meaningful for
        // a refused file. The ErroArquivo branch instead falls through and hands over the rows and
        // notices gathered so far.
        r.linhas.clear();
        r.bProcessa = false;
        return r;
    } catch (const ErroArquivo &e) {
        r.fim = ResultadoRetorno::Erro;
        r.mensagem = e.mensagem;
        // a half-read file must not be processed
        r.bProcessa = false;
    }
    if (ex.tipoDefinido)
        r.TipoRetorno = ex.TipoRetorno;
    if (ex.labelDefinido)
        r.Label8 = ex.Label8;
    r.avisos = ex.avisos;
    r.avisosOmitidos = ex.avisosOmitidos;
    return r;
}

// For lines already in memory. Only the two given queries are set, so BancosDoLeitor returns an
// empty list and ConfereBanco accepts just the reader's own banks.
ResultadoRetorno Processa(const QStringList &linhas, LeitorRetorno &leitor, const Localizador &loc,
                          const LocalizaPagamento &localizaPagamento) {
    LinhasEmMemoria fonte(linhas);
    Consultas c;
    c.localizador = loc;
    c.localizaPagamento = localizaPagamento;
    return Processa(fonte, leitor, c);
}

} // namespace retorno
