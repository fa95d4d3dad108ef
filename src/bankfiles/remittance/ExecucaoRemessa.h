// The remittance run every bank generator shares: item checks into the
// rejection log, the rejection report, file naming under a lock, writing to
// a temporary file renamed when whole, validation, counter advance and the
// batch marked sent. A bank plugs in its checks and its records:
//
//   class GeradorItau : public GeradorRemessa {
//       void VerificaItem(const Campos &item) override;     // its checks, Rejeita(...)
//       void GravaArquivo(GravadorRemessa &g) override;      // its records, ItemGravado(...)
//   };
//
// The CNAB 240 banks derive from GeradorCnab240, which writes the lotes.
#pragma once

#include "bankfiles/remittance/LogRemessa.h"
#include "bankfiles/remittance/RemessaComum.h"

#include <QSet>
#include <QString>
#include <functional>

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;

namespace remessa {

// State of the shared unit, read by the validator.
extern int ErroRemessa;        // 1 once items were rejected or the file failed validation
extern double QtdeDetalhes;    // detail records written to the current file
extern QString ArquivoRemessa; // the file being written and validated
inline double &QuantidadeDetalhes = QtdeDetalhes;

// The writer a bank's records go through: one record a call, CR LF appended,
// Windows-1252. Throws data::Exception when the disk refuses a write.
class GravadorRemessa {
public:
    virtual ~GravadorRemessa() = default;
    virtual void Grava(const QString &registro) = 0;
};

class GeradorRemessa {
public:
    GeradorRemessa(TF_Enviar_Pagamento_Banco &FormEnvio, TF_Enviar_Pagamento_Banco_Senha &Dialogo);
    virtual ~GeradorRemessa();

    // The whole run. Ends normally after "gerado !" or after the validator's
    // findings; a rejection or a refusal ends with data::Abort after its message.
    void Executa();

    // What the run did (for the batch command and the tests).
    QString Caminho() const { return caminho_; }
    QString NomeArquivoPuro() const { return nomeArquivoPuro_; }
    bool Concluido() const { return concluido_; }
    const ExecucaoRemessa &Execucao() const { return execucao_; }

protected:
    TF_Enviar_Pagamento_Banco &FormEnvio;
    TF_Enviar_Pagamento_Banco_Senha &Dialogo;

    // ---- what a bank gives the run
    // Before the item query (Banco Real empties the batch's earlier log rows).
    virtual void Prepara() {}
    // The bank's checks of the current item row (common ones are below).
    virtual void VerificaItem(const Campos &item) = 0;
    // All the file's records through the writer; the items written are
    // reported with ItemGravado.
    virtual void GravaArquivo(GravadorRemessa &gravador) = 0;
    // The batch total expected by the validator.
    virtual double TotalAPagar() const;
    virtual QString Extensao() const { return QStringLiteral(".REM"); }
    // The closing words after the path ("Arquivo <path> gerado !").
    virtual QString FimMensagemGerado() const { return QStringLiteral(" gerado !"); }
    // Whether a name chosen in the file dialog that exists too is asked again.
    virtual bool PerguntaNovamenteArquivoExistente() const { return true; }

    // ---- helpers for the banks
    // One rejection row with the row's title key and supplier code.
    void Rejeita(const Campos &item, const QString &mensagem);
    // Checks every bank has: settled title, CNPJ/CPF (when switched on), modality.
    void VerificaTituloLiquidado(const Campos &item);
    void VerificaCnpjCpf(const Campos &item);
    void VerificaModalidadePreenchida(const Campos &item, const QString &mensagem);
    // The three of them, the modality with "Modalidade de pagamento inválida ou não preenchida!".
    void VerificaComuns(const Campos &item);
    bool ValidaCnpjCpf() const { return validaCnpjCpf_; }
    // A payee's CNPJ with letters cannot go into a numeric field.
    void VerificaDocumentoNumerico(const Campos &item);
    // An item whose bar code or typeable line fails its own check digits
    // (the rule of its kind, ConfereCodigoBarras.h): one rejection row
    // naming the bar code.
    void RejeitaCodigoBarras(const Campos &item);
    // A bar code written as read from the slip.
    void CodigoBarrasLido(const Campos &item, const QString &codigo);
    // A column longer than its field would be written cut or lengthen the record.
    void VerificaTamanho(const Campos &item, const QString &coluna, int tamanho);
    // Reopens Q_Arquivo on its base text plus the extra lines.
    void AbreItens(const QStringList &linhasExtras = {}, const QVariantMap &parametros = {});
    // Q_Arquivo on the first of the batch's items as the checks read them:
    // the file is written from the rows that were checked, read again only
    // when the query was reopened on another text since.
    void PrimeiroItem();
    void ItemGravado(const Campos &item);

    QDate DataPagamento() const;
    ExecucaoRemessa execucao_;

private:
    void NomeiaArquivo();
    void Grava();
    QString CaminhoTemporario() const;
    void VerificaTemporarioAnterior();
    void ColocaNoLugar(bool enviado);
    bool VerificaCompleto();
    void Conclui();
    void Desiste();

    QString caminho_, caminhoInformado_, nomeArquivoPuro_, temporario_;
    QSet<QString> itensPagamento_, itensGravados_;
    bool validaCnpjCpf_ = false;
    bool itensVerificados_ = false; // Q_Arquivo still holds the rows the checks read
    bool transacaoPropria_ = false;
    bool concluido_ = false;
    double valorTotalPrimeiroItem_ = 0;
};

// Catches everything at the export boundary: an abort ends silently, any
// other error is shown (error, OK); nothing crosses into the host.
void ExecutaNaExportacao(const std::function<void()> &corpo);

// A bank's generator run on the host's screen and dialog.
template <class Gerador>
void ExecutaGerador(TF_Enviar_Pagamento_Banco *FormEnvio, TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    if (!FormEnvio || !Dialogo) throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
    Gerador gerador(*FormEnvio, *Dialogo);
    gerador.Executa();
}

// The export's body: the host's variable checked, then the bank's routine.
template <class Gera>
void ExportaGeracao(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco, TF_Enviar_Pagamento_Banco_Senha *Dialogo,
                    Gera gera) {
    ExecutaNaExportacao([&] {
        if (!F_Enviar_Pagamento_Banco)
            throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
        gera(*F_Enviar_Pagamento_Banco, Dialogo);
    });
}

} // namespace remessa
