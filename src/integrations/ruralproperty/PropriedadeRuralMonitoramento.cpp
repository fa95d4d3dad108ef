// The "Histórico Monitoramento" tab of the rural property screen: the
// geo-monitoring requests of the property (its purchase orders' and its own),
// and the button that files a new request or consults the pending one.
#include "integrations/ruralproperty/U_PropriedadeRuralDetalhe.h"

#include "entities/core/ComandosTabela.h"
#include "entities/core/GradeEntidade.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "integrations/livestock/U_NicePlanetAPI.h"
#include "integrations/ruralproperty/RegrasPropriedade.h"
#include "integrations/ruralproperty/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "platform/os/Shell.h"

#include <QScopeGuard>
#include <QUrl>

using namespace ui;

namespace {

// Every column of the table but the key, written by the insert and update.
const QStringList &ColunasMonitoramento() {
    // The SELECT and the insert and update commands are all built from this list, so a column
    // added here is both read and written. The names must match the ones used by GravaResultado
    // and the grid letter for letter, including USUARIO_ALTERACAO_PERTIDA.
    static const QStringList c = {
        "ID_ORDEM_COMPRA_GADO",    "ID_PROPRIEDADE_RURAL",        "ID_SOLICITACAO",
        "DATA_SOLICITACAO",        "DATA_CONCLUSAO",              "SITUACAO_SOLICITACAO",
        "USUARIO_SOLICITACAO",     "ID_MONITORAMENTO",            "SITUACAO_MONITORAMENTO",
        "MENSAGEM",                "BIOMA",                       "LATITUDE",
        "LONGITUDE",               "COORDENADAS_ALTERADAS",       "PARECER",
        "TIPO_MONITORAMENTO",      "DATA_MONITORAMENTO",          "ANOTACOES",
        "STATUS",                  "LATITUDE_DECIMAL",            "LONGITUDE_DECIMAL",
        "ID_SMBA",                 "COMERCIALIZACAO",             "DATA_CADASTRO_PARTIDA",
        "USUARIO_ALTERACAO_PERTIDA", "BLOCKCHAINHASH",            "ANALISE_CARTOGRAFICA_COMPL",
        "ANALISE_CARTOGRAFICA_PARECER", "LINK_PDF_RESULTADO"};
    return c;
}

// An invalid date becomes an empty variant, so the column is stored as NULL.
QVariant Data(const QDateTime &d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

// The service's codes arrive as text: " 2 " gives 2, while an empty or non-numeric code gives
// NULL. It must not fall back to 0, because 0 is a real state ("Em Aberto").
QVariant Situacao(const QString &codigo) {
    bool ok = false;
    const int v = codigo.trimmed().toInt(&ok);
    return ok ? QVariant(v) : QVariant();
}

// The monitoring result's columns (BIOMA to LINK_PDF_RESULTADO).
void GravaResultado(data::TDataSet *d, const TMonitoramento &m) {
    const std::pair<const char *, QVariant> valores[] = {
        {"BIOMA", m.bioma},
        {"LATITUDE", m.latitude},
        {"LONGITUDE", m.longitude},
        {"COORDENADAS_ALTERADAS", m.coordenadas_alteradas},
        {"PARECER", m.parecer},
        {"TIPO_MONITORAMENTO", m.tipo_monitoramento},
        {"DATA_MONITORAMENTO", Data(m.data_monitoramento)},
        {"ANOTACOES", m.anotacoes},
        {"STATUS", m.status},
        {"LATITUDE_DECIMAL", m.latitudeDecimal},
        {"LONGITUDE_DECIMAL", m.longitudeDecimal},
        {"ID_SMBA", m.id_smba},
        {"COMERCIALIZACAO", m.nao_teve_comercializacao},
        {"DATA_CADASTRO_PARTIDA", Data(m.data_cadastro_partida)},
        {"USUARIO_ALTERACAO_PERTIDA", m.user_alteracao_partida},
        {"BLOCKCHAINHASH", m.blockChainHash},
        {"ANALISE_CARTOGRAFICA_COMPL", m.analise_cartografica_complemento},
        {"ANALISE_CARTOGRAFICA_PARECER", m.analise_cartografica_parecer},
        {"LINK_PDF_RESULTADO", m.pdf},
    };
    // The reply replaces the whole result: a value it leaves empty clears what the column held
    // before.
    for (const auto &[nome, valor] : valores) {
        // In Qt 6 a variant holding an empty or null QString is not itself null, hence the
        // separate text test. Zeros and false values are not text and are stored as they are.
        const bool vazio = valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty());
        d->FieldByName(QLatin1String(nome)).SetValue(vazio ? QVariant() : valor);
    }
}

// Writes the part of the reply that a new request and a consultation have in common. The dataset
// must already be in insert or edit state, and posting is left to the caller.
void GravaSolicitacao(data::TDataSet *d, const TMonitoramento &m) {
    d->FieldByName(QStringLiteral("ID_SOLICITACAO")).SetValue(m.idSolicitacao.isEmpty() ? QVariant() : QVariant(m.idSolicitacao));
    d->FieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).SetValue(Situacao(m.status_solicitacao));
    // This column is computed by the SELECT and is not in ColunasMonitoramento, so it is never
    // sent to the table. Setting it keeps the row on screen in step with the code until the next
    // reload.
    d->FieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")).SetAsString(DescricaoStatusSolicitacao(m.status_solicitacao));
    d->FieldByName(QStringLiteral("MENSAGEM")).SetValue(m.smessage.isEmpty() ? QVariant() : QVariant(m.smessage));
}

} // namespace

// Wires queries, events and controls together without opening anything; AbreMonitoramento does
// that. It must run once per form, since a second call would append to the same SQL texts and band
// list and create the controls again.
void TF_PropriedadeRuralDetalhe::MontaMonitoramento() {
    QStringList lidas;
    for (const QString &c : ColunasMonitoramento()) lidas << QStringLiteral("M.") + c;
    Q_Monitoramento->Name = QStringLiteral("Q_Monitoramento");
    Q_Monitoramento->CachedUpdates = true;
    // The same parameter serves both branches: requests made through the property's purchase
    // orders, and those filed for the property with no order. The descending key puts the newest
    // request first, and the button's hint and action both rely on that when they call First().
    Q_Monitoramento->SQL()
        << QStringLiteral("SELECT M.ID_ORDEM_COMPRA_MONITORAMENTO, ") + lidas.join(QStringLiteral(", ")) +
               QStringLiteral(", CASE M.SITUACAO_SOLICITACAO WHEN 0 THEN 'Em Aberto' WHEN 1 THEN 'Em Análise' WHEN 2 "
                              "THEN 'Respondida' WHEN 3 THEN 'Dados Insuficientes' END AS DESCRICAO_SOLICITACAO, "
                              "CASE M.SITUACAO_MONITORAMENTO WHEN 0 THEN 'Em Aberto' WHEN 1 THEN 'Liberado' WHEN 2 "
                              "THEN 'Alerta' WHEN 3 THEN 'Bloqueado' END AS DESCRICAO_MONITORAMENTO, CASE WHEN "
                              "COALESCE(M.LINK_PDF_RESULTADO, '') <> '' THEN 'Arquivo Retorno NicePlanet' END AS "
                              "LINK_RETORNO")
        << QStringLiteral("  FROM VORNA_PEC.ORDEM_COMPRA_MONITORAMENTO M")
        << QStringLiteral(" WHERE M.ID_ORDEM_COMPRA_GADO IN (SELECT O.ID_ORDEM_COMPRA_GADO FROM "
                          "VORNA_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)")
        << QStringLiteral("    OR (M.ID_ORDEM_COMPRA_GADO IS NULL AND M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)")
        << QStringLiteral(" ORDER BY M.ID_ORDEM_COMPRA_MONITORAMENTO DESC");
    // The key is passed apart from the other columns because it identifies the row and is not
    // among the values to write.
    entidade::ComandosPorChave(U_Monitoramento.get(), QStringLiteral("VORNA_PEC.ORDEM_COMPRA_MONITORAMENTO"),
                               QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"), ColunasMonitoramento());
    Q_Monitoramento->UpdateObject = U_Monitoramento.get();
    // Runs on the Append in SolicitaMonitoramento, before the reply is copied in. The purchase
    // order is left unset, so the new row is found by the second branch of the WHERE.
    Q_Monitoramento->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO"))));
        d->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(IdPropriedade());
        d->FieldByName(QStringLiteral("USUARIO_SOLICITACAO")).SetAsString(UsuarioBanco());
    };
    // With cached updates a Post only changes the row in memory. The change has to be applied
    // here, before AbreMonitoramento closes the query and reloads it.
    Q_Monitoramento->AfterPost = [this](data::TDataSet *) { propriedade::AplicaJa(Q_Monitoramento.get()); };
    DS_Monitoramento->SetDataSet(Q_Monitoramento.get());

    Q_Parametro->Name = QStringLiteral("Q_Parametro");
    // The columns are read by position: Fields(0) is the unit code sent with each request,
    // Fields(1) the API id used by EnderecoServico. Their order must not change.
    Q_Parametro->SQL() << QStringLiteral("SELECT NICEPLANET_CODIGO_UNIDADE, NICEPLANET_ID_API FROM "
                                         "VORNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

    TTabSheet *t = tsHistoricoMonitoramento;
    btnIntegracaoNicePlanet = Make<TSpeedButton>(this, QStringLiteral("btnIntegracaoNicePlanet"), t);
    btnIntegracaoNicePlanet->SetHint(QStringLiteral("Solicitar Monitoramento"));
    btnIntegracaoNicePlanet->ShowHint = true;
    btnIntegracaoNicePlanet->SetBounds(8, 8, 28, 26);
    btnIntegracaoNicePlanet->OnClick = [this](TObject *s) { btnIntegracaoNicePlanetClick(s); };
    pnlBandas = Make<TPanel>(this, QStringLiteral("pnlBandas"), t);
    pnlBandas->SetBounds(8, 40, 732, 20);
    grdMonitoramento = Make<TDBGrid>(this, QStringLiteral("grdMonitoramento"), t);
    grdMonitoramento->SetBounds(8, 60, 732, 380);
    grdMonitoramento->SetDataSource(DS_Monitoramento.get());
    // Rows change only through the service's replies, never by typing in the grid.
    grdMonitoramento->SetReadOnly(true);
    const QString sol = QStringLiteral("Solicitação"), mon = QStringLiteral("Monitoramento"),
                  msg = QStringLiteral("Mensagem");
    // Each entry holds the band, the field, the title and the width. The grid takes its columns in
    // this order.
    const std::tuple<QString, const char *, const char *, int> colunas[] = {
        {sol, "ID_SOLICITACAO", "ID", 60},
        {sol, "DATA_SOLICITACAO", "Data", 120},
        {sol, "DESCRICAO_SOLICITACAO", "Situação", 110},
        {sol, "USUARIO_SOLICITACAO", "Usuário", 90},
        {mon, "ID_MONITORAMENTO", "ID", 60},
        {mon, "DATA_CONCLUSAO", "Data", 120},
        {mon, "DESCRICAO_MONITORAMENTO", "Situação", 90},
        {mon, "BIOMA", "Bioma", 90},
        {mon, "LATITUDE", "Latitude", 80},
        {mon, "LONGITUDE", "Longitude", 80},
        {mon, "COORDENADAS_ALTERADAS", "Coordenadas Alteradas", 80},
        {mon, "PARECER", "Parecer", 160},
        {mon, "TIPO_MONITORAMENTO", "Tipo", 90},
        {mon, "DATA_MONITORAMENTO", "Data", 120},
        {mon, "ANOTACOES", "Anotações", 160},
        {mon, "STATUS", "Status", 80},
        {mon, "LATITUDE_DECIMAL", "Latitude Decimal", 90},
        {mon, "LONGITUDE_DECIMAL", "Longitude Decimal", 90},
        {mon, "ID_SMBA", "ID SMBA", 70},
        {mon, "COMERCIALIZACAO", "Comercialização", 90},
        {mon, "DATA_CADASTRO_PARTIDA", "Data Partida", 120},
        {mon, "USUARIO_ALTERACAO_PERTIDA", "Usuário Partida", 90},
        {mon, "BLOCKCHAINHASH", "Código Hash", 160},
        {mon, "ANALISE_CARTOGRAFICA_COMPL", "Analise Cartográfica Complementar", 160},
        {mon, "ANALISE_CARTOGRAFICA_PARECER", "Analise Cartográfica Receber", 160},
        {mon, "LINK_RETORNO", "Arquivo Retorno NicePlanet", 150},
        {msg, "MENSAGEM", "Mensagem", 300},
    };
    for (const auto &[banda, campo, titulo, largura] : colunas) {
        entidade::Coluna(grdMonitoramento, QLatin1String(campo), QString::fromUtf8(titulo), largura);
        // Kept parallel to the grid's columns: entry n is the band of column n, so a column added
        // elsewhere would shift the pairing.
        BandasMonitoramento << banda;
    }
    int x = 0;
    for (const QString &b : {sol, mon, msg}) {
        auto *l = Make<TLabel>(this, QStringLiteral("lblBanda") + QString::number(x), pnlBandas);
        l->SetCaption(b);
        // The three captions sit at fixed steps of 240 pixels, at 4, 244 and 484, whatever the
        // widths of the columns below.
        l->SetBounds(x * 240 + 4, 2, 230, 16);
        ++x;
    }
    // The clicked column shows only a fixed caption; the address itself comes from
    // LINK_PDF_RESULTADO of the current row. The tests cover a click outside any column and an
    // empty or closed history.
    grdMonitoramento->OnCellClick = [this](TColumn *c) {
        if (c && c->FieldName() == QLatin1String("LINK_RETORNO") && Q_Monitoramento->Active() &&
            !Q_Monitoramento->IsEmpty())
            AbreLinkServico(Q_Monitoramento->FieldByName(QStringLiteral("LINK_PDF_RESULTADO")).AsString());
    };
}

// Both queries are closed first so that the new parameter values take effect on Open. The hint
// comes last because it reads the freshly loaded history.
void TF_PropriedadeRuralDetalhe::AbreMonitoramento() {
    Q_Monitoramento->Close();
    Q_Monitoramento->ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(IdPropriedade());
    Q_Monitoramento->Open();
    Q_Parametro->Close();
    Q_Parametro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_Parametro->Open();
    AtualizaDicaMonitoramento();
}

void TF_PropriedadeRuralDetalhe::AtualizaDicaMonitoramento() {
    const bool vazio = !Q_Monitoramento->Active() || Q_Monitoramento->IsEmpty();
    // Moves the cursor to the newest request, which also becomes the grid's current row.
    if (!vazio) Q_Monitoramento->First();
    btnIntegracaoNicePlanet->SetHint(propriedade::DicaMonitoramento(
        vazio, vazio ? QVariant() : Q_Monitoramento->FieldByName(QStringLiteral("ID_MONITORAMENTO")).Value()));
}

// One button does both jobs: the state of the newest request decides whether it is consulted or a
// new one is filed.
void TF_PropriedadeRuralDetalhe::btnIntegracaoNicePlanetClick(TObject *) {
    // The client works on the main table's database, so without that table there is nothing to do.
    if (!MainTable) return;
    auto cliente = std::make_unique<tNicePlanetAPI>(*MainTable->Database());
    // whatever happens: the client freed, the history reloaded, the hint anew
    auto fim = qScopeGuard([&] {
        // The guard runs on normal return and on an exception alike. The client goes before the
        // reload so that it is no longer alive while the queries are reopened.
        cliente.reset();
        AbreMonitoramento();
    });
    // The decision is taken on reloaded data, since the request may have changed since the tab was
    // last read.
    AbreMonitoramento();
    const bool vazio = Q_Monitoramento->IsEmpty();
    // ConsultaMonitoramento edits the current row, so the cursor must be on the newest one.
    if (!vazio) Q_Monitoramento->First();
    if (propriedade::ConsultaPendente(
            vazio, vazio ? QVariant() : Q_Monitoramento->FieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).Value()))
        ConsultaMonitoramento(*cliente);
    else
        SolicitaMonitoramento(*cliente);
}

void TF_PropriedadeRuralDetalhe::ConsultaMonitoramento(tNicePlanetAPI &cliente) {
    // The same call as in SolicitaMonitoramento, but it carries the stored request id, with a
    // fixed "0" as priority and a blank as the observation.
    const TMonitoramento m = cliente.obterMonitoramento(
        Campo("NUMERO_CAR").AsString(), Q_Parametro->IsEmpty() ? QString() : Q_Parametro->Fields(0)->AsString(),
        QStringLiteral("0"), Q_Monitoramento->FieldByName(QStringLiteral("ID_SOLICITACAO")).AsString(), true,
        QStringLiteral("0"), QStringLiteral(" "), IdPropriedade().toString());
    // A reply without a request id leaves the stored row as it was.
    if (m.idSolicitacao.isEmpty()) return;
    data::TDataSet *d = Q_Monitoramento.get();
    d->Edit();
    GravaSolicitacao(d, m);
    // Only an answered request ("2") brings a result. For other states just the request's own
    // fields are updated and the result columns keep their values.
    if (m.status_solicitacao == QLatin1String("2")) {
        d->FieldByName(QStringLiteral("DATA_CONCLUSAO")).SetValue(Data(m.data_conclusao));
        d->FieldByName(QStringLiteral("ID_MONITORAMENTO"))
            .SetValue(m.monitoramento.isEmpty() ? QVariant() : QVariant(m.monitoramento));
        d->FieldByName(QStringLiteral("SITUACAO_MONITORAMENTO")).SetValue(Situacao(m.status_monitoramento));
        d->FieldByName(QStringLiteral("DESCRICAO_MONITORAMENTO"))
            .SetAsString(DescricaoStatusMonitoramento(m.status_monitoramento));
        GravaResultado(d, m);
    }
    // Posting triggers AfterPost, which applies the row at once.
    d->Post();
}

void TF_PropriedadeRuralDetalhe::SolicitaMonitoramento(tNicePlanetAPI &cliente) {
    // the request always goes for this property: the selector shows it alone
    LimpaClausulaIn(TF_OrdemCompraDetalhePrioridadeMonitoramento::kListaPropriedades);
    // The list is cleared first, so an id left from an earlier use cannot remain beside this
    // property.
    InsereClausulaIn(TF_OrdemCompraDetalhePrioridadeMonitoramento::kListaPropriedades, IdPropriedade());
    Prioridade->ShowModal();
    // Closing the dialog without confirming sends nothing and adds no row.
    if (!Prioridade->vConfirmaSolicitacao) return;
    // The empty request id marks this as a new request; priority and observation come from the
    // dialog.
    const TMonitoramento m = cliente.obterMonitoramento(
        Campo("NUMERO_CAR").AsString(), Q_Parametro->IsEmpty() ? QString() : Q_Parametro->Fields(0)->AsString(),
        QStringLiteral("0"), QString(), true, Prioridade->ValorPrioridade(), Prioridade->memoObservacao->Text(),
        IdPropriedade().toString());
    // No row is added when the reply has no state or its id is "0". A reply with a state but an
    // empty id is still recorded, with ID_SOLICITACAO as NULL.
    if (m.status_solicitacao.isEmpty() || m.idSolicitacao == QLatin1String("0")) return;
    data::TDataSet *d = Q_Monitoramento.get();
    d->Append();
    GravaSolicitacao(d, m);
    // The date comes from the server, so the workstation's clock does not affect the history.
    d->FieldByName(QStringLiteral("DATA_SOLICITACAO")).SetValue(DataServidor());
    // ID_MONITORAMENTO and SITUACAO_MONITORAMENTO stay unset here; a later consultation fills them
    // in. Until then the hint reads "Consultar Monitoramento".
    GravaResultado(d, m);
    d->Post();
}

// Gives the address whose host AbreLinkServico accepts, or an empty text when no "SMGEO" row
// exists, which makes ConfereLinkServico refuse the link.
QString TF_PropriedadeRuralDetalhe::EnderecoServico() {
    // the company's registered service, else the first "SMGEO" of the registry
    const QVariant api = Q_Parametro->Active() && !Q_Parametro->IsEmpty() ? Q_Parametro->Fields(1)->Value() : QVariant();
    data::TQuery q;
    // The CASE puts the company's own service first and the id breaks the tie among the rest. With
    // rows 3 and 7, a company registered with 7 gets row 7; one with no registered id, bound as 0,
    // gets row 3.
    q.SQL() << QStringLiteral("SELECT URL FROM VORNA_MAT.INTEGRACAO_API WHERE NOME = 'SMGEO' ORDER BY "
                              "CASE WHEN ID_INTEGRACAO_API = :API THEN 0 ELSE 1 END, ID_INTEGRACAO_API LIMIT 1");
    q.ParamByName(QStringLiteral("API")).SetValue(api.isNull() ? QVariant(qint64(0)) : api);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

void TF_PropriedadeRuralDetalhe::AbreLinkServico(const QString &link) {
    // A row without a result file is ignored silently.
    if (link.trimmed().isEmpty()) return;
    // The link comes from stored reply data, so its host is checked against the registered service
    // before the shell receives it.
    const QString recusa = propriedade::ConfereLinkServico(link, EnderecoServico());
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtWarning, {mbOK});
        return;
    }
    if (!os::AbreEnderecoNoShell(QUrl(link.trimmed())))
        MessageDlg(QStringLiteral("Não foi possível abrir o endereço ") + link.trimmed(), mtError, {mbOK});
}
