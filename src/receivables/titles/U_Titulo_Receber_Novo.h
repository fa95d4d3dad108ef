// TF_Titulo_Receber_Novo: the list of receivable titles. It owns the title
// query Q_Titulo_Receber that the title record edits, with its write
// statements and the rules run when a title is created and saved; other
// screens create it without showing it to reach one title (set EMPRESA,
// CHAVE, ABERTO, LIQUIDADO, VENCIDO, open, press B_Altera or B_Novo).
#pragma once

#include "frame/forms/C_EntryGrid2.h"
#include "platform/data/Currency.h"
#include "platform/ui/Ui.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSet>

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
    UI_CLASS(TF_Titulo_Receber_Novo, TF_EntryGrid2)
public:
    explicit TF_Titulo_Receber_Novo(ui::TComponent *AOwner);

    data::TQuery *Q_Titulo_Receber, *Q_Empresa;
    data::TUpdateSQL *Upd_Titulo_Receber;
    data::TDataSource *DS_Titulo_Receber, *DS_Empresa;

    ui::TPanel *Panel1;
    ui::TDBLookupComboBox *DBLookupComboBox1;
    ui::TComboBox *ComboBox1, *ComboBox2;
    ui::TEdit *Word_Search;
    ui::TPanel *pnlPeriodo;
    ui::TDateTimePicker *edtDataInicial, *edtDataFinal;
    ui::TRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
    ui::TCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    ui::TSpeedButton *B_Pesquisa, *b_exportar, *b_Boleto;
    ui::TSpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    // "Opções de filtragem": every row loaded, for the grid's own filtering
    ui::TCheckBox *ToggleSwitchFiltros;
    ui::TDBGrid *grd_TituloReceber;
    ui::TSaveDialog *OpenDialog1;

    // the title record, created with the list
    TF_Titulo_Receber_Novo_Detalhe *F_Titulo_Receber_Novo_Detalhe = nullptr;

    // state other screens read or write
    QString sql_anterior;
    QString OrdenacaoCxGrid;
    bool vSelecao = false;
    int plano_contas_unificado = 0;
    QString CALCULO_FATURAMENTO;
    double id_adiantamento_fornecedor = 0, telaAdiantamentoFornecedor = 0;
    bool AdiantamentoFornecedorDetalhe = false;
    qint64 BoletosNovos = 0;
    QString ImprimeVisualiza;
    QDate ImpressaoBoletoDataBase;
    QString ImpressaoBoletoJustificativa;
    int ImpressaoBoletoValorDocumento = 0;
    bool consulta = false, ConsultaParametrosCobranca = false;

    // Rules of the title query.
    void Q_Titulo_ReceberBeforeOpen(data::TDataSet *DataSet);
    void Q_Titulo_ReceberAfterInsert(data::TDataSet *DataSet);
    void Q_Titulo_ReceberAfterEdit(data::TDataSet *DataSet);
    void Q_Titulo_ReceberBeforePost(data::TDataSet *DataSet);
    void Q_Titulo_ReceberAfterPost(data::TDataSet *DataSet);

    // A new manual title's issue date is held to the window of the
    // accounting parameter p$dias_emissao_titulo_avulso.
    bool habilitarDataEmissao(data::TDataSet *dataSet);
    int DiasEmissaoAvulso();
    // The one-title report of title `Chave` with its amounts at `Data`:
    // previewed (GeraArquivo 0), or stored as the title's approval report (1).
    void GeraRelatorio(double Chave, const QDate &Data, int GeraArquivo);
    // One problem of a title's slip, on the shared connection.
    void InsereInconsistencia(const QString &msg, double sequencial_titulo_receber);
    // The slip problems of the titles, gone in one statement.
    void ApagaInconsistencias(const QList<qint64> &titulos);
    // The user sees only the titles he created.
    bool RestringeTitulosUsuario();

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
    void B_PesquisaClick(ui::TObject *Sender);
    void ComboBox1Change(ui::TObject *Sender);
    void Word_SearchExit(ui::TObject *Sender);
    void CheckBoxClick(ui::TObject *Sender);
    void DBLookupComboBox1CloseUp(ui::TObject *Sender);
    void b_exportarClick(ui::TObject *Sender);
    void grd_TituloReceberTitleClick(ui::TColumn *Column);
    void grd_TituloReceberDrawColumnCell(ui::TObject *Sender, ui::TGridDrawCell &Cell);
    void FormKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void B_PrintClick(ui::TObject *Sender) override;
    // Slips of the ticked titles: new ones through the record's new-slip
    // action, those that have slips printed again; each title's problem is
    // recorded as its inconsistency and the run goes on.
    void b_BoletoClick(ui::TObject *Sender);
    void grd_TituloReceberCellClick(ui::TColumn *Column);
    void ToggleSwitchFiltrosClick(ui::TObject *Sender);

    // The "Gerar" ticks (kept with the list, not in the title rows, so that
    // a tick never reaches the title's write statements); cleared by each
    // opening of the query.
    bool Marcado(qint64 chave) const { return marcados_.contains(chave); }
    void Marca(qint64 chave, bool marcado);
    // The ticked keys in the list's order.
    QList<qint64> TitulosMarcados();
    // "Selecionar Todos", "Desmarcar Todos", "Inverter Seleção": 1, 0, -1.
    void MarcaTodos(int modo);
    // The inconsistencies of a title's slips, in a dialog.
    void MostraInconsistencias(qint64 chave);

    // Writes the rows of the query to `arquivo` as the export does; false
    // (and a message) when there is nothing to write or no name.
    bool ExportaCsv(const QString &arquivo);

private:
    // A refund of a supplier advance may not charge back more than the advance.
    void ValidaAdiantamento(data::TDataSet &d);
    // The client, issuer and agent of the title must be active entities.
    void ValidaEntidades(data::TDataSet &d);
    QList<QPair<QString, bool>> colunasOrdenadas_;
    QSet<qint64> marcados_;
};

extern TF_Titulo_Receber_Novo *F_Titulo_Receber_Novo;

// The list's query text as designed: every region off, "==" on each field line.
QStringList TextoConsultaTituloReceber();
// The columns the list's query shows (those a sort may name).
QStringList ColunasConsultaTituloReceber();
// The company filter of the receivable screens: the companies the user may
// use, as "(NN) name", and 0 "<Todas>".
QStringList ConsultaEmpresasPermitidas();
