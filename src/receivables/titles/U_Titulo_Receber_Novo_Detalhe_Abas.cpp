// The tabs of the receivable title record beside "Documento": what hangs off
// the title, each read by the title's key.
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "receivables/titles/RegrasInstrucao.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

using namespace ui;

namespace {

TTabSheet *Aba(TPageControl *p, const QString &titulo) {
    for (int i = 0; i < p->PageCount(); ++i)
        if (p->Pages(i)->Caption() == titulo) return p->Pages(i);
    return nullptr;
}

[[noreturn]] void Mostra(const receber::RecusaInstrucao &r) {
    if (!r.titulo.isEmpty())
        Application->MessageBox(r.texto, r.titulo, MB_OK | (r.erro ? MB_ICONERROR : MB_ICONINFORMATION));
    else
        MessageDlg(r.texto, r.erro ? mtError : mtInformation, {mbOK});
    data::Abort();
}

TSpeedButton *Botao(TComponent *dono, TWinControl *pai, const char *nome, const char *texto, int x) {
    auto *b = Make<TSpeedButton>(dono, QString::fromLatin1(nome), pai);
    b->SetCaption(QString::fromUtf8(texto));
    b->SetBounds(x, 4, 90, 24);
    return b;
}

QString ConsultaInstrucoes() {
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

void TF_Titulo_Receber_Novo_Detalhe::CriaAbas() {
    TabInstrucoes = Aba(PageControl1, QStringLiteral("Instruções"));
    TabInstrucoes->SetEnabled(true);

    Q_Instrucao = new data::TQuery();
    Q_Instrucao->Name = QStringLiteral("Q_Instrucao");
    Q_Instrucao->SQL() << ConsultaInstrucoes();
    Q_Instrucao->CachedUpdates = true;
    Upd_Instrucao = new data::TUpdateSQL();
    Upd_Instrucao->Name = QStringLiteral("Upd_Instrucao");
    Upd_Instrucao->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, "
        "SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO, USUARIO_CRIACAO) VALUES "
        "(:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO, "
        ":COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO, :USERNAME)");
    // of an existing instruction only the observation changes
    Upd_Instrucao->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = "
        ":OLD_SEQUENCIAL_INSTRUCAO_RECEBER");
    Upd_Instrucao->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER");
    Q_Instrucao->UpdateObject = Upd_Instrucao;
    DSQ_Instrucao_Titulo = new data::TDataSource();
    DSQ_Instrucao_Titulo->Name = QStringLiteral("DSQ_Instrucao_Titulo");
    DSQ_Instrucao_Titulo->SetDataSet(Q_Instrucao);
    Q_Instrucao->OnNewRecord = [this](data::TDataSet *d) { Q_InstrucaoNewRecord(d); };
    Q_Instrucao->BeforePost = [this](data::TDataSet *d) { Q_InstrucaoBeforePost(d); };
    Q_Instrucao->BeforeDelete = [this](data::TDataSet *d) { Q_InstrucaoBeforeDelete(d); };
    Q_Instrucao->AfterScroll = [this](data::TDataSet *d) { Q_InstrucaoAfterScroll(d); };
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
    Adiciona2->OnClick = [this](TObject *) {
        if (b_add_instrucao->Enabled()) b_add_instrucao->Click();
    };
    Exclui2->OnClick = [this](TObject *) {
        if (b_del_instrucao->Enabled()) b_del_instrucao->Click();
    };
    b_add_instrucao->OnClick = [this](TObject *s) { b_add_instrucaoClick(s); };
    b_mod_Instrucao->OnClick = [this](TObject *s) { b_mod_InstrucaoClick(s); };
    b_del_instrucao->OnClick = [this](TObject *s) { b_del_instrucaoClick(s); };
    DBGrid2->OnDblClick = [this](TObject *s) { DBGrid2DblClick(s); };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao = new TF_Titulo_Receber_Novo_Detalhe_Instrucao(this, this);
    ::F_Titulo_Receber_Novo_Detalhe_Instrucao = F_Titulo_Receber_Novo_Detalhe_Instrucao;
}

void TF_Titulo_Receber_Novo_Detalhe::LiberaAbas() {
    if (::F_Titulo_Receber_Novo_Detalhe_Instrucao == F_Titulo_Receber_Novo_Detalhe_Instrucao)
        ::F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
    delete F_Titulo_Receber_Novo_Detalhe_Instrucao;
    F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
    if (DBGrid2) DBGrid2->SetDataSource(nullptr);
    delete DSQ_Instrucao_Titulo;
    delete Q_Instrucao;
    delete Upd_Instrucao;
    DSQ_Instrucao_Titulo = nullptr;
    Q_Instrucao = nullptr;
    Upd_Instrucao = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe::AbreInstrucoes() {
    Q_Instrucao->Close();
    Q_Instrucao->ParamByName(QStringLiteral("SEQUENCIAL"))
        .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    Q_Instrucao->Open();
}

// ---------------------------------------------------------------- instructions

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoNewRecord(data::TDataSet *d) {
    const QDateTime agora = DataServidor();
    d->FieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"))
        .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_instrucao_titulo"))));
    d->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .SetValue(Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
    d->FieldByName(QStringLiteral("USUARIO")).SetValue(CodigoUsuarioBanco());
    d->FieldByName(QStringLiteral("USERNAME")).SetAsString(UsuarioBanco());
    d->FieldByName(QStringLiteral("DATA")).SetValue(agora);
    d->FieldByName(QStringLiteral("DATA_CRIACAO")).SetValue(agora);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforePost(data::TDataSet *d) {
    auto f = [d](const char *n) -> data::TField & { return d->FieldByName(QString::fromLatin1(n)); };
    TF_Titulo_Receber_Novo_Detalhe_Instrucao *dialogo = F_Titulo_Receber_Novo_Detalhe_Instrucao;
    receber::InstrucaoGravar i;
    i.usuario = UsuarioBanco();
    i.temCodigo = !f("CODIGO_INSTRUCAO_COBRANCA").IsNull();
    if (i.temCodigo) {
        data::TQuery q;
        q.SQL() << QStringLiteral("SELECT CAMPO_MODIFICACAO, DESCRICAO, PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO("
                                  "CODIGO_INSTRUCAO_COBRANCA) AS PERMISSAO FROM VORNA_FIN.INSTRUCAO_COBRANCA WHERE "
                                  "CODIGO_INSTRUCAO_COBRANCA = :codigo");
        q.ParamByName(QStringLiteral("codigo")).SetValue(f("CODIGO_INSTRUCAO_COBRANCA").AsLargeInt());
        q.Open();
        i.campoModificacao = q.FieldByName("CAMPO_MODIFICACAO").AsString();
        i.descricao = q.FieldByName("DESCRICAO").AsString();
        i.permissao = q.IsEmpty() ? 1 : q.FieldByName("PERMISSAO").AsInteger();
    }
    i.temBoletim = !f("ID_BOLETIM_OCORRENCIA_DEV").IsNull();
    i.complementoFocavel = dialogo && dialogo->DBEdit2->Enabled() && !dialogo->DBEdit2->ReadOnly();
    i.complementoVazio = f("COMPLEMENTO").AsString().trimmed().isEmpty();
    if (const auto r = receber::AntesGravarInstrucao(i)) {
        if (!i.temCodigo && dialogo && dialogo->DBEdit1->CanFocus()) dialogo->DBEdit1->SetFocus();
        Mostra(*r);
    }
    f("OBSERVACAO_MOSTRAR").SetAsString(f("OBSERVACAO").AsString().left(250));
}

void TF_Titulo_Receber_Novo_Detalhe::RecusaExclusaoInstrucao() {
    data::TQuery *d = Q_Instrucao;
    auto f = [d](const char *n) -> data::TField & { return d->FieldByName(QString::fromLatin1(n)); };
    receber::InstrucaoExcluir i;
    i.usuario = UsuarioBanco();
    i.consulta = Lista->consulta;
    // the row as stored: a remittance or return may have come since it was read
    data::TQuery q;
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
    if (q.IsEmpty()) return;
    i.temRemessa = !q.FieldByName("SEQUENCIAL_REMESSA").IsNull();
    i.temRetorno = !q.FieldByName("SEQUENCIAL_RETORNO").IsNull();
    i.permiteExcluir = q.FieldByName("PERMITE").AsInteger() == 1;
    i.permissao = q.FieldByName("PERMISSAO").AsInteger();
    i.atualizaTitulo = q.FieldByName("ATUALIZA_TITULO").AsInteger() == 1;
    i.criacao = q.FieldByName("DATA_CRIACAO").AsDateTime();
    i.ultimaCriacaoAtualiza = q.FieldByName("ULTIMA").AsDateTime();
    i.temBoletim = !q.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull();
    if (const auto r = receber::AntesExcluirInstrucao(i)) Mostra(*r);
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoBeforeDelete(data::TDataSet *) {
    RecusaExclusaoInstrucao();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_InstrucaoAfterScroll(data::TDataSet *d) {
    const bool linha = d->Active() && !d->IsEmpty();
    auto f = [d](const char *n) -> data::TField & { return d->FieldByName(QString::fromLatin1(n)); };
    const receber::BotoesInstrucao b = receber::BotoesLinhaInstrucao(
        linha, linha && !f("SEQUENCIAL_RETORNO").IsNull(), linha && !f("NUMERO_REMESSA").IsNull(), Lista->consulta,
        LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt(),
        linha && f("NECESSITA_APROVACAO").AsInteger() == 1, linha ? f("SITUACAO_APROVACAO").AsString() : QString());
    b_del_instrucao->SetEnabled(b.exclui);
    Exclui2->SetEnabled(b.exclui);
    b_mod_Instrucao->SetEnabled(b.modifica);
}

namespace {

// A title being edited is saved first (outside the returns wizard) and then
// edited again, so that the instruction's refresh finds it stored.
void GravaTituloAntes(TF_Titulo_Receber_Novo_Detalhe *r, bool soAlterado) {
    data::TQuery *t = r->Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t)) return;
    if (!r->ModoDevolucao() && (!soAlterado || RegistroAlterado(t) || t->State() == data::TDataSetState::dsInsert))
        r->Grava();
    if (!basecomum::EmEdicao(t)) t->Edit();
}

} // namespace

void TF_Titulo_Receber_Novo_Detalhe::b_add_instrucaoClick(TObject *) {
    GravaTituloAntes(this, true);
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->NovoRegistro(Q_Instrucao);
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (t->FindField(QStringLiteral("VALOR_ATUALIZADO")) &&
        t->FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsCurrency().IsZero())
        gerou_abatimento_integral = true;
    AplicaTravas();
    if (t->Active() && !basecomum::EmEdicao(t)) t->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_mod_InstrucaoClick(TObject *) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    GravaTituloAntes(this, false);
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->AlteraRegistro(Q_Instrucao);
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (t->Active() && !basecomum::EmEdicao(t)) t->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_del_instrucaoClick(TObject *) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    RecusaExclusaoInstrucao();
    F_Titulo_Receber_Novo_Detalhe_Instrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
    F_Titulo_Receber_Novo_Detalhe_Instrucao->ExcluiRegistro(Q_Instrucao);
    AplicaTravas();
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (t->Active() && !basecomum::EmEdicao(t)) t->Edit();
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid2DblClick(TObject *) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    if (Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO")).AsString().isEmpty()) return;
    auto *v = new TF_Titulo_Receber_Novo_Observacao_Instrucao(this, DSQ_Instrucao_Titulo);
    ::F_Titulo_Receber_Novo_Observacao_Instrucao = v;
    v->DBMemo1->SetReadOnly(true);
    v->ShowModal();
    ::F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;
    delete v;
}

// ---------------------------------------------------------------- tab change

void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(TObject *) {
    // the discount and local-company locks follow the instructions
    AplicaTravas();
}
