/*
 * Edits one row of a document list through the data source the creator passes in, with two code
 * lists of its own for the type and the result. The save button and the file button share one save
 * routine, Grava, which writes the row under a named savepoint. The PDF travels by another path:
 * its bytes go to the table with a direct UPDATE, while the bound fields carry the file's name.
 * That UPDATE finds the row by key, so a row in editing has to be saved before its file.
 */
#include "entities/kinds/producer/U_EntidadePecuaristaDocumentos.h"

#include "entities/core/GravacaoTipo.h"
#include "entities/kinds/producer/RegrasPecuarista.h"
#include "entities/core/ConstrutorTela.h"
#include "entities/kinds/producer/TelaTipo.h"
#include "frame/forms/C_BaseComum.h"
#include "platform/os/ErroSistema.h"

#include <QFile>

using namespace ui;

TF_EntidadePecuaristaDocumentos *F_EntidadePecuaristaDocumentos = nullptr;

// The data source reaches the bound controls alone; saving and file storing work on MainTable,
// which is not assigned here, so both must stand for the same document row. The two list queries
// are set up first because the combo boxes below are bound to them.
TF_EntidadePecuaristaDocumentos::TF_EntidadePecuaristaDocumentos(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid5(AOwner), Q_Tipos(std::make_unique<data::TQuery>()),
      Q_Resultados(std::make_unique<data::TQuery>()), DS_Tipos(std::make_unique<data::TDataSource>()),
      DS_Resultados(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_EntidadePecuaristaDocumentos"));
    SetCaption(QStringLiteral("Documentos Pecuarista"));
    SetBounds(0, 0, 560, 290);
    SetBorderStyle(bsSingle);
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);

    Q_Tipos->Name = QStringLiteral("Q_Tipos");
    // The label joins code and text, so code 3 with text LAUDO shows as 3-LAUDO; a null
    // description makes the whole label null.
    Q_Tipos->SQL() << QStringLiteral("SELECT CODIGO, CODIGO || '-' || DESCRICAO AS DESCRICAO FROM "
                                     "VORNA_PEC.V_TIPO_DOC_PECUARISTA_SMGEO ORDER BY CODIGO");
    DS_Tipos->SetDataSet(Q_Tipos.get());
    Q_Resultados->Name = QStringLiteral("Q_Resultados");
    Q_Resultados->SQL() << QStringLiteral(
        "SELECT CODIGO, DESCRICAO FROM VORNA_PEC.V_RESULT_DOC_PECUARISTA_SMGEO ORDER BY CODIGO");
    DS_Resultados->SetDataSet(Q_Resultados.get());

    const entidade::Construtor k{this, ds};
    k.Rotulo(this, QStringLiteral("Código"), 8, 44, 80);
    dbeCodigo = k.Edit(this, QStringLiteral("dbeCodigo"), QStringLiteral("ID_PECUARISTA_DOCUMENTOS"), 8, 60, 80);
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetTabStop(false);
    k.Rotulo(this, QStringLiteral("Descrição"), 96, 44);
    dbeDescricao = k.Edit(this, QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 96, 60, 448, true);
    k.Rotulo(this, QStringLiteral("Tipo"), 8, 88);
    cbTipo = k.Lista(this, QStringLiteral("cbTipo"), QStringLiteral("TIPO"), DS_Tipos.get(), 8, 104, 300);
    k.Rotulo(this, QStringLiteral("Arquivo"), 8, 132);
    dbeArquivo = k.Edit(this, QStringLiteral("dbeArquivo"), QStringLiteral("NOME_ARQUIVO"), 8, 148, 510);
    // Not typed by hand: sbArquivoClick sets the name together with the bytes, so the two stay in
    // step.
    dbeArquivo->SetReadOnly(true);
    sbArquivo = Make<TSpeedButton>(this, QStringLiteral("sbArquivo"), this);
    sbArquivo->SetHint(QStringLiteral("Arquivo"));
    sbArquivo->SetBounds(521, 148, 23, 22);
    sbArquivo->OnClick = [this](TObject *) { sbArquivoClick(); };
    k.Rotulo(this, QStringLiteral("Data Validade"), 8, 176);
    dbeDataValidade = k.Data(this, QStringLiteral("dbeDataValidade"), QStringLiteral("DATA_VALIDADE"), 8, 192);
    k.Rotulo(this, QStringLiteral("Resultado"), 126, 176);
    cbResultado = k.Lista(this, QStringLiteral("cbResultado"), QStringLiteral("RESULTADO"), DS_Resultados.get(), 126, 192, 250);
    k.Rotulo(this, QStringLiteral("Data Emissão Certidão"), 384, 176, 160);
    dbeDataEmissao =
        k.Data(this, QStringLiteral("dbeDataEmissao"), QStringLiteral("DATA_EMISSAO_CERTIDAO"), 384, 192);
    OpenDialogArquivo = Make<TOpenDialog>(this, QStringLiteral("OpenDialogArquivo"));
    OpenDialogArquivo->Filter = QStringLiteral("Arquivos pdf (*.pdf)|*.pdf");
    OpenDialogArquivo->FileMustExist = true;
    FirstTabField = dbeDescricao;
}

// The sources let go of the queries while both still exist. The global is cleared only if it
// points at this instance, so another open dialog keeps its pointer.
TF_EntidadePecuaristaDocumentos::~TF_EntidadePecuaristaDocumentos() {
    DS_Tipos->SetDataSet(nullptr);
    DS_Resultados->SetDataSet(nullptr);
    if (F_EntidadePecuaristaDocumentos == this) F_EntidadePecuaristaDocumentos = nullptr;
}

void TF_EntidadePecuaristaDocumentos::FormShow(TObject *Sender) {
    TF_DetailGrid5::FormShow(Sender);
    for (data::TQuery *q : {Q_Tipos.get(), Q_Resultados.get()}) {
        // Closing first makes a repeated showing read the lists again.
        q->Close();
        q->Open();
    }
}

void TF_EntidadePecuaristaDocumentos::Grava() {
    // Runs before the write, so that what the exit handling changes in the row is saved too.
    ExecutaOnExit();
    entidade::GravaLinha(MainTable, QStringLiteral("grava_documento"));
}

void TF_EntidadePecuaristaDocumentos::GravaVirtual() {
    Grava();
}

void TF_EntidadePecuaristaDocumentos::B_GravaClick(TObject *) {
    // If the save raises, Close is not reached and the dialog stays open on the row.
    Grava();
    Close();
}

void TF_EntidadePecuaristaDocumentos::sbArquivoClick() {
    if (!MainTable || !OpenDialogArquivo->Execute()) return;
    const QString arquivo = OpenDialogArquivo->FileName;
    const QString nome = pecuarista::NomeSemPasta(arquivo).trimmed();
    // A blank name or a vanished file ends the pick silently; a file that exists but cannot be
    // opened raises below, before the row is touched.
    if (nome.isEmpty() || !QFile::exists(arquivo)) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(QStringLiteral("Não foi possível ler o arquivo ") + arquivo + QStringLiteral(": ") +
                              os::TextoErroArquivo(f));
    const QByteArray conteudo = f.readAll();
    // the document is stored first (its checks run), then its file
    if (basecomum::EmEdicao(MainTable)) Grava();
    // Reached only if the save went through; editing is needed to set the name field below.
    MainTable->Edit();
    MainTable->Database()->Execute(
        QStringLiteral("UPDATE VORNA_PEC.PECUARISTA_DOCUMENTOS SET ARQUIVO = $1, NOME_ARQUIVO = $2 WHERE "
                       "ID_PECUARISTA_DOCUMENTOS = $3"),
        {conteudo, nome, MainTable->FieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS")).Value()});
    // Repeats in the held row the name the UPDATE has just stored.
    MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    MainTable->Post();
    // Leaves the row in editing, so the user can go on with the other fields and another pick
    // saves them through Grava first.
    MainTable->Edit();
}
