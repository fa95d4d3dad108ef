// The host's payment-sending screen "Enviar Pagamento Eletrônico para o Banco".
// Host and library share this declaration: the host creates the screen, lists
// the batches and positions Q_Pagamento on the one to send; the remittance
// generators of the library read and reopen its queries.
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"

#include <QList>
#include <QString>
#include <functional>

namespace ui {
class TDBGrid;
class TBitBtn;
} // namespace ui

class TF_Enviar_Pagamento_Banco : public TF_Single_Form {
    UI_CLASS(TF_Enviar_Pagamento_Banco, TF_Single_Form)
public:
    explicit TF_Enviar_Pagamento_Banco(ui::TComponent *AOwner);
    ~TF_Enviar_Pagamento_Banco() override;

    // Batches of kind 'E' from VORNA_FIN.V_PAGAMENTO_ELETRONICO (parameter
    // SITUACAO; current row = the batch to send).
    data::TQuery Q_Pagamento;
    // The paying account's electronic-payment settings joined with company,
    // bank, branch and account (parameter SEQUENCIAL_CONTA_CORRENTE).
    data::TQuery Q_Parametro;
    // The batch's items (parameters SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO);
    // its text is SQLArquivo, to which a generator appends its own WHERE.
    data::TQuery Q_Arquivo;
    // "remessa": one more than the highest two-digit suffix of NOME_ARQUIVO
    // among the batches of the payment date `data`; 0 when there is none.
    data::TQuery Q_Remessa;
    // The lotes of a CNAB 240 file: distinct purpose/modality pairs of the
    // batch's items (parameter SEQUENCIAL_PAGAMENTO).
    data::TQuery Q_Lote;
    // Base text of Q_Arquivo's statement.
    QString SQLArquivo;

    // The list of batches and the button that sends the current one.
    data::TDataSource DS_Pagamento;
    ui::TDBGrid *Grid_Pagamento = nullptr;
    ui::TBitBtn *B_Enviar = nullptr;
    // Set by the host: calls the paying bank's export for the current batch.
    std::function<void(TF_Enviar_Pagamento_Banco *Sender)> AoEnviar;
    void B_EnviarClick(ui::TObject *Sender);
    void FormShow(ui::TObject *Sender) override;

    // Host side: lists the batches in the situation ('A' ready to send, 'E'
    // sent); the list of those ready to send also keeps the ones sent from
    // this screen since it opened, so a batch just sent stays with its file.
    void AbrePagamentos(const QString &situacao = QStringLiteral("A"));
    QList<qint64> EnviadosNaTela;
    bool LocalizaPagamento(double sequencialPagamento);
    // Opens Q_Parametro on the current batch's paying account.
    void AbreParametro();

    static QString SQLPagamento();
    static QString SQLParametro();
    static QString SQLArquivoBase();
    static QString SQLRemessa();
    static QString SQLLote();
};

extern TF_Enviar_Pagamento_Banco *F_Enviar_Pagamento_Banco;
