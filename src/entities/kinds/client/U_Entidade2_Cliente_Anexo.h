// TF_Entidade2_Cliente_Anexo: the files attached to a client, each with a
// comment; TF_Entidade2_Cliente_Anexo_Detalhe adds or comments one and takes
// its file. The files are stored whole in the database and opened from a
// copy in the user's private temporary folder.
#pragma once

#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_EntryGrid5.h"

class TF_Entidade2_Cliente_Anexo : public TF_EntryGrid5 {
    UI_CLASS(TF_Entidade2_Cliente_Anexo, TF_EntryGrid5)
public:
    TF_Entidade2_Cliente_Anexo(ui::TComponent *AOwner, const QVariant &codigoCliente);

    ui::TSpeedButton *B_Abrir = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override { Detalhe(0); }
    void B_AlteraClick(ui::TObject *Sender) override { Detalhe(1); }
    void B_ExcluiClick(ui::TObject *Sender) override { Detalhe(2); }
    void B_AbrirClick(ui::TObject *Sender);
    // New (0), change (1) or delete (2) through the detail screen.
    void Detalhe(int acao);
    QVariant CodigoCliente;
};

class TF_Entidade2_Cliente_Anexo_Detalhe : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_Cliente_Anexo_Detalhe, TF_DetailGrid5)
public:
    TF_Entidade2_Cliente_Anexo_Detalhe(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeNomeAnexo = nullptr;
    ui::TDBMemo *dbmObservacao = nullptr;
    ui::TButton *btnAnexarArquivo = nullptr;
    ui::TOpenDialog *OpenDialog1 = nullptr;

    // The row's save: in the open transaction, committed; a refusal is
    // undone alone.
    void Grava();
    void B_GravaClick(ui::TObject *Sender) override;
    // Deletes the row after the question, as the dialog's save writes it.
    void Exclui(data::TQuery *Query);
    void btnAnexarArquivoClick(ui::TObject *Sender);

protected:
    void GravaVirtual() override { Grava(); }
};

namespace cliente {
// The file the user chooses in `dialogo` to attach: its bytes and its name
// without folder, cleaned; false when none was chosen. Raises when the file
// cannot be read.
bool LeArquivoEscolhido(ui::TOpenDialog *dialogo, QByteArray &conteudo, QString &nome);
} // namespace cliente

extern TF_Entidade2_Cliente_Anexo *F_Entidade2_Cliente_Anexo;
extern TF_Entidade2_Cliente_Anexo_Detalhe *F_Entidade2_Cliente_Anexo_Detalhe;
