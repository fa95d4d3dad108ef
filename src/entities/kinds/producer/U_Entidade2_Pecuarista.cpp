/*
 * Builds and runs the screen that edits the one producer row of the entity open in the detail
 * screen, with tabs for signature cards, documents and suspension processes. The constructor wires
 * queries, update commands and controls, opens the row and puts it in edit or insert; FormShow
 * then locks or enables the controls and loads the lists. The child lists hang on ID_PECUARISTA,
 * so their insert handlers first save the producer through GaranteProdutor and afterwards reload
 * through AbreListas. Validation sits in the BeforePost handlers, which abort the post. Two static
 * registrations at the end connect the screen to the entity module.
 */
#include "entities/kinds/producer/U_Entidade2_Pecuarista.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/ComandosTabela.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/producer/RegrasPecuarista.h"
#include "entities/kinds/producer/RetornoNicePlanet.h"
#include "entities/core/ConstrutorTela.h"
#include "entities/kinds/producer/TelaTipo.h"
#include "entities/kinds/producer/U_EntidadePecuaristaDocumentos.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "platform/os/ErroSistema.h"
#include "platform/os/Shell.h"

#include <QFile>
#include <QScopeGuard>

using namespace ui;

// Points at the instance in use. The registrations at the end of the file set it and reset it to
// null, and the destructor clears it too if it still points at the dying form.
TF_Entidade2_Pecuarista *F_Entidade2_Pecuarista = nullptr;

namespace {

// Null when the detail screen is not open, so callers test the result before reading the entity's
// fields.
data::TQuery *Entidade() {
    return F_Entidade2_Detalhe ? F_Entidade2_Detalhe->qryEntidade : nullptr;
}

QString Config(const char *nome) {
    return LeConfiguracao(QLatin1String(nome)).toString().trimmed();
}

// Decides which document check AntesDeGravar runs and which label and mask AplicaRotuloDocumento
// picks. A missing or non-numeric setting converts to 0 and therefore counts as not national.
bool Nacional() {
    return LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 55;
}

// Controls both the visibility of the lot group in FormShow and the lot check in AntesDeGravar, so
// hidden lot fields are not validated. A missing setting reads as 0, meaning no reserved lots.
bool LotesReservados() {
    return LeConfiguracao(QStringLiteral("LOTES_ABATE_MANUAL_RESERVADOS")).toInt() == 1;
}

// One list feeds both the SELECT and the generated update commands, so a column added here is read
// and written alike. The key ID_PECUARISTA stays out because the constructor passes it separately.
const QStringList &Colunas() {
    static const QStringList c = {"ID_ENTIDADE",         "CPF_CNPJ",           "TIPO_PESSOA",
                                  "CNPJ",                "POSSUI_CNPJ",        "UTILIZA_CNPJ_SEFAZ",
                                  "PREVIDENCIA_CONTRIBUICAO", "DESTACA_FUNRURAL", "INCIDENCIA_FUNRURAL",
                                  "ALIQUOTA_FUNRURAL",   "NR_LOTE_INICIAL",    "NR_LOTE_FINAL"};
    return c;
}

// The click function is captured by value: the button keeps the handler long after this call has
// returned and the caller's temporary lambda is gone.
TButton *Botao(TComponent *dono, TWinControl *pai, const QString &nome, const QString &texto, int x, int y,
               int w, const std::function<void()> &clique) {
    auto *b = Make<TButton>(dono, nome, pai);
    b->SetCaption(texto);
    b->SetBounds(x, y, w, 25);
    b->OnClick = [clique](TObject *) { clique(); };
    return b;
}

// The grid is read-only because rows change through the buttons and the document form, where the
// checks and the saving of the producer take place.
TDBGrid *Grade(TComponent *dono, TWinControl *pai, const QString &nome, data::TDataSource *ds) {
    auto *g = Make<TDBGrid>(dono, nome, pai);
    g->SetBounds(8, 8, 660, 290);
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    return g;
}

} // namespace

// Order matters here: queries, commands and their events come first, then the controls bound to
// them, and only then is the row opened. Opening and inserting fire AfterOpen, AfterInsert and the
// state change, which need the handlers and B_Grava in place.
TF_Entidade2_Pecuarista::TF_Entidade2_Pecuarista(TComponent *AOwner)
    : TF_DetailGrid5(AOwner), Q_Pecuarista(std::make_unique<data::TQuery>()),
      Q_Previdencia(std::make_unique<data::TQuery>()), Q_Assinatura(std::make_unique<data::TQuery>()),
      Q_Documentos(std::make_unique<data::TQuery>()), Q_Processos(std::make_unique<data::TQuery>()),
      U_Pecuarista(std::make_unique<data::TUpdateSQL>()), U_Assinatura(std::make_unique<data::TUpdateSQL>()),
      U_Documentos(std::make_unique<data::TUpdateSQL>()), U_Processos(std::make_unique<data::TUpdateSQL>()),
      DS_Pecuarista(std::make_unique<data::TDataSource>()), DS_Previdencia(std::make_unique<data::TDataSource>()),
      DS_Assinatura(std::make_unique<data::TDataSource>()), DS_Documentos(std::make_unique<data::TDataSource>()),
      DS_Processos(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Entidade2_Pecuarista"));
    SetCaption(QStringLiteral("Entidade Pecuarista"));
    // Starts at the height that includes the lot group; FormShow sets it again once the setting
    // has been read.
    SetBounds(0, 0, 690, pecuarista::AlturaTela(true));
    SetBorderStyle(bsSingle);
    // There is no "new" action here: an entity without a producer row gets one inserted by the
    // constructor itself.
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);

    // ---- the producer row
    QStringList lidas;
    // Prefixes the alias used in the query, so CPF_CNPJ is read as P.CPF_CNPJ.
    for (const QString &c : Colunas())
        lidas << QStringLiteral("P.") + c;
    Q_Pecuarista->Name = QStringLiteral("Q_Pecuarista");
    // With cached updates a posted row waits in memory until the commands of the update object are
    // applied, which lets the save helpers do that inside their own step.
    Q_Pecuarista->CachedUpdates = true;
    Q_Pecuarista->SQL() << QStringLiteral("SELECT P.ID_PECUARISTA, ") + lidas.join(QStringLiteral(", "))
                        << QStringLiteral("  FROM VORNA_PEC.PECUARISTA P WHERE P.ID_ENTIDADE = :ID_ENTIDADE");
    entidade::ComandosPorChave(U_Pecuarista.get(), QStringLiteral("VORNA_PEC.PECUARISTA"),
                             QStringLiteral("ID_PECUARISTA"), Colunas());
    // Leaves the producer without a delete command: this screen inserts and changes the row but
    // does not remove it.
    U_Pecuarista->DeleteSQL.clear();
    Q_Pecuarista->UpdateObject = U_Pecuarista.get();
    // Fires on the Insert at the end of this constructor, so a new producer has its key and
    // defaults before the controls show it.
    Q_Pecuarista->AfterInsert = [this](data::TDataSet *d) { NovaLinha(d); };
    Q_Pecuarista->BeforePost = [this](data::TDataSet *d) { AntesDeGravar(d); };
    // Format and mask belong to the fields of the open result, so they are put on when the query
    // opens. The CPF_CNPJ mask is set apart, in AplicaRotuloDocumento, because it depends on the
    // legal form.
    Q_Pecuarista->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).DisplayFormat = QStringLiteral("##0.00");
        d->FieldByName(QStringLiteral("CNPJ")).EditMask = LeConfiguracao(QStringLiteral("mascara_cnpj")).toString();
    };
    DS_Pecuarista->SetDataSet(Q_Pecuarista.get());
    // Saving is offered only while the entity may be edited and the producer row is in edit or
    // insert. FormShow repeats the test after it has enabled the controls.
    DS_Pecuarista->OnStateChange = [this](data::TDataSource *) { B_Grava->SetEnabled(editavel_ && Editando()); };

    Q_Previdencia->Name = QStringLiteral("Q_Previdencia");
    Q_Previdencia->SQL() << QStringLiteral(
        "SELECT CODIGO, DESCRICAO FROM VORNA_PEC.V_INDICADOR_AQUISICAO_PEC ORDER BY CODIGO");
    DS_Previdencia->SetDataSet(Q_Previdencia.get());

    // ---- signature cards (the files are read only to be shown)
    Q_Assinatura->Name = QStringLiteral("Q_Assinatura");
    // Of the update commands only the delete is given. New cards are written by direct SQL in
    // IncluiCartaoClick, because the file content is not among the columns selected here.
    Q_Assinatura->CachedUpdates = true;
    Q_Assinatura->SQL() << QStringLiteral(
                               "SELECT ID_PECUARISTA_ASSINATURA, ID_PECUARISTA, USUARIO, DATA_INCLUSAO, "
                               "DATA_VIGENCIA, CARTAO_ASSINATURA_NOME FROM VORNA_PEC.PECUARISTA_ASSINATURA")
                        << QStringLiteral(" WHERE ID_PECUARISTA = :ID_PECUARISTA")
                        << QStringLiteral(" ORDER BY DATA_INCLUSAO, ID_PECUARISTA_ASSINATURA");
    U_Assinatura->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_PEC.PECUARISTA_ASSINATURA WHERE ID_PECUARISTA_ASSINATURA = :OLD_ID_PECUARISTA_ASSINATURA");
    Q_Assinatura->UpdateObject = U_Assinatura.get();
    DS_Assinatura->SetDataSet(Q_Assinatura.get());

    // ---- documents of the geo-monitoring service
    Q_Documentos->Name = QStringLiteral("Q_Documentos");
    Q_Documentos->CachedUpdates = true;
    // The inner join on the type leaves out a document whose TIPO has no entry in the view, while
    // the left join on the result keeps documents that have no result yet. EXCLUIDO = 0 hides
    // those marked deleted. LINK_RETORNO is a computed caption, null when there is no return
    // address, so the cell stays blank.
    Q_Documentos->SQL()
        << QStringLiteral("SELECT D.ID_PECUARISTA_DOCUMENTOS, D.ID_PECUARISTA, D.DESCRICAO, D.TIPO, "
                          "D.DATA_VALIDADE, D.RESULTADO, D.DATA_EMISSAO_CERTIDAO, D.EXCLUIDO, D.NOME_ARQUIVO, "
                          "D.ID_INTEGRACAO, D.URL_RETORNO_NICEPLANET, T.CODIGO || ' - ' || T.DESCRICAO AS "
                          "DESCRICAO_TIPO, R.DESCRICAO AS DESCRICAO_RESULTADO, "
                          "CASE WHEN COALESCE(D.URL_RETORNO_NICEPLANET, '') <> '' THEN 'Arquivo Retorno "
                          "NicePlanet' END AS LINK_RETORNO")
        << QStringLiteral("  FROM VORNA_PEC.PECUARISTA_DOCUMENTOS D")
        << QStringLiteral("  JOIN VORNA_PEC.V_TIPO_DOC_PECUARISTA_SMGEO T ON T.CODIGO = D.TIPO")
        << QStringLiteral("  LEFT JOIN VORNA_PEC.V_RESULT_DOC_PECUARISTA_SMGEO R ON R.CODIGO = D.RESULTADO")
        << QStringLiteral(" WHERE D.ID_PECUARISTA = :ID_PECUARISTA AND D.EXCLUIDO = 0")
        << QStringLiteral(" ORDER BY D.ID_PECUARISTA_DOCUMENTOS");
    // Changes the descriptive fields and the EXCLUIDO mark. The integration number and the return
    // address are not in the SET list, so editing a document here cannot alter them.
    U_Documentos->ModifySQL << QStringLiteral(
        "UPDATE VORNA_PEC.PECUARISTA_DOCUMENTOS SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, DATA_VALIDADE = "
        ":DATA_VALIDADE, RESULTADO = :RESULTADO, DATA_EMISSAO_CERTIDAO = :DATA_EMISSAO_CERTIDAO, EXCLUIDO = "
        ":EXCLUIDO WHERE ID_PECUARISTA_DOCUMENTOS = :OLD_ID_PECUARISTA_DOCUMENTOS");
    // A null integration number is stored as 0, the value that the change and delete handlers read
    // as "not sent yet".
    U_Documentos->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_PEC.PECUARISTA_DOCUMENTOS (ID_PECUARISTA_DOCUMENTOS, ID_PECUARISTA, DESCRICAO, TIPO, "
        "DATA_VALIDADE, RESULTADO, DATA_EMISSAO_CERTIDAO, EXCLUIDO, URL_RETORNO_NICEPLANET, ID_INTEGRACAO) VALUES "
        "(:ID_PECUARISTA_DOCUMENTOS, :ID_PECUARISTA, :DESCRICAO, :TIPO, :DATA_VALIDADE, :RESULTADO, "
        ":DATA_EMISSAO_CERTIDAO, :EXCLUIDO, :URL_RETORNO_NICEPLANET, COALESCE(:ID_INTEGRACAO, 0))");
    U_Documentos->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_PEC.PECUARISTA_DOCUMENTOS WHERE ID_PECUARISTA_DOCUMENTOS = :OLD_ID_PECUARISTA_DOCUMENTOS");
    Q_Documentos->UpdateObject = U_Documentos.get();
    // The key is drawn from the sequence at insert, before the post, so the duplicate check in
    // BeforePost can leave out the row's own key. The producer must already be stored at this
    // point, which GaranteProdutor sees to.
    Q_Documentos->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_PEC.SQ_PECUARISTA_DOCUMENTOS"))));
        d->FieldByName(QStringLiteral("ID_PECUARISTA")).SetValue(IdPecuarista());
        d->FieldByName(QStringLiteral("EXCLUIDO")).SetAsInteger(0);
        d->FieldByName(QStringLiteral("ID_INTEGRACAO")).SetAsInteger(0);
    };
    // Runs before the row enters the cache. The rules in ConfereDocumento come first, and the
    // database is asked only if they raise nothing, so the user gets one message at a time.
    Q_Documentos->BeforePost = [this](data::TDataSet *d) {
        // A document being marked deleted skips the checks; otherwise one that no longer meets the
        // rules, for instance because of its dates, could not be removed.
        if (d->FieldByName(QStringLiteral("EXCLUIDO")).AsInteger() == 1) return;
        const int tipo = d->FieldByName(QStringLiteral("TIPO")).AsInteger();
        const QDate emissao = d->FieldByName(QStringLiteral("DATA_EMISSAO_CERTIDAO")).AsDateTime().date();
        QString texto = pecuarista::ConfereDocumento(
            tipo, d->FieldByName(QStringLiteral("DATA_VALIDADE")).AsDateTime().date(), emissao,
            d->FieldByName(QStringLiteral("RESULTADO")).AsString());
        // Type 1 allows one live document per issue date and producer. If document 10 is stored
        // with a given issue date, posting document 11 with the same date is refused, while
        // posting document 10 again passes because its own key is excluded. Rows marked deleted do
        // not count.
        if (texto.isEmpty() && tipo == 1 &&
            Database()->ExecuteScalar(
                          QStringLiteral("SELECT 1 FROM VORNA_PEC.PECUARISTA_DOCUMENTOS WHERE ID_PECUARISTA = $1 "
                                         "AND TIPO = 1 AND EXCLUIDO = 0 AND DATA_EMISSAO_CERTIDAO = $2 AND "
                                         "ID_PECUARISTA_DOCUMENTOS <> $3"),
                          {d->FieldByName(QStringLiteral("ID_PECUARISTA")).Value(), emissao,
                           d->FieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS")).Value()})
                .isValid())
            texto = QStringLiteral("Não é possível inserir este documento, pois já existe outro documento com a "
                                   "mesma data de emissão certidão! ");
        if (!texto.isEmpty()) {
            MessageDlg(texto, mtInformation, {mbOK});
            data::Abort();
        }
    };
    DS_Documentos->SetDataSet(Q_Documentos.get());

    // ---- processes that suspend the contribution
    Q_Processos->Name = QStringLiteral("Q_Processos");
    Q_Processos->CachedUpdates = true;
    // Joins the link table to the process itself, so the number, type and validity shown come from
    // the fiscal table. Only the link is editable here; the type is left-joined, so a process
    // without a known type still appears.
    Q_Processos->SQL()
        << QStringLiteral("SELECT J.ID_PECUARISTA_PROC_JUDICIAL, J.ID_PECUARISTA, J.ID_REINF_PROCESSO, "
                          "P.NUMERO_PROCESSO, P.CODIGO_TIPO_PROCESSO, T.DESCRICAO AS DESCRICAO_TIPO_PROCESSO, "
                          "P.INICIO_VALIDADE, P.FIM_VALIDADE, P.CODIGO_EMPRESA")
        << QStringLiteral("  FROM VORNA_PEC.PECUARISTA_PROCESSO_JUDICIAL J")
        << QStringLiteral("  JOIN VORNA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = J.ID_REINF_PROCESSO")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.V_REINF_TIPO_PROCESSO T ON T.CODIGO = P.CODIGO_TIPO_PROCESSO")
        << QStringLiteral(" WHERE J.ID_PECUARISTA = :ID_PECUARISTA ORDER BY J.ID_PECUARISTA_PROC_JUDICIAL");
    // Writes just the two foreign keys of the link. The other selected columns belong to the
    // process and have no place in these commands.
    entidade::ComandosPorChave(U_Processos.get(), QStringLiteral("VORNA_PEC.PECUARISTA_PROCESSO_JUDICIAL"),
                             QStringLiteral("ID_PECUARISTA_PROC_JUDICIAL"), {"ID_PECUARISTA", "ID_REINF_PROCESSO"});
    Q_Processos->UpdateObject = U_Processos.get();
    Q_Processos->BeforePost = [this](data::TDataSet *d) { ProcessoAntesDeGravar(d); };
    DS_Processos->SetDataSet(Q_Processos.get());
    // Editando looks at the producer row, not at the process list, so moving through processes
    // does not by itself turn saving on.
    DS_Processos->OnDataChange = [this](data::TDataSource *) { B_Grava->SetEnabled(editavel_ && Editando()); };

    // ---- controls
    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 40, 686, 420);
    // Creates a page already attached to PageControl1; the tabs appear in the order of these
    // calls.
    auto aba = [this](const QString &nome, const QString &caption) {
        auto *t = Make<TTabSheet>(this, nome);
        t->SetPageControl(PageControl1);
        t->SetCaption(caption);
        return t;
    };
    tsDados = aba(QStringLiteral("tsDados"), QStringLiteral("Dados"));
    tsCartaoAssinatura = aba(QStringLiteral("tsCartaoAssinatura"), QStringLiteral("Cartão Assinatura"));
    tsDocumentos = aba(QStringLiteral("tsDocumentos"), QStringLiteral("Documentos"));
    tsProcessos = aba(QStringLiteral("tsProcessos"), QStringLiteral("Processos de Suspensão Contribuição"));

    // Carries the form as owner and the producer source, so the fields built through it are bound
    // to Q_Pecuarista. The lists on the other tabs use their own sources.
    const entidade::Construtor k{this, DS_Pecuarista.get()};
    k.Rotulo(tsDados, QStringLiteral("Código"), 8, 8, 80);
    dbeCodigo = k.Edit(tsDados, QStringLiteral("dbeCodigo"), QStringLiteral("ID_PECUARISTA"), 8, 24, 80);
    // The code comes from the sequence in NovaLinha and is the key the child rows refer to, so it
    // is shown but not typed.
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetTabStop(false);
    lblCPF_CNPJ = k.Rotulo(tsDados, QStringLiteral("CPF/CNPJ"), 96, 8);
    lblCPF_CNPJ->SetName(QStringLiteral("lblCPF_CNPJ"));
    dbeCPF_CNPJ = k.Edit(tsDados, QStringLiteral("dbeCPF_CNPJ"), QStringLiteral("CPF_CNPJ"), 96, 24, 170, true);
    // Captions and stored values are two parallel lists matched by position: the third caption,
    // "Pessoa Física", goes with the third value, "F". Reordering one list alone would store the
    // wrong type.
    dbrgTipoPessoa = k.Radios(tsDados, QStringLiteral("dbrgTipoPessoa"), QStringLiteral("Tipo Pessoa"),
                              QStringLiteral("TIPO_PESSOA"),
                              {QStringLiteral("Pessoa Jurídica Agropecuária"),
                               QStringLiteral("Pessoa Jurídica Cooperativa"), QStringLiteral("Pessoa Física"),
                               QStringLiteral("Pessoa Jurídica em Geral")},
                              {"A", "C", "F", "J"}, 8, 52, 660, 60, 2);
    gbCNPJ = Make<TGroupBox>(this, QStringLiteral("gbCNPJ"), tsDados);
    gbCNPJ->SetCaption(QStringLiteral(" CNPJ "));
    gbCNPJ->SetBounds(8, 118, 660, 92);
    dbeCNPJ = k.Edit(gbCNPJ, QStringLiteral("dbeCNPJ"), QStringLiteral("CNPJ"), 8, 20, 170, true);
    chkPossuiCNPJ = k.Caixa(gbCNPJ, QStringLiteral("chkPossuiCNPJ"),
                            QStringLiteral("Utilizar na Emissão da Contra Nota "), QStringLiteral("POSSUI_CNPJ"),
                            190, 22, 460);
    chkUtilizaCNPJSefaz = k.Caixa(
        gbCNPJ, QStringLiteral("chkUtilizaCNPJSefaz"),
        QStringLiteral("Utilizar na Validação de Chave de Acesso no Recebimento de Animais"),
        QStringLiteral("UTILIZA_CNPJ_SEFAZ"), 190, 48, 460);
    k.Rotulo(tsDados, QStringLiteral("Previdência"), 8, 216);
    cbPrevidencia = Make<TDBLookupComboBox>(this, QStringLiteral("cbPrevidencia"), tsDados);
    // Two sources are at work: the chosen code is stored in the producer row, while the options
    // come from Q_Previdencia, which FormShow opens.
    cbPrevidencia->SetDataSource(DS_Pecuarista.get());
    cbPrevidencia->SetDataField(QStringLiteral("PREVIDENCIA_CONTRIBUICAO"));
    cbPrevidencia->SetListSource(DS_Previdencia.get());
    cbPrevidencia->KeyField = QStringLiteral("CODIGO");
    cbPrevidencia->ListField = QStringLiteral("DESCRICAO");
    cbPrevidencia->SetBounds(8, 232, 660, 21);
    chkDestacaFunrural = k.Caixa(tsDados, QStringLiteral("chkDestacaFunrural"), QStringLiteral("Destaca Funrural"),
                                 QStringLiteral("DESTACA_FUNRURAL"), 8, 264, 160);
    // Here "F" stands for payroll and "R" for sales revenue, unlike the "F" of TIPO_PESSOA. As
    // there, captions and values are paired by position.
    dbrgIncidencia = k.Radios(tsDados, QStringLiteral("dbrgIncidencia"), QString(), QStringLiteral("INCIDENCIA_FUNRURAL"),
                              {QStringLiteral("Incidência sobre Receita de Comercialização"),
                               QStringLiteral("Incidência sobre Folha de Pagamento")},
                              {"R", "F"}, 176, 256, 330, 60, 1);
    k.Rotulo(tsDados, QStringLiteral("Reter na Fonte"), 516, 264, 100);
    dbeAliquota = k.Edit(tsDados, QStringLiteral("dbeAliquota"), QStringLiteral("ALIQUOTA_FUNRURAL"), 516, 280, 70);
    k.Rotulo(tsDados, QStringLiteral("%"), 590, 284, 20);
    gbLotes = Make<TGroupBox>(this, QStringLiteral("gbLotes"), tsDados);
    gbLotes->SetCaption(QStringLiteral("Lotes Abates Reservados"));
    gbLotes->SetBounds(8, 322, 660, 56);
    k.Rotulo(gbLotes, QStringLiteral("Lotes do"), 8, 26, 60);
    dbeLoteInicial = k.Edit(gbLotes, QStringLiteral("dbeLoteInicial"), QStringLiteral("NR_LOTE_INICIAL"), 70, 22, 90);
    k.Rotulo(gbLotes, QStringLiteral("ao"), 168, 26, 24);
    dbeLoteFinal = k.Edit(gbLotes, QStringLiteral("dbeLoteFinal"), QStringLiteral("NR_LOTE_FINAL"), 196, 22, 90);
    FirstTabField = dbeCPF_CNPJ;

    grdAssinatura = Grade(this, tsCartaoAssinatura, QStringLiteral("grdAssinatura"), DS_Assinatura.get());
    entidade::Coluna(grdAssinatura, QStringLiteral("DATA_INCLUSAO"), QStringLiteral("Data Inclusão"), 140);
    entidade::Coluna(grdAssinatura, QStringLiteral("DATA_VIGENCIA"), QStringLiteral("Data Vigência"), 100);
    entidade::Coluna(grdAssinatura, QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 120);
    entidade::Coluna(grdAssinatura, QStringLiteral("CARTAO_ASSINATURA_NOME"), QStringLiteral("Nome do Arquivo"), 280);
    grdAssinatura->OnTitleClick = [this](TColumn *c) { CliqueTitulo(c); };
    B_IncluiCartao = Botao(this, tsCartaoAssinatura, QStringLiteral("B_IncluiCartao"),
                           QStringLiteral("Inclui Cartão de Assinatura"), 8, 306, 210, [this] { IncluiCartaoClick(); });
    B_ExcluiCartao = Botao(this, tsCartaoAssinatura, QStringLiteral("B_ExcluiCartao"),
                           QStringLiteral("Exclui Cartão de Assinatura"), 226, 306, 210, [this] { ExcluiCartaoClick(); });
    B_VisualizaCartao = Botao(this, tsCartaoAssinatura, QStringLiteral("B_VisualizaCartao"),
                              QStringLiteral("Visualizar Cartão de Assinatura"), 444, 306, 224,
                              [this] { VisualizaCartaoClick(); });
    OpenDialogCartao = Make<TOpenDialog>(this, QStringLiteral("OpenDialogCartao"));
    OpenDialogCartao->Filter = QStringLiteral("|*.txt||*.pdf||*.doc||*.xls");
    // The dialog refuses names of files that do not exist; IncluiCartaoClick still handles one
    // that exists but cannot be read.
    OpenDialogCartao->FileMustExist = true;

    grdDocumentos = Grade(this, tsDocumentos, QStringLiteral("grdDocumentos"), DS_Documentos.get());
    entidade::Coluna(grdDocumentos, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 140);
    entidade::Coluna(grdDocumentos, QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Nome Arquivo"), 110);
    entidade::Coluna(grdDocumentos, QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 110);
    entidade::Coluna(grdDocumentos, QStringLiteral("DATA_VALIDADE"), QStringLiteral("Data Validade"), 80);
    entidade::Coluna(grdDocumentos, QStringLiteral("DESCRICAO_RESULTADO"), QStringLiteral("Resultado"), 80);
    entidade::Coluna(grdDocumentos, QStringLiteral("DATA_EMISSAO_CERTIDAO"), QStringLiteral("Data Emissão Certidão"),
                     110);
    entidade::Coluna(grdDocumentos, QStringLiteral("LINK_RETORNO"), QStringLiteral("Arquivo Retorno NicePlanet"), 150);
    // The handler receives the clicked column, so only the link column triggers the download; a
    // click on a blank link ends in AbreRetornoNicePlanet, which returns when there is no address.
    grdDocumentos->OnCellClick = [this](TColumn *c) {
        if (c && c->FieldName() == QLatin1String("LINK_RETORNO")) AbreRetornoNicePlanet();
    };
    // A double click bypasses the button and its disabled state. On a locked screen it is
    // GaranteProdutor, inside the handler, that stops the change.
    grdDocumentos->OnDblClick = [this](TObject *) { AlteraDocumentoClick(); };
    B_IncluiDocumento = Botao(this, tsDocumentos, QStringLiteral("B_IncluiDocumento"), QStringLiteral("Incluir arquivo"),
                              8, 306, 150, [this] { IncluiDocumentoClick(); });
    B_AlteraDocumento = Botao(this, tsDocumentos, QStringLiteral("B_AlteraDocumento"), QStringLiteral("Altera Item"),
                              166, 306, 150, [this] { AlteraDocumentoClick(); });
    B_ExcluiDocumento = Botao(this, tsDocumentos, QStringLiteral("B_ExcluiDocumento"), QStringLiteral("Excluir Arquivo"),
                              324, 306, 150, [this] { ExcluiDocumentoClick(); });

    grdProcessos = Grade(this, tsProcessos, QStringLiteral("grdProcessos"), DS_Processos.get());
    grdProcessos->SetOptions(grdProcessos->Options() | dgMultiSelect);
    entidade::Coluna(grdProcessos, QStringLiteral("NUMERO_PROCESSO"), QStringLiteral("Processo"), 200);
    entidade::Coluna(grdProcessos, QStringLiteral("DESCRICAO_TIPO_PROCESSO"), QStringLiteral("Tipo"), 160);
    entidade::Coluna(grdProcessos, QStringLiteral("INICIO_VALIDADE"), QStringLiteral("Inicio Validade"), 110);
    entidade::Coluna(grdProcessos, QStringLiteral("FIM_VALIDADE"), QStringLiteral("Fim Validade"), 110);
    B_IncluiProcesso = Botao(this, tsProcessos, QStringLiteral("B_IncluiProcesso"), QStringLiteral("Incluir arquivo"),
                             8, 306, 150, [this] { IncluiProcessoClick(); });
    B_ExcluiProcesso = Botao(this, tsProcessos, QStringLiteral("B_ExcluiProcesso"), QStringLiteral("Excluir Arquivo"),
                             166, 306, 150, [this] { ExcluiProcessoClick(); });

    // Both controls feed RegraFunrural, so either click recomputes which of the rate and incidence
    // fields may be changed.
    chkDestacaFunrural->OnClick = [this](TObject *) { AplicaFunrural(); };
    dbrgIncidencia->OnClick = [this](TObject *) { AplicaFunrural(); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };

    // the row is in editing from the start: an existing one changed, a new one inserted
    editavel_ = pecuarista::EntidadeAtiva();
    // Without an open detail screen the query stays closed, and IdPecuarista then answers 0.
    if (data::TQuery *e = Entidade()) {
        Q_Pecuarista->ParamByName(QStringLiteral("ID_ENTIDADE"))
            .SetValue(e->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        Q_Pecuarista->Open();
        if (editavel_) {
            // The row found decides the state. Insert fires NovaLinha; Edit leaves the stored
            // values alone. The document change registered at the end of the file relies on this
            // difference, as it acts only on dsEdit.
            if (Q_Pecuarista->IsEmpty())
                Q_Pecuarista->Insert();
            else
                Q_Pecuarista->Edit();
        }
        // Comes after Open because the input mask is put on a field of the open query.
        AplicaRotuloDocumento();
    }
    // The document form shares DS_Documentos, so it works on the same current row as the grid.
    // This form owns it, and the include and change handlers reuse the one instance.
    Documentos = new TF_EntidadePecuaristaDocumentos(this, DS_Documentos.get());
    F_EntidadePecuaristaDocumentos = Documentos;
}

// The queries and sources are members and are destroyed before the base part of the form.
// Detaching the sources first keeps them from reaching a query that is already gone.
TF_Entidade2_Pecuarista::~TF_Entidade2_Pecuarista() {
    for (data::TDataSource *ds : {DS_Pecuarista.get(), DS_Previdencia.get(), DS_Assinatura.get(),
                                  DS_Documentos.get(), DS_Processos.get()})
        ds->SetDataSet(nullptr);
    // The globals are cleared only if they still refer to this instance, since a later form may
    // have taken them over.
    if (F_EntidadePecuaristaDocumentos == Documentos) F_EntidadePecuaristaDocumentos = nullptr;
    if (F_Entidade2_Pecuarista == this) F_Entidade2_Pecuarista = nullptr;
}

bool TF_Entidade2_Pecuarista::Editando() const {
    return basecomum::EmEdicao(Q_Pecuarista.get());
}

// Answers 0 when there is no producer row, so the lists can still be opened with a value for their
// parameter. An empty query in insert is let through: the new row is not stored yet but already
// has its key from NovaLinha.
QVariant TF_Entidade2_Pecuarista::IdPecuarista() const {
    if (!Q_Pecuarista->Active() || (Q_Pecuarista->IsEmpty() && !Editando())) return 0;
    return Q_Pecuarista->FieldByName(QStringLiteral("ID_PECUARISTA")).Value();
}

// Gives a new producer its key from the sequence and copies document and person type from the
// entity. The numeric columns start at 0 and the two coded ones at "1" and "R", so the check
// boxes, lots and radio buttons do not begin as null.
void TF_Entidade2_Pecuarista::NovaLinha(data::TDataSet *d) {
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    c("ID_PECUARISTA").SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_PEC.SQ_PECUARISTA"))));
    if (data::TQuery *e = Entidade()) {
        c("ID_ENTIDADE").SetValue(e->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        c("CPF_CNPJ").SetValue(e->FieldByName(QStringLiteral("CPF_CNPJ")).Value());
        c("TIPO_PESSOA").SetAsString(
            pecuarista::TipoPessoaPecuarista(e->FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString()));
    }
    for (const char *n : {"POSSUI_CNPJ", "UTILIZA_CNPJ_SEFAZ", "DESTACA_FUNRURAL", "ALIQUOTA_FUNRURAL",
                          "NR_LOTE_INICIAL", "NR_LOTE_FINAL"})
        c(n).SetAsInteger(0);
    c("PREVIDENCIA_CONTRIBUICAO").SetAsString(QStringLiteral("1"));
    c("INCIDENCIA_FUNRURAL").SetAsString(QStringLiteral("R"));
}

// Hands the legal form, the country test and the configured labels and masks to RotuloDocumento,
// then applies the label and mask it picks. Without a detail screen the legal form falls back to
// "J".
void TF_Entidade2_Pecuarista::AplicaRotuloDocumento() {
    const QString forma = F_Entidade2_Detalhe ? F_Entidade2_Detalhe->FormaJuridica() : QStringLiteral("J");
    pecuarista::ConfigDocumento c;
    c.mascaraCnpj = Config("mascara_cnpj");
    c.mascaraCpf = Config("mascara_cpf");
    c.rotuloExteriorJuridica = Config("NOMENCLATURA_REGISTRO_EXTERIOR");
    c.rotuloExteriorFisica = Config("EXTERIOR_NOMENCLATURA_FISICA");
    c.mascaraExteriorJuridica = Config("EXTERIOR_MASCARA_PESSOA_JURID");
    c.mascaraExteriorFisica = Config("EXTERIOR_MASCARA_PESSOA_FISICA");
    const pecuarista::CampoDocumento d = pecuarista::RotuloDocumento(forma, Nacional(), c);
    lblCPF_CNPJ->SetCaption(d.rotulo);
    // The mask lives on the field, which can be reached only while the query is open; the label is
    // set either way.
    if (Q_Pecuarista->Active()) Q_Pecuarista->FieldByName(QStringLiteral("CPF_CNPJ")).EditMask = d.mascara;
}

// Common way out for a refused save: message, first tab, focus on the field at fault, then Abort
// to stop the post. The page must be switched before focusing, because a control on a hidden tab
// cannot take the focus.
void TF_Entidade2_Pecuarista::Recusa(const QString &texto, TWinControl *foco) {
    MessageDlg(texto, mtInformation, {mbOK});
    PageControl1->SetActivePage(tsDados);
    // A failure to move the focus is swallowed so that the refusal still ends in Abort and not in
    // a second, unrelated error.
    try {
        if (foco && foco->CanFocus()) foco->SetFocus();
    } catch (...) {
    }
    data::Abort();
}

// The last gate before the producer row is posted, whichever path leads to the save: button,
// closing, child insert or document change. It checks the document for the country, then the
// reserved lots, and fills the contribution code last. The first refusal ends the post.
void TF_Entidade2_Pecuarista::AntesDeGravar(data::TDataSet *d) {
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    const QString documento = c("CPF_CNPJ").AsString().trimmed();
    if (!Nacional()) {
        // Abroad, the check applies if the setting asks for it and the person is not "F". The last
        // character is compared with the digit the database computes from the rest: for
        // "1234567-8" the function gets "1234567-" through so_numero and has to answer "8". An
        // empty document is refused as well.
        if (LeConfiguracao(QStringLiteral("VALIDA_RUC_REGISTRO_EXTERIOR")).toInt() == 1 &&
            c("TIPO_PESSOA").AsString() != QLatin1String("F")) {
            const QString digito =
                Database()
                    ->ExecuteScalar(QStringLiteral("SELECT pkg_entidade.pa_calcular_dv_11_a(vorna.so_numero($1))"),
                                    {documento.left(documento.size() - 1)})
                    .toString();
            if (documento.isEmpty() || digito != documento.right(1))
                Recusa(QStringLiteral("Dígito Verificador do RUC inválido! "), dbeCPF_CNPJ);
        }
    } else if (c("POSSUI_CNPJ").AsInteger() == 1 && LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1) {
        const QString cnpj = c("CNPJ").AsString().trimmed();
        const bool valido =
            Database()->ExecuteScalar(QStringLiteral("SELECT VORNA_MAT.CNPJ($1)"), {cnpj}).toString() != QLatin1String("N");
        // An "N" from the function means invalid. The number made up of nines is refused whatever
        // the function answers.
        if (!valido || cnpj == QLatin1String("99.999.999/9999-99")) {
            Application->MessageBox(QStringLiteral("CNPJ Inválido!"), QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
            PageControl1->SetActivePage(tsDados);
            try {
                if (dbeCNPJ->CanFocus()) dbeCNPJ->SetFocus();
            } catch (...) {
            }
            data::Abort();
        }
    }
    if (LotesReservados()) {
        const QString texto = pecuarista::ConfereLotes(c("NR_LOTE_INICIAL").Value(), c("NR_LOTE_FINAL").Value());
        // The focus is chosen by the wording of the message: a text containing "Lote Inicial deve"
        // goes to the first lot field, anything else to the last one. Rewording that message in
        // ConfereLotes would change where the cursor lands.
        if (!texto.isEmpty())
            Recusa(texto, texto.contains(QStringLiteral("Lote Inicial deve")) ? dbeLoteInicial : dbeLoteFinal);
    }
    // Covers older rows and cleared fields, since NovaLinha sets "1" for new rows alone. The row
    // is therefore never posted from here with a blank contribution code.
    if (c("PREVIDENCIA_CONTRIBUICAO").AsString().trimmed().isEmpty())
        c("PREVIDENCIA_CONTRIBUICAO").SetAsString(QStringLiteral("1"));
}

// Lets RegraFunrural decide from the two current field values, then narrows its answer by
// editavel_: a field is open only if both the rule and the entity allow it. Runs on clicks and
// from FormShow; without a current row it does nothing.
void TF_Entidade2_Pecuarista::AplicaFunrural() {
    if (!Q_Pecuarista->Active() || (Q_Pecuarista->IsEmpty() && !Editando())) return;
    const pecuarista::Funrural f =
        pecuarista::RegraFunrural(Q_Pecuarista->FieldByName(QStringLiteral("DESTACA_FUNRURAL")).AsInteger() == 1,
                                  Q_Pecuarista->FieldByName(QStringLiteral("INCIDENCIA_FUNRURAL")).AsString());
    const bool livre = editavel_;
    dbrgIncidencia->SetReadOnly(!(f.incidenciaEditavel && livre));
    dbeAliquota->SetEnabled(f.aliquotaHabilitada && livre);
    dbeAliquota->SetColor(f.aliquotaHabilitada && livre ? clWindow : clBtnFace);
    // Field values are reset only while the row is being edited; on a locked screen the rule
    // changes the look of the controls but not the data. A rate of 1.50, for example, goes to 0
    // and the incidence back to "R".
    if (f.zeraAliquota && Editando()) {
        Q_Pecuarista->FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsInteger(0);
        Q_Pecuarista->FieldByName(QStringLiteral("INCIDENCIA_FUNRURAL")).SetAsString(QStringLiteral("R"));
    }
}

// Reopens the three lists for the current producer. Closing a query drops its cursor position and
// any change still in its cache, so handlers call this after their save. It is also how rows
// written by direct SQL, such as a new card, get into the grid.
void TF_Entidade2_Pecuarista::AbreListas() {
    const QVariant id = IdPecuarista();
    for (data::TQuery *q : {Q_Assinatura.get(), Q_Documentos.get(), Q_Processos.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_PECUARISTA")).SetValue(id);
        q->Open();
    }
}

void TF_Entidade2_Pecuarista::FormShow(TObject *Sender) {
    TF_DetailGrid5::FormShow(Sender);
    PageControl1->SetActivePage(tsDados);
    Q_Previdencia->Close();
    // Reopened on each showing so that the combo box offers the current codes.
    Q_Previdencia->Open();
    const bool lotes = LotesReservados();
    gbLotes->SetVisible(lotes);
    SetHeight(pecuarista::AlturaTela(lotes));
    if (!editavel_) {
        // Locks the whole form first; the lines below then give back the little that stays usable.
        pecuarista::TravaTela(this);
        for (TButton *b : {B_IncluiCartao, B_ExcluiCartao, B_IncluiDocumento, B_AlteraDocumento, B_ExcluiDocumento,
                           B_IncluiProcesso, B_ExcluiProcesso})
            b->SetEnabled(false);
        // the card can still be looked at
        B_VisualizaCartao->SetEnabled(true);
        // The tab and the page control are enabled again along with the button, because a button
        // inside a disabled parent cannot be clicked.
        tsCartaoAssinatura->SetEnabled(true);
        PageControl1->SetEnabled(true);
    } else {
        HabilitaControles(this, true);
        // Has to follow the general enabling of the form's controls, so that the code ends up
        // read-only.
        dbeCodigo->SetReadOnly(true);
    }
    // Comes after the controls are enabled or locked: it may close the rate and incidence again,
    // and run earlier its result would be overwritten. The lists follow, using the key of the row
    // opened by the constructor.
    AplicaFunrural();
    AbreListas();
    B_Grava->SetEnabled(editavel_ && Editando());
}

// The one route by which the producer row is saved; the button, the closing question and
// GaranteProdutor go through it. It answers false at once if the entity may not be edited.
bool TF_Entidade2_Pecuarista::GravaDados() {
    if (!editavel_) return false;
    return pecuarista::GravaLinhaDoTipo(Q_Pecuarista.get(), entidade::TipoPecuarista, QStringLiteral("grava_pecuarista"));
}

// Called before a child row is added or changed, because child rows carry ID_PECUARISTA and a new
// producer exists only in memory until saved. Its false answer also keeps the handlers from going
// on when the screen is locked.
bool TF_Entidade2_Pecuarista::GaranteProdutor() {
    if (!editavel_) return false;
    if (Editando()) {
        GravaDados();
        // The save ends the editing, so the row is put back in edit and the user can go on
        // changing the producer after the child dialog.
        Q_Pecuarista->Edit();
    }
    return true;
}

void TF_Entidade2_Pecuarista::B_GravaClick(TObject *) {
    ExecutaOnExit();
    // The screen closes only after a successful save; with false the modal result is left alone
    // and the user stays on the form.
    if (GravaDados()) SetModalResult(mrOk);
}

void TF_Entidade2_Pecuarista::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

void TF_Entidade2_Pecuarista::FormCloseQuery(TObject *, bool &CanClose) {
    // Set before the call on purpose: if PodeFechar leaves by an exception, for instance from a
    // refused save, the answer stays false and the screen remains open. On a normal return the
    // next line replaces it.
    CanClose = false;
    CanClose = pecuarista::PodeFechar(Q_Pecuarista.get(), editavel_, [this] { return GravaDados(); });
}

// ---------------------------------------------------------------- signature cards

void TF_Entidade2_Pecuarista::IncluiCartaoClick() {
    // Stays outside the try block, so a refusal of the producer row shows its own message and is
    // not reported as a problem with the card. The row must also be stored before it can be locked
    // further down.
    if (!GaranteProdutor()) return;
    if (!OpenDialogCartao->Execute() || OpenDialogCartao->FileName.isEmpty()) return;
    const QString arquivo = OpenDialogCartao->FileName;
    data::TDatabase *db = Database();
    try {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw data::Exception(QStringLiteral("Não foi possível ler o arquivo ") + arquivo + QStringLiteral(": ") +
                                  os::TextoErroArquivo(f));
        // The whole file is read before the transaction begins, so an unreadable file leaves the
        // database untouched and no lock waits on the disk.
        const QByteArray conteudo = f.readAll();
        entidade::IniciaTransacao(db);
        // one current card per producer: the producer's row holds the others back
        entidade::EmSavepoint(db, QStringLiteral("inclui_cartao"), [&] {
            const QVariant id = IdPecuarista();
            // Locks the producer row until the transaction ends. Two stations adding a card to the
            // same producer thus take turns, and the second sees and closes the card left by the
            // first.
            db->Execute(QStringLiteral("SELECT 1 FROM VORNA_PEC.PECUARISTA WHERE ID_PECUARISTA = $1 FOR UPDATE"), {id});
            // A card without DATA_VIGENCIA is the current one. If card A is already closed and B
            // is open, B gets the server's date, A keeps its own, and the insert below adds C
            // without a date as the new current card.
            db->Execute(QStringLiteral("UPDATE VORNA_PEC.PECUARISTA_ASSINATURA SET DATA_VIGENCIA = "
                                       "vorna.data_servidor()::date WHERE ID_PECUARISTA = $1 AND DATA_VIGENCIA IS NULL"),
                        {id});
            db->Execute(QStringLiteral("INSERT INTO VORNA_PEC.PECUARISTA_ASSINATURA (ID_PECUARISTA_ASSINATURA, "
                                       "ID_PECUARISTA, USUARIO, DATA_INCLUSAO, CARTAO_ASSINATURA_NOME, "
                                       "CARTAO_ASSINATURA_ARQUIVO) VALUES (nextval('vorna_pec.sq_pecuarista_assinatura'), "
                                       "$1, $2, $3, $4, $5)"),
                        {id, UsuarioBanco(), DataServidor(), pecuarista::NomeSemPasta(arquivo), conteudo});
        });
        db->Commit();
    } catch (const std::exception &x) {
        // The database exception carries its text as a QString in Message(); other standard
        // exceptions offer only what(), which is decoded as UTF-8.
        const auto *de = dynamic_cast<const data::Exception *>(&x);
        MessageDlg(QStringLiteral("Problemas ao Incluir o Cartão de Assinatura \n") +
                       (de ? de->Message() : QString::fromUtf8(x.what())),
                   mtError, {mbOK});
        return;
    }
    AbreListas();
}

void TF_Entidade2_Pecuarista::ExcluiCartaoClick() {
    // The button is disabled on a locked screen, but the handler tests editavel_ itself as well.
    // Right to delete and confirmation are settled before anything is removed.
    if (!editavel_ || !Q_Assinatura->Active() || Q_Assinatura->IsEmpty()) return;
    VerificaDireitoExcluir();
    if (MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
    entidade::ExcluiLinha(Q_Assinatura.get(), QStringLiteral("exclui_cartao"));
    AbreListas();
}

// The list query does not carry the file, so the name and content of the selected card are fetched
// here by key, written to a temporary file and opened from there. Works on a locked screen too,
// since nothing is changed in the database.
void TF_Entidade2_Pecuarista::VisualizaCartaoClick() {
    if (!Q_Assinatura->Active() || Q_Assinatura->IsEmpty()) {
        MessageDlg(QStringLiteral("Cartão de Assinatura não anexado! Verifique."), mtInformation, {mbOK});
        return;
    }
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT CARTAO_ASSINATURA_NOME, CARTAO_ASSINATURA_ARQUIVO FROM "
                              "VORNA_PEC.PECUARISTA_ASSINATURA WHERE ID_PECUARISTA_ASSINATURA = :ID");
    q.ParamByName(QStringLiteral("ID")).SetValue(
        Q_Assinatura->FieldByName(QStringLiteral("ID_PECUARISTA_ASSINATURA")).Value());
    q.Open();
    // A card that has vanished since the list was loaded gives an empty result, treated like one
    // with no file name: a message, not an error.
    const QString nome = q.IsEmpty() ? QString() : q.Fields(0)->AsString().trimmed();
    if (nome.isEmpty()) {
        MessageDlg(QStringLiteral("Cartão de Assinatura não anexado! Verifique."), mtInformation, {mbOK});
        return;
    }
    // The stored name is user data and becomes a file name on this machine, so it passes through
    // NomeArquivoSeguro first. If nothing usable is left, the path stays empty and the test below
    // raises the error.
    const QString seguro = os::NomeArquivoSeguro(nome);
    const QString caminho = seguro.isEmpty() ? QString() : os::CaminhoTemporarioPrivado(seguro);
    QFile f(caminho);
    // The tests run left to right: an empty path is caught before the file is opened, and the
    // content is written only if opening worked. QFile answers -1 for a failed write.
    if (caminho.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(q.Fields(1)->AsBytes()) < 0)
        throw data::Exception(QStringLiteral("Erro ao Abrir o Cartão de Assinatura!"));
    // Closing flushes the buffered content and releases the file before another program opens it.
    f.close();
    // A false answer from AbreArquivo is reported only if ArquivoExecutavel does not claim the
    // file; for a file it does claim, the method ends without an error.
    if (!AbreArquivo(caminho) && !os::ArquivoExecutavel(caminho))
        throw data::Exception(QStringLiteral("Erro ao Abrir o Cartão de Assinatura!"));
}

// ---------------------------------------------------------------- documents

void TF_Entidade2_Pecuarista::IncluiDocumentoClick() {
    if (!GaranteProdutor()) return;
    // The guard reloads the lists however the document form ends, saved, cancelled or by
    // exception, so the grid shows what is stored.
    auto reabre = qScopeGuard([this] { AbreListas(); });
    Documentos->NovoRegistro(Q_Documentos.get());
}

void TF_Entidade2_Pecuarista::AlteraDocumentoClick() {
    // GaranteProdutor stands last in the condition, so the producer is not saved when there is no
    // document to change.
    if (!Q_Documentos->Active() || Q_Documentos->IsEmpty() || !GaranteProdutor()) return;
    // A number other than 0 means the document has already gone to the service, so it may no
    // longer be changed here. This returns before the guard exists, and the lists are not
    // reloaded.
    if (Q_Documentos->FieldByName(QStringLiteral("ID_INTEGRACAO")).AsLargeInt() != 0) {
        MessageDlg(QStringLiteral("Já foi integrado a NicePlanet"), mtInformation, {mbOK});
        return;
    }
    auto reabre = qScopeGuard([this] { AbreListas(); });
    Documentos->AlteraRegistro(Q_Documentos.get());
}

// Two ways to delete, chosen by ID_INTEGRACAO: 0 removes the row for good, any other value only
// marks it. In both cases the document leaves the grid, because the list query filters on EXCLUIDO
// = 0 and the guard reloads it.
void TF_Entidade2_Pecuarista::ExcluiDocumentoClick() {
    if (!editavel_ || !Q_Documentos->Active() || Q_Documentos->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    auto reabre = qScopeGuard([this] { AbreListas(); });
    if (Q_Documentos->FieldByName(QStringLiteral("ID_INTEGRACAO")).AsLargeInt() != 0) {
        // sent to the service: kept, marked deleted
        Q_Documentos->Edit();
        // The value 1 also makes the BeforePost handler skip its checks, so the mark can be saved
        // whatever the document's dates or result.
        Q_Documentos->FieldByName(QStringLiteral("EXCLUIDO")).SetAsInteger(1);
        entidade::GravaLinha(Q_Documentos.get(), QStringLiteral("exclui_documento"));
    } else {
        entidade::ExcluiLinha(Q_Documentos.get(), QStringLiteral("exclui_documento"));
    }
}

// Downloads the service's answer to a local file and opens that. A database-layer exception from
// the download is shown as a message, so a failed download does not leave the click handler as an
// error.
void TF_Entidade2_Pecuarista::AbreRetornoNicePlanet() {
    if (!Q_Documentos->Active() || Q_Documentos->IsEmpty()) return;
    const QString url = Q_Documentos->FieldByName(QStringLiteral("URL_RETORNO_NICEPLANET")).AsString().trimmed();
    if (url.isEmpty()) return;
    try {
        const QString caminho = pecuarista::BaixaRetornoNicePlanet(
            url, Q_Documentos->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString());
        AbreArquivo(caminho);
    } catch (const data::Exception &x) {
        MessageDlg(x.Message(), mtError, {mbOK});
    }
}

// ---------------------------------------------------------------- processes

void TF_Entidade2_Pecuarista::ProcessoAntesDeGravar(data::TDataSet *d) {
    const QVariant processo = d->FieldByName(QStringLiteral("ID_REINF_PROCESSO")).Value();
    // With no process chosen there is nothing to compare, and the checks are skipped.
    if (processo.toLongLong() <= 0) return;
    const QVariantList v = {d->FieldByName(QStringLiteral("ID_PECUARISTA")).Value(), processo,
                            d->FieldByName(QStringLiteral("ID_PECUARISTA_PROC_JUDICIAL")).Value()};
    auto recusa = [](const QString &texto) {
        Application->MessageBox(texto, QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        data::Abort();
    };
    // Two different processes may not cover the same period. IS NOT DISTINCT FROM treats two nulls
    // as equal, so two processes with the same start and no end date clash, which a plain "="
    // would miss. The same process is left out here so that the next query can report it with its
    // own message.
    if (Database()
            ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_PEC.PECUARISTA_PROCESSO_JUDICIAL J JOIN "
                                           "VORNA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = J.ID_REINF_PROCESSO "
                                           "JOIN VORNA_FIS.REINF_PROCESSO N ON N.ID_REINF_PROCESSO = $2 WHERE "
                                           "J.ID_PECUARISTA = $1 AND J.ID_PECUARISTA_PROC_JUDICIAL <> $3 AND "
                                           "J.ID_REINF_PROCESSO <> $2 AND P.INICIO_VALIDADE IS NOT DISTINCT FROM "
                                           "N.INICIO_VALIDADE AND P.FIM_VALIDADE IS NOT DISTINCT FROM N.FIM_VALIDADE"),
                            v)
            .isValid())
        recusa(QStringLiteral("Operação Não Permitida. Já Existe Um Processo com a mesma Validade!"));
    // Catches a process linked twice. The search window already hides linked processes, so this
    // matters when another station has added the link in the meantime.
    if (Database()
            ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_PEC.PECUARISTA_PROCESSO_JUDICIAL WHERE ID_PECUARISTA "
                                           "= $1 AND ID_REINF_PROCESSO = $2 AND ID_PECUARISTA_PROC_JUDICIAL <> $3"),
                            v)
            .isValid())
        recusa(QStringLiteral("Operação Não Permitida. Esse mesmo processo já foi adicionado!"));
}

void TF_Entidade2_Pecuarista::IncluiProcessoClick() {
    if (!GaranteProdutor() || !F_PesquisaGlobal5) return;
    // The search text cannot take a parameter here, so the producer's key travels through
    // VORNA.CLAUSULA_IN. The old entry is cleared first, because the query compares with "=" and a
    // second row under the key would make the subquery fail. The key constant has to match the 61
    // written in the query.
    LimpaClausulaIn(pecuarista::kListaPecuarista);
    InsereClausulaIn(pecuarista::kListaPecuarista, IdPecuarista());
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT P.ID_REINF_PROCESSO \"Chave Processo\", P.NUMERO_PROCESSO \"Número Processo\", "
                       "P.CODIGO_EMPRESA \"Empresa\", P.INICIO_VALIDADE \"Início Validade\", P.FIM_VALIDADE \"Fim "
                       "Validade\" FROM VORNA_FIS.REINF_PROCESSO P WHERE NOT EXISTS (SELECT 1 FROM "
                       "VORNA_PEC.PECUARISTA_PROCESSO_JUDICIAL J WHERE J.ID_REINF_PROCESSO = P.ID_REINF_PROCESSO AND "
                       "J.ID_PECUARISTA = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 61)) ORDER BY "
                       "P.ID_REINF_PROCESSO"),
        1, 2, 1, pgWordSearch, QString());
    // Closing the search without a choice ends here, before anything is appended or reloaded.
    if (!v.isValid() || v.isNull()) return;
    auto reabre = qScopeGuard([this] { AbreListas(); });
    // Saves a row still being edited or waiting in the cache first, so that the new link goes
    // through a save of its own and a failure below concerns that link alone.
    if (basecomum::EmEdicao(Q_Processos.get()) || Q_Processos->UpdatesPending())
        entidade::GravaLinha(Q_Processos.get(), QStringLiteral("grava_processo"));
    Q_Processos->Append();
    Q_Processos->FieldByName(QStringLiteral("ID_PECUARISTA_PROC_JUDICIAL"))
        .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_PEC.SQ_PECUARISTA_PROC_JUDICIAL"))));
    Q_Processos->FieldByName(QStringLiteral("ID_PECUARISTA")).SetValue(IdPecuarista());
    Q_Processos->FieldByName(QStringLiteral("ID_REINF_PROCESSO")).SetValue(v);
    try {
        // The post inside the save fires ProcessoAntesDeGravar, so the refusals for equal validity
        // or a repeated process arrive here as exceptions.
        entidade::GravaLinha(Q_Processos.get(), QStringLiteral("grava_processo"));
    } catch (...) {
        // Cancel drops a row still being edited, CancelUpdates one already posted to the cache.
        // Without both, the refused link would be tried again with the next save. The exception
        // goes on to the caller, and the guard reloads the lists on the way out.
        Q_Processos->Cancel();
        if (Q_Processos->UpdatesPending()) Q_Processos->CancelUpdates();
        throw;
    }
}

void TF_Entidade2_Pecuarista::ExcluiProcessoClick() {
    if (!editavel_ || !Q_Processos->Active() || Q_Processos->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    auto reabre = qScopeGuard([this] { AbreListas(); });
    entidade::ExcluiLinha(Q_Processos.get(), QStringLiteral("exclui_processo"));
}

namespace {
// "&Detalhe" on the cattle producer kind opens this screen.
const bool registrado = entidade::RegistraTelaTipo(entidade::TipoPecuarista, [] {
    F_Entidade2_Pecuarista = CreateForm<TF_Entidade2_Pecuarista>(Application);
    // Clears the pointer even if showing the screen throws, so that later code does not find a
    // form already released.
    auto limpa = qScopeGuard([] { F_Entidade2_Pecuarista = nullptr; });
    entidade::MostraELibera(F_Entidade2_Pecuarista);
});

// A changed CPF/CNPJ of the entity reaches the producer row that still holds
// the former one, saved with all its checks.
const bool trocaRegistrada =
    entidade::RegistraTrocaDocumentoPecuarista([](const QString &anterior, const QString &novo) {
        auto *f = CreateForm<TF_Entidade2_Pecuarista>(Application);
        F_Entidade2_Pecuarista = f;
        auto libera = qScopeGuard([f] {
            F_Entidade2_Pecuarista = nullptr;
            f->Free();
        });
        data::TQuery *q = f->Q_Pecuarista.get();
        // Goes on only with a stored row opened for change. In insert there is no producer yet,
        // and one created later copies the entity's document in NovaLinha; a closed or locked row
        // is left alone.
        if (q->State() != data::TDataSetState::dsEdit) return;
        // A producer whose document was set apart from the entity's keeps it. With former "A" and
        // new "B", a row holding "A" becomes "B", while a row holding "C" is not touched.
        if (q->FieldByName(QStringLiteral("CPF_CNPJ")).AsString() != anterior) return;
        q->FieldByName(QStringLiteral("CPF_CNPJ")).SetAsString(novo);
        f->B_GravaClick(f->B_Grava);
    });
} // namespace
