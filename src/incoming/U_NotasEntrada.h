// TF_NotasEntrada: the incoming-invoice list. It owns the header query
// Q_Nota_Entrada that the invoice editor and every incoming detail form edit,
// its write-back statement, and the hooks run when the header is posted (the
// save checks) and saved (VORNA_MAT.ATUALIZA_NOTA_ENTRADA, inside the save's
// transaction). The payables approval desk creates it without showing it to
// open one invoice read-only (company, book date as both ends of the period,
// key), through the opener registered with the desk.
#pragma once

#include "frame/forms/C_EntryGrid2.h"
#include "platform/ui/Ui.h"

class TF_NotasEntradaDetalhe;

class TF_NotasEntrada : public TF_EntryGrid2 {
    UI_CLASS(TF_NotasEntrada, TF_EntryGrid2)
public:
    explicit TF_NotasEntrada(ui::TComponent *AOwner);
    ~TF_NotasEntrada() override;

    data::TQuery *Q_Nota_Entrada, *Q_Empresa, *Q_ConfigVorna, *Q_Categoria, *Q_NotaEntradaParametro;
    data::TUpdateSQL *Upd_Nota_Entrada;
    data::TDataSource *DS_Nota_Entrada, *DS_Empresa;

    ui::TPanel *Panel1;
    ui::TDBLookupComboBox *Combo_Empresa;
    ui::TDateTimePicker *AdrockDateTimeEdit1, *AdrockDateTimeEdit2;
    ui::TCheckBox *CkbFechadas, *CkbCanceladas, *CkbDenegadas;
    ui::TSpeedButton *b_executa;
    ui::TDBGrid *DBGrid1;
    // toolbar commands of the screen and their popup entries
    ui::TSpeedButton *b_eDoc, *b_CartaCorrecao, *b_Historico, *b_Eventos;
    ui::TMenuItem *eDoc1, *CartaCorrecao1, *Historico1, *ExecutaConsulta1;

    // created with the list, released with it
    TF_NotasEntradaDetalhe *F_NotasEntradaDetalhe = nullptr;
    // set by the approval desk: the editor opens read-only
    bool v_AprovacaoTituloPagar = false;

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_PrintClick(ui::TObject *Sender) override;
    void b_eDocClick(ui::TObject *Sender);
    void b_CartaCorrecaoClick(ui::TObject *Sender);
    void b_HistoricoClick(ui::TObject *Sender);
    void b_EventosClick(ui::TObject *Sender);
    void DBGrid1DrawColumnCell(ui::TObject *Sender, ui::TGridDrawCell &Cell);

    void Q_Nota_EntradaBeforeOpen(data::TDataSet *DataSet);
    void Q_Nota_EntradaAfterOpen(data::TDataSet *DataSet);
    void Q_Nota_EntradaAfterScroll(data::TDataSet *DataSet);
    // The save checks of the header (U_NotasEntradaGravacao.cpp).
    void Q_Nota_EntradaBeforePost(data::TDataSet *DataSet);
    // The header's stored procedure, run inside the save's transaction after
    // the header was written.
    void AtualizaNotaEntrada();

private:
    // Sets a derived column (HISTORICO, CCE) of the current row in the cache.
    void AtualizaDerivada(const QString &campo, const QVariant &valor);
    // A derived column is being refreshed: no checks, no procedure.
    bool atualizandoDerivada_ = false;
};

extern TF_NotasEntrada *F_NotasEntrada;

namespace notasentrada {

// The list's statement and the write-back of a changed header.
QStringList TextoConsulta();
QStringList TextoAtualizacao();

// A colour name as the database procedures give it ("clRed", "clWindowText",
// or "$00BBGGRR"); an unknown name gives `padrao`.
ui::TColor CorPeloNome(const QString &nome, ui::TColor padrao);
// The font colour of a list row: a closed or written-off invoice takes the
// "closed" colour, a cancelled and a denied one theirs, any other `grade`.
ui::TColor CorDaSituacao(const QString &situacao, bool divergenciaBaixada, ui::TColor fechadas, ui::TColor canceladas,
                         ui::TColor denegadas, ui::TColor grade);

// The approval desk's view of one invoice: the list on the invoice, the
// editor read-only, nothing written. False when the invoice does not exist.
bool ConsultaDaAprovacao(ui::TComponent *Owner, qint64 chave);
// The same sequence for a change (viewing = false) or a view, by company,
// book date and key; the host's menu runs it.
void AbreNotaEntrada(ui::TComponent *Owner, qint64 empresa, const QDate &dataLivro, qint64 chave, bool consulta);

} // namespace notasentrada
