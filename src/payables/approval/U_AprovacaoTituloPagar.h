// TF_AprovacaoTituloPagar: the financial approval desk. One list of the
// payable titles, bank movements, collection instructions and occurrences
// that wait for (or went through) the user's endorsement or approval, with
// the actions endorse, approve, reject and redirect.
#pragma once

#include "frame/forms/C_Form.h"
#include "payables/approval/AprovacaoLista.h"
#include "payables/approval/AprovacaoRegras.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "platform/data/Data.h"

#include <memory>

class TF_AprovacaoTituloPagar : public TF_Single_Form {
    UI_CLASS(TF_AprovacaoTituloPagar, TF_Single_Form)
public:
    explicit TF_AprovacaoTituloPagar(ui::TComponent *AOwner);
    ~TF_AprovacaoTituloPagar() override;

    // filters
    ui::TPanel *Panel1 = nullptr;
    ui::TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    ui::TRadioButton *AdrockRadioButton1 = nullptr, *AdrockRadioButton2 = nullptr,
                     *AdrockRadioButton3 = nullptr, *AdrockRadioButton4 = nullptr;
    ui::TcxDateEdit *AdrockDateTimeEdit1 = nullptr, *AdrockDateTimeEdit2 = nullptr;
    ui::TLabel *Label4 = nullptr, *lblFornecedor = nullptr, *Label3 = nullptr;
    ui::TEdit *ndtFornecedor = nullptr;
    ui::TSpeedButton *B_Fornecedor = nullptr, *SpeedButton1 = nullptr;
    // actions and toolbar
    ui::TSpeedButton *b_vistar = nullptr, *b_Aprovar = nullptr, *SpeedButton3 = nullptr,
                     *b_redirecionar = nullptr;
    ui::TSpeedButton *b_OrdemCompra = nullptr, *b_Nota = nullptr, *btnDetalhes = nullptr,
                     *SpeedButton2 = nullptr, *SpeedButton4 = nullptr, *b_seleciona = nullptr;
    // list and lower panels
    ui::TcxGrid *cxGrid1 = nullptr;
    ui::TcxGridDBTableView *cxGridDBTableView1 = nullptr;
    ui::TDBMemo *DBMemo1 = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    ui::TDBText *DBText3 = nullptr;
    ui::TTimer *Timer1 = nullptr;
    // popup items after the base's "&Sair"
    ui::TMenuItem *Vistar1 = nullptr, *Aprovar1 = nullptr, *NaoAprovar1 = nullptr, *Redirecionar1 = nullptr,
                  *OrdemCompra1 = nullptr, *NotaFiscal1 = nullptr, *TituloPagar1 = nullptr,
                  *TituloReceber1 = nullptr, *Detalhes1 = nullptr, *SelecionaTodos1 = nullptr,
                  *MovimentoBancario1 = nullptr, *Ocorrencias1 = nullptr, *HistoricoCancelamento1 = nullptr;

    data::TQuery *Q_Titulo = nullptr, *Q_Permissao = nullptr, *Q_Parametros = nullptr, *Q_Aprovar = nullptr,
                 *Q_Empresa = nullptr, *Q_Custo_Titulo_Pagar = nullptr;
    data::TDataSource *Ds_Titulo = nullptr, *Ds_Empresa = nullptr, *Ds_Custo = nullptr;

    bool vAbrindoQuery = false;

    void FormShow(ui::TObject *Sender) override;
    void SpeedButton1Click(ui::TObject *Sender); // refresh
    void TestaAdrockRadio();
    void cxGridDBTableView1FocusedRecordChanged(ui::TObject *Sender);
    void b_vistarClick(ui::TObject *Sender);
    void b_AprovarClick(ui::TObject *Sender);
    void SpeedButton3Click(ui::TObject *Sender);
    void b_redirecionarClick(ui::TObject *Sender);
    void b_selecionaClick(ui::TObject *Sender);
    void B_FornecedorClick(ui::TObject *Sender);
    void ndtFornecedorExit(ui::TObject *Sender);
    void AdrockDateTimeEdit2Exit(ui::TObject *Sender);
    void AdrockDateTimeEdit1Exit(ui::TObject *Sender);
    // Details of the focused row (read-only).
    void btnDetalhesClick(ui::TObject *Sender);
    void b_NotaClick(ui::TObject *Sender);
    void SpeedButton2Click(ui::TObject *Sender);
    void SpeedButton4Click(ui::TObject *Sender);
    void ChamaTelaTituloReceber();
    // The payable title (of an occurrence: its occurrences) in the title screens.
    void DetalheTitulo(qint64 Chave, bool Ocorrencia);
    void DetalheInstrucao();
    void b_OrdemCompraClick(ui::TObject *Sender);

    // One approval call each (the key as the package takes it).
    void AprovarTitulo(double Chave);
    void AprovarMovimento(double Chave);
    void AprovarInstrucao(double Chave);
    void AprovarOcorrencia(double Chave);

    aprovacao::Situacao SituacaoEscolhida() const;
    const aprovacao::Perfil &Perfil() const { return perfil_; }
    // The steps of the last action (for the caller's report).
    const std::vector<aprovacao::Passo> &UltimosPassos() const { return passos_; }

private:
    void Acao(aprovacao::Acao acao);
    void Habilita();
    // Runs a detail screen with the refresh timer stopped; it runs again
    // afterwards, also when the screen failed.
    void ComTimerParado(const std::function<void()> &f);
    double Valor(const char *campo) const;
    aprovacao::Componentes componentes_;
    aprovacao::Perfil perfil_;
    QString usuario_;
    std::vector<aprovacao::Passo> passos_;
};

extern TF_AprovacaoTituloPagar *F_AprovacaoTituloPagar;

extern "C" void ex_aprovacaotitulopagar(void *Ignorado, bool Modal);
