/*
 * Builds the dialog for one client occurrence, keeps the row's dependent columns in step before a
 * post and attaches a file to the stored occurrence. The constructor binds the controls to the
 * data source it is given, and FormShow then sets their state from the current row. The radio
 * group decides whether a reason can be chosen, while ConfereOcorrencia applies the same rule to
 * the row itself. Attaching runs the dialog's save first, then an UPDATE by the occurrence's key,
 * and last puts the file name into the row.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Anexo.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"

#include <QStringDecoder>

#include <array>

using namespace ui;

namespace {
// The code kept in TIPO_CONSULTA and its wording, in the order the radio buttons show them. The
// constructor and TipoConsulta both read this table, so a new source goes in here once, with the
// array size raised to match.
const std::array<std::pair<const char *, const char *>, 6> kConsultas = {{{"E", "Serasa"},
                                                                          {"S", "SCI"},
                                                                          {"P", "SPC"},
                                                                          {"Z", "Sefaz"},
                                                                          {"B", "SCPC Boa Vista"},
                                                                          {"O", "Outras"}}};

// The file as text when it is text (no NUL byte, valid UTF-8); empty
// otherwise, stored as no text.
QString ComoTexto(const QByteArray &bytes) {
    // NUL is a valid UTF-8 character, so the decoder would not report it; it has to be looked for
    // separately.
    if (bytes.contains('\0')) return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder returns a lazy result. Naming the type QString makes it decode here, before
    // hasError is asked; with auto the error flag would be read too early.
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString() : texto;
}
} // namespace

namespace cliente {

QString TipoConsulta(const QString &codigo) {
    // The match is exact and case-sensitive: "Z" gives "Sefaz", while "z" or an empty code falls
    // through to the empty string.
    for (const auto &[c, texto] : kConsultas)
        if (codigo == QLatin1String(c)) return QString::fromUtf8(texto);
    return {};
}

void ConfereOcorrencia(data::TDataSet *d) {
    // The short column takes the first 250 characters. The memo accepts up to 1024, so a longer
    // text is whole only in HISTORICO.
    d->FieldByName(QStringLiteral("HISTORICO_REDUZIDO"))
        .SetAsString(d->FieldByName(QStringLiteral("HISTORICO")).AsString().left(250));
    const QString consulta = d->FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString();
    d->FieldByName(QStringLiteral("DESC_TIPO_CONSULTA")).SetAsString(TipoConsulta(consulta));
    data::TField &motivo = d->FieldByName(QStringLiteral("BV_MOTIVO_OCORRENCIA"));
    data::TField &descricao = d->FieldByName(QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA"));
    if (consulta == QLatin1String("B")) {
        // Zero means no reason chosen, the same value the other branch stores when it drops one.
        if (motivo.AsLargeInt() == 0) {
            MessageDlg(QStringLiteral("Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo "
                                      "Ocorrência deve ser informado."),
                       mtWarning, {mbOK});
            data::Abort();
        }
        // The description is looked up from the code at each check, so it cannot keep the wording
        // of a reason chosen earlier.
        descricao.SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV"),
                                      QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA"),
                                      QStringLiteral("CODIGO_MOTIVO_OCORRENCIA"), {}, motivo.AsString()));
    } else if (motivo.AsLargeInt() > 0) {
        // Changing an occurrence from B with reason 7 to S ends here with reason 0 and no
        // description. A reason already at 0 is not written again.
        motivo.SetAsInteger(0);
        descricao.Clear();
    }
}

} // namespace cliente

TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(
    TComponent *AOwner, data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_ocorrencia_cliente")),
      Q_Motivo(std::make_unique<data::TQuery>()), dsMotivo(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"));
    SetCaption(QStringLiteral("Detalhes Ocorrência"));
    SetBounds(0, 0, 620, 470);
    const entidade::Construtor k{this, ds};
    k.Rotulo(this, QStringLiteral("Data"), 8, 48, 150);
    dbeData = k.Edit(this, QStringLiteral("dbeData"), QStringLiteral("DATA"), 8, 64, 150);
    k.Rotulo(this, QStringLiteral("Histórico"), 8, 92, 200);
    dbmHistorico = Make<TDBMemo>(this, QStringLiteral("dbmHistorico"), this);
    dbmHistorico->SetDataSource(ds);
    dbmHistorico->SetDataField(QStringLiteral("HISTORICO"));
    dbmHistorico->SetMaxLength(1024);
    dbmHistorico->SetBounds(8, 108, 600, 150);
    QStringList textos, codigos;
    // Both lists are filled in one pass so that a button's text and its stored code share the same
    // index.
    for (const auto &[c, texto] : kConsultas) {
        codigos << QLatin1String(c);
        textos << QString::fromUtf8(texto);
    }
    rgTipoOcorrencia = k.Radios(this, QStringLiteral("rgTipoOcorrencia"), QStringLiteral("Tipo Ocorrência"),
                                QStringLiteral("TIPO_CONSULTA"), textos, codigos, 8, 266, 600, 70, 3);
    rgTipoOcorrencia->OnClick = [this](TObject *s) { rgTipoOcorrenciaClick(s); };
    // The query only gets its text here; FormShow opens it.
    Q_Motivo->SQL() << QStringLiteral("SELECT CODIGO_MOTIVO_OCORRENCIA AS CODIGO, DESCRICAO_MOTIVO_OCORRENCIA AS "
                                      "DESCRICAO FROM VORNA_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV ORDER BY 1");
    dsMotivo->SetDataSet(Q_Motivo.get());
    k.Rotulo(this, QStringLiteral("Motivo Ocorrência"), 8, 344, 200);
    cbMotivo = k.Lista(this, QStringLiteral("cbMotivo"), QStringLiteral("BV_MOTIVO_OCORRENCIA"), dsMotivo.get(), 8,
                       360, 600);
    k.Rotulo(this, QStringLiteral("Anexo"), 8, 390, 200);
    dbeNomeArquivo = k.Edit(this, QStringLiteral("dbeNomeArquivo"), QStringLiteral("NOME_ARQUIVO"), 8, 406, 470);
    // The name is for display: btnAnexarArquivoClick fills it once the file itself is stored.
    dbeNomeArquivo->SetReadOnly(true);
    dbeNomeArquivo->SetTabStop(false);
    dbeNomeArquivo->SetColor(clBtnFace);
    btnAnexarArquivo = Make<TButton>(this, QStringLiteral("btnAnexarArquivo"), this);
    btnAnexarArquivo->SetCaption(QStringLiteral("&Anexar Arquivo"));
    btnAnexarArquivo->SetBounds(488, 404, 120, 26);
    btnAnexarArquivo->OnClick = [this](TObject *s) { btnAnexarArquivoClick(s); };
    OpenDialog1 = Make<TOpenDialog>(this, QStringLiteral("OpenDialog1"));
    OpenDialog1->Filter = QStringLiteral("Texto (*.txt)|*.txt|PDF (*.pdf)|*.pdf|Documento (*.doc)|*.doc|"
                                         "Planilha (*.xls)|*.xls");
    OpenDialog1->FileMustExist = true;
    FirstTabField = dbeData;
}

TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::~TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia() {
    // Unlinks the reason query while it and its source both still exist; members are destroyed
    // before the base class.
    dsMotivo->SetDataSet(nullptr);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::FormShow(TObject *Sender) {
    // A row that already names a file opens with attaching switched off, and so does a dialog
    // without a table.
    btnAnexarArquivo->SetEnabled(MainTable &&
                                 MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().isEmpty());
    // The reasons are read anew at each showing, and the combo reloads after Open because it needs
    // the fresh rows.
    Q_Motivo->Close();
    Q_Motivo->Open();
    cbMotivo->ReloadList();
    // No click has happened yet, so the handler is called by hand to match the reason list to the
    // row's source.
    rgTipoOcorrenciaClick(rgTipoOcorrencia);
    // The flag is applied at this point, so the caller has to set it before the dialog shows.
    dbmHistorico->SetReadOnly(HistoricoSomenteLeitura);
    TF_DialogoFornecedor::FormShow(Sender);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::rgTipoOcorrenciaClick(TObject *) {
    // This changes only whether the list can be used. A reason left over from B stays in the row
    // until ConfereOcorrencia drops it.
    cbMotivo->SetEnabled(MainTable &&
                         MainTable->FieldByName(QStringLiteral("TIPO_CONSULTA")).AsString() == QLatin1String("B"));
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::B_NovoClick(TObject *Sender) {
    TF_DialogoFornecedor::B_NovoClick(Sender);
    // a new occurrence is typed in full
    HistoricoSomenteLeitura = false;
    // The dialog is already showing, so what FormShow set for the previous row is undone by hand.
    dbmHistorico->SetReadOnly(false);
    for (TWinControl *c : std::initializer_list<TWinControl *>{dbeData, rgTipoOcorrencia, btnAnexarArquivo})
        c->SetEnabled(true);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::btnAnexarArquivoClick(TObject *) {
    if (!btnAnexarArquivo->Enabled()) return;
    // the occurrence is stored before its file is taken; a refused save
    // attaches nothing
    Grava();
    QByteArray conteudo;
    QString nome;
    // Without a chosen file the handler ends here, and the occurrence saved above stays saved.
    if (!cliente::LeArquivoEscolhido(OpenDialog1, conteudo, nome)) return;
    data::TDatabase *db = MainTable->Database();
    entidade::IniciaTransacao(db);
    data::TQuery q;
    // Both copies go in one UPDATE. A file with a NUL byte leaves ARQUIVO null, while
    // ARQUIVO_OCORRENCIA takes the bytes of either kind.
    q.SQL() << QStringLiteral("UPDATE VORNA_FIN.OCORRENCIA_CLIENTE SET ARQUIVO = nullif(:ARQUIVO, ''), ARQUIVO_OCORRENCIA = "
                              ":BYTES, NOME_ARQUIVO = :NOME WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :ID");
    q.ParamByName(QStringLiteral("ARQUIVO")).SetAsString(ComoTexto(conteudo));
    q.ParamByName(QStringLiteral("BYTES")).SetAsBlob(conteudo);
    q.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
    q.ParamByName(QStringLiteral("ID"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE")).Value());
    q.ExecSQL();
    // The UPDATE has stored the name already; the row gets it too so that the screen shows it, and
    // is left in edit.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
}
