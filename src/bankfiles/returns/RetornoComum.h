// The procedure every payment return reader follows, kept apart from the host
// screen and the database: the lines of the file go in, the graded rows of the
// return grid, the kind of file and the state of the processing button come
// out. Each bank's reader supplies how its lines are classified, matched,
// filled and graded (LeitorRetorno).
#pragma once

#include "frame/U_Rotinas_Formatacao.h"
#include "platform/data/Currency.h"

#include <QDate>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace retorno {

// ------------------------------------------------------------ grid row

// One row of the host's return grid (Q_Retorno). An invalid QVariant, a null
// date or an empty text is a column left empty.
struct LinhaRetorno {
    qint64 ID = 0;
    QString SITUACAO;
    QString CGC;
    QString FORNECEDOR;
    QVariant BANCO;                  // number
    QString AGENCIA;
    QString DIGITO_AGENCIA;
    QVariant CONTA_CORRENTE;         // number
    QString DIGITO_CONTA_CORRENTE;
    QString CAMPO_TOTAL;
    QString NUMERO_PAGAMENTO;
    QString TIPO;
    QVariant VALOR_DOCUMENTO;        // data::Currency
    QVariant VALOR_PAGAMENTO;
    QVariant TIPO_DOCUMENTO;         // number
    QVariant FORMA_PAGAMENTO;        // number
    QDate DATA_VENCIMENTO;
    QDate DATA_PAGAMENTO;
    QString IR1, IR2, IR3, IR4, IR5;
    QString NUMERO_TITULO;
    QVariant CODIGO_BANCO;
    QVariant ID_TITULO_PAGAR_MODALIDADE;
    QVariant PROCESSAR;              // 0/1
    QVariant AGENDAMENTO;            // 0/1

    // Column name -> value, every column of the grid (empty ones invalid).
    QVariantMap Colunas() const;
};

// Columns of the grid in their order, with the width of the text columns
// (0 for numbers and dates).
struct ColunaRetorno {
    const char *nome;
    char tipo;   // 'N' number, 'T' text, 'D' date
    int largura;
};
const std::vector<ColunaRetorno> &ColunasRetorno();

// "BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE" from
// the row's own columns (empty parts stay empty, the separators stay).
// A key or code held as a number, written without decimals (empty for null).
QString NumeroTexto(const QVariant &v);
QString FormaDadosBancarios(const LinhaRetorno &l);
// "BANCO/FORNECEDOR".
QString FormaNome(const LinhaRetorno &l);

// A field's 1-based inclusive positions (0: the layout has none).
struct Pos {
    int de = 0, ate = 0;
    bool Existe() const { return de > 0; }
};

// ------------------------------------------------------------ matching

enum class TipoBusca {
    ItemEletronico,         // VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO.sequencial_item_pagamento
    ItemTransferencia,      // VORNA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA.id_item_pagamento_transf
    RastreamentoModalidade  // VORNA_FIN.TITULO_PAGAR_MODALIDADE.codigo_rastreamento
};

// Whom the item pays, as the batch registered it: the payee's CNPJ or CPF
// and the account the item was sent to (empty parts when it has none, as a
// slip or a tribute).
struct FavorecidoItem {
    QString cnpjCpf;
    QString banco, agencia, digitoAgencia, conta, digitoConta;
};

// What a match returns of the batch item.
struct ItemLocalizado {
    QVariant sequencialTituloPagar;
    QVariant idTituloPagarModalidade;
    QVariant idItemPagamentoTransf;
    std::optional<FavorecidoItem> favorecido;   // when the lookup knows the payee
};

// Completes a graded row with the payee the item was sent to: the CNPJ/CPF
// when the file carries none, and in place of the name form (the file has no
// branch nor account for it) the bank-data form of the item's account, or of
// the row's bank alone when the item has no account (with neither, the
// row stays as the file has it).
void CompletaFavorecido(LinhaRetorno &row, const FavorecidoItem &favorecido);

// Looks an item up by its key (a number, or a text for the tracking code);
// nothing when there is no such item or it was processed before. A lookup
// that cannot be made throws FalhaConsulta: the run ends with its message.
using Localizador = std::function<std::optional<ItemLocalizado>(TipoBusca, const QVariant &chave)>;

// The electronic-payment item of a payment modality, as the host screen's
// Q_LocalizaPagamento returns it ("0" when there is none); throws
// FalhaConsulta when the query fails.
using LocalizaPagamento = std::function<QString(const QVariant &idTituloPagarModalidade)>;

// The banks whose VORNA_FIN.BANCO.RETORNO_PAGAMENTO_ELETRONICO names a reader.
using BancosDoLeitor = std::function<QList<qint64>(const QString &leitor)>;

// A query of the database that failed (not one that found nothing).
struct FalhaConsulta {
    QString mensagem;
};

// What a run may ask of the database.
struct Consultas {
    Localizador localizador;
    LocalizaPagamento localizaPagamento;
    BancosDoLeitor bancosDoLeitor;
    int tipoRetornoInicial = 0;        // TipoRetorno the host screen holds before the run
    std::function<void()> aposContagem;   // between counting the lines and reading them
};

// ------------------------------------------------------------ the file

// The lines of a return file, one at a time, never the whole file at once.
// CR LF, LF alone and CR alone each end a line.
class FonteLinhas {
public:
    virtual ~FonteLinhas() = default;
    // Back to the first line.
    virtual void Reinicia() = 0;
    // The next line without its end; `tamanho` is its whole length, the text
    // keeps at most LimiteLinha characters of it. False after the last line.
    virtual bool Proxima(QString &linha, qint64 &tamanho) = 0;
};

// Characters kept of a line: far more than any layout, far less than a file
// without line ends.
constexpr qint64 LimiteLinha = 4096;

class LinhasEmMemoria : public FonteLinhas {
public:
    explicit LinhasEmMemoria(const QStringList &linhas) : linhas_(linhas) {}
    void Reinicia() override { i_ = 0; }
    bool Proxima(QString &linha, qint64 &tamanho) override;

private:
    const QStringList &linhas_;
    int i_ = 0;
};

// A file on disk (or any device that can seek), read in blocks and decoded
// from Windows-1252, one character per byte, so positions are the file's.
class LinhasDoDispositivo : public FonteLinhas {
public:
    explicit LinhasDoDispositivo(QIODevice &dispositivo) : d_(dispositivo) {}
    void Reinicia() override;
    bool Proxima(QString &linha, qint64 &tamanho) override;

private:
    bool Enche();
    QIODevice &d_;
    QByteArray bloco_;
    qsizetype pos_ = 0;
    bool crPendente_ = false;   // a CR ended the last block: skip an LF that opens the next
};

// Dates of the layouts, by the order of their digits.
enum class OrdemData {
    DDMMAAAA,   // CNAB 240
    AAAAMMDD,   // Bradesco Pagfor
    DDMMAA,     // six digits, the year in this century
    AAMMDD
};

// ------------------------------------------------------------ a run

// A refused file (the warning is shown, the grid stays empty).
struct RecusaArquivo {
    QString mensagem;
};
// A file that cannot be read on (the message says where); rows read before
// the line stay in the grid.
struct ErroArquivo {
    QString mensagem;
};

// A detail line the reader knows: how to look its item up.
struct Detalhe {
    QString linha;
    QChar segmento;
    TipoBusca busca = TipoBusca::ItemEletronico;
    QVariant chave;   // invalid: the item number does not convert, no match
    // A key without its kind (Banco Real): a transfer item when no
    // electronic-payment item has it (both take their keys from one sequence).
    bool tambemTransferencia = false;
};

class Execucao;

// One bank layout. The frame calls, in order: Inicio, Cabecalho (when
// LeCabecalho), Classifica for every further line and Preenche for every
// matched detail, Final.
class LeitorRetorno {
public:
    virtual ~LeitorRetorno() = default;
    // Length of the layout's records (0: not checked). A longer line is a
    // file of another layout or one whose positions have shifted (saved in
    // another encoding, edited): the file is refused. A shorter one is a cut
    // record: the reader lists it without a grade.
    virtual int TamanhoRegistro() const { return 0; }
    // Name of the layout in messages ("CNAB 240", "Pagfor").
    virtual QString NomeLeiaute() const { return {}; }
    virtual void Inicio(Execucao &) {}
    virtual bool LeCabecalho() const { return false; }
    // Whether the header is of the reader's own file (its bank, its kind of
    // file), before anything is read of it: a file of another layout of the
    // same length is refused naming what it is. Readers with LeCabecalho.
    virtual void ConfereLeiaute(const QString &cabecalho, Execucao &) {}
    virtual void Cabecalho(const QString &linha, Execucao &) {}
    // Whether the layout ends a file with a trailer record, and whether a
    // line is that record (record type "9" at position 1 by default). A file
    // whose last line is not its trailer is reported as cut; past the details
    // the line count allows, only the trailer and blank lines are passed over.
    virtual bool TemTrailer() const { return false; }
    virtual bool EhTrailer(const QString &linha) const { return linha.startsWith(QLatin1Char('9')); }
    // Whether reading stops when the item counter reaches the line count minus 2.
    virtual bool LimitaPelaContagem() const { return true; }
    // A detail to match, or nothing to skip the line without counting it.
    virtual std::optional<Detalhe> Classifica(const QString &linha, Execucao &) = 0;
    // Fills and grades the row of a matched detail (ID is already set).
    virtual void Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row,
                          Execucao &) = 0;
    // Decides the processing button.
    virtual void Final(Execucao &) = 0;
};

// What the run leaves for the host screen.
struct ResultadoRetorno {
    enum Fim { Concluido, Recusado, Vazio, Erro };
    Fim fim = Concluido;
    std::vector<LinhaRetorno> linhas;
    std::optional<int> TipoRetorno;     // set when the reader set it
    std::optional<QString> Label8;      // likewise
    bool bProcessa = false;
    QString mensagem;                   // refusal, empty file or error
    QStringList avisos;                 // items left ungraded and why (the first ones)
    qint64 avisosOmitidos = 0;          // notices beyond those kept
};

// State of one run, handed to the reader.
class Execucao {
public:
    int TipoRetorno = 0;
    bool tipoDefinido = false;
    QString Label8;
    bool labelDefinido = false;
    bool bProcessa = false;
    qint64 contagemLinhas = 0;   // lines of the file
    qint64 numeroLinha = 0;      // 1-based line being read
    qint64 contador = 0;         // details read
    qint64 linhaAvisada = 0;     // last line a cut-record notice named
    QStringList avisos;
    qint64 avisosOmitidos = 0;
    Consultas consultas;

    void DefineTipo(int tipo, const QString &rotulo);
    void DefineRotulo(const QString &rotulo);
    // Notices beyond the first ones are only counted (a file of a million
    // bad lines must not hold a million texts).
    void Aviso(const QString &texto);
    static constexpr int AvisosGuardados = 200;
    // The item of a modality through the host screen; a failed query ends the run.
    QString ItemDaModalidade(const QVariant &idTituloPagarModalidade);
    // The banks that name this reader in their register.
    QList<qint64> BancosDoLeitor(const QString &leitor);
    [[noreturn]] void Recusa(const QString &mensagem);
    [[noreturn]] void Falha(const QString &mensagem);

    // ---- field access (1-based inclusive positions; past the end: empty)
    static QString Cru(const QString &linha, int de, int ate);
    static QString Campo(const QString &linha, int de, int ate) { return Cru(linha, de, ate).trimmed(); }
    // A whole number; empty text gives an empty value; anything else than
    // digits ends the run with a message naming the field.
    QVariant Numero(const QString &linha, int de, int ate, const QString &nomeCampo);
    // Digits read as hundredths; empty gives 0.
    QVariant Valor(const QString &linha, int de, int ate, const QString &nomeCampo);
    // An amount written as an integer part and two decimals in fields of
    // their own; empty parts give 0.
    QVariant ValorPartes(const QString &linha, int deInteiro, int ateInteiro, int deDecimais, int ateDecimais,
                       const QString &nomeCampo);
    // DDMMYYYY (or the order given); zeros, empty or not a date give a null date.
    static QDate DataOpcional(const QString &texto, OrdemData ordem = OrdemData::DDMMAAAA);
    // A date that must be one; anything else ends the run naming the field.
    QDate Data(const QString &texto, int de, int ate, const QString &nomeCampo,
               OrdemData ordem = OrdemData::DDMMAAAA);
    // A detail shorter than the layout has lost its last fields: true, with a
    // notice naming the line and the item, when the row must stay ungraded.
    bool RegistroCortado(const QString &linha, int tamanho, const QString &item);
    // A number that must be there (a kind of file, a code): anything else
    // ends the run naming the field.
    qint64 NumeroObrigatorio(const QString &linha, int de, int ate, const QString &nomeCampo);
    [[noreturn]] void FalhaCampo(const QString &nomeCampo, int de, int ate, const QString &texto,
                                 const QString &esperado);
};

// What a file's header says the file is: its layout and, in words, the kind
// of file ("um retorno Pagfor do Bradesco", "um retorno de cobrança (CNAB
// 400) do banco 237"); no words for a header of no layout the readers know.
enum class LeiauteCabecalho { Desconhecido, Cnab240, Pagfor, Unibanco, Safra, Cobranca };
struct ArquivoCabecalho {
    LeiauteCabecalho leiaute = LeiauteCabecalho::Desconhecido;
    QString descricao;
};
ArquivoCabecalho ArquivoDoCabecalho(const QString &cabecalho);
// The refusal of a reader given another kind of file: what the file is, by
// its header, and what the reader reads (`proprio`, as "um retorno Pagfor do
// Bradesco").
[[noreturn]] void RecusaOutroArquivo(const QString &cabecalho, const QString &proprio, Execucao &ex);
// A file of a bank other than the reader's own banks (`proprios`) and those
// whose register names the reader is refused naming the file's bank.
void ConfereBanco(const QString &banco, const QList<qint64> &proprios, const QString &leitor, Execucao &ex);

// A reference that may start with the remittance's kind letter ('D' title
// item, 'T' transfer) followed by the key: sets the lookup of the detail. A
// key without the letter is also looked up among the transfers. Anything
// but digits after the letter matches nothing.
void ChaveDaReferencia(const QString &campo, Detalhe &d);
// The trimmed text as a whole number; nothing when it is not one.
std::optional<qint64> NumeroInteiro(const QString &texto);

// Digits only (the routine the readers use on item numbers).
using ::SomenteNumeros;
// The digits of the text read as a number; 0 when none are left or the number
// does not fit.
qlonglong SomenteNumerosValor(const QString &texto);

// Runs a reader over the lines of a file: counts them, then reads them.
ResultadoRetorno Processa(FonteLinhas &linhas, LeitorRetorno &leitor, const Consultas &consultas);
ResultadoRetorno Processa(const QStringList &linhas, LeitorRetorno &leitor, const Localizador &loc,
                          const LocalizaPagamento &localizaPagamento = {});

// The lines of a return file held in memory (Windows-1252; CR LF, LF or CR).
QStringList LinhasDoArquivo(const QByteArray &conteudo);

// Texts of the system.
extern const QString MsgArquivoRemessa;
extern const QString MsgArquivoVazio;
extern const QString RotuloPagamentos;
extern const QString RotuloAgendamento;
extern const QString MsgSemTrailer;

} // namespace retorno
