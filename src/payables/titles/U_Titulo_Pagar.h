// TF_Titulo_Pagar: the list of payable titles, and the record rules of a
// title (defaults, checks before saving, deletion rules, audit), kept in the
// events of its query Q_TituloPagar so that every screen that inserts,
// changes or deletes a title through the list gets them.
#pragma once

#include "frame/forms/C_EntryGrid2.h"
#include "platform/data/Currency.h"
#include "platform/ui/Ui.h"

class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

class TF_Titulo_Pagar : public TF_EntryGrid2 {
    UI_CLASS(TF_Titulo_Pagar, TF_EntryGrid2)
public:
    explicit TF_Titulo_Pagar(ui::TComponent *AOwner);

    // queries and data sources
    data::TQuery *Q_TituloPagar, *Q_Empresa, *Q_BloqueiaAlteracaoTitulo;
    data::TUpdateSQL *UpdateSQL1;
    data::TDataSource *DS_TituloPagar, *DSEmpresa;

    // search controls
    ui::TPanel *Panel1;
    ui::TDBLookupComboBox *Combo_Empresa;
    ui::TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    ui::TComboBox *ComboBox1, *ComboBox2;
    ui::TEdit *Word_Search;
    ui::TRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
    ui::TSpeedButton *B_Pesquisa, *B_Recibo, *b_solicitacao;
    ui::TDBGrid *DBGrid1;

    // what other screens set or read
    QString v_origem = QStringLiteral("O"); // "T" once the list was shown
    int utiliza_devolucao = 0;
    double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0;
    data::Currency v_ValorDevolucao, v_ValorContrato, v_valor_titulo;
    bool titulo = false, v_CadastroContrato = false, vCapitalGiro = false, v_atualiza_modalidade = false;
    QString sql_titulo_pagar;
    QString Log;

    TF_Titulo_Pagar_Detalhe *Detalhe() const { return detalhe_; }
    TF_Titulo_Pagar_DataPagamento *F_Titulo_Pagar_DataPagamento = nullptr;
    ui::TPrintDialog *PrintDialog1;

    // Record rules (also reached by the detail and by other screens).
    void Q_TituloPagarAfterInsert(data::TDataSet *DataSet);
    void Q_TituloPagarBeforePost(data::TDataSet *DataSet);
    void Q_TituloPagarAfterEdit(data::TDataSet *DataSet);
    void Q_TituloPagarAfterPost(data::TDataSet *DataSet);
    void Q_TituloPagarBeforeDelete(data::TDataSet *DataSet);
    void Q_TituloPagarBeforeOpen(data::TDataSet *DataSet);

    // Issue-date window of hand-typed titles.
    bool habilitarDataEmissao(data::TDataSet *DataSet);
    int DiasEmissaoAvulso();
    bool ValidaDataEmissao();
    // The user sees only the titles he created.
    bool RestringeTitulosUsuario();
    // The title's description for the audit ("Chave: ...").
    QString DescricaoLog(bool exclusao) const;
    // One audit row with the text, then the text is emptied.
    void Registra_Log_Vorna(QString &Log, const QString &Acao, const QString &Formulario);

    // handlers
    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
    void B_PrintClick(ui::TObject *Sender) override;
    void B_PesquisaClick(ui::TObject *Sender);
    void Combo_EmpresaCloseUp(ui::TObject *Sender);
    void ComboBox1Change(ui::TObject *Sender);
    void CheckBox2Click(ui::TObject *Sender);
    void CheckBox4Click(ui::TObject *Sender);
    void FormKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void DBGrid1DrawColumnCell(ui::TObject *Sender, ui::TGridDrawCell &Cell);
    void B_ReciboClick(ui::TObject *Sender);
    void b_solicitacaoClick(ui::TObject *Sender);

private:
    bool imprimindo_ = false;
    void PoeParametrosSituacao();
    // The keys of the rows selected in the grid, in list order.
    QList<qlonglong> Selecionados();
    TF_Titulo_Pagar_Detalhe *detalhe_ = nullptr;
    bool pagfor_ = false;
};

extern TF_Titulo_Pagar *F_Titulo_Pagar;

// The printed list of the titles the list shows, previewed.
void ImprimeListaTitulos(TF_Titulo_Pagar *Lista);

// A printed list of titles over the rows of `q`, previewed: the logo, the
// caption, the status ticks and the company in the header, one line a row
// with the columns given, the sums of the amount columns at the end and the
// system, date, page and user in the footer.
struct ColunaListaTitulos {
    const char *titulo, *campo;
    double x, w;
    bool valor;   // an amount: right aligned and summed
};
void RelatorioListaTitulos(ui::TComponent *Dono, data::TQuery *q, const QString &Titulo,
                           const QList<QPair<QString, bool>> &Marcas, const QString &Empresa,
                           const std::vector<ColunaListaTitulos> &Colunas);

// The list's query text as designed: every optional region switched on.
QStringList TextoConsultaTituloPagar();
