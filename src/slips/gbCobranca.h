// The bank-slip engine: one slip (TgbTitulo) with its beneficiary, payer,
// guarantor and account, the routines the bank rules share, the bar code and
// typeable line of a slip (TgbCobCodBar), and the registry of the bank rule
// classes ("TgbBanco" + the three-digit bank code).
//
// The engine knows no bank: the name, the slip-number check digit, the free
// field of the bar code and the printed forms of a slip come from the class
// registered for the account's bank. Failures are exceptions (data::Exception,
// EConvertError for a character that had to be a digit) whose message names the
// bank; the engine catches nothing.
#pragma once

#include "frame/U_Rotinas_Formatacao.h"
#include "platform/data/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The enumerations are stored and compared by their ordinal: keep the order.
enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TEspecieDocumento {
    edAluguel, edApoliceSeguro, edCheque, edContrato, edContribuicaoConfederativa, edCosseguros,
    edDividaAtivaEstado, edDividaAtivaMunicipio, edDividaAtivaUniao, edDuplicataMercantil,
    edDuplicataMercantialIndicacao, edDuplicataRural, edDuplicataServico, edDuplicataServicoIndicacao,
    edFatura, edLetraCambio, edMensalidadeEscolar, edNotaCreditoComercial, edNotaCreditoExportacao,
    edNotaCreditoIndustrial, edNotaCreditoRural, edNotaDebito, edNotaPromissoria, edNotaPromissoriaRural,
    edNotaSeguro, edOutros, edParcelaConsorcio, edRecibo, edTriplicataMercantil, edTriplicataServico,
    edWarrant
};
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };
// The remittance commands first, then the return events.
enum TTipoOcorrencia {
    toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto,
    toRemessaAlterarVencimento, toRemessaProtestar, toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros, toRemessaAlterarNomeEnderecoSacado, toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoComandoRecusado, toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio, toRetornoLiquidadoParcialmente, toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro, toRetornoLiquidadoPorConta, toRetornoBaixaSolicitada, toRetornoBaixado,
    toRetornoBaixadoPorDevolucao, toRetornoBaixadoFrancoPagamento, toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar, toRetornoBaixaOuLiquidacaoEstornada, toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados, toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosBaixa, toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio, toRetornoRetiradoDeCartorio, toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados, toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca, toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto, toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital, toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas, toRetornoAcertoDepositaria, toRetornoOutrasOcorrencias
};

// ---------------------------------------------------------------- shared routines

// Upper-cased and trimmed; accented capitals folded, characters other than a
// blank, a digit, an ASCII letter or a kept sign become blanks; fitted to
// Largura: left-aligned keeps the first characters and fills on the right,
// otherwise fills on the left and keeps the last ones. A fill character that
// is not an ASCII letter or digit fills with blanks.
QString gbAjustarCampo(const QString &Texto, int Largura, bool AlinharEsquerda, QChar Preenchimento);
// Check digits; a character that is not a digit raises EConvertError.
QString gbModulo10(const QString &Digitos);
QString gbModulo11(const QString &Digitos, int PesoMaximo, bool SomenteResto);
QString gbModulo11Pesos2a9(const QString &Digitos);
// As gbModulo11, with remainder 0 giving "1" and remainder 1 giving "0".
QString gbModulo11Safra(const QString &Digitos, int PesoMaximo, bool SomenteResto);
// Digits weighted by "019731973197319731973" from the left, the sum mod 10.
QString gbModuloRural(const QString &Digitos);
// From the first hyphen or digit 1-9 on; empty when there is none.
QString gbCortarZerosEsquerda(const QString &Texto);
// The four-digit due-date factor of the bar code.
QString gbFatorVencimento(const QDate &Data);
// The text through an edit mask ("!000\.000\.000\-00;0; ", "00000-000;0; "):
// characters placed into the mask's positions, literals inserted.
QString gbFormatarMascara(const QString &Mascara, const QString &Texto);

// ---------------------------------------------------------------- slip model

class TgbTitulo;

struct TgbEndereco {
    QString Rua, Numero, Complemento, Bairro, Cidade, EMail;
    QString Estado; // the state's two letters
    QString CEP;    // eight digits
    void Assign(const TgbEndereco &Origem) { *this = Origem; }
};

// The bank of an account: the three-digit code, its check digit and the name
// its rule class gives.
class TgbBanco {
public:
    const QString &Codigo() const { return Codigo_; }
    // Fitted to three digits (the last three kept); "000" or empty clears it.
    void SetCodigo(const QString &Valor);
    QString Digito() const;
    QString Nome() const;

private:
    QString Codigo_;
};

struct TgbContaBancaria {
    TgbBanco Banco;
    QString CodigoAgencia, DigitoAgencia, PostoAgencia;
    QString NumeroConta, DigitoConta;
    QString BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente, DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato;
    QString BoletoResponsabilidade; // "S": the guarantor is named as responsible
    qint64 ImprimirDigitoBoleto = 0; // 1: the slip number is shown with "-" and its digit
    qint64 NossoNumeroRegraPadrao = 0;
    // The bank, branch, account and contract; not the correspondent, CIP and
    // printing switches.
    void Assign(const TgbContaBancaria &Origem);
};

struct TgbPessoa {
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC, Nome, EnderecoCedente, RazaoSocial;
    TgbEndereco Endereco;
    TgbContaBancaria ContaBancaria;
    void Assign(const TgbPessoa &Origem);
};

struct TgbCedente : TgbPessoa {
    QString CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco;
    QString CodigoCedente, DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador; // "1": the typeable line also on the payer's receipt
    bool Cedente7posicoes = false;
    // The person and the agreement and beneficiary codes; not the company's
    // identification or its code at the bank.
    void Assign(const TgbCedente &Origem);
};

// A slip's 44-digit bar code.
class TgbCobCodBar {
public:
    explicit TgbCobCodBar(const QString &Codigo) : Codigo_(Codigo) {}
    const QString &Codigo() const { return Codigo_; }
    // Five groups: 5.5, 5.6, 5.6 digits with their modulo 10 digits, the
    // general check digit, the factor and the amount. A non-digit in a checked
    // field raises EConvertError.
    QString LinhaDigitavel() const;
    // The interleaved 2 of 5 bars, 1 pixel per narrow element, 3 per wide one,
    // 50 pixels high, no quiet zone; "Erro" written in place of bars when the
    // code holds a non-digit.
    QImage Imagem() const;

private:
    QString Codigo_;
};

// The interleaved 2 of 5 pattern of a digit text: "0" narrow, "1" wide,
// start "0000", the interleaved pairs, stop "100"; "Erro" for a non-digit.
QString gbPadraoIntercalado2de5(const QString &Digitos);

class TgbTitulo {
public:
    TgbTitulo() = default;
    TgbTitulo(const TgbTitulo &) = delete;
    TgbTitulo &operator=(const TgbTitulo &) = delete;
    virtual ~TgbTitulo() = default;

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal, MotivoRejeicaoComando;
    TgbCedente Cedente;
    TgbPessoa Sacado, SacadoAvalista;
    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    QString SeuNumero, NossoNumero, NumeroDocumento, Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    QDate DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito, DataAbatimento,
        DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
    data::Currency ValorDocumento, DescontoAbatimento, ValorCobrado, ValorDespesaCobranca, ValorAbatimento,
        ValorDesconto, ValorMoraJuros, ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    QString Parcela;
    qint64 TipoIdentificadorBoleto = 4;
    qint64 CobrancaRegistrada = 1; // 0: an unregistered slip
    QString DataJuliana;
    QString ChaveASBACE; // the free field of a Banestes slip, set by CodigoBarra
    qint64 GeraObsevacaoPadraoVariaveis = 0;

    // Every field but DataJuliana and ChaveASBACE.
    void Assign(const TgbTitulo &Origem);

    // The bank class's slip-number check digit.
    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
    // The bar code, asked of the bank class at every call. Refused with a
    // message before it is built: a missing due date or one before 07/10/1997,
    // an amount below zero or of 100.000.000,00 or more, a free field that is
    // not 25 digits. Sets ChaveASBACE for Banestes and clears it otherwise.
    std::unique_ptr<TgbCobCodBar> CodigoBarra();
    // The slip's printed boxes as the bank class writes them, from the
    // engine's preset texts.
    void FormatarBoleto(QString &AAgenciaCodigoCedente, QString &ANossoNumero, QString &ACarteira,
                        QString &AEspecieDocumento, QString &AUsoBanco) const;

    // The slip drawn on a fresh layout (the one its bank uses: TBoleto,
    // TBoleto021, TBoleto104 or TBoletoSemRegistro): the report engine's
    // preview, a print of one copy, or a PDF in the user's private temporary
    // folder named "Tit" + slip number + document number + the digits of the
    // date and time + ".pdf" (with "-2", "-3"… when that name is taken), whose
    // path it returns; Operacao "I…" also prints it, "V…" also previews it.
    // OrigemGeracao is kept for the callers: no printer is switched.
    // MensagemInstrucao receives the printed instruction lines.
    void Visualizar();
    void Imprimir();
    QString GerarPDF(const QString &Operacao, const QString &OrigemGeracao, QStringList &MensagemInstrucao);
    // Page 1 of the generic layout, 1 bit per pixel at 96 dpi, whatever the
    // bank; its compensation-slip part.
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();

    // The three numbers (Brazilian notation) added, in the shortest form.
    QString ModuloHsbc(const QString &Valor1, const QString &Valor2, const QString &Valor3) const;
};

// An owning list of slips.
class TgbTituloList {
public:
    // A copy of ATitulo (the caller keeps its own); its index.
    qint64 Add(const TgbTitulo &ATitulo);
    TgbTitulo *GetItem(qint64 Index) const;
    void SetItem(qint64 Index, std::unique_ptr<TgbTitulo> ATitulo);
    void Insert(qint64 Index, std::unique_ptr<TgbTitulo> ATitulo);
    qint64 IndexOf(const TgbTitulo *ATitulo) const;
    void Remove(const TgbTitulo *ATitulo);
    void Clear() { Itens_.clear(); }
    qint64 Count() const { return qint64(Itens_.size()); }
    // First index from AStartAt whose item is of class T (exactly, or derived
    // when not AExact); -1 when none.
    template <class T>
    qint64 FindInstanceOf(bool AExact, qint64 AStartAt = 0) const {
        for (qint64 i = AStartAt; i >= 0 && i < Count(); ++i) {
            const TgbTitulo *t = Itens_[size_t(i)].get();
            if (AExact ? typeid(*t) == typeid(T) : dynamic_cast<const T *>(t) != nullptr) return i;
        }
        return -1;
    }

private:
    std::vector<std::unique_ptr<TgbTitulo>> Itens_;
};

// ---------------------------------------------------------------- collection files

// One collection file exchanged with a bank: the remittance that asks the bank
// to register, change or write off slips, or the return in which the bank
// reports what happened to each. The record layouts belong to the bank classes.
class TgbCobranca {
public:
    QString NomeArquivo; // the full path of the file written or read
    qint64 NumeroArquivo = 0;
    QDateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TgbTituloList &Titulos() { return Titulos_; }
    const TgbTituloList &Titulos() const { return Titulos_; }

    // The remittance of Titulos through the class of the first slip's bank,
    // written to NomeArquivo (Windows-1252, CR LF after every line, replacing
    // a file of that name only once it is whole). False, and nothing written,
    // when the bank writes no file. Refused: an empty batch, a bank without
    // collection files; a movement other than a remittance becomes tmRemessa.
    bool GerarRemessa();
    // The return file NomeArquivo into Titulos (emptied first) through the
    // class of the bank its header names, recognising CNAB 240 or CNAB 400 by
    // the header's length. False for a file of fewer than 3 lines, or when the
    // bank read nothing; a missing file, a header of neither layout and a bank
    // without a return reader are refused.
    bool LerRetorno();
    // A plain-text report of the batch, one entry a line.
    QStringList GerarRelatorio() const;
    QStringList Relatorio() const { return GerarRelatorio(); }

private:
    TgbTituloList Titulos_;
};

// ---------------------------------------------------------------- bank classes

// The operations of one bank's rule class; an operation a bank lacks is null.
// The operations keep no state: they are functions of the slip or the batch.
// GerarRemessa fills the remittance's lines (false: no file); LerRetorno
// fills the batch from the return's lines.
struct TgbClasseBanco {
    QString (*GetNomeBanco)() = nullptr;
    QString (*CalcularDigitoNossoNumero)(const TgbTitulo &ATitulo) = nullptr;
    QString (*GetCampoLivreCodigoBarra)(const TgbTitulo &ATitulo) = nullptr;
    void (*FormatarBoleto)(const TgbTitulo &ATitulo, QString &AAgenciaCodigoCedente, QString &ANossoNumero,
                           QString &ACarteira, QString &AEspecieDocumento, QString &AUsoBanco) = nullptr;
    bool (*GerarRemessa)(TgbCobranca &ACobranca, QStringList &Remessa) = nullptr;
    bool (*LerRetorno)(TgbCobranca &ACobranca, const QStringList &Retorno) = nullptr;
};

// Registers a class under its name ("TgbBanco341"); a second registration of
// a name replaces the first.
void gbRegistrarClasseBanco(const QString &Nome, const TgbClasseBanco *Classe);
// The class registered under the name, or null.
const TgbClasseBanco *gbClasseBanco(const QString &Nome);
