// TF_Titulo_Pagar_Detalhe_Anexos: a file attached to a payable title (its
// name, description and content, kept in the database); and the list of an
// incoming invoice's attachments and those of its titles.
#pragma once

#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_Form.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    UI_CLASS(TF_Titulo_Pagar_Detalhe_Anexos, TF_DetailGrid5)
public:
    TF_Titulo_Pagar_Detalhe_Anexos(ui::TComponent *AOwner, TF_Titulo_Pagar_Detalhe *Detalhe);

    TF_Titulo_Pagar_Detalhe *Detalhe;
    ui::TDBEdit *edtArquivo, *edtDescricao;
    ui::TSpeedButton *B_Anexo;
    ui::TOpenDialog *OpenDialogAnexo;
    // The full path of the file chosen while the dialog is open.
    QString arquivoAnexado;

    // The tab's buttons.
    void Adiciona();
    void Modifica();
    void Exclui();

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AnexoClick(ui::TObject *Sender);
    void Q_TituloPagarAnexosAfterInsert(data::TDataSet *DataSet);
    void Q_TituloPagarAnexosBeforePost(data::TDataSet *DataSet);

private:
    // Attachments change with the title: the user needs its update right.
    void ExigeDireito();
    void GravaConteudo();
};

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    UI_CLASS(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada, TF_Single_Form)
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(ui::TComponent *AOwner);
    ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;
    data::TQuery *Q_NotaEntradaAnexos;
    data::TDataSource *DS_NotaEntradaAnexos;
    ui::TDBGrid *cxGridAnexos;
};

// Writes the stored file (TIPO "N": an invoice's, else a title's) into the
// user's private temporary folder under its own name part, replacing a file
// of that name, and hands it to the desktop's "open" action (a program is
// opened only when the user confirms). Returns the path written.
QString AbreArquivoAnexo(const QString &Tipo, const QVariant &IdAnexo);

// The attachments of an invoice and of its titles, shown modally; without
// any, a warning.
void MostraAnexosNotaEntrada(ui::TComponent *Owner, const QVariant &SequencialNotaEntrada);
