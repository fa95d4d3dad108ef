// The banks register: the list TF_Banco, the detail TF_Banco_Detalhe with
// the electronic-payment settings, the cheque print positions, the bar-code
// kinds, the statement texts and the financial products, and the small edit
// screen of one statement text.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Banco_Detalhe;
class TF_Banco_Detalhe_Extrato_Bancario;
class TF_TipoCodBar;

class TF_Banco : public TF_EntryGrid2 {
    UI_CLASS(TF_Banco, TF_EntryGrid2)
public:
    explicit TF_Banco(ui::TComponent *AOwner);
    ~TF_Banco() override;

    data::TQuery Q_Banco;
    data::TUpdateSQL UpdateSQL1;
    data::TDataSource DS_Banco;
    TF_Banco_Detalhe *Detalhe = nullptr;

    void FormCreate(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
    void Q_BancoAfterInsert(data::TDataSet *DataSet);
    void Q_BancoBeforePost(data::TDataSet *DataSet);
};

class TF_Banco_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Banco_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Banco_Detalhe(ui::TComponent *AOwner);

    TF_Banco *Lista = nullptr;
    data::TQuery Q_HistConcBanco, Q_ProdutoFinanceiro, Q_TipoCodBar;
    data::TUpdateSQL Upd_HistConcBanco, Upd_ProdutoFinanceiro, Upd_TipoCodBar;
    data::TDataSource DS_HistConcBanco, DS_ProdutoFinanceiro, DS_TipoCodBar;

    ui::TDBEdit *dbCodigo = nullptr, *dbNome = nullptr, *dbHomePage = nullptr;
    ui::TDBCheckBox *dbCorrespondente = nullptr;
    ui::TPageControl *PageControl1 = nullptr;
    // "Pagamento Eletrônico"
    ui::TDBEdit *dbRemessa = nullptr, *dbRetorno = nullptr, *dbIspb = nullptr, *dbVersaoLayout = nullptr,
                *dbDensidade = nullptr, *dbNumeroInicial = nullptr;
    ui::TDBComboBox *dbLeiaute = nullptr;
    // "Cheque"
    ui::TDBEdit *dbQuantidadeLinhas = nullptr, *dbLargura = nullptr, *dbQuantidadeCheques = nullptr,
                *dbDigitoImpressora = nullptr;
    ui::TSpeedButton *B_ChequeValor = nullptr, *B_ChequeExtenso1 = nullptr, *B_ChequeExtenso2 = nullptr,
                     *B_ChequeNominal = nullptr, *B_ChequeData = nullptr, *B_ChequeAno = nullptr,
                     *B_ChequeVencimento = nullptr;
    // "Tipos de Códigos de Barra"
    ui::TDBGrid *GridTipoCodBar = nullptr;
    ui::TSpeedButton *B_AdicionaTipo = nullptr, *B_ModificaTipo = nullptr, *B_ExcluiTipo = nullptr,
                     *B_CopiaTipo = nullptr;
    // "Extrato Bancário"
    ui::TDBGrid *GridExtrato = nullptr;
    ui::TSpeedButton *B_AdicionaExtrato = nullptr, *B_ModificaExtrato = nullptr, *B_ExcluiExtrato = nullptr;
    // "Produtos Financeiros"
    ui::TDBGrid *GridProduto = nullptr;
    ui::TSpeedButton *B_AdicionaProduto = nullptr, *B_ExcluiProduto = nullptr;

    TF_TipoCodBar *TipoCodBar = nullptr;
    TF_Banco_Detalhe_Extrato_Bancario *Extrato = nullptr;

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void dbCodigoExit(ui::TObject *Sender);
    // The bank saved and back in edit mode before a sub-table is worked on.
    void GravaAntesDoDetalhe();
    void AbreDetalhes();
    // Code, name and correspondent flag are locked once a slip certification exists for the bank.
    bool BancoHomologado(const QVariant &codigo) const;

    void B_AdicionaExtratoClick(ui::TObject *Sender);
    void B_ModificaExtratoClick(ui::TObject *Sender);
    void B_ExcluiExtratoClick(ui::TObject *Sender);
    void B_AdicionaProdutoClick(ui::TObject *Sender);
    void B_ExcluiProdutoClick(ui::TObject *Sender);
    void B_AdicionaTipoClick(ui::TObject *Sender);
    void B_ModificaTipoClick(ui::TObject *Sender);
    void B_ExcluiTipoClick(ui::TObject *Sender);
    void B_CopiaTipoClick(ui::TObject *Sender);
    // Opens the dialog of one cheque element (its class by the button).
    void MostraPosicaoCheque(ui::TSpeedButton *botao);
    qint64 BancoAtual() const;
};

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
    UI_CLASS(TF_Banco_Detalhe_Extrato_Bancario, TF_DetailGrid2)
public:
    TF_Banco_Detalhe_Extrato_Bancario(ui::TComponent *AOwner, TF_Banco_Detalhe *Banco);

    TF_Banco_Detalhe *Banco = nullptr;
    ui::TDBEdit *dbDescricao = nullptr, *dbHistCredito = nullptr, *dbDescHistCredito = nullptr,
                *dbHistDebito = nullptr, *dbDescHistDebito = nullptr;
    ui::TSpeedButton *sbHistCredito = nullptr, *sbHistDebito = nullptr;
    ui::TDBRadioGroup *dbFormaBusca = nullptr;
    ui::TDBCheckBox *dbAtualizaExtrato = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    // Leaving a history code: it must exist and be of the kind's side ('C' or 'D').
    void HistoricoExit(ui::TDBEdit *campo, const char *coluna, const char *descricao, const QString &tipo);
    void PesquisaHistorico(ui::TDBEdit *campo, const char *coluna, const char *descricao, const QString &tipo);
    void Q_HistConcBancoAfterInsert(data::TDataSet *DataSet);
    void Q_HistConcBancoBeforePost(data::TDataSet *DataSet);
};

// The dialog of one printed element of the cheque: its line and column in
// the bank row (and the year's width or the due date's text).
class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
    UI_CLASS(TF_Detalhe_Banco_Cheque, TF_Single_Form)
public:
    TF_Detalhe_Banco_Cheque(ui::TComponent *AOwner, data::TDataSource *ds, const QString &caption,
                            const QString &linha, const QString &coluna);
    ui::TDBEdit *Linha = nullptr, *Coluna = nullptr;
    bool FocaLinha = true;
    void FormShow(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
};

#define CHEQUE_DIALOGO(Classe)                                                                       \
    class Classe : public TF_Detalhe_Banco_Cheque {                                                  \
        UI_CLASS(Classe, TF_Detalhe_Banco_Cheque)                                                    \
    public:                                                                                          \
        Classe(ui::TComponent *AOwner, data::TDataSource *ds);                                       \
    };
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Valores)
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso)
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso2)
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Nominal)
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Data)
#undef CHEQUE_DIALOGO

class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
    UI_CLASS(TF_Detalhe_Banco_Cheque_Ano, TF_Detalhe_Banco_Cheque)
public:
    TF_Detalhe_Banco_Cheque_Ano(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBRadioGroup *Casas = nullptr;   // "4 - AAAA", "2 - AA"
};

class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
    UI_CLASS(TF_Detalhe_Banco_Cheque_Vencimento, TF_Detalhe_Banco_Cheque)
public:
    TF_Detalhe_Banco_Cheque_Vencimento(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBEdit *Descricao = nullptr;
};

extern TF_Banco *F_Banco;
extern TF_Banco_Detalhe *F_Banco_Detalhe;
extern TF_Banco_Detalhe_Extrato_Bancario *F_Banco_Detalhe_Extrato_Bancario;
