// The tabs of the receivable title record beside "Documento": what hangs off
// the title, each read by the title's key.
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_EntryGrid2.h"
#include "receivables/titles/AbasTituloReceber.h"
#include "receivables/titles/HistoricoRecebimento.h"
#include "receivables/titles/RegrasInstrucao.h"
#include "receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

using namespace ui;

namespace receber::abas {

// Looks the page up by its exact caption and returns the first match; it creates nothing. The
// result is nullptr when no page has that caption, and the methods that build the tabs use it at
// once, so the pages must exist, with these captions, before CriaAbas runs.
TTabSheet *Aba(TPageControl *p, const QString &titulo) {
    for (int i = 0; i < p->PageCount(); ++i)
        if (p->Pages(i)->Caption() == titulo) return p->Pages(i);
    return nullptr;
}

// Makes a read-only grid 880 wide and adds one column per pair of field and caption, in the order
// given. An empty list is allowed: CriaAbasComissao passes one and adds the columns itself. The
// grid belongs to dono, but the source does not, so LiberaAbas must detach the grid before the
// source is deleted.
TDBGrid *Grade(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds,
               std::initializer_list<std::pair<const char *, const char *>> colunas, int y, int altura) {
    auto *g = Make<TDBGrid>(dono, QString::fromLatin1(nome), pai);
    g->SetBounds(4, y, 880, altura);
    g->SetReadOnly(true);
    g->SetDataSource(ds);
    for (const auto &[campo, titulo] : colunas) {
        TColumn *c = g->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    return g;
}

// The query is returned closed and has no owner, so whoever keeps the pointer must delete it. For
// the queries of these tabs that happens in LiberaAbas or LiberaAbaSerasa; a new query has to be
// added to one of those lists.
data::TQuery *NovaConsulta(const char *nome, const QString &sql) {
    auto *q = new data::TQuery();
    q->Name = QString::fromLatin1(nome);
    q->SQL() << sql;
    return q;
}

// Like the query, the source has no owner. It must be deleted apart from its query, and before it.
data::TDataSource *Fonte(data::TQuery *q) {
    auto *d = new data::TDataSource();
    d->SetDataSet(q);
    return d;
}

} // namespace receber::abas

using namespace receber::abas;


namespace {


// Shows the refusal and then leaves by data::Abort, so no statement after a call to it runs. That
// is how a refusal raised inside BeforePost or BeforeDelete stops the post or the deletion. A
// refusal with a title gets a message box with that title; one without gets the plain dialog. In
// both, r.erro picks the error icon over the information icon.
[[noreturn]] void Mostra(const receber::RecusaInstrucao &r) {
    if (!r.titulo.isEmpty())
        Application->MessageBox(r.texto, r.titulo, MB_OK | (r.erro ? MB_ICONERROR : MB_ICONINFORMATION));
    else
        MessageDlg(r.texto, r.erro ? mtError : mtInformation, {mbOK});
    data::Abort();
}

// Buttons are 90 wide and sit at the top of the tab. The callers step x by 94, which leaves a gap
// of 4: 4, 98, 192.
TSpeedButton *Botao(TComponent *dono, TWinControl *pai, const char *nome, const char *texto, int x) {
    auto *b = Make<TSpeedButton>(dono, QString::fromLatin1(nome), pai);
    b->SetCaption(QString::fromUtf8(texto));
    b->SetBounds(x, 4, 90, 24);
    return b;
}

// Each instruction appears once, with its remittance and return where it has them; the LEFT JOINs
// keep those still without either. The field names matter beyond the grid: USERNAME is the alias
// of USUARIO_CRIACAO and feeds the parameter of that name in the INSERT, while OBSERVACAO_MOSTRAR
// holds just the first 250 characters of the full OBSERVACAO.
QString ConsultaInstrucoes() {
    // The approval table can hold several rows per instruction, so the latest user of type 'V' and
    // of type 'A' is picked by date, with the id to settle equal dates. The matching dates come
    // back as formatted text, not as dates, so a display format set on those fields would not
    // apply.
    return QStringLiteral(
        "SELECT I.DATA, I.DATA_CRIACAO, I.CODIGO_INSTRUCAO_COBRANCA, I.USUARIO, I.COMPLEMENTO, "
        "I.SEQUENCIAL_INSTRUCAO_RECEBER, I.SEQUENCIAL_TITULO_RECEBER, I.SITUACAO_APROVACAO, "
        "I.ID_BOLETIM_OCORRENCIA_DEV, I.OBSERVACAO, I.USUARIO_CRIACAO AS USERNAME, C.DESCRICAO, "
        "C.NECESSITA_APROVACAO, C.CAMPO_MODIFICACAO, R.NUMERO_REMESSA, R.DATA AS DATA_REMESSA, "
        "T.SEQUENCIAL_RETORNO, T.DATA AS DATA_RETORNO, SUBSTR(I.OBSERVACAO, 1, 250) AS OBSERVACAO_MOSTRAR, "
        "(SELECT A.USUARIO FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = "
        "I.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V' ORDER BY A.DATA DESC, A.ID_TITULO_PAGAR_APROVACAO DESC "
        "LIMIT 1) AS USUARIO_VISTO, "
        "(SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A WHERE "
        "A.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V') AS DATA_VISTO, "
        "(SELECT A.USUARIO FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = "
        "I.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A' ORDER BY A.DATA DESC, A.ID_TITULO_PAGAR_APROVACAO DESC "
        "LIMIT 1) AS USUARIO_APROVACAO, "
        "(SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A WHERE "
        "A.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A') AS DATA_APROVACAO "
        "FROM VORNA_FIN.INSTRUCAO_TITULO I "
        "LEFT JOIN VORNA_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA "
        "LEFT JOIN VORNA_FIN.REMESSA R ON R.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA "
        "LEFT JOIN VORNA_FIN.RETORNO T ON T.SEQUENCIAL_RETORNO = I.SEQUENCIAL_RETORNO "
        "WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL "
        "ORDER BY I.DATA_CRIACAO, I.SEQUENCIAL_INSTRUCAO_RECEBER");
}

} // namespace

// Builds the instruction tab itself and then calls one builder per group of tabs. The queries made
// here stay closed; AbreInstrucoes and PageControl1Change open them with the title's key. What is
// created without an owner is released by LiberaAbas.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbas() {
    TabInstrucoes = Aba(PageControl1, QStringLiteral("Instruções"));
    TabInstrucoes->SetEnabled(true);

    Q_Instrucao = new data::TQuery();
    Q_Instrucao->Name = QStringLiteral("Q_Instrucao");
    Q_Instrucao->SQL() << ConsultaInstrucoes();
    // Posted rows stay in the query's cache until the updates are applied, and the statements of
    // Upd_Instrucao are what then reaches the database. They are needed because the SELECT joins
    // several tables.
    Q_Instrucao->CachedUpdates = true;
    Upd_Instrucao = new data::TUpdateSQL();
    Upd_Instrucao->Name = QStringLiteral("Upd_Instrucao");
    // The parameters are field names of the query, so :USERNAME fills USUARIO_CRIACAO. Joined
    // columns such as DESCRICAO, and the remittance and return references, are left out: an
    // instruction is inserted without them.
    Upd_Instrucao->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, "
        "SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO, USUARIO_CRIACAO) VALUES "
        "(:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO, "
        ":COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO, :USERNAME)");
    // of an existing instruction only the observation changes
    Upd_Instrucao->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = "
        ":OLD_SEQUENCIAL_INSTRUCAO_RECEBER");
    // The OLD_ prefix takes the key as it was read, so the statement finds its row even if the
    // field was touched since.
    Upd_Instrucao->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER");
    Q_Instrucao->UpdateObject = Upd_Instrucao;
    DSQ_Instrucao_Titulo = new data::TDataSource();
    DSQ_Instrucao_Titulo->Name = QStringLiteral("DSQ_Instrucao_Titulo");
    DSQ_Instrucao_Titulo->SetDataSet(Q_Instrucao);
    // The handlers follow the life of a row: the new record gets its keys, BeforePost and
    // BeforeDelete may refuse by aborting, AfterPost refreshes the currency marks and AfterScroll
    // sets the buttons for the current row. They capture this, so the query must not outlive the
    // form.
    Q_Instrucao->OnNewRecord = [this](data::TDataSet *d) { Q_InstrucaoNewRecord(d); };
    Q_Instrucao->BeforePost = [this](data::TDataSet *d) { Q_InstrucaoBeforePost(d); };
    Q_Instrucao->BeforeDelete = [this](data::TDataSet *d) { Q_InstrucaoBeforeDelete(d); };
    Q_Instrucao->AfterScroll = [this](data::TDataSet *d) { Q_InstrucaoAfterScroll(d); };
    Q_Instrucao->AfterPost = [this](data::TDataSet *d) { Q_InstrucaoAfterPost(d); };
    // beside the value and beside the discount
    for (const auto &[t, nome, x, y] : {std::tuple{&DBTextMoeda1, "DBTextMoeda1", 506, 24},
                                        std::tuple{&DBTextMoeda2, "DBTextMoeda2", 250, 110}}) {
        *t = Make<TDBText>(this, QString::fromLatin1(nome), TabSheet1);
        (*t)->SetDataSource(Lista->DS_Titulo_Receber);
        (*t)->SetDataField(QStringLiteral("CIFRA_MOEDA_NACIONAL"));
        (*t)->SetBounds(x, y, 30, 17);
        (*t)->SetVisible(false);
    }
    // The display format is set on each opening, when the field is there to receive it. The scroll
    // handler is called by hand so that the buttons are also right when the title has no
    // instruction and there is no row to move to.
    Q_Instrucao->AfterOpen = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("DATA")).DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
        Q_InstrucaoAfterScroll(d);
    };

    b_add_instrucao = Botao(this, TabInstrucoes, "b_add_instrucao", "Adiciona", 4);
    b_mod_Instrucao = Botao(this, TabInstrucoes, "b_mod_Instrucao", "Modifica", 98);
    b_del_instrucao = Botao(this, TabInstrucoes, "b_del_instrucao", "Exclui", 192);
    DBGrid2 = Make<TDBGrid>(this, QStringLiteral("DBGrid2"), TabInstrucoes);
    DBGrid2->SetBounds(4, 32, 880, 230);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetHint(QStringLiteral("Duplo clique para mostrar a observação"));
    DBGrid2->SetDataSource(DSQ_Instrucao_Titulo);
    // The grid shows the cut observation, which is why a double click opens the full one.
    // "Usuário" is the user name that created the instruction, not the code kept in USUARIO.
    for (const auto &[campo, titulo] : std::initializer_list<std::pair<const char *, const char *>>{
             {"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave"}, {"DATA", "Data"}, {"USERNAME", "Usuário"},
             {"CODIGO_INSTRUCAO_COBRANCA", "Instrução"}, {"DESCRICAO", "Descrição"}, {"COMPLEMENTO", "Complemento"},
             {"OBSERVACAO_MOSTRAR", "Observação"}, {"NUMERO_REMESSA", "Remessa"}, {"SEQUENCIAL_RETORNO", "Retorno"},
             {"DATA_REMESSA", "Data Remessa"}, {"DATA_RETORNO", "Data Retorno"}, {"USUARIO_VISTO", "Usuário Visto"},
             {"DATA_VISTO", "Data Visto"}, {"USUARIO_APROVACAO", "Usuário Aprovação"},
             {"DATA_APROVACAO", "Data Aprovação"}, {"DATA_CRIACAO", "Data Criação"}}) {
        TColumn *c = DBGrid2->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    PopupMenu3 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu3"));
    Adiciona2 = AddItem(this, PopupMenu3, "Adiciona2", "Adiciona", "Ins");
    Exclui2 = AddItem(this, PopupMenu3, "Exclui2", "Exclui", "Ctrl+Del");
    DBGrid2->PopupMenu = PopupMenu3;
    // The menu item goes through the button, so both run the same handler. The Enabled test is
    // needed because the shortcut can be pressed while the locks have the button disabled.
    Adiciona2->OnClick = [this](TObject *) {
        if (b_add_instrucao->Enabled()) b_add_instrucao->Click();
    };
    // Deletion follows the same path as the button. Q_InstrucaoAfterScroll sets this item and the
    // button together, and the test here also covers a button disabled by other code.
    Exclui2->OnClick = [this](TObject *) {
        if (b_del_instrucao->Enabled()) b_del_instrucao->Click();
    };
    b_add_instrucao->OnClick = [this](TObject *s) { b_add_instrucaoClick(s); };
    b_mod_Instrucao->OnClick = [this](TObject *s) { b_mod_InstrucaoClick(s); };
    b_del_instrucao->OnClick = [this](TObject *s) { b_del_instrucaoClick(s); };
    DBGrid2->OnDblClick = [this](TObject *s) { DBGrid2DblClick(s); };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    // The dialog is kept twice: in the member, which this class uses, and in the global of the
    // same name. LiberaAbas clears both.
    F_Titulo_Receber_Novo_Detalhe_Instrucao = new TF_Titulo_Receber_Novo_Detalhe_Instrucao(this, this);
    ::F_Titulo_Receber_Novo_Detalhe_Instrucao = F_Titulo_Receber_Novo_Detalhe_Instrucao;
    // The order counts. CriaAbasNegociacao makes TabComissao and Pnl_ComissaoConversao, which
    // CriaAbasComissao then fills and brings to the front; CriaAbasComissao also attaches title
    // clicks to DBGrid1, DBGrid2 and DBGrid3, so the receipt and observation tabs have to be built
    // before it.
    CriaAbasRecebimento();
    CriaAbasComentario();
    CriaAbasNegociacao();
    CriaAbasComissao();
    CriaAbaBoleto();
    CriaAbaSerasa();
}

// Takes down what CriaAbas built, from the outside in: dialogs, then the bindings of controls,
// then data sources, then queries, and the update objects last. Reversing two of these steps would
// leave an object pointing at one already deleted.
void TF_Titulo_Receber_Novo_Detalhe::LiberaAbas() {
    LiberaAbaBoleto();
    LiberaAbaSerasa();
    // The global is cleared only if it still points to this form's dialog; when another instance
    // has set it meanwhile, that one keeps its pointer.
    if (::F_Titulo_Receber_Novo_Detalhe_Instrucao == F_Titulo_Receber_Novo_Detalhe_Instrucao)
        ::F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
    delete F_Titulo_Receber_Novo_Detalhe_Instrucao;
    F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
    if (::F_Acompanhamento_Titulo_Receber == F_Acompanhamento_Titulo_Receber) ::F_Acompanhamento_Titulo_Receber = nullptr;
    // This dialog was built on DS_Comentario, so it goes while that source still exists.
    delete F_Acompanhamento_Titulo_Receber;
    F_Acompanhamento_Titulo_Receber = nullptr;
    for (TDBGrid *g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4})
        if (g) g->SetDataSource(nullptr);
    // The pointers can be null if their tab was not built; dynamic_cast of a null pointer gives
    // null, so such an entry is skipped.
    for (TControl *c : std::initializer_list<TControl *>{DBTextLiquidadoE1, DBTextLiquidadoE2, DBTextMoeda1, DBTextMoeda2})
        if (auto *t = dynamic_cast<TDBText *>(c)) t->SetDataSource(nullptr);
    for (TDBGrid *g : {GridOrigem, GridDestino, DBGrid5, DBGrid6})
        if (g) g->SetDataSource(nullptr);
    // The combo has two bindings: the list of indexes here and the title's field in the loop
    // below. Both are undone before DS_IndiceLucroPerda is deleted.
    if (DBLookupComboBox3) DBLookupComboBox3->SetListSource(nullptr);
    // The three controls are of different types with no common method used for the source, so each
    // is tried against the three casts and answers to its own.
    for (TControl *c : std::initializer_list<TControl *>{DBDateEditLucroPerda, DBLookupComboBox3, DBEditLucroPerda}) {
        if (auto *d = dynamic_cast<TDBDateEdit *>(c)) d->SetDataSource(nullptr);
        if (auto *l = dynamic_cast<TDBLookupComboBox *>(c)) l->SetDataSource(nullptr);
        if (auto *e = dynamic_cast<TDBEdit *>(c)) e->SetDataSource(nullptr);
    }
    for (data::TDataSource *d : {DS_Comissao, DS_HistCancelamentoBaixa, DS_IndiceLucroPerda})
        delete d;
    for (data::TQuery *q : {Q_Comissao, Q_HistCancelamentoBaixa, Q_IndiceLucroPerda})
        delete q;
    // Null pointers make a repeated call harmless to these objects, because deleting null does
    // nothing. The same holds for the assignments further down.
    DS_Comissao = DS_HistCancelamentoBaixa = DS_IndiceLucroPerda = nullptr;
    Q_Comissao = Q_HistCancelamentoBaixa = Q_IndiceLucroPerda = nullptr;
    for (data::TDataSource *d :
         {DSQ_Instrucao_Titulo, DS_Baixa, DS_Resumo, DS_Observacao, DS_Comentario, DS_Bordero, DS_Origem, DS_Destino})
        delete d;
    // The queries go after the sources that show them. Q_Moeda, Q_Conversao, QParametroVenda and
    // Q_Comissao_Transferida have no source of their own and are read only from code.
    for (data::TQuery *q : {Q_Instrucao, Q_Baixa, Q_Resumo, Q_Moeda, Q_Observacao, Q_Comentario, QParametroVenda,
                            Q_Bordero, Q_Conversao, Q_Origem, Q_Destino, Q_Comissao_Transferida})
        delete q;
    DS_Bordero = DS_Origem = DS_Destino = nullptr;
    Q_Bordero = Q_Conversao = Q_Origem = Q_Destino = Q_Comissao_Transferida = nullptr;
    // The update objects are deleted after the queries, which hold them in UpdateObject.
    for (data::TUpdateSQL *u : {Upd_Instrucao, Upd_Observacao, Upd_Comentario})
        delete u;
    DS_Baixa = DS_Resumo = DS_Observacao = DS_Comentario = nullptr;
    Q_Baixa = Q_Resumo = Q_Moeda = Q_Observacao = Q_Comentario = QParametroVenda = nullptr;
    Upd_Observacao = Upd_Comentario = nullptr;
    DSQ_Instrucao_Titulo = nullptr;
    Q_Instrucao = nullptr;
    Upd_Instrucao = nullptr;
}

// Does more than its name says: it reads everything that must be ready before a tab is chosen, and
// decides which tabs are visible for this title. Comments, conversions, transferred commission,
// slips and Serasa are left to PageControl1Change.
void TF_Titulo_Receber_Novo_Detalhe::AbreInstrucoes() {
    // what the record shows of the title on every show
    AbreRecebimentos();
    // Q_Observacao keeps its changes in a cache, so closing it drops rows that have not yet gone
    // with the title's save. This method therefore belongs to showing a title, not to refreshing
    // one with rows pending.
    Q_Observacao->Close();
    Q_Observacao->ParamByName(QStringLiteral("SEQUENCIAL"))
        .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    Q_Observacao->Open();
    // A setting that is empty or not a number converts to 0 and hides the tab.
    TabObservacoes->SetTabVisible(LeConfiguracao(QStringLiteral("CODIGO_COOPERATIVA")).toInt() > 0);
    AbreBordero();
    const bool lucroPerda = LeConfiguracao(QStringLiteral("CONTROLA_LUCRO_PERDA")).toInt() == 1;
    TabLucrosPerdas->SetTabVisible(lucroPerda);
    // The list of indexes does not depend on the title, so it is opened once and kept open while
    // other titles are shown.
    if (lucroPerda && !Q_IndiceLucroPerda->Active()) Q_IndiceLucroPerda->Open();
    Q_Instrucao->Close();
    // The key comes from CHAVE of the list's current row, the same field the other tabs read, so
    // every tab follows the row on which the list stands.
    Q_Instrucao->ParamByName(QStringLiteral("SEQUENCIAL"))
        .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    Q_Instrucao->Open();
    MostraMoedaNacional();
}

// ---------------------------------------------------------------- instructions

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoNewRecord(data::TDataSet *d) {
    // The clock is read once, so DATA and DATA_CRIACAO of a new instruction are equal. The
    // deletion rules are later given the creation time, which makes the server's time the one to
    // use.
    const QDateTime agora = DataServidor();
    // The key is taken when the record is created, not when it is saved, so the row already has
    // its identity in the cache and in the dialog.
    d->FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"))
        .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_instrucao_titulo"))));
    d->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    // Two forms of the same user are stored: the code in USUARIO and the name in USERNAME, which
    // the INSERT writes to USUARIO_CRIACAO.
    d->FieldByName(QStringLiteral("USUARIO")).SetValue(CodigoUsuarioBanco());
    d->FieldByName(QStringLiteral("USERNAME")).SetAsString(UsuarioBanco());
    d->FieldByName(QStringLiteral("DATA")).SetValue(agora);
    d->FieldByName(QStringLiteral("DATA_CRIACAO")).SetValue(agora);
}

// Collects the facts of the row into InstrucaoGravar and lets receber::AntesGravarInstrucao
// decide. A refusal ends in Mostra, which aborts the post and leaves the row in editing; only an
// accepted row reaches the last line.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(data::TDataSet *d) {
    auto f = [d](const char *n) -> data::TField & { return d->FieldByName(QString::fromLatin1(n)); };
    TF_Titulo_Receber_Novo_Detalhe_Instrucao *dialogo = F_Titulo_Receber_Novo_Detalhe_Instrucao;
    receber::InstrucaoGravar i;
    i.usuario = UsuarioBanco();
    i.temCodigo = !f("CODIGO_INSTRUCAO_COBRANCA").IsNull();
    if (i.temCodigo) {
        // The kind of instruction is looked up by the code now in the row. The joined columns of
        // Q_Instrucao belong to the last reading and may not match a code just entered.
        data::TQuery q;
        q.SQL() << QStringLiteral("SELECT CAMPO_MODIFICACAO, DESCRICAO, PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO("
                                  "CODIGO_INSTRUCAO_COBRANCA) AS PERMISSAO FROM VORNA_FIN.INSTRUCAO_COBRANCA WHERE "
                                  "CODIGO_INSTRUCAO_COBRANCA = :codigo");
        q.ParamByName(QStringLiteral("codigo")).SetValue(f("CODIGO_INSTRUCAO_COBRANCA").AsLargeInt());
        q.Open();
        i.campoModificacao = q.FieldByName("CAMPO_MODIFICACAO").AsString();
        i.descricao = q.FieldByName("DESCRICAO").AsString();
        // For a code with no row in the table the permission is taken as 1 and the field is not
        // read, so the permission query refuses nobody for an unknown code.
        i.permissao = q.IsEmpty() ? 1 : q.FieldByName("PERMISSAO").AsInteger();
    }
    i.temBoletim = !f("ID_BOLETIM_OCORRENCIA_DEV").IsNull();
    // Tells the rules whether the user could fill in the complement at all: the dialog must exist
    // and its field must be enabled and not read-only. Without the dialog the answer is false.
    i.complementoFocavel = dialogo && dialogo->DBEdit2->Enabled() && !dialogo->DBEdit2->ReadOnly();
    i.complementoVazio = f("COMPLEMENTO").AsString().trimmed().isEmpty();
    if (const auto r = receber::AntesGravarInstrucao(i)) {
        // The focus moves before the message, because Mostra does not return. Only a missing code
        // sends the user back to the code field.
        if (!i.temCodigo && dialogo && dialogo->DBEdit1->CanFocus()) dialogo->DBEdit1->SetFocus();
        Mostra(*r);
    }
    // Repeats in memory the cut that the SELECT makes, so the grid shows the new text without
    // reading again. An observation of 300 characters shows its first 250; a shorter one shows
    // whole.
    f("OBSERVACAO_MOSTRAR").SetAsString(f("OBSERVACAO").AsString().left(250));
}

// Returns quietly when the deletion is allowed and leaves through Mostra when it is not, so
// callers need no result to test. It is called by the button before the deletion starts and again
// by BeforeDelete at the moment the row goes.
void TF_Titulo_Receber_Novo_Detalhe::RecusaExclusaoInstrucao() {
    data::TQuery *d = Q_Instrucao;
    auto f = [d](const char *n) -> data::TField & { return d->FieldByName(QString::fromLatin1(n)); };
    receber::InstrucaoExcluir i;
    i.usuario = UsuarioBanco();
    i.consulta = Lista->consulta;
    // the row as stored: a remittance or return may have come since it was read
    data::TQuery q;
    // ULTIMA is the latest creation time among the title's instructions whose kind has
    // ATUALIZA_TITULO = 1, for the rules to compare with this one's. PERMITE takes the highest
    // value among the employees with this user name, ignoring case, and is 0 when there is none,
    // so a user without an employee row gets no special right.
    q.SQL() << QStringLiteral(
        "SELECT I.SEQUENCIAL_REMESSA, I.SEQUENCIAL_RETORNO, I.DATA_CRIACAO, I.ID_BOLETIM_OCORRENCIA_DEV, "
        "COALESCE(C.ATUALIZA_TITULO, 0) AS ATUALIZA_TITULO, "
        "PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(I.CODIGO_INSTRUCAO_COBRANCA) AS PERMISSAO, "
        "(SELECT MAX(J.DATA_CRIACAO) FROM VORNA_FIN.INSTRUCAO_TITULO J JOIN VORNA_FIN.INSTRUCAO_COBRANCA K ON "
        "K.CODIGO_INSTRUCAO_COBRANCA = J.CODIGO_INSTRUCAO_COBRANCA WHERE J.SEQUENCIAL_TITULO_RECEBER = "
        "I.SEQUENCIAL_TITULO_RECEBER AND K.ATUALIZA_TITULO = 1) AS ULTIMA, "
        "(SELECT COALESCE(MAX(F.PERMITE_EXCLUIR_INSTRUCOES), 0) FROM VORNA_RH.FUNCIONARIO F WHERE "
        "UPPER(F.USERNAME) = UPPER(:usuario)) AS PERMITE "
        "FROM VORNA_FIN.INSTRUCAO_TITULO I LEFT JOIN VORNA_FIN.INSTRUCAO_COBRANCA C ON "
        "C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA WHERE I.SEQUENCIAL_INSTRUCAO_RECEBER = :chave");
    q.ParamByName(QStringLiteral("usuario")).SetValue(UsuarioBanco().trimmed());
    q.ParamByName(QStringLiteral("chave")).SetValue(f("SEQUENCIAL_INSTRUCAO_RECEBER").AsLargeInt());
    q.Open();
    // A row that is not in the database, such as one still only in the cache, has nothing stored
    // to protect, so it is not refused.
    if (q.IsEmpty()) return;
    i.temRemessa = !q.FieldByName("SEQUENCIAL_REMESSA").IsNull();
    i.temRetorno = !q.FieldByName("SEQUENCIAL_RETORNO").IsNull();
    i.permiteExcluir = q.FieldByName("PERMITE").AsInteger() == 1;
    i.permissao = q.FieldByName("PERMISSAO").AsInteger();
    i.atualizaTitulo = q.FieldByName("ATUALIZA_TITULO").AsInteger() == 1;
    i.criacao = q.FieldByName("DATA_CRIACAO").AsDateTime();
    // The title may have no instruction of an updating kind; MAX then gives null and the rule
    // receives an empty date.
    i.ultimaCriacaoAtualiza = q.FieldByName("ULTIMA").AsDateTime();
    i.temBoletim = !q.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull();
    if (const auto r = receber::AntesExcluirInstrucao(i)) Mostra(*r);
}

// Covers deletions that do not come through b_del_instrucaoClick, and a state that changed after
// that handler made its check.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(data::TDataSet *) {
    RecusaExclusaoInstrucao();
}

// Sets the buttons for the row the cursor is on. It is also called with no row, from AfterOpen, so
// each field is read only after linha is known to be true; with no row the rules get false and an
// empty status.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(data::TDataSet *d) {
    const bool linha = d->Active() && !d->IsEmpty();
    auto f = [d](const char *n) -> data::TField & { return d->FieldByName(QString::fromLatin1(n)); };
    // A remittance is recognised by its number from the joined table, a return by the key kept on
    // the instruction itself. The approval setting goes to the rules as it stands, and 0 stands
    // for a setting that is empty.
    const receber::BotoesInstrucao b = receber::BotoesLinhaInstrucao(
        linha, linha && !f("SEQUENCIAL_RETORNO").IsNull(), linha && !f("NUMERO_REMESSA").IsNull(), Lista->consulta,
        LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt(),
        linha && f("NECESSITA_APROVACAO").AsInteger() == 1, linha ? f("SITUACAO_APROVACAO").AsString() : QString());
    // The menu item follows the button, so that Ctrl+Del and the click give the same answer.
    b_del_instrucao->SetEnabled(b.exclui);
    Exclui2->SetEnabled(b.exclui);
    b_mod_Instrucao->SetEnabled(b.modifica);
}

namespace {

// A title being edited is saved first (outside the returns wizard) and then
// edited again, so that the instruction's refresh finds it stored.
void GravaTituloAntes(TF_Titulo_Receber_Novo_Detalhe *r, bool soAlterado) {
    data::TQuery *t = r->Lista->Q_Titulo_Receber;
    // A title that is only being looked at is neither saved nor put into editing here.
    if (!basecomum::EmEdicao(t)) return;
    // With soAlterado the title is saved only if it changed or is new; without it, whenever it is
    // in editing. A new title always has to be saved, since the instruction refers to its key. In
    // returns mode nothing is saved here, whatever the flag.
    if (!r->ModoDevolucao() && (!soAlterado || RegistroAlterado(t) || t->State() == data::TDataSetState::dsInsert))
        r->Grava();
    // The save may have ended the editing, so it is started again, and the caller finds the title
    // in the state in which it left it.
    if (!basecomum::EmEdicao(t)) t->Edit();
}

} // namespace

// Saves the title, runs the dialog on a new record and then brings the screen into line with the
// result. The order matters: the title has to be stored before the dialog's commit refreshes it,
// and the locks are set again only when the new instruction is known.
void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(TObject *) {
    GravaTituloAntes(this, true);
    // Set before each use of the dialog because add, modify and delete share it. The flag the
    // callback receives is ignored: every commit refreshes the title.
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->NovoRegistro(Q_Instrucao);
    data::TQuery *t = Lista->Q_Titulo_Receber;
    // An updated value of zero after the dialog is remembered as a full abatement. FindField is
    // asked first because the title's query may lack the column, in which case the flag stays as
    // it was.
    if (t->FindField(QStringLiteral("VALOR_ATUALIZADO")) &&
        t->FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsCurrency().IsZero())
        gerou_abatimento_integral = true;
    // An instruction can change which fields are locked, so the locks are worked out again after
    // the dialog.
    AplicaTravas();
    if (t->Active() && !basecomum::EmEdicao(t)) t->Edit();
}

// Needs a current row. Unlike adding, it saves a title in editing even when nothing in it changed,
// and it leaves the locks alone afterwards. Of the instruction itself, only the observation
// reaches the database.
void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(TObject *) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    GravaTituloAntes(this, false);
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->AlteraRegistro(Q_Instrucao);
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (t->Active() && !basecomum::EmEdicao(t)) t->Edit();
}

// The check comes before the dialog, so a refused deletion never opens it; the abort inside the
// check also skips the locks and the return to editing below. The title is not saved first here,
// unlike in the other two handlers.
void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(TObject *) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    RecusaExclusaoInstrucao();
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->ExcluiRegistro(Q_Instrucao);
    AplicaTravas();
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (t->Active() && !basecomum::EmEdicao(t)) t->Edit();
}

// A posted instruction may come with a change of the title's currency, so the marks that depend on
// it are set again.
void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterPost(data::TDataSet *) {
    MostraMoedaNacional();
}

// Shows the currency marks, today's rate and the exchange panel only when the title has an index
// and it differs from the configured national one. With 1 configured, a title of index 2 shows
// them, and a title of index 1 or with no index hides them.
void TF_Titulo_Receber_Novo_Detalhe::MostraMoedaNacional() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const data::TField &indice = t->FieldByName(QStringLiteral("CODIGO_INDICE"));
    const bool outra = t->Active() && !indice.IsNull() &&
                       indice.AsLargeInt() != LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toLongLong();
    DBTextMoeda1->SetVisible(outra);
    DBTextMoeda2->SetVisible(outra);
    // today's rate and the exchange closing belong to a title in another currency
    Label45->SetVisible(outra);
    DBText28->SetVisible(outra);
    pnlFechamentoCambio->SetVisible(outra);
}

// Opens the full text of the current row, and only if there is one: an empty observation opens
// nothing. The window works on the same source as the grid, so no key has to be passed.
void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblClick(TObject *) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    if (Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO")).AsString().isEmpty()) return;
    auto *v = new TF_Titulo_Receber_Novo_Observacao_Instrucao(this, DSQ_Instrucao_Titulo);
    ::F_Titulo_Receber_Novo_Observacao_Instrucao = v;
    // The memo is bound to the live query, so read-only keeps this view from putting the
    // instruction into editing.
    v->DBMemo1->SetReadOnly(true);
    v->ShowModal();
    ::F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;
    // ShowModal returns only when the window closes, and the global is null by then, so nothing
    // reaches the window through it after this delete.
    delete v;
}

// ---------------------------------------------------------------- tab change

void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    // the transferred commission shows only on its own tab
    Pnl_ComissaoConversao->SetVisible(false);
    // The tabs below are read when they are chosen, and again each time the user comes back, so
    // opening a title does not pay for them and each visit shows fresh rows.
    // AbreComissaoTransferida also turns the panel hidden above on again when it finds titles.
    if (PageControl1->ActivePage() == TabComentarios) AbreComentarios();
    if (PageControl1->ActivePage() == TabConversao) AbreConversoes();
    if (PageControl1->ActivePage() == TabComissao) AbreComissaoTransferida();
    if (PageControl1->ActivePage() == TabSerasa) AbreSerasa();
    // The rows are read first, since the state of the slip buttons is set for the slips just read.
    if (PageControl1->ActivePage() == TabBoleto) {
        AbreBoletos();
        HabilitaBotoesBoleto();
    }
    // The box has no data binding, so it is filled here. The column is optional in the title's
    // query; without it the box keeps its last state.
    if (PageControl1->ActivePage() == TabNegociacao && t->FindField(QStringLiteral("RETORNADO_CARTEIRA_COBRANC")))
        CheckRetornado->SetChecked(t->FieldByName(QStringLiteral("RETORNADO_CARTEIRA_COBRANC")).AsInteger() == 1);
    // the discount and local-company locks follow the instructions
    AplicaTravas();
    // consulted from the collection parameters: nothing on the screen changes
    if (Lista->ConsultaParametrosCobranca) {
        // This comes after AplicaTravas, which could otherwise enable controls again. The whole
        // form is disabled and then the exit button alone is given back, so the user can still
        // leave.
        HabilitaControles(this, false);
        B_Sair->SetEnabled(true);
    }
    // a title fully received has no rate of today
    if (Q_Resumo->Active() && t->Active() && t->FindField(QStringLiteral("VALOR_ABERTO")) &&
        t->FieldByName(QStringLiteral("VALOR_ABERTO")).AsCurrency().IsZero()) {
        // An open amount of zero is not enough: at least one of the settled amounts must be above
        // zero. A title that is zero with nothing received keeps its rate.
        bool liquidado = false;
        for (const char *c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_E1"})
            liquidado = liquidado || Q_Resumo->FieldByName(QString::fromLatin1(c)).AsCurrency() > data::Currency();
        if (liquidado && t->FindField(QStringLiteral("COTACAO_HOJE"))) {
            // A field can be changed only in editing, so a title merely being viewed enters
            // editing here. With the test on the open amount and the summary, this touches only
            // titles that were settled.
            if (!basecomum::EmEdicao(t)) t->Edit();
            t->FieldByName(QStringLiteral("COTACAO_HOJE")).SetAsCurrency(data::Currency());
        }
    }
}

// ---------------------------------------------------------------- receipts

namespace {

// Every amount sits at x 110 within its panel, so the y alone places it, on the same line as the
// Legenda with that y.
TDBText *Valor(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo, int y) {
    auto *t = Make<TDBText>(dono, QString::fromLatin1(nome), pai);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->SetBounds(110, y, 110, 16);
    return t;
}

// The caption ends at x 108, just before the column where Valor places the amounts.
TLabel *Legenda(TComponent *dono, TWinControl *pai, const char *nome, const char *texto, int y) {
    auto *l = Make<TLabel>(dono, QString::fromLatin1(nome), pai);
    l->SetCaption(QString::fromUtf8(texto));
    l->SetBounds(4, y, 104, 13);
    return l;
}

} // namespace

// Builds the history grid and three panels: national currency, foreign currency and rates. The
// captions and positions given here are only a start; AbreRecebimentos replaces captions, hides
// lines and moves them for each title.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbasRecebimento() {
    TabRecebimento = Aba(PageControl1, QStringLiteral("Histórico Recebimento"));
    TabRecebimento->SetEnabled(true);
    Q_Baixa = NovaConsulta("Q_Baixa", receber::ConsultaHistoricoRecebimento());
    Q_Resumo = NovaConsulta("Q_Resumo", receber::ConsultaResumoRecebimento());
    // Q_Moeda has no source because nothing shows it: AbreRecebimentos reads from it the two
    // currencies that Q_Resumo needs.
    Q_Moeda = NovaConsulta("Q_Moeda", receber::ConsultaMoedasRecebimento());
    DS_Baixa = Fonte(Q_Baixa);
    DS_Resumo = Fonte(Q_Resumo);
    // The summary holds only amounts, so every field gets the same format, whatever columns its
    // SQL returns.
    Q_Resumo->AfterOpen = [](data::TDataSet *d) {
        for (int i = 0; i < d->FieldCount(); ++i)
            d->Fields(i)->DisplayFormat = QStringLiteral(",0.00");
    };
    DBGrid1 = Grade(this, TabRecebimento, "DBGrid1", DS_Baixa,
                    {{"DATA", "Recebimento"}, {"DATA_LIQUIDACAO", "Crédito Conta"}, {"TIPO_BAIXA", "Tipo Baixa"},
                     {"DESCRICAO_BAIXA", "Descrição"}, {"ESPECIE", "Espécie"}, {"DOCUMENTO", "Documento"},
                     {"BANCO", "Banco"}, {"AGENCIA", "Agência"}, {"CONTA", "Conta"}, {"SITUACAO", "Situação"},
                     {"ID_TRANSACAO_LIQUIDACAO", "Código Transação"}, {"CIFRA", "Moeda"}, {"VALOR", "Valor"},
                     {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"}, {"VALOR_LIQUIDO", "Valor Líquido"},
                     {"VALOR_COTACAO", "Cotação"}, {"USUARIO", "Usuário"}, {"DATA_CRIACAO", "Data Criação"},
                     {"NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção"}, {"DATA_PAGAMENTO", "Data Pagto"},
                     {"NUMERO_FATURA", "Fatura"}, {"OBSERVACAO", "Observação"}},
                    4);
    Panel4 = Make<TPanel>(this, QStringLiteral("Panel4"), TabRecebimento);
    Panel4->SetBounds(4, 158, 880, 110);
    // Two sources feed the panels: the title's own amounts come from the list's row, the settled
    // ones from DS_Resumo. The first change with the title being edited, the second only when the
    // receipts are read again.
    data::TDataSource *ds = Lista->DS_Titulo_Receber;
    pMoedaNacional = Make<TPanel>(this, QStringLiteral("pMoedaNacional"), Panel4);
    pMoedaNacional->SetBounds(0, 0, 300, 110);
    pMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional"));
    Legenda(this, pMoedaNacional, "lblOriginal", "Original", 16);
    Valor(this, pMoedaNacional, "DBTextOriginal", ds, "VALOR_CONVERTIDO", 16);
    Legenda(this, pMoedaNacional, "lblAtualizado", "Atualizado", 32);
    Valor(this, pMoedaNacional, "DBTextAtualizado", ds, "VALOR_ATUALIZADO", 32);
    Legenda(this, pMoedaNacional, "lblLiquidadoN", "Liquidado", 48);
    Valor(this, pMoedaNacional, "DBTextLiquidadoN", DS_Resumo, "VALOR_LIQUIDO_N", 48);
    // The two foreign lines are kept in members because they are hidden, renamed and moved for
    // each title; the fixed lines need no pointer.
    lblLiquidadoE1 = Legenda(this, pMoedaNacional, "lblLiquidadoE1", "Liquidado", 64);
    DBTextLiquidadoE1 = Valor(this, pMoedaNacional, "DBTextLiquidadoE1", DS_Resumo, "VALOR_LIQUIDO_E1", 64);
    lblLiquidadoE2 = Legenda(this, pMoedaNacional, "lblLiquidadoE2", "Liquidado", 80);
    DBTextLiquidadoE2 = Valor(this, pMoedaNacional, "DBTextLiquidadoE2", DS_Resumo, "VALOR_LIQUIDO_E2", 80);
    Legenda(this, pMoedaNacional, "lblEmAberto", "Em Aberto", 96);
    Valor(this, pMoedaNacional, "DBTextEmAberto", ds, "VALOR_ABERTO", 96);
    pMoedaEstrangeira = Make<TPanel>(this, QStringLiteral("pMoedaEstrangeira"), Panel4);
    pMoedaEstrangeira->SetBounds(304, 0, 280, 110);
    pMoedaEstrangeira->SetCaption(QStringLiteral("U$"));
    Valor(this, pMoedaEstrangeira, "DBTextTotalConvertido", ds, "VALOR_TOTAL_CONVERTIDO", 16);
    Valor(this, pMoedaEstrangeira, "DBTextAtualizadoDolar", ds, "VALOR_ATUALIZADO_DOLAR", 32);
    Valor(this, pMoedaEstrangeira, "DBTextLiquidoDolar", DS_Resumo, "VALOR_LIQUIDO_DOLAR", 48);
    Valor(this, pMoedaEstrangeira, "DBTextAbertoDolar", ds, "VALOR_ABERTO_DOLAR", 96);
    pCotacao = Make<TPanel>(this, QStringLiteral("pCotacao"), Panel4);
    pCotacao->SetBounds(588, 0, 280, 110);
    pCotacao->SetCaption(QStringLiteral("Cotação"));
    Valor(this, pCotacao, "DBTextCotacao1", ds, "COTACAO_HOJE", 16);
    Valor(this, pCotacao, "DBTextCotacao2", ds, "COTACAO_HOJE", 48);
    Valor(this, pCotacao, "DBTextCambio", ds, "VALOR_CAMBIO", 96);
}

// Reads the history and the summary for the current title and then lays out the panels to match.
// The currencies must be read between the two, since the summary takes them as parameters.
void TF_Titulo_Receber_Novo_Detalhe::AbreRecebimentos() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const qint64 chave = t->FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
    Q_Baixa->Close();
    Q_Baixa->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
    Q_Baixa->Open();
    Q_Moeda->Close();
    Q_Moeda->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
    Q_Moeda->Open();
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
    // The currencies are passed as raw values, so a null one stays null instead of becoming index
    // 0.
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional1")).SetValue(Q_Moeda->FieldByName("MOEDA_INTERNACIONAL1").Value());
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional2")).SetValue(Q_Moeda->FieldByName("MOEDA_INTERNACIONAL2").Value());
    Q_Resumo->Open();
    // the captions from the configuration's symbols
    data::TQuery c;
    // One row brings every symbol needed: those of the configured currencies, those found in the
    // receipts and that of the title. Each is a subselect, so a missing index gives a null symbol
    // instead of losing the row. The CASTs give the parameters a type even when their value is
    // null.
    c.SQL() << QStringLiteral(
        "SELECT (SELECT I.CIFRA FROM VORNA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) AS NACIONAL, "
        "(SELECT I.CIFRA FROM VORNA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) AS E1, "
        "(SELECT I.CIFRA FROM VORNA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2) AS E2, "
        "COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0) AS CMI, C.MOEDA_NACIONAL, "
        "(SELECT I.CIFRA FROM VORNA_FIN.INDICE I WHERE I.CODIGO_INDICE = CAST(:i1 AS NUMERIC)) AS I1, "
        "(SELECT I.CIFRA FROM VORNA_FIN.INDICE I WHERE I.CODIGO_INDICE = CAST(:i2 AS NUMERIC)) AS I2, "
        "(SELECT I.CIFRA FROM VORNA_FIN.INDICE I WHERE I.CODIGO_INDICE = CAST(:indice AS NUMERIC)) AS CIFRA "
        "FROM VORNA.CONFIG_VORNA C LIMIT 1");
    c.ParamByName(QStringLiteral("i1")).SetValue(Q_Moeda->FieldByName("MOEDA_INTERNACIONAL1").Value());
    c.ParamByName(QStringLiteral("i2")).SetValue(Q_Moeda->FieldByName("MOEDA_INTERNACIONAL2").Value());
    c.ParamByName(QStringLiteral("indice")).SetValue(t->FieldByName(QStringLiteral("CODIGO_INDICE")).Value());
    c.Open();
    receber::MoedasConfiguradas m;
    // Records whether the configuration row exists at all, so the rules can tell a missing
    // configuration from one whose symbols are blank.
    m.configuracao = !c.IsEmpty();
    m.nacional = c.FieldByName("NACIONAL").AsString();
    m.estrangeira1 = c.FieldByName("E1").AsString();
    m.estrangeira2 = c.FieldByName("E2").AsString();
    m.contaMoedaInternacional = c.FieldByName("CMI").AsInteger();
    m.internacional1 = c.FieldByName("I1").AsString();
    m.internacional2 = c.FieldByName("I2").AsString();
    m.cifraTitulo = c.FieldByName("CIFRA").AsString();
    // Without a configured national currency, index 1 is taken as the national one, so a title of
    // index 1 still counts as national.
    m.tituloEmMoedaNacional = t->FieldByName(QStringLiteral("CODIGO_INDICE")).AsLargeInt() ==
                              (c.FieldByName("MOEDA_NACIONAL").IsNull() ? 1 : c.FieldByName("MOEDA_NACIONAL").AsLargeInt());
    const receber::LegendasMoeda l = receber::LegendasResumo(m);
    pMoedaNacional->SetCaption(l.moedaNacional);
    pMoedaEstrangeira->SetCaption(l.moedaEstrangeira);
    pMoedaEstrangeira->SetVisible(l.paineisEstrangeiros);
    pCotacao->SetVisible(l.paineisEstrangeiros);
    // With the foreign panels shown, the national one takes 300 and the others follow at 304 and
    // 588. Without them it takes the full 880 of Panel4.
    pMoedaNacional->SetWidth(l.paineisEstrangeiros ? 300 : 880);
    lblLiquidadoE1->SetCaption(l.liquidado1);
    lblLiquidadoE2->SetCaption(l.liquidado2);
    // A caption and its amount are shown or hidden together, so neither stays alone on its line.
    for (TControl *x : std::initializer_list<TControl *>{lblLiquidadoE1, DBTextLiquidadoE1})
        x->SetVisible(l.linha1);
    for (TControl *x : std::initializer_list<TControl *>{lblLiquidadoE2, DBTextLiquidadoE2})
        x->SetVisible(l.linha2);
    // the shown lines one under the other, "Em Aberto" below the last
    int y = 64;
    // Closes the gaps left by hidden lines. With both shown, they stand at 64 and 80 and "Em
    // Aberto" at 96. With only the second, it moves up to 64 and "Em Aberto" to 80. With none, "Em
    // Aberto" itself takes 64.
    for (const auto &[mostra, linha] : {std::pair{l.linha1, std::pair<TControl *, TControl *>{lblLiquidadoE1, DBTextLiquidadoE1}},
                                        std::pair{l.linha2, std::pair<TControl *, TControl *>{lblLiquidadoE2, DBTextLiquidadoE2}}}) {
        if (!mostra) continue;
        linha.first->SetTop(y);
        linha.second->SetTop(y);
        y += 16;
    }
    // These controls were not kept in members, so they are found by name; renaming one in
    // CriaAbasRecebimento would leave it where it was created, without an error. The foreign open
    // amount moves too, to stay level with the national one.
    for (const char *nome : {"lblEmAberto", "DBTextEmAberto", "DBTextAbertoDolar"})
        if (auto *c = Find<TControl>(QString::fromLatin1(nome))) c->SetTop(y);
}

// ---------------------------------------------------------------- observations and comments

void TF_Titulo_Receber_Novo_Detalhe::CriaAbasComentario() {
    TabObservacoes = Aba(PageControl1, QStringLiteral("Observações"));
    TabObservacoes->SetEnabled(true);
    // The table's four general columns are read under the names the grid uses. The statements
    // below must therefore pair each column with its alias, for example OBSERVACAO2 with :N_NOTA.
    Q_Observacao = NovaConsulta("Q_Observacao",
                                QStringLiteral("SELECT ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, "
                                               "OBSERVACAO1 AS DIA, OBSERVACAO2 AS N_NOTA, OBSERVACAO3 AS SERIE, "
                                               "OBSERVACAO4 AS VALOR FROM VORNA_FIN.TITULO_RECEBER_OBSERVACAO WHERE "
                                               "SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL ORDER BY "
                                               "ID_TITULO_RECEBER_OBSERVACAO"));
    // The rows are edited in the cache only and wait for the title's save, which applies them in
    // the OnCommit set further down.
    Q_Observacao->CachedUpdates = true;
    Upd_Observacao = new data::TUpdateSQL();
    Upd_Observacao->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, "
        "OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES (:ID_TITULO_RECEBER_OBSERVACAO, "
        ":SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR)");
    Upd_Observacao->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.TITULO_RECEBER_OBSERVACAO SET SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER, "
        "OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA, OBSERVACAO3 = :SERIE, OBSERVACAO4 = :VALOR WHERE "
        "ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO");
    Upd_Observacao->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.TITULO_RECEBER_OBSERVACAO WHERE ID_TITULO_RECEBER_OBSERVACAO = "
        ":OLD_ID_TITULO_RECEBER_OBSERVACAO");
    Q_Observacao->UpdateObject = Upd_Observacao;
    DS_Observacao = Fonte(Q_Observacao);
    // The key is taken from its sequence as soon as the row is created, and the title's key is
    // copied in, so a row typed straight into the grid is complete when it is posted.
    Q_Observacao->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_titulo_receber_observacao"))));
        d->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
            .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    };
    Q_Observacao->AfterPost = [this](data::TDataSet *d) { Q_ObservacaoAfterPost(d); };
    Q_Observacao->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    b_add_pagar = Botao(this, TabObservacoes, "b_add_pagar", "Adiciona", 4);
    b_modifica_pagar = Botao(this, TabObservacoes, "b_modifica_pagar", "Modifica", 98);
    b_exclui_pagar = Botao(this, TabObservacoes, "b_exclui_pagar", "Exclui", 192);
    DBGrid3 = Grade(this, TabObservacoes, "DBGrid3", DS_Observacao,
                    {{"DIA", "Dia"}, {"N_NOTA", "Nota Nº"}, {"SERIE", "Série"}, {"VALOR", "Valor"}});
    // Grade makes every grid read-only. This one is typed into directly, since the observations
    // have no dialog.
    DBGrid3->SetReadOnly(false);
    b_add_pagar->OnClick = [this](TObject *s) { b_add_pagarClick(s); };
    b_modifica_pagar->OnClick = [this](TObject *s) { b_modifica_pagarClick(s); };
    b_exclui_pagar->OnClick = [this](TObject *s) { b_exclui_pagarClick(s); };
    // the rows go with the title's save
    OnCommit = [this](bool exclusao) {
        // When the title itself is being deleted the pending rows are not sent, and a query that
        // was never opened has none.
        if (exclusao || !Q_Observacao->Active()) return;
        // A line still being typed is posted first, or it would be missing from the updates. The
        // post runs Q_ObservacaoAfterPost, which drops the line if it is incomplete.
        if (basecomum::EmEdicao(Q_Observacao)) Q_Observacao->Post();
        Q_Observacao->ApplyUpdates();
        // Marks the cache as saved once the updates went through, so the next save of the title
        // does not send the same rows again.
        Q_Observacao->CommitUpdates();
    };

    TabComentarios = Aba(PageControl1, QStringLiteral("Comentários"));
    TabComentarios->SetEnabled(true);
    // The newest comment comes first, with the id to order those of the same moment. The grid
    // shows the first 200 characters, while the full text is read beside them for the dialog.
    Q_Comentario = NovaConsulta(
        "Q_Comentario",
        QStringLiteral("SELECT DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, SUBSTR(COMENTARIO, 1, 200) AS "
                       "COMENTARIO_MOSTRAR, USUARIO, ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
                       "ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE FROM VORNA_FIN.COMENTARIO_TITULO_RECEBER "
                       "WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL ORDER BY DATA_OCORRENCIA DESC, "
                       "ID_COMENTARIO_TITULO_RECEBER DESC"));
    Q_Comentario->CachedUpdates = true;
    Upd_Comentario = new data::TUpdateSQL();
    Upd_Comentario->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
        "DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, USUARIO, ID_OCORRENCIA_TITULO_RECEBER, "
        "SEQUENCIAL_CHEQUE_PRE) VALUES (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :DATA_OCORRENCIA, "
        ":DATA_PROX_OCORRENCIA, :COMENTARIO, :USUARIO, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE)");
    // Only columns of the table are written; COMENTARIO_MOSTRAR exists in the SELECT alone and has
    // no place here.
    Upd_Comentario->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.COMENTARIO_TITULO_RECEBER SET SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER, "
        "DATA_OCORRENCIA = :DATA_OCORRENCIA, DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA, COMENTARIO = :COMENTARIO, "
        "USUARIO = :USUARIO, ID_OCORRENCIA_TITULO_RECEBER = :ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE = "
        ":SEQUENCIAL_CHEQUE_PRE WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER");
    Upd_Comentario->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.COMENTARIO_TITULO_RECEBER WHERE ID_COMENTARIO_TITULO_RECEBER = "
        ":OLD_ID_COMENTARIO_TITULO_RECEBER");
    Q_Comentario->UpdateObject = Upd_Comentario;
    DS_Comentario = Fonte(Q_Comentario);
    // The author is set here and not typed by the user. b_Mod_ComentarioClick and
    // b_Del_comentarioClick later compare this name with the connected user.
    Q_Comentario->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_COMENTARIO_TITULO_RECEBER"))));
        // the server's clock, not the workstation's
        d->FieldByName(QStringLiteral("DATA_OCORRENCIA")).SetValue(DataServidor());
        d->FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        d->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
            .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    };
    b_add_adiciona = Botao(this, TabComentarios, "b_add_adiciona", "Adiciona", 4);
    b_Mod_Comentario = Botao(this, TabComentarios, "b_Mod_Comentario", "Modifica", 98);
    b_Mod_Comentario->SetHint(QStringLiteral("O comentário só poderá ser alterado pelo mesmo usuário que criou."));
    b_Del_comentario = Botao(this, TabComentarios, "b_Del_comentario", "Exclui", 192);
    b_Del_comentario->SetHint(
        QStringLiteral("A exclusão só será possível caso os paramêtros de venda estejam configurados."));
    DBGrid4 = Grade(this, TabComentarios, "DBGrid4", DS_Comentario,
                    {{"DATA_OCORRENCIA", "Data"}, {"COMENTARIO_MOSTRAR", "Comentário"},
                     {"DATA_PROX_OCORRENCIA", "Próx. Acompanhamento"}, {"USUARIO", "Usuário"}});
    DBGrid4->SetHint(QStringLiteral("Duplo clique para visualizar o comentário"));
    // The LEFT JOIN keeps the company's parameters even if the user is not in the collection list;
    // U.USUARIO is then null. So no row means a company without parameters, and a row with a null
    // user means a user who is not listed.
    QParametroVenda = NovaConsulta(
        "QParametroVenda",
        QStringLiteral("SELECT P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR, U.USUARIO FROM "
                       "VORNA_VEN.PARAMETROS P LEFT JOIN VORNA_VEN.PARAMETROS_USUARIO_COBRANCA U ON U.CODIGO_EMPRESA "
                       "= P.CODIGO_EMPRESA AND UPPER(U.USUARIO) = UPPER(:usuario) WHERE P.CODIGO_EMPRESA = :empresa"));
    b_add_adiciona->OnClick = [this](TObject *s) { b_add_adicionaClick(s); };
    b_Mod_Comentario->OnClick = [this](TObject *s) { b_Mod_ComentarioClick(s); };
    b_Del_comentario->OnClick = [this](TObject *s) { b_Del_comentarioClick(s); };
    // A double click is the same as the Modify button, including its test of the author.
    DBGrid4->OnDblClick = [this](TObject *s) { b_Mod_ComentarioClick(s); };
    // The dialog is bound to DS_Comentario, so it is built after the source, and LiberaAbas
    // removes it before the source.
    F_Acompanhamento_Titulo_Receber = new TF_Acompanhamento_Titulo_Receber(this, DS_Comentario);
    ::F_Acompanhamento_Titulo_Receber = F_Acompanhamento_Titulo_Receber;
}

// Reads the comments again for the current title. Closing discards anything still in the cache, so
// it is called when the tab is chosen or when the query is not yet open.
void TF_Titulo_Receber_Novo_Detalhe::AbreComentarios() {
    Q_Comentario->Close();
    Q_Comentario->ParamByName(QStringLiteral("SEQUENCIAL"))
        .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    Q_Comentario->Open();
}

// The day and the amount are required; a line lacking either is removed right after it is posted,
// with no message. A line with day 05 and a blank amount goes, while one with both stays even
// without note number and series.
void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterPost(data::TDataSet *d) {
    auto vazio = [d](const char *c) { return d->FieldByName(QString::fromLatin1(c)).AsString().trimmed().isEmpty(); };
    if (vazio("DIA") || vazio("VALOR")) d->Delete();
}

// A new title is saved before its first observation, because the line carries the title's key. A
// title already stored is not saved here, and neither is one in returns mode.
void TF_Titulo_Receber_Novo_Detalhe::b_add_pagarClick(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (t->State() == data::TDataSetState::dsInsert && !ModoDevolucao()) {
        Grava();
        if (!basecomum::EmEdicao(t)) t->Edit();
    }
    Q_Observacao->Insert();
    // The user types straight into the grid, so the focus goes there, provided it can take it.
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_modifica_pagarClick(TObject *) {
    if (Q_Observacao->IsEmpty()) return;
    Q_Observacao->Edit();
    if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

// Unlike added and changed lines, a deletion does not wait for the title's save: it is applied at
// once. ApplyUpdates works on the whole cache, so other pending lines go to the database with it.
void TF_Titulo_Receber_Novo_Detalhe::b_exclui_pagarClick(TObject *) {
    if (Q_Observacao->IsEmpty()) return;
    Q_Observacao->Delete();
    Q_Observacao->ApplyUpdates();
    // In returns mode the updates are applied but the cache is not marked as saved.
    if (!ModoDevolucao()) Q_Observacao->CommitUpdates();
}

// The query may still be closed if the tab was not loaded, so it is opened before the dialog
// inserts into it.
void TF_Titulo_Receber_Novo_Detalhe::b_add_adicionaClick(TObject *) {
    if (!Q_Comentario->Active()) AbreComentarios();
    F_Acompanhamento_Titulo_Receber->NovoRegistro(Q_Comentario);
}

// Serves both the Modify button and the double click. Only the author may go on; the names are
// compared trimmed and in upper case, so "ana " and "ANA" are the same user.
void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick(TObject *) {
    if (!Q_Comentario->Active() || Q_Comentario->IsEmpty()) return;
    if (Q_Comentario->FieldByName(QStringLiteral("USUARIO")).AsString().trimmed().toUpper() !=
        UsuarioBanco().trimmed().toUpper()) {
        Application->MessageBox(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação "
                                               "poderá altera-lo!"),
                                QStringLiteral("Mensagem do Sistema"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    F_Acompanhamento_Titulo_Receber->AlteraRegistro(Q_Comentario);
}

// Gathers what the deletion rule needs: whether the company has parameters, its two permissions,
// whether the user is listed, and whether the user wrote the comment.
// receber::PodeExcluirComentario decides, and a refusal only shows the message and changes
// nothing.
void TF_Titulo_Receber_Novo_Detalhe::b_Del_comentarioClick(TObject *) {
    if (!Q_Comentario->Active() || Q_Comentario->IsEmpty()) return;
    // The parameters are read at each click, for the company of the current title, so a change in
    // them counts without reopening the record.
    QParametroVenda->Close();
    QParametroVenda->ParamByName(QStringLiteral("empresa"))
        .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    QParametroVenda->ParamByName(QStringLiteral("usuario")).SetValue(UsuarioBanco().trimmed());
    QParametroVenda->Open();
    const bool autor = Q_Comentario->FieldByName(QStringLiteral("USUARIO")).AsString().trimmed().toUpper() ==
                       UsuarioBanco().trimmed().toUpper();
    // The first argument says whether the company has a parameter row; when it has none, the
    // values after it come from an empty result.
    const bool pode = receber::PodeExcluirComentario(
        !QParametroVenda->IsEmpty(), QParametroVenda->FieldByName("BO_PERMITE_USUARIO_EXCLUIR").AsInteger(),
        QParametroVenda->FieldByName("BO_PERMITE_OUTROS_EXCLUIR").AsInteger(),
        !QParametroVenda->FieldByName("USUARIO").IsNull(), autor);
    if (!pode) {
        Application->MessageBox(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os "
                                               "parametros de \"Crédito e Cobrança\" nos Parâmetros de Vendas!"),
                                QStringLiteral("Mensagem do Sistema"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    F_Acompanhamento_Titulo_Receber->ExcluiRegistro(Q_Comentario, true, 0);
}

// ---------------------------------------------------------------- bordereau, conversions, commission

void TF_Titulo_Receber_Novo_Detalhe::CriaAbasNegociacao() {
    TabNegociacao = Aba(PageControl1, QStringLiteral("Negociação"));
    TabNegociacao->SetEnabled(true);
    // The portfolio is an inner join on the title's current one, so a bordereau without a matching
    // portfolio returns no row, and AbreBordero then hides the tab. The other joins are optional.
    // Joining text to a null with || gives null, so the bank and factoring names stay blank when
    // there is none.
    Q_Bordero = NovaConsulta(
        "Q_Bordero",
        QStringLiteral(
            "SELECT B.SEQUENCIAL_BORDERO, B.SEQUENCIAL_AGENCIA, B.CODIGO_BANCO, B.CODIGO_BANCO || ' ' || BA.NOME AS "
            "NOME_BANCO, B.CODIGO_EMPRESA_COLIGADA, B.CODIGO_FACTORING, C.CODIGO_CARTEIRA || ' ' || C.DESCRICAO AS "
            "CARTEIRA, B.CODIGO_EMPRESA, B.TAXA, B.DATA, B.CUSTO_REGISTRO, B.CODIGO_REPRESENTANTE, "
            "(SELECT COUNT(*) FROM VORNA_FIN.TITULO_RECEBER X WHERE X.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) AS "
            "QTD_TITULOS, CASE WHEN AG.SEQUENCIAL_AGENCIA IS NULL THEN '' ELSE 'Agência: ' || AG.CODIGO_AGENCIA || "
            "' ' || COALESCE(CC.NOME, '') END AS CONTA_CORRENTE, CASE WHEN P.ID_PRODUTO_FINANCEIRO IS NULL THEN '' "
            "ELSE P.ID_PRODUTO_FINANCEIRO || ' - ' || P.DESCRICAO END AS PRODUTO_FINANCEIRO, 0 AS VALOR_TAXA_BANCO, "
            "COALESCE(B.VALOR_BRUTO, 0) AS VALOR_BRUTO, COALESCE(B.VALOR_JUROS, 0) AS VALOR_JUROS, "
            "COALESCE(B.VALOR_TARIFA, 0) AS VALOR_TARIFA, COALESCE(B.RECOMPRA, 0) AS RECOMPRA, "
            "COALESCE(B.OUTRAS_TAXAS, 0) AS OUTRAS_TAXAS, COALESCE(B.VALOR_LIQUIDO, 0) AS VALOR_LIQUIDO, "
            "B.CODIGO_FACTORING || ' ' || F.RAZAO_SOCIAL AS FACTORING "
            "FROM VORNA_FIN.BORDERO B "
            "JOIN VORNA_FIN.CARTEIRA C ON C.CODIGO_CARTEIRA = VORNA_FIN.CARTEIRA_ATUAL(:SEQUENCIAL_TITULO_RECEBER) "
            "LEFT JOIN VORNA_FIN.BANCO BA ON BA.CODIGO_BANCO = B.CODIGO_BANCO "
            "LEFT JOIN VORNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = B.SEQUENCIAL_AGENCIA "
            "LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE "
            "LEFT JOIN VORNA_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO "
            "LEFT JOIN VORNA_FIN.FACTORING F ON F.CODIGO_FACTORING = B.CODIGO_FACTORING "
            "WHERE B.SEQUENCIAL_BORDERO = :SEQUENCIAL"));
    DS_Bordero = Fonte(Q_Bordero);
    // Runs on each opening, also when the title has no bordereau. The radios are cleared before
    // the empty test, so a choice made for the previous title does not remain.
    Q_Bordero->AfterOpen = [this](data::TDataSet *d) {
        for (const char *c : {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS",
                              "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS", "VALOR_LIQUIDO"})
            d->FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
        RadioBanco->SetChecked(false);
        RadioFactoring->SetChecked(false);
        if (d->IsEmpty()) return;
        // The type is worked out from which of the three references the bordereau carries. If the
        // rule names neither kind, both radios stay clear.
        const receber::RadiosBordero r = receber::TipoNegociacao(!d->FieldByName("CODIGO_EMPRESA_COLIGADA").IsNull(),
                                                                 !d->FieldByName("CODIGO_BANCO").IsNull(),
                                                                 !d->FieldByName("CODIGO_FACTORING").IsNull());
        if (r.banco) RadioBanco->SetChecked(true);
        if (r.factoring) RadioFactoring->SetChecked(true);
    };
    int y = 4;
    for (const auto &[campo, titulo] : std::initializer_list<std::pair<const char *, const char *>>{
             {"SEQUENCIAL_BORDERO", "Borderô"}, {"DATA", "Data "}, {"CARTEIRA", "Carteira "},
             {"QTD_TITULOS", "Quantidade Títulos "}, {"FACTORING", "Factoring "}, {"TAXA", "Taxa "},
             {"CUSTO_REGISTRO", "Custo Registro "}, {"NOME_BANCO", "Banco "}, {"CONTA_CORRENTE", "Conta Corrente "},
             {"PRODUTO_FINANCEIRO", "Produto Financeiro "}, {"VALOR_BRUTO", "Valor Bruto "},
             {"VALOR_TAXA_BANCO", "Taxa "}, {"VALOR_JUROS", "Juros "}, {"VALOR_TARIFA", "Tarifa "},
             {"RECOMPRA", "Recompra "}, {"OUTRAS_TAXAS", "Outras Taxas "}, {"VALOR_LIQUIDO", "Valor Líquido "}}) {
        const int x = y < 140 ? 4 : 440;
        const int linha = y < 140 ? y : y - 144;
        // The control names are built from the field, so a field can be listed only once here.
        auto *l = Make<TLabel>(this, QStringLiteral("lblBordero_") + QString::fromLatin1(campo), TabNegociacao);
        l->SetCaption(QString::fromUtf8(titulo));
        l->SetBounds(x, linha, 130, 13);
        auto *v = Make<TDBText>(this, QStringLiteral("DBTextBordero_") + QString::fromLatin1(campo), TabNegociacao);
        v->SetDataSource(DS_Bordero);
        v->SetDataField(QString::fromLatin1(campo));
        v->SetBounds(x + 134, linha, 280, 13);
        y += 16;
    }
    RadioBanco = Make<TRadioButton>(this, QStringLiteral("RadioBanco"), TabNegociacao);
    RadioBanco->SetCaption(QStringLiteral("Banco"));
    RadioBanco->SetBounds(4, 220, 80, 17);
    // The radios and the check box only report the state; being disabled, they cannot be changed
    // by the user.
    RadioBanco->SetEnabled(false);
    RadioFactoring = Make<TRadioButton>(this, QStringLiteral("RadioFactoring"), TabNegociacao);
    RadioFactoring->SetCaption(QStringLiteral("Factoring"));
    RadioFactoring->SetBounds(90, 220, 90, 17);
    RadioFactoring->SetEnabled(false);
    CheckRetornado = Make<TCheckBox>(this, QStringLiteral("CheckRetornado"), TabNegociacao);
    CheckRetornado->SetCaption(QStringLiteral("Título retornado para a Carteira de Cobrança"));
    CheckRetornado->SetBounds(200, 220, 320, 17);
    CheckRetornado->SetEnabled(false);

    TabConversao = Aba(PageControl1, QStringLiteral("Conversão"));
    TabConversao->SetEnabled(true);
    // UNION drops duplicates, so a conversion where the title is both origin and destination is
    // listed once. The order by number makes the last row the highest, and AbreConversoes relies
    // on that.
    Q_Conversao = NovaConsulta(
        "Q_Conversao",
        QStringLiteral("SELECT SEQUENCIAL_CONVERSAO FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER WHERE "
                       "SEQUENCIAL_TITULO_ORIGEM = :sequencial UNION SELECT SEQUENCIAL_CONVERSAO FROM "
                       "VORNA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_DESTINO = :sequencial ORDER BY 1"));
    // The conversions are not a parameter: they are read from list 50 of CLAUSULA_IN, which
    // AbreConversoes fills before it opens this query. Opened without that step, it would show
    // whatever the list still holds.
    Q_Origem = NovaConsulta(
        "Q_Origem",
        QStringLiteral("SELECT I.*, T.DATA_VENCIMENTO, T.VALOR, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.CODIGO_EMPENHO, "
                       "T.CODIGO_INDICE, T.CODIGO_EMPRESA, T.CODIGO_REPRESENTANTE, T.CODIGO_REPRESENTANTE_BAIXA, "
                       "T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO, X.MASCARA, X.DESCRICAO AS DESCRICAO_INDICE "
                       "FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER I "
                       "JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM "
                       "LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO "
                       "LEFT JOIN VORNA_FIN.INDICE X ON X.CODIGO_INDICE = T.CODIGO_INDICE "
                       "WHERE I.SEQUENCIAL_CONVERSAO IN (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 50) "
                       "ORDER BY I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_ITEM_CONVERSAO"));
    // Takes a single conversion, unlike Q_Origem: the destinations shown are those of the last
    // one.
    Q_Destino = NovaConsulta(
        "Q_Destino",
        QStringLiteral("SELECT I.*, V.CODIGO_EMPRESA_LOCAL, V.CODIGO_EMPRESA, V.CODIGO_INDICE, V.CODIGO_ESPECIE, "
                       "V.NUMERO_TITULO, V.DATA_VENCIMENTO, V.VALOR, X.MASCARA FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER I "
                       "JOIN VORNA_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO "
                       "LEFT JOIN VORNA_FIN.INDICE X ON X.CODIGO_INDICE = V.CODIGO_INDICE "
                       "WHERE I.SEQUENCIAL_CONVERSAO = :sequencial_conversao ORDER BY I.SEQUENCIAL_ITEM_CONVERSAO"));
    for (data::TQuery *q : {Q_Origem, Q_Destino})
        q->AfterOpen = [](data::TDataSet *d) { d->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00"); };
    DS_Origem = Fonte(Q_Origem);
    DS_Destino = Fonte(Q_Destino);
    GridOrigem = Grade(this, TabConversao, "GridOrigem", DS_Origem,
                       {{"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_ORIGEM", "Chave"}, {"CODIGO_INDICE", "Índice"},
                        {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Título"},
                        {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}},
                       4);
    // The origin grid ends at 124 and the destination grid starts at 130, so raising this height
    // means moving the other down.
    GridOrigem->SetHeight(120);
    GridDestino = Grade(this, TabConversao, "GridDestino", DS_Destino,
                        {{"CODIGO_EMPRESA_LOCAL", "Local"}, {"CODIGO_EMPRESA", "Empresa"},
                         {"SEQUENCIAL_TITULO_DESTINO", "Chave"}, {"CODIGO_INDICE", "Índice"},
                         {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Título"},
                         {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}},
                        130);
    GridDestino->SetHeight(120);

    TabComissao = Aba(PageControl1, QStringLiteral("Comissão"));
    TabComissao->SetEnabled(true);
    // Starts from the conversions where this title was an origin and was written off with a type
    // whose GERAR_ESTORNO_COMISSAO is 2, and lists the titles they produced. The title itself is
    // left out, and DISTINCT keeps a title produced by several of those conversions to one line.
    Q_Comissao_Transferida = NovaConsulta(
        "Q_Comissao_Transferida",
        QStringLiteral("SELECT DISTINCT V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_RECEBER FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER D "
                       "JOIN VORNA_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO "
                       "WHERE D.SEQUENCIAL_TITULO_DESTINO <> :p_sequencial_titulo_origem AND D.SEQUENCIAL_CONVERSAO IN "
                       "(SELECT O.SEQUENCIAL_CONVERSAO FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER O "
                       "JOIN VORNA_FIN.RECEBIMENTO_FATURA F ON F.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO "
                       "AND F.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_ORIGEM "
                       "JOIN VORNA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA "
                       "WHERE O.SEQUENCIAL_TITULO_ORIGEM = :p_sequencial_titulo_origem "
                       "AND B.GERAR_ESTORNO_COMISSAO = 2) ORDER BY 2"));
    Pnl_ComissaoConversao = Make<TPanel>(this, QStringLiteral("Pnl_ComissaoConversao"), TabComissao);
    Pnl_ComissaoConversao->SetBounds(4, 4, 500, 120);
    // Starts hidden; AbreComissaoTransferida shows it only when there are titles to name.
    Pnl_ComissaoConversao->SetVisible(false);
    auto *titulo = Make<TLabel>(this, QStringLiteral("Label_ComissaoConversao"), Pnl_ComissaoConversao);
    titulo->SetCaption(QStringLiteral("Comissão transferida para o(s) Título(s)"));
    titulo->SetBounds(8, 8, 300, 13);
    Lbl_TituloConversao = Make<TLabel>(this, QStringLiteral("Lbl_TituloConversao"), Pnl_ComissaoConversao);
    Lbl_TituloConversao->SetBounds(8, 28, 480, 80);
}

// The bordereau number is passed as it is, null included. A null equals nothing in SQL, so a title
// outside any bordereau gives an empty result and its tab is hidden.
void TF_Titulo_Receber_Novo_Detalhe::AbreBordero() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    Q_Bordero->Close();
    Q_Bordero->ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_BORDERO")).Value());
    Q_Bordero->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .SetValue(t->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    Q_Bordero->Open();
    TabNegociacao->SetTabVisible(!Q_Bordero->IsEmpty());
}

// Fills list 50 with every conversion of the title, for Q_Origem, and keeps the last for
// Q_Destino. With conversions 12 and 15, the origins of both are shown but only the destinations
// of 15.
void TF_Titulo_Receber_Novo_Detalhe::AbreConversoes() {
    const qint64 chave = Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
    Q_Conversao->Close();
    Q_Conversao->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
    Q_Conversao->Open();
    // The list is emptied first, or the conversions of the title shown before would still be in
    // it.
    LimpaClausulaIn(50);
    // Stays 0 when the title has no conversion, and Q_Destino then looks for conversion 0.
    qint64 ultima = 0;
    for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next()) {
        ultima = Q_Conversao->FieldByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).AsLargeInt();
        InsereClausulaIn(50, ultima);
    }
    // Q_Origem has no parameter that changes, so only closing and opening makes it read the new
    // list.
    Q_Origem->Close();
    Q_Origem->Open();
    Q_Destino->Close();
    Q_Destino->ParamByName(QStringLiteral("sequencial_conversao")).SetValue(ultima);
    Q_Destino->Open();
}

// Reads the titles that took over the commission and shows them in one label. PageControl1Change
// hides the panel at every tab change, so this call is what brings it back.
void TF_Titulo_Receber_Novo_Detalhe::AbreComissaoTransferida() {
    Q_Comissao_Transferida->Close();
    Q_Comissao_Transferida->ParamByName(QStringLiteral("p_sequencial_titulo_origem"))
        .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    Q_Comissao_Transferida->Open();
    QList<QPair<QString, qint64>> titulos;
    for (Q_Comissao_Transferida->First(); !Q_Comissao_Transferida->Eof(); Q_Comissao_Transferida->Next())
        titulos.append({Q_Comissao_Transferida->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                        Q_Comissao_Transferida->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt()});
    // The panel lies over the commission grid, so it is shown only if there is something to tell.
    Pnl_ComissaoConversao->SetVisible(!titulos.isEmpty());
    Lbl_TituloConversao->SetCaption(receber::LinhasComissaoTransferida(titulos));
}

// ---------------------------------------------------------------- commission lines, cancelled write-offs, profit and loss

void TF_Titulo_Receber_Novo_Detalhe::CriaAbasComissao() {
    // the commission lines, their columns named by their captions
    Q_Comissao = NovaConsulta(
        "Q_Comissao",
        QStringLiteral(
            "SELECT V.ID_CONTA_CORRENTE_AGENTE AS \"Conta Corrente Agente\", V.CODIGO_EMPRESA AS \"Empresa\", "
            "V.DATA_CRIACAO AS \"Criação\", V.DATA_LIBERACAO AS \"Liberação\", V.STATUS AS \"Status\", "
            "V.CODIGO_REPRESENTANTE AS \"Agente\", R.RAZAO_SOCIAL AS \"Razão Social\", "
            "V.ID_ESPECIE_COMISSAO AS \"Cód. Especie Comissão\", V.DESCRICAO_ESPECIE_COMISSAO AS "
            "\"Descrição Espec. Comissão\", V.DOCUMENTO AS \"Documento\", V.VALOR_BASE AS \"Valor Base\", "
            "V.ALIQUOTA AS \"Aliquota\", V.VALOR_COMISSAO AS \"Comissão\", V.ID_TIPO_COMISSAO AS \"Tipo Comissão\", "
            "V.DESCRICAO_TIPO_COMISSAO AS \"Descrição Tipo Comissão\", V.OPERACAO AS \"Operação\", "
            "V.SEQUENCIAL_PEDIDO AS \"Pedido\", V.CODIGO_INSTRUCAO_COBRANCA AS \"Cód. Instrução\", "
            "V.DESCRICAO_INSTRUCAO AS \"Descrição Instrução\", V.SEQUENCIAL_TITULO_PAGAR AS \"Titulo Pagar\", "
            "V.DATA_EMISSAO_TITULO_PAGAR AS \"Emissão Titulo Pagar\", V.DATA_VENCIMENTO_TITULO_PAGAR AS "
            "\"Vencimento Titulo Pagar\" "
            "FROM VORNA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE V "
            "LEFT JOIN VORNA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = V.CODIGO_REPRESENTANTE "
            "WHERE V.SEQUENCIAL_TITULO_RECEBER = :CHAVE ORDER BY V.DATA_CRIACAO, V.ID_CONTA_CORRENTE_AGENTE"));
    // The aliases serve as captions and are therefore the field names that the grid and the
    // formats must use. :CHAVE is not set in code; it comes from the list's row through the
    // DataSource given below.
    Q_HistCancelamentoBaixa = NovaConsulta(
        "Q_HistCancelamentoBaixa",
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER AS \"Título\", DATA_CANCELAMENTO AS \"Cancelamento\", "
                       "USUARIO AS \"Usuário\", DATA_BAIXA AS \"Baixa\", VALOR AS \"Valor\" "
                       "FROM VORNA_FIN.V_CANCELAMENTO_TIT_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE "
                       "ORDER BY DATA_CANCELAMENTO DESC, ID_HISTORICO_CANCELAMENTO DESC"));
    // both follow the list's row
    for (data::TQuery *q : {Q_Comissao, Q_HistCancelamentoBaixa})
        q->DataSource = Lista->DS_Titulo_Receber;
    // The fields are found by their accented aliases, hence the UTF-8 conversion. A changed alias
    // in the SELECT has to be changed here and in the column list too.
    Q_Comissao->AfterOpen = [](data::TDataSet *d) {
        for (const char *c : {"Valor Base", "Comissão"})
            d->FieldByName(QString::fromUtf8(c)).DisplayFormat = QStringLiteral(",0.00");
    };
    Q_HistCancelamentoBaixa->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("Valor")).DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Comissao = Fonte(Q_Comissao);
    DS_HistCancelamentoBaixa = Fonte(Q_HistCancelamentoBaixa);
    // Grade gets no columns because here the caption equals the field name; the loop below uses
    // one text for both.
    DBGrid5 = Grade(this, TabComissao, "DBGrid5", DS_Comissao, {}, 4);
    DBGrid5->SetHeight(260);
    for (const char *campo :
         {"Conta Corrente Agente", "Empresa", "Criação", "Liberação", "Status", "Agente", "Razão Social",
          "Cód. Especie Comissão", "Descrição Espec. Comissão", "Documento", "Valor Base", "Aliquota", "Comissão",
          "Tipo Comissão", "Descrição Tipo Comissão", "Operação", "Pedido", "Cód. Instrução", "Descrição Instrução",
          "Titulo Pagar", "Emissão Titulo Pagar", "Vencimento Titulo Pagar"}) {
        TColumn *c = DBGrid5->Columns()->Add();
        c->SetFieldName(QString::fromUtf8(campo));
        c->Title()->SetCaption(QString::fromUtf8(campo));
    }
    // the transferred commission shows over the lines
    Pnl_ComissaoConversao->BringToFront();

    TabHistCancelamento = Aba(PageControl1, QStringLiteral("Hist. Cancelamento Baixa"));
    TabHistCancelamento->SetEnabled(true);
    // "Título" is the key the rows follow, not shown
    DBGrid6 = Grade(this, TabHistCancelamento, "DBGrid6", DS_HistCancelamentoBaixa,
                    {{"Cancelamento", "Cancelamento"}, {"Usuário", "Usuário"}, {"Baixa", "Baixa"}, {"Valor", "Valor"}}, 4);
    DBGrid6->SetHeight(260);

    TabLucrosPerdas = Aba(PageControl1, QStringLiteral("Lucros e Perdas"));
    TabLucrosPerdas->SetEnabled(true);
    // Read once for the combo, without a filter. AbreInstrucoes opens it only when the
    // configuration shows this tab.
    Q_IndiceLucroPerda = NovaConsulta(
        "Q_IndiceLucroPerda",
        QStringLiteral("SELECT CODIGO_INDICE, DESCRICAO FROM VORNA_FIN.INDICE ORDER BY DESCRICAO, CODIGO_INDICE"));
    DS_IndiceLucroPerda = Fonte(Q_IndiceLucroPerda);
    data::TDataSource *ds = Lista->DS_Titulo_Receber;
    Legenda(this, TabLucrosPerdas, "lblDataLucroPerda", "Data", 8);
    DBDateEditLucroPerda = Make<TDBDateEdit>(this, QStringLiteral("DBDateEditLucroPerda"), TabLucrosPerdas);
    DBDateEditLucroPerda->SetDataSource(ds);
    DBDateEditLucroPerda->SetDataField(QStringLiteral("DATA_LUCRO_PERDA"));
    DBDateEditLucroPerda->SetBounds(110, 4, 100, 21);
    Legenda(this, TabLucrosPerdas, "lblIndiceLucroPerda", "Índice", 36);
    DBLookupComboBox3 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox3"), TabLucrosPerdas);
    // The list shows the description and the title receives the code in CODIGO_INDICE_LUCRO_PERDA.
    DBLookupComboBox3->KeyField = QStringLiteral("CODIGO_INDICE");
    DBLookupComboBox3->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox3->SetListSource(DS_IndiceLucroPerda);
    DBLookupComboBox3->SetDataSource(ds);
    DBLookupComboBox3->SetDataField(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"));
    DBLookupComboBox3->SetBounds(110, 32, 220, 21);
    // The amount is worked out when the user leaves the combo, not at each change, so moving
    // through the list makes no database call.
    DBLookupComboBox3->OnExit = [this](TObject *s) { DBLookupComboBox3Exit(s); };
    Legenda(this, TabLucrosPerdas, "lblValorLucroPerda", "Valor", 64);
    DBEditLucroPerda = Make<TDBEdit>(this, QStringLiteral("DBEditLucroPerda"), TabLucrosPerdas);
    DBEditLucroPerda->SetDataSource(ds);
    DBEditLucroPerda->SetDataField(QStringLiteral("VALOR_LUCRO_PERDA"));
    DBEditLucroPerda->SetBounds(110, 60, 120, 21);

    // a click on a title sorts the grid by its column
    for (TDBGrid *g : {DBGrid1, DBGrid2})
        g->OnTitleClick = [g](TColumn *c) { OrdenaPelaColuna(g, c); };
    // rows not yet saved with the title would be lost by reading again
    DBGrid3->OnTitleClick = [this](TColumn *c) {
        // Sorting reads the rows again, so the click does nothing while a line is being typed or
        // is waiting for the save.
        if (Q_Observacao->UpdatesPending() || basecomum::EmEdicao(Q_Observacao)) return;
        OrdenaPelaColuna(DBGrid3, c);
    };
}

// No parameter is set because both queries take :CHAVE from the list's row. With the list closed
// there is no row to take it from, so nothing is opened.
void TF_Titulo_Receber_Novo_Detalhe::AbreComissoes() {
    if (!Lista->Q_Titulo_Receber->Active()) return;
    for (data::TQuery *q : {Q_Comissao, Q_HistCancelamentoBaixa}) {
        q->Close();
        q->Open();
    }
}

// Proposes the profit-and-loss amount from the chosen index. With 1000.00 open and an index of
// 5.25 at the due date, the field receives 5250.00. The calculation uses the stored title, so a
// due date changed on the screen and not yet saved does not count.
void TF_Titulo_Receber_Novo_Detalhe::DBLookupComboBox3Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    // The field can be written only in editing; someone who just passes through the combo while
    // viewing changes nothing.
    if (!basecomum::EmEdicao(t)) return;
    const data::TField &indice = t->FieldByName(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"));
    if (indice.IsNull()) return;
    // the open amount valued by the index at the due date as stored
    const QVariant v = t->Database()->ExecuteScalar(
        QStringLiteral("SELECT ROUND(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) * "
                       "vorna_fin.valor_indice($2, t.data_vencimento), 2) FROM vorna_fin.titulo_receber t WHERE "
                       "t.sequencial_titulo_receber = $1"),
        {t->FieldByName(QStringLiteral("CHAVE")).AsLargeInt(), indice.AsLargeInt()});
    // No stored title, or no value for the index on that date, gives null, and the amount already
    // in the field is kept.
    if (v.isNull()) return;
    t->FieldByName(QStringLiteral("VALOR_LUCRO_PERDA")).SetAsCurrency(data::Currency::Parse(v.toString()));
}
