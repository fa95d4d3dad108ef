/*
 * Lists the files attached to a client and lets the user add, comment, delete and open them. The
 * list and its detail screen work on the same cached query, which Detalhe hands over for one
 * action at a time. The row and its comment are saved through that query's commands, while the
 * file's bytes and name go by a separate UPDATE on the saved row, so the row has to be written
 * before its file. Opening reads the bytes of the current row alone and passes them to
 * AbreCopiaTemporaria.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Anexo.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/supplier/GravacaoDialogo.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "platform/os/ErroSistema.h"
#include "platform/os/Shell.h"

#include <QFile>
#include <QScopeGuard>

using namespace ui;

TF_Entidade2_Cliente_Anexo *F_Entidade2_Cliente_Anexo = nullptr;
// Set by Detalhe while its detail screen exists, then null again.
TF_Entidade2_Cliente_Anexo_Detalhe *F_Entidade2_Cliente_Anexo_Detalhe = nullptr;

namespace cliente {
// Both outputs are filled only after the file has been opened, so a false or an exception leaves
// the caller's variables as they were.
bool LeArquivoEscolhido(TOpenDialog *dialogo, QByteArray &conteudo, QString &nome) {
    if (!dialogo->Execute() || dialogo->FileName.isEmpty()) return false;
    QFile f(dialogo->FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(QStringLiteral("Não foi possível ler o arquivo ") + dialogo->FileName +
                              QStringLiteral(": ") + os::TextoErroArquivo(f));
    // The whole file is held in memory, as it goes to the database as one value.
    conteudo = f.readAll();
    nome = os::NomeArquivoSeguro(dialogo->FileName);
    return true;
}
} // namespace cliente

TF_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo(TComponent *AOwner, const QVariant &codigoCliente)
    : TF_EntryGrid5(AOwner), CodigoCliente(codigoCliente) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Anexo"));
    SetCaption(QStringLiteral("Anexos"));
    SetBounds(0, 0, 760, 420);
    B_Abrir = Make<TSpeedButton>(this, QStringLiteral("B_Abrir"), Panel_ToolBar);
    B_Abrir->SetCaption(QStringLiteral("&Abrir"));
    B_Abrir->SetBounds(560, 2, 70, 36);
    B_Abrir->OnClick = [this](TObject *s) { B_AbrirClick(s); };
    MainTable->Name = QStringLiteral("Q_Anexo");
    MainTable->CachedUpdates = true;
    // the file itself is read only when it is opened
    MainTable->SQL() << QStringLiteral(
        "SELECT ID_ANEXO, CODIGO_CLIENTE, DATA, USUARIO, NOME_ANEXO, OBSERVACAO FROM "
        "VORNA_FIN.ANEXO_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY ID_ANEXO");
    // DATA, USUARIO, NOME_ANEXO and ANEXO are in neither the update nor the insert, so saving a
    // comment never touches the stored file or its name. A new row therefore starts without a
    // file. OLD_ID_ANEXO is the key as it was before the edit.
    UPD_MainTable->ModifySQL << QStringLiteral("UPDATE VORNA_FIN.ANEXO_CLIENTE SET ID_ANEXO = :ID_ANEXO, "
                                               "CODIGO_CLIENTE = :CODIGO_CLIENTE, OBSERVACAO = "
                                               ":OBSERVACAO WHERE ID_ANEXO = :OLD_ID_ANEXO");
    UPD_MainTable->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.ANEXO_CLIENTE (ID_ANEXO, CODIGO_CLIENTE, OBSERVACAO) VALUES (:ID_ANEXO, "
        ":CODIGO_CLIENTE, :OBSERVACAO)");
    UPD_MainTable->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :OLD_ID_ANEXO");
    MainTable->UpdateObject = UPD_MainTable.get();
    // The key is set on insert because btnAnexarArquivoClick later uses it to find the row that
    // receives the file.
    MainTable->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_ANEXO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_ANEXO_CLIENTE"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente);
    };
    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(0, 40, 760, 380);
    Grid->SetReadOnly(true);
    Grid->SetDataSource(DS_MainTable.get());
    entidade::Coluna(Grid, QStringLiteral("DATA"), QStringLiteral("Data"), 130);
    entidade::Coluna(Grid, QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 100);
    entidade::Coluna(Grid, QStringLiteral("NOME_ANEXO"), QStringLiteral("Anexo"), 220);
    entidade::Coluna(Grid, QStringLiteral("OBSERVACAO"), QStringLiteral("Comentário"), 280);
    Grid->OnDblClick = [this](TObject *) { Detalhe(1); };
    F_Entidade2_Cliente_Anexo = this;
}

// The client's code is bound before the base class's FormShow, so that a query opened from there
// on reads this client's rows. Closing first makes the new value count at the next open.
void TF_Entidade2_Cliente_Anexo::FormShow(TObject *Sender) {
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente);
    TF_EntryGrid5::FormShow(Sender);
}

void TF_Entidade2_Cliente_Anexo::Detalhe(int acao) {
    // Only a new attachment can start from an empty list; the other actions need a current row.
    if (acao != 0 && MainTable->IsEmpty()) return;
    auto *d = CreateForm<TF_Entidade2_Cliente_Anexo_Detalhe>(this, DS_MainTable.get());
    F_Entidade2_Cliente_Anexo_Detalhe = d;
    // Runs after each action, also when it raised or when the deletion was declined: the detail
    // screen is freed first, then B_Localiza is clicked.
    auto libera = qScopeGuard([this] {
        FreeAndNil(F_Entidade2_Cliente_Anexo_Detalhe);
        B_Localiza->Click();
    });
    if (acao == 0)
        d->NovoRegistro(MainTable.get());
    else if (acao == 1)
        d->AlteraRegistro(MainTable.get());
    else
        d->Exclui(MainTable.get());
}

// Uses a query of its own for the bytes, so the list never has to load the files of all its rows.
void TF_Entidade2_Cliente_Anexo::B_AbrirClick(TObject *) {
    if (MainTable->IsEmpty()) return;
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT NOME_ANEXO, ANEXO FROM VORNA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :ID");
    q.ParamByName(QStringLiteral("ID")).SetValue(MainTable->FieldByName(QStringLiteral("ID_ANEXO")).Value());
    q.Open();
    // The row may have been deleted elsewhere since the list was read, or hold a comment with no
    // file yet; both cases end quietly.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ANEXO")).IsNull()) return;
    // the copy goes into the user's own folder, under a name that cannot
    // leave it
    AbreCopiaTemporaria(q.FieldByName(QStringLiteral("NOME_ANEXO")).AsString(),
                        q.FieldByName(QStringLiteral("ANEXO")).AsBytes());
}

TF_Entidade2_Cliente_Anexo_Detalhe::TF_Entidade2_Cliente_Anexo_Detalhe(TComponent *AOwner,
                                                                       data::TDataSource *ds)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Anexo_Detalhe"));
    SetCaption(QStringLiteral("Detalhe Anexo"));
    SetBounds(0, 0, 520, 260);
    auto *l = Make<TLabel>(this, QStringLiteral("lblNomeAnexo"), this);
    l->SetCaption(QStringLiteral("Anexo"));
    l->SetBounds(8, 48, 200, 15);
    dbeNomeAnexo = Make<TDBEdit>(this, QStringLiteral("dbeNomeAnexo"), this);
    dbeNomeAnexo->SetDataSource(ds);
    dbeNomeAnexo->SetDataField(QStringLiteral("NOME_ANEXO"));
    dbeNomeAnexo->SetBounds(8, 64, 380, 21);
    // The name is shown but not typed: it comes from the chosen file.
    dbeNomeAnexo->SetReadOnly(true);
    dbeNomeAnexo->SetTabStop(false);
    dbeNomeAnexo->SetColor(clBtnFace);
    btnAnexarArquivo = Make<TButton>(this, QStringLiteral("btnAnexarArquivo"), this);
    btnAnexarArquivo->SetCaption(QStringLiteral("&Anexar Arquivo"));
    btnAnexarArquivo->SetBounds(396, 62, 110, 26);
    btnAnexarArquivo->OnClick = [this](TObject *s) { btnAnexarArquivoClick(s); };
    auto *g = Make<TGroupBox>(this, QStringLiteral("gbComentario"), this);
    g->SetCaption(QStringLiteral("Comentário"));
    g->SetBounds(8, 96, 500, 150);
    dbmObservacao = Make<TDBMemo>(this, QStringLiteral("dbmObservacao"), g);
    dbmObservacao->SetDataSource(ds);
    dbmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    dbmObservacao->SetMaxLength(80);
    dbmObservacao->SetBounds(8, 18, 484, 124);
    OpenDialog1 = Make<TOpenDialog>(this, QStringLiteral("OpenDialog1"));
    // Each pair is a label and its mask, giving one choice per file type.
    OpenDialog1->Filter = QStringLiteral("*.txt|*.txt|*.pdf|*.pdf|*.doc|*.doc|*.xls|*.xls");
    OpenDialog1->FileMustExist = true;
    FirstTabField = dbmObservacao;
}

// ExecutaOnExit comes before the write, so whatever it changes in the row is saved with it.
void TF_Entidade2_Cliente_Anexo_Detalhe::Grava() {
    ExecutaOnExit();
    fornecedor::GravaLinha(MainTable, QStringLiteral("grava_anexo_cliente"));
}

// Close is reached only when the save did not raise, so after a refused save the screen stays open
// with the row.
void TF_Entidade2_Cliente_Anexo_Detalhe::B_GravaClick(TObject *) {
    Grava();
    Close();
}

// Detalhe calls this instead of NovoRegistro or AlteraRegistro, so the query is set here. The
// right to delete is checked before the question, and any answer but Yes leaves the row alone.
void TF_Entidade2_Cliente_Anexo_Detalhe::Exclui(data::TQuery *Query) {
    MainTable = Query;
    VerificaDireitoExcluir();
    if (MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
    fornecedor::ExcluiLinha(Query, QStringLiteral("exclui_anexo_cliente"));
}

// Saves the row if needed, lets the user choose a file, writes its bytes and name to the row, then
// shows the name on screen.
void TF_Entidade2_Cliente_Anexo_Detalhe::btnAnexarArquivoClick(TObject *) {
    // the row exists with its comment before its file is taken
    if (basecomum::EmEdicao(MainTable) || MainTable->UpdatesPending()) Grava();
    QByteArray conteudo;
    QString nome;
    // When no file is chosen, the row saved above stays, with its comment.
    if (!cliente::LeArquivoEscolhido(OpenDialog1, conteudo, nome)) return;
    data::TDatabase *db = MainTable->Database();
    // The file is written inside the transaction and not committed in this method; the commit
    // comes with the row's save.
    entidade::IniciaTransacao(db);
    data::TQuery q;
    q.SQL() << QStringLiteral(
        "UPDATE VORNA_FIN.ANEXO_CLIENTE SET ANEXO = :ANEXO, NOME_ANEXO = :NOME WHERE ID_ANEXO = :ID");
    q.ParamByName(QStringLiteral("ANEXO")).SetAsBlob(conteudo);
    q.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
    q.ParamByName(QStringLiteral("ID")).SetValue(MainTable->FieldByName(QStringLiteral("ID_ANEXO")).Value());
    q.ExecSQL();
    // The name is put in the row so that the read-only edit shows it. ModifySQL does not write
    // NOME_ANEXO, so the stored name is the one from the UPDATE above. The row is left in edit.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_ANEXO")).SetAsString(nome);
}
