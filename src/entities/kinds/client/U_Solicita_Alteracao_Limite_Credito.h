// TF_Solicita_Alteracao_Limite_Credito: the credit-limit requests of a
// period, of one client or of every client, with the origin and the
// decision of each; TF_Solicita_Alteracao_Limite_Credito_Detalhe raises or
// changes one request beside the client's credit position. Only a user who
// may raise requests, with the credit analysis switched on, works here; a
// request no longer pending is neither changed nor deleted.
#pragma once

#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_EntryGrid5.h"

class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
    UI_CLASS(TF_Solicita_Alteracao_Limite_Credito, TF_EntryGrid5)
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(ui::TComponent *AOwner);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    std::unique_ptr<data::TQuery> Q_ValidaUsuario;
    ui::TDateTimePicker *edtDataInicio = nullptr, *edtDataFinal = nullptr;
    ui::TEdit *edtCodigoCliente = nullptr;
    ui::TSpeedButton *sbCliente = nullptr;
    ui::TLabel *lblNomeCliente = nullptr;
    TF_Solicita_Alteracao_Limite_Credito_Detalhe *Detalhe = nullptr;

    // Reopens the requests with the filter.
    void AbreSolicitacoes();
    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
    void B_LocalizaClick(ui::TObject *Sender) override;
    void edtCodigoClienteExit(ui::TObject *Sender);
    void sbClienteClick(ui::TObject *Sender);
};

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
    UI_CLASS(TF_Solicita_Alteracao_Limite_Credito_Detalhe, TF_DetailGrid5)
public:
    TF_Solicita_Alteracao_Limite_Credito_Detalhe(ui::TComponent *AOwner,
                                                 TF_Solicita_Alteracao_Limite_Credito *lista);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    std::unique_ptr<data::TQuery> Q_Situacao_Cliente;
    std::unique_ptr<data::TDataSource> dsSituacao;
    ui::TDBEdit *dbeCodigoCliente = nullptr, *dbeCGC = nullptr, *dbeRazaoSocial = nullptr,
                *dbeNomeFantasia = nullptr, *dbeValorSolicitado = nullptr, *dbeMotivo = nullptr;
    ui::TSpeedButton *sbCliente = nullptr;
    ui::TLabel *lblCGC = nullptr, *lblRazaoSocial = nullptr;
    ui::TGroupBox *gbSituacaoCliente = nullptr, *gbSolicitacao = nullptr;
    ui::TDBText *lblSituacao = nullptr, *lblSolicitadoPor = nullptr, *lblDataSituacao = nullptr,
                *lblAprovadoPor = nullptr, *lblOrigem = nullptr;
    // the position's values by column name, client and head-office column
    std::vector<std::pair<QString, ui::TDBText *>> Valores;
    std::vector<ui::TDBText *> ValoresRede;

    // Starts a new request of `AOrigem` for the client and shows it; the
    // client cannot be changed.
    void DadosCliente(const QString &AOrigem, double ACodigoCliente);
    void FormShow(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void dbeCodigoClienteExit(ui::TObject *Sender);
    void sbClienteClick(ui::TObject *Sender);
    // The row's save, in the open transaction and committed; a refusal is
    // undone alone.
    void Grava();
    // Deletes a pending request after the question.
    void Exclui(data::TQuery *Query);

    void B_GravaClick(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;

protected:
    void GravaVirtual() override { Grava(); }

private:
    TF_Solicita_Alteracao_Limite_Credito *lista_;
    void RotulaDocumento(const QString &tipoPessoa);
    void AbrePosicao();
};

extern TF_Solicita_Alteracao_Limite_Credito *F_Solicita_Alteracao_Limite_Credito;
extern TF_Solicita_Alteracao_Limite_Credito_Detalhe *F_Solicita_Alteracao_Limite_Credito_Detalhe;
