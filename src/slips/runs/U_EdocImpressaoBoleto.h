// The home of the slip runs: a receivable title's slip number, the slips kept
// in the database as their PDFs and found again, and the merge and print of a
// run's slips.
//
// Every slip built for a title is stored in VORNA_FIN.TITULO_RECEBER_BOLETO
// (the newest by DATA_CRIACAO is the current one) and the title keeps its
// typeable line; a stored slip is shown, printed or sent again without being
// built anew.
#pragma once

#include "platform/data/Currency.h"
#include "platform/data/Data.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>

class TgbTitulo;
namespace report {
class TReport;
}

// The title list of a run as designed: one row per open title of a collection
// kind of type "CO" with its client, bank, account, portfolio and invoice,
// parameters OPCAO_VALOR and DATA_BASE, and the optional regions
// "CRITERIO-00" (titles in key list 10) and "CRITERIO-01" (outgoing invoices
// in key list 9); no ORDER BY.
QString TextoListaTitulosBoleto();

// What building one slip reads besides the title's row: the run's settings,
// the beneficiary company, the branch row of the account and the remark.
struct TContextoBoleto {
    qint64 OpcaoValor = 0;       // 0 the title's amount, 1 open, 2 updated at the base date
    QDate DataProcessamento;     // the run's day by the server's clock, the slip's processing date
    QString MetodoFaturamento;   // "METODO_B", "METODO_C", "METODO_E", "METODO_H"…
    QString CalculoMora;         // "METODO_C": the daily interest is a percentage
    // The beneficiary company (CEDENTE, CGC, ENDERECO, CEP, BAIRRO, CIDADE, UF).
    QVariantMap DadosCedente;
    // The branch data of the account and of its correspondent
    // (CODIGO_AGENCIA_DEFAULT, DIGITO_AGENCIA_DEFAULT, CODIGO_AGENCIA_CORRESPONDENTE,
    // DIGITO_AGENCIA_CORRESPONDENTE, NUMERO_CONTA_CORRESPONDENTE,
    // DIGITO_CONTA_CORRESPONDENTE, POSTO_AGENCIA).
    QVariantMap Agencia;
    qint64 DescontoAbatimentoBoleto = 0; // the sales settings: 1 prints the instructions' rebate
    bool TemParametrosFinanceiro = false;
    qint64 ImprimeComprovanteEntrega = 0;
    // The account's remark (null: none) with its tags already replaced, and
    // what the replacement found.
    QVariant Observacao;
    QString ObservacaoSubstituida;
    qint64 GerarObsPadraoVariaveis = 0;
    bool ObservacaoValorAbatimento = false;
    bool ObservacaoDiasProtesto = false;
};

// What building one slip leaves beside the slip.
struct TMontagemBoleto {
    QString DadosAgencia, PostoAgencia; // "|"-joined branch data and the outpost
    QString Observacao;                 // the remark as stored
    bool ObservacaoUsada = false;
    QString LocalPagamento;             // the payment place, at most 70 characters
    QStringList LinhasInstrucao;        // eight lines of at most 70 characters
};

// The remark's tags replaced by the title's data, in the order below, every
// occurrence of each; what the database gives (invoice, order, client and
// agent) is passed in. A routine that cannot convert its value leaves its tag.
struct TDadosTagTitulo {
    QString NumeroNota, NumeroPedido, CodigoCliente, CodigoAgente;
};
// What the tags read of the title: its first invoice and order, its client
// and agent; empty where there is none or the reading fails.
TDadosTagTitulo DadosTagTitulo(qint64 SequencialTitulo);
QString AplicarTagNumeroNota(const QString &Texto, const TDadosTagTitulo &Dados);
QString AplicarTagNumeroPedido(const QString &Texto, const TDadosTagTitulo &Dados);
QString AplicarTagCodigoClienteAgente(const QString &Texto, const TDadosTagTitulo &Dados);
// "<valor abatimento>": the rebate ",0.00"; with the standard phrases on, the
// phrase when the rebate is above 0 and the value option is 0, else nothing.
QString AplicarTagValorAbatimento(const QString &Texto, const QVariantMap &Linha, qint64 GerarObsPadraoVariaveis,
                                  qint64 OpcaoValor, bool &Encontrada);
QString AplicarTagValorMulta(const QString &Texto, const QVariantMap &Linha);
// "<dias protesto>": the days; with the standard phrases on, the phrase when
// above 0, else nothing.
QString AplicarTagDiasProtesto(const QString &Texto, const QVariantMap &Linha, qint64 GerarObsPadraoVariaveis,
                               bool &Encontrada);
QString AplicarTagMulta(const QString &Texto, const QVariantMap &Linha);
QString AplicarTagMoraDiaria(const QString &Texto, const QVariantMap &Linha);
QString AplicarTagDesconto(const QString &Texto, const QVariantMap &Linha);
QString AplicarTagDataDesconto(const QString &Texto, const QVariantMap &Linha);
QString AplicarTagDataProtesto(const QString &Texto, const QVariantMap &Linha);
// The eleven in order; the two flags report "<valor abatimento>" and
// "<dias protesto>".
QString AplicarTags(const QString &Texto, const QVariantMap &Linha, const TDadosTagTitulo &Dados,
                    qint64 GerarObsPadraoVariaveis, qint64 OpcaoValor, bool &ValorAbatimento, bool &DiasProtesto);

// Fills a fresh slip from a row of the title list (column names upper-case)
// and the slip number the database gave the title: beneficiary, account,
// branch, payer, guarantor, portfolio, amounts and the instruction lines, by
// the bank's and the billing method's rules. Reads nothing else.
void MontarBoleto(const QVariantMap &Linha, const TContextoBoleto &Contexto, const QString &NossoNumero,
                  TgbTitulo &Boleto, TMontagemBoleto &Montagem);
// The eight stored instruction lines of a remark: its sentences up to each
// ".", trimmed and cut to 70 characters; what follows the last "." is left out.
QStringList LinhasDaObservacao(const QString &Observacao);

// A batch that runs one slip run per title over many titles (the receivables
// list's): while it lives key list 10 holds every title of the batch (written
// once, by the constructor), and a GerarBoleto whose SomenteTitulo is one of
// them takes its title's row from one reading of the title list over the
// whole batch, made when the first title asks for it (and made again for
// another value option or base date, or for a title asked twice). Each row is
// handed out once: nothing a run writes is taken from the reading. One batch
// at a time: key list 10 is the batch's.
class TitulosDaRodadaBoleto {
public:
    explicit TitulosDaRodadaBoleto(const QList<qint64> &Titulos);
    ~TitulosDaRodadaBoleto();
    TitulosDaRodadaBoleto(const TitulosDaRodadaBoleto &) = delete;
    TitulosDaRodadaBoleto &operator=(const TitulosDaRodadaBoleto &) = delete;
    static TitulosDaRodadaBoleto *Atual();
    bool Contem(qint64 Titulo) const { return titulos_.contains(Titulo); }

    // A row of the title list with the refusal its run gives when it comes
    // first (empty: none).
    struct Linha {
        QVariantMap Valores;
        QString Recusa;
    };
    // Titulo's row of the reading named Leitura (Le reads the whole list);
    // false when the list has no row for it.
    bool Toma(const QString &Leitura, qint64 Titulo, const std::function<QList<Linha>()> &Le, Linha &Resultado);

private:
    QSet<qint64> titulos_;
    QString leitura_;
    QHash<qint64, Linha> linhas_;
    QSet<qint64> entregues_;
    TitulosDaRodadaBoleto *anterior_ = nullptr;
};

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// What the slip screen asks of the e-document manager's screen; none is
// registered until that screen lands (tests register a fake).
class IGerenciadorEDoc {
public:
    virtual ~IGerenciadorEDoc() = default;
    virtual bool Exibindo() const = 0;      // the screen exists and is showing
    virtual bool AbaNFSeVisivel() const = 0; // its service-invoice tab is the visible one
    virtual void exibirLog(const QString &Texto) = 0;
};
// The manager, or null; the previous one is returned.
IGerenciadorEDoc *DefineGerenciadorEDoc(IGerenciadorEDoc *Gerenciador);
IGerenciadorEDoc *GerenciadorEDoc();

// Raised by the e-document manager around its trade-bill print ("erro
// tratado"); nothing here raises it.
class ErroCarregandoDll : public data::Exception {
public:
    using data::Exception::Exception;
};

class TF_eDocImpressaoBoleto {
public:
    // Reads the installation's billing, interest and fine methods.
    TF_eDocImpressaoBoleto();
    // Removes the slip files its runs left (see ApagaArquivosDaExecucao).
    ~TF_eDocImpressaoBoleto();
    TF_eDocImpressaoBoleto(const TF_eDocImpressaoBoleto &) = delete;
    TF_eDocImpressaoBoleto &operator=(const TF_eDocImpressaoBoleto &) = delete;

    // True: errors are raised as exceptions with the message (the receivable
    // title screens collect them); False: an error dialog, then a silent abort.
    bool ImpressaoBoletoPelaTelaTituloReceber = false;

    // The trade bills of the outgoing invoices in key list 8 of the companies
    // the user may see: a title of the invoice itself for its own amount, a
    // title of the invoice's order that no invoice names for the invoice's
    // total; by payer, invoice number and due date.
    data::TQuery Q_Duplicata;
    // The trade-bill report over Q_Duplicata (A4, one bill twice to a page,
    // "1ª Via" and "2ª Via"), built on first use and its data read again.
    report::TReport &RelatorioDuplicata();
    // 1: the merged slips of a run are printed; 0: opened for viewing.
    qint64 Imprimir = 1;
    // 0: a run ends merging and printing its slips; any other value skips it.
    qint64 Faturamento = 0;
    // 1: a title whose slip is stored is left out of the print list and the
    // run prints nothing at the end; 0: every title is printed.
    qint64 EnviaBoletoApenasSeNaoExistir = 0;
    bool VDivergenciaHomologacao = false;
    // Not 0: the slips built belong to this credit-bureau item and are stored
    // on it (PDF, name, typeable line, instruction lines, payment place)
    // instead of on the title.
    qint64 ID_SERASA_PEFIN_ITEM = 0;
    QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
    // The slip last built: its number, bank, title, branch data and remark.
    QString NumeroBoletoTitulo;
    qint64 Codigo_Banco = 0, Seq_Titulo = 0;
    QString V_DadosAgenciaBoleto, V_PostoAgencia, V_ObservacaoBoleto;
    // 1 when the last remark held "<valor abatimento>" / "<dias protesto>".
    qint64 ObservacaoValorAbatimento = 0, ObservacaoDiasProtesto = 0;

    // Not 0: GerarBoleto issues only this title of key list 10 (inside a
    // TitulosDaRodadaBoleto holding it, its row from the batch's reading).
    qint64 SomenteTitulo = 0;

    // The slips of the titles in key 10 of VORNA.CLAUSULA_IN (Origem "A": of
    // the outgoing invoices in key 9), one per title in key order: a stored
    // slip is reused unless regerar, else a new one is numbered, built, stored
    // and added to the print list; the list is merged and opened or printed
    // at the end. OpcaoValor 0 the title's amount, 1 its open balance, 2 its
    // updated value due at DataBase. True when every title has its slip.
    bool GerarBoleto(const QString &Origem, const QString &Operacao, qint64 OpcaoValor, const QDate &DataBase,
                     const QString &Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    // The e-document manager's run over the invoices in key 9 (the titles in
    // key 10 when its service-invoice tab is showing and the slips are to be
    // viewed), due today at the title's amount: opVisualizar builds or reuses
    // and views; opEnviar and opReenviar reuse the stored slips to send.
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    // One e-mail notice of the title's slip (VORNA.NOTIFICACAO, the slip PDF
    // attached: Caminho, or the stored slip when empty) to the client's
    // financial addresses, from the company's template and sender; nothing
    // when not Enviar or the company sends no slips by e-mail (True). False
    // without a sender or recipients, the e-document manager's log told so.
    bool GerarNotificacaoEnvioBoleto(qint64 SequencialTitulo, const QString &Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(qint64 SequencialTitulo, bool Enviar) {
        return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
    }
    // The entity's financial e-mail addresses joined by ";"; empty for none.
    static QString EmailsFinanceiroEntidade(qint64 IdEntidade);
    // The titles of the last run that did not get all they needed (a notice
    // not made), in order.
    QList<qint64> TitulosComFalha;
    // The slip files of the last run, in order.
    const QStringList &BoletosDaExecucao() const { return boletos_; }
    // Removes the files the last run wrote to the private folder: each
    // title's slip and a merged file that was printed (a merged file opened
    // for viewing stays for the viewer). A new run and the form's end do it.
    void ApagaArquivosDaExecucao();

    // The title's slip number. The database numbers the title (a title that
    // has a number keeps it) in a transaction of its own when none is open,
    // inside the caller's transaction under a savepoint otherwise; a failure
    // is undone as far as it went and raised again.
    static QString GerarNossoNumero(qint64 SequencialTitulo);
    // True when the title has a stored slip.
    bool ExisteBoletoGerado(qint64 SequencialTitulo);
    // Stores the PDF at Caminho as the title's newest slip (user, server time,
    // origin "A" billing / "M" manual, amount, the eight instruction lines,
    // the message lines joined by line breaks, the justification), and the
    // typeable line on the title. Errors propagate; True.
    bool GravarBoletoGerado(const QString &Caminho, const QString &Origem, qint64 SequencialTitulo,
                            const data::Currency &Valor, const QString &Justificativa, const QString &LinhaDigitavel,
                            const QStringList &LinhasInstrucao, const QString &LocalPagamento,
                            const QStringList &Mensagem);
    // The title's newest stored slip written to the user's private temporary
    // folder under its stored file name's last part (a name of its own,
    // "Tit" + key + the date-time digits, when none is stored; "-2", "-3"…
    // when the name is taken); its path, or empty when there is none or the
    // file cannot be written.
    QString carregarBoleto(qint64 SequencialTitulo);
    // Opens (Visualizar) or prints the newest stored slip; False when there is
    // none or on any error.
    bool ImprimeBoletoGerado(qint64 SequencialTitulo, bool Visualizar);
    // Merges the files in list order into "Merge.pdf" of the private folder
    // and opens it (Imprimir 0, or a user whose MODO_EMISSAO_DOCUMENTO_EDOC is
    // "V") or prints it; False on any error, without a message.
    bool ImprimeBoletosGerados(const QStringList &Boletos);
    // The digits of Texto as a number of at least 14 digits;
    // "000000000000000" when it holds none.
    static QString FormataDocumentoAvalista(const QString &Texto);

private:
    std::shared_ptr<report::TReport> ppRpDuplicata;
    QStringList boletos_;
    QStringList arquivosDaExecucao_;   // what ApagaArquivosDaExecucao removes
    // The title list's statement, prepared once for the runs of this object
    // (the receivables list's batch runs it title by title), with its text.
    std::unique_ptr<data::TQuery> listaTitulos_;
    QString textoListaTitulos_;
    // Prints the title of an account of the outside slip component through it
    // (numbered, not stored); refused before numbering when there is none.
    void ImprimirBoletoCobreBemX(const QVariantMap &Mapa);
    // Builds, stores and lists the slip of the current title-list row.
    QString GeraBoletoDoTitulo(const QVariantMap &Linha, const QString &Origem, qint64 OpcaoValor,
                               const QString &Justificativa);
    // Reports by the screen's error mode: an exception, or a dialog and a
    // silent abort.
    [[noreturn]] void Erro(const QString &Mensagem) const;
};
