/*
 * Builds the e-Doc manager screen and drives it: the document tabs, their buttons and the log,
 * against the middleware over HTTP and the ERP and PDV databases. A button goes through Despacha,
 * which finds the handler for the action and the tab in front and locks the buttons while it runs.
 * Middleware requests need the session that configurarManagerOuFalha reads from the company's
 * parameters, and their replies are checked and read by the edoc helpers. Invoice state changes go
 * through MudaEstado, which commits at once and turns a database failure into an edoc error. The
 * final part supplies the TX2 texts, handing the MDF-e and NFC-e to builders that call back into
 * the form and writing the payment and authorised-reader groups from SQL whose column aliases are
 * the tag names.
 */
#include "edocs/manager/U_eDoc.h"

#include "edocs/coupons/U_NFCeTX2.h"
#include "edocs/mdfe/U_MDFeTX2.h"

#include "edocs/core/eDocRetornos.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "frame/U_Rotinas_Interface.h"
#include "platform/net/Middleware.h"
#include "platform/report/Report.h"
#include "frame/U_Global_Library.h"
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include <QRegularExpression>

using namespace ui;

// The log hook below reads this pointer at each call, and the destructor clears it only when it
// still points to the form being destroyed, so a second instance's end does not drop the first
// one.
TF_eDoc *F_eDoc = nullptr;

namespace {

// While the manager is visible, the trip-monitoring screen's progress lines
// go to its log (the trips it sends report there).
const bool logMonitoramento = monitoramento::RegistraDestinoLog([](const QString &texto, TColor cor) {
    // The hook is registered while the program's statics are initialised, before any form exists,
    // so the pointer has to be tested on each call. False means the line was not written here.
    if (!F_eDoc || !F_eDoc->Visible()) return false;
    F_eDoc->exibirLog(texto, cor);
    return true;
});

const QString kTitulo = QStringLiteral("Gerenciador e-Doc");

// The connection is looked up by name on each call rather than kept in a variable, so no pointer
// to it outlives the statement that uses it.
data::TDatabase *Banco() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

// One statement on a connection, then the commit the block ends with (it
// commits whatever else is pending on that connection, as the block did).
void ExecutaEConfirma(data::TDatabase *db, const QString &sql, const QVariantList &valores) {
    db->Execute(sql, valores);
    db->Commit();
}

// The document buttons in two rows of seven.
TButton *Botao(TF_eDoc *f, const QString &nome, const QString &texto, TWinControl *pai, int ordem) {
    auto *b = Make<TButton>(f, nome, pai);
    b->SetCaption(texto);
    // The slot number gives column (ordem % 7) and row (ordem / 7). Slot 13 is column 6 of row 1,
    // so left is 4 + 6 * 114 = 688 and top is 4 + 29 = 33; slot 15 opens on row 2 at left 118, top
    // 62, and ends at 87, inside the bar's height of 93.
    b->SetBounds(4 + (ordem % 7) * 114, 4 + (ordem / 7) * 29, 110, 25);
    return b;
}

// An empty text fails, because the pattern wants at least one digit. Callers use this before
// placing a key or CNPJ in a request path, where other characters would change the query. The
// expression is static, so it is compiled once.
bool SoDigitos(const QString &s) {
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(s).hasMatch();
}

} // namespace

// Creates the controls in code, sets the list queries' texts and wires the events last, when the
// controls and timers they use exist. The tab sheets must be created before any entry of Acoes,
// because their pointers are the keys Despacha searches with.
TF_eDoc::TF_eDoc(TComponent *AOwner) : TF_Single_Form5(AOwner) {
    SetName(QStringLiteral("F_eDoc"));
    SetCaption(kTitulo);
    SetBounds(0, 0, 1000, 640);

    Panel1 = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(96);
    auto *l = Make<TLabel>(this, QStringLiteral("lblTituloAmbiente"), Panel1);
    l->SetCaption(QStringLiteral("Ambiente:"));
    l->SetBounds(8, 8, 60, 15);
    lblAmbiente = Make<TLabel>(this, QStringLiteral("lblAmbiente"), Panel1);
    lblAmbiente->SetBounds(72, 8, 200, 15);
    l = Make<TLabel>(this, QStringLiteral("lblTituloSefaz"), Panel1);
    l->SetCaption(QStringLiteral("SEFAZ:"));
    l->SetBounds(8, 28, 60, 15);
    lblSefaz = Make<TLabel>(this, QStringLiteral("lblSefaz"), Panel1);
    lblSefaz->SetBounds(72, 28, 380, 15);
    lblInfoCertificado = Make<TLabel>(this, QStringLiteral("lblInfoCertificado"), Panel1);
    lblInfoCertificado->SetBounds(8, 48, 380, 15);
    lblInfoDataCertificado = Make<TLabel>(this, QStringLiteral("lblInfoDataCertificado"), Panel1);
    lblInfoDataCertificado->SetBounds(8, 68, 200, 15);
    l = Make<TLabel>(this, QStringLiteral("lblModo"), Panel1);
    l->SetCaption(QStringLiteral("Modo:"));
    l->SetBounds(470, 8, 40, 15);
    comboModo = Make<TComboBox>(this, QStringLiteral("comboModo"), Panel1);
    comboModo->SetStyle(csDropDownList);
    comboModo->SetBounds(512, 4, 150, 21);
    // an item the screen disabled is drawn grey
    comboModo->ItemGrey = [this](int i) { return comboModo->Items()->Objects(i) == 1; };
    btnAtualizaStatus = Make<TButton>(this, QStringLiteral("btnAtualizaStatus"), Panel1);
    btnAtualizaStatus->SetCaption(QStringLiteral("Atualiza"));
    btnAtualizaStatus->SetBounds(670, 3, 75, 24);
    GroupBoxMotivoContingencia = Make<TGroupBox>(this, QStringLiteral("GroupBoxMotivoContingencia"), Panel1);
    GroupBoxMotivoContingencia->SetCaption(QStringLiteral("Motivo Contingência"));
    GroupBoxMotivoContingencia->SetBounds(470, 32, 300, 50);
    GroupBoxMotivoContingencia->SetVisible(false);
    comboMotivoContingencia = Make<TComboBox>(this, QStringLiteral("comboMotivoContingencia"), GroupBoxMotivoContingencia);
    comboMotivoContingencia->SetBounds(8, 18, 280, 21);
    PnlProtocolo = Make<TPanel>(this, QStringLiteral("PnlProtocolo"), Panel1);
    PnlProtocolo->SetBounds(780, 4, 200, 40);
    PnlProtocolo->SetVisible(false);
    Pnl_Impressao = Make<TPanel>(this, QStringLiteral("Pnl_Impressao"), Panel1);
    Pnl_Impressao->SetBounds(780, 48, 200, 40);
    ComboBoxImpressoras = Make<TComboBox>(this, QStringLiteral("ComboBoxImpressoras"), Pnl_Impressao);
    ComboBoxImpressoras->SetStyle(csDropDownList);
    ComboBoxImpressoras->SetBounds(4, 10, 190, 21);
    criarOpcoesImpressora();

    auto *barra = Make<TPanel>(this, QStringLiteral("PanelBotoes"), this);
    barra->SetAlign(alTop);
    barra->SetHeight(93);   // three rows of seven: the insurance and driver buttons are on the third
    int ordem = 0;
    // Each call hands out the next slot of the button grid: Envia gets 0, Recibo 12, Certificados
    // 13, Inserir Condutor 14, and the insurance buttons created at the end of the constructor
    // start from 15. Monitoramento is given 13 as a fixed number, so a button inserted before
    // Certificados moves that one on and leaves Monitoramento sharing a slot with a visible
    // button.
    const auto proximo = [&ordem] { return ordem++; };
    btnEnvia = Botao(this, QStringLiteral("btnEnvia"), QStringLiteral("Envia"), barra, proximo());
    btnResolve = Botao(this, QStringLiteral("btnResolve"), QStringLiteral("Resolve"), barra, proximo());
    btnCancela = Botao(this, QStringLiteral("btnCancela"), QStringLiteral("Cancela"), barra, proximo());
    btnImprime = Botao(this, QStringLiteral("btnImprime"), QStringLiteral("Imprime"), barra, proximo());
    btnPreview = Botao(this, QStringLiteral("btnPreview"), QStringLiteral("Preview"), barra, proximo());
    btnReenviaEmail = Botao(this, QStringLiteral("btnReenviaEmail"), QStringLiteral("Reenvia Email"), barra, proximo());
    btnExportaXML = Botao(this, QStringLiteral("btnExportaXML"), QStringLiteral("Exporta XML"), barra, proximo());
    btnInutiliza = Botao(this, QStringLiteral("btnInutiliza"), QStringLiteral("Inutiliza"), barra, proximo());
    btnEncerra = Botao(this, QStringLiteral("btnEncerra"), QStringLiteral("Encerra"), barra, proximo());
    btnObservacao = Botao(this, QStringLiteral("btnObservacao"), QStringLiteral("Observação"), barra, proximo());
    btnDocumentos = Botao(this, QStringLiteral("btnDocumentos"), QStringLiteral("Documentos"), barra, proximo());
    btnTermoCompromisso =
        Botao(this, QStringLiteral("btnTermoCompromisso"), QStringLiteral("Termo Compromisso"), barra, proximo());
    btnRecibo = Botao(this, QStringLiteral("btnRecibo"), QStringLiteral("Recibo"), barra, proximo());
    btnCertificados = Botao(this, QStringLiteral("btnCertificados"), QStringLiteral("Certificados"), barra, proximo());
    btnCertificados->SetVisible(false);
    btnInserirCondutor =
        Botao(this, QStringLiteral("btnInserirCondutor"), QStringLiteral("Inserir Condutor"), barra, proximo());
    btnInserirCondutor->SetVisible(false);
    // in the hidden certificates button's place: the bar shows two rows
    BtnMonitoramento = Botao(this, QStringLiteral("BtnMonitoramento"), QStringLiteral("Monitoramento"), barra, 13);
    BtnMonitoramento->SetEnabled(false);

    auto *selecao = Make<TPanel>(this, QStringLiteral("PanelSelecao"), this);
    selecao->SetAlign(alTop);
    selecao->SetHeight(30);
    btnMarcarTodos = Make<TButton>(this, QStringLiteral("btnMarcarTodos"), selecao);
    btnMarcarTodos->SetCaption(QStringLiteral("Marcar Todos"));
    btnMarcarTodos->SetBounds(4, 3, 100, 24);
    btnDesmarcarTodos = Make<TButton>(this, QStringLiteral("btnDesmarcarTodos"), selecao);
    btnDesmarcarTodos->SetCaption(QStringLiteral("Desmarcar Todos"));
    btnDesmarcarTodos->SetBounds(108, 3, 100, 24);
    btnInverterSelecao = Make<TButton>(this, QStringLiteral("btnInverterSelecao"), selecao);
    btnInverterSelecao->SetCaption(QStringLiteral("Inverter Seleção"));
    btnInverterSelecao->SetBounds(212, 3, 100, 24);
    btnInverterSelecao->SetVisible(false);

    RichProgresso = Make<TRichEdit>(this, QStringLiteral("RichProgresso"), this);
    RichProgresso->SetAlign(alBottom);
    RichProgresso->SetHeight(140);

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetAlign(alClient);
    // The caption is decoded as UTF-8 so that it may hold accented letters, while the component
    // name is plain ASCII and goes through Latin-1.
    const auto aba = [this](const char *nome, const char *texto) {
        auto *t = Make<TTabSheet>(this, QString::fromLatin1(nome), PageControl1);
        t->SetCaption(QString::fromUtf8(texto));
        return t;
    };
    TabSheetNFe = aba("TabSheetNFe", "NF-e");
    TabSheetRomaneio = aba("TabSheetRomaneio", "Romaneio");
    TabSheetPedido = aba("TabSheetPedido", "Ordem de Compra");
    TabSheetCTe = aba("TabSheetCTe", "CT-e");
    TabSheetViagem = aba("TabSheetViagem", "Viagem");
    TabSheetNFSe = aba("TabSheetNFSe", "NFS-e");
    TabSheetMDFe = aba("TabSheetMDFe", "MDF-e");
    TabSheetDFe = aba("TabSheetDFe", "Notas Destinadas");
    PageControl1->SetActivePage(TabSheetNFe);
    // The NF-e tab is the one in front at this point, so the mode list starts with the invoice
    // modes; the MDF-e has a shorter list of its own.
    carregarModosNFe();

    DBGridNFe = Make<TDBGrid>(this, QStringLiteral("DBGridNFe"), TabSheetNFe);
    DBGridNFe->SetAlign(alClient);
    DS_NFe.SetDataSet(&Q_NFe);
    DBGridNFe->SetDataSource(&DS_NFe);
    static const struct {
        const char *campo, *titulo;
        int largura;
    } colunasNFe[] = {
        {"NUMERO_NOTA", "Nota", 70},        {"SERIE", "Série", 40},
        {"DESCRICAO_SITUACAO", "Situação", 100}, {"DATA_EMISSAO", "Emissão", 130},
        {"NUMERO_PROTOCOLO", "Protocolo", 120}, {"CHAVE_ACESSO", "Chave Acesso", 300},
    };
    for (const auto &c : colunasNFe) {
        TColumn *col = DBGridNFe->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    // This sets the text alone; the EMPRESA parameter has to be bound before the query is opened.
    // The COALESCE on ESPECIE matters because NULL <> 'NFS' is not true in SQL, so without it the
    // invoices with no species would vanish from the list.
    Q_NFe.SetSQLText(QStringLiteral(
        "SELECT N.ID_NOTA_FISCAL, N.NUMERO_NOTA, N.SERIE, N.CHAVE_ACESSO, N.SITUACAO,\n"
        "       vorna_nfe.descricao_situacao(N.SITUACAO) AS DESCRICAO_SITUACAO, N.DATA_EMISSAO,\n"
        "       N.NUMERO_PROTOCOLO, N.CODIGO_EMPRESA\n"
        "  FROM VORNA_NFE.NOTA_FISCAL N\n"
        " WHERE N.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC) AND N.TIPO_DOCUMENTO = 1\n"
        // service invoices have a tab of their own
        "   AND COALESCE(N.ESPECIE, ' ') <> 'NFS'\n"
        " ORDER BY N.NUMERO_NOTA"));
    criarGradeMDFe();
    criarGradesListas();
    montarRomaneio();
    criarRelatorios();
    criarConsultasPlugBoleto();

    TimerAtualizaStatus = Make<TTimer>(this, QStringLiteral("TimerAtualizaStatus"));
    // 180000 ms are the 3 minutes for which a status request keeps its button locked. The timer
    // stays off until ComTrava starts it.
    TimerAtualizaStatus->SetInterval(180000);
    TimerAtualizaStatus->SetEnabled(false);
    TimerStandBy = Make<TTimer>(this, QStringLiteral("TimerStandBy"));
    // A starting value of one minute. HabilitarControleContingenciaEPEC replaces it with the
    // company's own interval before it switches the timer on.
    TimerStandBy->SetInterval(60000);
    TimerStandBy->SetEnabled(false);

    TimerAtualizaStatus->OnTimer = [this](TObject *s) { TimerAtualizaStatusTimer(s); };
    TimerStandBy->OnTimer = [this](TObject *s) { TimerStandByTimer(s); };
    btnAtualizaStatus->OnClick = [this](TObject *s) { btnAtualizaStatusClick(s); };
    comboModo->OnChange = [this](TObject *s) { comboModoChange(s); };
    btnEnvia->OnClick = [this](TObject *s) { btnEnviaClick(s); };
    btnResolve->OnClick = [this](TObject *) { Despacha(QStringLiteral("Resolve")); };
    btnCancela->OnClick = [this](TObject *) { Despacha(QStringLiteral("Cancela")); };
    btnImprime->OnClick = [this](TObject *) { Despacha(QStringLiteral("Imprime")); };
    btnPreview->OnClick = [this](TObject *) { Despacha(QStringLiteral("Preview")); };
    btnReenviaEmail->OnClick = [this](TObject *) { Despacha(QStringLiteral("Reenvia Email")); };
    btnExportaXML->OnClick = [this](TObject *) { Despacha(QStringLiteral("Exporta XML")); };
    btnInutiliza->OnClick = [this](TObject *) { Despacha(QStringLiteral("Inutiliza")); };
    btnEncerra->OnClick = [this](TObject *) { Despacha(QStringLiteral("Encerra")); };
    btnObservacao->OnClick = [this](TObject *) { Despacha(QStringLiteral("Observação")); };
    btnInserirCondutor->OnClick = [this](TObject *s) { btnInserirCondutorClick(s); };
    btnTermoCompromisso->OnClick = [this](TObject *s) { btnTermoCompromissoClick(s); };
    BtnMonitoramento->OnClick = [this](TObject *s) { BtnMonitoramentoClick(s); };
    // For invoices the marks are ids kept in NFeMarcadas, so marking everything means emptying the
    // set and walking the open list once. The walk moves the list's own cursor and leaves it at
    // the end. The MDF-e tab keeps its marks elsewhere and is served by its own method.
    btnMarcarTodos->OnClick = [this](TObject *) {
        if (abaMDFeAtiva()) {
            marcarTodosMDFe(1);
            return;
        }
        NFeMarcadas.clear();
        if (Q_NFe.Active())
            for (Q_NFe.First(); !Q_NFe.Eof(); Q_NFe.Next())
                NFeMarcadas.insert(Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt());
    };
    btnDesmarcarTodos->OnClick = [this](TObject *) {
        if (abaMDFeAtiva())
            marcarTodosMDFe(0);
        else
            NFeMarcadas.clear();
    };
    btnInverterSelecao->OnClick = [this](TObject *) {
        if (abaMDFeAtiva()) inverterSelecaoMDFe();
    };
    criarBotoesAverbacao(barra, proximo());
    Acoes[QStringLiteral("Documentos")][TabSheetCTe] = [this] { documentosCTe(); };
}

TF_eDoc::~TF_eDoc() {
    // Leaves the global alone when it already points to another instance; otherwise the log hook
    // would call into a destroyed form.
    if (F_eDoc == this) F_eDoc = nullptr;
}

// ---------------------------------------------------------------- start-up

void TF_eDoc::FormCreate(TObject *Sender) {
    TF_Single_Form5::FormCreate(Sender);
    // Taken after the constructor has prepared the PlugBoleto queries, so the member holds the
    // statement as it stood when the form was created.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQLText();
    FSemControle = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    TabSheetDFe->SetTabVisible(false);
}

// Starts the session for the kind of document the screen was opened on. MDF-e and NFS-e leave
// early, because the steps below load the invoices' modes, certificate and service status.
void TF_eDoc::FormShow(TObject *Sender) {
    TF_Single_Form5::FormShow(Sender);
    // opened on the MDF-e tab: its session instead of the invoices'
    if (gerenciandoMDFe_) {
        prepararMDFe();
        return;
    }
    // opened on the NFS-e tab: its session was set before showing
    if (gerenciandoNFSe_) return;
    // The lists are opened before the session is configured because the company whose parameters
    // are read comes from the first list holding rows. With the lists still closed, the current
    // company would be used instead.
    abrirListas(0);
    carregarModosNFe();
    // On failure the user has already seen the message. The steps below read Q_Parametros or send
    // requests with the session, so the start-up ends here.
    if (!configurarManager(QVariant())) return;
    // This member has to be set before desabilitarItemModo runs, since that method tests it as
    // well as its own argument. Index 1 there is FS-DA, by the order in which carregarModosNFe
    // fills the list.
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(double(EmpresaListaAtiva()));
    lerIntegracoesEmpresa(EmpresaListaAtiva());
    desabilitarItemModo(comboModo, 1, !vPermiteContigenciaFSDA);
    carregarMotivosContingencia(Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
    HabilitarControleContingenciaEPEC(true);
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    // A failed status request goes to the log in red instead of leaving the method, so the screen
    // still opens when the service does not answer.
    try {
        consultarStatusNFe();
    } catch (const data::Exception &e) {
        exibirLog(e.Message(), clRed);
    }
}

// Takes the first query that is open and has rows, in this fixed order and whatever tab is in
// front: with both invoices and MDF-e loaded, the invoices win. The received invoices count only
// when the form was opened under that one identifier. No match gives nullptr, and
// EmpresaListaAtiva then falls back to the current company.
data::TQuery *TF_eDoc::listaAtiva() {
    for (data::TQuery *q : {&Q_NFe, &Q_Romaneio, &Q_Pedido, &Q_CTe, &Q_Viagem, &Q_NFSe, &Q_MDFe})
        if (q->Active() && !q->IsEmpty()) return q;
    if (vIdentificador == QStringLiteral("Ex_F_Nota_Entrada_Novo") && Q_NotasDestinadas.Active() &&
        !Q_NotasDestinadas.IsEmpty())
        return &Q_NotasDestinadas;
    return nullptr;
}

qint64 TF_eDoc::EmpresaListaAtiva() {
    data::TQuery *q = listaAtiva();
    if (q && q->FindField(QStringLiteral("CODIGO_EMPRESA")))
        return q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt();
    return EmpresaAtual().toLongLong();
}

// Reads one company's parameters and prepares the HTTP session from them. An empresa of zero or
// less means the company of the loaded list, and a null or invalid cnpj means the company's own.
// Q_Parametros stays open afterwards, because the contingency reasons, the EPEC control and the
// certificate check read further columns of the same row.
void TF_eDoc::configurarManagerOuFalha(const QVariant &cnpj, qint64 empresa) {
    // Cleared first and set again as the last step, so an exception anywhere between leaves the
    // form marked as not configured.
    configurado_ = false;
    Q_Parametros.Close();
    Q_Parametros.SetSQLText(QStringLiteral(
        "SELECT P.CODIGO_EMPRESA, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA,\n"
        "       P.EDOC_DELIMITADOR, P.EDOC_MOTIVOS_CONTINGENCIA,\n"
        "       COALESCE(P.QTD_DIAS_NOTIFICACAO, 50) AS QTD_DIAS_NOTIFICACAO,\n"
        "       COALESCE(P.ATIVA_CONTROLE_EPEC, 0) AS ATIVA_CONTROLE_EPEC,\n"
        "       COALESCE(P.CONTROLE_EPEC_INTERVALO, 0) AS CONTROLE_EPEC_INTERVALO,\n"
        "       COALESCE(P.ENVIA_HASH_RESP_TECNICO, 0) AS ENVIA_HASH_RESP_TECNICO, P.ID_CSRT_RESP_TECNICO,\n"
        "       P.HASH_CSRT_RESP_TECNICO, P.CNPJ_RESP_TECNICO, P.CONTATO_RESP_TECNICO, P.EMAIL_RESP_TECNICO,\n"
        "       P.FONE_RESP_TECNICO, P.CIDADE, regexp_replace(COALESCE(E.CNPJ, ''), '[^0-9]', '', 'g') AS CNPJ\n"
        "  FROM VORNA_NFE.PARAMETROS P\n"
        "  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
        " WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"));
    Q_Parametros.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa > 0 ? empresa : EmpresaListaAtiva());
    Q_Parametros.Open();
    const auto campo = [this](const char *n) { return Q_Parametros.FieldByName(QString::fromLatin1(n)).AsString().trimmed(); };
    const QString host = campo("EDOC_HOST"), porta = campo("EDOC_PORTA"), grupo = campo("EDOC_GRUPO"),
                  usuario = campo("EDOC_USUARIO"), senha = campo("EDOC_SENHA"), delim = campo("EDOC_DELIMITADOR");
    // The six values are checked before any of them reaches the HTTP client, so a refused set does
    // not overwrite the address and cookie in use.
    edoc::ConfereSessao(host, porta, grupo, usuario, senha, delim);
    IdHTTP1.ServerURL = net::EnderecoMiddleware(host, porta);
    // A CNPJ passed in is used as given apart from trimming, while the company's comes from the
    // query with everything but digits removed.
    const QString doc = cnpj.isNull() || !cnpj.isValid() ? campo("CNPJ") : cnpj.toString().trimmed();
    IdHTTP1.DefineCookie(doc, grupo, usuario, senha);
    IdHTTP1.delimitador = delim;
    configurado_ = true;
}

// The form for callers that want an answer rather than an exception: the error is shown to the
// user and false tells them to stop.
bool TF_eDoc::configurarManager(const QVariant &cnpj) {
    try {
        configurarManagerOuFalha(cnpj);
        return true;
    } catch (const data::Exception &e) {
        Application->MessageBox(
            QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                e.Message(),
            Caption(), MB_ICONERROR);
        return false;
    }
}

// ---------------------------------------------------------------- replies

QString TF_eDoc::CodificaURL(const QString &Texto) { return edoc::CodificaURL(Texto); }

void TF_eDoc::validaException(const QString &retorno) const { edoc::validaException(retorno, delimitador()); }

bool TF_eDoc::validaExceptionSemRetornarExcecao(const QString &retorno) const {
    return edoc::validaExceptionSemRetornarExcecao(retorno);
}

// Writes one NAME=value line per column of the current row, using the column alias as the tag
// name. The last column is left out, which is why the tag queries end with an id column: a query
// whose final column is a real tag would lose it. A null column writes no line, so the SQL drops a
// tag by yielding NULL. Fewer than two columns write nothing.
void TF_eDoc::EscreverTagsTX2(QStringList &lista, data::TDataSet &query) const {
    const int n = query.FieldCount();
    if (n < 2) return;
    for (int i = 0; i < n - 1; ++i) {
        data::TField *f = query.Fields(i);
        if (f->IsNull()) continue;
        lista << f->FieldName() + QLatin1Char('=') + JuntaLinhas(f->AsString()).trimmed();
    }
}

void TF_eDoc::exibirLog(const QString &texto, TColor cor) {
    // The third argument is true for any colour but black, which sets warnings and errors apart
    // from progress lines. Focus moves to the log only if it can take it, as the log may be
    // written while the window is not shown.
    RichProgresso->AddLine(texto, cor, cor != clBlack);
    if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
    if (!texto.trimmed().isEmpty() && LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
        MessageDlg(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro "
                                  "retornado.\n") +
                       texto,
                   mtWarning, {mbOK});
}

void TF_eDoc::validarModo(const QString &retorno) {
    // Logs what follows the first delimiter, or the whole reply when the delimiter is not set or
    // not found. With "|" as delimiter, "1|Modo alterado" logs "Modo alterado".
    const int i = delimitador().isEmpty() ? -1 : retorno.indexOf(delimitador());
    exibirLog((i < 0 ? retorno : retorno.mid(i + delimitador().size())).trimmed(), clBlack);
}

// The tab in front decides whether the reply is read as an MDF-e or as an invoice, so the tab must
// not change between the request and this call.
void TF_eDoc::interpretarRetornoConsultaDocumento(const QString &retorno, TRetornoManager &resultado, double id) {
    try {
        edoc::interpretarRetornoConsultaDocumento(retorno, resultado, id, delimitador(),
                                                  PageControl1->ActivePage() == TabSheetMDFe);
    } catch (const data::Exception &e) {
        throw edoc::EeDoc(
            QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r") +
            e.Message());
    }
}

// Fills retorno for one document, either from a new query by access key (porChave) or from the row
// already held in resposta. The result is built in a local and copied at the end, so on failure
// the caller's structure keeps its former contents. In the second mode the emission form is also
// used to adjust the contingency data.
void TF_eDoc::processarRetornoManager(qint64 id, const QString &chave, TRetornoManager &retorno, bool porChave,
                                      const QString &descricaoForma, const QString &resposta) {
    try {
        TRetornoManager r;
        const bool mdfe = PageControl1->ActivePage() == TabSheetMDFe;
        QString linha = resposta;
        if (porChave) {
            // The key goes straight into the request's filter, so it is refused unless it has 44
            // characters and passes the digit test.
            if (!SoDigitos(chave) || chave.size() != 44)
                throw edoc::EeDoc(QStringLiteral("Chave de acesso inválida: ") + chave);
            linha = IdHTTP1.Get(
                mdfe ? QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=") + CamposConsultaMDFe() +
                           QStringLiteral("&Filtro=chave=") + chave
                     : QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,xmotivo,"
                                      "situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
                                      "xmldestinatario&Visao=TspdNFe&Filtro=chave=") +
                           chave);
        }
        // only a row of the document's own key counts
        edoc::ConfereLinhaConsulta(linha, chave, delimitador());
        edoc::interpretarRetornoConsultaDocumento(linha, r, double(id), delimitador(), mdfe);
        // The description comes from the same database function the list uses, so the log and the
        // grid show the same words. An empty situation skips the query.
        if (!r.situacao.isEmpty())
            r.descricaoSituacao =
                Banco()->ExecuteScalar(QStringLiteral("SELECT vorna_nfe.descricao_situacao($1)"), {r.situacao}).toString();
        r.descricaoFormaEmissao = descricaoForma;
        if (!porChave) edoc::AjustaContingencia(r, descricaoForma, resposta);
        retorno = r;
    } catch (const data::Exception &e) {
        throw edoc::EeDoc(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r") +
                          e.Message());
    }
}

// The first group follows habilita alone. The second, which holds actions such as the observation
// and the receipt, may stay enabled through extras when the first is off. Despacha passes false
// for both to lock the whole set.
void TF_eDoc::habilitarBotoesEdoc(bool habilita, bool extras) {
    for (TButton *b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenviaEmail, btnExportaXML,
                       btnInutiliza, btnEncerra, btnAtualizaStatus})
        b->SetEnabled(habilita);
    for (TButton *b : {btnObservacao, btnDocumentos, btnTermoCompromisso, btnRecibo})
        b->SetEnabled(habilita || extras);
}

// Besides answering, this updates the screen: the protocol panel shows or hides with the notice,
// and the label takes its text. The status requests call it before validaException, so an expired
// certificate appears as a notice instead of an exception.
bool TF_eDoc::certificadoVencido(const QString &retorno) {
    const QString aviso = edoc::AvisoCertificadoVencido(retorno);
    PnlProtocolo->SetVisible(!aviso.isEmpty());
    if (!aviso.isEmpty()) lblInfoCertificado->SetCaption(aviso);
    return !aviso.isEmpty();
}

// The reasons come from one parameter separated by semicolons. Each is trimmed and blanks are
// dropped, so "Queda de energia; ;Sem internet" gives two items. Nothing is selected, which leaves
// the choice to the user.
void TF_eDoc::carregarMotivosContingencia(const QString &texto) {
    comboMotivoContingencia->Items()->Clear();
    for (const QString &m : texto.split(QLatin1Char(';')))
        if (!m.trimmed().isEmpty()) comboMotivoContingencia->Items()->Add(m.trimmed());
    comboMotivoContingencia->SetItemIndex(-1);
}

QString TF_eDoc::motivoContingencia() const { return comboMotivoContingencia->Text(); }

// Keeps the cancellation dialog's answers for the steps that follow. cancelarNFeBanco reads the
// justification and the reprint answer from here, so this has to be called first for each
// cancellation, or the former answers would still be in place.
void TF_eDoc::dadosCancelamento(const QString &justificativa, const QString &motivo, int reimprime,
                                int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota) {
    Cancelamento.justificativa = justificativa;
    Cancelamento.motivo = motivo;
    Cancelamento.reimprime = reimprime;
    Cancelamento.id_recepcao_produto = id_recepcao_produto;
    Cancelamento.sequencial_pedido_destino = sequencial_pedido_destino;
    Cancelamento.cancelamento_nota = cancelamento_nota;
}

// ---------------------------------------------------------------- invoice states

namespace {

// One committed state change of an invoice; a failure raises the text
// followed by the database's message.
void MudaEstado(const QString &sql, const QVariantList &valores, const QString &erro) {
    try {
        ExecutaEConfirma(Banco(), sql, valores);
    } catch (const data::Exception &e) {
        throw edoc::EeDoc(erro + e.Message());
    }
}

} // namespace

// The protocol and the date come from the reply; the date must be text in the form 31/12/2024
// 23:59:59, because the statement parses it with that mask.
void TF_eDoc::SetarNFeAutorizada(const TRetornoManager &r) {
    MudaEstado(QStringLiteral("UPDATE VORNA_NFE.NOTA_FISCAL SET SITUACAO = 'A',\n"
                              "       DATA_AUTORIZACAO = to_timestamp($1, 'DD/MM/YYYY HH24:MI:SS'),\n"
                              "       NUMERO_PROTOCOLO = $2\n"
                              " WHERE ID_NOTA_FISCAL = $3"),
               {r.dataAutorizacao, r.protocolo, qint64(r.id_documento)},
               QStringLiteral("Problemas ao setar a NFe para Autorizada\r"));
}

void TF_eDoc::SetarNFeDenegada(double id) {
    MudaEstado(QStringLiteral("SELECT pkg_nota_fiscal.denegar_nfe_facade($1)"), {qint64(id)},
               QStringLiteral("Problemas ao setar a situação da NFe para Denegada!\r"));
}

void TF_eDoc::SetarNFeDigitacao(double id) {
    MudaEstado(QStringLiteral("UPDATE VORNA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = $1"), {qint64(id)},
               QStringLiteral("Problemas ao setar a NFe em digitação\r"));
}

// Records the database user who transmitted along with the state. An invoice in this state is one
// that may be resolved but not sent, by the rule in ValidarSelecaoNotas.
void TF_eDoc::SetarNFeProcessamento(double id) {
    MudaEstado(QStringLiteral("UPDATE VORNA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = user\n"
                              " WHERE ID_NOTA_FISCAL = $1"),
               {qint64(id)}, QStringLiteral("Problemas ao setar a NFe em processamento\r"));
}

// Cancels through the package function, with the justification taken from the dialog, else from
// the invoice's row, else a fixed text, so the function does not receive a blank one. Unlike the
// changes made through MudaEstado, this method issues no commit of its own and lets the database's
// exception through unchanged.
void TF_eDoc::cancelarNFeBanco(qint64 IdNotaFiscal, const QDate &DataCancelamento) {
    const QString justificativa = Cancelamento.justificativa.trimmed().isEmpty()
                                      ? BuscaCampo(QStringLiteral("VORNA_NFE.NOTA_FISCAL"),
                                                   QStringLiteral("JUSTIFICATIVA_CANCELAMENTO"),
                                                   QStringLiteral("ID_NOTA_FISCAL"), QString(), IdNotaFiscal)
                                            .toString()
                                      : Cancelamento.justificativa;
    // the dialog's reprint answer: 1 cancels only the paper form
    Banco()->Execute(QStringLiteral("SELECT pkg_nota_fiscal.cancelar_nfe($1, $2, $3, NULL, CAST($4 AS INTEGER))"),
                     {IdNotaFiscal, QDateTime(DataCancelamento, QTime()),
                      justificativa.trimmed().isEmpty() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : justificativa,
                      Cancelamento.reimprime});
}

// An empty key from the reply leaves the stored one: NULLIF turns '' into NULL and COALESCE then
// picks the column's present value. Without this, a reply with no key would erase the invoice's
// access key.
void TF_eDoc::setarSituacaoNFeCancelada(const QString &chave, const QString &protocolo,
                                        const QString &dataCancelamento, double id) {
    MudaEstado(QStringLiteral("UPDATE VORNA_NFE.NOTA_FISCAL SET SITUACAO = 'C', PROTOCOLO_CANCELAMENTO = $1,\n"
                              "       DATA_CANCELAMENTO = to_timestamp($2, 'DD/MM/YYYY HH24:MI:SS'),\n"
                              "       CHAVE_ACESSO = COALESCE(NULLIF($3, ''), CHAVE_ACESSO)\n"
                              " WHERE ID_NOTA_FISCAL = $4"),
               {protocolo, dataCancelamento, chave, qint64(id)},
               QStringLiteral("Problemas ao setar a situação da NFe para Cancelada!\r"));
}

void TF_eDoc::GravarTX2NFe(qint64 id_nota_fiscal, const QStringList &tx2) {
    ExecutaEConfirma(Banco(), QStringLiteral("UPDATE VORNA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = $1 WHERE ID_NOTA_FISCAL = $2"),
                     {tx2.join(QStringLiteral("\r\n")), id_nota_fiscal});
}

// A missing value converts to 0, which differs from 1, the type the payment code treats as
// outgoing.
int TF_eDoc::tipoDocumentoNota(qint64 IdNotaFiscal) {
    return Banco()
        ->ExecuteScalar(QStringLiteral("SELECT TIPO_DOCUMENTO FROM VORNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = $1"),
                        {IdNotaFiscal})
        .toInt();
}

void TF_eDoc::modeloDocumentoNota(QString &Modelo, qint64 IdNotaFiscal) {
    Modelo = Banco()
                 ->ExecuteScalar(QStringLiteral("SELECT MODELO_DOCUMENTO FROM VORNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = $1"),
                                 {IdNotaFiscal})
                 .toString();
}

// Coupons live in the PDV schema, so this goes through the PDV connection and not through the one
// the invoice lookups use.
QString TF_eDoc::ModeloDocumentoCupom(double id_cupom) {
    return ConexaoPDV()
        ->ExecuteScalar(QStringLiteral("SELECT M.CODIGO FROM VORNA_PDV.MODELO_DOCUMENTO_EFD M\n"
                                       "  JOIN VORNA_PDV.CUPOM C ON C.ID_MODELO_DOCUMENTO_EFD = M.ID_MODELO_DOCUMENTO_EFD\n"
                                       " WHERE C.ID_CUPOM = $1"),
                        {qint64(id_cupom)})
        .toString();
}

bool TF_eDoc::ValidarSelecaoNFe(const QString &operacao) { return ValidarSelecaoNotas(selecionarNFe(), operacao); }

// Checks the selection before an operation. "E" stands for sending, which takes at most 50
// documents, all in situation D; any other operation requires P. With invoices 10 (D) and 11 (P),
// sending is refused and the message names 11. The check walks the query to its end, so a caller
// has to go back to the first row before processing it.
bool TF_eDoc::ValidarSelecaoNotas(data::TQuery &q, const QString &operacao, const QString &documentos) {
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, {mbOK});
        return false;
    }
    const bool envio = operacao == QStringLiteral("E");
    if (envio && q.RecordCount() > 50) {
        MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 ") + documentos, mtWarning, {mbOK});
        return false;
    }
    const QString exigida = envio ? QStringLiteral("D") : QStringLiteral("P");
    QStringList fora;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("SITUACAO")).AsString() != exigida)
            fora << q.FieldByName(QStringLiteral("NUMERO_NOTA")).AsString();
    if (fora.isEmpty()) return true;
    MessageDlg((envio ? QStringLiteral("Atenção! Somente é permitido enviar %1 em digitação! Notas: ").arg(documentos)
                      : QStringLiteral("Atenção! Somente é permitido resolver %1 em processamento! Notas: ").arg(documentos)) +
                   fora.join(QStringLiteral(", ")),
               mtWarning, {mbOK});
    return false;
}

// Writes the marked ids to the CLAUSULA_IN table under key 1 and selects the invoices through it.
// Earlier ids are cleared first, otherwise a former selection would join this one. With nothing
// marked the query comes back empty, and the validation asks for a selection. The reference is to
// a member query, which the next call closes and fills again.
data::TQuery &TF_eDoc::selecionarNFe() {
    LimpaClausulaIn(1);
    for (qint64 id : NFeMarcadas) InsereClausulaIn(1, id);
    Q_NFeSelecionada.Close();
    Q_NFeSelecionada.SetSQLText(QStringLiteral(
        "SELECT N.ID_NOTA_FISCAL, N.SITUACAO, N.CODIGO_EMPRESA, N.NUMERO_NOTA FROM VORNA_NFE.NOTA_FISCAL N\n"
        " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
        " ORDER BY N.NUMERO_NOTA"));
    Q_NFeSelecionada.Open();
    return Q_NFeSelecionada;
}

// ---------------------------------------------------------------- status and modes

void TF_eDoc::TimerAtualizaStatusTimer(TObject *) {
    // Ends the lock set by ComTrava. The timer switches itself off, so it fires once per request
    // rather than every 3 minutes.
    btnAtualizaStatus->SetEnabled(true);
    TimerAtualizaStatus->SetEnabled(false);
}

void TF_eDoc::TimerStandByTimer(TObject *) {
    // the EPEC watch: the current emission form, as the middleware reports it
    try {
        const TStatusNFCe st = ValidarStatusNFeParametros(ConsultarStatusNFeParametros());
        // Mode 4 is EPEC, the position it has in the mode names of consultarStatusNFe. Other modes
        // write nothing, and a failure is logged so that the timer's next turn still comes.
        if (st.Modo == 4) exibirLog(QStringLiteral("Emissão em contingência EPEC ativa."), clRed);
    } catch (const data::Exception &e) {
        exibirLog(e.Message(), clRed);
    }
}

// Selects the mode the service reported. A name the list does not hold falls back to the general
// "Contingência" item in contingency, or to the first item otherwise. That general item belongs to
// the MDF-e list; the invoice list has none, so the index becomes -1 and nothing is selected
// there.
void TF_eDoc::AplicaModo(const QString &modo, bool contingencia) {
    int i = comboModo->Items()->IndexOf(modo);
    if (i < 0) i = contingencia ? comboModo->Items()->IndexOf(QStringLiteral("Contingência")) : 0;
    comboModo->Tag = 0;
    comboModo->SetItemIndex(i);
    GroupBoxMotivoContingencia->SetVisible(contingencia);
}

// A status request with the button's lock: refused while locked; the lock
// lasts 3 minutes after an answer, and after a failed request too (so the
// button comes back), but not after an expired certificate.
template <class F> static void ComTrava(TF_eDoc *f, F &&pedido) {
    // The button's enabled state is itself the lock, so a request made from code, such as the one
    // on showing the form, is also dropped without a message while the 3 minutes run.
    if (!f->btnAtualizaStatus->Enabled()) return;
    f->btnAtualizaStatus->SetEnabled(false);
    f->exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
    // The request answers true when the certificate has expired. The timer is then not started, so
    // the lock does not end by itself after 3 minutes as it does following an answer or a failure.
    bool vencido = false;
    try {
        vencido = pedido();
    } catch (const data::Exception &e) {
        f->TimerAtualizaStatus->SetEnabled(true);
        throw edoc::EeDoc(e.Message());
    }
    if (!vencido) f->TimerAtualizaStatus->SetEnabled(true);
}

void TF_eDoc::consultarStatusMDFe() {
    ComTrava(this, [this] {
        const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/mdfe/status"));
        // The reply is tested for an expired certificate before it is validated, as in the CT-e
        // and NF-e requests below. In the other order the validation could raise first and the
        // notice would not reach the label.
        if (certificadoVencido(r)) return true;
        validaException(r);
        exibirStatusMDFe(r);
        RichProgresso->Clear();
        return false;
    });
}

void TF_eDoc::consultarStatusServicoCTe() {
    ComTrava(this, [this] {
        const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/cte/status"));
        if (certificadoVencido(r)) return true;
        validaException(r);
        const TStatusNFCe st = edoc::ValidarStatusNFeParametros(r);
        lblAmbiente->SetCaption(st.Ambiente);
        lblSefaz->SetCaption(st.SitSefaz);
        return false;
    });
}

void TF_eDoc::consultarStatusNFe() {
    ComTrava(this, [this] {
        const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        if (certificadoVencido(r)) return true;
        validaException(r);
        const TStatusNFCe st = edoc::ValidarStatusNFeParametros(r);
        lblAmbiente->SetCaption(st.Ambiente);
        lblSefaz->SetCaption(st.SitSefaz);
        // The list is indexed by the number the service returns and gives the name that AplicaModo
        // looks up, so it need not match the combo's positions: 5 gives SVCRS, which the combo
        // holds at index 6.
        static const QStringList modos = {QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("DPEC"),
                                          QStringLiteral("SCAN"), QStringLiteral("EPEC"), QStringLiteral("SVCRS")};
        AplicaModo(modos.value(st.Modo), st.Modo != 0);
        // Removes the line announcing the request once the answer is on the labels; after a
        // failure it stays in the log above the error.
        RichProgresso->Clear();
        return false;
    });
}

void TF_eDoc::exibirStatusMDFe(const QString &retorno) {
    const edoc::TStatusMDFe st = edoc::LerStatusMDFe(retorno);
    lblAmbiente->SetCaption(st.Ambiente);
    // Any mode but "Normal" counts as contingency here, because the MDF-e list has just these two
    // items.
    const bool normal = st.Modo == QStringLiteral("Normal");
    AplicaModo(normal ? QStringLiteral("Normal") : QStringLiteral("Contingência"), !normal);
    lblSefaz->SetCaption(st.Sefaz);
}

void TF_eDoc::carregarModosMDFe() {
    comboModo->Items()->Clear();
    comboModo->Items()->Add(QStringLiteral("Normal"));
    comboModo->Items()->Add(QStringLiteral("Contingência"));
}

void TF_eDoc::carregarModosNFe() {
    // FS-DA has to stay at index 1, since FormShow disables it by that position. The names matter
    // as well: AplicaModo finds the item by its text, and comboModoChange compares against
    // "Normal" and "EPEC".
    comboModo->Items()->Assign({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("DPEC"),
                                QStringLiteral("SCAN"), QStringLiteral("EPEC"), QStringLiteral("SVCAN"),
                                QStringLiteral("SVCRS")});
}

// Asks the service to change mode, logs its answer and shows or hides the reason box to match. The
// reason is asked for after the change has been accepted, not before.
void TF_eDoc::alterarModoMDFe(const QString &modo) {
    RichProgresso->Clear();
    try {
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=") + CodificaURL(modo));
        exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        validaException(r);
        validarModo(r);
        if (modo.toUpper() != QStringLiteral("NORMAL")) {
            GroupBoxMotivoContingencia->SetVisible(true);
            Application->MessageBox(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o "
                                                   "Motivo da Contingência."),
                                    Caption(), MB_ICONINFORMATION);
        } else {
            GroupBoxMotivoContingencia->SetVisible(false);
            Application->MessageBox(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), Caption(),
                                    MB_ICONINFORMATION);
        }
    } catch (const data::Exception &e) {
        exibirLog(e.Message(), clRed);
        Application->MessageBox(
            QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                e.Message(),
            Caption(), MB_ICONERROR);
        // The user has already picked the new mode in the combo, so after a refusal the status is
        // read again to put back the one in force. That request obeys the button's lock, and a
        // second failure is only logged, because the user has just been told of the first.
        try {
            consultarStatusMDFe();
        } catch (const data::Exception &e2) {
            exibirLog(e2.Message(), clRed);
        }
    }
}

QString TF_eDoc::ConsultaFormaEmissaoNFCE() { return IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1")); }
QString TF_eDoc::ConsultaFormaEmissaoNFE() { return IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")); }

void TF_eDoc::SetarModoManagerNFCe(const QString &modo) {
    try {
        IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=") + CodificaURL(edoc::ModoManagerNFCe(modo)));
    } catch (const data::Exception &e) {
        Application->MessageBox(QStringLiteral("Problemas ao alterar Modo!\r") + e.Message(), Caption(), MB_ICONERROR);
    }
}

void TF_eDoc::AlterarModoNFeParametros(const QString &modo) {
    // An empty mode sends nothing and shows no message. Otherwise the request carries the name
    // ModoManagerNFe gives, while the message keeps the name the user chose.
    if (modo.isEmpty()) return;
    try {
        IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + CodificaURL(edoc::ModoManagerNFe(modo)));
        Application->MessageBox(modo.toUpper() != QStringLiteral("NORMAL")
                                    ? QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo +
                                          QLatin1Char('\r')
                                    : QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo,
                                Caption(), MB_ICONINFORMATION);
    } catch (const data::Exception &e) {
        Application->MessageBox(QStringLiteral("Problemas ao alterar Modo!\r") + e.Message(), Caption(), MB_ICONERROR);
    }
}

QString TF_eDoc::ConsultarStatusNFeParametros() {
    const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    // An empty text means that the certificate has expired and the notice is already on the
    // screen; any other refusal leaves as an exception.
    if (certificadoVencido(r)) return {};
    validaException(r);
    return r;
}

TStatusNFCe TF_eDoc::ValidarStatusNFeParametros(const QString &retorno) {
    return edoc::ValidarStatusNFeParametros(retorno);
}

bool TF_eDoc::verificarManagerAtivoNFCe() {
    // The service counts as active when its reply is not one of the error replies. An exception
    // from the request itself is not caught here and reaches the caller.
    return !edoc::validaExceptionSemRetornarExcecao(IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/modo")));
}

// tcDBE chooses the PDV connection; any other value chooses the ERP's. The updates below commit on
// the connection chosen here.
data::TDatabase *TF_eDoc::Conexao(TTipoConexao tipo) { return tipo == tcDBE ? ConexaoPDV() : Banco(); }

// Sets the emission type on the company's active PDVs together, not on one of them. Passing no
// date clears the contingency date, which is how a return to normal emission is stored.
void TF_eDoc::AtualizarTipoEmissaoPDVs(const QString &TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                       const QString &Motivo_Contingencia, const QDateTime &Data_Contingencia) {
    // 30/12/1899 is the zero of a Delphi TDateTime, so a date up to that day means "not informed",
    // just like an invalid one, and is sent as NULL instead of as a real date.
    const bool semData = !Data_Contingencia.isValid() || Data_Contingencia.date() <= QDate(1899, 12, 30);
    ExecutaEConfirma(Conexao(TipoConexao),
                     QStringLiteral("UPDATE VORNA_PDV.PDV SET TIPO_EMISSAO = $1,\n"
                                    "       CONTINGENCIA_DATA = vorna_pdv.format_date_pdv($2),\n"
                                    "       CONTINGENCIA_MOTIVO = $3\n"
                                    " WHERE CODIGO_EMPRESA = $4 AND ATIVO = 1"),
                     {TipoEmissao,
                      semData ? QVariant(QMetaType::fromType<QString>())
                              : QVariant(Data_Contingencia.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))),
                      Motivo_Contingencia, qint64(Codigo_Empresa)});
}

// Writes one log row for each active online PDV of the company. The one that made the change gets
// the plain reason, the others a text naming it: with PDVs 3 and 5 and a change made at 3, the row
// of 5 starts "Tipo Emissão Alterado pelo PDV:  3". That text is cut to 256 characters. The row's
// date is the contingency date stored on the PDV, so AtualizarTipoEmissaoPDVs should run first if
// the log is to show the new one.
void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                    const QString &Motivo, const QString &Usuario, const QString &ContingenciaForma,
                                    TTipoConexao TipoConexao) {
    ExecutaEConfirma(
        Conexao(TipoConexao),
        QStringLiteral(
            "INSERT INTO VORNA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO,\n"
            "       TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)\n"
            "SELECT nextval('vorna_pdv.sq_pdv_log_tipo_emissao'), P.SEQUENCIAL_PDV,\n"
            "       COALESCE(P.CONTINGENCIA_DATA, localtimestamp(0)),\n"
            "       CASE WHEN P.SEQUENCIAL_PDV = $1 THEN $2\n"
            "            ELSE substr('Tipo Emissão Alterado pelo PDV:  ' || $1 || ' Motivo: ' || $2, 1, 256) END,\n"
            "       $3, $4, $5, $6\n"
            "  FROM VORNA_PDV.PDV P\n"
            " WHERE P.CODIGO_EMPRESA = $7 AND P.ATIVO = 1 AND P.MODO_INTEGRACAO = 'ONLINE'\n"
            " ORDER BY P.SEQUENCIAL_PDV"),
        {qint64(SequencialPDV), Motivo, TipoEmissao, Usuario, qint64(IdUsuario), ContingenciaForma,
         qint64(CodigoEmpresa)});
}

// ---------------------------------------------------------------- start-up services

void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar) {
    // Starts or stops the EPEC watch. The company's parameter has the last word: with the control
    // off, the argument is forced to false and the timer stops. An interval of 5 minutes becomes
    // 300000 ms.
    if (!Q_Parametros.Active()) configurarManagerOuFalha(QVariant());
    if (Q_Parametros.FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).AsInteger() == 1) {
        const int intervalo = Q_Parametros.FieldByName(QStringLiteral("CONTROLE_EPEC_INTERVALO")).AsInteger();
        // With the control on but no interval set, the watch is stopped and the call ends through
        // data::Abort, so a timer does not get an interval of 0.
        if (intervalo == 0) {
            TimerStandBy->SetEnabled(false);
            MessageDlg(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros "
                                      "da NFe. Por favor Verique!"),
                       mtWarning, {mbOK});
            data::Abort();
        }
        TimerStandBy->SetInterval(intervalo * 60000);
    } else {
        Habilitar = false;
    }
    TimerStandBy->SetEnabled(Habilitar);
}

bool TF_eDoc::permiteContingenciaFSDA(double CodigoEmpresa) {
    const QVariant v = Banco()->ExecuteScalar(
        QStringLiteral("SELECT COALESCE(PERMITE_CONTIGENCIA_FSDA, 1) FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = $1"),
        {qint64(CodigoEmpresa)});
    // No parameter row counts as permission, and so does a NULL column through the COALESCE; only
    // a value other than 1 forbids the mode.
    return !v.isValid() || v.toInt() == 1;
}

// Marks an item as disabled rather than removing it, so the positions of the others stay as they
// are. The value 1 kept beside the item is what the drawing and comboModoChange test, and finding
// it already there prevents a second " (Desabilitado)". If the item was the selected one, Tag
// becomes -1, and AplicaModo sets it back to 0.
void TF_eDoc::desabilitarItemModo(TComboBox *Combo, int Indice, bool Desabilitar) {
    if (!Combo || vPermiteContigenciaFSDA || Indice >= Combo->Items()->Count() || !Desabilitar) return;
    if (Combo->Items()->Objects(Indice) == 1) return;
    if (Combo->ItemIndex() == Indice) Combo->Tag = -1;
    Combo->Items()->SetObjects(Indice, 1);
    Combo->Items()->SetStrings(Indice, Combo->Items()->Strings(Indice) + QStringLiteral(" (Desabilitado)"));
}

// Returns NORMAL or CONTINGENCIA from the CT-e service's configuration. For normal mode the screen
// is left as it was; the labels and the combo change in contingency.
void TF_eDoc::retornaModoCTe(QString &Modo) {
    const QString r = IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
    validaException(r);
    if (!r.toUpper().contains(QStringLiteral("MODOOPERACAO=FSDA"))) {
        Modo = QStringLiteral("NORMAL");
        return;
    }
    Modo = QStringLiteral("CONTINGENCIA");
    const int i = r.toUpper().indexOf(QStringLiteral("AMBIENTE="));
    // Reads the single character after "AMBIENTE=", which is 9 characters long: "AMBIENTE=2" gives
    // "2" and shows Homologação. Any other character, or a reply without the entry, shows
    // Produção.
    QString c = i < 0 ? QString() : r.mid(i + 9, 1);
    c.replace(QLatin1Char('|'), QLatin1Char(' '));
    lblAmbiente->SetCaption(c == QStringLiteral("2") ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
    if (comboModo->Items()->Count() > 1) comboModo->SetItemIndex(1);
    GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() == 1);
}

void TF_eDoc::consultarNumeroAutomatico(const QString &Tipo, QString &Valor) {
    // Cleared before the type is checked, so an unknown type returns an empty value and not what
    // the caller's variable held. The comparison is case-sensitive and wants capitals; the type
    // then becomes part of the request path in lower case.
    Valor.clear();
    static const QStringList tipos = {QStringLiteral("NFCE"), QStringLiteral("NFE"), QStringLiteral("MDFE"),
                                      QStringLiteral("CTE")};
    if (!tipos.contains(Tipo)) return;
    const QString r =
        IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/") + Tipo.toLower() + QStringLiteral("/modo?GetConfig=1"));
    Valor = edoc::ValorConfiguracao(r, QStringLiteral("NumeroAutomatico"));
}

// Decides for the whole selection at once: a single item whose commercial unit differs from its
// taxable unit turns the printing on for every invoice in it. The selection is read from
// CLAUSULA_IN key 1, which selecionarNFe fills, so that has to run first.
void TF_eDoc::configurarImpressaoUnidadeTributada() {
    const QVariant difere = Banco()->ExecuteScalar(QStringLiteral(
        "SELECT 1 FROM VORNA_NFE.ITEM_NOTA I\n"
        " WHERE I.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
        "   AND COALESCE(I.UNIDADE_MEDIDA, '') <> COALESCE(I.UNIDADE_TRIBUTAVEL, '') LIMIT 1"));
    const bool imprime = difere.isValid() || NomeInstalacao() == QStringLiteral("TORVALE");
    // Sent with 0 as well as with 1, because the service keeps the setting and an earlier
    // selection's 1 would otherwise apply to this one.
    validaException(IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=") +
                                (imprime ? QStringLiteral("1") : QStringLiteral("0"))));
}

// Asks the service for the certificate's expiry and shows how near it is. tipo is the document's
// path in the address, and nfse also needs the company's city. Database and service errors end in
// a dialog here, so the caller's start-up goes on.
void TF_eDoc::VerificaVencimentoCertificado(const QString &tipo) {
    // Emptied first so that a notice from an earlier company or check does not stay if this one
    // fails.
    lblInfoCertificado->SetCaption(QString());
    try {
        // Opens the parameters if no earlier call has done so; the window of days, the group, the
        // CNPJ and the city below come from that row.
        if (!Q_Parametros.Active()) configurarManagerOuFalha(QVariant());
        const int janela = Q_Parametros.FieldByName(QStringLiteral("QTD_DIAS_NOTIFICACAO")).AsInteger();
        const QString grupo = Q_Parametros.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString().trimmed();
        const QString cnpj = Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString().trimmed();
        const QString cidade = Q_Parametros.FieldByName(QStringLiteral("CIDADE")).AsString().trimmed();
        if (!SoDigitos(cnpj)) throw edoc::EeDoc(QStringLiteral("CNPJ da empresa inválido: ") + cnpj);
        QString caminho = QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
        if (tipo == QStringLiteral("nfse")) caminho += QStringLiteral("&nomecidade=") + CodificaURL(cidade);
        caminho += QStringLiteral("&Grupo=") + CodificaURL(grupo) + QStringLiteral("&CNPJ=") + cnpj;
        const QString r = IdHTTP1.Get(caminho).trimmed();
        validaException(r);
        if (r.isEmpty()) {
            lblInfoCertificado->SetCaption(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        lblInfoDataCertificado->SetCaption(r);
        // Whole days from the server's date to the expiry date, with the time of day cut off, so
        // the workstation's clock plays no part. A certificate expiring later today gives 0.
        const QVariant dias = Banco()->ExecuteScalar(
            QStringLiteral("SELECT date_trunc('day', to_timestamp($1, 'DD/MM/YYYY HH24:MI:SS'))::date - "
                           "vorna.data_servidor()::date"),
            {r});
        const int d = dias.toInt();
        QString aviso;
        // The window is exclusive at its far end: with the default of 50 days, 49 days left brings
        // the warning and 50 does not. Zero and negative results have their own texts, whatever
        // the window.
        if (d > 0 && d < janela)
            aviso = QStringLiteral("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(d);
        else if (d == 0)
            aviso = QStringLiteral("O Certificado Digital Vence Hoje!");
        else if (d < 0)
            aviso = QStringLiteral("O Certificado Digital expirou!");
        lblInfoCertificado->SetCaption(aviso);
        if (!aviso.isEmpty()) lblInfoDataCertificado->Font()->SetColor(clRed);
    } catch (const edoc::EeDocSemResposta &e) {
        // the cause is the connection, not the certificate
        MessageDlg(QStringLiteral("Não foi possível consultar a validade do certificado digital: o Manager eDoc não "
                                  "pôde ser acessado.\r") +
                       e.Message(),
                   mtError, {mbOK});
    } catch (const data::Exception &e) {
        MessageDlg(e.Message().contains(QStringLiteral("certificado"), Qt::CaseInsensitive)
                       ? QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro "
                                        "no Manager eDoc!\r") +
                             e.Message()
                       : QStringLiteral("Não foi possível consultar a validade do certificado digital no Manager "
                                        "eDoc.\r") +
                             e.Message(),
                   mtError, {mbOK});
    }
}

// Looks up the company and the model of an MDF-e, with 58 standing in for a missing model. When
// the document is not found, both outputs are cleared and false is returned, so the caller does
// not go on with old values.
bool TF_eDoc::DadosMDFe(qint64 IdMDFe, qint64 &CodigoEmpresa, QString &Modelo) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT CODIGO_EMPRESA, COALESCE(MODELO_DOCUMENTO, '58') AS MODELO FROM VORNA_FIS.MDFE\n"
                                " WHERE ID_MDFE = CAST(:ID AS NUMERIC)"));
    q.ParamByName(QStringLiteral("ID")).SetValue(IdMDFe);
    q.Open();
    if (q.IsEmpty()) {
        CodigoEmpresa = 0;
        Modelo.clear();
        return false;
    }
    CodigoEmpresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt();
    Modelo = q.FieldByName(QStringLiteral("MODELO")).AsString();
    return true;
}

static QDate VigenciaEm(data::TDatabase *db, const QString &CodigoTecnico, const QString &Modelo,
                        const QString &Ambiente, double Versao, double Empresa) {
    return db
        ->ExecuteScalar(QStringLiteral("SELECT vorna_pdv.datavigencianotatecnica($1, $2, $3, $4, $5)"),
                        {CodigoTecnico, qint64(Empresa), Modelo, Versao, Ambiente})
        .toDate();
}

QDate TF_eDoc::consultarVigenciaNotaTecnica(const QString &CodigoTecnico, const QString &Modelo,
                                            const QString &Ambiente, double Versao, double Empresa) {
    return VigenciaEm(Banco(), CodigoTecnico, Modelo, Ambiente, Versao, Empresa);
}

QDate TF_eDoc::consultarVigenciaNotaTecnicaPDV(const QString &CodigoTecnico, const QString &Modelo,
                                               const QString &Ambiente, double Versao, double Empresa) {
    return VigenciaEm(ConexaoPDV(), CodigoTecnico, Modelo, Ambiente, Versao, Empresa);
}

QDate TF_eDoc::dataVigenciaNotaTecnica(const QString &CodigoTecnico, double Versao, qint64 IdMDFe) {
    qint64 empresa = 0;
    QString modelo;
    // An MDF-e that is not found gets this fixed date as the start of validity, since without its
    // company and model the database function cannot be asked.
    if (!DadosMDFe(IdMDFe, empresa, modelo)) return QDate(2021, 1, 1);
    const QString legenda = lblAmbiente->Caption();
    // The function takes the environment as one letter, the first of the label: "Homologação"
    // gives H and "Produção" gives P. Before any status answer the label is empty, and production
    // is assumed.
    const QString ambiente = legenda.isEmpty() ? QStringLiteral("P") : legenda.left(1);
    return consultarVigenciaNotaTecnica(CodigoTecnico, modelo, ambiente, Versao, double(empresa));
}

bool TF_eDoc::notaTecnicaVigente(const QString &CodigoTecnico, double Versao, qint64 IdMDFe) {
    // Compares with the server's date, so two workstations with different clocks build the same
    // document.
    return edoc::NotaEmVigor(dataVigenciaNotaTecnica(CodigoTecnico, Versao, IdMDFe), DataServidor().date());
}

bool TF_eDoc::notaTecnica2021001Vigente(qint64 IdMDFe) {
    return notaTecnicaVigente(QStringLiteral("2021.001"), 1.01, IdMDFe);
}

bool TF_eDoc::servicoSefazParalisado(const QString &Retorno) {
    // Codes 108 and 109 have a log line of their own; any non-zero result still tells the caller
    // that the service is stopped.
    const int p = edoc::ParalisacaoSefaz(Retorno);
    if (p == 108) exibirLog(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"), clRed);
    if (p == 109) exibirLog(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"), clRed);
    return p != 0;
}

void TF_eDoc::Registra_Log_Retorno(const QString &form, const QString &action, const QString &obs) {
    data::TDatabase *db = Banco();
    // errors are dropped, as the audit row never stops the action
    db->TryExecute(QStringLiteral("INSERT INTO VORNA.LOG_VORNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                                  "VALUES (user, vorna.data_servidor(), $1, $2, $3)"),
                   {form.left(100), action.left(100), obs.left(4000)});
    try {
        db->Commit();
    } catch (const data::Exception &) {
    }
}

void TF_eDoc::extrairProcEventoCTe(const QString &Retorno, QString &Xml) { Xml = edoc::extrairProcEventoCTe(Retorno); }

// ---------------------------------------------------------------- buttons

void TF_eDoc::Despacha(const QString &acao) {
    const auto a = Acoes.find(acao);
    if (a == Acoes.end()) return;
    const auto f = a->second.find(PageControl1->ActivePage());
    if (f == a->second.end() || !f->second) return;
    // The buttons are locked while the handler runs, so that a click arriving through a dialog or
    // a message loop cannot start a second action. They are released in the catch as well,
    // otherwise an error would leave the screen with dead buttons, and the exception then
    // continues to its usual handler.
    habilitarBotoesEdoc(false, false);
    try {
        f->second();
    } catch (...) {
        habilitarBotoesEdoc(true, true);
        throw;
    }
    habilitarBotoesEdoc(true, true);
}

void TF_eDoc::btnEnviaClick(TObject *) {
    // Sending is the one action with this check in front of it. FormCreate clears the flag, and
    // while it is set the request does not reach Despacha.
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem "
                                  "Controle."),
                   mtWarning, {mbOK});
        return;
    }
    Despacha(QStringLiteral("Envia"));
}

void TF_eDoc::btnAtualizaStatusClick(TObject *) {
    try {
        if (PageControl1->ActivePage() == TabSheetMDFe)
            consultarStatusMDFe();
        else if (PageControl1->ActivePage() == TabSheetCTe)
            consultarStatusServicoCTe();
        else
            consultarStatusNFe();
    } catch (const data::Exception &e) {
        // The error is written to the log and also raised again, so it both stays on the screen
        // and reaches the user as a message.
        exibirLog(e.Message(), clRed);
        throw;
    }
}

// Applies the mode the user picked. The MDF-e has its own request, which shows the reason box
// itself; for the other tabs the box is set here, and the EPEC watch is started when EPEC is
// chosen and stopped for any other mode.
void TF_eDoc::comboModoChange(TObject *) {
    const int i = comboModo->ItemIndex();
    if (i < 0) return;
    // A disabled item can still be clicked in the list, so the choice is refused here and Normal
    // is selected again.
    if (comboModo->Items()->Objects(i) == 1) {
        MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), mtWarning, {mbOK});
        comboModo->SetItemIndex(0);
        return;
    }
    const QString modo = comboModo->Items()->Strings(i);
    if (PageControl1->ActivePage() == TabSheetMDFe) {
        alterarModoMDFe(modo == QStringLiteral("Normal") ? QStringLiteral("NORMAL") : QStringLiteral("CONTINGENCIA"));
        return;
    }
    AlterarModoNFeParametros(modo);
    GroupBoxMotivoContingencia->SetVisible(modo != QStringLiteral("Normal"));
    HabilitarControleContingenciaEPEC(modo == QStringLiteral("EPEC"));
}

// ---------------------------------------------------------------- TX2 documents

namespace {

edoc::TMDFeTX2 ConstrutorMDFe(TF_eDoc *f) {
    // The builder knows nothing of the form: it gets three functions, to write a row's tags, to
    // log a line and to ask whether a technical note is in force. They keep the form's pointer, so
    // the builder must not outlive the form; the methods below use it within one statement or one
    // block.
    return edoc::TMDFeTX2([f](QStringList &l, data::TDataSet &q) { f->EscreverTagsTX2(l, q); },
                          [f](const QString &t, bool vermelho) { f->exibirLog(t, vermelho ? clRed : clBlack); },
                          [f](const QString &codigo, double versao, qint64 id) {
                              return f->notaTecnicaVigente(codigo, versao, id);
                          });
}

edoc::TNFCeTX2 ConstrutorNFCe(TF_eDoc *f, ui::TRichEdit *mmFita, double idCupom) {
    // Takes two tag writers, one for rows in the PDV's form and one for the ERP's, because a
    // coupon is built from both. Log lines go to the form and, if a roll control was passed, to
    // the coupon's own log too.
    return edoc::TNFCeTX2(
        [f](QStringList &l, data::TDataSet &q) { f->Cupons.EscreverTagsTX2PDV(l, q); },
        [f](QStringList &l, data::TDataSet &q) { f->EscreverTagsTX2(l, q); },
        [f, mmFita, idCupom](const QString &t, bool vermelho) {
            f->exibirLog(t, vermelho ? clRed : clBlack);
            if (mmFita) f->Cupons.RegistrarLogNFCe(t, mmFita, idCupom, vermelho ? clRed : clBlack);
        },
        [f, idCupom](QString &resposta) {
            // The environment comes from the label when a status has already been shown. Otherwise
            // the coupon session is configured for the coupon's company, if it is not yet, and the
            // service is asked; resposta is filled only in that case, so an empty one means that
            // no request was made.
            const QString legenda = f->lblAmbiente->Caption();
            if (!legenda.isEmpty()) return legenda;
            if (!f->Cupons.IdHTTP1.Configurado())
                f->Cupons.setarParametrosEDocNFCe(int(f->Cupons.EmpresaCupom(idCupom)), tcDBE, 0,
                                                  f->Cupons.fOrigemEnvioNota);
            resposta = f->Cupons.IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/status"));
            return f->Cupons.ValidarStatusNFCe(resposta).Ambiente;
        });
}

} // namespace

void TF_eDoc::montarTX2MDFe(TMDFe &mdfe, double lote) { ConstrutorMDFe(this).montarTX2MDFe(mdfe, lote); }
void TF_eDoc::gravarTX2MDFe(const TMDFe &mdfe) { ConstrutorMDFe(this).gravarTX2MDFe(mdfe); }
void TF_eDoc::gerarTagsCIOT(TMDFe &Documento) { ConstrutorMDFe(this).gerarTagsCIOT(Documento); }
void TF_eDoc::gerarTagsContratante(TMDFe &Documento) {
    edoc::TMDFeTX2 tx2 = ConstrutorMDFe(this);
    // Each call here works with a new builder, so what one has read about the technical notes is
    // not there for the next. The contracting party's tags depend on it, and it is therefore read
    // again for this document first.
    tx2.lerNotasTecnicas(Documento.id_mdfe);
    tx2.gerarTagsContratante(Documento);
}
void TF_eDoc::gerarTagsSeguroMDFe(TMDFe &Documento) { ConstrutorMDFe(this).gerarTagsSeguroMDFe(Documento); }

bool TF_eDoc::GerarTX2NFCe(TNFCe &cupom, ui::TRichEdit *mmFita) {
    return ConstrutorNFCe(this, mmFita, cupom.id_NFCe).GerarTX2NFCe(cupom);
}

void TF_eDoc::GravarTX2NFCe(const TNFCe &cupom) { ConstrutorNFCe(this, nullptr, cupom.id_NFCe).GravarTX2NFCe(cupom); }

// A document of 14 characters fills the CNPJ tag and any other length the CPF tag; the one left
// NULL writes no line. The id comes last because EscreverTagsTX2 leaves out the final column.
QString TF_eDoc::Q_TagsNFeAutorizaXML() {
    return QStringLiteral(
        "SELECT CASE WHEN LENGTH(D.DOCUMENTO) = 14 THEN D.DOCUMENTO END AS \"CNPJ_GA02\",\n"
        "       CASE WHEN LENGTH(D.DOCUMENTO) <> 14 THEN D.DOCUMENTO END AS \"CPF_GA03\",\n"
        "       A.ID_NOTA_FISCAL_AUTORIZA_XML AS \"ID_NOTA_FISCAL_AUTORIZA_XML\"\n"
        "  FROM VORNA_NFE.NOTA_FISCAL_AUTORIZA_XML A\n"
        "  JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = A.ID_ENTIDADE\n"
        // the document's letters and digits (a CNPJ may hold letters)
        "  CROSS JOIN LATERAL (SELECT UPPER(REGEXP_REPLACE(E.CPF_CNPJ, '[^0-9A-Za-z]', '', 'g')) AS DOCUMENTO) D\n"
        " WHERE A.ID_NOTA_FISCAL = CAST(:id_nota AS NUMERIC)\n"
        " ORDER BY A.ID_NOTA_FISCAL_AUTORIZA_XML");
}

void TF_eDoc::gerarTagsAutXML(QStringList &Lista, qint64 IdNotaFiscal) {
    data::TQuery q;
    q.SetSQLText(Q_TagsNFeAutorizaXML());
    q.ParamByName(QStringLiteral("id_nota")).SetValue(IdNotaFiscal);
    q.Open();
    edoc::EscreverGrupoPorLinha(Lista, q, QStringLiteral("INCLUIRPARTE=AUTXML"), QStringLiteral("SALVARPARTE=AUTXML"),
                                [this](QStringList &l, data::TDataSet &d) { EscreverTagsTX2(l, d); });
}

namespace {

// An amount of the invoice as the layout sends it: two decimals, a point.
QString ValorNFe(const QString &coluna) {
    // 1234.5 becomes "1234.50" and 0.5 becomes "0.50"; the 0 before the point in the mask keeps
    // the leading zero. FM removes the padding.
    return QStringLiteral("TRIM(REPLACE(TO_CHAR(%1, 'FM99999999990.00'), ',', '.'))").arg(coluna);
}

// The intermediary's or the acquirer's CNPJ from the note's version 1.10 on.
const char *const kCnpjYA05 = "       CASE WHEN CAST(:V110 AS DATE) <= VORNA.DATA_SERVIDOR()::date THEN\n"
                              "         CASE WHEN CAST(:ENVIOU_B25C AS TEXT) = '1' THEN CAST(:CNPJ_INTERMED AS TEXT)\n"
                              "              ELSE %1 END END AS \"CNPJ_YA05\",\n";

} // namespace

// Returns rows only for an invoice whose order is collected by card (type CT) through a registered
// acquirer; the plain joins drop every other one, and the empty result sends gerarTagsPagamento to
// the general query. The lateral join takes the order's latest card transaction, and without one
// the brand and authorisation are NULL or follow from it. The placeholders are filled per fragment
// before the parts are joined, so each %1 gets its own value.
QString TF_eDoc::Q_TagsNFePagamentoCartao() {
    return QStringLiteral("SELECT COALESCE(N.CODIGO_FORMA_PGTO_SEFAZ, '03') AS \"TPAG_YA02\",\n"
                          "       CASE WHEN N.CODIGO_FORMA_PGTO_SEFAZ = '99'\n"
                          "             AND CAST(:V120 AS DATE) <= VORNA.DATA_SERVIDOR()::date\n"
                          "            THEN N.DESC_MEIO_PAGAMENTO_SEFAZ END AS \"xPag_YA02a\",\n"
                          "       %1 AS \"VPAG_YA03\",\n")
               .arg(ValorNFe(QStringLiteral("N.VALOR_TOTAL"))) +
           QString::fromLatin1(kCnpjYA05)
               .arg(QStringLiteral("UPPER(REGEXP_REPLACE(OE.CPF_CNPJ, '[^0-9A-Za-z]', '', 'g'))")) +
           QStringLiteral("       ") + edoc::CodigoBandeira(QStringLiteral("UPPER(TRIM(H.BANDEIRA))"), false) +
           QStringLiteral(" AS \"TBAND_YA06\",\n"
                          "       H.CODIGO_AUTORIZACAO AS \"CAUT_YA07\",\n"
                          "       '0.00' AS \"VTROCO_YA09\",\n"
                          "       N.ID_NOTA_FISCAL AS \"ID_NOTA_FISCAL\"\n"
                          "  FROM VORNA_NFE.NOTA_FISCAL N\n"
                          "  JOIN VORNA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                          "  JOIN VORNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO\n"
                          "  JOIN VORNA_FIN.ESPECIE_COBRANCA K ON K.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                          "  JOIN VORNA_FIN.CREDENCIADORA_CARTAO O ON O.ID_CREDENCIADORA_CARTAO = K.ID_CREDENCIADORA_CARTAO\n"
                          "  LEFT JOIN VORNA_VEN.ENTIDADE OE ON OE.ID_ENTIDADE = O.ID_ENTIDADE\n"
                          "  LEFT JOIN LATERAL (SELECT T.BANDEIRA, T.CODIGO_AUTORIZACAO\n"
                          "                       FROM VORNA_VEN.HISTORICO_TRANSACAO_CARTAO T\n"
                          "                      WHERE T.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                          "                      ORDER BY T.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1) H ON TRUE\n"
                          " WHERE N.ID_NOTA_FISCAL = CAST(:ID_NOTA AS NUMERIC) AND K.TIPO = 'CT'");
}

// The payment form is settled in one lateral column and reused by the others: the invoice's own
// code first, then 90 for a purpose other than normal, then the collection kind for outgoing
// invoices, and 99 for the rest. A normal outgoing invoice of 150 collected as AV gives 01 with
// "150.00"; the same invoice as a return gives 90 with "0.00". The left joins keep the invoice
// even without an order.
QString TF_eDoc::Q_ParteNFe() {
    return QStringLiteral("SELECT F.TPAG AS \"TPAG_YA02\",\n"
                          "       CASE WHEN COALESCE(N.FINALIDADE, 1) = 1 AND F.TPAG <> '90' THEN %1\n"
                          "            ELSE '0.00' END AS \"VPAG_YA03\",\n"
                          "       CASE WHEN N.TIPO_DOCUMENTO = 1\n"
                          "             AND (F.TPAG IN ('03', '04') OR CAST(:ENVIOU_B25C AS TEXT) = '1') THEN '1' END"
                          " AS \"TPINTEGRA_YA04a\",\n")
               .arg(ValorNFe(QStringLiteral("N.VALOR_TOTAL"))) +
           QString::fromLatin1(kCnpjYA05).arg(QStringLiteral("NULL")) +
           QStringLiteral("       N.ID_NOTA_FISCAL AS \"ID_NOTA_FISCAL\"\n"
                          "  FROM VORNA_NFE.NOTA_FISCAL N\n"
                          "  LEFT JOIN VORNA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                          "  LEFT JOIN VORNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO\n"
                          "  LEFT JOIN VORNA_FIN.ESPECIE_COBRANCA K ON K.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                          // the invoice's own form; else a normal outgoing one's by the collection kind
                          "  CROSS JOIN LATERAL (SELECT CASE\n"
                          "     WHEN N.CODIGO_FORMA_PGTO_SEFAZ IS NOT NULL THEN N.CODIGO_FORMA_PGTO_SEFAZ\n"
                          "     WHEN COALESCE(N.FINALIDADE, 1) <> 1 THEN '90'\n"
                          "     WHEN N.TIPO_DOCUMENTO = 1 THEN CASE K.TIPO WHEN 'AV' THEN '01' WHEN 'CH' THEN '02'\n"
                          "       WHEN 'CA' THEN '05' WHEN 'CO' THEN '15' ELSE '99' END\n"
                          "     ELSE '99' END AS TPAG) F\n"
                          " WHERE N.ID_NOTA_FISCAL = CAST(:ID_NOTA AS NUMERIC)");
}

// Adds the payment group and, where it applies, the intermediary's to the invoice's lines. False
// means the payment form was refused: the invoice is already back in digitação and the caller must
// not send it. Lista must already hold the invoice's header, because the intermediary indicator is
// searched there.
bool TF_eDoc::gerarTagsPagamento(QStringList &Lista, qint64 IdNotaFiscal) {
    QString indicador;
    const int linha = edoc::IndicadorIntermediador(Lista, indicador);
    QString ambiente = lblAmbiente->Caption();
    if (ambiente.isEmpty() && IdHTTP1.Configurado())
        ambiente = ValidarStatusNFeParametros(IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/nfce/status"))).Ambiente;
    if (ambiente.isEmpty()) ambiente = QStringLiteral("P");
    const double empresa = double(Cupons.empresaNotaFiscal(double(IdNotaFiscal)));
    QString modelo;
    modeloDocumentoNota(modelo, IdNotaFiscal);
    const auto vigencia = [&](double versao) {
        return consultarVigenciaNotaTecnica(QStringLiteral("2020.006"), modelo, ambiente.left(1), versao, empresa);
    };
    const QDate v100 = vigencia(1.00), hoje = DataServidor().date();
    const QString cnpjIntermediador = Cupons.cnpjIntermediadorNota(double(IdNotaFiscal));
    const bool saida = tipoDocumentoNota(IdNotaFiscal) == 1;

    // A note with no known date is bound as NULL. In the SQL the comparison with today then is not
    // true, the CASE yields NULL and the tag is left out, as if the note were not yet in force.
    const auto dataOuNula = [](const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); };
    data::TQuery q, yb;
    const auto abre = [&](const QString &sql) {
        q.Close();
        q.SetSQLText(sql);
        q.ParamByName(QStringLiteral("ID_NOTA")).SetValue(IdNotaFiscal);
        q.ParamByName(QStringLiteral("ENVIOU_B25C")).SetValue(indicador);
        q.ParamByName(QStringLiteral("CNPJ_INTERMED")).SetValue(cnpjIntermediador);
        q.ParamByName(QStringLiteral("V110")).SetValue(dataOuNula(vigencia(1.10)));
        // Only the card query has this parameter, so its text is checked before the value is
        // bound.
        if (sql.contains(QLatin1String(":V120"))) q.ParamByName(QStringLiteral("V120")).SetValue(dataOuNula(vigencia(1.20)));
        q.Open();
    };

    abre(Q_TagsNFePagamentoCartao());
    const bool comCartao = !q.IsEmpty();
    // The card query is tried first. When it finds nothing, the indicator is settled before the
    // general query is opened, because that query receives it as a parameter and writes the
    // integration type and the CNPJ according to it.
    if (!comCartao) {
        // before the note the invoice carries no intermediary indicator
        if (!edoc::NotaEmVigor(v100, hoje) && linha >= 0) {
            Lista.removeAt(linha);
            indicador = QStringLiteral("0");
        }
        abre(Q_ParteNFe());
    }
    q.First();
    // Only the first row's payment form is checked. This comes before any group is written, so a
    // refused invoice does not leave with half of its payment lines.
    const QString aviso = q.Eof() ? QString()
                                  : edoc::validarMeioPagamento(q.FieldByName(QStringLiteral("TPAG_YA02")).AsString(),
                                                               hoje, v100, ambiente);
    if (!aviso.isEmpty()) {
        exibirLog(aviso, clRed);
        SetarNFeDigitacao(double(IdNotaFiscal));
        return false;
    }

    yb.SetSQLText(edoc::Q_Parte_YB());
    yb.ParamByName(QStringLiteral("ENVIOU_B25C")).SetValue(indicador);
    yb.ParamByName(QStringLiteral("CNPJ_INTERMED")).SetValue(cnpjIntermediador);
    yb.ParamByName(QStringLiteral("ID_PERFIL")).SetValue(Cupons.identificacaoPerfilNota(double(IdNotaFiscal)));
    yb.Open();
    const auto escreve = [this](QStringList &l, data::TDataSet &d) { EscreverTagsTX2(l, d); };
    edoc::EscreverGrupoPorLinha(Lista, q, QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("SALVARPARTE=YA"), escreve);
    // The intermediary group needs the indicator at 1, an outgoing invoice and a profile row to
    // write. A card payment asks in addition that version 1.00 of the note has a known date
    // already reached; for the other forms, an indicator from before the note has been reset to 0
    // above.
    if (indicador == QLatin1String("1") && saida && (!comCartao || (v100.isValid() && hoje >= v100)) &&
        !yb.IsEmpty())
        edoc::EscreverGrupoPorLinha(Lista, yb, QStringLiteral("INCLUIRPARTE=YB"), QStringLiteral("SALVARPARTE=YB"),
                                    escreve);
    return true;
}

bool TF_eDoc::validarUF(const QString &UF) { return edoc::validarUF(UF); }
void TF_eDoc::validarSeriePessoaFisica(int Serie, bool PessoaFisica) {
    edoc::validarSeriePessoaFisica(Serie, PessoaFisica);
}
