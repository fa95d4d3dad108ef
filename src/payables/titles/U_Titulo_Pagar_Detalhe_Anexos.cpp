/*
 * Edits a payable title's attachments and opens stored files, for titles as well as for incoming
 * invoices. The edit dialog works on the attachment query of the detail window: the row carries
 * the file name and description, while the file's bytes follow in a separate UPDATE once the row
 * is committed. Between choosing a file and that UPDATE, only the chosen path is held in memory.
 * Adding, changing and deleting first check that the title may be altered. A second, read-only
 * window lists an invoice's attachments together with those of its titles and opens a file when
 * its name is clicked.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/os/ErroSistema.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "platform/os/Shell.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

using namespace ui;

// Builds the controls over the detail's own data source and hooks the events of the detail's
// query, so an insert or post on that query passes through this dialog's rules wherever it starts.
// The lambdas hold this, so the dialog must exist for as long as the query can insert or post.
TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent *AOwner, TF_Titulo_Pagar_Detalhe *d)
    : TF_DetailGrid5(AOwner), Detalhe(d) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    SetCaption(QStringLiteral("Título Pagar Detalhe Anexos"));
    SetBounds(0, 0, 520, 200);
    data::TDataSource *ds = d->DS_TituloPagarAnexos;
    auto *l1 = Make<TLabel>(this, QStringLiteral("Label1"), this);
    l1->SetCaption(QStringLiteral("Arquivo"));
    l1->SetBounds(8, 52, 80, 13);
    edtArquivo = Make<TDBEdit>(this, QStringLiteral("edtArquivo"), this);
    edtArquivo->SetDataSource(ds);
    edtArquivo->SetDataField(QStringLiteral("NOME_ARQUIVO"));
    // The name cannot be typed: it changes only through the file dialog, which also records the
    // path the content is read from.
    edtArquivo->SetReadOnly(true);
    edtArquivo->SetBounds(90, 48, 380, 21);
    B_Anexo = Make<TSpeedButton>(this, QStringLiteral("B_Anexo"), this);
    B_Anexo->SetCaption(QStringLiteral("..."));
    B_Anexo->SetBounds(472, 48, 23, 22);
    auto *l2 = Make<TLabel>(this, QStringLiteral("Label2"), this);
    l2->SetCaption(QStringLiteral("Descrição"));
    l2->SetBounds(8, 84, 80, 13);
    edtDescricao = Make<TDBEdit>(this, QStringLiteral("edtDescricao"), this);
    edtDescricao->SetDataSource(ds);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(250);
    edtDescricao->SetBounds(90, 80, 405, 21);
    OpenDialogAnexo = Make<TOpenDialog>(this, QStringLiteral("OpenDialogAnexo"));
    OpenDialogAnexo->Filter = QStringLiteral("*.*");

    B_Anexo->OnClick = [this](TObject *s) { B_AnexoClick(s); };
    edtArquivo->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3) B_Anexo->Click();
    };
    data::TQuery *q = d->Q_TituloPagarAnexos;
    q->AfterInsert = [this](data::TDataSet *s) { Q_TituloPagarAnexosAfterInsert(s); };
    q->BeforePost = [this](data::TDataSet *s) { Q_TituloPagarAnexosBeforePost(s); };
    // the content goes in the dialog's own transaction, after the row
    OnCommit = [this](bool exclusao) {
        // A deletion leaves no row to receive content, so the bytes are written only for inserts
        // and changes.
        if (!exclusao) GravaConteudo();
    };
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(TObject *Sender) {
    // The dialog can be shown repeatedly; a path left from an earlier showing would otherwise be
    // written into the row edited now.
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(TObject *Sender) {
    if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
    TF_DetailGrid5::B_NovoClick(Sender);
}

// Cancelling leaves both the row and the remembered path as they were. The row gets only the bare
// name while the full path stays in arquivoAnexado: choosing /docs/contrato.pdf stores
// contrato.pdf in NOME_ARQUIVO.
void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(TObject *) {
    data::TQuery *q = Detalhe->Q_TituloPagarAnexos;
    if (!OpenDialogAnexo->Execute() || OpenDialogAnexo->FileName.isEmpty()) return;
    arquivoAnexado = OpenDialogAnexo->FileName;
    // The button also works on a row that is only being browsed, and a field can be assigned only
    // in edit or insert state.
    if (!basecomum::EmEdicao(q)) q->Edit();
    q->FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QFileInfo(arquivoAnexado).fileName());
    if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
}

// The key is drawn when the row is inserted, not when it is posted, so GravaConteudo can later
// find the row by it. The link to the title is copied from the current row of MainTable, which
// must therefore be the title that owns the attachment.
void TF_Titulo_Pagar_Detalhe_Anexos::Q_TituloPagarAnexosAfterInsert(data::TDataSet *DataSet) {
    DataSet->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .SetValue(qlonglong(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_TITULO_PAGAR_ANEXOS"))));
    DataSet->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(Detalhe->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

// Refuses a row without a file name or description; text of blanks only counts as empty. The file
// is checked first, so with both missing the user sees just that message, and Abort keeps the row
// from being posted.
void TF_Titulo_Pagar_Detalhe_Anexos::Q_TituloPagarAnexosBeforePost(data::TDataSet *DataSet) {
    if (DataSet->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed().isEmpty()) {
        MessageDlg(
            QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."),
            mtError, {mbOK});
        data::Abort();
    }
    if (DataSet->FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty()) {
        MessageDlg(
            QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor "
                           "verifique."),
            mtError, {mbOK});
        data::Abort();
    }
}

// Writes the chosen file into the row already stored under the current ID. With no path
// remembered, as when only the description was changed, it returns and the stored content stays
// untouched. An unreadable file raises an exception instead of leaving a row that silently lacks
// its content.
void TF_Titulo_Pagar_Detalhe_Anexos::GravaConteudo() {
    if (arquivoAnexado.isEmpty()) return;
    QFile f(arquivoAnexado);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(QStringLiteral("Não foi possível ler o arquivo ") + arquivoAnexado +
                              QStringLiteral(": ") + os::TextoErroArquivo(f));
    // The whole file is held in memory until the UPDATE has run.
    const QByteArray conteudo = f.readAll();
    data::TQuery q;
    q.SQL() << QStringLiteral("UPDATE VORNA_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = :ARQUIVO")
            << QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :ID");
    q.ParamByName(QStringLiteral("ARQUIVO")).SetAsBlob(conteudo);
    q.ParamByName(QStringLiteral("ID"))
        .SetValue(
            Detalhe->Q_TituloPagarAnexos->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
    q.ExecSQL();
    // Cleared only after the UPDATE succeeded: a failure keeps the path, and a later save without
    // a new choice does not send the same bytes again.
    arquivoAnexado.clear();
}

// Called first by Adiciona, Modifica and Exclui; Abort ends the calling operation, so they need no
// result to test.
void TF_Titulo_Pagar_Detalhe_Anexos::ExigeDireito() {
    if (!Detalhe->SomenteLeitura()) return;
    MessageDlg(QStringLiteral(
                   "Usuário sem permissão para alterar este título: os anexos não podem ser modificados."),
               mtWarning, {mbOK});
    data::Abort();
}

// Does nothing unless the title is being inserted or edited. While a return of goods is prepared,
// the row is inserted and the dialog shown directly; otherwise NovoRegistro runs the insertion.
void TF_Titulo_Pagar_Detalhe_Anexos::Adiciona() {
    ExigeDireito();
    data::TQuery *t = Detalhe->MainTable;
    if (!basecomum::EmEdicao(t)) return;
    // The attachment refers to the title by its key, so a title still being inserted has to reach
    // the database first.
    if (t->State() == data::TDataSetState::dsInsert) Detalhe->SalvaAntesDeFilho(true);
    data::TQuery *q = Detalhe->Q_TituloPagarAnexos;
    if (Detalhe->Lista && Detalhe->Lista->utiliza_devolucao == 1) {
        q->Insert();
        ShowModal();
    } else {
        NovoRegistro(q);
    }
    // Saving the title may have ended its edit state; it is reopened so the user can go on
    // editing, except when the invoice is closed.
    if (!Detalhe->v_nota_entrada_fechado && !basecomum::EmEdicao(t)) t->Edit();
    Detalhe->ReabreAnexos();
}

void TF_Titulo_Pagar_Detalhe_Anexos::Modifica() {
    ExigeDireito();
    data::TQuery *q = Detalhe->Q_TituloPagarAnexos;
    // Covers a query that was never opened as well as a title without attachments; there is no
    // current row to change.
    if (!q->Active() || q->IsEmpty()) return;
    if (Detalhe->MainTable->State() == data::TDataSetState::dsInsert) Detalhe->SalvaAntesDeFilho(true);
    if (Detalhe->Lista && Detalhe->Lista->utiliza_devolucao == 1) {
        q->Edit();
        ShowModal();
    } else {
        AlteraRegistro(q);
    }
}

void TF_Titulo_Pagar_Detalhe_Anexos::Exclui() {
    ExigeDireito();
    data::TQuery *q = Detalhe->Q_TituloPagarAnexos;
    if (!q->Active() || q->IsEmpty()) return;
    if (Detalhe->Lista && Detalhe->Lista->utiliza_devolucao == 1) {
        // while a return of goods prepares its titles nothing is deleted here
        MessageDlg(
            QStringLiteral("Não é possível excluir o anexo enquanto os títulos da devolução são preparados. "
                           "Exclua-o depois de gravar o título."),
            mtInformation, {mbOK});
        return;
    }
    ExcluiRegistro(q, true, mrNone);
    Detalhe->ReabreAnexos();
}

// ---------------------------------------------------------------- opening

QString AbreArquivoAnexo(const QString &Tipo, const QVariant &IdAnexo) {
    data::TQuery q;
    if (Tipo == QLatin1String("N"))
        q.SQL() << QStringLiteral(
                       "SELECT /*PRG #4044*/ NOME_ARQUIVO, ARQUIVO FROM VORNA_MAT.NOTA_ENTRADA_ANEXOS")
                << QStringLiteral(" WHERE ID_NOTA_ENTRADA_ANEXOS = :ID");
    else
        q.SQL() << QStringLiteral(
                       "SELECT /*PRG #4044*/ NOME_ARQUIVO, ARQUIVO FROM VORNA_FIN.TITULO_PAGAR_ANEXOS")
                << QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :ID");
    q.ParamByName(QStringLiteral("ID")).SetValue(IdAnexo);
    q.Open();
    if (q.IsEmpty()) return {};
    return AbreCopiaTemporaria(q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(),
                               q.FieldByName(QStringLiteral("ARQUIVO")).AsBytes());
}

// The query is only prepared here; its parameter is set and it is opened by
// MostraAnexosNotaEntrada. Titles come from VENCIMENTOS_NOTA when the invoice has rows there; the
// direct link in TITULO_PAGAR counts only when it has none. Sorting by columns 1 and 3 puts
// invoice files (N) before title files (T), each group by ID.
TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    SetCaption(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    SetBounds(0, 0, 640, 320);
    Q_NotaEntradaAnexos = new data::TQuery();
    Q_NotaEntradaAnexos->SQL()
        << QStringLiteral("SELECT /*PRG #4044*/ 'N' AS TIPO, 'Nota Entrada' AS ORIGEM, "
                          "A.ID_NOTA_ENTRADA_ANEXOS AS ID_ANEXO,")
        << QStringLiteral("  A.DESCRICAO, A.NOME_ARQUIVO FROM VORNA_MAT.NOTA_ENTRADA_ANEXOS A")
        << QStringLiteral(" WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT 'T', 'Título - ' || T.NUMERO_TITULO, A.ID_TITULO_PAGAR_ANEXOS, "
                          "A.DESCRICAO, A.NOME_ARQUIVO")
        << QStringLiteral("  FROM VORNA_FIN.TITULO_PAGAR_ANEXOS A JOIN VORNA_FIN.TITULO_PAGAR T")
        << QStringLiteral("    ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR")
        << QStringLiteral(
               " WHERE (T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NOT EXISTS (SELECT 1")
        << QStringLiteral("        FROM VORNA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = "
                          ":SEQUENCIAL_NOTA_ENTRADA))")
        << QStringLiteral("    OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM "
                          "VORNA_MAT.VENCIMENTOS_NOTA V")
        << QStringLiteral("        WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)")
        << QStringLiteral("ORDER BY 1, 3");
    DS_NotaEntradaAnexos = new data::TDataSource();
    DS_NotaEntradaAnexos->SetDataSet(Q_NotaEntradaAnexos);
    cxGridAnexos = Make<TDBGrid>(this, QStringLiteral("cxGridAnexos"), this);
    cxGridAnexos->SetAlign(alClient);
    cxGridAnexos->SetDataSource(DS_NotaEntradaAnexos);
    cxGridAnexos->SetReadOnly(true);
    for (auto [campo, titulo] :
         {std::pair{"ORIGEM", "Origem"}, {"DESCRICAO", "Descrição"}, {"NOME_ARQUIVO", "Arquivo"}}) {
        TColumn *c = cxGridAnexos->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    cxGridAnexos->OnCellClick = [this](TColumn *c) {
        // Only a click on the file name opens a file; the other columns and an empty list are
        // ignored.
        if (!c || c->FieldName() != QLatin1String("NOME_ARQUIVO") || Q_NotaEntradaAnexos->IsEmpty()) return;
        AbreArquivoAnexo(Q_NotaEntradaAnexos->FieldByName(QStringLiteral("TIPO")).AsString(),
                         Q_NotaEntradaAnexos->FieldByName(QStringLiteral("ID_ANEXO")).Value());
    };
}

// Both objects were created without an owner, so the form has to delete them itself; the source
// goes before the query it points to.
TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() {
    delete DS_NotaEntradaAnexos;
    delete Q_NotaEntradaAnexos;
}

// Shows the list modally, or just a warning when the invoice and its titles have no attachments.
// The form is freed on every path, including when opening the query throws, and the exception is
// then passed on to the caller.
void MostraAnexosNotaEntrada(TComponent *Owner, const QVariant &SequencialNotaEntrada) {
    auto *f = CreateForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(Owner);
    try {
        f->Q_NotaEntradaAnexos->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
            .SetValue(SequencialNotaEntrada);
        f->Q_NotaEntradaAnexos->Open();
        if (f->Q_NotaEntradaAnexos->IsEmpty())
            MessageDlg(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), mtWarning,
                       {mbOK});
        else
            f->ShowModal();
    } catch (...) {
        f->Free();
        throw;
    }
    f->Free();
}
