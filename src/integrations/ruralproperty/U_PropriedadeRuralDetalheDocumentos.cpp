#include "integrations/ruralproperty/U_PropriedadeRuralDetalheDocumentos.h"

#include "entities/core/ConstrutorTela.h"
#include "frame/forms/C_BaseComum.h"
#include "integrations/ruralproperty/RegrasPropriedade.h"
#include "platform/os/ErroSistema.h"

#include <QFile>
#include <QFileInfo>

using namespace ui;

TF_PropriedadeRuralDetalheDocumentos *F_PropriedadeRuralDetalheDocumentos = nullptr;

TF_PropriedadeRuralDetalheDocumentos::TF_PropriedadeRuralDetalheDocumentos(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid5(AOwner), Q_Tipos(std::make_unique<data::TQuery>()), Q_SubTipos(std::make_unique<data::TQuery>()),
      DS_Tipos(std::make_unique<data::TDataSource>()), DS_SubTipos(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_PropriedadeRuralDetalheDocumentos"));
    SetCaption(QStringLiteral("Documentos Propriedade Rural"));
    SetBounds(0, 0, 560, 290);
    SetBorderStyle(bsSingle);
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);

    Q_Tipos->Name = QStringLiteral("Q_Tipos");
    Q_Tipos->SQL() << QStringLiteral("SELECT CODIGO, CODIGO || '-' || DESCRICAO AS DESCRICAO FROM "
                                     "VORNA_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO ORDER BY CODIGO");
    DS_Tipos->SetDataSet(Q_Tipos.get());
    Q_SubTipos->Name = QStringLiteral("Q_SubTipos");
    Q_SubTipos->SQL() << QStringLiteral("SELECT CODIGO, CODIGO || '-' || DESCRICAO AS DESCRICAO FROM "
                                        "VORNA_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO WHERE CODIGO_TIPO = :CODIGO_TIPO "
                                        "ORDER BY CODIGO");
    DS_SubTipos->SetDataSet(Q_SubTipos.get());

    const entidade::Construtor k{this, ds};
    k.Rotulo(this, QStringLiteral("Código"), 8, 44, 80);
    dbeCodigo = k.Edit(this, QStringLiteral("dbeCodigo"), QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), 8, 60, 80);
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetTabStop(false);
    k.Rotulo(this, QStringLiteral("Descrição"), 96, 44);
    dbeDescricao = k.Edit(this, QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 96, 60, 300, true);
    k.Rotulo(this, QStringLiteral("Número"), 404, 44);
    dbeNumero = k.Edit(this, QStringLiteral("dbeNumero"), QStringLiteral("NUMERO"), 404, 60, 140);
    k.Rotulo(this, QStringLiteral("Tipo"), 8, 88);
    cbTipo = k.Lista(this, QStringLiteral("cbTipo"), QStringLiteral("TIPO"), DS_Tipos.get(), 8, 104, 264);
    k.Rotulo(this, QStringLiteral("SubTipo"), 280, 88);
    cbSubTipo = k.Lista(this, QStringLiteral("cbSubTipo"), QStringLiteral("SUB_TIPO"), DS_SubTipos.get(), 280, 104, 264);
    k.Rotulo(this, QStringLiteral("Data Validade"), 8, 132);
    dbeDataValidade = k.Data(this, QStringLiteral("dbeDataValidade"), QStringLiteral("DATA_VALIDADE"), 8, 148);
    k.Rotulo(this, QStringLiteral("Arquivo"), 8, 176);
    dbeArquivo = k.Edit(this, QStringLiteral("dbeArquivo"), QStringLiteral("NOME_ARQUIVO"), 8, 192, 510);
    dbeArquivo->SetReadOnly(true);
    sbArquivo = Make<TSpeedButton>(this, QStringLiteral("sbArquivo"), this);
    sbArquivo->SetHint(QStringLiteral("Arquivo"));
    sbArquivo->SetBounds(521, 192, 23, 22);
    sbArquivo->OnClick = [this](TObject *) { sbArquivoClick(); };
    OpenDialogArquivo = Make<TOpenDialog>(this, QStringLiteral("OpenDialogArquivo"));
    OpenDialogArquivo->Filter = QStringLiteral("Arquivos pdf (*.pdf)|*.pdf");
    OpenDialogArquivo->FileMustExist = true;
    cbTipo->OnEnter = [this](TObject *) {
        if (MainTable) oldTipo = MainTable->FieldByName(QStringLiteral("TIPO")).Value();
    };
    cbTipo->OnExit = [this](TObject *) { TipoAlterado(); };
    cbTipo->OnCloseUp = [this](TObject *) { TipoAlterado(); };
    FirstTabField = dbeDescricao;
}

TF_PropriedadeRuralDetalheDocumentos::~TF_PropriedadeRuralDetalheDocumentos() {
    DS_Tipos->SetDataSet(nullptr);
    DS_SubTipos->SetDataSet(nullptr);
    if (F_PropriedadeRuralDetalheDocumentos == this) F_PropriedadeRuralDetalheDocumentos = nullptr;
}

void TF_PropriedadeRuralDetalheDocumentos::AbreSubTipos() {
    Q_SubTipos->Close();
    Q_SubTipos->ParamByName(QStringLiteral("CODIGO_TIPO")).SetValue(MainTable->FieldByName(QStringLiteral("TIPO")).Value());
    Q_SubTipos->Open();
}

void TF_PropriedadeRuralDetalheDocumentos::FormShow(TObject *Sender) {
    TF_DetailGrid5::FormShow(Sender);
    if (!MainTable) return;
    Q_Tipos->Close();
    Q_Tipos->Open();
    const bool novo = MainTable->State() == data::TDataSetState::dsInsert;
    if (novo && !Q_Tipos->IsEmpty()) MainTable->FieldByName(QStringLiteral("TIPO")).SetValue(Q_Tipos->Fields(0)->Value());
    oldTipo = MainTable->FieldByName(QStringLiteral("TIPO")).Value();
    AbreSubTipos();
    // a new row starts on its kind's first sub-kind: one without any would
    // drop out of the property's list
    if (novo && MainTable->FieldByName(QStringLiteral("SUB_TIPO")).IsNull() && !Q_SubTipos->IsEmpty())
        MainTable->FieldByName(QStringLiteral("SUB_TIPO")).SetValue(Q_SubTipos->Fields(0)->Value());
    // what the service already holds is only shown
    const bool enviado = !novo && MainTable->FieldByName(QStringLiteral("ID_INTEGRACAO")).AsLargeInt() != 0;
    for (TWinControl *c : std::initializer_list<TWinControl *>{dbeDescricao, dbeNumero, cbTipo, cbSubTipo,
                                                                 dbeDataValidade})
        c->SetEnabled(!enviado);
    sbArquivo->SetEnabled(!enviado);
    B_Grava->SetEnabled(!enviado);
    dbeCodigo->SetReadOnly(true);
    dbeArquivo->SetReadOnly(true);
}

void TF_PropriedadeRuralDetalheDocumentos::TipoAlterado() {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QVariant tipo = MainTable->FieldByName(QStringLiteral("TIPO")).Value();
    if (tipo.toString() == oldTipo.toString()) return;
    oldTipo = tipo;
    AbreSubTipos();
    MainTable->FieldByName(QStringLiteral("SUB_TIPO"))
        .SetValue(Q_SubTipos->IsEmpty() ? QVariant() : Q_SubTipos->Fields(0)->Value());
}

void TF_PropriedadeRuralDetalheDocumentos::sbArquivoClick() {
    if (!MainTable || !OpenDialogArquivo->Execute()) return;
    const QString arquivo = OpenDialogArquivo->FileName;
    const QFileInfo info(arquivo);
    const QString nome = info.fileName().trimmed();
    if (nome.isEmpty() || !info.isFile()) return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(QStringLiteral("Não foi possível ler o arquivo ") + arquivo + QStringLiteral(": ") +
                              os::TextoErroArquivo(f));
    // one byte past the cap tells an oversized file without reading it all
    const QByteArray conteudo = f.read(propriedade::kTamanhoMaximoPdf + 1);
    const QString recusa = propriedade::ConferePdf(conteudo, conteudo.size());
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtWarning, {mbOK});
        return;
    }
    // the document is written first, then its file
    if (basecomum::EmEdicao(MainTable)) Grava();
    MainTable->Edit();
    MainTable->Database()->Execute(
        QStringLiteral("UPDATE VORNA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS SET ARQUIVO = $1 , NOME_ARQUIVO = $2 WHERE "
                       "ID_PROPRIEDADE_RURAL_DOCTOS = $3"),
        {conteudo, nome, MainTable->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).Value()});
    MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    MainTable->Post();
    MainTable->Edit();
}
